#pragma once
// LogConsole: the data model of the in-game log console. It shows the log's ring buffer and
// every later line, filters by type, and runs named commands typed into it.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace kesh {

class LogConsole {
public:
    struct Command {
        std::string description;
        std::function<void(const std::vector<std::string>& args)> run;
    };

    // Starts with the lines the log already holds and follows it while it lives.
    LogConsole();
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    // Identical lines in a row are kept once, with how many followed (LogLine::repeats).
    const std::vector<LogLine>& Lines() const { return lines; }
    // The lines of the types shown (all by default).
    std::vector<LogLine> Visible() const;
    void SetShown(LogType type, bool shown);
    int Count(LogType type) const;
    void Clear() { lines.clear(); }
    // Every line as text, one a line, for copying out; a folded run adds "… repeated N times".
    std::string Text() const;
    static std::string RepeatNote(int repeats);
    static constexpr size_t Capacity = Debug::RingCapacity;

    void RegisterCommand(const std::string& name, const std::string& description,
                         std::function<void(const std::vector<std::string>&)> run);
    // Splits at spaces; the first word names the command. False (and a warning) when unknown.
    bool Execute(std::string_view line);
    const std::map<std::string, Command>& Commands() const { return commands; }

private:
    void Append(const LogLine& line);
    std::vector<LogLine> lines;
    std::map<std::string, Command> commands;
    bool shown[3] = {true, true, true};
    int sinkId = 0;
};

}  // namespace kesh
