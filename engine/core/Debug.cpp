/*
 * Takes each log line through one function, Write, which stores it in the ring, folds repeats for
 * stderr and the file, and then calls the sinks. One mutex guards the shared LogState, and the
 * sinks run after it is released. LogCapture is built on the same parts: a sink that collects
 * lines, and a counter that silences stderr while quiet captures are open.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>

#include "engine/core/Object.h"

namespace kesh {

namespace {
struct LogState {
    std::mutex mutex;
    // A circular buffer: once full, the oldest slot is overwritten in place (its string's storage
    // reused), so a full ring allocates nothing per line.
    std::vector<LogLine> ring;
    // Index of the oldest line. It stays 0 until the ring is full, then moves on by one with each
    // overwrite.
    size_t ringStart = 0;
    std::map<int, Debug::Sink> sinks;
    int nextSink = 1;
    int quietCaptures = 0;
    bool stderrEnabled = true;
    FILE* file = nullptr;
    // The last line written out and how many identical lines followed it unwritten.
    LogType lastType = LogType::Log;
    // Empty means there is no line to compare with, so the next line is written out in full.
    std::string lastText;
    int repeats = 0;
};

LogState& State() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning: return "[warning] ";
        case LogType::Error: return "[error] ";
        default: return "";
    }
}
// To stderr and the log file (the caller holds the lock).
void Emit(LogState& s, LogType type, const std::string& text) {
    if (s.stderrEnabled && s.quietCaptures == 0) std::fprintf(stderr, "%s%s\n", Prefix(type), text.c_str());
    if (s.file) {
        std::fprintf(s.file, "%s%s\n", Prefix(type), text.c_str());
        std::fflush(s.file);
    }
}

void EmitRepeats(LogState& s) {
    if (s.repeats > 0) Emit(s, s.lastType, "\u2026 repeated " + std::to_string(s.repeats) + (s.repeats == 1 ? " time" : " times"));
    s.repeats = 0;
}
}  // namespace

void Debug::Log(std::string_view text, const Object* context) { Write(LogType::Log, text, context); }
void Debug::LogWarning(std::string_view text, const Object* context) { Write(LogType::Warning, text, context); }
void Debug::LogError(std::string_view text, const Object* context) { Write(LogType::Error, text, context); }

void Debug::Write(LogType type, std::string_view text, const Object* context) {
    LogLine line{type, std::string(text)};
    // The context's name becomes part of the text, so the same message from differently named
    // objects does not count as a repeat.
    if (context && !context->name.empty()) line.text += " (" + context->name + ")";
    std::map<int, Sink> sinks;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.ring.size() < RingCapacity) {
            if (s.ring.empty()) s.ring.reserve(RingCapacity);
            s.ring.push_back(line);
        } else {
            // With 1000 lines held, the next one replaces slot 0 and ringStart becomes 1; the
            // oldest line is then in slot 1.
            s.ring[s.ringStart] = line;
            s.ringStart = (s.ringStart + 1) % RingCapacity;
        }
        if (type == s.lastType && line.text == s.lastText && !s.lastText.empty()) {
            ++s.repeats;
        } else {
            // The count belongs to the previous line, so it has to go out before the new one.
            EmitRepeats(s);
            Emit(s, type, line.text);
            s.lastType = type;
            s.lastText = line.text;
        }
        // Copied so that the sinks can be called without the lock. The mutex is not recursive, so
        // a sink that adds or removes sinks, or reads Recent, would otherwise deadlock.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks) sink(line);
}

std::vector<LogLine> Debug::Recent() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Joins the two halves in order of age: from ringStart to the end, then from the front up to
    // ringStart.
    std::vector<LogLine> out(s.ring.begin() + static_cast<long>(s.ringStart), s.ring.end());
    out.insert(out.end(), s.ring.begin(), s.ring.begin() + static_cast<long>(s.ringStart));
    return out;
}

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextSink++;
    s.sinks[id] = std::move(sink);
    return id;
}

void Debug::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Debug::SetStderrEnabled(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrEnabled = enabled;
}

void Debug::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    EmitRepeats(s);
    // Forgetting the last line makes the next one appear in full, even if it is identical.
    s.lastText.clear();
}

bool Debug::SetLogFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Pending repeats refer to a line in the old file, so they are written before it is closed.
    // Clearing lastText then keeps the new file from opening with a count of a line it does not
    // hold.
    EmitRepeats(s);
    s.lastText.clear();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

LogCapture::LogCapture(bool quiet_) : quiet(quiet_) {
    sinkId = Debug::AddSink([this](const LogLine& line) { lines.push_back(line); });
    if (quiet) {
        std::lock_guard lock(State().mutex);
        // A count and not a flag, so captures may overlap: stderr returns only when the last quiet
        // one ends. The log file is still written meanwhile.
        ++State().quietCaptures;
    }
}

LogCapture::~LogCapture() {
    Debug::RemoveSink(sinkId);
    if (quiet) {
        std::lock_guard lock(State().mutex);
        --State().quietCaptures;
    }
}

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(LogType type, std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.type == type && l.text.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::Joined() const {
    std::string all;
    for (const auto& l : lines) all += l.text + "\n";
    return all;
}

}  // namespace kesh
