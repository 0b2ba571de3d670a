/*
 * Plays a text script against the running engine. Load reads it line by line, and Parse picks a
 * step parser by keyword, which queues one or more actions. A hook on the input phase calls Tick
 * each frame; it runs actions from `next` on until one is unfinished or ends the frame. Operands
 * are checked while parsing, but objects are looked up when a step plays, so a script can name
 * things that appear later. Errors in steps go through Fail, which logs, sets `failed` and asks
 * the application to quit with code 1, and that stops the queue.
 */
#include "engine/testing/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/ConfinedPath.h"
#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonIO.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/testing/TextBoxes.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kesh {
namespace {

// Splits at white space alone. Quotes don't group words, so a path or name operand can't contain a
// space.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The rest of `line` after its first `skip` words.
std::string Rest(const std::string& line, int skip) {
    // Each round passes the blanks before a word and then the word: with `skip` 1, "log  a b"
    // gives "a b". Blanks further on are kept, and a line with too few words gives an empty
    // string.
    size_t pos = 0;
    for (int i = 0; i < skip; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) return {};
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string() : line.substr(pos);
}

bool ParseFloat(const std::string& s, float& out) {
    std::istringstream in(s);
    // The classic locale reads '.' as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> out;
    // Reaching the end shows that the whole string was used: "1.5" passes, "1.5s" and "" fail.
    // `out` may have been overwritten even when the result is false.
    return !in.fail() && in.eof() && std::isfinite(out);
}

// A whole number in [lo, hi], digits only (a leading '-' when lo < 0).
bool ParseInt(const std::string& s, int& out, int lo, int hi) {
    // Read as a long long so that a value too big for an int is refused by the range test rather
    // than wrapped. The parse has to end at the end of the string, so "12x" fails, and `out` keeps
    // its value on failure.
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseBool(const std::string& s, bool& out) {
    if (s != "true" && s != "false") return false;
    out = s == "true";
    return true;
}

// Cuts a comment: '#' at the start of the line or after white space, outside double quotes.
std::string StripComment(const std::string& line) {
    // "click A#1 # tap" is cut to "click A#1 ", since the first '#' follows a letter. An unclosed
    // quote keeps the rest of the line, '#' included.
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

bool ParseKey(const std::string& name, KeyCode& out) {
    static const std::map<std::string, KeyCode> names = {{"Return", KeyCode::Return},
                                                         {"Enter", KeyCode::Return},
                                                         {"Escape", KeyCode::Escape},
                                                         {"Backspace", KeyCode::Backspace},
                                                         {"Tab", KeyCode::Tab},
                                                         {"Space", KeyCode::Space},
                                                         {"Delete", KeyCode::Delete},
                                                         {"UpArrow", KeyCode::UpArrow},
                                                         {"DownArrow", KeyCode::DownArrow},
                                                         {"LeftArrow", KeyCode::LeftArrow},
                                                         {"RightArrow", KeyCode::RightArrow},
                                                         {"Home", KeyCode::Home},
                                                         {"End", KeyCode::End}};
    if (auto it = names.find(name); it != names.end()) {
        out = it->second;
        return true;
    }
    // A single ASCII character is its own key code. Capitals are lowered first, so "A" and "a"
    // mean the same key; other longer names have to be in the table, spelled exactly.
    if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 128) {
        char c = name[0];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        out = static_cast<KeyCode>(c);
        return true;
    }
    return false;
}

// A point operand: two numbers, or a path (one word).
struct PointArg {
    bool isPath = false;
    Vector2 design;
    std::string path;
    std::string Describe() const {
        return isPath ? path : std::to_string(static_cast<int>(design.x)) + " " + std::to_string(static_cast<int>(design.y));
    }
};

// Reads a point at words[i]; advances i.
bool ReadPoint(const std::vector<std::string>& w, size_t& i, PointArg& out) {
    if (i >= w.size()) return false;
    float x, y;
    // Two numbers are tried before a path: "960 540" is a design point and moves `i` by two, while
    // "960" alone is taken as a path and moves it by one. Callers compare `i` with the word count
    // to catch words left over.
    if (i + 1 < w.size() && ParseFloat(w[i], x) && ParseFloat(w[i + 1], y)) {
        out.design = {x, y};
        i += 2;
        return true;
    }
    out.isPath = true;
    out.path = w[i++];
    return true;
}

// Where a run's own files go: the screenshot folder when there is one, else the data folder.
std::string OutputDir() { return Engine::Config().screenshotDir.empty() ? Engine::Config().dataDir : Engine::Config().screenshotDir; }

std::string OutputPath(const std::string& file) {
    std::filesystem::path p(file);
    // An absolute path is used as given.
    if (p.is_relative()) p = std::filesystem::path(OutputDir()) / p;
    return p.string();
}

std::string Shown(float seconds) {
    std::ostringstream out;
    // Stream formatting drops trailing zeros, so 30 seconds reads "30" where std::to_string would
    // give "30.000000".
    out.imbue(std::locale::classic());
    out << seconds;
    return out.str();
}

// Field values as the content writes them: references to scene objects and components as the
// hierarchy path of their object, assets by their name.
class PathWriteContext : public WriteContext {
public:
    Json WriteRef(const Object* target) override {
        // An empty reference becomes JSON null, so a script can expect `null`. Two components of
        // one object give the same path and can't be told apart here.
        if (!target) return nullptr;
        if (const auto* go = dynamic_cast<const GameObject*>(target)) return go->HierarchyPath();
        if (const auto* c = dynamic_cast<const Component*>(target)) return c->gameObject()->HierarchyPath();
        return target->name;
    }
};

// A float field is written as a double: shown and compared at the float's own precision, a whole
// value as a whole number, as content writes it.
Json AtFloatPrecision(const Json& j) {
    if (j.is_number_float()) {
        const double v = j.get<double>();
        // Below 1e9 the value fits a long long with room to spare, so the cast can't overflow; 3.0
        // becomes 3.
        if (std::fabs(v) < 1e9 && v == std::floor(v)) return static_cast<long long>(v);
        char text[32];
        // The shortest text that reads back as the same float is turned into a double again: 0.1f
        // widened to 0.10000000149 comes out as 0.1, which is what a script would write.
        auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<float>(v));
        if (ec != std::errc()) return j;
        double shortest = 0;
        std::from_chars(text, end, shortest);
        return shortest;
    }
    if (j.is_array() || j.is_object()) {
        // Works on a copy, element by element, so a vector or a record is treated the same as a
        // single number at any depth.
        Json out = j;
        for (auto& v : out) v = AtFloatPrecision(v);
        return out;
    }
    return j;
}

bool SameFieldValue(const Json& got, const Json& want) {
    // Numbers are compared before the types are, because 3 and 3.0 have different JSON types but
    // have to match.
    if (got.is_number() && want.is_number()) {
        const double a = got.get<double>(), b = want.get<double>();
        // The tolerance grows with the values and doesn't drop below 1e-5: around 1000 it is 0.01,
        // which leaves room for float rounding at that size.
        return std::fabs(a - b) <= 1e-5 * std::max({1.0, std::fabs(a), std::fabs(b)});
    }
    if (got.type() != want.type()) return false;
    if (got.is_array()) {
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (!SameFieldValue(got[i], want[i])) return false;
        return true;
    }
    if (got.is_object()) {
        if (got.size() != want.size()) return false;
        // The sizes already agree, so finding each wanted key in `got` proves that neither side
        // has an extra one.
        for (auto it = want.begin(); it != want.end(); ++it)
            if (!got.contains(it.key()) || !SameFieldValue(got[it.key()], it.value())) return false;
        return true;
    }
    return got == want;
}

// "<Component>.<field>[.<part>...]": the longest leading run of words that names a registered type,
// then the field and the parts inside it (record fields, list indexes).
struct FieldPath {
    const TypeInfo* type = nullptr;
    // The first part is the field of the type; the later ones lead into its value.
    std::vector<std::string> parts;
};

std::optional<FieldPath> SplitFieldPath(const std::string& text) {
    // Dots are tried from the right, so the longest type name wins: "Slider.a.b" tries "Slider.a",
    // then "Slider", and leaves the parts "a" and "b". Stopping at dot 0 rejects an empty type
    // name and keeps `dot - 1` from wrapping round.
    for (size_t dot = text.rfind('.'); dot != std::string::npos && dot > 0; dot = text.rfind('.', dot - 1)) {
        const TypeInfo* type = TypeRegistry::Get().Find(std::string_view(text).substr(0, dot));
        if (!type) continue;
        FieldPath out{type, {}};
        std::istringstream rest(text.substr(dot + 1));
        for (std::string part; std::getline(rest, part, '.');) out.parts.push_back(part);
        return out;
    }
    return std::nullopt;
}

// The runner of the executable's --script file.
std::unique_ptr<ScriptRunner>& PlayingRunner() {
    // Empty until the script module starts with a script file, and emptied again when that
    // module's last callback runs.
    static std::unique_ptr<ScriptRunner> r;
    return r;
}

}  // namespace

Vector2 ScriptRunner::DesignToScreen(Vector2 d) {
    // Scales each axis by itself from a 1920 by 1080 design: on a 1280 by 720 screen, (960, 540)
    // becomes (640, 360). A screen of another shape stretches the two axes differently.
    return {d.x * static_cast<float>(Screen::width()) / 1920.f, d.y * static_cast<float>(Screen::height()) / 1080.f};
}

bool ScriptRunner::ResolvePoint(const std::string& pointOrPath, Vector2& screen) {
    auto w = Words(pointOrPath);
    size_t i = 0;
    PointArg p;
    if (!ReadPoint(w, i, p)) return false;
    if (!p.isPath) {
        screen = DesignToScreen(p.design);
        return true;
    }
    // Paths are looked up on each call, so the answer is where the object is now; an object not
    // found returns false and leaves `screen` unchanged.
    GameObject* go = GameObject::Find(p.path);
    if (!go) return false;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    Canvas* canvas = rt ? go->GetComponentInParent<Canvas>() : nullptr;
    // The root canvas decides, since nested canvases are drawn under it. For a world-space one,
    // the centre of the rectangle is taken as a world point below and goes through the camera;
    // other rectangles are already in screen coordinates.
    bool worldCanvas = canvas && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
    if (rt && !worldCanvas) {
        screen = RectTransformUtility::ScreenRect(rt).center();
        return true;
    }
    // World objects and world-space canvases: the centre through the main camera; an object with
    // a 2D collider is tapped where a player would, at the middle of its shape.
    Vector3 world = rt ? Vector3(RectTransformUtility::ScreenRect(rt).center()) : go->transform()->position();
    // A disabled collider, or one whose bounds have no width or height, is passed over and the
    // transform's position stays.
    if (!rt)
        if (auto* collider = go->GetComponent<Collider2D>(); collider && collider->enabled())
            if (Bounds b = collider->bounds(); b.extents.x > 0 || b.extents.y > 0) world = b.center;
    if (Camera* cam = Camera::main()) {
        // The camera's answer is taken in design units, so it is scaled to the real screen just
        // like a typed point.
        Vector3 design = cam->WorldToScreenPoint(world);
        screen = DesignToScreen({design.x, design.y});
    } else {
        // With no main camera there is nothing to project with, and the world position is used as
        // the screen point.
        screen = world;
    }
    return true;
}

// The hook captures `this`, so a runner has to stay at one address for as long as it lives.
ScriptRunner::ScriptRunner() {
    // Before the input frame starts, so injected events count this frame.
    hook = Engine::AddHook(
        EnginePhase::Input, [this] { Tick(); }, -75);
}

// Without this the engine would go on calling Tick on a destroyed runner.
ScriptRunner::~ScriptRunner() { Engine::RemoveHook(hook); }

// `namingStep` is false for parse errors, whose message already ends with the whole line. While
// playing, the step's text is found again by its line number, which is why Parse stores it.
void ScriptRunner::Fail(int line, const std::string& message, bool namingStep) {
    std::string text = source + ":" + std::to_string(line) + ": " + message;
    if (namingStep)
        if (auto it = steps.find(line); it != steps.end()) text += " (step '" + it->second + "')";
    Debug::LogError(text);
    failed = true;
    Application::Quit(1);
}

bool ScriptRunner::FinishRun(int frames) {
    // Past this test `next` is below the size of the queue, so the unfinished action can be
    // indexed. A script that ended through its quit step counts as finished too.
    if (Done()) return !failed;
    const Action& a = actions[next];
    Fail(a.line, "the run ended after " + std::to_string(frames) + " frames before this step finished");
    return false;
}

ScriptRunner* ScriptRunner::Playing() { return PlayingRunner().get(); }

bool ScriptRunner::Load(const std::string& text, const std::string& name) {
    source = name;
    std::istringstream in(text);
    int number = 0;
    // A bad line doesn't stop the loop, so one run reports all the malformed lines. The failure is
    // already recorded by then, and none of the good lines will play.
    bool ok = true;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted as well, so that messages give the line number an
        // editor shows.
        ++number;
        // getline leaves the carriage return of a Windows line ending, which would otherwise end
        // up in typed or compared text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A typed text is the whole rest of its line.
        auto w = Words(line);
        if (w.empty() || w[0] != "type") line = StripComment(line);
        // Parse reads the first word without a test, so a line left empty after its comment is cut
        // mustn't reach it.
        if (Words(line).empty()) continue;
        if (!Parse(line, number)) ok = false;
    }
    return ok;
}

bool ScriptRunner::LoadFile(const std::string& path) {
    FileContent<std::string> text = FileRead::Text(path);
    if (!text) {
        // There is no line to name when the file can't be read, so this reports the error itself
        // instead of calling Fail.
        Debug::LogError("script " + text.error);
        failed = true;
        Application::Quit(1);
        return false;
    }
    return Load(*text.value, path);
}

// An empty script is done from the start.
bool ScriptRunner::Done() const { return failed || quit || next >= actions.size(); }

void ScriptRunner::Tick() {
    while (!failed && !quit && next < actions.size()) {
        Action& a = actions[next];
        // An action that returns false stays at `next` and is called again next frame, keeping its
        // progress in what it captured. One that fails returns true and is stopped by `failed` in
        // the loop condition.
        bool finished = a.run();
        if (!finished) break;
        ++next;
        if (next == actions.size() && !failed) Debug::Log(source + ": done");
        // A step that isn't instant ends the frame, which keeps input events apart: a click
        // presses in one frame and releases in the next.
        if (!a.instant) break;
    }
    // The steps that may run next frame, up to the first that ends a frame or still waits then: a
    // capture among them reads the picture this frame builds.
    for (size_t i = next; i < actions.size() && !failed && !quit; ++i) {
        const Action& a = actions[i];
        if (a.readsPicture) Engine::RenderThisFrame();
        if (!a.instant || (a.endsSoon && !a.endsSoon())) break;
    }
}

// Done is tested before each engine step, so `maxFrames` is an upper limit; with 0, a script
// passes only if it has nothing to play.
bool ScriptRunner::RunToEnd(int maxFrames) {
    for (int i = 0; i < maxFrames && !Done(); ++i) Engine::Step(1);
    if (!FinishRun(maxFrames)) return false;
    // Let the last step's effects (a release, a key) reach the frame after it.
    if (!failed) Engine::Step(1);
    return !failed && Done();
}

bool ScriptRunner::Run(const std::string& text, int maxFrames) {
    // The runner is local, so its hook is gone when the call returns, also after a failed load.
    ScriptRunner runner;
    if (!runner.Load(text)) return false;
    return runner.RunToEnd(maxFrames);
}

// One step's line while it is parsed: its words, and what the step parsers give the runner.
// Each parser reads the operands of one step keyword and adds the actions that play it.
struct ScriptRunner::StepLine {
    ScriptRunner& runner;
    // This refers to Parse's argument, so a StepLine is usable only while Parse runs. The actions
    // outlive it: they copy the values they need and don't capture the StepLine.
    const std::string& line;
    std::vector<std::string> w;
    int n;

    // `instant` tells Tick that the next action may run in the same frame. Injected input leaves
    // it false; waits, checks and logs set it.
    void Add(std::function<bool()> run, bool instant = false) {
        Action action;
        action.line = n;
        action.run = std::move(run);
        action.instant = instant;
        runner.actions.push_back(std::move(action));
    }
    // A malformed step: logged with its whole line.
    bool Bad(const std::string& why) const {
        // Returns false so that a parser can report and leave in one statement.
        runner.Fail(n, why + ": " + line, false);
        return false;
    }
    // Fails the step while it plays.
    struct Report {
        // Holds just the runner and the line number, so an action can keep a copy after the
        // StepLine is gone.
        ScriptRunner* runner;
        int n;
        void operator()(const std::string& message) const { runner->Fail(n, message); }
    };
    Report Fail() const { return {&runner, n}; }
    // Where a point operand lies on screen when the step plays; a path not found fails the step.
    struct Locate {
        // The lookup happens on the call, while the step plays, so objects created after the
        // script was loaded can be found. On false the failure has already been reported.
        Report fail;
        bool operator()(const PointArg& p, Vector2& out) const {
            if (!p.isPath) {
                out = DesignToScreen(p.design);
                return true;
            }
            if (ResolvePoint(p.path, out)) return true;
            fail("no active object at " + p.path);
            return false;
        }
    };
    Locate Where() const { return {Fail()}; }

    static bool Button(StepLine& s);  // click, press, release
    static bool Drag(StepLine& s);
    static bool Scroll(StepLine& s);
    static bool Touch(StepLine& s);
    static bool Key(StepLine& s);
    static bool Type(StepLine& s);
    static bool Wait(StepLine& s);  // wait <seconds>, wait for <path>
    static bool WaitFor(StepLine& s);
    static bool Frames(StepLine& s);
    static bool Shot(StepLine& s);  // screenshot
    static bool Log(StepLine& s);
    static bool Quit(StepLine& s);
    static bool Assert(StepLine& s);  // by its kind, the second word
    static bool AssertActive(StepLine& s);
    static bool AssertText(StepLine& s);
    static bool AssertValue(StepLine& s);
    static bool AssertOn(StepLine& s);
    static bool AssertFile(StepLine& s);
    static bool AssertNoOverlap(StepLine& s);
    static bool AssertField(StepLine& s);
};

bool ScriptRunner::StepLine::Button(StepLine& s) {
    const std::string& cmd = s.w[0];
    size_t i = 1;
    PointArg p;
    // Words left after the point make the step malformed, rather than being ignored.
    if (!ReadPoint(s.w, i, p) || i != s.w.size()) return s.Bad("expected a point");
    bool down = cmd != "release";
    // "press" and "release" are this action alone, with the button going down or up. "click"
    // starts as a press and gets its release from the second action, one frame later.
    s.Add([where = s.Where(), p, down] {
        Vector2 screen;
        // The run has already failed here; returning true merely ends the step.
        if (!where(p, screen)) return true;
        Input::InjectMouseMove(screen);
        Input::InjectMouseButton(0, down);
        return true;
    });
    if (cmd == "click")
        s.Add([] {
            Input::InjectMouseButton(0, false);
            return true;
        });
    return true;
}

bool ScriptRunner::StepLine::Drag(StepLine& s) {
    const auto& w = s.w;
    size_t i = 1;
    PointArg from, to;
    if (!ReadPoint(w, i, from) || i >= w.size() || w[i] != "to") return s.Bad("expected drag <point> to <point>");
    ++i;
    if (!ReadPoint(w, i, to)) return s.Bad("expected a target point");
    int frames = 10;
    if (i + 1 < w.size() && w[i] == "frames") {
        // The limit bounds the queue, as each frame of the drag becomes an action of its own.
        if (!ParseInt(w[i + 1], frames, 1, 100000)) return s.Bad("expected a frame count from 1 to 100000");
        i += 2;
    }
    if (i != w.size()) return s.Bad("unexpected words");
    // The end points aren't known until the first action plays, and the later actions are separate
    // closures, so they share the points through pointers.
    auto start = std::make_shared<Vector2>(), end = std::make_shared<Vector2>();
    s.Add([where = s.Where(), from, to, start, end] {
        // Both ends are fixed before the button goes down: a target that moves during the drag
        // isn't followed, and a missing one fails the step before anything is pressed.
        if (!where(from, *start) || !where(to, *end)) return true;
        Input::InjectMouseMove(*start);
        Input::InjectMouseButton(0, true);
        return true;
    });
    // Counting from 1 makes the last move land on the target: 4 frames give 0.25, 0.5, 0.75 and 1.
    // With the press and the release, the default of 10 takes 12 frames.
    for (int f = 1; f <= frames; ++f) {
        float t = static_cast<float>(f) / static_cast<float>(frames);
        s.Add([=] {
            Input::InjectMouseMove(*start + (*end - *start) * t);
            return true;
        });
    }
    s.Add([] {
        Input::InjectMouseButton(0, false);
        return true;
    });
    return true;
}

bool ScriptRunner::StepLine::Scroll(StepLine& s) {
    const auto& w = s.w;
    float dx, dy;
    size_t i = 4;
    PointArg p;
    // The size is tested first because the later tests index the words without checking; ReadPoint
    // then moves `i` on from 4, and anything left over is an error.
    if (w.size() < 5 || !ParseFloat(w[1], dx) || !ParseFloat(w[2], dy) || w[3] != "at" || !ReadPoint(w, i, p) || i != w.size())
        return s.Bad("expected scroll <dx> <dy> at <point>");
    s.Add([where = s.Where(), p, dx, dy] {
        Vector2 screen;
        if (!where(p, screen)) return true;
        // The pointer is moved first, so it is over the point when the scroll arrives in the same
        // frame.
        Input::InjectMouseMove(screen);
        Input::InjectScroll({dx, dy});
        return true;
    });
    return true;
}

bool ScriptRunner::StepLine::Touch(StepLine& s) {
    static const std::map<std::string, TouchPhase> phases = {
        {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}, {"cancel", TouchPhase::Canceled}};
    const auto& w = s.w;
    size_t i = 3;
    PointArg p;
    int finger = 0;
    // The phase word is checked here, so the lookup below can't throw.
    if (w.size() < 4 || !ParseInt(w[1], finger, 0, 63) || !phases.count(w[2]) || !ReadPoint(w, i, p) || i != w.size())
        return s.Bad("expected touch <finger> down|move|up|cancel <point>");
    TouchPhase phase = phases.at(w[2]);
    // Each line sends one phase for one finger. Nothing lifts it automatically, so the script has
    // to send "up" or "cancel" itself.
    s.Add([where = s.Where(), p, finger, phase] {
        Vector2 screen;
        if (!where(p, screen)) return true;
        Input::InjectTouch(finger, phase, screen);
        return true;
    });
    return true;
}

bool ScriptRunner::StepLine::Key(StepLine& s) {
    const auto& w = s.w;
    KeyCode key;
    if (w.size() < 2 || w.size() > 3 || !ParseKey(w[1], key)) return s.Bad("expected key <name> [down|up]");
    std::string mode = w.size() == 3 ? w[2] : "";
    // "key a down" leaves the key held until a later "key a up", which lets a script press other
    // keys meanwhile.
    if (!mode.empty() && mode != "down" && mode != "up") return s.Bad("expected down or up");
    s.Add([=] {
        Input::InjectKey(key, mode != "up");
        return true;
    });
    // Without a mode the key goes up in the next frame, as a tap.
    if (mode.empty())
        s.Add([=] {
            Input::InjectKey(key, false);
            return true;
        });
    return true;
}

bool ScriptRunner::StepLine::Type(StepLine& s) {
    // Taken from the raw line, so inner and trailing blanks and any '#' are typed too: "type a #
    // b" enters "a # b".
    std::string text = Rest(s.line, 1);
    s.Add([=] {
        Input::InjectText(text);
        return true;
    });
    return true;
}

bool ScriptRunner::StepLine::Wait(StepLine& s) {
    const auto& w = s.w;
    // "wait for" without a path falls through and is refused below, because "for" is not a number.
    if (w.size() >= 3 && w[1] == "for") return WaitFor(s);
    float seconds;
    if (w.size() != 2 || !ParseFloat(w[1], seconds) || seconds < 0) return s.Bad("expected wait <seconds>");
    // A negative value means not started. The clock is read when the step first runs, so the time
    // taken by earlier steps isn't counted; the pointer lets both closures see the same deadline.
    auto until = std::make_shared<float>(-1.f);
    s.Add(
        [=] {
            if (*until < 0) *until = Time::unscaledTime() + seconds;
            // The small slack keeps rounding in the summed frame times from costing one more
            // frame.
            return Time::unscaledTime() + 1e-5f >= *until;
        },
        true);
    s.runner.actions.back().endsSoon = [=] {
        // Tick may ask before the wait has begun, in which case the end is reckoned from now.
        float end = *until < 0 ? Time::unscaledTime() + seconds : *until;
        // Looks two frame steps ahead: with a step of 0.02 and an end at 1.00 this turns true at
        // 0.96. Answering early costs an extra picture, while answering late would leave a
        // following capture without one.
        return Time::unscaledTime() + 2 * Engine::Config().frameDelta + 1e-5f >= end;
    };
    return true;
}

bool ScriptRunner::StepLine::WaitFor(StepLine& s) {
    const auto& w = s.w;
    std::string path = w[2];
    float timeout = WaitForTimeout;
    if (w.size() > 4 || (w.size() == 4 && (!ParseFloat(w[3], timeout) || timeout <= 0))) return s.Bad("expected wait for <path> [seconds]");
    auto until = std::make_shared<float>(-1.f);
    // There is no `endsSoon` here, since the moment an object appears can't be foreseen. Tick's
    // look-ahead therefore passes this step on each waiting frame, and a capture behind it has its
    // picture requested every time.
    s.Add(
        [fail = s.Fail(), path, timeout, until] {
            if (*until < 0) *until = Time::unscaledTime() + timeout;
            // Looked up before the clock is tested, so an object that appears in the very frame of
            // the deadline still counts.
            if (GameObject::Find(path)) return true;
            if (Time::unscaledTime() >= *until) {
                fail("timed out after " + Shown(timeout) + " s waiting for " + path);
                return true;
            }
            return false;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::Frames(StepLine& s) {
    int count = 0;
    if (s.w.size() != 2 || !ParseInt(s.w[1], count, 0, 10000000)) return s.Bad("expected frames <count>");
    auto left = std::make_shared<int>(count);
    // "frames 2" is false at 2 and at 1, then true at 0, so two frames pass and the next step runs
    // in the third. "frames 0" goes straight on.
    s.Add([=] { return (*left)-- <= 0; }, true);
    // Already true with one frame still to wait, so it errs on the early side as the timed wait
    // does.
    s.runner.actions.back().endsSoon = [=] { return *left <= 1; };
    return true;
}

bool ScriptRunner::StepLine::Shot(StepLine& s) {
    if (s.w.size() != 2) return s.Bad("expected screenshot <name>");
    std::string name = s.w[1];
    // The picture stays inside the output folder.
    if (ConfinedPath placed = ConfinedPath::Inside("", name, "screenshot"); !placed) return s.Bad(placed.error);
    // The name was checked while parsing, but the folder is read and created when the step plays.
    // The ".png" is added here, so the script gives the name without it.
    s.Add(
        [fail = s.Fail(), name] {
            std::string dir = OutputDir();
            std::filesystem::create_directories(dir);
            std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
            if (!Screenshot::Capture(path))
                fail("screenshot failed: " + path);
            else
                Debug::Log("script: screenshot " + path);
            return true;
        },
        true);
    // Makes Tick ask for a picture in the frame before this step can run, as the capture reads one
    // already built.
    s.runner.actions.back().readsPicture = true;
    return true;
}

bool ScriptRunner::StepLine::Log(StepLine& s) {
    // Unlike typed text, a logged line has had its comment cut off by Load.
    std::string text = Rest(s.line, 1);
    s.Add(
        [=] {
            Debug::Log(text);
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::Quit(StepLine& s) {
    const auto& w = s.w;
    int code = 0;
    if (w.size() > 2 || (w.size() == 2 && !ParseInt(w[1], code, 0, 255))) return s.Bad("expected quit [code from 0 to 255]");
    s.Add(
        [runner = &s.runner, code] {
            Application::Quit(code);
            // Stops Tick at once, so the steps after this one don't run. Done turns true as well,
            // and the run counts as passed whatever the code is, unless a step failed earlier.
            runner->quit = true;
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::Assert(StepLine& s) {
    struct Kind {
        std::string_view name;
        bool (*parse)(StepLine&);
        // Kinds that need an operand are entered with at least three words, so their parsers read
        // the third without a test. "assert text" alone is reported as an unknown step.
        bool needsOperand = true;
    };
    static constexpr Kind kinds[] = {
        {"active", AssertActive}, {"text", AssertText}, {"value", AssertValue},
        {"on", AssertOn},         {"file", AssertFile}, {"no-overlap", AssertNoOverlap, false},
        {"field", AssertField},
    };
    if (s.w.size() >= 2)
        for (const Kind& k : kinds)
            if (k.name == s.w[1] && (s.w.size() >= 3 || !k.needsOperand)) return k.parse(s);
    return s.Bad("unknown step");
}

bool ScriptRunner::StepLine::AssertActive(StepLine& s) {
    const auto& w = s.w;
    const std::string path = w[2];
    bool want = true;
    if (w.size() > 4 || (w.size() == 4 && !ParseBool(w[3], want))) return s.Bad("expected assert active <path> [true|false]");
    s.Add(
        [fail = s.Fail(), path, want] {
            GameObject* go = GameObject::Find(path);
            // Only whether the lookup finds something is compared, so "false" passes both for a
            // missing object and for one the lookup leaves out as inactive.
            if ((go != nullptr) != want) fail("expected " + path + (want ? " active" : " inactive or absent"));
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertText(StepLine& s) {
    const std::string path = s.w[2];
    // May be empty: "assert text <path>" with nothing after it expects an empty text.
    std::string want = Rest(s.line, 3);
    s.Add(
        [fail = s.Fail(), path, want] {
            GameObject* go = GameObject::Find(path);
            std::string got;
            bool found = false;
            if (go) {
                // The input field is asked first, so an object that has both is judged by what the
                // field holds.
                if (auto* f = go->GetComponent<InputField>())
                    got = f->text, found = true;
                else if (auto* l = go->GetComponent<LabelGraphic>())
                    got = l->text, found = true;
            }
            if (!found)
                fail("no label or input field at " + path);
            else if (got != want)
                fail("text of " + path + " is \"" + got + "\", expected \"" + want + "\"");
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertValue(StepLine& s) {
    const auto& w = s.w;
    const std::string path = w[2];
    float want;
    if (w.size() != 4 || !ParseFloat(w[3], want)) return s.Bad("expected assert value <path> <number>");
    s.Add(
        [fail = s.Fail(), path, want] {
            GameObject* go = GameObject::Find(path);
            float got = 0;
            bool found = false;
            if (go) {
                // The first match decides, in this order; a scroll view is measured by its
                // vertical position alone.
                if (auto* slider = go->GetComponent<Slider>())
                    got = slider->value(), found = true;
                else if (auto* b = go->GetComponent<Scrollbar>())
                    got = b->value(), found = true;
                else if (auto* r = go->GetComponent<ScrollRect>())
                    got = r->verticalNormalizedPosition(), found = true;
            }
            if (!found)
                fail("no slider, scrollbar or scroll view at " + path);
            else if (std::fabs(got - want) > 0.001f)
                fail("value of " + path + " is " + std::to_string(got) + ", expected " + std::to_string(want));
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertOn(StepLine& s) {
    const auto& w = s.w;
    const std::string path = w[2];
    bool want = true;
    if (w.size() > 4 || (w.size() == 4 && !ParseBool(w[3], want))) return s.Bad("expected assert on <path> [true|false]");
    s.Add(
        [fail = s.Fail(), path, want] {
            GameObject* go = GameObject::Find(path);
            Toggle* t = go ? go->GetComponent<Toggle>() : nullptr;
            // A missing toggle fails the step even when "false" is expected, so a mistyped path
            // can't pass as off.
            if (!t)
                fail("no toggle at " + path);
            else if (t->isOn() != want)
                fail("toggle " + path + " is " + (t->isOn() ? "on" : "off"));
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertFile(StepLine& s) {
    const std::string path = s.w[2];
    if (s.w.size() != 3) return s.Bad("expected assert file <file>");
    s.Add(
        [fail = s.Fail(), path] {
            // Relative names start from the folder that screenshots go to: after "screenshot
            // menu", the check is "assert file menu.png".
            if (!std::filesystem::exists(OutputPath(path))) fail("no file " + OutputPath(path));
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertNoOverlap(StepLine& s) {
    if (s.w.size() > 3) return s.Bad("expected assert no-overlap [<path>]");
    const std::string path = s.w.size() == 3 ? s.w[2] : std::string();
    s.Add(
        [fail = s.Fail(), path] {
            const GameObject* under = nullptr;
            // The condition also stores the object found. Without a path `under` stays null, and
            // no lookup is made.
            if (!path.empty() && !(under = GameObject::Find(path))) {
                fail("no active object at " + path);
                return true;
            }
            const std::vector<TextOverlap> overlaps = FindTextOverlaps(DrawnTextBoxes(under));
            if (overlaps.empty()) return true;
            // Every pair on the one error line, up to a few.
            constexpr size_t shown = 6;
            std::string message = "texts overlap: ";
            for (size_t i = 0; i < overlaps.size() && i < shown; ++i) {
                const TextOverlap& o = overlaps[i];
                if (i) message += "; ";
                message += o.first.path + " (" + DescribeScreenRect(o.first.screen) + ") and " + o.second.path + " (" +
                           DescribeScreenRect(o.second.screen) + ")";
            }
            // With 8 overlaps the message lists six pairs and ends with "and 2 more".
            if (overlaps.size() > shown) message += "; and " + std::to_string(overlaps.size() - shown) + " more";
            fail(message);
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::StepLine::AssertField(StepLine& s) {
    if (s.w.size() < 5) return s.Bad("expected assert field <path> <Component>.<field> <value>");
    const std::string path = s.w[2], named = s.w[3];
    std::optional<FieldPath> field = SplitFieldPath(named);
    // Type and field are checked while parsing, so a misspelled one is reported before anything
    // plays. The parts after the field depend on the value and can't be checked until the step
    // runs.
    if (!field) return s.Bad("no component type in " + named);
    if (!field->type->isComponent) return s.Bad(field->type->name + " is not a component");
    if (field->parts.empty() || !field->type->FindField(field->parts[0]))
        return s.Bad(field->type->name + " has no field " + (field->parts.empty() ? std::string() : field->parts[0]));
    // The value is the content's JSON text of the field; a word that is not JSON is a string.
    const std::string text = Rest(s.line, 4);
    std::optional<Json> parsed = JsonIO::Parse(text, true);
    // 3 is a number, "3" in quotes is a string, and a bare word such as abc becomes the string
    // "abc".
    Json want = parsed ? *parsed : Json(text);
    s.Add(
        [fail = s.Fail(), path, named, field = *field, want] {
            GameObject* go = GameObject::Find(path);
            if (!go) {
                fail("no active object at " + path);
                return true;
            }
            // Transforms come from the object's own accessor, whichever kind it has. The type test
            // below then refuses a plain Transform when the script named a derived type.
            const Reflectable* target = field.type->IsA(Transform::StaticType()) ? go->transform() : go->GetComponent(*field.type);
            if (!target || !target->GetType().IsA(*field.type)) {
                fail("no " + field.type->name + " on " + path);
                return true;
            }
            PathWriteContext ctx;
            // Goes through the field's own writer, so the value has the form content uses, with
            // references as paths.
            Json got = AtFloatPrecision(field.type->FindField(field.parts[0])->write(*target, ctx));
            // The first part was used to find the field, so the walk starts at the second:
            // "Type.list.2.x" enters the list, takes element 2 and then its x.
            for (size_t i = 1; i < field.parts.size(); ++i) {
                const std::string& part = field.parts[i];
                int index = 0;
                // The element is copied before it is assigned, because it lives inside the value
                // being replaced. For an empty list the range is 0 to -1, so no index is accepted.
                if (got.is_object() && got.contains(part))
                    got = Json(got[part]);
                else if (got.is_array() && ParseInt(part, index, 0, static_cast<int>(got.size()) - 1))
                    got = Json(got[static_cast<size_t>(index)]);
                else {
                    fail(named + " of " + path + " has no part " + part);
                    return true;
                }
            }
            if (!SameFieldValue(got, want)) fail(named + " of " + path + " is " + got.dump() + ", expected " + want.dump());
            return true;
        },
        true);
    return true;
}

bool ScriptRunner::Parse(const std::string& line, int n) {
    // One row per step keyword (docs/scripts.md lists them all).
    struct Step {
        std::string_view name;
        bool (*parse)(StepLine&);
    };
    static constexpr Step table[] = {
        {"click", StepLine::Button},  {"press", StepLine::Button},  {"release", StepLine::Button},  {"drag", StepLine::Drag},
        {"scroll", StepLine::Scroll}, {"touch", StepLine::Touch},   {"key", StepLine::Key},         {"type", StepLine::Type},
        {"wait", StepLine::Wait},     {"frames", StepLine::Frames}, {"screenshot", StepLine::Shot}, {"log", StepLine::Log},
        {"quit", StepLine::Quit},     {"assert", StepLine::Assert},
    };
    StepLine s{*this, line, Words(line), n};
    // Stored before the step is parsed, trimmed at both ends, so that Fail can quote it later. The
    // line must hold at least one word, which Load has made sure of.
    steps[n] = line.substr(line.find_first_not_of(" \t"));
    while (!steps[n].empty() && (steps[n].back() == ' ' || steps[n].back() == '\t')) steps[n].pop_back();
    // The whole first word has to match, with case; the step parser's answer is passed on as the
    // result for the line.
    for (const Step& step : table)
        if (step.name == s.w[0]) return step.parse(s);
    return s.Bad("unknown step");
}

// Part of the library's registration.
void RegisterScriptModule() {
    // Without a script file no runner is made and Playing() stays null. When loading fails the
    // runner remains, but it is marked as failed and plays nothing. The last callback destroys it,
    // which also removes its hook.
    Engine::RegisterModule({"script", 90,
                            [] {
                                const std::string& file = Engine::Config().scriptFile;
                                if (file.empty()) return;
                                PlayingRunner() = std::make_unique<ScriptRunner>();
                                if (PlayingRunner()->LoadFile(file)) Debug::Log("script: playing " + file);
                            },
                            nullptr, [] { PlayingRunner().reset(); }});
}

}  // namespace kesh
