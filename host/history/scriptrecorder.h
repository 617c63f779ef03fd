#pragma once

#include "platform/appfw/scriptrecording.h"
#include "platform/kernel/serviceobject.h"

namespace kyt::host {

/// Gathers the script while recording is on. A command request is written as a call of `runCommand`.
class ScriptRecorder final : public NVKImplements<lumo::appfw::ICmdRecordManagerInterface> {
public:
    void setRecording(bool recording) { m_recording = recording; }

    /// In UTF-8.
    const std::string& script() const { return m_script; }

    bool isRecording() const override { return m_recording; }
    NVKResult_24_8 recordCommand(const lumo::appfw::CmdRequest& request, lumo::appfw::ICmdRecordCache& cache) override;
    NVKResult_24_8 writeScript(const UnicodeString& text, bool endLine) override;
    NVKResult_24_8 customizeBlankPrefix(std::int32_t blanks) override;

private:
    bool isAtLineStart() const { return m_script.empty() || m_script.back() == '\n'; }

    std::string m_script;
    std::string m_linePrefix;
    bool m_recording = false;
};

} // namespace kyt::host
