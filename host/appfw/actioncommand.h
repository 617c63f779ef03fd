#pragma once

#include "platform/appfw/undocommand.h"
#include "platform/kernel/serviceobject.h"

#include <functional>

namespace kyt::host {

/// An undoable change that is given as the two actions that make it and take it back.
class ActionCommand final : public NVKImplements<lumo::appfw::IURCommandInterface> {
public:
    using Action = std::function<void()>;

    ActionCommand(UnicodeString description, Action apply, Action revert)
        : m_description(std::move(description)), m_apply(std::move(apply)), m_revert(std::move(revert)) {}

    NVKResult_24_8 execute() override {
        m_apply();
        return success();
    }
    NVKResult_24_8 undo() override {
        m_revert();
        return success();
    }
    UnicodeString description() const override { return m_description; }

private:
    UnicodeString m_description;
    Action m_apply;
    Action m_revert;
};

} // namespace kyt::host
