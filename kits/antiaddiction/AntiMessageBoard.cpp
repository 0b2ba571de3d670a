/*
 * Puts up a message from an instantiated template and drives it through fade in, wait and fade
 * out. Both fades end in the same handler, and isShow tells it which one finished: while set, it
 * schedules Hide by name; once cleared, it destroys the object.
 */
#include "kits/antiaddiction/AntiMessageBoard.h"

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"
#include "kits/antiaddiction/AntiAddictionSystem.h"
#include "kits/antiaddiction/AntiTweenAlpha.h"

namespace kesh {

AntiMessageBoard* AntiMessageBoard::ShowMessage(const std::string& message, MessageBoardType type) {
    AntiAddictionSystem* system = AntiAddictionSystem::Current();
    Transform* layer = system ? system->AntiUILayer() : nullptr;
    if (!layer) {
        Debug::LogWarning("AntiMessageBoard: the kit has no canvas yet: " + message);
        return nullptr;
    }
    GameObject* instance = AntiCanvas::InstantiateOnLayer(TemplateName, layer);
    auto* board = instance ? instance->GetComponent<AntiMessageBoard>() : nullptr;
    if (board) board->Show(message, type);
    return board;
}

void AntiMessageBoard::Show(const std::string& message, MessageBoardType type) {
    isShow = true;
    if (contentText) contentText->SetText(message);
    if (bgImg) bgImg->color = type == MessageBoardType::Error ? errorColor : normalColor;
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(gameObject(), FadeSeconds, 1);
    if (!fade) return;
    // The fade to 1 gets its start set to 0, and the value is put to 0 at once so that the board
    // begins transparent.
    fade->from = 0;
    fade->SetValue(0);
    fade->SetOnFinished(AntiTweener::FinishHandle(this, &AntiMessageBoard::OnFadeFinished));
}

void AntiMessageBoard::OnFadeFinished() {
    if (isShow)
        Invoke("Hide", StaySeconds);
    else
        Destroy(gameObject());
}

void AntiMessageBoard::Hide() {
    // Must be cleared before the fade out ends, or OnFadeFinished would schedule another Hide
    // instead of destroying the board.
    isShow = false;
    AntiTweenAlpha* fade = AntiTweenAlpha::Begin(gameObject(), FadeSeconds, 0);
    if (fade) fade->SetOnFinished(AntiTweener::FinishHandle(this, &AntiMessageBoard::OnFadeFinished));
}

}  // namespace kesh

KESH_TYPE(kesh::AntiMessageBoard) {
    KESH_FIELDS(kesh::AntiMessageBoard, contentText, bgImg, normalColor, errorColor);
    t.Method("Hide", &kesh::AntiMessageBoard::Hide);
}
