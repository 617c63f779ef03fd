#pragma once

#include "platform/appfw/entity.h"
#include "plugins/geomplugin/utilities/export.h"

#include <map>

namespace kyt::lumo::plugin::geometry {

/// Keeps the model browser in step with the geometry, by events in the domain of the tab that shows an entity.
///
/// Nothing is reported: a missing service, a null or empty argument and an entity of a type that no tab shows make
/// an operation do less, or nothing. Of several entities, the first decides the tab for all.
class GEOMUTIL_EXPORT BrowserHelper {
public:
    enum MBTab : std::int32_t {
        MB_MODEL,
        MB_STUDY,

        // Views without nodes, for `showTab`.
        MB_AR_ITEMIZATION,
        MB_AR2_OFFENDING_OBJECT,

        MB_NONE,
    };

    BrowserHelper() : BrowserHelper(MB_MODEL) {}

    /// Only the root entity depends on `tab`.
    explicit BrowserHelper(MBTab tab);

    MBTab getMBTab(const appfw::IEntity& entity) const;
    MBTab getMBTab(const UnicodeString& typeName) const;

    // Announcing nodes.

    void addNode(const appfw::IEntity& entity) const;
    void updateNode(const appfw::IEntity& entity) const;
    void removeNode(const appfw::IEntity& entity) const;

    void addNodes(const appfw::IEntities& entities) const;
    void updateNodes(const appfw::IEntities& entities) const;
    void removeNodes(const appfw::IEntities& entities) const;

    /// Always in the model tab.
    void addParts(const appfw::IEntities& parts) const;

    /// With `setOnEntity` the attribute is set first, without undo, even on an entity that has no node.
    void updateAttribute(const appfw::IEntity& entity, const std::string& name, const NVKAny_24_8& value,
                         bool setOnEntity) const;

    /// Sets nothing on the entities.
    void updateNodesAttribute(const appfw::IEntities& entities, const std::string& name,
                              const NVKAny_24_8& value) const;

    // Placing them in the tree.

    /// The entity of the current model's root assembly. Null for any tab but the model's.
    appfw::IEntity getRootEntity() const;

    /// These three give the entity its parent, which may be null, and announce it.
    void addNode(const appfw::IEntity& entity, const appfw::IEntity& parent) const;
    void addNodeToRoot(const appfw::IEntity& entity) const;
    static void addToViewport(const appfw::IEntity& entity);

    /// Also sets and announces the attribute "parent".
    void reparentNode(const appfw::IEntity& entity, const appfw::IEntity& parent) const;

    /// Moves objects of the model through the base plug-in. Announces nothing.
    void reparent(const CAEData::IEntityReferenceConstList& children, const CAEData::EntityReference& newParent) const;

    // Views.

    void showTab(MBTab tab) const;
    void doSwitchMDPView(const std::string& viewId) const;

private:
    static void initialize();
    static void publish(MBTab tab, std::int32_t eventId, NVKAny_24_8 value);
    MBTab tabOfFirst(const appfw::IEntities& entities) const;

    MBTab m_tab;

    static const std::map<UnicodeString, MBTab> m_typename2mbtab;

    /// Of the tabs whose domain has been found. Each construction looks for the others again.
    static inline std::map<MBTab, std::int64_t> m_tabDomainIds;
};

} // namespace kyt::lumo::plugin::geometry
