/*
 * Feeds saved JSON keys to a ruby label and checks where each value lands, then checks that
 * Instantiate carries the settings over. A second test measures a label's width before, during and
 * after the life of an assigned font, so a layout held from the dead font would show up.
 */
#include "engine/text/TextMeshLabel.h"

#include "engine/scene/ContentReader.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class TextMeshLabelTest : public EngineTest {};

// Content saved before the labels held their settings as one member loads unchanged.
TEST_F(TextMeshLabelTest, SavedKeysReadIntoTheSettingsAndACopyKeepsThem) {
    GameObject* go = GameObject::Create("label");
    auto* ruby = go->AddComponent<RubyTextMeshLabel>();
    ContentReader::ReadObjectFields(*ruby, Json::parse(R"({
        "text": "a", "fontSize": 50, "color": [1, 0, 0, 1], "horizontalAlignment": "Center", "verticalAlignment": "Bottom",
        "characterSpacing": 4, "enableWordWrapping": false, "margin": [1, 2, 3, 4], "enableAutoSizing": true,
        "fontSizeMax": 60, "overflowMode": "Ellipsis", "richText": false, "maxVisibleLines": 3, "rubyScale": 0.7,
        "rubyTopOffset": 3, "pointsPerUnit": 50})"),
                                    "label.json");
    EXPECT_EQ(ContentReader::ErrorCount(), 0);
    // The JSON is flat, yet most keys land inside this member, some under other names:
    // "enableWordWrapping" fills wordWrapping and "rubyTopOffset" fills rubyOffset.
    const TextSettings& s = ruby->settings;
    EXPECT_EQ(ruby->text, "a");
    EXPECT_EQ(s.fontSize, 50);
    EXPECT_EQ(s.color, Color(1, 0, 0, 1));
    EXPECT_EQ(s.horizontal, HorizontalAlignment::Center);
    EXPECT_EQ(s.vertical, VerticalAlignment::Bottom);
    EXPECT_EQ(s.characterSpacing, 4);
    EXPECT_FALSE(s.wordWrapping);
    EXPECT_EQ(s.margins, Vector4(1, 2, 3, 4));
    EXPECT_TRUE(s.autoSize);
    EXPECT_EQ(s.fontSizeMax, 60);
    EXPECT_EQ(s.overflow, TextOverflowModes::Ellipsis);
    EXPECT_FALSE(s.richText);
    EXPECT_EQ(s.maxVisibleLines, 3);
    EXPECT_FLOAT_EQ(s.rubyScale, 0.7f);
    EXPECT_EQ(s.rubyOffset, 3);
    // No key in the JSON sets this flag, so it has to come from the ruby label type itself.
    EXPECT_TRUE(s.ruby);
    EXPECT_EQ(s.rectSize, Vector2(400, 100));  // the label's own default
    EXPECT_EQ(ruby->pointsPerUnit, 50);

    GameObject* copy = Instantiate(go);
    auto* copied = copy->GetComponent<RubyTextMeshLabel>();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->settings == s);
}

TEST_F(TextMeshLabelTest, ADestroyedFontIsLaidOutAgainWithTheDefaultFont) {
    std::string bold = Font::FindSystemFont("DejaVuSans-Bold.ttf");
    if (bold.empty()) GTEST_SKIP() << "no bold face installed";
    auto* label = GameObject::Create("label")->AddComponent<TextMeshLabel>();
    label->text = "Wide words";
    float plain = label->preferredWidth();
    std::unique_ptr<Font> font = Font::FromFiles({bold});
    label->settings.font = font.get();
    // The two faces must give different widths, or the last check would pass even with a stale
    // layout.
    EXPECT_NE(label->preferredWidth(), plain);
    // settings.font is deliberately not cleared here: the label itself has to notice that its font
    // is gone.
    font.reset();
    EXPECT_FLOAT_EQ(label->preferredWidth(), plain);
}

}  // namespace kesh::test
