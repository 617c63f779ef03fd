/*
 * Finds the faces of the given solids that no other of these solids shares. Each face is reduced
 * to its sorted corner positions, so two solids that meet give equal keys whatever their node
 * order. Faces are first spread over buckets by smallest corner, then each bucket is sorted and
 * only keys that occur once are kept. Compact codes carry a face through these steps and are
 * turned into element positions and face numbers at the end.
 */
#include "host/persistence/outerfaces.h"

#include "platform/kernel/largepages.h"
#include "platform/persistence/pfwhelper.h"

#include <bit>

namespace kyt::host {

using CAEData::ElementFace;
using Position = MeshStore::Position;

namespace {

/// A solid's place among those that are looked at, and a face number in the low bits.
using FaceCode = std::uint32_t;
// Three bits leave room for the face numbers 0 to 7. Face 2 of solid 5 has the code 5 * 8 + 2 =
// 42.
constexpr unsigned faceBits = 3;
constexpr FaceCode faceMask = (1u << faceBits) - 1;

struct Solid {
    Position position;
    std::uint32_t firstNode;
    std::span<const ElementFace> faces;
};

/// A face by its distinct corners, ascending, two to a word.
struct KeyedFace {
    u64 low;
    u64 high;
    FaceCode code;

    // The upper half of `high` is the third distinct corner. If it is missing, the face has
    // collapsed to a line or a point.
    bool hasArea() const { return high >> 32 != IdIndex::none; }
    bool coincidesWith(const KeyedFace& other) const { return low == other.low && high == other.high; }
    bool operator<(const KeyedFace& other) const { return low != other.low ? low < other.low : high < other.high; }
};

// Keeps the order of the ids and passes over unknown ids, repeats and elements without faces. A
// repeat has to go, since a solid listed twice would match all its own faces and lose them.
LargeVector<Solid> solidsAmong(const MeshStore& store, const NVKSequence<u64>& elementIds) {
    const CAEData::PFWHelper& helper = CAEData::getPFWHelper();
    LargeVector<Solid> solids;
    solids.reserve(elementIds.size());
    std::vector<bool> seen(store.elementIndex().size());
    for (const u64 id : elementIds) {
        const Position position = store.elementIndex().find(id);
        if (position == IdIndex::none || seen[position])
            continue;
        seen[position] = true;
        const CAEData::ElementStruct& element = store.data().elements[position];
        if (const auto faces = helper.getFaces(element); !faces.empty())
            solids.push_back({position, element.firstNode, faces});
    }
    // The solid's place must fit in the bits above the face number, which allows at most 536870911
    // solids.
    if (solids.size() > std::numeric_limits<FaceCode>::max() >> faceBits)
        Sequence::throwTooLong();
    return solids;
}

// `nodes` points to the element's first entry in the node positions. A triangle gets `none` as its
// fourth corner.
std::array<Position, 4> cornersOf(const Position* nodes, const ElementFace& face) {
    const auto& local = face.localNodes;
    return {nodes[local[0]], nodes[local[1]], nodes[local[2]], face.cornerCount == 4 ? nodes[local[3]] : IdIndex::none};
}

KeyedFace keyed(std::array<Position, 4> corners, FaceCode code) {
    const auto order = [&](std::size_t i, std::size_t j) {
        const Position lower = std::min(corners[i], corners[j]);
        corners[j] = std::max(corners[i], corners[j]);
        corners[i] = lower;
    };
    // These five exchanges sort any four values: 7, 3, 9, 1 becomes 3, 7, 9, 1, then 3, 7, 1, 9,
    // then 1, 7, 3, 9, and the last one gives 1, 3, 7, 9. `none` has to be greater than any
    // position, so that it ends up last.
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);

    // The quadrilateral of a collapsed element has to meet the triangle of its neighbour.
    std::fill(std::unique(corners.begin(), corners.end()), corners.end(), IdIndex::none);
    // The corners 4, 4, 7, 9 arrive here as 4, 7, 9, `none`, the same as for the triangle 4, 7, 9.
    return {u64{corners[0]} << 32 | corners[1], u64{corners[2]} << 32 | corners[3], code};
}

/// Faces that coincide have the same smallest corner, so they land in the same bucket, along with only a few others.
FlatRows<FaceCode> bucketedBySmallestCorner(const MeshStore& store, const LargeVector<Solid>& solids) {
    const Position* nodes = store.nodePositions().data();
    // A power of two lets a mask choose the bucket. With 1000 node positions and 100 solids there
    // are 512 buckets, and corner 700 goes to bucket 188. Different corners may share a bucket,
    // which the comparison of whole keys sorts out later.
    const std::size_t bucketCount = std::bit_ceil(std::min(store.nodePositionCount(), 4 * solids.size()));
    return FlatRows<FaceCode>::bucketed(bucketCount, [&](auto put) {
        for (FaceCode solid = 0; solid < solids.size(); ++solid) {
            FaceCode code = solid << faceBits;
            for (const ElementFace& face : solids[solid].faces) {
                const auto [a, b, c, d] = cornersOf(nodes + solids[solid].firstNode, face);
                // The code steps on with each face, so its low bits follow the face's place in
                // `faces`.
                put(std::min(std::min(a, b), std::min(c, d)) & (bucketCount - 1), code++);
            }
        }
    });
}

// Sorting puts coinciding faces side by side, and each run from `first` to `last` is one distinct
// face. Runs of two or more are inner faces and are dropped, as are single faces without area. The
// spans are reordered in place.
void appendUnmatched(std::span<KeyedFace> faces, std::vector<FaceCode>& codes) {
    std::sort(faces.begin(), faces.end());
    for (std::size_t first = 0, last = 0; first < faces.size(); first = last) {
        while (last < faces.size() && faces[last].coincidesWith(faces[first]))
            ++last;
        if (last - first == 1 && faces[first].hasArea())
            codes.push_back(faces[first].code);
    }
}

} // namespace

std::vector<OuterFace> outerFaces(const MeshStore& store, const NVKSequence<u64>& elementIds) {
    const LargeVector<Solid> solids = solidsAmong(store, elementIds);
    const FlatRows<FaceCode> buckets = bucketedBySmallestCorner(store, solids);
    const Position* nodes = store.nodePositions().data();

    // Fetching the corners for many buckets in one go lets the cache misses of a badly ordered mesh overlap.
    constexpr std::size_t batchSize = 256;
    const auto& offsets = buckets.offsets();
    std::vector<FaceCode> outerCodes;
    std::vector<KeyedFace> faces;
    for (std::size_t first = 0; first < buckets.size(); first += batchSize) {
        const std::size_t last = std::min(first + batchSize, buckets.size());
        // The buckets of a batch lie next to each other in the values, so one span covers them
        // all.
        const auto codes = std::span(buckets.values()).subspan(offsets[first], offsets[last] - offsets[first]);
        faces.resize(codes.size());
        std::ranges::transform(codes, faces.begin(), [&](FaceCode code) {
            const Solid& solid = solids[code >> faceBits];
            return keyed(cornersOf(nodes + solid.firstNode, solid.faces[code & faceMask]), code);
        });
        // `faces` starts at the batch's first bucket, so its offset is subtracted: if the batch
        // starts at 900, a bucket at 912 begins at entry 12.
        for (std::size_t bucket = first; bucket < last; ++bucket)
            appendUnmatched(std::span(faces).subspan(offsets[bucket] - offsets[first], buckets[bucket].size()),
                            outerCodes);
    }

    // Codes come out in bucket order. Since the solid is in the high bits, sorting them restores
    // the order in which the solids were asked for, and by face number within each solid.
    std::ranges::sort(outerCodes);
    std::vector<OuterFace> outer;
    outer.reserve(outerCodes.size());
    for (const FaceCode code : outerCodes)
        outer.push_back({solids[code >> faceBits].position, static_cast<std::uint8_t>(code & faceMask)});
    return outer;
}

} // namespace kyt::host
