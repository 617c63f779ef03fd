#pragma once

#include "host/objectmodel/parts.h"
#include "platform/objectmodel/undoredo.h"

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

#include <functional>

namespace kyt::host {

class EntityFramework;

/// The one model of the application: it makes, keeps and finds all objects. `addMesh` fills it with meshes.
class Model final
    : public NVKExtends<Object, TAV::ITAVModelInterface, CAEData::IModelInterface, CAEData::IContainerInterface> {
public:
    /// Makes an object of some kind with that name, for the object factory.
    using Maker = std::function<NVKSmartPointer<Object>(const UnicodeString& name)>;

    /// Orphaning is recorded for undoing while there is a recorder, unless that is paused.
    struct Tracking {
        TAV::ITAVChangeRecorder recorder;
        bool paused = false;
        std::int32_t changes = 0;
    };

    explicit Model(NVKSmartPointer<EntityFramework> entities);

    /// Makes an object from `arguments`, as the last child of `owner`.
    template <class Kind, class... Arguments>
    NVKSmartPointer<Kind> create(Object& owner, Arguments&&... arguments) {
        const auto object = makeService<Kind>(std::forward<Arguments>(arguments)...);
        enrol(*object, &owner);
        return object;
    }

    /// Lets the object factory make objects of that type.
    void registerKind(const UnicodeString& typeName, Maker make) { m_makers[typeName] = std::move(make); }

    /// Null for a type that isn't registered.
    NVKSmartPointer<Object> createByTypeName(const UnicodeString& typeName, const UnicodeString& name, Object& owner);

    /// A new instance of `placed`, under `parent` or else under the root.
    NVKSmartPointer<Instance> place(Object& placed, Instance* parent = nullptr);

    /// A new part with one instance under the root.
    NVKSmartPointer<Part> addPart(const UnicodeString& name);

    Assembly& root() const { return *m_root; }
    EntityFramework& entities() const { return *m_entities; }
    Tracking& tracking() { return m_tracking; }

    /// All but the model itself, oldest first, deleted ones too.
    const std::vector<NVKSmartPointer<Object>>& objects() const { return m_objects; }

    /// Deleted objects are found too.
    NVKSmartPointer<Object> findById(u64 objectId);
    NVKSmartPointer<Object> findByReference(const CAEData::EntityReference& reference);

    /// The oldest living object of the class `Kind` that stands for that entity of the geometry layer, or null.
    template <class Kind>
    NVKSmartPointer<Kind> findByEntityId(std::int32_t entityId) const {
        return firstLiving<Kind>(m_byEntityId, entityId);
    }
    template <class Kind>
    NVKSmartPointer<Kind> findWithPersistentId(const std::string& persistentId) const {
        return firstLiving<Kind>(m_byPersistentId, persistentId);
    }

    /// Those of the types that are below `container`.
    CAEData::IPersistentObjectSequence objectsBelow(const Object& container,
                                                    const NVKSequence<UnicodeString>& typeNames) const;

    void shutDown();

    TAV::ITAVObject getRoot() const override;
    TAV::ITAVPartSequence getParts() const override;
    TAV::ITAVInstance createPartInstance(const UnicodeString& name) override;
    TAV::ITAVInstance createAssemblyInstance(const UnicodeString& name) override;
    NVKSequence<NVKSmartPointer<TAV::ITAVInteractionInterface>> getInteractions() const override;
    TAV::ITAVInstance createInteractionInstance(const UnicodeString& name) override;
    TAV::ITAVObjectSequence getObjectsByType(const UnicodeString& typeName) const override;
    TAV::ITAVGeometry getGeometryByEntityId(std::int32_t entityId) const override;
    TAV::ITAVGeometry getGeometryByPersistentId(const std::string& persistentId) const override;
    void bulkOrphan(const TAV::ITAVObjectSequence& objects, TAV::ITAVObjectSequence& generated) override;

    NVKResult_24_8 getRootAssembly(CAEData::IAssembly& assembly) const override;
    CAEData::IPersistentObject findByPersistentId(const std::string& persistentId) const override;
    CAEData::IPersistentObjectSequence search(const CAEData::SearchCriteria& criteria) const override;
    CAEData::IPersistentObjectSequence getObjectsOfTypes(const NVKSequence<UnicodeString>& typeNames) const override;

private:
    friend class GeomProxy;

    template <class Key>
    using ProxyIndex = absl::flat_hash_map<Key, absl::InlinedVector<GeomProxy*, 1>>;

    ~Model() override;

    void enrol(Object& object, Object* owner);
    std::uint32_t typeIdOf(const UnicodeString& typeName);
    void reindex(GeomProxy& proxy, const CAEData::GeomEntityInfo& former);
    void deleteTracked(std::vector<NVKSmartPointer<Object>> objects);

    template <class Kind, class Key>
    static NVKSmartPointer<Kind> firstLiving(const ProxyIndex<Key>& index, const Key& key) {
        if (const auto entry = index.find(key); entry != index.end())
            for (GeomProxy* proxy : entry->second)
                if (auto* ofKind = dynamic_cast<Kind*>(proxy); ofKind && !ofKind->isDeleted())
                    return NVKSmartPointer<Kind>(ofKind);
        return nullptr;
    }

    NVKSmartPointer<EntityFramework> m_entities;
    std::vector<NVKSmartPointer<Object>> m_objects;
    /// As the entity framework gave them. Objects of a few types are made by the thousand, and the framework would
    /// convert the name of each.
    std::vector<std::pair<UnicodeString, std::uint32_t>> m_typeIds;
    NVKSmartPointer<Assembly> m_root;
    std::map<UnicodeString, Maker> m_makers;
    ProxyIndex<std::int32_t> m_byEntityId;
    ProxyIndex<std::string> m_byPersistentId;
    Tracking m_tracking;
};

} // namespace kyt::host
