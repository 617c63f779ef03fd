#pragma once

#include "platform/appfw/commands.h"

// What the application offers for recording the user's work as a Python script.
namespace kyt::lumo::appfw {

/// Holds one command request until it is known to have worked.
class ICmdRecordCacheInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ICmdRecordCache";

    /// Writes the request into the script, if one is being recorded.
    virtual NVKResult_24_8 write() = 0;
};
using ICmdRecordCache = NVKSmartPointer<ICmdRecordCacheInterface>;

/// Implemented by the application framework.
class ICmdRecordManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.ICmdRecordManager";

    virtual bool isRecording() const = 0;
    virtual NVKResult_24_8 recordCommand(const CmdRequest& request, ICmdRecordCache& cache) = 0;

    /// With `endLine`, a text that stops within a line gets a line break.
    virtual NVKResult_24_8 writeScript(const UnicodeString& text, bool endLine) = 0;

    /// The lines that are written from now on begin with so many blanks.
    virtual NVKResult_24_8 customizeBlankPrefix(std::int32_t blanks) = 0;
};
using ICmdRecordManager = NVKSmartPointer<ICmdRecordManagerInterface>;

/// Knows the variables of the script. The service "kyt.lumo.appfw.ScriptNameManager".
class IScriptNameManagerInterface : public virtual NVKIServiceInterface {
public:
    static constexpr std::string_view interfaceName = "kyt.lumo.appfw.IScriptNameManager";

    /// A name that is not in use yet, which is bound to `objectId` and becomes the current one of its type.
    virtual NVKResult_24_8 createName(const UnicodeString& typeName, const UnicodeString& objectId,
                                      UnicodeString& name) = 0;
    virtual NVKResult_24_8 getCurrentName(const UnicodeString& typeName, UnicodeString& name) const = 0;
    virtual NVKResult_24_8 getNameOfObject(const UnicodeString& objectId, UnicodeString& name) const = 0;
    virtual NVKResult_24_8 getObjectOfName(const UnicodeString& name, UnicodeString& objectId) const = 0;

    /// The requests above are answered only while the manager is enabled.
    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
};
using IScriptNameManager = NVKSmartPointer<IScriptNameManagerInterface>;

/// What the full name of every part and body begins with.
inline constexpr std::u16string_view rootAssemblyPath = u"/Model Files/Root Assembly/";

/// `text` as a string literal in double quotes, which a script reads back unchanged whatever it holds.
UnicodeString scriptLiteral(const UnicodeString& text);

} // namespace kyt::lumo::appfw
