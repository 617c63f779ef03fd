#include "platform/kernel/idmap.h"
#include "plugins/geomplugin/utilities/facetbody/geomfacetbodyhelper.h"

namespace kyt::lumo::plugin::geometry {
namespace {

/// Strings the edges of one face into loops, by walking from edge to edge through their end nodes.
class LoopWalk {
public:
    /// An edge is walked `passes` times; an object with none is a loop by itself.
    void add(const MeshTopo& topo, int passes) {
        Member member{.topo = topo};
        if (const NVKSequence<u64> chain = passes > 0 ? topo->getNodeIds() : NVKSequence<u64>(); !chain.empty()) {
            member.ends = {chain.front(), chain.back()};
            for (int pass = 0; pass < passes; ++pass)
                for (const u64 node : {chain.front(), chain.back()})
                    m_passesAt[node].push_back(m_members.size());
        }
        m_members.push_back(std::move(member));
    }

    /// From the last member on.
    NVKSequence<NVKIGeometryMeshTopos> loops(bool removeRepeats) {
        NVKSequence<NVKIGeometryMeshTopos> loops;
        for (std::size_t start = m_members.size(); start-- > 0;) {
            if (!m_members[start].walked)
                loops.push_back(m_members[start].ends ? walkFrom(start, removeRepeats)
                                                      : NVKIGeometryMeshTopos{m_members[start].topo});
        }
        return loops;
    }

private:
    struct Member {
        MeshTopo topo;
        std::optional<GeometryElementEdge> ends = {};
        bool walked = false;
        /// Its place on the stack of pending members. Its other entries there are out of date.
        std::optional<std::size_t> pendingAt = {};
    };

    NVKIGeometryMeshTopos walkFrom(std::size_t start, bool removeRepeats) {
        NVKIGeometryMeshTopos loop;
        u64 node = m_members[start].ends->first;
        push(start);
        while (const std::optional<std::size_t> current = pop()) {
            Member& member = m_members[*current];
            if (!std::exchange(member.walked, true) || !removeRepeats)
                loop.push_back(member.topo);
            const auto [first, last] = *member.ends;
            node = node == last && node != first ? first : last;
            usePass(first, *current);
            usePass(last, *current);
            pushNext(node, *current);
        }
        return loop;
    }

    void usePass(u64 node, std::size_t member) {
        auto& passes = m_passesAt[node];
        if (const auto pass = std::ranges::find(passes, member); pass != passes.end())
            passes.erase(pass);
    }

    /// An edge that leads into the face goes first: the walk will come back along it.
    void pushNext(u64 node, std::size_t current) {
        const auto& passes = m_passesAt[node];
        if (passes.size() == 1) {
            push(passes.front());
        } else if (const auto inside = std::ranges::adjacent_find(passes); inside != passes.end()) {
            push(*inside);
        } else {
            for (const std::size_t member : passes)
                if (member != current)
                    push(member);
        }
    }

    void push(std::size_t member) {
        m_members[member].pendingAt = m_pending.size();
        m_pending.push_back(member);
    }

    std::optional<std::size_t> pop() {
        while (!m_pending.empty()) {
            const std::size_t member = m_pending.back();
            m_pending.pop_back();
            if (m_members[member].pendingAt == m_pending.size()) {
                m_members[member].pendingAt.reset();
                return member;
            }
        }
        return std::nullopt;
    }

    std::vector<Member> m_members;
    /// The members that end at each node, once for each pass that they have left.
    IdMap<u64, absl::InlinedVector<std::size_t, 4>> m_passesAt;
    std::vector<std::size_t> m_pending;
};

} // namespace

void GeomFacetBodyHelper::identifyFaceTopo(const MeshFace& face, bool removeRepeats,
                                           const NVKIGeometryMeshTopos& topos) {
    if (!face || topos.empty())
        return;
    LoopWalk walk;
    absl::flat_hash_set<MeshTopo> seen(topos.size());
    for (const MeshTopo& topo : topos) {
        if (!topo || !seen.insert(topo).second)
            continue;
        const auto edge = quietCast<MeshEdge>(topo);
        if (!edge || edge->isClosed()) {
            walk.add(topo, 0);
        } else if (isInternalEdgeOfFace(face, edge)) {
            edge->setInternal(true);
            walk.add(topo, 2);
        } else {
            walk.add(topo, 1);
        }
    }
    const NVKSequence<NVKIGeometryMeshTopos> loops = walk.loops(removeRepeats);
    face->clearLoops();
    for (const NVKIGeometryMeshTopos& loop : loops)
        face->addLoop(loop);
}

} // namespace kyt::lumo::plugin::geometry
