/*
 * Installs the object model services. The core and the persistence service are given the same
 * Model, made over the shared entity framework, so that what one of them changes is seen by the
 * other.
 */
#include "host/install.h"

#include "host/appfw/entityframework.h"
#include "host/memoryhost.h"
#include "host/objectmodel/modelservices.h"
#include "platform/kernel/servicenames.h"
#include "platform/persistence/mesh.h"

namespace kyt::host {

void installObjectModel(MemoryHost& host) {
    const auto entities = host.share<EntityFramework>();
    entities->typeIdOf(CAEData::continuousMeshTypeName);

    const auto model = host.add<Model>(entities);
    host.provide<TAVCore>(ServiceName::objectModel, model);
    host.provide<Persistence>(ServiceName::persistence, model);
    host.provide<SoftDeleteService>(ServiceName::softDelete);
}

} // namespace kyt::host
