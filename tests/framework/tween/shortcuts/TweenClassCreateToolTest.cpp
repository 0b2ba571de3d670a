/*
 * Checks the generator that writes the tween shortcut headers, from two sides. One test expands
 * the form tables into strings and compares them with the lists written out here, without running
 * the tool. The others run the tool in temporary folders and read the results back: Generate
 * collects a whole run as a map from file name to text, so two runs can be compared with a single
 * equality, while WriteFile and CreateToClass are called directly for the template filling and the
 * failure case. The tool reports through a return value and a log callback, and the tests look at
 * both.
 */
#include "framework/tween/shortcuts/TweenClassCreateTool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/tween/shortcuts/TweenShortCutForms.h"
#include "tests/support/EngineFixture.h"

using namespace kesh::KeshGame::Tween;

namespace {

// Returns the whole file as one string. A file that cannot be opened gives an empty string, just
// as an empty file does, so callers compare the text with something that is not empty to notice a
// missing file.
std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on disk. In text mode a platform that translates
    // them would hide a difference between two runs.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of one run, by name.
std::map<std::string, std::string> Generate(const std::filesystem::path& folder, std::vector<std::string>* log = nullptr) {
    // A new tool for every run, so nothing held in one object can carry over and make a second run
    // look the same as the first.
    TweenClassCreateTool tool;
    tool.outputFolder = folder;
    // Without a log argument the tool keeps whatever callback it starts with. The pointer is
    // captured by value and the tool ends with this function, so the caller's vector only has to
    // last for the call.
    if (log) tool.log = [log](const std::string& line) { log->push_back(line); };
    // A fatal assertion cannot be used in a function that returns a value, so after a failure the
    // files are still read and returned, whatever state they are in.
    EXPECT_TRUE(tool.CreateAll());
    std::map<std::string, std::string> files;
    // The names come from the tool's own list, so a new output file joins the comparison without a
    // change here. The tool puts its files in this subfolder of outputFolder, not in outputFolder
    // itself.
    for (const std::string& name : TweenClassCreateTool::FileNames()) files[name] = Read(folder / "framework" / "tween" / "shortcuts" / name);
    return files;
}

// The short forms, target type and form name, in the order of the member tables.
const std::vector<std::string> expectedValueForms{"Camera.TweenAspect",
                                                  "Camera.TweenColor",
                                                  "Camera.TweenFarClipPlane",
                                                  "Camera.TweenNearClipPlane",
                                                  "Camera.TweenFieldOfView",
                                                  "Camera.TweenOrthoSize",
                                                  "Camera.TweenPixelRect",
                                                  "Camera.TweenRect",
                                                  "AudioSource.TweenVolume",
                                                  "AudioSource.TweenPitch",
                                                  "Light2D.TweenColor",
                                                  "Light2D.TweenIntensity",
                                                  "Light2D.TweenShadowStrength",
                                                  "LineRenderer.TweenColor",
                                                  "TrailRenderer.TweenTime",
                                                  "Transform.TweenMove",
                                                  "Transform.TweenMoveX",
                                                  "Transform.TweenMoveY",
                                                  "Transform.TweenMoveZ",
                                                  "Transform.TweenLocalMove",
                                                  "Transform.TweenLocalMoveX",
                                                  "Transform.TweenLocalMoveY",
                                                  "Transform.TweenLocalMoveZ",
                                                  "Transform.TweenRotate",
                                                  "Transform.TweenRotateX",
                                                  "Transform.TweenRotateY",
                                                  "Transform.TweenRotateZ",
                                                  "Transform.TweenRotateQuaternion",
                                                  "Transform.TweenLocalRotate",
                                                  "Transform.TweenLocalRotateX",
                                                  "Transform.TweenLocalRotateY",
                                                  "Transform.TweenLocalRotateZ",
                                                  "Transform.TweenLocalRotateQuaternion",
                                                  "Transform.TweenScale",
                                                  "Transform.TweenScaleX",
                                                  "Transform.TweenScaleY",
                                                  "Transform.TweenScaleZ",
                                                  "Transform.TweenShakePosition",
                                                  "Transform.TweenShakeRotation",
                                                  "Transform.TweenShakeScale",
                                                  "Transform.TweenPunchPosition",
                                                  "Transform.TweenPunchScale",
                                                  "Transform.TweenPunchRotation",
                                                  "SpriteRenderer.TweenColor",
                                                  "SpriteRenderer.TweenFade",
                                                  "CanvasGroup.TweenFade",
                                                  "Graphic.TweenColor",
                                                  "Graphic.TweenFade",
                                                  "Image.TweenFillAmount",
                                                  "RawImage.TweenUVRect",
                                                  "RawImage.TweenUVRectX",
                                                  "RawImage.TweenUVRectY",
                                                  "RawImage.TweenUVRectW",
                                                  "RawImage.TweenUVRectH",
                                                  "LayoutElement.TweenFlexibleSize",
                                                  "LayoutElement.TweenMinSize",
                                                  "LayoutElement.TweenPreferredSize",
                                                  "Outline.TweenColor",
                                                  "Outline.TweenFade",
                                                  "Outline.TweenEffectDistance",
                                                  "RectTransform.TweenAnchorPos",
                                                  "RectTransform.TweenAnchorPosX",
                                                  "RectTransform.TweenAnchorPosY",
                                                  "RectTransform.TweenAnchorPos3D",
                                                  "RectTransform.TweenAnchorPos3DX",
                                                  "RectTransform.TweenAnchorPos3DY",
                                                  "RectTransform.TweenAnchorPos3DZ",
                                                  "RectTransform.TweenAnchorMax",
                                                  "RectTransform.TweenAnchorMin",
                                                  "RectTransform.TweenSizeDelta",
                                                  "ScrollRect.TweenNormalizedPos",
                                                  "ScrollRect.TweenHorizontalNormalizedPos",
                                                  "ScrollRect.TweenVerticalNormalizedPos",
                                                  "Scrollbar.TweenValue",
                                                  "Scrollbar.TweenSize",
                                                  "Slider.TweenValue",
                                                  "IProgressBar.TweenValue"};

// Target type, form name and parameter class (F, V, C, R).
const std::vector<std::string> expectedParamForms{"Camera.TweenAspect F",
                                                  "Camera.TweenColor C",
                                                  "Camera.TweenFarClipPlane F",
                                                  "Camera.TweenNearClipPlane F",
                                                  "Camera.TweenFieldOfView F",
                                                  "Camera.TweenOrthoSize F",
                                                  "Camera.TweenPixelRect R",
                                                  "Camera.TweenRect R",
                                                  "Renderer.TweenMaterial F",
                                                  "AudioSource.TweenVolume F",
                                                  "AudioSource.TweenPitch F",
                                                  "Light2D.TweenColor C",
                                                  "Light2D.TweenIntensity F",
                                                  "Light2D.TweenShadowStrength F",
                                                  "TrailRenderer.TweenResize F",
                                                  "TrailRenderer.TweenTime F",
                                                  "Transform.TweenMove V",
                                                  "Transform.TweenMoveX F",
                                                  "Transform.TweenMoveY F",
                                                  "Transform.TweenMoveZ F",
                                                  "Transform.TweenLocalMove V",
                                                  "Transform.TweenMoveLocalMove V",
                                                  "Transform.TweenLocalMoveX F",
                                                  "Transform.TweenLocalMoveY F",
                                                  "Transform.TweenLocalMoveZ F",
                                                  "Transform.TweenRotate V",
                                                  "Transform.TweenRotateX F",
                                                  "Transform.TweenRotateY F",
                                                  "Transform.TweenRotateZ F",
                                                  "Transform.TweenLocalRotate V",
                                                  "Transform.TweenLocalRotateX F",
                                                  "Transform.TweenLocalRotateY F",
                                                  "Transform.TweenLocalRotateZ F",
                                                  "Transform.TweenScale V",
                                                  "Transform.TweenScale F",
                                                  "Transform.TweenScaleX F",
                                                  "Transform.TweenScaleY F",
                                                  "Transform.TweenScaleZ F",
                                                  "Transform.TweenShakePosition V",
                                                  "Transform.TweenShakeRotation V",
                                                  "Transform.TweenShakeScale V",
                                                  "Transform.TweenPunchPosition V",
                                                  "Transform.TweenPunchScale V",
                                                  "Transform.TweenPunchRotation V",
                                                  "SpriteRenderer.TweenColor C",
                                                  "SpriteRenderer.TweenFade F",
                                                  "CanvasGroup.TweenFade F",
                                                  "Graphic.TweenColor C",
                                                  "Graphic.TweenFade F",
                                                  "Image.TweenFillAmount F",
                                                  "RawImage.TweenUVRect R",
                                                  "RawImage.TweenUVRectX F",
                                                  "RawImage.TweenUVRectY F",
                                                  "RawImage.TweenUVRectW F",
                                                  "RawImage.TweenUVRectH F",
                                                  "Outline.TweenColor C",
                                                  "Outline.TweenFade F",
                                                  "RectTransform.TweenAnchorPosX F",
                                                  "RectTransform.TweenAnchorPosY F",
                                                  "RectTransform.TweenAnchorPos3D V",
                                                  "RectTransform.TweenAnchorPos3DX F",
                                                  "RectTransform.TweenAnchorPos3DY F",
                                                  "RectTransform.TweenAnchorPos3DZ F",
                                                  "ScrollRect.TweenHorizontalNormalizedPos F",
                                                  "ScrollRect.TweenVerticalNormalizedPos F",
                                                  "Scrollbar.TweenValue F",
                                                  "Scrollbar.TweenSize F",
                                                  "Slider.TweenValue F",
                                                  "IProgressBar.TweenValue F"};

// Shortens the parameter class to its first letter, the form used in the list above. Classes that
// begin with the same letter would look alike in the comparison.
std::string Letter(const std::string& paramClass) { return paramClass.substr(0, 1); }

// Expands both form tables with macros that record a string for each entry. The vectors are
// compared element by element, so a form that is added, removed, repeated or moved in the tables
// fails here until the matching list above is changed too. The two lists are not subsets of each
// other: Renderer.TweenMaterial has only a parameter form, and LineRenderer.TweenColor only a
// value form.
TEST(TweenClassCreateTool, TheFormsWrittenAreExactlyTheShortFormsOfTheMemberTables) {
    std::vector<std::string> valueForms, paramForms;
// Adjacent string literals join, so the target Camera and the form TweenAspect become
// "Camera.TweenAspect". The other columns are needed only to match the table's argument count.
#define VALUE_FORM(form, Class, Target, Value, shape, get) valueForms.push_back(#Target "." #form);
// The letter at the end is needed because a target can have two forms of one name:
// Transform.TweenScale appears once with V and once with F. It is the form's name that is recorded
// here, not the member's.
#define PARAM_FORM(form, member, Class, Target, ParamClass, shape, Value, get) \
    paramForms.push_back(std::string(#Target "." #form " ") + Letter(#ParamClass));
    KESH_TWEEN_VALUE_FORMS(VALUE_FORM)
    KESH_TWEEN_PARAM_FORMS(PARAM_FORM)
#undef VALUE_FORM
#undef PARAM_FORM
    EXPECT_EQ(valueForms, expectedValueForms);
    // A mismatch in the value forms does not stop the test, so one run reports on both tables.
    EXPECT_EQ(paramForms, expectedParamForms);
}

// Compares three runs: into a new folder, over the existing output, and into a second folder.
// Equal maps mean equal file names and equal bytes, so the output may not depend on earlier files,
// on the location, or on anything that changes between runs, such as the time.
TEST(TweenClassCreateTool, RunningItAgainGivesTheSameFiles) {
    kesh::test::TempDir first, second;
    std::vector<std::string> log;
    // Only this run passes a log, so the count below covers one run and not all three.
    auto once = Generate(first.path(), &log);
    // One line per file written.
    EXPECT_EQ(log, std::vector<std::string>(TweenClassCreateTool::FileNames().size(), "创建完成"));
    // Over its own output, with a stale file among it, and into a new folder.
    std::ofstream(first.path() / "framework" / "tween" / "shortcuts" / "TweenToShortCutExtensions.h") << "stale";
    // The line before overwrote a whole header with the word "stale", and its temporary stream was
    // closed at the end of that statement, so the text is on disk by now. A tool that skipped
    // existing files, or appended to them, would return a different map here.
    auto again = Generate(first.path());
    auto elsewhere = Generate(second.path());
    EXPECT_EQ(again, once);
    // Fails if the path of the output folder finds its way into the generated text.
    EXPECT_EQ(elsewhere, once);
    // Every file has to carry the generator's marker. The file name is added to the message
    // because the loop would otherwise not say which one lacks it. The count that follows includes
    // every entry of the folder, so a temporary file left by the tool would fail the test as well.
    for (const auto& [name, text] : once) EXPECT_NE(text.find("Written by the tween class generator"), std::string::npos) << name;
    // Nothing is left beside the files.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(first.path() / "framework" / "tween" / "shortcuts"), {}),
              static_cast<long>(TweenClassCreateTool::FileNames().size()));
}

// Calls WriteFile directly with a small template, which makes the exact spacing visible. The cases
// cover no member, one member and two members.
TEST(TweenClassCreateTool, TheJoinedMemberTextsTakeThePlaceholderOfTheClassTemplate) {
    kesh::test::TempDir folder;
    TweenClassCreateTool tool;
    tool.outputFolder = folder.path();
    // Only {0} is a placeholder; the braces of the class body must come through unchanged. The
    // four spaces in front of it indent the first member, which is why "int a;" carries no indent
    // of its own while the later "    int b;" does.
    const std::string temp = "class A {\n    {0}\n};\n";
    struct Case {
        std::vector<std::string> data;
        const char* written;
    } cases[] = {
        {{}, "class A {\n    \n};\n"},
        {{"int a;"}, "class A {\n    int a;\n};\n"},
        {{"int a;", "    int b;"}, "class A {\n    int a;\n\n    int b;\n};\n"},
    };
    // Members are joined with an empty line between them and none after the last. An empty list
    // therefore leaves just the template's four spaces on that line, as the first case expects.
    for (const Case& c : cases) {
        // Each case writes the same A.h, so the later ones also show that a file is replaced and
        // not extended. The assertion is fatal because after a failed write the text read below
        // would be left over from the case before.
        ASSERT_TRUE(tool.WriteFile(c.data, temp, "A.h"));
        EXPECT_EQ(Read(folder.path() / "framework" / "tween" / "shortcuts" / "A.h"), c.written);
    }
}

// Makes the output folder impossible to create and expects an orderly failure: a false result, one
// log line that is not the success line, and the obstacle left as it was.
TEST(TweenClassCreateTool, AFolderThatCannotBeWrittenFailsWithoutTheDoneLine) {
    kesh::test::TempDir folder;
    // A regular file takes the name of the first folder the tool needs, so no directory can be
    // made under it. This does not rely on permissions, which may not hold back a privileged user.
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool runs.
    std::ofstream(folder.path() / "framework") << "a file where the folder should be";
    TweenClassCreateTool tool;
    tool.outputFolder = folder.path();
    std::vector<std::string> log;
    tool.log = [&log](const std::string& line) { log.push_back(line); };
    // A single generator step is enough here, and it keeps the expected number of log lines at
    // one.
    EXPECT_FALSE(tool.CreateToClass());
    // Fatal, because the next line reads the first element and the vector could be empty.
    ASSERT_EQ(log.size(), 1u);
    // The wording of the failure message is left open; it only has to differ from the line that
    // reports success.
    EXPECT_NE(log[0], "创建完成");
    // The tool must not delete or overwrite the file to make room for its folder.
    EXPECT_EQ(Read(folder.path() / "framework"), "a file where the folder should be");
}

}  // namespace
