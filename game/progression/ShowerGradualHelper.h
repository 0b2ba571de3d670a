#pragma once
// ShowerGradualHelper reveals a text-mesh text character by character: every `selfGradualTime`
// seconds one more glyph starts flying in from `offset`, shrinking from an enlarged quad into its
// place over `keepTime` seconds while its alpha rises from half to full. Each glyph is moved by a
// TMPVertexMove on a child object of the text, which changes the shower's working copies of the
// vertices and colours; the shower pushes them to the text on every fixed step.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMeshLabel.h"

namespace kesh {

class ShowerGradualHelper;
class TweenField;

// Where a character's quad sits in the shower's working copies: its sub-mesh (one per glyph
// texture, in order of first use) and its first vertex; -1 for a character without a quad.
struct CharacterQuad {
    int materialIndex = -1;
    int vertexIndex = -1;
};
std::vector<CharacterQuad> CharacterQuads(const TextInfo& info);

class TMPVertexMove : public MonoBehaviour {
    KESH_OBJECT(TMPVertexMove, MonoBehaviour)
public:
    Ptr<TextMeshLabel> text;
    // The shower whose lists (textVertexList, textColorsList) this mover changes.
    Ptr<ShowerGradualHelper> shower;
    float keepTime = 0;
    Vector3 offset;
    float scaleValue = 5;
    int characterIndex = 0;
    int materialIndex = -1;
    int vertexIndex = -1;
    Vector3 tarVertexs[4];
    Vector3 scaleOffset[4];
    Ptr<TweenField> tween;

    // A new object named by the index under the text's transform, carrying a mover.
    static TMPVertexMove* CreateMoveTemp(TextMeshLabel* text, int characterIndex);
    // Starts the fly-in, or destroys the mover when its character has no quad to move.
    void StartVertexMove();
    void VertexMoveChange(float value);
    // Puts the quad in its place at full alpha and destroys the mover.
    void VertexRestorationNow();
};

class ShowerGradualHelper : public MonoBehaviour {
    KESH_OBJECT(ShowerGradualHelper, MonoBehaviour)
public:
    float selfGradualTime = 0.1f;
    float keepTime = 0;
    Vector3 offset;
    float scaleValue = 10;
    int indexCount = 0;
    std::vector<std::vector<Vector3>> vertexsList;
    std::vector<std::vector<Color32>> colorsList;
    Ptr<TextMeshLabel> tmp_Shower;
    std::vector<Ptr<TMPVertexMove>> moveList;

    bool IsGradualing() const { return isGradualing; }
    // Shows the text and starts revealing it; cancels a running reveal.
    void GradualText(const std::string& text);
    void StopMove();
    void CreateMove(int index);
    // Lays the text out again and overwrites its quads and colours with the working copies.
    void VertexsColorUpdate();
    void CheckMoveOver();

    void Awake() override;
    void FixedUpdate() override;

private:
    bool isGradualing = false;
    Routine GradualStart(Ptr<TextMeshLabel> text);
    Routine GradualBySelf();
};

}  // namespace kesh
