#pragma once

#include "platform/objectmodel/model.h"

namespace NVK::TAV {

inline constexpr char16_t facePairsCollectionTypeName[] = u"Part::FacePairsCollection";

/// The faces of a solid between which the thickness of one sheet face is measured. Faces go by their persistent ids.
struct FacePair {
    /// The sheet face.
    std::string key;
    NVKSequence<std::string> firstFaceIds;
    NVKSequence<std::string> secondFaceIds;

    /// That the faces of the two sides lie on.
    ITAVGeomBodySequence bodies;

    friend bool operator==(const FacePair&, const FacePair&) = default;
};

/// The face pairs of one shell section. It is related to the bodies of its pairs. A bad index raises.
class ITAVFacePairsCollectionInterface : public virtual ITAVObjectInterface {
public:
    static constexpr std::string_view interfaceName = "NVK.TAV.ITAVFacePairsCollection";

    virtual NVKSequence<FacePair> getPairs() const = 0;
    virtual FacePair getPair(std::int32_t index) const = 0;

    /// Raises for a key that it doesn't hold. Negative if it can't tell.
    virtual std::int32_t getIndexOfKey(const std::string& key) const = 0;

    /// The indices of the pairs that have the face on either side.
    virtual NVKSequence<std::int32_t> getPairsOfFace(const std::string& faceId) const = 0;

    /// Appends it.
    virtual void addPair(const FacePair& pair) = 0;
    virtual void replacePair(std::int32_t index, const FacePair& pair) = 0;

    /// Both ends are included.
    virtual void removePairs(std::int32_t first, std::int32_t last) = 0;

    /// Makes it consistent again after a write has raised.
    virtual void recover() = 0;
};
using ITAVFacePairsCollection = NVKSmartPointer<ITAVFacePairsCollectionInterface>;

} // namespace NVK::TAV
