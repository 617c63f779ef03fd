#pragma once

#include "examples/mesh2facets/mshreader.h"

#include <charconv>
#include <istream>

namespace kyt::msh {

/// Walks through a text line by line and word by word, and raises `FileError` for the line that it is on, and for a
/// line longer than `longestLine`.
class LineReader {
public:
    LineReader(std::string_view text, std::filesystem::path file) : m_text(text), m_file(std::move(file)) {}

    /// Reads `stream` piece by piece as the lines are wanted, and holds no more of it than the longest line needs. Once
    /// SIGINT, SIGTERM or SIGHUP comes, it raises `Interrupted` before the next piece.
    LineReader(std::istream& stream, std::filesystem::path file) : m_stream(&stream), m_file(std::move(file)) {}

    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    /// Goes to the next line that is not blank. False at the end of the text.
    bool tryNextLine();

    /// `what` names what is expected, such as "a node".
    void nextLine(std::string_view what);
    void expectLine(std::string_view keyword);
    void expectEndOfLine() const;

    /// What is left of the line.
    std::string_view rest() const { return m_line; }
    std::size_t lineNumber() const { return m_lineNumber; }

    std::string_view word();

    template <class Number>
    Number number(std::string_view what) {
        Number value{};
        const char* const begin = m_line.data();
        const char* const end = begin + m_line.size();
        const auto [stop, error] = std::from_chars(begin, end, value);
        if (error != std::errc() || (stop != end && !isBlank(*stop)))
            failExpecting(what);
        skip(static_cast<std::size_t>(stop - m_line.data()));
        return value;
    }

    [[noreturn]] void fail(const std::string& reason) const { failAt(m_lineNumber, reason); }
    [[noreturn]] void failAt(std::size_t line, const std::string& reason) const;
    [[noreturn]] void failExpecting(std::string_view what) const;

private:
    static bool isBlank(char character) { return character == ' ' || character == '\t' || character == '\r'; }

    /// Drops that many characters of the line, and the blanks after them.
    void skip(std::size_t count) {
        while (count < m_line.size() && isBlank(m_line[count]))
            ++count;
        m_line.remove_prefix(count);
    }

    /// The next raw line, with its end of line, from what is left of the text.
    std::string_view takeLine();

    /// Appends the next piece of the stream to what is left of the text. False at its end, or without a stream.
    bool readPiece();

    /// What is left of the text.
    std::string_view m_text;
    std::string_view m_line;
    std::istream* m_stream = nullptr;
    /// What has been read of the stream and not yet gone through.
    std::string m_pieces;
    std::size_t m_lineNumber = 0;
    std::filesystem::path m_file;
};

/// The start of a file's `text` in quotes, fit for one line of a terminal.
std::string excerpt(std::string_view text);

} // namespace kyt::msh
