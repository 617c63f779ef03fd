#pragma once

#include "platform/appfw/entity.h"
#include "platform/geometrylayer/hrltypes.h"
#include "plugins/geomplugin/utilities/export.h"

namespace kyt::lumo::plugin::geometry::Utility {

/// The bits of a kind filter.
namespace TessellationFilter {
inline constexpr std::uint32_t faces = 1;
inline constexpr std::uint32_t edges = 2;
inline constexpr std::uint32_t vertexes = 4;
} // namespace TessellationFilter

/// Turns ids of the geometry layer, of any kinds, into one reference for each tessellation that they concern.
///
/// Assemblies, parts, bodies and cells come first: each of their tessellations is taken whole, with the indices of
/// all sub-entities that `kindFilter` lets through. The other references hold the indices of the faces, edges and
/// vertexes that are named. One that several cells share is referenced once, in such a way that few tessellations are
/// touched. `idsWithoutIndices` becomes those that their tessellation doesn't hold.
///
/// Fails, with a null list, only if a service is missing. Unknown ids are passed over.
GEOMUTIL_EXPORT NVKResult_24_8 getTessellationIEntRefsEx(const hrl::HRLLongList& ids, appfw::IEntRefList& references,
                                                         std::uint32_t kindFilter, hrl::HRLLongList& idsWithoutIndices);

GEOMUTIL_EXPORT NVKResult_24_8 getTessellationIEntRefs(const hrl::HRLLongList& ids, appfw::IEntRefList& references,
                                                       std::uint32_t kindFilter);

} // namespace kyt::lumo::plugin::geometry::Utility
