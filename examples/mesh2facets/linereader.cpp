#include "examples/mesh2facets/linereader.h"

namespace kyt::msh {

bool LineReader::tryNextLine() {
    m_line = {};
    while (m_line.empty() && !m_text.empty()) {
        m_line = m_text.substr(0, m_text.find('\n'));
        m_text.remove_prefix(std::min(m_line.size() + 1, m_text.size()));
        ++m_lineNumber;
        skip(0);
    }
    while (!m_line.empty() && isBlank(m_line.back()))
        m_line.remove_suffix(1);
    return !m_line.empty();
}

void LineReader::nextLine(std::string_view what) {
    if (!tryNextLine())
        fail("the file ends where " + std::string(what) + " should follow");
}

void LineReader::expectLine(std::string_view keyword) {
    nextLine(keyword);
    if (m_line != keyword)
        failExpecting(keyword);
}

void LineReader::expectEndOfLine() const {
    if (!m_line.empty())
        failExpecting("the end of the line");
}

std::string_view LineReader::word() {
    const std::string_view word(m_line.begin(), std::ranges::find_if(m_line, isBlank));
    skip(word.size());
    return word;
}

void LineReader::failAt(std::size_t line, const std::string& reason) const {
    throw FileError(m_file, std::max<std::size_t>(line, 1), reason);
}

void LineReader::failExpecting(std::string_view what) const {
    fail("expected " + std::string(what) + ", found " + (m_line.empty() ? "the end of the line" : excerpt(m_line)));
}

std::string excerpt(std::string_view text) {
    constexpr std::size_t longest = 40;
    std::string shown(text.substr(0, longest));
    std::ranges::replace_if(shown, [](char character) { return character < ' ' || character > '~'; }, '?');
    return '"' + shown + (text.size() > longest ? "...\"" : "\"");
}

} // namespace kyt::msh
