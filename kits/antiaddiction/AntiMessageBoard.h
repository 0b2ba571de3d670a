#pragma once
// AntiMessageBoard: a short message on the kit canvas's top layer. It fades in over 0.5 s, stays
// 2 s, fades out over 0.5 s and removes itself; each message has a board of its own.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace kesh {

enum class MessageBoardType { Normal = 0, Error = 1 };

class AntiMessageBoard : public MonoBehaviour {
    KESH_OBJECT(AntiMessageBoard, MonoBehaviour)
public:
    static constexpr const char* TemplateName = "AntiMessageBoard";
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float StaySeconds = 2;

    Ptr<Text> contentText;
    Ptr<Image> bgImg;
    Color normalColor{1, 1, 1, 1};
    Color errorColor{1, 0, 0, 1};
    bool isShow = false;

    // A new board with `message` on the kit's top layer; none before the kit made its canvas or
    // without the template.
    static AntiMessageBoard* ShowMessage(const std::string& message, MessageBoardType type = MessageBoardType::Normal);

    void Show(const std::string& message, MessageBoardType type);
    // Starts the fade out.
    void Hide();

private:
    void OnFadeFinished();
};

}  // namespace kesh
