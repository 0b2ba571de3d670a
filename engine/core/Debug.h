#pragma once
// Debug: the log. Lines go to stderr, to a ring buffer that the in-game console shows, to an
// optional log file, and to any capture a test has open.

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace kesh {

class Object;

enum class LogType { Log, Warning, Error };

struct LogLine {
    LogType type = LogType::Log;
    std::string text;
    int repeats = 0;  // identical lines that followed it (the console folds them into one)
};

class Debug {
public:
    static void Log(std::string_view text, const Object* context = nullptr);
    static void LogWarning(std::string_view text, const Object* context = nullptr);
    static void LogError(std::string_view text, const Object* context = nullptr);
    static void Write(LogType type, std::string_view text, const Object* context = nullptr);

    // The newest lines, oldest first (at most RingCapacity).
    static std::vector<LogLine> Recent();
    static constexpr size_t RingCapacity = 1000;

    // Extra sinks (the console window, a log file). Returns an id for RemoveSink.
    using Sink = std::function<void(const LogLine&)>;
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Identical lines in a row reach stderr and the log file once, followed by "… repeated N
    // times" (N: the copies not written) when a different line comes or the log is flushed.
    // The ring buffer and sinks get every line.
    static void Flush();

    static void SetStderrEnabled(bool enabled);
    // Appends every line to `path` (empty closes it). False when the file cannot be opened.
    static bool SetLogFile(const std::string& path);
};

// Collects every log line written while it lives; tests use it to check exact messages.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines; }
    // How many lines contain `fragment` (of the given type, or of any type).
    int Count(std::string_view fragment) const;
    int Count(LogType type, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
    std::string Joined() const;
    void Clear() { lines.clear(); }

private:
    std::vector<LogLine> lines;
    int sinkId;
    bool quiet;
};

}  // namespace kesh
