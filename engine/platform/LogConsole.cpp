/*
 * Keeps a bounded list of log lines, fed through Append first from the log's recent lines and then
 * from a sink that stays registered for the object's life. Filters apply only when lines are read
 * out, so hiding a type loses nothing. Commands sit in a separate map that Execute searches by
 * name.
 */
#include "engine/platform/LogConsole.h"

#include <sstream>

namespace kesh {

LogConsole::LogConsole() {
    for (const LogLine& line : Debug::Recent()) Append(line);
    // The sink captures `this`, so the destructor must remove it before the object goes away.
    sinkId = Debug::AddSink([this](const LogLine& line) { Append(line); });
}

LogConsole::~LogConsole() { Debug::RemoveSink(sinkId); }

void LogConsole::Append(const LogLine& line) {
    // Only the last line is compared: A, A, A, B, A is stored as A with 2 repeats, B, A, and Count
    // still finds five when all share a type.
    if (!lines.empty() && lines.back().type == line.type && lines.back().text == line.text) {
        ++lines.back().repeats;
        return;
    }
    if (lines.size() >= Capacity) lines.erase(lines.begin());
    lines.push_back(line);
}

std::vector<LogLine> LogConsole::Visible() const {
    std::vector<LogLine> out;
    for (auto& l : lines)
        if (shown[static_cast<int>(l.type)]) out.push_back(l);
    return out;
}

void LogConsole::SetShown(LogType type, bool value) { shown[static_cast<int>(type)] = value; }

int LogConsole::Count(LogType type) const {
    int n = 0;
    for (auto& l : lines)
        if (l.type == type) n += 1 + l.repeats;
    return n;
}

std::string LogConsole::Text() const {
    std::string out;
    for (auto& l : lines) {
        out += l.text + "\n";
        if (l.repeats > 0) out += RepeatNote(l.repeats) + "\n";
    }
    return out;
}

void LogConsole::RegisterCommand(const std::string& name, const std::string& description,
                                 std::function<void(const std::vector<std::string>&)> run) {
    commands[name] = {description, std::move(run)};
}

std::string LogConsole::RepeatNote(int repeats) {
    return "\u2026 repeated " + std::to_string(repeats) + (repeats == 1 ? " time" : " times");
}

bool LogConsole::Execute(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string name;
    // A blank line returns false without a warning.
    if (!(in >> name)) return false;
    std::vector<std::string> args;
    for (std::string a; in >> a;) args.push_back(a);
    auto it = commands.find(name);
    if (it == commands.end()) {
        Debug::LogWarning("unknown console command: " + name);
        return false;
    }
    it->second.run(args);
    return true;
}

}  // namespace kesh
