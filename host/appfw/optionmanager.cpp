/*
 * Answers text and number options from a Configuration, whose result is passed on unchanged unless
 * a fault is injected first, in which case the output argument is not touched.
 */
#include "host/appfw/optionmanager.h"

#include "host/kernel/faults.h"

namespace kyt::host {

NVKResult_24_8 OptionManager::getTextOption(const UnicodeString& name, bool expand, UnicodeString& text) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return m_options->queryString(name, expand, text);
}

NVKResult_24_8 OptionManager::getRealOption(const UnicodeString& name, lumo::appfw::FloatValue& value) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return m_options->queryReal(name, value.value);
}

} // namespace kyt::host
