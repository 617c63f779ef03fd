/*
 * Writes the regions, faces, edges and vertexes that the helper holds to the log as one text, with
 * the ids of their children, their parents or both. The idLine() overloads turn an object or a
 * sequence of objects into one line, and logTopology() strings these together list by list. No
 * text is built unless the setting logFacetBodyInformation is on.
 */
#include "platform/kernel/stringutility.h"
#include "plugins/geomplugin/utilities/environment/geompluginenv.h"
#include "plugins/geomplugin/utilities/environment/geompluginerrorhandler.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {

namespace {

std::string idLine(const char* heading, const MeshTopo& topo) {
    return heading + stringFromInt32(topo->getId());
}

template <class Topo>
std::string idLine(const char* heading, const NVKSequence<Topo>& topos) {
    std::string line = heading;
    // Null entries are passed over, so a line may show fewer ids than the sequence has entries.
    // Ids 4 and 7 come out as "4, 7, " after the heading.
    for (const Topo& topo : topos)
        if (topo)
            line += stringFromInt32(topo->getId()) + ", ";
    return line;
}

} // namespace

void GeomFacetBodyHelper::logTopology() const {
    if (!GeomPluginEnv::instance()->getNonDeliverableBool(Setting::logFacetBodyInformation))
        return;

    std::string text = "\nLog Topology Data:----------------------Start-----------------\n";
    for (const MeshRegion& region : m_regions)
        text += idLine("\nRegion id: ", region) + idLine("\nRegion child id: ", region->getChildren()) + "\n\n";
    for (const MeshFace& face : m_faces)
        text += idLine("\nFace id: ", face) + idLine("\nFace parent id: ", face->getParents()) +
                idLine("\nFace child id: ", face->getChildren()) + "\n\n";
    for (const MeshEdge& edge : m_edges)
        text += idLine("\nEdge id: ", edge) + idLine("\nEdge parent id: ", edge->getParents()) +
                idLine("\nEdge child id: ", edge->getChildVertexes()) + "\n\n";
    for (const MeshVertex& vertex : m_vertexes)
        text += idLine("\nVertex id: ", vertex) + idLine("\nVertex parent id: ", vertex->getParents()) + "\n\n";
    text += "-----------------------------End-----------------\n";
    GeomPluginErrorHandler::GetErrorHanlder().writeNVKLog(text, Severity::Information);
}

} // namespace kyt::lumo::plugin::geometry
