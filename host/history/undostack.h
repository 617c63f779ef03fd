#pragma once

#include "platform/appfw/undostack.h"
#include "platform/kernel/serviceobject.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace kyt::host {

class UndoMacro final : public NVKImplements<lumo::appfw::IURMacroInterface, lumo::appfw::IURCommandInterface,
                                             lumo::appfw::IURRemoveCallbackInterface> {
public:
    explicit UndoMacro(UnicodeString description) : m_description(std::move(description)) {}

    NVKResult_24_8 addCommand(const lumo::appfw::IURCommand& command) override;

    /// Both stop at the first command that fails.
    NVKResult_24_8 execute() override;
    NVKResult_24_8 undo() override;

    UnicodeString description() const override { return m_description; }
    void onRemove() override;

private:
    UnicodeString m_description;
    std::vector<lumo::appfw::IURCommand> m_commands;
};

/// The application's history. One header is open at a time.
class UndoStack final : public NVKImplements<lumo::appfw::IURUndoStackInterface, TAV::ITAVChangeRecorderInterface> {
public:
    /// For a plug-in that keeps records by their positions on the stack.
    struct Listener {
        std::function<void(int count)> oldestDropped;
        std::function<void()> redoSideCleared;
    };

    void connect(Listener listener) { m_listener = std::move(listener); }

    /// Beyond so many commands, the oldest are dropped.
    void setLimit(std::size_t limit);

    /// A command that fails stays where it was. So it fails if there is none.
    NVKResult_24_8 undo();
    NVKResult_24_8 redo();

    /// The descriptions of what can be undone, oldest first, with the header in its place.
    std::vector<UnicodeString> entries() const;
    std::size_t redoCount() const { return m_undone.size(); }

    void shutDown();

    NVKResult_24_8 push(const lumo::appfw::IURCommand& command) override;
    std::int64_t getSize() const override { return std::ssize(m_done); }
    NVKResult_24_8 clear() override;
    NVKResult_24_8 pushHeader(const UnicodeString& text) override;
    std::int64_t getCountUnderHeader(const UnicodeString& text) const override;
    NVKResult_24_8 removeHeader(const UnicodeString& text, bool keep) override;
    TAV::ITAVChangeRecorder getChangeRecorder() override { return TAV::ITAVChangeRecorder(this); }

    void recordChange(const lumo::appfw::IURCommand& change) override { m_changes.push_back(change); }

private:
    using Commands = std::deque<lumo::appfw::IURCommand>;

    struct Header {
        UnicodeString text;
        /// How many commands lie below it.
        std::int64_t position = 0;
    };

    void clearRedoSide();
    void trim();

    Commands m_done;
    Commands m_undone;
    /// The object model's, since the last push.
    Commands m_changes;
    std::optional<Header> m_header;
    std::size_t m_limit = 1000;
    Listener m_listener;
};

} // namespace kyt::host
