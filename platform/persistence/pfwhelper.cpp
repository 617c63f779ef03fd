#include "platform/persistence/pfwhelper.h"

namespace NVK::PersistenceFW::CAEData {

namespace {

constexpr ElementFace triangle(std::array<std::uint16_t, 8> nodes) {
    return {ElementType::Triangle6, 3, 6, nodes};
}

constexpr ElementFace quadrilateral(std::array<std::uint16_t, 8> nodes) {
    return {ElementType::Quadrilateral8, 4, 8, nodes};
}

template <std::size_t Count>
constexpr auto withoutMidNodes(std::array<ElementFace, Count> faces) {
    for (ElementFace& face : faces) {
        face.type = face.cornerCount == 3 ? ElementType::Triangle3 : ElementType::Quadrilateral4;
        face.nodeCount = face.cornerCount;
    }
    return faces;
}

constexpr std::array tetrahedron10 = {
    triangle({0, 2, 1, 6, 5, 4}),
    triangle({0, 1, 3, 4, 8, 7}),
    triangle({1, 2, 3, 5, 9, 8}),
    triangle({2, 0, 3, 6, 7, 9}),
};

constexpr std::array wedge15 = {
    triangle({0, 2, 1, 8, 7, 6}),
    quadrilateral({0, 1, 4, 3, 6, 10, 12, 9}),
    quadrilateral({1, 2, 5, 4, 7, 11, 13, 10}),
    quadrilateral({2, 0, 3, 5, 8, 9, 14, 11}),
    triangle({3, 4, 5, 12, 13, 14}),
};

constexpr std::array hexahedron20 = {
    quadrilateral({0, 3, 2, 1, 11, 10, 9, 8}),   quadrilateral({0, 1, 5, 4, 8, 13, 16, 12}),
    quadrilateral({1, 2, 6, 5, 9, 14, 17, 13}),  quadrilateral({2, 3, 7, 6, 10, 15, 18, 14}),
    quadrilateral({3, 0, 4, 7, 11, 12, 19, 15}), quadrilateral({4, 5, 6, 7, 16, 17, 18, 19}),
};

constexpr auto tetrahedron4 = withoutMidNodes(tetrahedron10);
constexpr auto wedge6 = withoutMidNodes(wedge15);
constexpr auto hexahedron8 = withoutMidNodes(hexahedron20);

} // namespace

ElementType PFWHelper::getElementType(ElementShape shape, std::size_t nodeCount) const {
    // The types come in pairs, linear then quadratic, in the order of the shapes.
    constexpr std::array<std::size_t, 12> nodeCounts = {2, 3, 3, 6, 4, 8, 4, 10, 6, 15, 8, 20};
    const std::size_t linear = 2 * static_cast<std::size_t>(static_cast<std::uint8_t>(shape));
    for (std::size_t type = linear; type < std::min(linear + 2, nodeCounts.size()); ++type)
        if (nodeCounts[type] == nodeCount)
            return static_cast<ElementType>(type);
    return ElementType::Unknown;
}

std::span<const ElementFace> PFWHelper::getFaces(ElementType type) const {
    switch (type) {
    case ElementType::Tetrahedron4:
        return tetrahedron4;
    case ElementType::Tetrahedron10:
        return tetrahedron10;
    case ElementType::Wedge6:
        return wedge6;
    case ElementType::Wedge15:
        return wedge15;
    case ElementType::Hexahedron8:
        return hexahedron8;
    case ElementType::Hexahedron20:
        return hexahedron20;
    default:
        return {};
    }
}

NVKResult_24_8 PFWHelper::convertToTAVFreeFaceTypes(const DynamicArray::ArrayPtr1<unsigned char>& faceTypes,
                                                    DynamicArray::ArrayPtr1<long long>& converted) const {
    DynamicArray::ArrayPtr1<long long> numbers;
    numbers.reserve(faceTypes.size());
    for (const unsigned char face : faceTypes) {
        if (face >= hexahedron20.size())
            return genericFailure();
        numbers.push_back(face + 1);
    }
    converted = std::move(numbers);
    return success();
}

const PFWHelper& getPFWHelper() {
    static constexpr PFWHelper helper;
    return helper;
}

} // namespace NVK::PersistenceFW::CAEData
