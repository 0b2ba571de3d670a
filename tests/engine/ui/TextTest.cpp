#include "engine/ui/Text.h"

#include "engine/scene/ContentReader.h"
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

}  // namespace kesh::test
