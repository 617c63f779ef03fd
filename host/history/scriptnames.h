/*
 * Keeps the names given to objects in a script, with tables for looking them up in both directions
 * and by type. Names are made and found only while it is enabled, but what was bound before stays
 * in the tables.
 */
#pragma once

#include "platform/appfw/scriptrecording.h"
#include "platform/kernel/serviceobject.h"

#include <map>

namespace kyt::host {

/// Names variables by their type and a running number, as in "part_2". The model has its name from the start.
class ScriptNames final : public NVKImplements<lumo::appfw::IScriptNameManagerInterface> {
public:
    ScriptNames();

    NVKResult_24_8 createName(const UnicodeString& typeName, const UnicodeString& objectId,
                              UnicodeString& name) override;
    NVKResult_24_8 getCurrentName(const UnicodeString& typeName, UnicodeString& name) const override;
    NVKResult_24_8 getNameOfObject(const UnicodeString& objectId, UnicodeString& name) const override;
    NVKResult_24_8 getObjectOfName(const UnicodeString& name, UnicodeString& objectId) const override;
    bool isEnabled() const override { return m_enabled; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }

private:
    using Table = std::map<UnicodeString, UnicodeString>;

    // Makes the name and enters it in all tables, without regard to `m_enabled`.
    UnicodeString bindNewName(const UnicodeString& typeName, const UnicodeString& objectId);
    // `operation` is the name of the calling getter, under which a fault can be injected.
    NVKResult_24_8 lookUp(const char* operation, const Table& table, const UnicodeString& key,
                          UnicodeString& value) const;

    // The latest name for each type.
    Table m_currentNames;
    Table m_namesByObject;
    Table m_objectsByName;
    // The last number used for each stem.
    std::map<UnicodeString, std::int32_t> m_counts;
    bool m_enabled = false;
};

} // namespace kyt::host
