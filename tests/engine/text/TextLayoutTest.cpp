/*
 * Lays out short marked-up strings and checks the resulting characters, lines, links and sizes
 * without drawing anything. Each test fills a settings value, hands it with the text to the layout
 * generator and reads back a result indexed by laid-out character, so tags that were understood
 * take up no index. Box widths are mostly measured from the font in use instead of written as
 * pixels, which ties the wrapping cases to character counts. Many expected numbers are worked out
 * from the helper's default size of 36, so changing that default breaks them.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {

namespace {
// The default size of 36 stands behind literals further down: 72 is 200% of it, 54 is 150%, and 18
// is half.
TextSettings Box(float width, float height = 400, float size = 36) {
    TextSettings s;
    s.rectSize = {width, height};
    s.fontSize = size;
    return s;
}

// The characters of each line, as text.
std::vector<std::string> Lines(const TextInfo& info) {
    // Both ends of a line's index range are inclusive. Newlines and trailing spaces are dropped,
    // so expected lines need not say which line keeps the space at a wrap.
    std::vector<std::string> out;
    for (const auto& l : info.lineInfo) {
        std::string line;
        for (int i = l.firstCharacterIndex; i <= l.lastCharacterIndex; ++i) {
            std::uint32_t c = info.characterInfo[static_cast<size_t>(i)].character;
            if (c != '\n') line += EncodeUtf8(c);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
    }
    return out;
}

// The box is far wider than any text measured here, so the result is the width of the text on a
// single line.
float Advance(const std::string& text, float size = 36) {
    TextSettings s = Box(100000, 400, size);
    return TextLayout::Generate(text, s).preferredWidth;
}
}  // namespace

class TextLayoutTest : public EngineTest {};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenCjkCharacters) {
    struct Case {
        const char* text;
        float widthInChars;  // box width in advances of the first character
        std::vector<std::string> lines;
    };
    // The half in each width keeps rounding from deciding a case: 3.5 advances hold three equal
    // characters with half of one to spare. In the punctuation case 一二三 would fit, but the comma
    // would then open the second line, so 三 moves down with it and gives 一二, then 三，四.
    const Case cases[] = {
        {"aaa bbb ccc", 7.5f, {"aaa bbb", "ccc"}},
        {"aaa bbb ccc", 3.5f, {"aaa", "bbb", "ccc"}},
        {"aaaaaaaa", 3.5f, {"aaa", "aaa", "aa"}},  // a word longer than the line breaks anywhere
        {"一二三四五六七", 3.5f, {"一二三", "四五六", "七"}},
        {"一二三，四五", 3.5f, {"一二", "三，四", "五"}},  // closing punctuation never starts a line
        {"ab\ncd", 50, {"ab", "cd"}},
        {"a<br>b", 50, {"a", "b"}},
    };
    for (const auto& c : cases) {
        // The first character is taken by decoding, since a Chinese character is several bytes in
        // UTF-8 and the first byte alone would not be text.
        std::string first = EncodeUtf8(DecodeUtf8(c.text).front());
        TextInfo info = TextLayout::Generate(c.text, Box(Advance(first) * c.widthInChars));
        EXPECT_EQ(Lines(info), c.lines) << c.text;
    }
    // This is the width that broke the same text into three lines above; with wrapping off it must
    // stay on one.
    TextSettings unwrapped = Box(Advance("a") * 3.5f);
    unwrapped.wordWrapping = false;
    EXPECT_EQ(Lines(TextLayout::Generate("aaa bbb ccc", unwrapped)), std::vector<std::string>{"aaa bbb ccc"});
}

// The font is chosen per character inside one string: the Latin letters come from the first face
// and the Chinese ones from another. The names are those of the font files, so the test needs both
// faces to be available.
TEST_F(TextLayoutTest, LatinAndChineseUseTheirFonts) {
    TextInfo info = TextLayout::Generate("Hi你好", Box(1000));
    ASSERT_EQ(info.characterCount(), 4);
    EXPECT_EQ(info.characterInfo[0].fontName, "DejaVuSans.ttf");
    EXPECT_EQ(info.characterInfo[1].fontName, "DejaVuSans.ttf");
    EXPECT_EQ(info.characterInfo[2].fontName, "wqy-microhei.ttc");
    EXPECT_EQ(info.characterInfo[3].fontName, "wqy-microhei.ttc");
    for (const auto& c : info.characterInfo) {
        EXPECT_TRUE(c.isVisible);
        EXPECT_GT(c.vertices[2].x - c.vertices[0].x, 5);  // a real glyph box
    }
}

TEST_F(TextLayoutTest, TagsStyleOnlyTheirSpan) {
    TextSettings s = Box(2000);
    s.color = Color::white();
    // Indexes count in the parsed text: a is 0, red is 1 to 3, b is 4, c is 5 and d is 6. The
    // letters after each closing tag show that the earlier style comes back.
    TextInfo info = TextLayout::Generate("a<color=#FF0000>red</color><alpha=#80>b</alpha><size=200%>c</size>d", s);
    EXPECT_EQ(info.parsedText, "aredbcd");
    ASSERT_EQ(info.characterCount(), 7);
    const Color32 white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // The alpha tag changes only the fourth component, so b stays white with hexadecimal 80, which
    // is 128.
    const Color32 expected[] = {white, red, red, red, {255, 255, 255, 128}, white, white};
    for (int i = 0; i < 7; ++i) {
        // Corners 0 and 2 lie diagonally opposite, so a colour applied to only one side of the
        // quad would fail.
        EXPECT_EQ(info.characterInfo[static_cast<size_t>(i)].colors[0], expected[i]) << i;
        EXPECT_EQ(info.characterInfo[static_cast<size_t>(i)].colors[2], expected[i]) << i;
    }
    EXPECT_FLOAT_EQ(info.characterInfo[5].pointSize, 72);
    EXPECT_FLOAT_EQ(info.characterInfo[6].pointSize, 36);
    TextInfo styled = TextLayout::Generate("<b>x</b><i>y</i>z", s);
    EXPECT_EQ(styled.characterInfo[0].style, static_cast<int>(FontStyles::Bold));
    EXPECT_EQ(styled.characterInfo[1].style, static_cast<int>(FontStyles::Italic));
    EXPECT_GT(styled.characterInfo[1].vertices[1].x, styled.characterInfo[1].vertices[0].x);  // sheared
    EXPECT_EQ(styled.characterInfo[2].style, 0);
}

// Markup that is not recognised is kept letter for letter and not swallowed. The noparse pair
// itself disappears while the tags inside it survive, and bare comparison signs are not taken for
// a tag. With rich text off, even a known tag is plain text.
TEST_F(TextLayoutTest, UnknownTagsAndNoparseStayText) {
    TextSettings s = Box(4000);
    EXPECT_EQ(TextLayout::Generate("<wave>a</wave>", s).parsedText, "<wave>a</wave>");
    EXPECT_EQ(TextLayout::Generate("<noparse><b>x</b></noparse>", s).parsedText, "<b>x</b>");
    EXPECT_EQ(TextLayout::Generate("1 < 2 > 0", s).parsedText, "1 < 2 > 0");
    s.richText = false;
    EXPECT_EQ(TextLayout::Generate("<b>x</b>", s).parsedText, "<b>x</b>");
}

TEST_F(TextLayoutTest, SpriteTagsTakeTheirCellsInLine) {
    SpriteSheet sheet;
    sheet.texture = std::make_unique<Texture2D>(64, 32);
    // Two 32-pixel cells share a texture 64 wide, so the border between them lies at u = 32 / 64 =
    // 0.5. The sprites point into the sheet's texture, which therefore has to exist first.
    sheet.sprites.push_back(Sprite::Create(sheet.texture.get(), {0, 0, 32, 32}));
    sheet.sprites.back()->name = "coin";
    sheet.sprites.push_back(Sprite::Create(sheet.texture.get(), {32, 0, 32, 32}));
    sheet.sprites.back()->name = "star";
    TextSettings s = Box(2000);
    s.spriteAsset = &sheet;
    // Three spellings, by bare index, by name and by index attribute, must all pick cell 1 and
    // take one character's place between a and b.
    for (const char* text : {"a<sprite=1>b", "a<sprite name=\"star\">b", "a<sprite index=1>b"}) {
        TextInfo info = TextLayout::Generate(text, s);
        ASSERT_EQ(info.characterCount(), 3) << text;
        const auto& a = info.characterInfo[0];
        const auto& sp = info.characterInfo[1];
        const auto& b = info.characterInfo[2];
        EXPECT_TRUE(sp.isSprite);
        EXPECT_EQ(sp.spriteIndex, 1) << text;
        EXPECT_EQ(sp.texture.get(), sheet.texture.get());
        EXPECT_FLOAT_EQ(sp.vertices[0].x, a.xAdvance);             // right after "a"
        EXPECT_FLOAT_EQ(sp.vertices[2].x - sp.vertices[0].x, 36);  // square cell at the font size
        EXPECT_FLOAT_EQ(sp.vertices[2].y - sp.vertices[0].y, 36);
        EXPECT_FLOAT_EQ(b.origin, sp.xAdvance);
        EXPECT_FLOAT_EQ(sp.uvs[0].x, 0.5f);  // the second cell's left edge
    }
    // For cell 0 the same 0.5 is the right edge, read from the opposite corner.
    EXPECT_EQ(TextLayout::Generate("<sprite=0>", s).characterInfo[0].uvs[2].x, 0.5f);
}

TEST_F(TextLayoutTest, TextsWithoutASpriteAssetUseTheDefaultOne) {
    TextSettings s = Box(2000);
    // A sprite that cannot be found still takes a character, only an invisible one. This miss must
    // not stick, because the same tag has to show once the files below are written.
    EXPECT_FALSE(TextLayout::Generate("<sprite=1>", s).characterInfo[0].isVisible);  // no sheet in the content
    ImageData img;
    img.width = 64;
    img.height = 32;
    img.pixels.assign(64 * 32, Color32{255, 255, 255, 255});
    std::string png;
    ASSERT_TRUE(EncodePng(img, png));
    WriteContent("Resources/Fonts/DefaultSprites.png", png);
    WriteContent("Resources/Fonts/DefaultSprites.sheet.json", R"({"grid": {"columns": 2, "rows": 1, "names": ["one", "two"]}})");
    TextInfo info = TextLayout::Generate("<sprite=1><sprite name=\"one\">", s);
    ASSERT_EQ(info.characterCount(), 2);
    EXPECT_TRUE(info.characterInfo[0].isVisible);
    EXPECT_EQ(info.characterInfo[1].spriteIndex, 0);
    SpriteSheet other;
    // A sheet set by code wins over the one in the content, even when it is empty. It is a local
    // object, so the default is set back to null before it goes out of scope.
    TextLayout::SetDefaultSpriteAsset(&other);
    EXPECT_FALSE(TextLayout::Generate("<sprite=1>", s).characterInfo[0].isVisible);  // the set one has no cells
    TextLayout::SetDefaultSpriteAsset(nullptr);
}

// The limit hides characters but does not remove them: all 20 stay in the result, and index 9 is
// the last one shown. A limit of 0 shows nothing; it does not mean unlimited.
TEST_F(TextLayoutTest, VisibleCharacterLimitHidesTheRest) {
    TextSettings s = Box(4000);
    s.maxVisibleCharacters = 10;
    TextInfo info = TextLayout::Generate("ABCDEFGHIJKLMNOPQRST", s);
    EXPECT_EQ(info.characterCount(), 20);
    EXPECT_EQ(info.visibleCharacterCount, 10);
    EXPECT_TRUE(info.characterInfo[9].isVisible);
    EXPECT_FALSE(info.characterInfo[10].isVisible);
    s.maxVisibleCharacters = 0;
    EXPECT_EQ(TextLayout::Generate("ABC", s).visibleCharacterCount, 0);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    struct Case {
        HorizontalAlignment h;
        float expectedLeft;  // of "ab" in a 400-wide box whose pivot is its centre
    };
    float w = Advance("ab");
    // With the pivot in the centre the box runs from -200 to 200, so right alignment starts the
    // text at 200 less its own width.
    const Case cases[] = {{HorizontalAlignment::Left, -200}, {HorizontalAlignment::Center, -w / 2}, {HorizontalAlignment::Right, 200 - w}};
    for (const auto& c : cases) {
        TextSettings s = Box(400, 200);
        s.horizontal = c.h;
        TextInfo info = TextLayout::Generate("ab", s);
        EXPECT_NEAR(info.characterInfo[0].origin, c.expectedLeft, 0.01f) << static_cast<int>(c.h);
    }
    TextSettings s = Box(400, 200);
    // The first margin is the left one, -200 + 10 = -190, and the second is the top one, taken off
    // the top edge at 200 / 2 = 100.
    s.margins = {10, 20, 0, 0};
    TextInfo top = TextLayout::Generate("ab", s);
    EXPECT_NEAR(top.characterInfo[0].origin, -190, 0.01f);
    EXPECT_NEAR(top.lineInfo[0].ascender, 100 - 20, 0.01f);
    s.vertical = VerticalAlignment::Bottom;
    TextInfo bottom = TextLayout::Generate("ab", s);
    EXPECT_NEAR(bottom.lineInfo[0].descender, -100, 0.5f);
}

TEST_F(TextLayoutTest, PreferredSizeAndLineSpacing) {
    TextSettings s = Box(Advance("aaa") + 1);
    TextInfo one = TextLayout::Generate("aaa", s);
    TextInfo two = TextLayout::Generate("aaa aaa", s);
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_NEAR(two.preferredWidth, Advance("aaa aaa"), 0.01f);  // unwrapped width
    float lineHeight = one.preferredHeight;
    EXPECT_NEAR(two.preferredHeight, 2 * lineHeight, 0.01f);
    // Spacing is in hundredths of the font size: 50 / 100 * 36 = 18, added once because two lines
    // have one gap.
    s.lineSpacing = 50;  // half an em between lines
    EXPECT_NEAR(TextLayout::Generate("aaa aaa", s).preferredHeight, 2 * lineHeight + 18, 0.01f);
    EXPECT_NEAR(Advance("abc", 72), 2 * Advance("abc", 36), 1.5f);
    TextSettings tall = Box(1000);
    // A plain number sets the height of each line, so two lines make 200; a percentage is taken
    // from the font size, 1.5 * 36 = 54.
    EXPECT_NEAR(TextLayout::Generate("<line-height=100>a\nb</line-height>", tall).preferredHeight, 200, 0.01f);
    EXPECT_NEAR(TextLayout::Generate("<line-height=150%>a</line-height>", tall).preferredHeight, 54, 0.01f);
}

// Auto size takes the largest size that fits within the limits. Two letters reach the maximum of
// 80, while the sentence has to shrink until its wrapped lines fit the height of 100.
TEST_F(TextLayoutTest, AutoSizeFitsTheBox) {
    TextSettings s = Box(300, 100);
    s.autoSize = true;
    s.fontSizeMin = 10;
    s.fontSizeMax = 80;
    TextInfo small = TextLayout::Generate("Hi", s);
    EXPECT_FLOAT_EQ(small.fontSizeUsed, 80);
    TextInfo big = TextLayout::Generate("a long sentence that cannot fit at the largest size", s);
    EXPECT_LT(big.fontSizeUsed, 40);
    EXPECT_GE(big.fontSizeUsed, 10);
    EXPECT_LE(big.preferredHeight, 100.01f);
}

TEST_F(TextLayoutTest, OverflowModesCutLinesBelowTheBox) {
    // The height starts at 0 because a line's height is only known after one layout; the measured
    // value then sets the real box.
    TextSettings s = Box(Advance("aaa") + 1, 0);
    float lineHeight = TextLayout::Generate("aaa", s).preferredHeight;
    s.rectSize.y = lineHeight * 2 + 1;  // room for two lines of three
    const std::string text = "aaa aaa aaa aaa";
    s.overflow = TextOverflowModes::Overflow;
    // Only letters count as visible, not spaces: four words of three letters give 12, and the two
    // lines that fit give 6.
    EXPECT_EQ(TextLayout::Generate(text, s).visibleCharacterCount, 12);
    s.overflow = TextOverflowModes::Truncate;
    TextInfo cut = TextLayout::Generate(text, s);
    EXPECT_TRUE(cut.overflowed);
    EXPECT_EQ(cut.visibleCharacterCount, 6);
    s.overflow = TextOverflowModes::Ellipsis;
    TextInfo dots = TextLayout::Generate(text, s);
    EXPECT_EQ(dots.visibleCharacterCount, 7);  // "aaa" and "aaa…": the dots take the space after the last word
    EXPECT_EQ(dots.characterInfo[static_cast<size_t>(dots.lineInfo[1].lastCharacterIndex)].character, 0x2026u);
}

TEST_F(TextLayoutTest, RubyReadingSitsCentredAboveItsBase) {
    TextSettings s = Box(2000);
    s.ruby = true;
    TextInfo info = TextLayout::Generate("<r=かんじ>漢字</r>です", s);
    // The reading is appended after all the base characters: 漢字です takes 0 to 3 and かんじ takes 4 to
    // 6. It stays out of the parsed text.
    ASSERT_EQ(info.characterCount(), 4 + 3);  // the base text, then the reading
    EXPECT_EQ(info.parsedText, "漢字です");
    const auto& base0 = info.characterInfo[0];
    const auto& base1 = info.characterInfo[1];
    // The base runs from the start of its first character to the end of its second, and the
    // reading's middle must fall on the middle of that span.
    float baseCentre = (base0.origin + base1.xAdvance) / 2;
    float readingLeft = info.characterInfo[4].origin, readingRight = info.characterInfo[6].xAdvance;
    EXPECT_NEAR((readingLeft + readingRight) / 2, baseCentre, 0.01f);
    EXPECT_FLOAT_EQ(info.characterInfo[4].pointSize, 18);
    EXPECT_GE(info.characterInfo[4].vertices[0].y, base0.vertices[0].y + 18);  // above the base glyphs
    s.ruby = false;
    // With ruby off the tag is treated like an unknown one and stays in the text.
    EXPECT_EQ(TextLayout::Generate("<r=かんじ>漢字</r>", s).parsedText, "<r=かんじ>漢字</r>");
}

TEST_F(TextLayoutTest, LinksNameTheirCharacters) {
    TextInfo info = TextLayout::Generate("go <link=\"door\">north</link> now", Box(4000));
    ASSERT_EQ(info.linkInfo.size(), 1u);
    EXPECT_EQ(info.linkInfo[0].linkId, "door");
    EXPECT_EQ(info.linkInfo[0].linkText, "north");
    // The three characters of "go " take 0 to 2, so the link covers 3 to 7. Index 8 is the space
    // after it, and -1 marks a character in no link.
    EXPECT_EQ(info.characterInfo[3].linkIndex, 0);
    EXPECT_EQ(info.characterInfo[8].linkIndex, -1);
}

}  // namespace kesh::test
