#include "engine/testing/ScriptRunner.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace kesh {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The rest of `line` after its first `skip` words.
std::string Rest(const std::string& line, int skip) {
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
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out);
}

// A whole number in [lo, hi], digits only (a leading '-' when lo < 0).
bool ParseInt(const std::string& s, int& out, int lo, int hi) {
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
    if (p.is_relative()) p = std::filesystem::path(OutputDir()) / p;
    return p.string();
}

std::string Shown(float seconds) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << seconds;
    return out.str();
}

// The runner of the executable's --script file.
std::unique_ptr<ScriptRunner>& PlayingRunner() {
    static std::unique_ptr<ScriptRunner> r;
    return r;
}

}  // namespace

Vector2 ScriptRunner::DesignToScreen(Vector2 d) {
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
    GameObject* go = GameObject::Find(p.path);
    if (!go) return false;
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    Canvas* canvas = rt ? go->GetComponentInParent<Canvas>() : nullptr;
    bool worldCanvas = canvas && canvas->rootCanvas()->renderMode == RenderMode::WorldSpace;
    if (rt && !worldCanvas) {
        screen = RectTransformUtility::ScreenRect(rt).center();
        return true;
    }
    // World objects and world-space canvases: the centre through the main camera; an object with
    // a 2D collider is tapped where a player would, at the middle of its shape.
    Vector3 world = rt ? Vector3(RectTransformUtility::ScreenRect(rt).center()) : go->transform()->position();
    if (!rt)
        if (auto* collider = go->GetComponent<Collider2D>(); collider && collider->enabled())
            if (Bounds b = collider->bounds(); b.extents.x > 0 || b.extents.y > 0) world = b.center;
    if (Camera* cam = Camera::main()) {
        Vector3 design = cam->WorldToScreenPoint(world);
        screen = DesignToScreen({design.x, design.y});
    } else {
        screen = world;
    }
    return true;
}

ScriptRunner::ScriptRunner() {
    // Before the input frame starts, so injected events count this frame.
    hook = Engine::AddHook(
        EnginePhase::Input, [this] { Tick(); }, -75);
}

ScriptRunner::~ScriptRunner() { Engine::RemoveHook(hook); }

void ScriptRunner::Fail(int line, const std::string& message, bool namingStep) {
    std::string text = source + ":" + std::to_string(line) + ": " + message;
    if (namingStep)
        if (auto it = steps.find(line); it != steps.end()) text += " (step '" + it->second + "')";
    Debug::LogError(text);
    failed = true;
    Application::Quit(1);
}

bool ScriptRunner::FinishRun(int frames) {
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
    bool ok = true;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A typed text is the whole rest of its line.
        auto w = Words(line);
        if (w.empty() || w[0] != "type") line = StripComment(line);
        if (Words(line).empty()) continue;
        if (!Parse(line, number)) ok = false;
    }
    return ok;
}

bool ScriptRunner::LoadFile(const std::string& path) {
    FileContent<std::string> text = FileRead::Text(path);
    if (!text) {
        Debug::LogError("script " + text.error);
        failed = true;
        Application::Quit(1);
        return false;
    }
    return Load(*text.value, path);
}

bool ScriptRunner::Done() const { return failed || quit || next >= actions.size(); }

void ScriptRunner::Tick() {
    while (!failed && !quit && next < actions.size()) {
        Action& a = actions[next];
        bool finished = a.run();
        if (!finished) return;
        ++next;
        if (next == actions.size() && !failed) Debug::Log(source + ": done");
        if (!a.instant) return;
    }
}

bool ScriptRunner::RunToEnd(int maxFrames) {
    for (int i = 0; i < maxFrames && !Done(); ++i) Engine::Step(1);
    if (!FinishRun(maxFrames)) return false;
    // Let the last step's effects (a release, a key) reach the frame after it.
    if (!failed) Engine::Step(1);
    return !failed && Done();
}

bool ScriptRunner::Run(const std::string& text, int maxFrames) {
    ScriptRunner runner;
    if (!runner.Load(text)) return false;
    return runner.RunToEnd(maxFrames);
}

bool ScriptRunner::Parse(const std::string& line, int n) {
    auto w = Words(line);
    const std::string& cmd = w[0];
    steps[n] = line.substr(line.find_first_not_of(" \t"));
    while (!steps[n].empty() && (steps[n].back() == ' ' || steps[n].back() == '\t')) steps[n].pop_back();
    auto add = [&](std::function<bool()> run, bool instant = false) { actions.push_back({n, std::move(run), instant}); };
    auto where = [this, n](const PointArg& p, Vector2& out) {
        if (!p.isPath) {
            out = DesignToScreen(p.design);
            return true;
        }
        if (ResolvePoint(p.path, out)) return true;
        Fail(n, "no active object at " + p.path);
        return false;
    };
    auto bad = [&](const std::string& why) {
        Fail(n, why + ": " + line, false);
        return false;
    };

    if (cmd == "click" || cmd == "press" || cmd == "release") {
        size_t i = 1;
        PointArg p;
        if (!ReadPoint(w, i, p) || i != w.size()) return bad("expected a point");
        bool down = cmd != "release";
        add([=] {
            Vector2 s;
            if (!where(p, s)) return true;
            Input::InjectMouseMove(s);
            Input::InjectMouseButton(0, down);
            return true;
        });
        if (cmd == "click")
            add([] {
                Input::InjectMouseButton(0, false);
                return true;
            });
        return true;
    }
    if (cmd == "drag") {
        size_t i = 1;
        PointArg from, to;
        if (!ReadPoint(w, i, from) || i >= w.size() || w[i] != "to") return bad("expected drag <point> to <point>");
        ++i;
        if (!ReadPoint(w, i, to)) return bad("expected a target point");
        int frames = 10;
        if (i + 1 < w.size() && w[i] == "frames") {
            if (!ParseInt(w[i + 1], frames, 1, 100000)) return bad("expected a frame count from 1 to 100000");
            i += 2;
        }
        if (i != w.size()) return bad("unexpected words");
        auto start = std::make_shared<Vector2>(), end = std::make_shared<Vector2>();
        add([=] {
            if (!where(from, *start) || !where(to, *end)) return true;
            Input::InjectMouseMove(*start);
            Input::InjectMouseButton(0, true);
            return true;
        });
        for (int f = 1; f <= frames; ++f) {
            float t = static_cast<float>(f) / static_cast<float>(frames);
            add([=] {
                Input::InjectMouseMove(*start + (*end - *start) * t);
                return true;
            });
        }
        add([] {
            Input::InjectMouseButton(0, false);
            return true;
        });
        return true;
    }
    if (cmd == "scroll") {
        float dx, dy;
        size_t i = 4;
        PointArg p;
        if (w.size() < 5 || !ParseFloat(w[1], dx) || !ParseFloat(w[2], dy) || w[3] != "at" || !ReadPoint(w, i, p) || i != w.size())
            return bad("expected scroll <dx> <dy> at <point>");
        add([=] {
            Vector2 s;
            if (!where(p, s)) return true;
            Input::InjectMouseMove(s);
            Input::InjectScroll({dx, dy});
            return true;
        });
        return true;
    }
    if (cmd == "touch") {
        static const std::map<std::string, TouchPhase> phases = {
            {"down", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"up", TouchPhase::Ended}, {"cancel", TouchPhase::Canceled}};
        size_t i = 3;
        PointArg p;
        int finger = 0;
        if (w.size() < 4 || !ParseInt(w[1], finger, 0, 63) || !phases.count(w[2]) || !ReadPoint(w, i, p) || i != w.size())
            return bad("expected touch <finger> down|move|up|cancel <point>");
        TouchPhase phase = phases.at(w[2]);
        add([=] {
            Vector2 s;
            if (!where(p, s)) return true;
            Input::InjectTouch(finger, phase, s);
            return true;
        });
        return true;
    }
    if (cmd == "key") {
        KeyCode key;
        if (w.size() < 2 || w.size() > 3 || !ParseKey(w[1], key)) return bad("expected key <name> [down|up]");
        std::string mode = w.size() == 3 ? w[2] : "";
        if (!mode.empty() && mode != "down" && mode != "up") return bad("expected down or up");
        add([=] {
            Input::InjectKey(key, mode != "up");
            return true;
        });
        if (mode.empty())
            add([=] {
                Input::InjectKey(key, false);
                return true;
            });
        return true;
    }
    if (cmd == "type") {
        std::string text = Rest(line, 1);
        add([=] {
            Input::InjectText(text);
            return true;
        });
        return true;
    }
    if (cmd == "wait" && w.size() >= 3 && w[1] == "for") {
        std::string path = w[2];
        float timeout = WaitForTimeout;
        if (w.size() > 4 || (w.size() == 4 && (!ParseFloat(w[3], timeout) || timeout <= 0)))
            return bad("expected wait for <path> [seconds]");
        auto until = std::make_shared<float>(-1.f);
        add(
            [this, path, timeout, until, n] {
                if (*until < 0) *until = Time::unscaledTime() + timeout;
                if (GameObject::Find(path)) return true;
                if (Time::unscaledTime() >= *until) {
                    Fail(n, "timed out after " + Shown(timeout) + " s waiting for " + path);
                    return true;
                }
                return false;
            },
            true);
        return true;
    }
    if (cmd == "wait") {
        float seconds;
        if (w.size() != 2 || !ParseFloat(w[1], seconds) || seconds < 0) return bad("expected wait <seconds>");
        auto until = std::make_shared<float>(-1.f);
        add(
            [=] {
                if (*until < 0) *until = Time::unscaledTime() + seconds;
                return Time::unscaledTime() + 1e-5f >= *until;
            },
            true);
        return true;
    }
    if (cmd == "frames") {
        int count = 0;
        if (w.size() != 2 || !ParseInt(w[1], count, 0, 10000000)) return bad("expected frames <count>");
        auto left = std::make_shared<int>(count);
        add([=] { return (*left)-- <= 0; }, true);
        return true;
    }
    if (cmd == "screenshot") {
        if (w.size() != 2) return bad("expected screenshot <name>");
        std::string name = w[1];
        add(
            [this, name, n] {
                std::string dir = OutputDir();
                std::filesystem::create_directories(dir);
                std::string path = (std::filesystem::path(dir) / (name + ".png")).string();
                if (!Screenshot::Capture(path))
                    Fail(n, "screenshot failed: " + path);
                else
                    Debug::Log("script: screenshot " + path);
                return true;
            },
            true);
        return true;
    }
    if (cmd == "log") {
        std::string text = Rest(line, 1);
        add(
            [=] {
                Debug::Log(text);
                return true;
            },
            true);
        return true;
    }
    if (cmd == "quit") {
        int code = 0;
        if (w.size() > 2 || (w.size() == 2 && !ParseInt(w[1], code, 0, 255))) return bad("expected quit [code from 0 to 255]");
        add(
            [this, code] {
                Application::Quit(code);
                quit = true;
                return true;
            },
            true);
        return true;
    }
    if (cmd == "assert" && w.size() >= 3) {
        const std::string kind = w[1];
        const std::string path = w[2];
        if (kind == "active") {
            bool want = true;
            if (w.size() > 4 || (w.size() == 4 && !ParseBool(w[3], want))) return bad("expected assert active <path> [true|false]");
            add(
                [this, path, want, n] {
                    GameObject* go = GameObject::Find(path);
                    if ((go != nullptr) != want) Fail(n, "expected " + path + (want ? " active" : " inactive or absent"));
                    return true;
                },
                true);
            return true;
        }
        if (kind == "text") {
            std::string want = Rest(line, 3);
            add(
                [this, path, want, n] {
                    GameObject* go = GameObject::Find(path);
                    std::string got;
                    bool found = false;
                    if (go) {
                        if (auto* f = go->GetComponent<InputField>())
                            got = f->text, found = true;
                        else if (auto* l = go->GetComponent<LabelGraphic>())
                            got = l->text, found = true;
                    }
                    if (!found)
                        Fail(n, "no label or input field at " + path);
                    else if (got != want)
                        Fail(n, "text of " + path + " is \"" + got + "\", expected \"" + want + "\"");
                    return true;
                },
                true);
            return true;
        }
        if (kind == "value") {
            float want;
            if (w.size() != 4 || !ParseFloat(w[3], want)) return bad("expected assert value <path> <number>");
            add(
                [this, path, want, n] {
                    GameObject* go = GameObject::Find(path);
                    float got = 0;
                    bool found = false;
                    if (go) {
                        if (auto* s = go->GetComponent<Slider>())
                            got = s->value(), found = true;
                        else if (auto* b = go->GetComponent<Scrollbar>())
                            got = b->value(), found = true;
                        else if (auto* r = go->GetComponent<ScrollRect>())
                            got = r->verticalNormalizedPosition(), found = true;
                    }
                    if (!found)
                        Fail(n, "no slider, scrollbar or scroll view at " + path);
                    else if (std::fabs(got - want) > 0.001f)
                        Fail(n, "value of " + path + " is " + std::to_string(got) + ", expected " + std::to_string(want));
                    return true;
                },
                true);
            return true;
        }
        if (kind == "on") {
            bool want = true;
            if (w.size() > 4 || (w.size() == 4 && !ParseBool(w[3], want))) return bad("expected assert on <path> [true|false]");
            add(
                [this, path, want, n] {
                    GameObject* go = GameObject::Find(path);
                    Toggle* t = go ? go->GetComponent<Toggle>() : nullptr;
                    if (!t)
                        Fail(n, "no toggle at " + path);
                    else if (t->isOn() != want)
                        Fail(n, "toggle " + path + " is " + (t->isOn() ? "on" : "off"));
                    return true;
                },
                true);
            return true;
        }
        if (kind == "file") {
            if (w.size() != 3) return bad("expected assert file <file>");
            add(
                [this, path, n] {
                    if (!std::filesystem::exists(OutputPath(path))) Fail(n, "no file " + OutputPath(path));
                    return true;
                },
                true);
            return true;
        }
    }
    return bad("unknown step");
}

// Part of the library's registration.
void RegisterScriptModule() {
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
