#pragma once
// Small scenes for pixel tests: a main camera, solid-colour sprites, pixel reads in design pixels.

#include <memory>
#include <ostream>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineFixture.h"

namespace kesh {
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}
}  // namespace kesh

namespace kesh::test {

class RenderTest : public EngineTest {
public:
    // The pixel at design point (x, y), y up from the bottom.
    static Color32 At(const ImageData& img, int x, int y) { return img.At(x, img.height - 1 - y); }

protected:
    // A main camera at (x, y, -10) showing 100 pixels per unit.
    Camera* MakeCamera(Color background = Color::black(), Vector2 at = {0, 0}) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({at.x, at.y, -10});
        Camera* cam = go->AddComponent<Camera>();
        cam->backgroundColor = background;
        return cam;
    }
    // A square sprite `pixels` wide of one colour, the pivot in its middle.
    Sprite* SolidSprite(Color c, int pixels = 40) {
        auto tex = std::make_unique<Texture2D>(pixels, pixels);
        tex->SetPixels(std::vector<Color>(static_cast<size_t>(pixels) * pixels, c));
        tex->Apply();
        auto sprite = Sprite::Create(tex.get(), {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)});
        Sprite* raw = sprite.get();
        textures.push_back(std::move(tex));
        sprites.push_back(std::move(sprite));
        return raw;
    }
    SpriteRenderer* MakeSprite(const char* name, Color c, Vector3 at, int pixels = 40) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Ptr<Sprite>(SolidSprite(Color::white(), pixels));
        r->color = c;
        return r;
    }
    // Draws a frame and returns its pixels.
    ImageData Frame() {
        Step(1);
        return Screenshot::CapturePixels();
    }
    std::vector<std::unique_ptr<Texture2D>> textures;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

inline bool Near(Color32 a, Color32 b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace kesh::test
