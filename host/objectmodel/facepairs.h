/*
 * Declares an ordered list of face pairs in which a pair is addressed by its current position, so
 * an index held by a caller can go stale after a removal, while its key moves along with the pair.
 */
#pragma once

#include "host/objectmodel/object.h"
#include "platform/objectmodel/facepairs.h"

namespace kyt::host {

/// Its owner is its shell section.
class FacePairsCollection final : public NVKExtends<Object, TAV::ITAVFacePairsCollectionInterface> {
public:
    FacePairsCollection() : NVKExtends(TAV::facePairsCollectionTypeName, u"Face pairs") {}

    NVKSequence<TAV::FacePair> getPairs() const override;
    TAV::FacePair getPair(std::int32_t index) const override;
    std::int32_t getIndexOfKey(const std::string& key) const override;
    NVKSequence<std::int32_t> getPairsOfFace(const std::string& faceId) const override;
    void addPair(const TAV::FacePair& pair) override;
    void replacePair(std::int32_t index, const TAV::FacePair& pair) override;
    void removePairs(std::int32_t first, std::int32_t last) override;
    void recover() override;

private:
    // Throws TAVException unless the index is from 0 to one below the number of pairs.
    std::size_t checked(std::int32_t index) const;
    void relateBodiesOf(const TAV::FacePair& pair);
    void relateBodiesAnew();

    // Each change to this list must be followed by relating the bodies again.
    NVKSequence<TAV::FacePair> m_pairs;
};

} // namespace kyt::host
