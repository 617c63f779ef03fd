/*
 * Holds the data that ties geometry together: a tie names geometry and instances, an adapter
 * refers to up to three ties, and an interaction connects instances and creates the adapters. Ties
 * and adapters are plain stores whose setters replace the former value without checking it against
 * the other fields. For its geometry, a tie also remembers whether a value was set at all.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/ties.h"

#include <optional>

namespace kyt::host {

class GeomTie final : public NVKExtends<Object, TAV::ITAVGeomTieInterface> {
public:
    explicit GeomTie(UnicodeString name) : NVKExtends(TAV::geomTieTypeName, std::move(name)) {}

    std::string getPersistentId() const override { return m_persistentId; }
    void setPersistentId(const std::string& persistentId) override;

    // Null is returned both when nothing was set and when null was set explicitly. Callers who
    // need the difference have to ask `isGeometrySet`.
    TAV::ITAVGeometry getGeometry() const override { return m_geometry.value_or(nullptr); }
    void setGeometry(const TAV::ITAVGeometry& geometry) override;
    bool isGeometrySet() const override { return m_geometry.has_value(); }
    // Returns to the unset state, which differs from calling `setGeometry` with null: after that
    // call `isGeometrySet` is still true.
    void clearGeometry() override { m_geometry.reset(); }

    TAV::ITAVGeometrySequence getGeometries() const override;
    void setGeometries(const TAV::ITAVGeometrySequence& geometries) override;
    bool isGeometriesSet() const override { return m_geometries.has_value(); }
    void clearGeometries() override { m_geometries.reset(); }

    TAV::ITAVInstance getInstance() const override { return m_instance; }
    void setInstance(const TAV::ITAVInstance& instance) override { m_instance = instance; }
    // Unlike the geometry, an instance has no separate unset state, so clearing it equals setting
    // null.
    void clearInstance() override { m_instance.reset(); }

    TAV::ITAVInstanceSequence getInstances() const override { return m_instances; }
    void setInstances(const TAV::ITAVInstanceSequence& instances) override { m_instances = instances; }
    void clearInstances() override { m_instances.clear(); }

private:
    std::string m_persistentId;
    std::optional<TAV::ITAVGeometry> m_geometry;
    // Independent of `m_geometry`: setting or clearing one leaves the other as it was.
    std::optional<TAV::ITAVGeometrySequence> m_geometries;
    TAV::ITAVInstance m_instance;
    TAV::ITAVInstanceSequence m_instances;
};

// The three ties are independent of each other, and each is null until it is set.
class TieAdapter final : public NVKExtends<Object, TAV::ITAVGeomTieConnectorRepInterface> {
public:
    explicit TieAdapter(UnicodeString name) : NVKExtends(TAV::tieAdapterTypeName, std::move(name)) {}

    std::string getPersistentId() const override { return m_persistentId; }
    void setPersistentId(const std::string& persistentId) override { m_persistentId = persistentId; }
    TAV::ITAVGeomTie getTie() const override { return m_tie; }
    void setTie(const TAV::ITAVGeomTie& tie) override { m_tie = tie; }
    TAV::ITAVGeomTie getFirstVertexTie() const override { return m_firstVertexTie; }
    void setFirstVertexTie(const TAV::ITAVGeomTie& tie) override { m_firstVertexTie = tie; }
    TAV::ITAVGeomTie getSecondVertexTie() const override { return m_secondVertexTie; }
    void setSecondVertexTie(const TAV::ITAVGeomTie& tie) override { m_secondVertexTie = tie; }

private:
    std::string m_persistentId;
    TAV::ITAVGeomTie m_tie;
    TAV::ITAVGeomTie m_firstVertexTie;
    TAV::ITAVGeomTie m_secondVertexTie;
};

class Interaction final : public NVKExtends<Object, TAV::ITAVInteractionInterface> {
public:
    explicit Interaction(UnicodeString name) : NVKExtends(u"Interactions::Interaction", std::move(name)) {}

    /// Each once, in the order in which they were added.
    const TAV::ITAVInstanceSequence& connectedInstances() const { return m_connected; }

    void addInstance(const TAV::ITAVInstance& instance) override;
    // Answers from the object's relations to instances, not from the list that `addInstance`
    // fills; that list is read through `connectedInstances`.
    TAV::ITAVInstanceSequence getInstances() const override;
    TAV::ITAVGeomTieConnectorRep createTieAdapter(const UnicodeString& name) override;

private:
    // Lets go of the connected instances, so `connectedInstances` is empty afterwards.
    void releaseLinks() override { m_connected.clear(); }

    TAV::ITAVInstanceSequence m_connected;
};

} // namespace kyt::host
