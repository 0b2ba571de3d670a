#pragma once
// DrawAreaMask: a sprite the player rubs away. After a short wait it draws on a private copy of
// the sprite's texture: each drag move stamps the brush's alpha out along the segment from the
// last stroke point, and a stroke end reports onClearOver once enough pixels are fully clear.

#include <memory>

#include "engine/core/CallbackList.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Routine.h"
#include "framework/media/drag/KeshDragInput.h"

namespace kesh {

class DrawAreaMask : public KeshDragInput {
    KESH_OBJECT(DrawAreaMask, KeshDragInput)
public:
    float spriteCreateDelta = 0.5f;
    // Kept for content; the brush texture alone sets the stroke size.
    int clearRadius = 20;
    Ptr<Texture2D> brush;
    float clearOverValue = 0.7f;
    Ptr<Transform> drawAnchor;
    Ptr<SpriteRenderer> spriteRender;
    Ptr<BoxCollider2D> drawCollider;
    bool isCanDraw = false;
    CallbackList<> onDragBegin;
    CallbackList<> onDragMove;
    CallbackList<> onDragEnd;
    CallbackList<> onClearOver;
    Ptr<Texture2D> texture;
    Vector2 size;
    Vector2 lastTexturePer;

    void OnAwake() override;
    void OnStart() override;
    void OnDragBeginHandle(Vector2 fingerPos, Vector2 startPos) override;
    void OnDragMoveHandle(Vector2 fingerPos, Vector2 delta) override;
    void OnDragEndHandle(Vector2 fingerPos) override;

    // True when the world point lies in the drawing rectangle (left and bottom edges excluded),
    // with its fractions of the width and height.
    bool GetTexturePercentPosIn(Vector3 worldPoint, float& xPercent, float& yPercent) const;
    // Stamps the brush once at the fractions; the upload is left to the caller.
    void ClearTexturePos(float xPercent, float yPercent);
    bool CheckDrawOver() const;
    static void ColorReset(std::vector<Color>& textureColors, const std::vector<Color>& brushColors);
    std::vector<Color> GetBrushColor(int x, int y, int width, int height) const;

private:
    Routine CreateCopy();
    std::unique_ptr<Texture2D> ownedTexture;
    std::unique_ptr<Sprite> ownedSprite;
};

}  // namespace kesh
