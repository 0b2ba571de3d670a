/*
 * Reads CSV text with a small state machine: a comma, quote, line end or ordinary character leads
 * from the current state to the next and adds to the ParserContext on the way. The loop in Parse
 * finds these events, counts text lines and takes runs of ordinary characters in one step. The
 * context gathers cells into a line and lines into rows, and GetAllLines hands the rows over once,
 * at the end.
 */
#include "framework/tables/CsvParser.h"

#include <array>
#include <iterator>

namespace kesh {

using State = CsvParser::ParserState;

CsvRows CsvParser::ParserContext::GetAllLines() {
    // After Parse only an open quote leaves something pending. The cell must join its line before
    // the line joins the rows.
    if (!_currentValue.empty()) AddValue();
    if (!_currentLine.empty()) AddLine();
    return std::move(_lines);
}

namespace {
// The transitions live here so that the parse loop can inline them.
using Context = CsvParser::ParserContext;

State OnAnyChar(State state, char c, Context& context) {
    context.AddChar(c);
    // Text right after a closing quote goes on with the quoted cell: "ab"c,d" is the single cell
    // abc,d.
    return state == State::QuotedValueState || state == State::QuoteState ? State::QuotedValueState : State::ValueState;
}

State OnComma(State state, Context& context) {
    if (state == State::QuotedValueState) {
        context.AddChar(CsvParser::CommaCharacter);
        return state;
    }
    context.AddValue();
    return State::ValueStartState;
}

State OnQuote(State state, Context& context) {
    switch (state) {
        case State::LineStartState:
        case State::ValueStartState: return State::QuotedValueState;
        case State::ValueState: context.AddChar(CsvParser::QuoteCharacter); return State::ValueState;
        // This quote may close the cell or be the first of a pair; the next event decides. A
        // second quote adds one character, so "a""b" reads as a"b.
        case State::QuotedValueState: return State::QuoteState;
        case State::QuoteState: context.AddChar(CsvParser::QuoteCharacter); return State::QuotedValueState;
    }
    return state;
}

State OnEndOfLine(State state, Context& context) {
    switch (state) {
        // A blank line still gives a row, one without cells.
        case State::LineStartState: break;
        // A line break inside quotes is stored as "\r\n", whichever form the text used.
        case State::QuotedValueState: context.AddChars("\r\n"); return state;
        case State::ValueStartState:
        case State::ValueState:
        case State::QuoteState: context.AddValue(); break;
    }
    context.AddLine();
    return State::LineStartState;
}

// The characters that end a run of ordinary characters.
constexpr auto specialChars = [] {
    std::array<bool, 256> table{};
    for (unsigned char c : {',', '"', '\n', '\r'}) table[c] = true;
    return table;
}();

// A char may be signed; without the cast, bytes from 128 up could index before the table.
bool IsPlain(char c) { return !specialChars[static_cast<unsigned char>(c)]; }
}  // namespace

State CsvParser::AnyChar(State state, char c, ParserContext& context) { return OnAnyChar(state, c, context); }
State CsvParser::Comma(State state, ParserContext& context) { return OnComma(state, context); }
State CsvParser::Quote(State state, ParserContext& context) { return OnQuote(state, context); }
State CsvParser::EndOfLine(State state, ParserContext& context) { return OnEndOfLine(state, context); }

CsvRows CsvParser::Parse(std::string_view text) {
    CsvParseInfo unused;
    return Parse(text, unused);
}

CsvRows CsvParser::Parse(std::string_view text, CsvParseInfo& info) {
    ParserContext context;
    State state = State::LineStartState;
    const size_t n = text.size();
    size_t i = 0;
    size_t line = 1, lineStart = 0, rowLine = 1;
    info = {};
    auto rowsDone = [&] {
        while (info.rowLines.size() < context.LineCount()) info.rowLines.push_back(rowLine);
    };
    while (i < n) {
        if (state == State::LineStartState) rowLine = line;
        while (i < n && text[i] != '\n' && text[i] != '\r') {
            char c = text[i];
            if (c == CommaCharacter) {
                state = OnComma(state, context);
                ++i;
            } else if (c == QuoteCharacter) {
                if (state == State::LineStartState || state == State::ValueStartState) {
                    info.openQuoteLine = line;
                    info.openQuoteColumn = i - lineStart + 1;
                }
                state = OnQuote(state, context);
                ++i;
            } else {
                // A run of ordinary characters goes into the cell at once; a whole unquoted cell
                // followed by a comma is finished at once too.
                size_t end = i + 1;
                while (end < n && IsPlain(text[end])) ++end;
                bool atCellStart = state == State::LineStartState || state == State::ValueStartState;
                if (atCellStart && end < n && text[end] == CommaCharacter) {
                    context.AddValue(text.substr(i, end - i));
                    state = State::ValueStartState;
                    i = end + 1;
                    continue;
                }
                // The first character moves the state; the rest of the run would leave it there,
                // so they are appended directly.
                state = OnAnyChar(state, c, context);
                context.AddChars(text.substr(i + 1, end - i - 1));
                i = end;
            }
        }
        // Also runs when the text ends without a line break, which finishes the last line. After a
        // final break the loop stops, so no extra row appears.
        state = OnEndOfLine(state, context);
        rowsDone();
        if (i < n) {
            i += (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            ++line;
            lineStart = i;
        }
    }
    // The position is noted at each opening quote, but counts only if the text ended inside one.
    if (state != State::QuotedValueState) info.openQuoteLine = info.openQuoteColumn = 0;
    CsvRows rows = context.GetAllLines();
    while (info.rowLines.size() < rows.size()) info.rowLines.push_back(rowLine);
    return rows;
}

CsvRows CsvParser::Parse(std::istream& reader) {
    std::string text{std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>()};
    return Parse(text);
}

}  // namespace kesh
