#pragma once

#include "platform/display/viewportadapter.h"

namespace kyt::lumo::appfw {
enum class SelectionChangeMode : std::int32_t;
} // namespace kyt::lumo::appfw

namespace kyt::lumo::ddm {

struct subEntityReferece;

/// An event of `EventDomain::display`, with a `bool`: whether the display sends messages about what the user picks.
inline constexpr std::int32_t enableSelectionMessagesEvent = 117;

/// The display keeps one set of highlights for each type. What a type stands for is up to the commands that use it.
using HighlightType = unsigned;
using HighlightTypeSequence = NVKSequence<HighlightType>;

/// The marker shapes that the display has built in.
enum class MarkerShape : std::int32_t { Dot, Plus, Cross, Circle, Square, Triangle, Diamond, Star, Sphere };

/// What a set of display attributes applies to.
enum class AttributesKind : std::int32_t { Surfaces, Curves, Markers, Highlights };

enum class HighlightRenderingStyle : std::int32_t { Color, Outline, ColorAndOutline, Wireframe, Transparent, OnTop };

/// One set of display attributes. Implemented by the display.
class NVKI3DAttributesAdapterInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.ddm.NVKI3DAttributesAdapter";

    virtual NVKResult_24_8 setHighlightRenderingStyle(HighlightRenderingStyle style) = 0;
    virtual NVKResult_24_8 getHighlightRenderingStyle(HighlightRenderingStyle& style) const = 0;

    /// `markerIndex` is one that the data manager gave out, or 0 for no marker.
    virtual NVKResult_24_8 setMarkerShape(unsigned markerIndex) = 0;
};
using NVKI3DAttributesAdapter = NVKSmartPointer<NVKI3DAttributesAdapterInterface>;

/// The square around the cursor within which a pick snaps to an entity. Implemented by the display.
class NVKISnapBoxInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.ddm.NVKISnapBox";

    virtual NVKResult_24_8 setEnabled(bool enabled) = 0;

    /// In pixels: from the cursor to the border, and the width of the border's line.
    virtual NVKResult_24_8 getSize(float& size, std::int32_t& lineWidth) const = 0;
};
using NVKISnapBox = NVKSmartPointer<NVKISnapBoxInterface>;

/// What the 3-D views show on top of the model. The service "kyt.lumo.ddm.Display3DDataManager".
class NVKIDisplay3DDataManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.ddm.NVKIDisplay3DDataManager";

    /// Fails when no view is open.
    virtual NVKResult_24_8 getCurrentViewport(NVKIDisplayViewportAdapter& viewport) const = 0;
    virtual NVKResult_24_8 getSnapBox(NVKISnapBox& snapBox) const = 0;
    virtual NVKResult_24_8 get3DAttributesAdapter(AttributesKind kind, NVKI3DAttributesAdapter& adapter) const = 0;

    /// No marker has the index 0.
    virtual NVKResult_24_8 getMarkerIndex(MarkerShape shape, unsigned& markerIndex) const = 0;

    /// Reads a marker shape from an STL file. A name that is registered already keeps its shape and its index.
    virtual NVKResult_24_8 registerMarkerShape(const std::string& name, const std::string& path,
                                               unsigned& markerIndex) = 0;

    /// Changes the highlights of `type` as `mode` would change a selection. Fails while `type` is disabled.
    virtual NVKResult_24_8 highlightSubEntities(HighlightType type, appfw::SelectionChangeMode mode,
                                                const NVKSequence<subEntityReferece>& subEntities) = 0;
    virtual NVKResult_24_8 cleanHighlightTypes(const HighlightTypeSequence& types) = 0;

    /// Disabling a type also takes its highlights away.
    virtual NVKResult_24_8 disableHighlightFor(HighlightType type, bool disable) = 0;

    /// Makes nothing pickable.
    virtual NVKResult_24_8 setEmptyPickFilter() = 0;
};
using NVKIDisplay3DDataManager = NVKSmartPointer<NVKIDisplay3DDataManagerInterface>;

} // namespace kyt::lumo::ddm
