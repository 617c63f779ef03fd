/*
 * Turns command requests and free text into lines of one script. `recordCommand` only wraps a
 * request in a cache object; its `write` later forms the line and passes it to `writeScript`,
 * where text enters the script. Whether recording is on is thus decided at the time of writing,
 * not when the request is handed over.
 */
#include "host/history/scriptrecorder.h"

#include "host/kernel/faults.h"
#include "platform/kernel/stringutility.h"

namespace kyt::host {

using namespace lumo::appfw;

namespace {

UnicodeString literalOf(const std::string& text) {
    return scriptLiteral(ustringFromString(text));
}

// Text is tried first, so a value that converts to both text and a number is written as text.
UnicodeString expressionOf(const NVKAny_24_8& value) {
    if (const auto text = value.convertTo<UnicodeString>())
        return scriptLiteral(*text);
    if (const auto number = value.convertTo<double>())
        return ustringFromString(stringFromReal64(*number));
    return u"None";
}

class CachedRequest final : public NVKImplements<ICmdRecordCacheInterface> {
public:
    CachedRequest(ScriptRecorder& recorder, CmdRequest request)
        : m_recorder(&recorder), m_request(std::move(request)) {}

    NVKResult_24_8 write() override {
        // Gives `runCommand( plugin, command, (name, value) )`, with one pair in brackets for each
        // parameter.
        UnicodeString line = u"runCommand( " + literalOf(m_request.identity.pluginId) + u", " +
                             literalOf(m_request.identity.commandName);
        for (const CmdParameter& parameter : m_request.parameters)
            line += u", (" + literalOf(parameter.name) + u", " + expressionOf(parameter.value) + u")";
        return m_recorder->writeScript(line + u" )", true);
    }

private:
    // Keeps the recorder alive for as long as the cache may still write to it.
    NVKSmartPointer<ScriptRecorder> m_recorder;
    CmdRequest m_request;
};

} // namespace

NVKResult_24_8 ScriptRecorder::recordCommand(const CmdRequest& request, ICmdRecordCache& cache) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    cache = makeService<CachedRequest>(*this, request);
    return success();
}

NVKResult_24_8 ScriptRecorder::writeScript(const UnicodeString& text, bool endLine) {
    if (const auto fault = injectedFault(__func__))
        return *fault;
    // Writing while recording is off succeeds without effect, so callers needn't ask first.
    if (!m_recording)
        return success();
    for (const char character : stringFromUString(text)) {
        // Checked before each character, so lines within `text` get the prefix too, even blank
        // ones. With two blanks, "a\nb" becomes "  a\n  b".
        if (isAtLineStart())
            m_script += m_linePrefix;
        m_script += character;
    }
    // Text that already ends its line gets no second line break.
    if (endLine && !isAtLineStart())
        m_script += '\n';
    return success();
}

NVKResult_24_8 ScriptRecorder::customizeBlankPrefix(std::int32_t blanks) {
    // Takes effect from the next line begun; a negative number leaves the prefix as it was and
    // fails.
    if (blanks >= 0)
        m_linePrefix.assign(static_cast<std::size_t>(blanks), ' ');
    return successIf(blanks >= 0);
}

} // namespace kyt::host
