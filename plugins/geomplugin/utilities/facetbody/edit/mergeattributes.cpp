/*
 * Combines the attribute lists of two mesh objects, as what they have in common or as the union of
 * both. The common list is returned and changes neither object. The union is written back to both.
 */
#include "plugins/geomplugin/utilities/facetbody/edit/mergeattributes.h"

namespace kyt::lumo::plugin::geometry {

namespace {

bool holds(const GeometryMeshAssoAttrDatas& attributes, const GeometryMeshAssoAttrData& attribute) {
    return std::find(attributes.begin(), attributes.end(), attribute) != attributes.end();
}

bool keepsRepeats(const MeshTopo& a, const MeshTopo& b) {
    const auto edgeA = quietCast<MeshEdge>(a);
    const auto edgeB = quietCast<MeshEdge>(b);
    // One edge of the two asking for it is enough; for other objects repeats are dropped.
    return edgeA && edgeB && (edgeA->isAppendOnMerge() || edgeB->isAppendOnMerge());
}

} // namespace

GeometryMeshAssoAttrDatas mergeAssoAttr(const GeometryMeshAssoAttrDatas& first,
                                        const GeometryMeshAssoAttrDatas& second) {
    GeometryMeshAssoAttrDatas common = first;
    common.eraseIf([&](const GeometryMeshAssoAttrData& attribute) { return !holds(second, attribute); });
    return common;
}

void mergeMeshTopoAttribute(const MeshTopo& a, const MeshTopo& b) {
    if (!a || !b || a == b)
        return;
    GeometryMeshAssoAttrDatas merged = a->getAttributes();
    GeometryMeshAssoAttrDatas added = b->getAttributes();
    // P Q and Q R become P Q R, but P Q Q R where repeats are kept.
    if (!added.empty() && !keepsRepeats(a, b))
        added.eraseIf([&](const GeometryMeshAssoAttrData& attribute) { return holds(merged, attribute); });
    merged.append(std::move(added));
    a->setAttributes(merged);
    b->setAttributes(merged);
}

} // namespace kyt::lumo::plugin::geometry
