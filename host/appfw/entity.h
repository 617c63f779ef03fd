#pragma once

#include "platform/appfw/entity.h"
#include "platform/kernel/serviceobject.h"

#include <map>

namespace kyt::host {

/// The base of the host's entities: a name, a place in a tree, named attributes and a look. A parent keeps its
/// children alive, not the other way round.
class Entity : public NVKImplements<lumo::appfw::IEntityInterface> {
public:
    using IEntity = lumo::appfw::IEntity;
    using IEntities = lumo::appfw::IEntities;
    using DisplayColor = lumo::appfw::DisplayColor;
    using UndoCommand = NVKSmartPointer<lumo::appfw::IURCommandInterface>;

    Entity(UnicodeString typeName, UnicodeString name, CAEData::EntityReference reference = {});

    UnicodeString getName() const override { return m_name; }
    UnicodeString getFullName() const override;
    UnicodeString getTypeName() const override { return m_typeName; }
    UnicodeString getLocalizedTypeName() const override { return getScriptTypeName(); }
    CAEData::EntityReference getEntityReference() const override { return m_reference; }
    NVKResult_24_8 getReference(lumo::appfw::IEntRef& reference) const override;

    /// The last word of the type name.
    UnicodeString getScriptTypeName() const override;
    UnicodeString getModifyObjectsScript() const override;
    UnicodeString getScriptObject(UnicodeString& lines) const override;

    IEntity getParent() const override { return IEntity(m_parent); }
    IEntity getChild(const UnicodeString& name) const override;
    IEntities getChildren() const override { return m_children; }
    IEntities getChildrenByInterface(const std::string& name) const override;

    /// Takes the child from its former parent, and names it `name` unless that is empty. Fails for a child that is
    /// this entity or above it.
    NVKResult_24_8 addChild(const IEntity& child, const UnicodeString& name) override;
    NVKResult_24_8 removeChild(const IEntity& child) override;
    NVKResult_24_8 setParent(const IEntity& parent) override;
    NVKResult_24_8 remove() override;

    std::size_t getChildCount() const override { return m_children.size(); }
    std::size_t getGrandchildCount() const override;
    std::size_t getChildCountByInterface(const std::string& name) const override;
    std::size_t getGrandchildCountByInterface(const std::string& name) const override;

    std::string getInterfaceName() const override;
    NVKSequence<std::string> getInterfaceNames() const override { return {getInterfaceName()}; }
    NVKIService getServiceForInterface(const std::string& name) override;

    /// An entity takes attributes of any name, and has those that have been set. Setters hand back no command.
    NVKResult_24_8 hasAttribute(const std::string& name, bool& has) const override;
    NVKResult_24_8 hasAttributeBeenSet(const std::string& name, bool& set) const override;
    NVKResult_24_8 getAttribute(const std::string& name, NVKAny_24_8& value) const override;
    NVKResult_24_8 setAttribute(const std::string& name, const NVKAny_24_8& value, UndoCommand& command) override;
    NVKResult_24_8 invokeMethod(const std::string& name, const NVKAny_24_8& argument, UndoCommand& command) override;
    NVKResult_24_8 setAttributes(const NVKNamedValues& values, UndoCommand& command) override;

    NVKResult_24_8 getDisplayColor(DisplayColor& color) const override;
    NVKResult_24_8 setDisplayColor(const DisplayColor& color) override;
    NVKResult_24_8 getDisplayColorAndTransparency(DisplayColor& color, float& transparency) const override;
    NVKResult_24_8 setDisplayColorAndTransparency(const DisplayColor& color, float transparency) override;
    NVKResult_24_8 getDisplayTransparency(float& transparency) const override;
    NVKResult_24_8 setDisplayTransparency(float transparency) override;
    NVKResult_24_8 getDisplayRenderStyle(std::int32_t& style) const override;
    NVKResult_24_8 setDisplayRenderStyle(std::int32_t style) override;
    NVKResult_24_8 getDisplayVisibility(bool& visible) const override;
    NVKResult_24_8 setDisplayVisibility(bool visible) override;

    NVKResult_24_8 getDisplayColorSetFlag(bool& set) const override;
    NVKResult_24_8 setDisplayColorSetFlag(bool set) override;
    NVKResult_24_8 getDisplayTransparencySetFlag(bool& set) const override;
    NVKResult_24_8 setDisplayTransparencySetFlag(bool set) override;
    NVKResult_24_8 getDisplayRenderStyleSetFlag(bool& set) const override;
    NVKResult_24_8 setDisplayRenderStyleSetFlag(bool set) override;
    NVKResult_24_8 getDisplayVisibilitySetFlag(bool& set) const override;
    NVKResult_24_8 setDisplayVisibilitySetFlag(bool set) override;

protected:
    ~Entity() override;

    Entity* parentEntity() const { return m_parent; }
    void rename(UnicodeString name) { m_name = std::move(name); }

    /// What `addChild` does, where no fault can be injected. False if that would close a ring.
    bool adopt(const IEntity& child);
    /// As `adopt`, for a child that is known to be an entity of this host, which spares finding that out.
    bool adopt(Entity& child);

    /// Lets go of the children and the attributes.
    void releaseContents();

private:
    template <class T>
    struct Setting {
        T value = {};
        bool isSet = false;
    };

    bool disown(const IEntity& child);

    UnicodeString m_typeName;
    UnicodeString m_name;
    CAEData::EntityReference m_reference;
    Entity* m_parent = nullptr;
    IEntities m_children;
    std::map<std::string, NVKAny_24_8> m_attributes;
    Setting<DisplayColor> m_color;
    Setting<float> m_transparency;
    Setting<std::int32_t> m_renderStyle;
    Setting<bool> m_visibility = {.value = true};
};

} // namespace kyt::host
