/*
 * Plays a fixed sequence as a coroutine: the curtain opens and closes, then the cover appears and
 * goes. Each move reports its end through a callback that sets a flag, and Run polls that flag
 * once a frame before it updates the label and holds.
 */
#include "app/demo/CurtainDemo.h"

#include <cstdio>
#include <memory>

#include "engine/core/Debug.h"
#include "game/screens/FilmCurtain.h"

namespace kesh::demo {

namespace {
// Rounds to a whole number, so a cover alpha of 0.7 is shown as 1.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}
}  // namespace

void CurtainDemo::Start() {
    // Set before Run makes its first FilmCurtain::Move.
    FilmCurtain::effectLayer() = effectLayer;
    ShowStatus("start");
    StartCoroutine(Run());
}

Routine CurtainDemo::Run() {
    Ptr<CurtainDemo> self(this);
    co_await WaitForSeconds{startDelay};
    for (bool open : {true, false}) {
        // The callback shares ownership of the flag, so it can still write to it if the coroutine
        // has gone by then.
        auto moved = std::make_shared<bool>(false);
        FilmCurtain::Move(open, moveSeconds, [moved] { *moved = true; });
        while (!*moved) co_await NextFrame{};
        ShowStatus(open ? "curtain open" : "curtain closed");
        co_await WaitForSeconds{holdSeconds};
    }
    for (bool show : {true, false}) {
        // Without a cover the routine ends here and the closing log line is not written.
        if (!cover) co_return;
        auto done = std::make_shared<bool>(false);
        auto arrived = [done] { *done = true; };
        if (show)
            cover->StartOpenLoad(moveSeconds, arrived);
        else
            cover->StartCompleteLoad(moveSeconds, arrived);
        while (!*done) co_await NextFrame{};
        ShowStatus(show ? "cover shown" : "cover hidden");
        co_await WaitForSeconds{holdSeconds};
    }
    Debug::Log("curtain demo: done");
}

void CurtainDemo::ShowStatus(const std::string& step) {
    if (!status) return;
    std::string text = step;
    if (FilmCurtain* curtain = FilmCurtain::instance(); curtain && curtain->topCurtain && curtain->downCurtain)
        text += " / top " + Number(curtain->topCurtain->anchoredPosition.y) + " down " + Number(curtain->downCurtain->anchoredPosition.y);
    if (cover && cover->canvasGroup) text += " / cover " + Number(cover->canvasGroup->alpha);
    status->SetText(text);
}

}  // namespace kesh::demo

KESH_TYPE(kesh::demo::CurtainDemo) {
    using kesh::demo::CurtainDemo;
    KESH_FIELDS(CurtainDemo, effectLayer, cover, status, startDelay, moveSeconds, holdSeconds);
}
