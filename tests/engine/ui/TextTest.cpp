/*
 * Checks that a mesh label takes its settings from saved JSON and that a point on the screen
 * resolves to the link drawn there. The link test builds its label on the UI fixture's canvas,
 * asks the label for its own layout and aims at the character centres found in it, so it holds no
 * glyph positions of its own.
 */
#include "engine/ui/Text.h"

#include "engine/scene/ContentReader.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

class TextTest : public EngineTest {};

TEST_F(TextTest, AMeshLabelReadsItsSavedKeysIntoItsSettings) {
    auto* label = GameObject::Create("label")->AddComponent<TextMeshLabelUI>();
    ContentReader::ReadObjectFields(*label, Json::parse(R"({
        "fontSize": 20, "fontStyle": 1, "lineSpacing": 5, "characterSpacing": 2, "enableWordWrapping": false,
        "margin": [1, 2, 3, 4], "enableAutoSizing": true, "fontSizeMin": 10, "fontSizeMax": 30, "richText": false,
        "maxVisibleCharacters": 7})"),
                                    "label.json");
    EXPECT_EQ(ContentReader::ErrorCount(), 0);
    // Three keys differ from the fields they fill: enableWordWrapping sets wordWrapping, margin
    // sets margins and enableAutoSizing sets autoSize.
    const TextSettings& s = label->settings;
    EXPECT_EQ(s.fontSize, 20);
    EXPECT_EQ(s.fontStyle, 1);
    EXPECT_EQ(s.lineSpacing, 5);
    EXPECT_EQ(s.characterSpacing, 2);
    EXPECT_FALSE(s.wordWrapping);
    EXPECT_EQ(s.margins, Vector4(1, 2, 3, 4));
    EXPECT_TRUE(s.autoSize);
    EXPECT_EQ(s.fontSizeMin, 10);
    EXPECT_EQ(s.fontSizeMax, 30);
    EXPECT_FALSE(s.richText);
    EXPECT_EQ(s.maxVisibleCharacters, 7);
}

using TextLinkTest = UiTest;

TEST_F(TextLinkTest, FindLinkAtNamesTheLinkUnderAScreenPoint) {
    RectTransform* rect = Box("Label", {100, -50}, {800, 200}, nullptr, false);
    auto* label = rect->gameObject()->AddComponent<TextMeshLabelUI>();
    label->text = "go <link=\"door\">north</link> and <link=\"gate\">west</link>";
    const TextInfo info = label->GenerateTextInfo();
    ASSERT_EQ(info.linkInfo.size(), 2u);
    // Corners 0 and 2 are averaged to get the middle of the character's quad. Adding the label's
    // anchoredPosition moves that point from label space into the canvas units ScreenAt expects.
    auto centreOf = [&](int character) {
        const TextCharacterInfo& c = info.characterInfo[static_cast<size_t>(character)];
        Vector2 local{(c.vertices[0].x + c.vertices[2].x) / 2, (c.vertices[0].y + c.vertices[2].y) / 2};
        return ScreenAt(local + rect->anchoredPosition);
    };
    struct Case {
        const char* what;
        int character;
        int expected;
    };
    // Indices count the text without its tags, "go north and west": 'o' of north is 4, 'a' is 9,
    // 'w' is 13. An expected -1 means no link.
    const Case cases[] = {
        {"'g' before the first link", 0, -1},
        {"'o' of north", 4, 0},
        {"'a' between the links", 9, -1},
        {"'w' of west", 13, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(label->FindLinkAt(centreOf(c.character)), c.expected);
    }
    EXPECT_EQ(label->FindLinkAt(ScreenAt({-600, 300})), -1) << "outside the label";
}

}  // namespace kesh::test
