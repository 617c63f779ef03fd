#include "plugins/geomplugin/utilities/environment/pluginaccess.h"

#include "platform/plugins/geomplugin.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry::Utility {

NVKIGeomSession activeGeomSession() {
    return quietCast<NVKIGeomSession>(GeomServiceUtility::getGeomSession());
}

void enableToolOptionTesseControls(bool enable) {
    const auto pages = quietCast<NVKIGeomPluginPM>(GeomServiceUtility::getGeomPluginPM());
    const NVKIPropertyPage page = pages ? pages->getPage("GeomPluginToolOptionPM") : nullptr;
    const NVKIPropertyControl content = page ? page->getContent() : nullptr;
    const NVKIPropertyControl tolerances = content ? content->getChild("Tolerances") : nullptr;
    if (!tolerances)
        return;
    for (const char* name : {"WaterTightCheckBox", "EdgeDiscreteComboBox", "FaceDiscreteComboBox"})
        if (const NVKIPropertyControl control = tolerances->getChild(name))
            control->setEnabled(enable);
}

} // namespace kyt::lumo::plugin::geometry::Utility
