/*
 * Builds the text of a highlight record from the description of its entity reference and a list of
 * its sub-entity indices.
 */
#include "plugins/geomplugin/utilities/selection/geomhighlightinfo.h"

#include "plugins/geomplugin/utilities/selection/geomentityrefinfo.h"

namespace kyt::lumo::plugin::geometry::Utility {
namespace {

/// Such as "{Seq[3]:0,1,4,}".
std::string indexText(const NVKSequence<unsigned>& indices) {
    constexpr std::size_t indicesPerLine = 10;
    std::string text = "{Seq[" + std::to_string(indices.size()) + "]:";
    for (std::size_t written = 0; const unsigned index : indices) {
        text += std::to_string(index) + ",";
        // Counting before the test puts the break after the tenth and twentieth index, not before
        // the first. With exactly ten indices, the closing brace stands on a new line.
        if (++written % indicesPerLine == 0)
            text += ";\r\n";
    }
    return text + "}";
}

} // namespace

std::string GeomHighlightInfo::getInfo(const ddm::subEntityReferece& record) const {
    return "EntityRef:" + GeomEntityRefInfo().getInfo(record.entityRef) +
           "\r\n;SubIdxSeq:" + indexText(record.subIdxSeq) + "\r\n;";
}

} // namespace kyt::lumo::plugin::geometry::Utility
