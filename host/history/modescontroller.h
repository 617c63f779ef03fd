/*
 * Keeps the set of modes entered by name, each independent of the others.
 */
#pragma once

#include "platform/appfw/undostack.h"
#include "platform/kernel/serviceobject.h"

#include <set>

namespace kyt::host {

class ModesController final : public NVKImplements<lumo::appfw::IModesBehaviorControllerInterface> {
public:
    bool isInMode(const std::string& mode) const { return m_modes.contains(mode); }

    NVKResult_24_8 enterMode(const std::string& mode) override;
    NVKResult_24_8 leaveMode(const std::string& mode) override;

private:
    // Entries aren't counted, so leaving once ends a mode entered twice.
    std::set<std::string> m_modes;
};

} // namespace kyt::host
