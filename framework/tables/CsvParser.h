#pragma once
// CsvParser: the character-level CSV reader. Turns text into rows of cells, one row per text
// line, with double-quoted cells that may hold commas, quotes and line breaks.

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

using CsvRows = std::vector<std::vector<std::string>>;

// Where the rows of a parse came from, for messages.
struct CsvParseInfo {
    // The text line (from 1) each row starts on.
    std::vector<size_t> rowLines;
    // The line and column (from 1) of a quote that is never closed; 0 when every quote closes.
    size_t openQuoteLine = 0;
    size_t openQuoteColumn = 0;
};

class CsvParser {
public:
    static constexpr char CommaCharacter = ',';
    static constexpr char QuoteCharacter = '"';

    // Lines end at "\n", "\r" or "\r\n"; text after the last line end is a last line.
    static CsvRows Parse(std::string_view text);
    static CsvRows Parse(std::istream& reader);
    // The same, also telling where each row starts and whether a quote was left open.
    static CsvRows Parse(std::string_view text, CsvParseInfo& info);

    // The parser's state between two events; the states hold no data, so parses never interfere.
    enum class ParserState { LineStartState, ValueStartState, ValueState, QuotedValueState, QuoteState };

    // Working state of one parse.
    class ParserContext {
    public:
        void AddChar(char c) { _currentValue.push_back(c); }
        void AddChars(std::string_view run) { _currentValue.append(run); }
        void AddValue() {
            _currentLine.push_back(std::move(_currentValue));
            _currentValue.clear();
        }
        // A whole cell at once, while no cell is being read.
        void AddValue(std::string_view cell) { _currentLine.emplace_back(cell); }
        void AddLine() {
            size_t width = _currentLine.size();
            _lines.push_back(std::move(_currentLine));
            _currentLine.clear();
            _currentLine.reserve(width);  // rows of a table mostly have the same width
        }
        size_t LineCount() const { return _lines.size(); }
        // Finishes a pending cell and row (an unclosed quote at the end of input) and hands the rows over.
        CsvRows GetAllLines();

    private:
        std::string _currentValue;
        CsvRows _lines;
        std::vector<std::string> _currentLine;
    };

    static ParserState AnyChar(ParserState state, char c, ParserContext& context);
    static ParserState Comma(ParserState state, ParserContext& context);
    static ParserState Quote(ParserState state, ParserContext& context);
    static ParserState EndOfLine(ParserState state, ParserContext& context);
};

}  // namespace kesh
