/*
 * Opens and closes the mesh kernel's interactions, and keeps the helper's two interaction members
 * in step with them. The analytical-face interaction is made on first request and may share its id
 * with the main one, which is why closing either has to reset both.
 */
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"
#include "plugins/geomplugin/utilities/facetbody/services.h"

namespace kyt::lumo::plugin::geometry {

void GeomFacetBodyHelper::createInteraction(const wqn::SurfaceMeshData& data, int& interactionId) {
    if (const auto kernel = meshKernel()) {
        kernel->createInteraction(interactionId);
        kernel->setInteractionMeshData(interactionId, data);
    }
}

void GeomFacetBodyHelper::destroyInteraction(int& interactionId) {
    // A negative id means there is nothing to close. Without a kernel the id is left as it is.
    const auto kernel = interactionId >= 0 ? meshKernel() : nullptr;
    if (!kernel)
        return;
    kernel->destroyInteraction(interactionId);

    // The two members may name one interaction, which must not be used or closed again through the other.
    const int closed = std::exchange(interactionId, noInteraction);
    for (int* const member : {&m_interactionId, &m_analyticalFaceInteractionId})
        if (*member == closed)
            *member = noInteraction;
}

int GeomFacetBodyHelper::getInteractionIdForAnalyticalFace() {
    if (m_analyticalFaceInteractionId >= 0)
        return m_analyticalFaceInteractionId;

    // With no mid-side nodes the main interaction's mesh serves as well, so its id is shared
    // instead of opening a second one.
    if (m_edgeToMidNode.empty())
        m_analyticalFaceInteractionId = m_interactionId;
    else
        createInteraction(surfaceMeshOf(m_elementToAllNodes), m_analyticalFaceInteractionId);
    return m_analyticalFaceInteractionId;
}

} // namespace kyt::lumo::plugin::geometry
