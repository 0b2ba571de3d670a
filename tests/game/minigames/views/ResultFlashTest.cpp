/*
 * Plays a ResultFlash on a white image through simulated time and checks the image's colour and
 * the count of finish events. Each test takes its component from MakeFlash, starts a pulse with
 * Flash and steps the clock to a point inside or past the 0.4 s duration. The listener added there
 * counts into `finished`, so a test zeroes it before each part it counts.
 */
#include "game/minigames/views/ResultFlash.h"

#include "engine/core/Lifecycle.h"
#include "tests/game/minigames/views/ViewsFixture.h"

namespace kesh::test {
namespace {

using mgview::ResultFlash;

class ResultFlashTest : public ViewsTest {
protected:
    ResultFlash* MakeFlash() {
        RectTransform* rect = Box("Flash", {0, 0}, {100, 100});
        image = rect->gameObject()->GetComponent<Image>();
        image->color = Color{1, 1, 1, 1};
        auto* flash = rect->gameObject()->AddComponent<ResultFlash>();
        flash->duration = 0.4f;
        flash->onFinished.AddListener(Delegate<void()>(this, "finished", [this] { ++finished; }));
        return flash;
    }
    static void ExpectColor(Color got, Color want) {
        EXPECT_NEAR(got.r, want.r, 0.02f);
        EXPECT_NEAR(got.g, want.g, 0.02f);
        EXPECT_NEAR(got.b, want.b, 0.02f);
    }

    Image* image = nullptr;
    int finished = 0;
};

TEST_F(ResultFlashTest, Flash) {
    ResultFlash* flash = MakeFlash();
    struct Case {
        bool ok;
        Color peak;
    };
    for (const Case& c : {Case{true, flash->okColor}, Case{false, flash->failColor}}) {
        SCOPED_TRACE(c.ok);
        finished = 0;
        flash->Flash(c.ok);
        EXPECT_TRUE(flash->IsFlashing());
        StepSeconds(0.2f);  // half the pulse: the peak colour
        ExpectColor(image->color, c.peak);
        // 0.2 + 0.25 = 0.45 s is just past the 0.4 s duration, so the white from before the flash
        // is back and the finish has run.
        StepSeconds(0.25f);
        ExpectColor(image->color, Color{1, 1, 1, 1});
        EXPECT_FALSE(flash->IsFlashing());
        EXPECT_EQ(finished, 1);
    }

    // A second flash during the first cuts it short: one finish, at the end of the second.
    finished = 0;
    flash->Flash(true);
    StepSeconds(0.1f);
    flash->Flash(false);
    // The second flash has its own clock: 0.2 s in is its peak, though 0.3 s have gone since the
    // first began.
    StepSeconds(0.2f);
    ExpectColor(image->color, flash->failColor);
    StepSeconds(0.25f);
    EXPECT_EQ(finished, 1);
}

TEST_F(ResultFlashTest, StoppedWithItsObject) {
    ResultFlash* flash = MakeFlash();
    flash->Flash(true);
    StepSeconds(0.1f);
    flash->gameObject()->SetActive(false);  // turned off: the image rests, no finish
    ExpectColor(image->color, Color{1, 1, 1, 1});
    flash->gameObject()->SetActive(true);
    // Longer than a whole pulse, so one that resumed on reactivation would show up as a finish.
    StepSeconds(1);
    EXPECT_EQ(finished, 0);
    ExpectColor(image->color, Color{1, 1, 1, 1});

    flash->Flash(false);
    StepSeconds(0.1f);
    Destroy(flash->gameObject());
    StepSeconds(1);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace kesh::test
