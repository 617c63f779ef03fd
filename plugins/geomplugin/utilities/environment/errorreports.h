#pragma once

#include "platform/kernel/result.h"
#include "plugins/geomplugin/utilities/export.h"

#include <source_location>

// Reports of failed calls into the geometry layer. `call` is the text of the call expression. A null C text counts as
// empty.
namespace kyt::lumo::plugin::geometry {

/// The two codes of the geometry layer that `GeomPluginShowGeneralMsg` reports.
namespace GeneralError {
inline constexpr int interrupted = 28;
inline constexpr int kernelFailure = 200;
} // namespace GeneralError

/// Notes a general error for `GeomPluginShowGeneralMsg`, unless `file` is null, and answers `result`.
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLError(const NVKResult_24_8& result, const std::string& call, const char* file,
                                            int line);
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLError(const NVKResult_24_8& result, const std::string& call,
                                            std::source_location where = std::source_location::current());
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLErrorEx(const NVKResult_24_8& result, const char* call, const char* file,
                                              int line);

/// The message for an exception out of `call`. With a file and a line it is also written to the standard error stream.
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLException(const std::string& call, const std::string& exceptionText,
                                                const char* file, int line);
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLException(const std::string& call, const std::string& exceptionText,
                                                std::source_location where = std::source_location::current());

/// As `ShowHRLException`, but the file and the line go into the message, and nothing is written.
GEOMUTIL_EXPORT NVKResult_24_8 ShowHRLExceptionEx(const char* call, const char* exceptionText, const char* file,
                                                  int line);

/// Notes a kernel failure for `GeomPluginShowGeneralMsg`, and answers `result`.
GEOMUTIL_EXPORT NVKResult_24_8 ShowSketchError(const NVKResult_24_8& result);

/// Shows the message with the text of `textResourceId` as its parameter.
GEOMUTIL_EXPORT void ShowStatusBarWarningMsg(int messageId, int textResourceId);
GEOMUTIL_EXPORT NVKResult_24_8 ShowTextMessage(const UnicodeString& text);

/// The "f" of "tool->f(x)" or "tool.f(x)"; empty for any other form.
GEOMUTIL_EXPORT std::string extractCalledFunctionName(std::string_view call);

/// Spans a command. Forgets the general error noted so far, and at its end tells the user of the last one noted since.
class GEOMUTIL_EXPORT GeomPluginShowGeneralMsg {
public:
    GeomPluginShowGeneralMsg();
    ~GeomPluginShowGeneralMsg();

    /// Does nothing. A call keeps static analysers from taking the guard for an unused variable.
    void funcForCppCheck() {}
};

} // namespace kyt::lumo::plugin::geometry
