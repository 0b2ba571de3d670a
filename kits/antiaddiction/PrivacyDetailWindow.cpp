/*
 * A showing starts a coroutine that sets a waiting text, polls a GET frame by frame, then fills in
 * the reply or the packaged text. Either outcome sets the loaded flag, which says that reading
 * ended, not that it succeeded. Opening goes by screen name through the kit's window manager.
 */
#include "kits/antiaddiction/PrivacyDetailWindow.h"

#include "engine/core/Debug.h"
#include "engine/scene/Resources.h"
#include "kits/antiaddiction/AntiGUIControl.h"
#include "kits/antiaddiction/AntiSetting.h"
#include "kits/antiaddiction/AntiWebRequest.h"

namespace kesh {

void PrivacyDetailWindow::Open() { AntiGUIControl::OpenWindow(ScreenName); }

void PrivacyDetailWindow::OnAwake() {
    if (closeBtn) closeBtn->onClick.AddListener(Delegate<void()>(this, &PrivacyDetailWindow::ClickClose));
}

void PrivacyDetailWindow::ChangeDesc(const std::string& content) {
    if (descText) descText->SetText(content);
}

void PrivacyDetailWindow::OnShowIng(const ScreenArgs&) { StartCoroutine(LoadText()); }

Routine PrivacyDetailWindow::LoadText() {
    _loaded = false;
    ChangeDesc("正在读取隐私政策内容，请稍候...");
    auto request = AntiWebRequest::Get(AntiSetting::isPrivacyUrl(), 0);
    request->Send();
    while (!request->isDone()) co_await NextFrame{};
    if (request->succeeded()) {
        ChangeDesc(request->text());
    } else {
        Debug::LogError("隐私协议读取失败:" + request->error());
        TextAsset* packaged = Resources::Load<TextAsset>(PackagedText);
        ChangeDesc(packaged ? packaged->text : "隐私私政策内容读取失败，请重试:" + request->error());
    }
    _loaded = true;
    // The scroll position is a fraction of the content's height, 1 being the top, so it is set
    // only after the new text has had two frame ends to be laid out.
    co_await WaitForEndOfFrame{};
    co_await WaitForEndOfFrame{};
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace kesh

KESH_TYPE(kesh::PrivacyDetailWindow) {
    KESH_FIELDS(kesh::PrivacyDetailWindow, closeBtn, scrollRect, descText);
    t.Method("ClickClose", &kesh::PrivacyDetailWindow::ClickClose);
}
