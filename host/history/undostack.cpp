#include "host/history/undostack.h"

#include "host/kernel/faults.h"

#include <ranges>

namespace kyt::host {

using namespace lumo::appfw;

namespace {

void tellOfRemoval(const IURCommand& command) {
    if (const auto callback = quietCast<IURRemoveCallback>(command))
        callback->onRemove();
}

template <class Commands>
IURCommand folded(const UnicodeString& description, const Commands& commands) {
    const auto macro = makeService<UndoMacro>(description);
    for (const IURCommand& command : commands)
        macro->addCommand(command);
    return macro;
}

} // namespace

NVKResult_24_8 UndoMacro::addCommand(const IURCommand& command) {
    if (command)
        m_commands.push_back(command);
    return successIf(static_cast<bool>(command));
}

NVKResult_24_8 UndoMacro::execute() {
    for (const IURCommand& command : m_commands)
        if (NVKResult_24_8 result = command->execute(); result.isFailure())
            return result;
    return success();
}

NVKResult_24_8 UndoMacro::undo() {
    for (const IURCommand& command : m_commands | std::views::reverse)
        if (NVKResult_24_8 result = command->undo(); result.isFailure())
            return result;
    return success();
}

void UndoMacro::onRemove() {
    std::ranges::for_each(std::exchange(m_commands, {}), tellOfRemoval);
}

void UndoStack::setLimit(std::size_t limit) {
    m_limit = limit;
    trim();
}

NVKResult_24_8 UndoStack::undo() {
    if (m_done.empty())
        return genericFailure();
    // The command runs while it is still counted.
    const IURCommand command = m_done.back();
    NVKResult_24_8 result = command->undo();
    if (result.isOk() && !m_done.empty()) {
        m_done.pop_back();
        m_undone.push_back(command);
    }
    return result;
}

NVKResult_24_8 UndoStack::redo() {
    if (m_undone.empty())
        return genericFailure();
    const IURCommand command = m_undone.back();
    NVKResult_24_8 result = command->execute();
    if (result.isOk() && !m_undone.empty()) {
        m_undone.pop_back();
        m_done.push_back(command);
    }
    return result;
}

std::vector<UnicodeString> UndoStack::entries() const {
    std::vector<UnicodeString> texts;
    for (const IURCommand& command : m_done)
        texts.push_back(command->description());
    if (m_header && m_header->position < getSize())
        texts.insert(texts.begin() + m_header->position, m_header->text);
    return texts;
}

void UndoStack::shutDown() {
    m_listener = {};
    clear();
}

NVKResult_24_8 UndoStack::push(const IURCommand& command) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!command)
        return genericFailure();
    clearRedoSide();
    m_changes.push_back(command);
    const Commands step = std::exchange(m_changes, {});
    m_done.push_back(step.size() == 1 ? command : folded(command->description(), step));
    trim();
    return success();
}

NVKResult_24_8 UndoStack::clear() {
    m_header.reset();
    m_changes.clear();
    std::ranges::for_each(std::exchange(m_undone, {}), tellOfRemoval);
    std::ranges::for_each(std::exchange(m_done, {}), tellOfRemoval);
    return success();
}

NVKResult_24_8 UndoStack::pushHeader(const UnicodeString& text) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    clearRedoSide();
    m_header = {text, getSize()};
    return success();
}

std::int64_t UndoStack::getCountUnderHeader(const UnicodeString& text) const {
    return m_header && m_header->text == text ? std::max<std::int64_t>(getSize() - m_header->position, 0) : 0;
}

NVKResult_24_8 UndoStack::removeHeader(const UnicodeString& text, bool keep) {
    if (!m_header || m_header->text != text)
        return genericFailure();
    const auto first = m_done.end() - getCountUnderHeader(text);
    const Commands under(first, m_done.end());
    m_done.erase(first, m_done.end());
    m_header.reset();
    clearRedoSide();

    if (keep && !under.empty())
        m_done.push_back(folded(text, under));
    else
        std::ranges::for_each(under, tellOfRemoval);
    return success();
}

void UndoStack::clearRedoSide() {
    if (m_undone.empty())
        return;
    if (m_header && m_header->position >= getSize())
        m_header.reset();
    std::ranges::for_each(std::exchange(m_undone, {}), tellOfRemoval);
    if (m_listener.redoSideCleared)
        m_listener.redoSideCleared();
}

void UndoStack::trim() {
    int count = 0;
    for (; m_done.size() > m_limit; m_done.pop_front(), ++count)
        tellOfRemoval(m_done.front());
    if (m_header)
        m_header->position = std::max<std::int64_t>(m_header->position - count, 0);
    if (count > 0 && m_listener.oldestDropped)
        m_listener.oldestDropped(count);
}

} // namespace kyt::host
