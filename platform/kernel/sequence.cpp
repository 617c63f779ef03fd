#include "platform/kernel/sequence.h"

#include "platform/kernel/largepages.h"

#include <new>
#include <stdexcept>

namespace NVK::Sequence {

Block* allocSeqData_24_8(std::size_t capacity, std::size_t elementSize) {
    if (capacity > (std::numeric_limits<std::size_t>::max() - sizeof(Block)) / elementSize)
        throwTooLong();
    const std::size_t bytes = sizeof(Block) + capacity * elementSize;
    void* memory = ::operator new(bytes);
    preferLargePages(memory, bytes);
    return new (memory) Block{.capacity = capacity};
}

void freeSeqData_24_8(Block* block) noexcept {
    ::operator delete(block);
}

void throwBadIndex() {
    throw std::out_of_range("invalid vector<T> subscript");
}

void throwTooLong() {
    throw std::length_error("vector<T> too long");
}

} // namespace NVK::Sequence
