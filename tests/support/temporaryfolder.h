#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kyt {

/// A new, empty folder that is removed with all that it holds when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return m_path; }

    /// Writes a file below the folder, with the folders on the way to it, and answers its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

    /// The content of a file below the folder; empty if there is none.
    std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};

} // namespace kyt
