#pragma once

// Each folder of the host adds its components in one of these. They run in this order.
namespace kyt::host {

class MemoryHost;

void installKernel(MemoryHost& host);
void installAppFramework(MemoryHost& host);
void installPersistence(MemoryHost& host);
void installObjectModel(MemoryHost& host);
void installHistory(MemoryHost& host);
void installGeometryLayer(MemoryHost& host);
void installMeshKernel(MemoryHost& host);
void installMeshUtilities(MemoryHost& host);
void installDisplay(MemoryHost& host);
void installPlugins(MemoryHost& host);
void installGeometryPlugin(MemoryHost& host);
void installServiceCaches(MemoryHost& host);

} // namespace kyt::host
