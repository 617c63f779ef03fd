#pragma once

#include "platform/objectmodel/model.h"

// The object model's mirror of the geometry layer's ties.
namespace NVK::TAV {

inline constexpr char16_t geomTieTypeName[] = u"Interactions::GeomTie";
inline constexpr char16_t tieAdapterTypeName[] = u"Interactions::GeomTieConnectorRep";

/// Stands for a tie or a vertex association of the geometry layer. Made by the object factory.
///
/// An attribute is set from the call of its setter, be it with an empty value, until it is cleared.
class ITAVGeomTieInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVGeomTie";

    virtual std::string getPersistentId() const = 0;
    virtual void setPersistentId(const std::string& persistentId) = 0;

    /// Of the first tied entity.
    virtual ITAVGeometry getGeometry() const = 0;
    virtual void setGeometry(const ITAVGeometry& geometry) = 0;
    virtual bool isGeometrySet() const = 0;
    virtual void clearGeometry() = 0;

    /// Of the other tied entities.
    virtual ITAVGeometrySequence getGeometries() const = 0;
    virtual void setGeometries(const ITAVGeometrySequence& geometries) = 0;
    virtual bool isGeometriesSet() const = 0;
    virtual void clearGeometries() = 0;

    /// The part instance that holds the first geometry.
    virtual ITAVInstance getInstance() const = 0;
    virtual void setInstance(const ITAVInstance& instance) = 0;
    virtual void clearInstance() = 0;

    /// One for each of the other geometries.
    virtual ITAVInstanceSequence getInstances() const = 0;
    virtual void setInstances(const ITAVInstanceSequence& instances) = 0;
    virtual void clearInstances() = 0;
};
using ITAVGeomTie = NVKSmartPointer<ITAVGeomTieInterface>;

/// A tie adapter: it brings a tie, and the ties of the vertexes at its ends, into its owner, an interaction.
class ITAVGeomTieConnectorRepInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVGeomTieConnectorRep";

    /// Under which it is found. Empty at first.
    virtual std::string getPersistentId() const = 0;
    virtual void setPersistentId(const std::string& persistentId) = 0;

    /// Each of the three may be null.
    virtual ITAVGeomTie getTie() const = 0;
    virtual void setTie(const ITAVGeomTie& tie) = 0;
    virtual ITAVGeomTie getFirstVertexTie() const = 0;
    virtual void setFirstVertexTie(const ITAVGeomTie& tie) = 0;
    virtual ITAVGeomTie getSecondVertexTie() const = 0;
    virtual void setSecondVertexTie(const ITAVGeomTie& tie) = 0;
};
using ITAVGeomTieConnectorRep = NVKSmartPointer<ITAVGeomTieConnectorRepInterface>;
using ITAVGeomTieConnectorRepSequence = NVKSequence<ITAVGeomTieConnectorRep>;

/// Connects part instances. Its owner is a part, or the model.
class ITAVInteractionInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVInteraction";

    /// Adds a part instance to those that it connects.
    virtual void addInstance(const ITAVInstance& instance) = 0;

    /// The instances that place it. One that belongs to a part has none.
    virtual ITAVInstanceSequence getInstances() const = 0;

    /// May be null. The object model chooses a name if `name` is empty.
    virtual ITAVGeomTieConnectorRep createTieAdapter(const UnicodeString& name) = 0;
};
using ITAVInteraction = NVKSmartPointer<ITAVInteractionInterface>;

} // namespace NVK::TAV
