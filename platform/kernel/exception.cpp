/*
 * Maps type names to exception creators in one process-wide registry, and implements the copying,
 * text and logging that the exception classes share. `create` looks a name up and runs its
 * creator; `throwit` on the result then throws a copy typed as its own class. Registering,
 * unregistering and creating all take the registry's mutex.
 */
#include "platform/kernel/exception.h"

#include <iostream>
#include <mutex>
#include <vector>

namespace NVK {
namespace {

struct CreatorRegistry {
    using Entry = std::pair<std::string, NVKException_24::Creator>;

    std::mutex mutex;
    std::vector<Entry> entries;
};

CreatorRegistry& creatorRegistry() {
    // Built on first use, so static initialisers in other source files can register creators in
    // any order.
    static CreatorRegistry registry;
    return registry;
}

} // namespace

void NVKException_24::registerCreator(std::string_view typeName, Creator creator) {
    auto& [mutex, entries] = creatorRegistry();
    const std::scoped_lock lock(mutex);
    entries.emplace_back(typeName, creator);
}

void NVKException_24::unregisterCreator(std::string_view typeName, Creator creator) {
    auto& [mutex, entries] = creatorRegistry();
    const std::scoped_lock lock(mutex);
    // Removes one entry matching both name and creator: of two equal registrations one remains,
    // and an unknown pair changes nothing.
    if (const auto entry = std::ranges::find(entries, CreatorRegistry::Entry(typeName, creator));
        entry != entries.end())
        entries.erase(entry);
}

NVKException_24* NVKException_24::create(std::string_view typeName) {
    auto& [mutex, entries] = creatorRegistry();
    const std::scoped_lock lock(mutex);
    // Among several creators for one name, the earliest still registered wins.
    const auto entry = std::ranges::find(entries, typeName, &CreatorRegistry::Entry::first);
    // The creator runs under the lock, so it must not call back into the registry.
    return entry != entries.end() ? entry->second() : nullptr;
}

// Leaves out `m_heapOwned`, which stays false, so throwing the copy again won't `delete` it.
NVKException_24::NVKException_24(const NVKException_24& other)
    : m_text(other.m_text), m_context(other.m_context), m_thrown(other.m_thrown) {}

void NVKException_24::copyData(const NVKException_24& source) {
    m_text = source.m_text;
    m_context = source.m_context;
}

std::string NVKException_24::what() const {
    return m_text.empty() ? std::string(getTypeCode().name) : m_text;
}

NVKResult_24_8 NVKException_24::log(bool withContext, int severity) const {
    std::cerr << '[' << severity << "] " << (withContext ? m_context + ": " : "") << what() << '\n';
    return successIf(std::cerr.good());
}

NVKSystemException_24::NVKSystemException_24(std::int32_t code, std::string text, bool heapOwned)
    : NVKException_24(heapOwned), m_code(code) {
    setText(std::move(text));
}

NVKTypeCode_24_8 NVKSystemException_24::getTypeCode() const {
    return {"NVK.NVKSystemException"};
}

void NVKSystemException_24::throwit(const std::string& context) {
    throwAs<NVKSystemException_24>(context);
}

NVKTypeCode_24_8 NVKUserException_24::getTypeCode() const {
    return {"NVK.NVKUserException"};
}

void NVKUserException_24::throwit(const std::string& context) {
    throwAs<NVKUserException_24>(context);
}

NVKUserException_24* NVKUserException_24::clone() const {
    return new (std::nothrow) NVKUserException_24(*this);
}

} // namespace NVK
