/*
 * Enters each topology object in the context's set of living ids when it is made, and takes it out
 * when it is disposed or destroyed.
 */
#include "host/plugins/topology/topoobject.h"

#include "host/kernel/faults.h"

namespace kyt::host {

using namespace geometry;

TopoObject::TopoObject(std::shared_ptr<TopoContext> context) : m_context(std::move(context)) {
    m_context->living.insert(getInstanceID());
}

TopoObject::~TopoObject() {
    leaveContext();
}

void TopoObject::addAttributes(const GeometryMeshAssoAttrDatas& attributes) {
    m_attributes.append(attributes);
}

void TopoObject::reassociateAttribute(const GeometryMeshAssoAttrData& attribute) {
    if (!injectedFault(__func__) && m_context->attributeListener)
        m_context->attributeListener->reassociate(MeshTopo(this), attribute);
}

void TopoObject::dispose() {
    injectedFault(__func__);
    // Comes first, so that the object no longer counts as living while its contents go.
    leaveContext();
    m_attributes.clear();
    dropContents();
}

void TopoObject::leaveContext() {
    // Runs again when a disposed object is destroyed; erasing an absent id changes nothing.
    m_context->living.erase(getInstanceID());
    m_context->removedFromModel.erase(getInstanceID());
}

} // namespace kyt::host
