/*
 * Checks the glyph-by-glyph text reveal: timing, the path and alpha of a glyph, skipped
 * characters, cancelling, long text and losing the text midway. GradualText starts a reveal, but
 * the work happens over the following frames, so each test steps time before it reads the result.
 * Movers are child objects of the label that write into the shower's vertex and colour lists, and
 * a finished reveal leaves none behind.
 */
#include "game/progression/ShowerGradualHelper.h"

#include "engine/core/Lifecycle.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class ShowerGradualHelperTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Shower");
        label = go->AddComponent<TextMeshLabel>();
        label->settings.rectSize = {4000, 400};
        shower = go->AddComponent<ShowerGradualHelper>();
        // Glyphs start 0.1 s apart and each takes 0.5 s to land, so several are under way at once.
        shower->selfGradualTime = 0.1f;
        shower->keepTime = 0.5f;
        shower->offset = {0, 30, 0};
    }
    // Alpha of every corner of each visible character, as pushed to the text.
    std::vector<int> Alphas() const {
        std::vector<int> out;
        // A space has an entry here but is not visible, so the list has one value per drawn glyph:
        // "a b" gives two. Corner 0 stands for its whole glyph.
        for (const auto& c : label->textInfo.characterInfo)
            if (c.isVisible) out.push_back(c.colors[0].a);
        return out;
    }
    int Movers() const { return static_cast<int>(label->transform()->Children().size()); }
    TextMeshLabel* label = nullptr;
    ShowerGradualHelper* shower = nullptr;
};

TEST_F(ShowerGradualHelperTest, RevealsOneGlyphAfterAnotherAndEndsFullyShown) {
    shower->GradualText("abc");
    Step(1);  // the copies are taken, nothing started yet
    EXPECT_EQ(Alphas(), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(shower->IsGradualing());
    Step(1);
    EXPECT_TRUE(shower->IsGradualing());
    EXPECT_EQ(shower->indexCount, 1);
    // Just past one interval of 0.1 s: the second glyph has started and the third has not. A
    // started glyph begins at alpha 128, not 0, hence the lower bound.
    StepSeconds(0.12f);
    std::vector<int> a = Alphas();
    EXPECT_GE(a[0], 128);
    EXPECT_GE(a[1], 128);
    EXPECT_EQ(a[2], 0);
    StepSeconds(1.0f);
    EXPECT_FALSE(shower->IsGradualing());
    EXPECT_EQ(label->settings.color.a, 1);
    EXPECT_EQ(Alphas(), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(Movers(), 0);
}

TEST_F(ShowerGradualHelperTest, MoverFollowsTheAlphaCurveAndLandsInPlace) {
    shower->GradualText("a");
    Step(4);
    ASSERT_EQ(shower->moveList.size(), 1u);
    TMPVertexMove* move = shower->moveList[0].get();
    ASSERT_NE(move, nullptr);
    const Vector3 target = move->tarVertexs[1];
    struct Case {
        float t;
        int alpha;
    };
    // Alpha runs from 128 to 255: at 0.5 it is 128 + 63.5, cut to 191. Values outside 0 to 1 are
    // clamped, so -1 acts as 0 and 2 as 1.
    for (Case c : {Case{0, 128}, Case{0.5f, 191}, Case{1, 255}, Case{-1, 128}, Case{2, 255}}) {
        move->VertexMoveChange(c.t);
        // The share of the way still to go. At t 0.5 it is 0.5, so the corner is 5 left of its
        // place and 20 above it.
        float k = 1 - std::clamp(c.t, 0.f, 1.f);
        Vector3 v = shower->vertexsList[0][1];
        // Corner 1 starts at (-s, +s) from its place, plus the offset.
        EXPECT_FLOAT_EQ(v.x, target.x - 10 * k) << c.t;
        EXPECT_FLOAT_EQ(v.y, target.y + (10 + 30) * k) << c.t;
        EXPECT_EQ(shower->colorsList[0][1].a, c.alpha) << c.t;
    }
}

TEST_F(ShowerGradualHelperTest, CharactersWithoutQuadsAreSkipped) {
    shower->keepTime = 0;
    shower->GradualText("a b");
    Step(4);
    EXPECT_EQ(Alphas(), (std::vector<int>{255, 0}));  // with keepTime 0 a glyph lands at once
    StepSeconds(0.1f);
    EXPECT_EQ(shower->indexCount, 2);  // the space's mover went at once
    StepSeconds(0.2f);
    EXPECT_FALSE(shower->IsGradualing());
    EXPECT_EQ(Alphas(), (std::vector<int>{255, 255}));
    EXPECT_EQ(Movers(), 0);
    // A character past the text is skipped too.
    TMPVertexMove* stray = TMPVertexMove::CreateMoveTemp(label, 99);
    // Made by hand instead of by GradualText, so it needs its shower set before it starts. Index
    // 99 lies far beyond the three characters of the text.
    stray->shower = shower;
    stray->StartVertexMove();
    Step(1);
    EXPECT_EQ(Movers(), 0);
}

TEST_F(ShowerGradualHelperTest, NewTextCancelsTheRunningReveal) {
    shower->GradualText("abcdef");
    // Long enough for a few glyphs to have started and, at 0.5 s each, none to have landed.
    StepSeconds(0.25f);
    EXPECT_GT(Movers(), 0);
    shower->GradualText("xy");
    // The old reveal ends within the call itself, while its movers are gone by the next frame. The
    // new text has not created any by then, as its first frame only takes the copies.
    EXPECT_FALSE(shower->IsGradualing());
    Step(1);
    EXPECT_EQ(Movers(), 0);
    StepSeconds(1.5f);
    EXPECT_EQ(label->GetText(), "xy");
    EXPECT_EQ(shower->indexCount, 2);
    EXPECT_EQ(Alphas(), (std::vector<int>{255, 255}));
}

TEST_F(ShowerGradualHelperTest, EmptyTextStartsNoReveal) {
    shower->GradualText("");
    StepSeconds(0.5f);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_FALSE(shower->IsGradualing());
    EXPECT_EQ(shower->indexCount, 0);
}

TEST_F(ShowerGradualHelperTest, TextLongerThanAHundredCharactersRevealsFully) {
    shower->selfGradualTime = 0.02f;
    shower->keepTime = 0.05f;
    shower->GradualText(std::string(130, 'x'));
    // 130 starts at 0.02 s need at least 2.6 s; 8 s leaves room for starts that wait for the next
    // frame.
    StepSeconds(8);
    EXPECT_FALSE(shower->IsGradualing());
    EXPECT_EQ(Alphas(), std::vector<int>(130, 255));
}

TEST_F(ShowerGradualHelperTest, TextDestroyedMidRevealStopsSafely) {
    // The helper sits on another object and is pointed at the label, so it outlives the text it
    // reveals.
    GameObject* other = GameObject::Create("Other");
    auto* remote = other->AddComponent<ShowerGradualHelper>();
    remote->tmp_Shower = label;
    remote->keepTime = 0.3f;
    remote->GradualText("abcd");
    StepSeconds(0.3f);
    // Takes the fixture's own shower with it, since both are on this object; label and shower must
    // not be used after this.
    DestroyImmediate(label->gameObject());
    StepSeconds(1);
    for (const auto& move : remote->moveList) EXPECT_FALSE(move);  // went with the text
    EXPECT_FALSE(remote->IsGradualing());
    // With its text gone, a new call is accepted but starts no reveal.
    remote->GradualText("again");
    EXPECT_FALSE(remote->IsGradualing());
}

}  // namespace kesh::test
