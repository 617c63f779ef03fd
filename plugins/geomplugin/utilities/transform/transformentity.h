/*
 * Lets a bare placement stand in where an entity is expected, so that a manipulator can be
 * attached to it. The base class answers the whole interface with fixed results, and the two final
 * classes add only the position. Changes to structure and moves report success without effect,
 * whereas attributes, methods and display settings report failure. The placement stays with the
 * caller: the entity holds a reference to it and reads it whenever the position is requested, so
 * changing the caller's data is the way to move the entity.
 */
#pragma once

#include "platform/appfw/entity.h"
#include "platform/appfw/transformable.h"
#include "platform/appfw/transformservice.h"
#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/export.h"
#include "plugins/geomplugin/utilities/transform/geomplacement.h"

namespace kyt::lumo::plugin::geometry {

// A string literal can't be a template argument, so the name needs an array of its own. Being
// inline, it is one object across all translation units; otherwise the base class below would be a
// different type in each of them.
inline constexpr char TransformEntityName[] = "kyt.lumo.plugin.geometry.TransformEntity";
// Fixed and untranslated, unlike the localized type name, which is taken from the message texts.
inline constexpr char16_t transformEntityTypeName[] = u"GEOMUTMENTITY";

/// An entity that exists only for the manipulator to be placed on. It is no part of the model: it has no relatives,
/// no attributes, no look and no script, and moving it does nothing. All such entities have the same reference.
class GEOMUTIL_EXPORT TransformEntityBase
    : public NVKServiceObjectImpl3<appfw::IEntityInterface, appfw::ITransformableInterface,
                                   appfw::NVKIManipulatorSupportInterface, TransformEntityName> {
public:
    using IEntity = appfw::IEntity;
    using DisplayColor = appfw::DisplayColor;
    using URCommand = NVKSmartPointer<appfw::IURCommandInterface>;

    // Joined with the registered transform type in getEntityReference. As it is a constant, a
    // reference can't tell two of these entities apart.
    static constexpr std::uint32_t entityId = 1;

    UnicodeString getName() const override;
    // With no parent there is no path to put in front, so the full name is the plain name.
    UnicodeString getFullName() const override { return getName(); }
    UnicodeString getTypeName() const override { return transformEntityTypeName; }
    UnicodeString getLocalizedTypeName() const override { return getName(); }
    CAEData::EntityReference getEntityReference() const override;
    NVKResult_24_8 getReference(appfw::IEntRef& reference) const override;

    UnicodeString getScriptTypeName() const override { return {}; }
    UnicodeString getModifyObjectsScript() const override { return {}; }
    // Empties the caller's lines as well, so no text from an earlier object is left in them.
    UnicodeString getScriptObject(UnicodeString& lines) const override { return lines.remove(); }

    // The lookups give null or an empty list, in agreement with the counts of 0 further down.
    IEntity getParent() const override { return nullptr; }
    IEntity getChild(const UnicodeString&) const override { return nullptr; }
    appfw::IEntities getChildren() const override { return {}; }
    appfw::IEntities getChildrenByInterface(const std::string&) const override { return {}; }
    // The arguments are dropped. Success here doesn't mean that a child was taken, and
    // getChildCount still gives 0 afterwards.
    NVKResult_24_8 addChild(const IEntity&, const UnicodeString&) override { return success(); }
    NVKResult_24_8 removeChild(const IEntity&) override { return success(); }
    NVKResult_24_8 setParent(const IEntity&) override { return success(); }
    // Doesn't end the object's life; whoever holds the entity can go on using it.
    NVKResult_24_8 remove() override { return success(); }
    std::size_t getChildCount() const override { return 0; }
    std::size_t getGrandchildCount() const override { return 0; }
    std::size_t getChildCountByInterface(const std::string&) const override { return 0; }
    std::size_t getGrandchildCountByInterface(const std::string&) const override { return 0; }

    std::string getInterfaceName() const override;
    // Interfaces are found by asking getServiceForInterface for a name, not through this list,
    // which stays empty.
    NVKSequence<std::string> getInterfaceNames() const override { return {}; }
    NVKIService getServiceForInterface(const std::string& name) override;

    NVKResult_24_8 hasAttribute(const std::string& name, bool& has) const override;
    NVKResult_24_8 hasAttributeBeenSet(const std::string& name, bool& set) const override;
    NVKResult_24_8 getAttribute(const std::string& name, NVKAny_24_8& value) const override;
    NVKResult_24_8 setAttribute(const std::string& name, const NVKAny_24_8& value, URCommand& command) override;
    NVKResult_24_8 setAttributes(const NVKNamedValues& values, URCommand& command) override;
    // The command keeps what it held before, whereas setAttributes clears it.
    NVKResult_24_8 invokeMethod(const std::string&, const NVKAny_24_8&, URCommand&) override {
        return genericFailure();
    }

    // From here to the last display flag, the getters fail without writing to their arguments, so
    // a caller must check the result before it reads them.
    NVKResult_24_8 getDisplayColor(DisplayColor&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayColor(const DisplayColor&) override { return genericFailure(); }
    NVKResult_24_8 getDisplayColorAndTransparency(DisplayColor&, float&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayColorAndTransparency(const DisplayColor&, float) override { return genericFailure(); }
    NVKResult_24_8 getDisplayTransparency(float&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayTransparency(float) override { return genericFailure(); }
    NVKResult_24_8 getDisplayRenderStyle(std::int32_t&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayRenderStyle(std::int32_t) override { return genericFailure(); }
    NVKResult_24_8 getDisplayVisibility(bool&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayVisibility(bool) override { return genericFailure(); }
    // The flag getters fail as well instead of answering false, so a missing setting differs from
    // one that is merely unset.
    NVKResult_24_8 getDisplayColorSetFlag(bool&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayColorSetFlag(bool) override { return genericFailure(); }
    NVKResult_24_8 getDisplayTransparencySetFlag(bool&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayTransparencySetFlag(bool) override { return genericFailure(); }
    NVKResult_24_8 getDisplayRenderStyleSetFlag(bool&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayRenderStyleSetFlag(bool) override { return genericFailure(); }
    NVKResult_24_8 getDisplayVisibilitySetFlag(bool&) const override { return genericFailure(); }
    NVKResult_24_8 setDisplayVisibilitySetFlag(bool) override { return genericFailure(); }

    // Each stage of a drag succeeds, so a manipulator can run through the whole sequence. The
    // transformation isn't stored, which is why a cancel has nothing to restore.
    NVKResult_24_8 dynTransformBegin() override { return success(); }
    NVKResult_24_8 dynTransformContinue(const appfw::Transformation&) override { return success(); }
    NVKResult_24_8 dynTransformCancel() override { return success(); }
    NVKResult_24_8 dynTransformEnd() override { return success(); }
    NVKResult_24_8 transform(const appfw::Transformation&) override { return success(); }
    NVKResult_24_8 getURCommand(URCommand& command) override;
};

/// Placed at a plane's origin, with its X axis along the plane's direction. It follows the caller's plane, which
/// must live for as long as the position is asked for.
class GEOMUTIL_EXPORT TransformEntity final : public TransformEntityBase {
public:
    // No copy is made. A temporary plane would be gone at the end of the statement that creates
    // the entity, so pass one that lives longer.
    explicit TransformEntity(const GeomPlane& plane) : m_plane(plane) {}

    // If the plane's origin goes from (0, 0, 0) to (5, 0, 0) between two calls, the second matrix
    // has 5 at index 3.
    NVKResult_24_8 getPosition(NVKSequence<double>& matrix) override;

private:
    // A reference can't be bound again, so an entity stays with one plane for life and can't be
    // assigned to.
    const GeomPlane& m_plane;
};

/// The same for an origin with three axes.
class GEOMUTIL_EXPORT TransformEntityEx final : public TransformEntityBase {
public:
    // Axes of which only the origin was set describe an unturned frame at that point. The
    // reference needs the same care as in TransformEntity.
    explicit TransformEntityEx(const GeomAxisXYZ& axes) : m_axes(axes) {}

    // One direction leaves the turn around itself open, and TransformEntity settles it by the
    // shortest turn. Here the caller's three axes fix the orientation.
    NVKResult_24_8 getPosition(NVKSequence<double>& matrix) override;

private:
    // Read at each call of getPosition, so the caller's changes to the origin or the axes show up
    // in the next matrix.
    const GeomAxisXYZ& m_axes;
};

} // namespace kyt::lumo::plugin::geometry
