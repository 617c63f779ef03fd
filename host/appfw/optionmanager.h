/*
 * Offers the preferences for reading through the platform's interface, while set, which is not
 * part of that interface, lets the host fill them in.
 */
#pragma once

#include "host/kernel/configuration.h"
#include "platform/appfw/frameworkaccess.h"

namespace kyt::host {

/// The user's preferences.
class OptionManager final : public NVKImplements<lumo::appfw::NVKIOptionManagerInterface> {
public:
    template <class T>
    void set(const UnicodeString& name, T value) {
        m_options->set(name, std::move(value));
    }

    NVKResult_24_8 getTextOption(const UnicodeString& name, bool expand, UnicodeString& text) override;
    NVKResult_24_8 getRealOption(const UnicodeString& name, lumo::appfw::FloatValue& value) override;

private:
    // Created with the manager, so lookups work before the first set.
    NVKSmartPointer<Configuration> m_options = makeService<Configuration>();
};

} // namespace kyt::host
