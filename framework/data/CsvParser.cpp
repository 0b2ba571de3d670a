/*
 * Splits CSV text into rows of cells with a state machine. Parse sorts the text into commas,
 * quotes, line ends and runs of ordinary characters; the handler for each takes the current state,
 * adds to the cell, row or table in ParserContext and returns the next state. Within quotes,
 * commas and line breaks belong to the cell. GetAllLines closes whatever is still open and hands
 * the rows over, which empties the context.
 */
#include "framework/data/CsvParser.h"

#include <array>
#include <iterator>

namespace kesh {

using State = CsvParser::ParserState;

void CsvParser::ParserContext::AddValue() {
    _currentLine.push_back(std::move(_currentValue));
    // A moved-from string has no guaranteed content, so it is cleared before the next cell.
    _currentValue.clear();
}

void CsvParser::ParserContext::AddLine() {
    size_t width = _currentLine.size();
    _lines.push_back(std::move(_currentLine));
    _currentLine.clear();
    _currentLine.reserve(width);  // rows of a table mostly have the same width
}

CsvRows CsvParser::ParserContext::GetAllLines() {
    // Something is left here only when the text ends inside an open quote.
    if (!_currentValue.empty()) AddValue();
    if (!_currentLine.empty()) AddLine();
    return std::move(_lines);
}

State CsvParser::AnyChar(State state, char c, ParserContext& context) {
    context.AddChar(c);
    return state == State::QuotedValueState || state == State::QuoteState ? State::QuotedValueState : State::ValueState;
}

State CsvParser::Comma(State state, ParserContext& context) {
    if (state == State::QuotedValueState) {
        context.AddChar(CommaCharacter);
        return state;
    }
    context.AddValue();
    return State::ValueStartState;
}

State CsvParser::Quote(State state, ParserContext& context) {
    // A quote opens a cell only at its start; within an unquoted value it is plain text. In a
    // quoted cell the first quote may be the end, and a second one directly after it adds one
    // quote: "a""b" is read as a"b.
    switch (state) {
        case State::LineStartState:
        case State::ValueStartState: return State::QuotedValueState;
        case State::ValueState: context.AddChar(QuoteCharacter); return State::ValueState;
        case State::QuotedValueState: return State::QuoteState;
        case State::QuoteState: context.AddChar(QuoteCharacter); return State::QuotedValueState;
    }
    return state;
}

State CsvParser::EndOfLine(State state, ParserContext& context) {
    switch (state) {
        // A blank line becomes a row without cells.
        case State::LineStartState: break;
        case State::QuotedValueState: context.AddChars("\r\n"); return state;
        // A line ending in a comma gets a last, empty cell: "a," gives two.
        case State::ValueStartState:
        case State::ValueState:
        case State::QuoteState: context.AddValue(); break;
    }
    context.AddLine();
    return State::LineStartState;
}

namespace {
// The characters that end a run of ordinary characters.
constexpr auto specialChars = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {',', '"', '\n', '\r'}) table[c] = true;
    return table;
}();

// The cast keeps bytes above 127 from becoming negative indices where char is signed.
bool IsPlain(char c) { return !specialChars[static_cast<unsigned char>(c)]; }
}  // namespace

CsvRows CsvParser::Parse(std::string_view text) {
    ParserContext context;
    State state = State::LineStartState;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        while (i < n && text[i] != '\n' && text[i] != '\r') {
            char c = text[i];
            if (c == CommaCharacter) {
                state = Comma(state, context);
                ++i;
            } else if (c == QuoteCharacter) {
                state = Quote(state, context);
                ++i;
            } else {
                // A run of ordinary characters goes into the cell at once.
                size_t end = i + 1;
                while (end < n && IsPlain(text[end])) ++end;
                // Only the first character can change the state; the rest of the run would leave
                // it as it is.
                state = AnyChar(state, c, context);
                context.AddChars(text.substr(i + 1, end - i - 1));
                i = end;
            }
        }
        // Also runs for a last line without a line break, while a final line break adds no extra
        // row.
        state = EndOfLine(state, context);
        // "\r\n" counts as one line end, a lone "\r" or "\n" too.
        if (i < n) i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
    }
    return context.GetAllLines();
}

CsvRows CsvParser::Parse(std::istream& reader) {
    std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    return Parse(text);
}

}  // namespace kesh
