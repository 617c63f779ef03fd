#include "plugins/geomplugin/utilities/history/geomundoredostack.h"

#include "plugins/geomplugin/utilities/environment/geomlocalization.h"
#include "plugins/geomplugin/utilities/framework/geomserviceutility.h"

namespace kyt::lumo::plugin::geometry {

appfw::IURUndoStack GeomUndoRedoStack::m_spUndoStack;
appfw::IFrameworkAccess GeomUndoRedoStack::m_spFrameworkAccess;
TAV::ITAVObjectFactory GeomUndoRedoStack::m_spObjectFactory;
appfw::IURMacro GeomUndoRedoStack::m_spMacro;
appfw::IURCommand GeomUndoRedoStack::m_spURCmd;
appfw::NVKITrashBin GeomUndoRedoStack::m_spTrashBinService;
GeomUndoRedoStack::IndentationInfo GeomUndoRedoStack::m_indentationInfo;
std::vector<GeomUndoRedoStack::GeomGenerativeItem> GeomUndoRedoStack::m_keyForGenerativeItems;
std::int64_t GeomUndoRedoStack::m_undoStackSizeForUndoRedo = 0;
bool GeomUndoRedoStack::m_bUndoRedoInGenerative = false;
bool GeomUndoRedoStack::m_isTrashbinUpdate = true;
std::vector<GeomUndoRedoStack::GeomTrashbinItem> GeomUndoRedoStack::m_keyForUndoRedoTrashBin;
std::int64_t GeomUndoRedoStack::m_sLastTrashBinIndex = 0;

namespace {

using Stack = GeomUndoRedoStack;
using GenerativeState = Stack::GenerativeState;

bool canBeUndone(const Stack::GeomGenerativeItem& item) {
    return item.index == Stack::m_undoStackSizeForUndoRedo && item.state <= GenerativeState::Done;
}

bool canBeRedone(const Stack::GeomGenerativeItem& item) {
    return item.index == Stack::m_undoStackSizeForUndoRedo + 1 && item.state == GenerativeState::Undone;
}

int switchGenerativeItems(bool (*isDue)(const Stack::GeomGenerativeItem&), GenerativeState state) {
    int count = 0;
    for (Stack::GeomGenerativeItem& item : Stack::m_keyForGenerativeItems)
        if (isDue(item)) {
            item.state = state;
            ++count;
        }
    return Stack::m_bUndoRedoInGenerative && count > 0 ? count - 1 : count;
}

} // namespace

void GeomUndoRedoStack::initialize() {
    m_spFrameworkAccess = quietCast<appfw::IFrameworkAccess>(GeomServiceUtility::getAppExecutive());
    if (m_spFrameworkAccess)
        m_spUndoStack = m_spFrameworkAccess->getUndoStack();
    m_spObjectFactory = TAV::ITAVObjectFactory(GeomServiceUtility::getTAV());
}

const appfw::IURUndoStack& GeomUndoRedoStack::undoStack() {
    if (!m_spUndoStack)
        initialize();
    return m_spUndoStack;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): callers are built against the command by value
void GeomUndoRedoStack::pushCmdToStack(appfw::IURCommand command) {
    if (m_spMacro) {
        m_spMacro->addCommand(command);
        return;
    }
    if (!undoStack() || !command)
        return;
    if (isInIndentationMode()) {
        if (!std::exchange(m_indentationInfo.headerOnStack, true))
            m_spUndoStack->pushHeader(m_indentationInfo.headerText);
        ++m_indentationInfo.commandCount;
    }
    m_spUndoStack->push(command);
}

appfw::IURCommand GeomUndoRedoStack::setCurrentCmd(appfw::IURCommand command) {
    return std::exchange(m_spURCmd, std::move(command));
}

std::int64_t GeomUndoRedoStack::getUndoStackSize() {
    return undoStack() ? m_spUndoStack->getSize() : -1;
}

void GeomUndoRedoStack::clearAllAppFWUndoRedoStack() {
    if (undoStack())
        m_spUndoStack->clear();
}

void GeomUndoRedoStack::releaseSmartPointers() {
    m_spUndoStack.reset();
    m_spFrameworkAccess.reset();
    m_spObjectFactory.reset();
    m_keyForUndoRedoTrashBin.clear();
    m_keyForGenerativeItems.clear();
}

void GeomUndoRedoStack::pushIndentationHeader(int messageId, int minimumCount) {
    if (!undoStack() || isInIndentationMode())
        return;
    const UnicodeString text = GeomLocalization::getLocaleResUById(messageId);
    m_spUndoStack->pushHeader(text);
    m_indentationInfo = {.closed = false, .headerText = text, .headerOnStack = true, .minimumCount = minimumCount};
}

void GeomUndoRedoStack::indentationPush() {
    if (isInIndentationMode())
        ++m_indentationInfo.commandCount;
}

void GeomUndoRedoStack::indentationPop() {
    if (!isInIndentationMode())
        return;
    m_indentationInfo.commandCount = std::max(m_indentationInfo.commandCount - 1, 0);
    m_indentationInfo.headerOnStack = m_indentationInfo.commandCount != 0;
}

void GeomUndoRedoStack::resetIndentationHeader() {
    if (isInIndentationMode())
        m_indentationInfo = {};
}

void GeomUndoRedoStack::removeIndentationHeader(bool keepCommands) {
    initialize();
    if (!isInIndentationMode() || !m_spUndoStack)
        return;
    m_spUndoStack->removeHeader(m_indentationInfo.headerText, keepCommands);
    resetIndentationHeader();
}

bool GeomUndoRedoStack::isIdenteationEffective() {
    return m_spUndoStack &&
           m_spUndoStack->getCountUnderHeader(m_indentationInfo.headerText) > m_indentationInfo.minimumCount &&
           isInIndentationMode();
}

void GeomUndoRedoStack::pushGenerativeOpe() {
    m_keyForGenerativeItems.push_back({.index = getUndoStackSize() + 1});
}

std::int64_t GeomUndoRedoStack::syncCurrentUndoStackSizeForUndoRedo() {
    if (undoStack())
        m_undoStackSizeForUndoRedo = m_spUndoStack->getSize();
    return m_undoStackSizeForUndoRedo;
}

bool GeomUndoRedoStack::canDoGenerativeUndo() {
    return std::ranges::any_of(m_keyForGenerativeItems, canBeUndone);
}

bool GeomUndoRedoStack::canDoGenerativeRedo() {
    return std::ranges::any_of(m_keyForGenerativeItems, canBeRedone);
}

int GeomUndoRedoStack::undoGenerativeOpe() {
    return switchGenerativeItems(canBeUndone, GenerativeState::Undone);
}

int GeomUndoRedoStack::redoGenerativeOpe() {
    return switchGenerativeItems(canBeRedone, GenerativeState::Done);
}

} // namespace kyt::lumo::plugin::geometry
