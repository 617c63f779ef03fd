#pragma once

#include "platform/plugins/geomsession.h"
#include "plugins/geomplugin/utilities/relations/geomdependencyobject.h"

namespace kyt::lumo::plugin::geometry {

struct DependencyDefData {
    std::map<enum_DEPENDENCY_type, std::set<UnicodeString>> typeNamesByKind;
};

/// Finds the sensors that are out of date because parts or bodies have changed.
///
/// The options of the group "GeomPlugin.Dependency" list the types of objects for each kind of dependency. They are
/// read once in a process, for the first question that names a change. Answers hold each object once, type by type and
/// then in the order of the model's instrumentation container.
class GEOMUTIL_EXPORT GeomBulkGenerateDependencyManager {
public:
    /// Holds on to both, which may be null.
    GeomBulkGenerateDependencyManager(const NVKIGeomSession& session, const hrl::HRLIQueryTool& queryTool)
        : m_session(session), m_queryTool(queryTool) {}

    TAV::ITAVObjectSequence getPartChangedDependencyTAVObjects(const TAV::ITAVInstanceSequence& changed) const;

    /// By the ids of the geometry layer. The three lists count alike.
    TAV::ITAVObjectSequence getBodyChangedDependencyTAVObjects(const hrl::HRLLongList& changed) const;
    TAV::ITAVObjectSequence getBodyChangedDependencyTAVObjects(const hrl::HRLLongList& first,
                                                               const hrl::HRLLongList& second,
                                                               const hrl::HRLLongList& third) const;

private:
    using Kinds = std::initializer_list<enum_DEPENDENCY_type>;

    static NVKResult_24_8 loadDependencyData();

    /// Unless the options have listed a type, motion envelope sensors depend on their bodies and their geometry.
    static NVKResult_24_8 setDefaultDependencyData();

    static NVKSequence<UnicodeString> getTypeNames(const Kinds& kinds);
    static ObjectsByTypeName getTAVSensors(const Kinds& kinds);

    /// The objects of those kinds for whose dependency object `isAffected` holds.
    template <class Predicate>
    static TAV::ITAVObjectSequence affectedObjects(const Kinds& kinds, Predicate isAffected);

    static DependencyDefData m_dependencyDefData;
    static DependencyDefDataEx m_dependencyDefDataEx;

    NVKIGeomSession m_session;
    hrl::HRLIQueryTool m_queryTool;
};

} // namespace kyt::lumo::plugin::geometry
