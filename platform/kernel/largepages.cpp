#include "platform/kernel/largepages.h"

#include "platform/os/os.h"

namespace NVK {

void preferLargePages(void* block, std::size_t bytes) noexcept {
    if (std::align(kyt::os::largePageSize, kyt::os::largePageSize, block, bytes))
        kyt::os::adviseLargePages(block, bytes - bytes % kyt::os::largePageSize);
}

} // namespace NVK
