#pragma once

#include "platform/kernel/result.h"
#include "platform/persistence/entityreference.h"

namespace kyt::lumo::appfw {

class IURCommandInterface;

class IEntityInterface;
using IEntity = NVKSmartPointer<IEntityInterface>;
using IEntities = NVKSequence<IEntity>;

/// Some of the drawn pieces of an entity.
struct IndexData {
    /// Which kind of piece the indices count, in the display's terms.
    std::int32_t kind = 0;
    NVKSequence<std::int32_t> indices;
    /// One for each index; 0 for the whole piece.
    NVKSequence<std::int32_t> subIndices;

    friend bool operator==(const IndexData&, const IndexData&) = default;
};

/// A reference to an entity that can be narrowed to some of its drawn pieces.
class IEntRefInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IEntRef";

    virtual CAEData::EntityReference getEntityReference() const = 0;
    virtual void addIndexData(const IndexData& data) = 0;
    virtual NVKSequence<IndexData> getIndexData() const = 0;
};
using IEntRef = NVKSmartPointer<IEntRefInterface>;

/// Made by the entity-reference list factory.
class IEntRefListInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IEntRefList";

    virtual void addEntRef(const IEntRef& reference) = 0;
    virtual NVKSequence<IEntRef> getEntRefs() const = 0;
};
using IEntRefList = NVKSmartPointer<IEntRefListInterface>;

/// Red, green and blue from 0 to 1.
struct DisplayColor {
    float red = 0;
    float green = 0;
    float blue = 0;

    friend bool operator==(const DisplayColor&, const DisplayColor&) = default;
};

/// A cell of a table of results, by row and column.
struct PivotValue {
    std::int32_t first = 0;
    std::int32_t second = 0;

    friend auto operator<=>(const PivotValue&, const PivotValue&) = default;
};

/// Whatever the user can see, pick or find in the model browser. Implemented by the model's objects and by plug-ins.
class IEntityInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IEntity";

    virtual UnicodeString getName() const = 0;
    /// With the names of the entities above it.
    virtual UnicodeString getFullName() const = 0;
    virtual UnicodeString getTypeName() const = 0;
    virtual UnicodeString getLocalizedTypeName() const = 0;

    virtual CAEData::EntityReference getEntityReference() const = 0;
    /// A new reference to all of the entity; null for one that isn't drawn.
    virtual NVKResult_24_8 getReference(IEntRef& reference) const = 0;

    // Scripts. The texts are empty for an entity that scripts can't name.

    virtual UnicodeString getScriptTypeName() const = 0;
    virtual UnicodeString getModifyObjectsScript() const = 0;
    /// The name of a variable for the entity, and in `lines` the script that defines it.
    virtual UnicodeString getScriptObject(UnicodeString& lines) const = 0;

    // The tree of the model browser. Interfaces go by their dotted names.

    virtual IEntity getParent() const = 0;
    virtual IEntity getChild(const UnicodeString& name) const = 0;
    virtual IEntities getChildren() const = 0;
    virtual IEntities getChildrenByInterface(const std::string& name) const = 0;

    virtual NVKResult_24_8 addChild(const IEntity& child, const UnicodeString& name) = 0;
    virtual NVKResult_24_8 removeChild(const IEntity& child) = 0;
    /// `parent` may be null.
    virtual NVKResult_24_8 setParent(const IEntity& parent) = 0;
    /// Takes the entity out of the tree.
    virtual NVKResult_24_8 remove() = 0;

    virtual std::size_t getChildCount() const = 0;
    virtual std::size_t getGrandchildCount() const = 0;
    virtual std::size_t getChildCountByInterface(const std::string& name) const = 0;
    virtual std::size_t getGrandchildCountByInterface(const std::string& name) const = 0;
    bool hasChildren() const { return getChildCount() > 0; }
    bool hasGrandchildren() const { return getGrandchildCount() > 0; }
    bool hasChildrenByInterface(const std::string& name) const { return getChildCountByInterface(name) > 0; }
    bool hasGrandchildrenByInterface(const std::string& name) const { return getGrandchildCountByInterface(name) > 0; }

    /// The entity's main interface, and the further ones that it advertises.
    virtual std::string getInterfaceName() const = 0;
    virtual NVKSequence<std::string> getInterfaceNames() const = 0;
    virtual NVKIService getServiceForInterface(const std::string& name) = 0;

    // Named attributes. A setter may hand back a command that undoes it.

    virtual NVKResult_24_8 hasAttribute(const std::string& name, bool& has) const = 0;
    virtual NVKResult_24_8 hasAttributeBeenSet(const std::string& name, bool& set) const = 0;
    virtual NVKResult_24_8 getAttribute(const std::string& name, NVKAny_24_8& value) const = 0;
    virtual NVKResult_24_8 setAttribute(const std::string& name, const NVKAny_24_8& value,
                                        NVKSmartPointer<IURCommandInterface>& command) = 0;
    virtual NVKResult_24_8 setAttributes(const NVKNamedValues& values,
                                         NVKSmartPointer<IURCommandInterface>& command) = 0;

    /// Calls a method that the entity's kind has by that name; fails for any other name.
    virtual NVKResult_24_8 invokeMethod(const std::string& name, const NVKAny_24_8& argument,
                                        NVKSmartPointer<IURCommandInterface>& command) = 0;

    // How it is drawn. A set flag tells whether the entity has a value of its own. An entity without a look of its
    // own fails all of these, and leaves the outputs alone.

    virtual NVKResult_24_8 getDisplayColor(DisplayColor& color) const = 0;
    virtual NVKResult_24_8 setDisplayColor(const DisplayColor& color) = 0;
    virtual NVKResult_24_8 getDisplayColorAndTransparency(DisplayColor& color, float& transparency) const = 0;
    virtual NVKResult_24_8 setDisplayColorAndTransparency(const DisplayColor& color, float transparency) = 0;
    virtual NVKResult_24_8 getDisplayTransparency(float& transparency) const = 0;
    virtual NVKResult_24_8 setDisplayTransparency(float transparency) = 0;
    virtual NVKResult_24_8 getDisplayRenderStyle(std::int32_t& style) const = 0;
    virtual NVKResult_24_8 setDisplayRenderStyle(std::int32_t style) = 0;
    virtual NVKResult_24_8 getDisplayVisibility(bool& visible) const = 0;
    virtual NVKResult_24_8 setDisplayVisibility(bool visible) = 0;

    virtual NVKResult_24_8 getDisplayColorSetFlag(bool& set) const = 0;
    virtual NVKResult_24_8 setDisplayColorSetFlag(bool set) = 0;
    virtual NVKResult_24_8 getDisplayTransparencySetFlag(bool& set) const = 0;
    virtual NVKResult_24_8 setDisplayTransparencySetFlag(bool set) = 0;
    virtual NVKResult_24_8 getDisplayRenderStyleSetFlag(bool& set) const = 0;
    virtual NVKResult_24_8 setDisplayRenderStyleSetFlag(bool set) = 0;
    virtual NVKResult_24_8 getDisplayVisibilitySetFlag(bool& set) const = 0;
    virtual NVKResult_24_8 setDisplayVisibilitySetFlag(bool set) = 0;
};

} // namespace kyt::lumo::appfw
