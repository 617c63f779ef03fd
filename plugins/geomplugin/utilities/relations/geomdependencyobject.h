#pragma once

#include "platform/objectmodel/model.h"
#include "plugins/geomplugin/utilities/export.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// In what way an object depends on geometry.
enum enum_DEPENDENCY_type : std::int32_t {
    /// On the instances of the parts that own the bodies which the two other kinds give.
    DEPENDENCY_GEOM_PART = 0,
    /// On the bodies that it names.
    DEPENDENCY_GEOM_BODY = 1,
    /// On the bodies of the faces, edges and vertexes that it names.
    DEPENDENCY_GEOMETRY = 2,
};
using DependencyKinds = std::set<enum_DEPENDENCY_type>;

struct DependencyDefDataEx {
    std::map<UnicodeString, DependencyKinds> kindsByTypeName;
};

/// Tells what one object of the model depends on, as the model is now.
class GEOMUTIL_EXPORT IGeomDependencyObject {
public:
    virtual ~IGeomDependencyObject() = default;

    /// Both are in the order of the GUIDs, without repeats. Of each part only the first instance counts.
    virtual TAV::ITAVInstanceSequence getDependencyInstances() const = 0;
    virtual TAV::ITAVGeomBodySequence getDependencyGeomBodies() const = 0;

    virtual TAV::ITAVObject getTAVObject() const = 0;

    /// What the object names itself.
    virtual TAV::ITAVGeomBodySequence getReferencedGeomBodies() const = 0;
    virtual TAV::ITAVGeometrySequence getReferencedGeometries() const = 0;
};

/// Derives what an object depends on from its kinds and from what it names.
class GEOMUTIL_EXPORT GeomDependencyObjectBase : public IGeomDependencyObject {
public:
    GeomDependencyObjectBase(TAV::ITAVObject object, DependencyKinds kinds)
        : m_object(std::move(object)), m_kinds(std::move(kinds)) {}

    TAV::ITAVInstanceSequence getDependencyInstances() const override;
    TAV::ITAVGeomBodySequence getDependencyGeomBodies() const override;
    TAV::ITAVObject getTAVObject() const override { return m_object; }

private:
    TAV::ITAVObject m_object;
    DependencyKinds m_kinds;
};

/// For a motion envelope sensor.
class GEOMUTIL_EXPORT GeomDependencyEnvelope final : public GeomDependencyObjectBase {
public:
    using GeomDependencyObjectBase::GeomDependencyObjectBase;

    TAV::ITAVGeomBodySequence getReferencedGeomBodies() const override;
    TAV::ITAVGeometrySequence getReferencedGeometries() const override;
};

using GeomDependencyObjectCollection = std::vector<std::shared_ptr<IGeomDependencyObject>>;
using ObjectsByTypeName = std::map<UnicodeString, TAV::ITAVObjectSequence>;

/// One for each object. Null without objects, and empty for a type whose dependencies aren't known.
GEOMUTIL_EXPORT std::shared_ptr<GeomDependencyObjectCollection>
createDependencyObjects(const UnicodeString& typeName, const TAV::ITAVObjectSequence& objects,
                        const DependencyKinds& kinds);

/// Those of all types that `table` lists, type by type. Never null.
GEOMUTIL_EXPORT std::shared_ptr<GeomDependencyObjectCollection>
createDependencyObjectCollection(const ObjectsByTypeName& objects, const DependencyDefDataEx& table);

} // namespace kyt::lumo::plugin::geometry
