// The input is the label of an entity.

#include "fuzz/target.h"
#include "plugins/geomplugin/utilities/history/geommacrorecordhelper.h"

#include <string>

void kyt::fuzz::tryInput(std::string_view input) {
    const lumo::plugin::geometry::GeomMacroRecordHelper helper;
    const std::string label(input);
    helper.encodeLabelToId(label);
    helper.encodeLabelsToIds({label, label});
}
