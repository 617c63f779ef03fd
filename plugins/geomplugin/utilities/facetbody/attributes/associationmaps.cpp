/*
 * Keeps the helper's lookup tables that connect associations and beam spans with edges,
 * geometries, materials and remaining elements. The adding methods append, so repeated calls
 * gather values in call order, while the table of remaining elements holds just the latest value
 * for each association. Lookups answer false if nothing is recorded.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

// Compares only the first geometry of the association with the body. An association of another
// kind, or one without geometries, lies on no body.
bool liesOnBody(const TAV::ITAVAssociation& association, const TAV::ITAVGeomBody& body) {
    if (!association || association->getKind() != TAV::AssociationKind::Geometries)
        return false;
    const TAV::ITAVGeometrySequence geometries = association->getGeometries();
    return !geometries.empty() && geometries.front() && body->isEqual(geometries.front()->getGeomBody());
}

} // namespace

void GeomFacetBodyHelper::addEdgeToSpan(const TAV::ITAVBeamSpan& span, int edgeId) {
    m_spanToEdges[span].push_back(edgeId);
}

void GeomFacetBodyHelper::addGeometryToAssociation(const TAV::ITAVAssociation& association,
                                                   const TAV::ITAVGeometry& geometry) {
    m_associationToGeometries[association].push_back(geometry);
}

// One association may get several materials, for instance one per body; the getter picks among
// them by body.
void GeomFacetBodyHelper::setMaterialAssociationMap(const TAV::ITAVAssociation& association,
                                                    const TAV::ITAVAssociation& materialAssociation) {
    m_materialAssociations[association].push_back(materialAssociation);
}

// Finds the material association for the body that `geometry` belongs to. The result is null
// whenever the answer is false, also if the geometry is null or has no body.
bool GeomFacetBodyHelper::getMaterialAssociationMap(const TAV::ITAVAssociation& association,
                                                    const TAV::ITAVGeometry& geometry,
                                                    TAV::ITAVAssociation& materialAssociation) const {
    const auto candidates = m_materialAssociations.find(association);
    const TAV::ITAVGeomBody body = geometry ? geometry->getGeomBody() : nullptr;
    materialAssociation.reset();
    if (!body || candidates == m_materialAssociations.end())
        return false;
    // The first match in the order of recording wins, so a later entry for the same body is never
    // reached.
    for (const TAV::ITAVAssociation& candidate : candidates->second) {
        if (liesOnBody(candidate, body)) {
            materialAssociation = candidate;
            return true;
        }
    }
    return false;
}

// Leaves `rest` untouched if nothing is recorded, so the caller must look at the answer before
// using it.
bool GeomFacetBodyHelper::getAssociationToRestElements(const TAV::ITAVAssociation& association,
                                                       GeomFacetAssociationElements& rest) const {
    const auto entry = m_associationToRestElements.find(association);
    if (entry == m_associationToRestElements.end())
        return false;
    rest = entry->second;
    return true;
}

void GeomFacetBodyHelper::updateAssociationToRestElements(const TAV::ITAVAssociation& association,
                                                          const GeomFacetAssociationElements& rest) {
    // Replaces the earlier value instead of adding to it. A caller that wants to reduce the rest
    // reads it, changes it and stores it again.
    m_associationToRestElements[association] = rest;
}

} // namespace kyt::lumo::plugin::geometry
