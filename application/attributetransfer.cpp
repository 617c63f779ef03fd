/*
 * Moves attributes from mesh topology onto the geometry made from it. Each request finds the
 * geometry of the topology object and then goes one of three ways: a span receives the edge, a
 * property moves with its elements, and anything else is simply related to the geometry. Id
 * conversions and the source mesh body come from the library's shared helper. Between calls only
 * the property move in progress is kept, so requests for one property and body should arrive in a
 * row.
 */
#include "application/attributetransfer.h"

#include "host/geometrylayer/geometrystore.h"
#include "host/objectmodel/association.h"
#include "host/objectmodel/model.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt {

using namespace lumo::plugin::geometry;

namespace {

GeomFacetBodyHelper& helper() {
    return GeomFacetBodyHelper::instance();
}

NVKSmartPointer<host::MeshBody> sourceMeshBody() {
    TAV::ITAVMeshBody body;
    helper().getSourceOrphanMeshBody(body);
    return implementationOf<host::MeshBody>(body);
}

/// The elements of the mesh body whose properties and materials the geometry of `topo` takes over.
NVKSequence<u64> elementsCarriedBy(const MeshTopo& topo) {
    // A region carries elements only in a 3D mesh. The ids of a face are converted first in a 3D
    // mesh and used as they are otherwise.
    if (const auto region = quietCast<MeshRegion>(topo))
        return helper().is3DMesh() ? region->getElementIds() : NVKSequence<u64>();
    if (const auto face = quietCast<MeshFace>(topo))
        return helper().is3DMesh() ? helper().convertLocalElementIdsToSurfaceMeshElementIds(face->getElementIds())
                                   : face->getElementIds();
    // Topology that is no region, face or edge carries nothing, so the result is empty.
    const auto edge = quietCast<MeshEdge>(topo);
    return edge ? helper().convertElementEdgesToCurveMeshElementIds(edge->getElementEdges()) : NVKSequence<u64>();
}

/// Moves one property or material from elements to geometry, piece by piece. A piece costs its own elements.
class PropertyMove {
public:
    // Indexes each element by its source and its position there. If the first source lists 7, 8
    // and 9, element 8 gets the place {0, 1}. This index lets a piece be taken out without
    // searching the whole list.
    explicit PropertyMove(NVKSmartPointer<host::Object> property) : m_property(std::move(property)) {
        for (const auto& association : m_property->relatedOfKind<host::Association>()) {
            m_coversBody = m_coversBody || association->getKind() == TAV::AssociationKind::MeshBody;
            Source& source = m_sources.emplace_back(Source{association, association->getElementIds()});
            for (std::size_t position = 0; position < source.rest.size(); ++position)
                m_places[source.rest[position]].push_back({m_sources.size() - 1, position});
        }
    }

    void moveTo(const TAV::ITAVGeometry& geometry, const NVKSequence<u64>& elements) {
        // Grouping by source first means that each source is taken from and updated once per
        // piece, however many elements it loses.
        absl::btree_map<std::size_t, NVKSequence<u64>> bySource;
        for (const u64 element : elements)
            if (const auto places = m_places.find(element); places != m_places.end())
                for (const Place& place : places->second)
                    bySource[place.source].push_back(element);
        // Elements that no source lists still count if an association covers the whole body.
        // Without such an association, or without elements, there is nothing to move.
        if (bySource.empty() && (!m_coversBody || elements.empty()))
            return;

        // The target is made for the first piece that needs it and reused by later ones, so a
        // property that matches no geometry leaves no new association behind.
        if (!m_target) {
            m_target = m_property->model().create<host::Association>(*sourceMeshBody()->part(),
                                                                     TAV::AssociationKind::Geometries);
            m_target->put(*m_property, nullptr);
        }
        helper().addGeometryToAssociation(m_target, geometry);
        for (const auto& [source, taken] : bySource)
            takeFrom(source, taken);
    }

private:
    struct Source {
        TAV::ITAVAssociation association;
        NVKSequence<u64> rest;
        bool touched = false;
    };
    struct Place {
        std::size_t source;
        std::size_t position;
    };

    void takeFrom(std::size_t index, const NVKSequence<u64>& elements) {
        Source& source = m_sources[index];
        // The exchange yields the old flag, so a material's source is mapped to the target just
        // once, at the first taking.
        if (!std::exchange(source.touched, true) && implementationOf<host::Material>(m_property))
            helper().setMaterialAssociationMap(source.association, m_target);

        // While the library shares the list, changing it would copy it.
        helper().updateAssociationToRestElements(source.association, {});
        for (const u64 element : elements) {
            auto& places = m_places[element];
            // An element that came up earlier in the same piece has lost its place by now and is
            // skipped.
            const auto place = std::ranges::find(places, index, &Place::source);
            if (place == places.end())
                continue;
            // The last element fills the gap, so a removal does not shift the rest. Taking 7 from
            // 7, 8, 9 leaves 9, 8, and the place of 9 changes from position 2 to 0. The order of
            // the list is not kept.
            const u64 last = source.rest.back();
            source.rest.writableAt(place->position) = last;
            source.rest.pop_back();
            std::ranges::find(m_places.at(last), index, &Place::source)->position = place->position;
            // The place goes last: if the element is itself the last of the list, the line above
            // still has to find it.
            places.erase(place);
        }
        // Hands the shortened list back in place of the empty one set above, with the kind that
        // the source already had.
        helper().updateAssociationToRestElements(
            source.association,
            {sourceMeshBody(), m_property, static_cast<int>(source.association->getKind()), source.rest});
    }

    NVKSmartPointer<host::Object> m_property;
    NVKSmartPointer<host::Association> m_target;
    bool m_coversBody = false;
    std::vector<Source> m_sources;
    /// Where each element stands in the rests of the sources.
    absl::flat_hash_map<u64, absl::InlinedVector<Place, 1>> m_places;
};

class AttributeTransfer final : public NVKImplements<MeshTopoAttributeListenerInterface> {
public:
    explicit AttributeTransfer(NVKSmartPointer<host::GeometryStore> store) : m_store(std::move(store)) {}

    void reassociate(const MeshTopo& owner, const GeometryMeshAssoAttrData& attribute) override {
        const auto object = implementationOf<host::Object>(attribute.object);
        const TAV::ITAVGeometry geometry = helper().getTopoITAVGeometry(owner->getId());
        if (!object || !geometry)
            return;
        if (const auto span = quietCast<TAV::ITAVBeamSpan>(object))
            helper().addEdgeToSpan(span, geometry->getEntityId());
        else if (isProperty(object))
            moveOf(object, geometry->getGeomBody()).moveTo(geometry, elementsCarriedBy(owner));
        else
            object->relate(*implementationOf<host::Object>(geometry));
    }

    /// Only a span gives beams a direction that matters.
    BeamSense beamSenseOf(const MeshEdge& edge) const override {
        const auto isSpan = [](const auto& link) { return quietCast<TAV::ITAVBeamSpan>(link.object) != nullptr; };
        // An edge without an entity id, or with no span among its attributes, needs no look at its
        // beams.
        const int entityId = helper().getVTKIdByTopoId(edge->getId());
        if (entityId == 0 || std::ranges::none_of(edge->getAttributes(), isSpan))
            return BeamSense::Along;

        const auto body = sourceMeshBody();
        bool along = false;
        bool against = false;
        for (const GeometryElementEdge& elementEdge : edge->getElementEdges())
            for (const u64 beam : helper().convertElementEdgesToCurveMeshElementIds({elementEdge}))
                (body->getElementNodeIds(beam).front() == elementEdge.first ? along : against) = true;
        // The senses so far refer to the edge's own node chain. If the stored entity has a
        // different chain, it is taken to run the other way, and the two flags trade places.
        if (m_store->at(entityId).meshIds != edge->getNodeChain())
            std::swap(along, against);
        // An edge on which no beam was found also ends up as Along.
        return !against ? BeamSense::Along : along ? BeamSense::Mixed : BeamSense::Against;
    }

private:
    static bool isProperty(const TAV::ITAVObject& object) {
        return quietCast<TAV::ITAVShellSectionProperty>(object) || quietCast<TAV::ITAVShellBehaviorProperty>(object) ||
               quietCast<TAV::ITAVMaterial>(object);
    }

    /// The library hands back all links to one object in a row, so one move at a time is enough.
    PropertyMove& moveOf(const NVKSmartPointer<host::Object>& property, const TAV::ITAVGeomBody& body) {
        // A new property or body starts a new move, which indexes the associations as they stand
        // at that moment.
        if (const std::pair subject(property.instanceId(), body.instanceId()); subject != m_subject) {
            m_move.emplace(property);
            m_subject = subject;
        }
        return *m_move;
    }

    NVKSmartPointer<host::GeometryStore> m_store;
    std::pair<std::int64_t, std::int64_t> m_subject;
    // Kept between calls so that the pieces of one property on one body share a target and an
    // index.
    std::optional<PropertyMove> m_move;
};

} // namespace

MeshTopoAttributeListener makeAttributeTransfer(const host::MemoryHost& host) {
    return makeService<AttributeTransfer>(host.share<host::GeometryStore>());
}

} // namespace kyt
