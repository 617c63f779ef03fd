/*
 * Answers the host's questions about created bodies from the library's shared facet-body helper.
 * Each query passes a local to the helper to be filled and returns it. Nothing is stored here, so
 * an answer reflects the helper's state at the time of the call.
 */
#include "application/createdbodies.h"

#include "platform/kernel/serviceobject.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt {

using namespace lumo::plugin::geometry;

namespace {

class CreatedBodies final : public NVKImplements<FacetBodySourceInterface> {
public:
    NVKIService sourceMesh() const override {
        TAV::ITAVContinuousMesh mesh;
        GeomFacetBodyHelper::instance().getSourceContinuousMesh(mesh);
        return mesh;
    }

    lumo::hrl::HRLLongList facetBodies() const override {
        lumo::hrl::HRLLongList bodyIds;
        GeomFacetBodyHelper::instance().getFacetBody(bodyIds);
        return bodyIds;
    }

    NVKSequence<u64> elementsOf(std::int32_t entityId) const override {
        // Starts empty, so that is the answer if the helper adds nothing.
        NVKSequence<u64> elementIds;
        GeomFacetBodyHelper::instance().getAssociatedElementsFromVTKFacetGeometry(entityId, elementIds);
        return elementIds;
    }
};

} // namespace

FacetBodySource makeFacetBodySource() {
    return makeService<CreatedBodies>();
}

} // namespace kyt
