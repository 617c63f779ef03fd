#include "host/appfw/entity.h"

#include "host/kernel/faults.h"
#include "host/persistence/referencelist.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {

namespace {

/// All there is to an operation that reads or writes one value.
template <class T>
NVKResult_24_8 assign(const char* operation, T& target, const T& value) {
    if (const auto fault = injectedFault(operation))
        return *fault;
    target = value;
    return success();
}

} // namespace

Entity::Entity(UnicodeString typeName, UnicodeString name, CAEData::EntityReference reference)
    : m_typeName(std::move(typeName)), m_name(std::move(name)), m_reference(std::move(reference)) {}

Entity::~Entity() {
    releaseContents();
}

void Entity::releaseContents() {
    for (const IEntity& child : std::exchange(m_children, {}))
        if (const auto own = implementationOf<Entity>(child))
            own->m_parent = nullptr;
    m_attributes.clear();
}

UnicodeString Entity::getFullName() const {
    return m_parent ? m_parent->getFullName() + u"/" + m_name : m_name;
}

NVKResult_24_8 Entity::getReference(lumo::appfw::IEntRef& reference) const {
    return assign<lumo::appfw::IEntRef>(__func__, reference, makeService<EntRef>(getEntityReference()));
}

UnicodeString Entity::getScriptTypeName() const {
    return m_typeName.tempSubString(std::max(m_typeName.lastIndexOf(u':'), m_typeName.lastIndexOf(u'.')) + 1);
}

UnicodeString Entity::getModifyObjectsScript() const {
    return u"modify" + getScriptTypeName();
}

UnicodeString Entity::getScriptObject(UnicodeString& lines) const {
    const UnicodeString number = ustringFromString(std::to_string(getEntityReference().privateId));
    const UnicodeString variable = getScriptTypeName().foldCase() + u"_" + number;
    lines = variable + u" = get" + getScriptTypeName() + u"(" + number + u")\n";
    return variable;
}

Entity::IEntity Entity::getChild(const UnicodeString& name) const {
    const auto child = std::ranges::find(m_children, name, [](const IEntity& entity) { return entity->getName(); });
    return child != m_children.end() ? *child : nullptr;
}

Entity::IEntities Entity::getChildrenByInterface(const std::string& name) const {
    IEntities children = m_children;
    children.eraseIf([&](const IEntity& child) { return !child->getServiceForInterface(name); });
    return children;
}

bool Entity::adopt(const IEntity& child) {
    if (const auto own = implementationOf<Entity>(child))
        return adopt(*own);
    if (std::ranges::find(m_children, child) == m_children.end())
        m_children.push_back(child);
    return true;
}

bool Entity::adopt(Entity& child) {
    for (const Entity* above = this; above; above = above->m_parent)
        if (above == &child)
            return false;
    if (child.m_parent == this)
        return true;
    const IEntity handle(&child);
    if (child.m_parent)
        child.m_parent->disown(handle);
    child.m_parent = this;
    m_children.push_back(handle);
    return true;
}

bool Entity::disown(const IEntity& child) {
    const auto place = std::ranges::find(m_children, child);
    if (place == m_children.end())
        return false;
    if (const auto own = implementationOf<Entity>(child))
        own->m_parent = nullptr;
    m_children.erase(place);
    return true;
}

NVKResult_24_8 Entity::addChild(const IEntity& child, const UnicodeString& name) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (!child || !adopt(child))
        return genericFailure();
    if (const auto own = implementationOf<Entity>(child); own && !name.isEmpty())
        own->m_name = name;
    return success();
}

NVKResult_24_8 Entity::removeChild(const IEntity& child) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    return successIf(disown(child));
}

NVKResult_24_8 Entity::setParent(const IEntity& parent) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (const auto own = implementationOf<Entity>(parent))
        return successIf(own->adopt(IEntity(this)));
    return parent ? parent->addChild(IEntity(this), m_name) : remove();
}

NVKResult_24_8 Entity::remove() {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    if (m_parent)
        m_parent->disown(IEntity(this));
    return success();
}

std::size_t Entity::getGrandchildCount() const {
    std::size_t count = 0;
    for (const IEntity& child : m_children)
        count += child->getChildCount();
    return count;
}

std::size_t Entity::getChildCountByInterface(const std::string& name) const {
    return getChildrenByInterface(name).size();
}

std::size_t Entity::getGrandchildCountByInterface(const std::string& name) const {
    std::size_t count = 0;
    for (const IEntity& child : m_children)
        count += child->getChildCountByInterface(name);
    return count;
}

std::string Entity::getInterfaceName() const {
    return std::string(IEntityInterface::interfaceName);
}

NVKIService Entity::getServiceForInterface(const std::string& name) {
    return name == getInterfaceName() ? NVKIService(this) : nullptr;
}

NVKResult_24_8 Entity::hasAttribute(const std::string& name, bool& has) const {
    return assign(__func__, has, m_attributes.contains(name));
}

NVKResult_24_8 Entity::hasAttributeBeenSet(const std::string& name, bool& set) const {
    return assign(__func__, set, m_attributes.contains(name));
}

NVKResult_24_8 Entity::getAttribute(const std::string& name, NVKAny_24_8& value) const {
    const auto attribute = m_attributes.find(name);
    return attribute != m_attributes.end() ? assign(__func__, value, attribute->second) : genericFailure();
}

NVKResult_24_8 Entity::setAttribute(const std::string& name, const NVKAny_24_8& value, UndoCommand&) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    m_attributes[name] = value;
    return success();
}

NVKResult_24_8 Entity::setAttributes(const NVKNamedValues& values, UndoCommand&) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    for (const auto& [name, value] : values)
        m_attributes[name] = value;
    return success();
}

NVKResult_24_8 Entity::getDisplayColor(DisplayColor& color) const {
    return assign(__func__, color, m_color.value);
}

NVKResult_24_8 Entity::setDisplayColor(const DisplayColor& color) {
    return assign(__func__, m_color, {color, true});
}

NVKResult_24_8 Entity::getDisplayColorSetFlag(bool& set) const {
    return assign(__func__, set, m_color.isSet);
}

NVKResult_24_8 Entity::setDisplayColorSetFlag(bool set) {
    return assign(__func__, m_color.isSet, set);
}

NVKResult_24_8 Entity::getDisplayTransparency(float& transparency) const {
    return assign(__func__, transparency, m_transparency.value);
}

NVKResult_24_8 Entity::setDisplayTransparency(float transparency) {
    return assign(__func__, m_transparency, {transparency, true});
}

NVKResult_24_8 Entity::getDisplayTransparencySetFlag(bool& set) const {
    return assign(__func__, set, m_transparency.isSet);
}

NVKResult_24_8 Entity::setDisplayTransparencySetFlag(bool set) {
    return assign(__func__, m_transparency.isSet, set);
}

NVKResult_24_8 Entity::getDisplayRenderStyle(std::int32_t& style) const {
    return assign(__func__, style, m_renderStyle.value);
}

NVKResult_24_8 Entity::setDisplayRenderStyle(std::int32_t style) {
    return assign(__func__, m_renderStyle, {style, true});
}

NVKResult_24_8 Entity::getDisplayRenderStyleSetFlag(bool& set) const {
    return assign(__func__, set, m_renderStyle.isSet);
}

NVKResult_24_8 Entity::setDisplayRenderStyleSetFlag(bool set) {
    return assign(__func__, m_renderStyle.isSet, set);
}

NVKResult_24_8 Entity::getDisplayVisibility(bool& visible) const {
    return assign(__func__, visible, m_visibility.value);
}

NVKResult_24_8 Entity::setDisplayVisibility(bool visible) {
    return assign(__func__, m_visibility, {visible, true});
}

NVKResult_24_8 Entity::getDisplayVisibilitySetFlag(bool& set) const {
    return assign(__func__, set, m_visibility.isSet);
}

NVKResult_24_8 Entity::setDisplayVisibilitySetFlag(bool set) {
    return assign(__func__, m_visibility.isSet, set);
}

NVKResult_24_8 Entity::getDisplayColorAndTransparency(DisplayColor& color, float& transparency) const {
    const NVKResult_24_8 result = getDisplayColor(color);
    return result.isOk() ? getDisplayTransparency(transparency) : result;
}

NVKResult_24_8 Entity::setDisplayColorAndTransparency(const DisplayColor& color, float transparency) {
    const NVKResult_24_8 result = setDisplayColor(color);
    return result.isOk() ? setDisplayTransparency(transparency) : result;
}

NVKResult_24_8 Entity::invokeMethod(const std::string& name, const NVKAny_24_8&, UndoCommand&) {
    return genericFailure().addParam("The entity has no method " + name);
}

} // namespace kyt::host
