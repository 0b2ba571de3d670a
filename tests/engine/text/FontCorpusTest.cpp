// The font corpus of the fuzz target, loaded as font files and descriptions on each test run, and
// the names a description may give its faces.

#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "fuzz/font/FontFuzzBody.h"
#include "tests/support/Corpus.h"

namespace kesh {
namespace {

using FontCorpusTest = test::EngineTest;

TEST_F(FontCorpusTest, EveryFontLoadsOrIsRefused) {
    auto corpus = test::Corpus("font");
    int loaded = 0;
    for (const auto& file : corpus) {
        SCOPED_TRACE(file.name);
        loaded += fuzz::LoadFontBytes(data.path() / "fonts", file.bytes);
    }
    EXPECT_GE(corpus.size(), 6u);
    EXPECT_GE(loaded, 3);  // the small faces and the descriptions of system faces
}

// A description names faces beside it or system faces by plain name; a name that leaves the
// resource folder is refused, and a member of the wrong kind reads as missing.
TEST_F(FontCorpusTest, DescriptionsNameFacesInsideTheirFolderOnly) {
    struct Case {
        const char* description;
        bool loads;
        const char* logged;
    };
    const Case cases[] = {
        {R"({"file": "../../outside.ttf"})", false, "font description Fonts/Desc: the name \"../../outside.ttf\" leaves its folder; refused"},
        {R"({"file": "/etc/hostname"})", false, "font description Fonts/Desc: the name \"/etc/hostname\" is an absolute path; refused"},
        {R"({"file": "sub/none.ttf"})", false, "font file not found for Fonts/Desc"},
        {R"({"file": 5, "fallbacks": "DejaVuSans.ttf"})", true, ""},
        {R"({"file": "DejaVuSans.ttf", "fallbacks": ["../x.ttf", 3]})", true, "the name \"../x.ttf\" leaves its folder; refused"},
    };
    data.Write("outside.ttf", "not a font");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        log.Clear();
        data.Write("res/Fonts/Desc.font.json", c.description);
        std::unique_ptr<Object> owned;
        auto* font = dynamic_cast<Font*>(Resources::LoadFrom((data.path() / "res").string(), "Fonts/Desc", Font::StaticType(), owned));
        EXPECT_EQ(font != nullptr, c.loads);
        if (font) { EXPECT_EQ(font->Files().size(), 1u); }
        if (*c.logged) { EXPECT_TRUE(log.Contains(c.logged)) << log.Joined(); }
    }
}

}  // namespace
}  // namespace kesh
