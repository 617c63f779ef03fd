/*
 * Registers the reference list factory and the entity framework under their service names, giving
 * the framework the type registry that the host shares.
 */
#include "host/install.h"

#include "host/appfw/entityframework.h"
#include "host/kernel/typeregistry.h"
#include "host/memoryhost.h"
#include "host/persistence/referencelist.h"
#include "platform/kernel/servicenames.h"

namespace kyt::host {

void installPersistence(MemoryHost& host) {
    host.provide<ReferenceListFactory>(ServiceName::entityReferenceList);
    host.provide<EntityFramework>(ServiceName::entityFramework, host.share<TypeRegistry>());
}

} // namespace kyt::host
