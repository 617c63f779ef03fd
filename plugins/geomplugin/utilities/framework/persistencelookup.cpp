#include "plugins/geomplugin/utilities/framework/persistencelookup.h"

#include "platform/appfw/servicecacheappframe.h"
#include "platform/objectmodel/model.h"

#include <iostream>

namespace kyt::lumo::plugin::geometry {

using appfw::ServiceCacheAppFrame;
using namespace CAEData;

namespace {

/// The part that `holder` is or places; null if it is neither a part nor an instance.
TAV::ITAVPart partOf(const NVKIService& holder, const TAV::ITAVObjectFactory& factory) {
    if (quietCast<IInstance>(holder)) {
        const TAV::ITAVInstance instance(factory->getTAVObject(holder));
        return instance ? instance->getPart() : nullptr;
    }
    return quietCast<IPart>(holder) ? TAV::ITAVPart(factory->getTAVObject(holder)) : nullptr;
}

IMeshPart firstMeshPartOf(const TAV::ITAVPart& part) {
    for (const TAV::ITAVMeshPart& meshPart : part->getMeshParts())
        if (const auto persistent = meshPart ? quietCast<IMeshPart>(meshPart->getPersistentObject()) : nullptr)
            return persistent;
    return nullptr;
}

} // namespace

NVKResult_24_8 getCurrentPersistenceModel(IModel& model) {
    if (!ServiceCacheAppFrame::PFW_)
        return genericFailure();
    IPersistenceSession session;
    if (const NVKResult_24_8 result = ServiceCacheAppFrame::PFW_->getSession(session); result.isFailure())
        return result;
    if (!session)
        return genericFailure();
    if (const NVKResult_24_8 result = session->getCurrentModel(model); result.isFailure())
        return result;
    return successIf(model.isSmartPointerSet());
}

IMeshPart getMeshPartFromEntityReference(const EntityReference& reference) {
    if (!reference.service || !ServiceCacheAppFrame::tavObjectFactory_)
        return nullptr;
    try {
        const TAV::ITAVPart part = partOf(reference.service, ServiceCacheAppFrame::tavObjectFactory_);
        return part ? firstMeshPartOf(part) : nullptr;
    } catch (...) {
        std::cerr << "Error: PFWHelper - get IMeshPart by INode EntityReference error. " << '\n';
        return nullptr;
    }
}

INode getNodeFromEntityReference(const EntityReference& reference) {
    // A pick names the part or the instance, but the persistence framework looks for nodes in mesh parts.
    EntityReference inMeshPart = reference;
    if (const IMeshPart meshPart = getMeshPartFromEntityReference(reference))
        inMeshPart.service = meshPart;

    if (!ServiceCacheAppFrame::PFW_)
        return nullptr;
    try {
        NVKIService object;
        ServiceCacheAppFrame::PFW_->resolveReference(inMeshPart, object);
        return quietCast<INode>(object);
    } catch (...) {
        return nullptr;
    }
}

} // namespace kyt::lumo::plugin::geometry
