#pragma once

#include "platform/kernel/idindex.h"
#include "platform/objectmodel/association.h"
#include "platform/objectmodel/loads.h"
#include "platform/persistence/mesh.h"
#include "platform/plugins/geometryelementedge.h"

#include <array>
#include <optional>
#include <vector>

namespace kyt::lumo::plugin::geometry {

/// What the object model has put on one mesh body. Without the services that it takes to carry an attribute, the
/// body seems to have none.
class AttributeSource {
public:
    struct Assignment {
        TAV::ITAVObject object;
        TAV::ITAVAssociation association;

        bool coversBody() const { return association->getKind() == TAV::AssociationKind::MeshBody; }
    };
    using Assignments = std::vector<Assignment>;

    explicit AttributeSource(CAEData::IMeshBody meshBody);

    /// Each living property or material with each of its living associations to the mesh.
    Assignments thicknesses() const;
    Assignments behaviors() const;
    Assignments spans() const;
    Assignments materials() const;

    /// The living application regions.
    NVKSequence<TAV::ITAVApplicationRegion> regions() const;

    /// The body's elements of that dimension.
    const IdIndex& elementsOfDimension(int dimension) const;

    /// The corners of a line element; nothing for any other.
    std::optional<GeometryElementEdge> lineOf(u64 elementId) const;

private:
    template <class Handle>
    Assignments propertiesAt(TAV::ITAVObject TAV::PropertyEntry::* place) const;

    CAEData::IMeshBody m_meshBody;
    TAV::ITAVMeshBody m_object;
    TAV::ITAVPropertyHolder m_holder;
    mutable std::array<std::optional<IdIndex>, 3> m_elements;
};

/// The first object of that type that is related to `object`, or null.
template <class Handle>
Handle firstRelated(const TAV::ITAVObject& object, const UnicodeString& typeName) {
    const TAV::ITAVObjectSequence related = object ? object->getRelatedObjects(typeName) : TAV::ITAVObjectSequence();
    return related.empty() ? nullptr : quietCast<Handle>(related.front());
}

/// Those of `ids` that `index` holds, ascending.
NVKSequence<u64> among(const NVKSequence<u64>& ids, const IdIndex& index);

} // namespace kyt::lumo::plugin::geometry
