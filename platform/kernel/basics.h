#pragma once

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>

/// The component framework.
namespace NVK {

using icu::UnicodeString;

/// The width of node and element ids.
using u64 = std::uint64_t;

namespace PersistenceFW::CAEData {}
namespace CAEData = PersistenceFW::CAEData;

} // namespace NVK

/// The application and its plug-ins, which all speak the framework's vocabulary.
namespace kyt {
using namespace NVK;
} // namespace kyt
