// A sprite's shape version: every change of what its quad is made from gives a number no sprite
// has had, and nothing else does.

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"

namespace kesh::test {

// Drives a sprite through edits and rebirths and compares the numbers ShapeVersion returns before
// and after. One test runs a table of edits, each on a fresh sprite and texture, and gathers the
// versions in one set so that a repeat across cases shows up. The other keeps one texture and
// rebuilds the sprite, so only the version can tell one sprite from the next. The fixture owns the
// current sprite and hands out raw texture pointers that stay usable until DropTexture or
// teardown.
class SpriteShape : public RenderTest {
public:
    Texture2D* NewTexture(int w, int h) {
        textures.push_back(std::make_unique<Texture2D>(w, h));
        return textures.back().get();
    }
    // Empties the matching slot instead of erasing it, so the loop's iterators stay valid and the
    // other textures are left alone.
    void DropTexture(const Texture2D* t) {
        for (auto& kept : textures)
            if (kept.get() == t) kept.reset();
    }
    std::unique_ptr<Sprite> sprite;
};

TEST_F(SpriteShape, EveryChangeOfTheShapeGivesANewVersionAndNothingElseDoes) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument, so lambdas without captures can reach the sprite and
        // the texture helpers.
        std::function<void(SpriteShape&)> change;
        bool changesShape;
    };
    const std::vector<Case> cases = {
        {"nothing", [](SpriteShape&) {}, false},
        {"rect", [](SpriteShape& s) { s.sprite->rect.x = 1; }, true},
        {"pivot", [](SpriteShape& s) { s.sprite->pivot.y = 0.25f; }, true},
        {"pivot from 0 to -0", [](SpriteShape& s) { s.sprite->pivot.x = -0.0f; }, true},
        {"pixels per unit", [](SpriteShape& s) { s.sprite->pixelsPerUnit = 32; }, true},
        {"texture swapped for one of the same size", [](SpriteShape& s) { s.sprite->texture = Ptr<Texture2D>(s.NewTexture(16, 16)); },
         true},
        {"texture swapped for one of another size", [](SpriteShape& s) { s.sprite->texture = Ptr<Texture2D>(s.NewTexture(8, 16)); }, true},
        {"texture resized", [](SpriteShape& s) { s.sprite->texture->Reinitialize(16, 32); }, true},
        {"texture resized to its own size", [](SpriteShape& s) { s.sprite->texture->Reinitialize(16, 16); }, false},
        {"texture's pixels changed", [](SpriteShape& s) { s.sprite->texture->SetPixel(1, 1, Color::black()); }, false},
        {"texture destroyed", [](SpriteShape& s) { s.DropTexture(s.sprite->texture.get()); }, true},
        // With its address free, the next texture of the same size may be made there.
        {"texture destroyed and another one given",
         [](SpriteShape& s) {
             s.DropTexture(s.sprite->texture.get());
             s.sprite->texture = Ptr<Texture2D>(s.NewTexture(16, 16));
         },
         true},
        {"edited and set back before the next look",
         [](SpriteShape& s) {
             // No ShapeVersion call falls between the writes, so width going 16, 3, 16 must look
             // untouched.
             s.sprite->rect.width = 3;
             s.sprite->rect.width = 16;
         },
         false},
        {"border (not part of the quad)",
         [](SpriteShape& s) {
             s.sprite->border = {1, 1, 1, 1};
         },
         false},
    };
    std::set<std::uint64_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new 16 by 16 texture per case keeps a resize or destruction from leaking into the next
        // one.
        sprite = Sprite::Create(NewTexture(16, 16), {0, 0, 16, 16});
        const std::uint64_t before = sprite->ShapeVersion();
        EXPECT_TRUE(seen.insert(before).second) << "a version another sprite had";
        // Asking twice with no edit between must not advance the number.
        EXPECT_EQ(sprite->ShapeVersion(), before);
        c.change(*this);
        const std::uint64_t after = sprite->ShapeVersion();
        EXPECT_EQ(after != before, c.changesShape);
        // An unchanged version is already in the set from before the edit, so inserting it again
        // would fail.
        if (c.changesShape) {
            EXPECT_TRUE(seen.insert(after).second) << "a version another sprite had";
        }
        EXPECT_EQ(sprite->ShapeVersion(), after);
    }
}

TEST_F(SpriteShape, ASpriteMadeWhereAnotherWasNeverHasItsVersion) {
    // Same texture and fields, made after the first is gone (most likely at its address).
    Texture2D* tex = NewTexture(16, 16);
    std::set<std::uint64_t> versions;
    for (int i = 0; i < 8; ++i) {
        sprite = Sprite::Create(tex, {0, 0, 16, 16});
        EXPECT_TRUE(versions.insert(sprite->ShapeVersion()).second) << "sprite " << i;
        // Frees the old sprite before the next Create; plain reassignment would build the new one
        // while the old still held its address.
        sprite.reset();
    }
    // A sprite made blank and given its fields afterwards, as a loader does.
    auto blank = std::make_unique<Sprite>();
    const std::uint64_t empty = blank->ShapeVersion();
    EXPECT_FALSE(versions.count(empty));
    blank->texture = Ptr<Texture2D>(tex);
    // Setting the texture alone, with the other fields still at their defaults, must already count
    // as a change.
    EXPECT_NE(blank->ShapeVersion(), empty);
}

}  // namespace kesh::test
