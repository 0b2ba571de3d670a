/*
 * Plays a fixed sequence in a coroutine: reveal a text, check another label's line starts, step a
 * group, then open and close a blur. Start runs it only when all five references are set. Run
 * tests the parts again after waiting, because they may be destroyed while it is suspended; Show
 * does the same for the label.
 */
#include "app/demo/TextEffectsDemo.h"

#include "engine/core/Debug.h"
#include "engine/text/TextLayout.h"

namespace kesh::demo {

void TextEffectsDemo::Start() {
    if (!shower || !ruleText || !group || !blur || !status) {
        Debug::LogError("text effects demo: a part is missing");
        return;
    }
    StartCoroutine(Run());
}

Routine TextEffectsDemo::Run() {
    Show("revealing");
    co_await WaitForSeconds{0.3f};
    if (!shower) co_return;
    shower->GradualText(revealText);
    // The first glyph starts two frames after the text is taken.
    co_await WaitFrames{3};
    while (shower && shower->IsGradualing()) co_await NextFrame{};
    if (!ruleText || !group || !blur) co_return;
    // The rule has rewrapped its label by now: no line starts with a listed mark.
    TextInfo info = ruleText->GenerateTextInfo();
    std::vector<int> starts = TextSymbolProcessing::LineStarts(info, ruleText->GetText());
    // Line starts are compared with code points, not bytes: three Chinese characters are three
    // points but nine UTF-8 bytes.
    std::vector<std::uint32_t> points = DecodeUtf8(ruleText->GetText());
    TextSymbolProcessing rule;
    bool kept = true;
    // Begins at the second line, as the first starts with the text and not at a wrap. A start at
    // or past the end of the text has no mark to test and is skipped.
    for (size_t i = 1; i < starts.size(); ++i)
        if (starts[i] < static_cast<int>(points.size()) &&
            rule.IsForbiddenLineStart(static_cast<char32_t>(points[static_cast<size_t>(starts[i])])))
            kept = false;
    group->SetIndex(3);
    Show(std::string("revealed / line rule ") + (kept ? "kept" : "broken") + " / group 3");
    co_await WaitForSeconds{1.5f};
    if (!group || !blur) co_return;
    group->SetIndex(1);
    blur->OpneEffect(0.5f);
    // Waits 0.2 s beyond the 0.5 passed to OpneEffect before the label reports the blur as open.
    co_await WaitForSeconds{0.7f};
    if (!blur) co_return;
    Show(std::string("revealed / line rule ") + (kept ? "kept" : "broken") + " / group 1 / blur open");
    co_await WaitForSeconds{1.5f};
    if (!blur) co_return;
    blur->CloseEffect(0.5f);
    co_await WaitForSeconds{0.7f};
    Show(std::string("revealed / line rule ") + (kept ? "kept" : "broken") + " / group 1 / blur closed");
    Debug::Log("text effects demo: done");
}

void TextEffectsDemo::Show(const std::string& line) {
    if (status) status->SetText(line);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::TextEffectsDemo) {
    using T = kesh::demo::TextEffectsDemo;
    KESH_FIELDS(T, shower, ruleText, group, blur, status, revealText);
}
