/*
 * Creates a folder with a random name below the system's temporary directory, serves files in it
 * and deletes the whole tree at the end.
 */
#include "tests/support/temporaryfolder.h"

#include <fstream>
#include <random>
#include <sstream>

namespace kyt {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // create_directory answers false for a folder that exists, so a taken name leads to another
    // draw.
    do
        m_path = fs::temp_directory_path() / ("kyt-test-" + std::to_string(random()));
    while (!fs::create_directory(m_path));
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = m_path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TemporaryFolder::read(const fs::path& name) const {
    std::ostringstream content;
    content << std::ifstream(m_path / name, std::ios::binary).rdbuf();
    return content.str();
}

} // namespace kyt
