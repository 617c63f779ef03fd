#pragma once

#include "platform/kernel/result.h"
#include "platform/persistence/meshrecords.h"

#include <array>

namespace NVK::PersistenceFW::CAEData {

enum class ElementType : std::int32_t {
    Unknown = -1,
    Bar2 = 0,
    Bar3 = 1,
    Triangle3 = 2,
    Triangle6 = 3,
    Quadrilateral4 = 4,
    Quadrilateral8 = 5,
    Tetrahedron4 = 6,
    Tetrahedron10 = 7,
    Wedge6 = 8,
    Wedge15 = 9,
    Hexahedron8 = 10,
    Hexahedron20 = 11,
};

/// A face of a solid element, by the positions of its nodes among the element's.
struct ElementFace {
    /// A triangle or a quadrilateral.
    ElementType type = ElementType::Unknown;
    std::uint8_t cornerCount = 0;
    std::uint8_t nodeCount = 0;
    std::array<std::uint16_t, 8> localNodes = {};

    /// Anticlockwise, seen from outside.
    std::span<const std::uint16_t> corners() const { return {localNodes.data(), cornerCount}; }

    /// The corners, then a mid-side node for each side if the element is quadratic.
    std::span<const std::uint16_t> nodes() const { return {localNodes.data(), nodeCount}; }
};

/// What the persistence framework knows about kinds of elements.
class PFWHelper {
public:
    ElementType getElementType(ElementShape shape, std::size_t nodeCount) const;

    /// The faces by their numbers, which count from 0. Only a solid has any.
    std::span<const ElementFace> getFaces(ElementType type) const;
    std::span<const ElementFace> getFaces(const ElementStruct& element) const {
        return getFaces(getElementType(element.shape, element.nodeCount));
    }

    /// Turns face numbers into the object model's, which count from 1. Fails, and leaves `converted` alone, for a
    /// number that no element has.
    NVKResult_24_8 convertToTAVFreeFaceTypes(const DynamicArray::ArrayPtr1<unsigned char>& faceTypes,
                                             DynamicArray::ArrayPtr1<long long>& converted) const;
};

const PFWHelper& getPFWHelper();

} // namespace NVK::PersistenceFW::CAEData
