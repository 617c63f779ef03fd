#include "examples/mesh2facets/linereader.h"

#include "examples/mesh2facets/interruption.h"

#include <cerrno>

namespace kyt::msh {

namespace {

/// Big enough that a file is read at the speed of the disk.
constexpr std::size_t pieceSize = std::size_t{1} << 16;

} // namespace

bool LineReader::tryNextLine() {
    m_line = {};
    while (m_line.empty() && (!m_text.empty() || readPiece())) {
        m_line = takeLine();
        ++m_lineNumber;
        if (m_line.ends_with('\n'))
            m_line.remove_suffix(1);
        if (m_line.size() > longestLine)
            fail("the line is longer than " + std::to_string(longestLine) + " characters");
        skip(0);
    }
    while (!m_line.empty() && isBlank(m_line.back()))
        m_line.remove_suffix(1);
    return !m_line.empty();
}

std::string_view LineReader::takeLine() {
    std::size_t end = m_text.find('\n');
    // A line that goes on without end is cut once it is too long: one character past the longest is enough to say so.
    while (end == std::string_view::npos && m_text.size() <= longestLine) {
        const std::size_t searched = m_text.size();
        if (!readPiece())
            break;
        end = m_text.find('\n', searched);
    }
    const std::string_view line = m_text.substr(0, end == std::string_view::npos ? end : end + 1);
    m_text.remove_prefix(line.size());
    return line;
}

bool LineReader::readPiece() {
    if (!m_stream || m_stream->eof())
        return false;
    // A piece is read in a moment, so a file of any length gives up soon after a signal.
    stopIfInterrupted();
    // The lines already gone through are dropped, so that only the one being read is kept.
    m_pieces.erase(0, m_pieces.size() - m_text.size());
    const std::size_t kept = m_pieces.size();
    m_pieces.resize(kept + pieceSize);
    errno = 0;
    m_stream->read(m_pieces.data() + kept, static_cast<std::streamsize>(pieceSize));
    m_pieces.resize(kept + static_cast<std::size_t>(m_stream->gcount()));
    if (m_stream->bad() || (m_stream->fail() && !m_stream->eof()))
        throw FileError(m_file, "can't be read: " + std::generic_category().message(errno));
    m_text = m_pieces;
    return m_pieces.size() > kept;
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
