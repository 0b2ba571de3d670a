#pragma once
// ScriptRunner: plays a text file of input steps frame by frame (the executable's --script FILE),
// for demos and tests. One step per line; '#' starts a comment. Points are design pixels
// (1920 x 1080, origin at the lower left, y up) or the hierarchy path of an object (its
// rectangle's centre, or its position through the main camera for world objects).
//
//   click <point>                      press and release the left button (two frames)
//   press <point> / release <point>    left button down or up there
//   drag <point> to <point> [frames N] press, move over N frames (default 10), release
//   scroll <dx> <dy> at <point>        mouse wheel
//   touch <finger> down|move|up|cancel <point>
//   key <name> [down|up]               Return, Escape, Backspace, Tab, Space, arrows, a letter...;
//                                      without down/up: pressed this frame, released the next
//   type <text>                        typed text (the rest of the line)
//   wait <seconds> / frames <count>    the next step runs that much later, in the same frame the wait ends
//   wait for <path> [seconds]          until the object is active (fails after 5 s by default)
//   screenshot <name>                  <screenshot folder or data folder>/<name>.png
//   log <text>
//   assert active <path> [true|false]
//   assert text <path> <text>          a label's or input field's text equals the rest of the line
//   assert value <path> <number>       a slider's or scrollbar's value, or a scroll view's vertical
//                                      normalized position, within 0.001
//   assert on <path> [true|false]      a toggle's state
//   assert file <file>                 a file exists (relative: to the screenshot folder, else the data folder)
//   assert no-overlap [<path>]         no two drawn texts under the path (every canvas without one)
//                                      lie over each other (TextBoxes.h)
//   assert field <path> <Component>.<field>[.<part>...] <value>
//                                      a component's field, as the content writes it (JSON; a word
//                                      that is not JSON is a string), numbers at float precision,
//                                      references as paths, assets by name
//   quit [code]
//
// '#' starts a comment at the start of a line or after white space, outside double quotes
// (a `type` line is all text). A failed assertion or a malformed step logs an error
// ("<file>:<line>: ...", naming the step) and ends the run with Application::Quit(1); so does a
// step still running when the run ends (FinishRun). docs/scripts.md has the full syntax.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace kesh {

class GameObject;

class ScriptRunner {
public:
    ScriptRunner();
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Parses the steps; false (with errors logged and the run ended) when a line is malformed.
    bool Load(const std::string& text, const std::string& source = "script");
    bool LoadFile(const std::string& path);
    // Runs the steps due this frame (the engine calls it in the input phase).
    void Tick();
    bool Done() const;
    bool Failed() const { return failed; }
    // At the end of a run: a step that has not finished fails the script. True when it passed.
    bool FinishRun(int frames);
    // The runner playing the executable's --script file, if any.
    static ScriptRunner* Playing();
    static constexpr float WaitForTimeout = 5;

    // Steps the engine until the script ends or `maxFrames` pass; true when every step passed.
    bool RunToEnd(int maxFrames = 100000);
    // Convenience: loads and runs `text`.
    static bool Run(const std::string& text, int maxFrames = 100000);

    // Where a point or path lies on screen, in screen pixels; false when the path is not found.
    static bool ResolvePoint(const std::string& pointOrPath, Vector2& screen);
    static Vector2 DesignToScreen(Vector2 design);

private:
    struct Action {
        int line = 0;
        // Returns true when finished; false to run again next frame.
        std::function<bool()> run;
        bool instant = false;  // the next action may run in the same frame
        bool readsPicture = false;  // a capture: the frame before it must build its picture
        // For an instant step that waits: whether it may end by the frame after next. None: at once.
        std::function<bool()> endsSoon;
    };
    struct StepLine;
    bool Parse(const std::string& line, int number);
    // Logs "<file>:<line>: message", with the step's text unless it is already part of it.
    void Fail(int line, const std::string& message, bool namingStep = true);
    std::vector<Action> actions;
    size_t next = 0;
    int hook = 0;
    bool failed = false;
    bool quit = false;  // a quit step ran: the rest is not played
    std::string source;
    std::map<int, std::string> steps;  // line number to step text
};

}  // namespace kesh
