/*
 * Gives the topology classes their ids, attributes and a share in the common context, along with
 * the translation between handles and ids that their data structures need. An object is registered
 * with the context from construction until dispose or destruction, whichever comes first. Derived
 * classes reach the mesh through source() and empty their own members in dropContents, which
 * dispose calls last.
 */
#pragma once

#include "host/plugins/topology/topocontext.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

/// What regions, faces, edges and vertexes have in common.
class TopoObject : public NVKImplements<geometry::NVKIGeometryMeshTopoInterface> {
public:
    explicit TopoObject(std::shared_ptr<TopoContext> context);

    int getId() const final { return m_id; }
    void setId(int id) final { m_id = id; }
    int getCreationIndex() const final { return m_creationIndex; }
    void setCreationIndex(int index) final { m_creationIndex = index; }

    geometry::GeometryMeshAssoAttrDatas getAttributes() const final { return m_attributes; }
    void setAttributes(geometry::GeometryMeshAssoAttrDatas attributes) final { m_attributes = std::move(attributes); }
    void addAttributes(const geometry::GeometryMeshAssoAttrDatas& attributes) final;
    void reassociateAttribute(const geometry::GeometryMeshAssoAttrData& attribute) final;
    void dispose() final;

protected:
    // Protected, so that nobody deletes an object through a pointer to this class.
    ~TopoObject() override;

    virtual void dropContents() = 0;

    TopoContext& context() const { return *m_context; }
    // May be null, so callers test it before each use.
    const geometry::MeshTopoSource& source() const { return m_context->source; }

    /// The objects of that kind among those with these ids.
    template <class Handle>
    NVKSequence<Handle> resolve(const NVKSequence<int>& ids) const {
        NVKSequence<Handle> objects;
        if (!source())
            return objects;
        objects.reserve(ids.size());
        // Ids that lead to no object, or to one of another kind, are left out, so the result can
        // be shorter than `ids`.
        for (const int id : ids)
            if (auto object = quietCast<Handle>(source()->findTopo(id)))
                objects.push_back(std::move(object));
        return objects;
    }

    template <class Handle>
    static NVKSequence<int> idsOf(const NVKSequence<Handle>& objects) {
        NVKSequence<int> ids;
        ids.reserve(objects.size());
        // Each handle is dereferenced, so none may be null.
        for (const Handle& object : objects)
            ids.push_back(object->getId());
        return ids;
    }

private:
    void leaveContext();

    std::shared_ptr<TopoContext> m_context;
    geometry::GeometryMeshAssoAttrDatas m_attributes;
    int m_id = 0;
    int m_creationIndex = 0;
};

} // namespace kyt::host
