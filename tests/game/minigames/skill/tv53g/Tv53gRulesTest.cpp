/*
 * Checks the television's rules as plain values, with no window and no clock. A Tv53gRules object
 * is built for a year, its knobs are turned and its power toggled, and then the channel and the
 * tuned programme are read from that state. The static lookups for knob angles, sounds and
 * captions need no object.
 */
#include "game/minigames/skill/tv53g/Tv53gRules.h"

#include <gtest/gtest.h>

#include <string>

namespace kesh::tv53g {
namespace {

TEST(Tv53gRulesTest, KnobPairsPerYear) {
    struct Case {
        int year, clicks, clicks2;
        bool off;
        Channel channel;
        const char* key;  // "" when nothing is tuned
    };
    // The channel depends on the knobs and the year alone, while the key also needs the power on.
    // That is why the last row is Hidden with an empty key.
    const Case cases[] = {
        {52, 0, 0, false, Channel::Normal, ""},
        {52, 2, 6, false, Channel::Hidden, "52g_tv1"},
        {52, 5, 4, false, Channel::Hidden, "52g_tv2"},
        {53, 3, 6, false, Channel::Hidden, "53g_tv1"},
        {53, 6, 0, false, Channel::Hidden, "53g_tv2"},
        {53, 4, 1, false, Channel::Hidden, "53g_tv3"},
        // Another year's pair is only another channel here.
        {52, 3, 6, false, Channel::Other, ""},
        {53, 2, 6, false, Channel::Other, ""},
        {52, 6, 2, false, Channel::Other, ""},
        // Eight clicks bring a knob back round.
        {52, 10, 6, false, Channel::Hidden, "52g_tv1"},
        {53, 8, 8, false, Channel::Normal, ""},
        {52, 8, 1, false, Channel::Other, ""},
        // Off: the position is kept but nothing is tuned.
        {52, 2, 6, true, Channel::Hidden, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + std::to_string(c.clicks) + "/" + std::to_string(c.clicks2));
        Tv53gRules rules(c.year);
        if (c.off) {
            // TogglePower returns the new state, so false here also shows that a new set starts
            // switched on.
            EXPECT_FALSE(rules.TogglePower());
        }
        for (int i = 0; i < c.clicks; ++i) rules.Turn(0);
        for (int i = 0; i < c.clicks2; ++i) rules.Turn(1);
        // Counts wrap at eight: ten clicks leave 2, so 10/6 tunes the same programme as 2/6.
        EXPECT_EQ(rules.Count(0), c.clicks % 8);
        EXPECT_EQ(rules.Count(1), c.clicks2 % 8);
        EXPECT_EQ(rules.CurrentChannel(), c.channel);
        auto tuned = rules.Tuned();
        // An empty result becomes "", which matches the rows where nothing is tuned.
        EXPECT_EQ(tuned ? std::string(tuned->key) : std::string(), c.key);
    }
}

TEST(Tv53gRulesTest, PowerOnAtAListedPairTunesIt) {
    Tv53gRules rules(53);
    rules.TogglePower();
    for (int i = 0; i < 4; ++i) rules.Turn(0);
    rules.Turn(1);
    EXPECT_FALSE(rules.Tuned());
    EXPECT_TRUE(rules.TogglePower());
    // ASSERT ends the test here if nothing is tuned, before the next line dereferences the result.
    ASSERT_TRUE(rules.Tuned());
    EXPECT_EQ(rules.Tuned()->animation, "lop5");
}

TEST(Tv53gRulesTest, KnobAngles) {
    // Each click turns by -45 degrees down to -180 at four; the fifth would be -225 and is given
    // as 135, the same direction.
    const float angles[] = {0, -45, -90, -135, -180, 135, 90, 45};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Tv53gRules::KnobAngle(i), angles[i]) << i;
}

TEST(Tv53gRulesTest, EventsToSoundsAndCaptions) {
    // "bgm53" has a sound name of its own, a path keeps only the part after its last slash, and a
    // caption event has no sound.
    EXPECT_EQ(Tv53gRules::SoundFor("bgm53"), "G63_电视广告背景音");
    EXPECT_EQ(Tv53gRules::SoundFor("Chapter4/1962G/G62_老鼠说话2"), "G62_老鼠说话2");
    EXPECT_EQ(Tv53gRules::SoundFor("t1In"), "");
    struct Case {
        const char* doType;
        int caption;
        float alpha;
    };
    // "In" asks for alpha 1 and "Out" for alpha 0. Caption indices start at 0, and an event
    // without a caption, such as "t3In", gives -1.
    const Case cases[] = {{"t1In", 0, 1}, {"t1Out", 0, 0}, {"t2In", 1, 1}, {"t2Out", 1, 0}, {"t3In", -1, 0}};
    for (const Case& c : cases) {
        CaptionAction a = Tv53gRules::CaptionFor(c.doType);
        EXPECT_EQ(a.caption, c.caption) << c.doType;
        EXPECT_FLOAT_EQ(a.alpha, c.alpha) << c.doType;
    }
}

}  // namespace
}  // namespace kesh::tv53g
