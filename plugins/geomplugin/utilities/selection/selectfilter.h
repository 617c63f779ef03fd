#pragma once

#include "platform/appfw/pickfiltermanager.h"
#include "plugins/geomplugin/utilities/environment/selectfilterdata.h"
#include "plugins/geomplugin/utilities/export.h"

#include <oneapi/tbb/mutex.h>

#include <map>
#include <span>

namespace kyt::lumo::plugin::geometry {

/// Says what the user can pick. Targets gather in a working list, until `submit` hands that to the application's
/// pick-filter manager.
///
/// Without that manager, what needs it fails, answers empty or does nothing. Only `saveFilterForName` and
/// `restoreFilterForName` may run on several threads at once.
class GEOMUTIL_EXPORT SelectFilter {
public:
    SelectFilter();

    /// Starts the working list as `setFilter` does.
    explicit SelectFilter(const unsigned& typeId);
    SelectFilter(const SelectFilter&) = delete;
    SelectFilter& operator=(const SelectFilter&) = delete;
    ~SelectFilter();

    // Kinds of type ids. The ids are looked up when the process makes its first filter, and are all 0 until then.

    static bool static_isVertexType(const unsigned& typeId);
    static bool static_isEdgeType(unsigned typeId);
    static bool static_isFaceType(unsigned typeId);
    static bool static_isBodyType(unsigned typeId);
    static bool static_isPrimitiveType(const unsigned& typeId);

    bool isVertexType(unsigned typeId) const { return static_isVertexType(typeId); }
    bool isEdgeType(unsigned typeId) const { return static_isEdgeType(typeId); }
    bool isFaceType(unsigned typeId) const { return static_isFaceType(typeId); }
    bool isBodyType(unsigned typeId) const { return static_isBodyType(typeId); }

    /// The type id for a name such as "EDGE", or 0. "FACE" is the normal face alone; "FACEGROUP" is any face.
    unsigned getFilterTypeId(const std::string& filterName) const;

    /// Appends the ids that a filter for `typeId` stands for, such as all subtypes of the edge.
    void getFilterIdSequence(unsigned typeId, NVKSequence<unsigned>& typeIds);

    // The working list.

    /// These three append to it.
    NVKResult_24_8 setFilter(unsigned typeId);
    NVKResult_24_8 setFilter(const std::string& filterName);
    void setPrimitiveSoildFilters();

    /// Replaces it.
    NVKResult_24_8 setFilters(const appfw::PickTargets& targets);

    /// Puts it in force and empties it. `name` may be empty.
    NVKResult_24_8 submit(const std::string& name, const NVKSequence<unsigned>& extraTypeIds);

    // The filter in force.

    void getPickingTargets(appfw::PickTargets& targets) const;

    /// These two take effect at once, and drop the working list.
    void addPickingFilterType(unsigned typeId);
    void removePickingFilterType(unsigned typeId);

    void clear();
    NVKResult_24_8 setDefault();

    /// Has the display make nothing pickable.
    NVKResult_24_8 setEmptyFilter();

    void setIsMultiSelect(bool multiSelect);
    void setContiguousPickFlag(bool contiguous);
    void setVisibilityPickState(bool visibleOnly);
    void getVisibilityPickState(bool& visibleOnly) const;
    void setVisibilityPickingEnabled(bool enabled);
    void getVisibilityPickingEnabled(bool& enabled) const;

    // Snapshots.

    /// Its targets are those that any filter has submitted last, since a filter was last made or destroyed.
    SelectFilterData getCurSelectFilterData() const;

    /// Remembers the filter in force in this object, and puts that in force again.
    void cacheCurSelectFilter();
    void resetCurSelectFilter();

    /// Keeps `getCurSelectFilterData` for the whole process. False if that isn't valid.
    bool saveFilterForName(std::string name);

    /// Makes the saved targets the working list, for the caller to submit. False for an unknown name.
    bool restoreFilterForName(std::string name);

    /// Not to be used while another thread saves or restores.
    static std::map<std::string, SelectFilterData>& getSavedFilterMap();

private:
    struct KnownType;

    static std::span<const KnownType> knownTypes();
    static void initTypeID();
    static NVKSequence<unsigned> expansionOf(unsigned typeId);

    NVKResult_24_8 initService();
    bool acquireManager();
    bool setFilterByFilterData(const SelectFilterData& data);

    appfw::IPickFilterManager m_spPickFilterMgr;
    appfw::PickTargets m_pickTargets;
    bool m_bMultiSelect = false;
    std::int64_t m_domainId = 0;
    SelectFilterData m_curSelectFilterData;
    tbb::mutex m_mutex;

    static inline appfw::PickTargets m_spPickingSuppressTargets;

    static inline bool s_bInitial = false;
    static inline unsigned s_vertexTypeId = 0;
    static inline unsigned s_edgeTypeId = 0;
    static inline unsigned s_faceSubNormalID = 0;
    static inline unsigned s_bodyTypeId = 0;
    static inline unsigned s_generalBodyTypeId = 0;
    static inline unsigned s_sheetBodyTypeId = 0;
    static inline unsigned s_wireBodyTypeId = 0;
    static inline unsigned s_acornBodyTypeId = 0;
    static inline unsigned s_facetGeneralBodyTypeId = 0;
    static inline unsigned s_facetSheetBodyTypeId = 0;
    static inline unsigned s_facetSolidBodyTypeId = 0;
    static inline unsigned s_facetWireBodyTypeId = 0;
    static inline unsigned s_primitiveBoxType = 0;
    static inline unsigned s_primitiveCylinderType = 0;
    static inline unsigned s_primitiveSphereType = 0;
    static inline unsigned s_primitiveEllipsoidType = 0;
    static inline unsigned s_partTypeId = 0;
    static inline unsigned s_assemblyTypeId = 0;
    static inline unsigned s_ketchEdgeId = 0;
    static inline unsigned s_ketchVertId = 0;
    static inline unsigned s_datumPointId = 0;
    static inline unsigned s_edgeSubTypeUnknowID = 0;
    static inline unsigned s_edgeSubTypeWireFrameID = 0;
    static inline unsigned s_edgeSubTypeLaminarID = 0;
    static inline unsigned s_edgeSubTypeNormalID = 0;
    static inline unsigned s_edgeSubTypeGeneralID = 0;
    static inline unsigned s_edgeSubTypeSuppressID = 0;
    static inline unsigned s_vertexSuppressTypeId = 0;
    static inline unsigned s_femNodeTypeID = 0;
    static inline unsigned s_seedPointTypeID = 0;
    static inline unsigned s_seedPointSquareTypeID = 0;
    static inline unsigned s_seedPointLineTypeID = 0;
    static inline unsigned s_seedPointTriangleTypeID = 0;
    static inline unsigned s_tiedEdgeAssoEdge = 0;
    static inline unsigned s_tiedEdgeTypeID = 0;
    static inline unsigned s_tiedEdgeGlyphTypeID = 0;
    static inline unsigned s_regionId = 0;
    static inline unsigned s_edgeSubTypeSharedID = 0;
    static inline unsigned s_faceTypeId = 0;
    static inline unsigned s_faceSubSharedID = 0;
    static inline unsigned s_datumPlaneID = 0;
    static inline unsigned s_markerAllID = 0;
    static inline unsigned s_markerOn1DEntityID = 0;
    static inline unsigned s_markerOn1DEntityCenterID = 0;
    static inline unsigned s_markerOn2DEntityCentroidID = 0;
    static inline unsigned s_markerOn2DEntityCenterID = 0;
    static inline unsigned s_markerAxisOn2DEntityID = 0;
    static inline unsigned s_markerOnAxisCenterID = 0;
    static inline unsigned s_markerOnAxisEndID = 0;
};

} // namespace kyt::lumo::plugin::geometry
