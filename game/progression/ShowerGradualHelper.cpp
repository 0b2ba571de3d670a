/*
 * Reveals a text one character at a time, each flying from an offset, scaled position to its place
 * while it fades in. GradualText starts two coroutines: one copies the laid-out corners and
 * colours into per-material lists with alpha 0, the other creates one TMPVertexMove per character
 * at a fixed interval. The moves write only to those shared lists, and FixedUpdate copies the
 * lists back onto the label. When the last move is gone, the label's own alpha is restored and the
 * copying stops.
 */
#include "game/progression/ShowerGradualHelper.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/time/Routine.h"
#include "framework/tween/components/TweenField.h"

namespace kesh {

// Gives each visible character its material number, in order of first use, and its first corner's
// position among that material's corners. For A and C on one texture, with a space and then B on
// another between them, A gets {0, 0}, B {1, 0} and C {0, 4}; the space keeps the default quad.
std::vector<CharacterQuad> CharacterQuads(const TextInfo& info) {
    std::vector<CharacterQuad> quads(info.characterInfo.size());
    std::map<const Texture2D*, int> materials;
    std::vector<int> vertexCounts;
    for (size_t i = 0; i < info.characterInfo.size(); ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        if (!c.isVisible) continue;
        // An already known texture keeps its number, because emplace does not overwrite; a new one
        // takes the next free number and starts its corner count at 0.
        auto [it, added] = materials.emplace(c.texture.get(), static_cast<int>(vertexCounts.size()));
        if (added) vertexCounts.push_back(0);
        quads[i] = {it->second, vertexCounts[static_cast<size_t>(it->second)]};
        vertexCounts[static_cast<size_t>(it->second)] += 4;
    }
    return quads;
}

// ---- TMPVertexMove ------------------------------------------------------------------------------

TMPVertexMove* TMPVertexMove::CreateMoveTemp(TextMeshLabel* text, int characterIndex) {
    GameObject* go = GameObject::Create(std::to_string(characterIndex));
    go->transform()->SetParent(text->transform(), false);
    auto* move = go->AddComponent<TMPVertexMove>();
    move->text = text;
    move->characterIndex = characterIndex;
    return move;
}

// The caller must set the owner, keepTime, offset and scaleValue first, since they are read here.
// A character without a quad, such as a space, destroys its move at once, though it has still used
// up its turn in the reveal.
void TMPVertexMove::StartVertexMove() {
    ShowerGradualHelper* owner = shower.get();
    TextMeshLabel* label = text.get();
    bool placed = false;
    if (owner && label && characterIndex >= 0 && characterIndex < label->textInfo.characterCount()) {
        CharacterQuad quad = CharacterQuads(label->textInfo)[static_cast<size_t>(characterIndex)];
        materialIndex = quad.materialIndex;
        vertexIndex = quad.vertexIndex;
        placed = materialIndex >= 0 && vertexIndex >= 0 && materialIndex < static_cast<int>(owner->vertexsList.size()) &&
                 vertexIndex + 4 <= static_cast<int>(owner->vertexsList[static_cast<size_t>(materialIndex)].size());
    }
    if (!placed) {
        kesh::Destroy(gameObject());
        return;
    }
    const auto& vertices = owner->vertexsList[static_cast<size_t>(materialIndex)];
    // The targets are copied because VertexMoveChange overwrites these same list entries while the
    // character moves.
    for (int k = 0; k < 4; ++k) tarVertexs[k] = vertices[static_cast<size_t>(vertexIndex + k)];
    float s = scaleValue;
    // Pushes the corners outwards by s on both axes, so a 10 by 10 character with s = 5 starts at
    // 20 by 20 and shrinks to its size.
    scaleOffset[0] = {-s, -s, 0};
    scaleOffset[1] = {-s, s, 0};
    scaleOffset[2] = {s, s, 0};
    scaleOffset[3] = {s, -s, 0};
    if (keepTime <= 0) {
        VertexRestorationNow();
        return;
    }
    // Puts the character in its start position right away, before the tween's first update.
    VertexMoveChange(0);
    tween = TweenField::Begin(
        gameObject(), keepTime, 1, [this](float v) { VertexMoveChange(v); }, 0);
    if (tween) tween->SetOnFinished(TweenCallback(this, &TMPVertexMove::VertexRestorationNow));
}

void TMPVertexMove::VertexMoveChange(float value) {
    ShowerGradualHelper* owner = shower.get();
    if (!owner || materialIndex < 0 || materialIndex >= static_cast<int>(owner->vertexsList.size())) return;
    auto& vertices = owner->vertexsList[static_cast<size_t>(materialIndex)];
    auto& colors = owner->colorsList[static_cast<size_t>(materialIndex)];
    // Checked again on every update because GradualStart may have emptied or refilled the lists
    // for another text since this move was placed.
    if (vertexIndex < 0 || vertexIndex + 4 > static_cast<int>(std::min(vertices.size(), colors.size()))) return;
    float t = std::clamp(value, 0.f, 1.f);
    for (int k = 0; k < 4; ++k) {
        Vector3 target = tarVertexs[k];
        Vector3 start = target + offset + scaleOffset[k];
        // For a target x of 10, an offset of -20 and s = 5, corner 0 starts at -15 and stands at
        // -2.5 when t is 0.5.
        vertices[static_cast<size_t>(vertexIndex + k)] = start + (target - start) * t;
        // Alpha runs from 128 to 255, so a character appears half opaque as its move starts; t =
        // 0.5 gives 63 + 128 = 191.
        colors[static_cast<size_t>(vertexIndex + k)].a = static_cast<uint8_t>(static_cast<int>(t * 127) + 128);
    }
}

// Writes the exact final corners and full alpha, then destroys the move's object, which is how
// CheckMoveOver learns that it has finished. The object goes even if the owner or its lists no
// longer fit.
void TMPVertexMove::VertexRestorationNow() {
    if (ShowerGradualHelper* owner = shower.get();
        owner && materialIndex >= 0 && materialIndex < static_cast<int>(owner->vertexsList.size())) {
        auto& vertices = owner->vertexsList[static_cast<size_t>(materialIndex)];
        auto& colors = owner->colorsList[static_cast<size_t>(materialIndex)];
        if (vertexIndex >= 0 && vertexIndex + 4 <= static_cast<int>(std::min(vertices.size(), colors.size())))
            for (int k = 0; k < 4; ++k) {
                vertices[static_cast<size_t>(vertexIndex + k)] = tarVertexs[k];
                colors[static_cast<size_t>(vertexIndex + k)].a = 255;
            }
    }
    kesh::Destroy(gameObject());
}

// ---- ShowerGradualHelper ------------------------------------------------------------------------

void ShowerGradualHelper::Awake() {
    if (!tmp_Shower) tmp_Shower = gameObject()->GetComponent<TextMeshLabel>();
}

void ShowerGradualHelper::GradualText(const std::string& text) {
    TextMeshLabel* label = tmp_Shower.get();
    if (!label) return;
    label->SetText(text);
    label->ForceMeshUpdate();
    // Ends the coroutines of an earlier reveal, which would otherwise keep creating moves for the
    // new text.
    StopAllCoroutines();
    StopMove();
    if (text.empty()) return;
    // The order in time matters: this coroutine fills the lists after one frame, and GradualBySelf
    // waits two frames before its first move needs them.
    StartCoroutine(GradualStart(tmp_Shower));
    StartCoroutine(GradualBySelf());
}

void ShowerGradualHelper::StopMove() {
    isGradualing = false;
    for (const Ptr<TMPVertexMove>& move : moveList)
        if (move) kesh::Destroy(move->gameObject());
}

Routine ShowerGradualHelper::GradualStart(Ptr<TextMeshLabel> text) {
    StopMove();
    // Hides the label's own drawing during the reveal; CheckMoveOver sets the alpha back to 1.
    if (text) text->settings.color.a = 0;
    moveList.clear();
    indexCount = 0;
    co_await NextFrame{};
    vertexsList.clear();
    colorsList.clear();
    TextMeshLabel* label = text.get();
    if (!label) co_return;
    label->ForceMeshUpdate(false);
    const TextInfo& info = label->textInfo;
    std::vector<CharacterQuad> quads = CharacterQuads(info);
    for (size_t i = 0; i < quads.size(); ++i) {
        if (quads[i].materialIndex < 0) continue;
        auto m = static_cast<size_t>(quads[i].materialIndex);
        if (m >= vertexsList.size()) {
            vertexsList.resize(m + 1);
            colorsList.resize(m + 1);
        }
        // Corners are appended in character order, four per visible character, which is the order
        // CharacterQuads counts in; its vertexIndex therefore addresses these lists directly.
        for (int k = 0; k < 4; ++k) {
            vertexsList[m].push_back(info.characterInfo[i].vertices[k]);
            Color32 c = info.characterInfo[i].colors[k];
            c.a = 0;
            colorsList[m].push_back(c);
        }
    }
    VertexsColorUpdate();
}

Routine ShowerGradualHelper::GradualBySelf() {
    co_await WaitFrames{2};
    // CreateMove advances indexCount, and that ends the loop. The count is read again each round,
    // and the loop also stops if the label is gone.
    while (tmp_Shower && indexCount < tmp_Shower->textInfo.characterCount()) {
        CreateMove(indexCount);
        co_await WaitForSeconds{selfGradualTime};
    }
}

void ShowerGradualHelper::CreateMove(int index) {
    TextMeshLabel* label = tmp_Shower.get();
    if (!label) return;
    isGradualing = true;
    TMPVertexMove* move = TMPVertexMove::CreateMoveTemp(label, index);
    // Listed before it starts, so StopMove and CheckMoveOver can find the move while it runs.
    moveList.emplace_back(move);
    move->shower = this;
    move->keepTime = keepTime;
    move->offset = offset;
    move->scaleValue = scaleValue;
    ++indexCount;
    move->StartVertexMove();
}

void ShowerGradualHelper::VertexsColorUpdate() {
    TextMeshLabel* label = tmp_Shower.get();
    if (!label) return;
    // The rebuild replaces the label's corners and colours with the plain layout, so the lists
    // must be copied over it afterwards, each time.
    label->ForceMeshUpdate();
    TextInfo& info = label->textInfo;
    std::vector<CharacterQuad> quads = CharacterQuads(info);
    for (size_t i = 0; i < quads.size(); ++i) {
        auto [m, v] = quads[i];
        // Passes over characters without a quad and, with the size check below, those the lists do
        // not cover; they keep the label's own values.
        if (m < 0 || m >= static_cast<int>(vertexsList.size())) continue;
        const auto& vertices = vertexsList[static_cast<size_t>(m)];
        const auto& colors = colorsList[static_cast<size_t>(m)];
        if (v + 4 > static_cast<int>(std::min(vertices.size(), colors.size()))) continue;
        for (int k = 0; k < 4; ++k) {
            info.characterInfo[i].vertices[k] = vertices[static_cast<size_t>(v + k)];
            info.characterInfo[i].colors[k] = colors[static_cast<size_t>(v + k)];
        }
    }
}

void ShowerGradualHelper::CheckMoveOver() {
    TextMeshLabel* label = tmp_Shower.get();
    // All characters must have had their turn first; between two turns there may be no live move
    // although the text is unfinished.
    if (!label || indexCount < label->textInfo.characterCount()) return;
    for (const Ptr<TMPVertexMove>& move : moveList)
        if (move && !move->gameObject()->IsDestroyPending()) return;
    isGradualing = false;
    label->settings.color.a = 1;
}

void ShowerGradualHelper::FixedUpdate() {
    // False until the first CreateMove, so the lists are not copied here while GradualStart is
    // still preparing them.
    if (!isGradualing) return;
    if (!tmp_Shower) {
        // The text went: nothing is left to reveal.
        StopAllCoroutines();
        isGradualing = false;
        return;
    }
    VertexsColorUpdate();
    CheckMoveOver();
}

}  // namespace kesh

KESH_TYPE(kesh::TMPVertexMove) {
    using T = kesh::TMPVertexMove;
    // The owner, the target corners and the tween are not registered; CreateMove and
    // StartVertexMove set them for each move.
    KESH_FIELDS(T, text, keepTime, offset, scaleValue, characterIndex, materialIndex, vertexIndex);
}

KESH_TYPE(kesh::ShowerGradualHelper) {
    using T = kesh::ShowerGradualHelper;
    KESH_FIELDS(T, selfGradualTime, keepTime, offset, scaleValue, tmp_Shower);
}
