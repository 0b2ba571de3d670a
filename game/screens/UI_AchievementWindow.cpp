/*
 * Fills a paged wall of badges, slides between two page containers and opens a detail panel from
 * the clicked badge. Showing the window calls Refresh, which resets the paging state, fills the
 * first container and gives the badges a click handler leading to OpenDetail. A page turn fills
 * the container that is out of view, slides both and swaps their roles through curIs_1. _busy and
 * _detailOpened block page turns and new details until a delayed call or a finished fade clears
 * them.
 */
#include "game/screens/UI_AchievementWindow.h"

#include <algorithm>

#include "engine/tweenlib/Shortcuts.h"
#include "engine/tweenlib/Tween.h"

namespace kesh {

namespace tw = tweenlib;

namespace {

// A null graphic, or one without an animation state, is skipped, so callers can pass optional
// references as they are.
void Play(SkeletonGraphic* graphic, const char* animation, bool loop) {
    if (graphic && graphic->state()) graphic->state()->SetAnimation(0, animation, loop);
}

// The badge's picture: the skin of that name, else the skeleton's default one.
void ShowSkin(SkeletonGraphic* graphic, const std::string& skin) {
    if (!graphic) return;
    // Stored before the skeleton is tested, so the name is kept even when there is no skeleton to
    // apply it to.
    graphic->initialSkinName = skin;
    if (skeleton::Skeleton* body = graphic->skeleton())
        if (!body->SetSkin(skin)) body->SetSkin(std::string_view());
}

void SetShown(const Ptr<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---- badge ------------------------------------------------------------------------------------------

SkeletonGraphic* AchievementItem::Anim() {
    // A graphic that is found is cached. Without the child the result is null, which ShowSkin and
    // Play accept.
    if (!anim)
        if (Transform* found = transform()->Find("anim")) anim = Ptr<SkeletonGraphic>(found->gameObject()->GetComponent<SkeletonGraphic>());
    return anim.get();
}

// Keeps the row and the unlocked flag for OpenDetailPanel, which does nothing until a row has been
// found. A missing row hides the name, but the skin and animation are still set.
void AchievementItem::OnUpdate(const AchvItemData& data) {
    _vo = AchievementCfg::Instance().GetData(data.id);
    _unlocked = SocialManager::IsAchievementUnlocked(data.id);
    if (nameLabel) {
        if (_vo) nameLabel->ChangeLocalization(_vo->title);
        nameLabel->gameObject()->SetActive(_unlocked && _vo);
    }
    ShowSkin(Anim(), data.skin);
    Play(Anim(), _unlocked ? "loop2" : "loop0", true);
}

void AchievementItem::OpenDetailPanel() {
    if (!onClickAction || !_vo) return;
    Vector3 at = buttonT ? buttonT->position() : transform()->position();
    onClickAction(_unlocked ? _vo->unlockDesc : _vo->lockDesc, at);
}

// ---- wall -------------------------------------------------------------------------------------------

int AchievementGroupCtrl::LastPage() const {
    // Rounds up to whole pages: 11 entries at 5 per page give 15 / 5 - 1 = 2, and 10 give 14 / 5 -
    // 1 = 1. An empty wall gives -1, so no page turn is accepted and the right button stays
    // hidden.
    int count = static_cast<int>(_datas.size());
    return (count + groupLenth - 1) / groupLenth - 1;
}

void AchievementGroupCtrl::Refresh() {
    // LastPage divides by groupLenth, so it is raised to at least 1 before UpdateButton gets
    // there.
    groupLenth = std::max(groupLenth, 1);
    groupIndex = 0;
    curIs_1 = true;
    _busy = false;
    // Only the first container is filled; the second gets its badges when a page turn brings it
    // in.
    OnUpdate(g_items);
    UpdateButton();
    if (gt && centerAnchor) gt->SetPosition(centerAnchor->position());
    if (gt_2 && rightAnchor) gt_2->SetPosition(rightAnchor->position());
    _detailOpened = _detailClosing = false;
    AchievementItem::ClickAction open = [self = Ptr<AchievementGroupCtrl>(this)](const std::string& textId, Vector3 at) {
        if (self) self->OpenDetail(textId, at);
    };
    // Both lists get the handler, because either container can be the one in view.
    for (auto* items : {&g_items, &g_items_2})
        for (const auto& item : *items)
            if (item) item->onClickAction = open;
}

void AchievementGroupCtrl::OnUpdate(const std::vector<Ptr<AchievementItem>>& items) {
    // On page 2 with 5 per page and 11 entries, start is 10: the first badge shows entry 10 and
    // the rest are hidden. Each list should hold groupLenth badges, since extra ones would repeat
    // entries of the next page and missing ones would leave entries out.
    const size_t start = static_cast<size_t>(groupIndex) * static_cast<size_t>(groupLenth);
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        const bool shown = start + i < _datas.size();
        items[i]->gameObject()->SetActive(shown);
        if (shown) items[i]->OnUpdate(_datas[start + i]);
    }
}

void AchievementGroupCtrl::UpdateButton() {
    Play(leftAnim.get(), "loop", false);
    SetShown(leftBtn, groupIndex > 0);
    Play(rightAnim.get(), "loop", false);
    SetShown(rightBtn, groupIndex < LastPage());
}

void AchievementGroupCtrl::OnClickUpate(int dir) {
    if (_busy || _detailOpened) return;
    int next = groupIndex + dir;
    if (next < 0 || next > LastPage()) return;
    _busy = true;
    // The index must change before OnUpdate, which reads it to pick the entries. The container out
    // of view must be filled before ChangeGroup, which flips curIs_1.
    groupIndex = next;
    PlayButtonAnim(dir);
    OnUpdate(curIs_1 ? g_items_2 : g_items);
    ChangeGroup(dir);
    UpdateButton();
    // The lock lasts 0.6 seconds against a slide of 0.5, so a new turn cannot start while the
    // containers are still moving.
    Invoke("NotBusy", pageBusySeconds);
}

void AchievementGroupCtrl::PlayButtonAnim(int dir) {
    SkeletonGraphic* graphic = dir > 0 ? rightAnim.get() : leftAnim.get();
    if (!graphic || !graphic->state()) return;
    graphic->state()->SetAnimation(0, "act", false);
    graphic->state()->AddAnimation(0, "act", false, 0);
}

// Going forward, the current page leaves to the left and the other enters from the right; going
// back mirrors this. The incoming container is first placed at its starting side, as it may have
// left on the other one.
void AchievementGroupCtrl::ChangeGroup(int dir) {
    Transform* current = (curIs_1 ? gt : gt_2).get();
    Transform* other = (curIs_1 ? gt_2 : gt).get();
    Transform* leaveTo = (dir > 0 ? leftAnchor : rightAnchor).get();
    Transform* comeFrom = (dir > 0 ? rightAnchor : leftAnchor).get();
    if (current && leaveTo) tw::DOMove(current, leaveTo->position(), pageSeconds);
    if (other && comeFrom && centerAnchor) {
        other->SetPosition(comeFrom->position());
        tw::DOMove(other, centerAnchor->position(), pageSeconds);
    }
    curIs_1 = !curIs_1;
}

void AchievementGroupCtrl::OpenDetail(const std::string& textId, Vector3 worldPos) {
    if (_busy || _detailOpened) return;
    _detailOpened = true;
    // Kept so that CloseDetail can send the panel back to the badge it came from.
    preDetailPos = worldPos;
    if (detailLabel) detailLabel->ChangeLocalization(textId);
    if (detailT) {
        detailT->SetPosition(worldPos);
        if (centerAnchor) tw::DOMove(detailT.get(), centerAnchor->position(), detailSeconds);
        tw::DOScale(detailT.get(), 1.0f, detailSeconds);
    }
    if (detailGroup) tw::DOFade(detailGroup.get(), 1.0f, detailSeconds);
    if (darkBg) {
        darkBg->gameObject()->SetActive(true);
        tw::DOFade(darkBg.get(), darkBgAlpha, detailSeconds);
    }
}

// _detailOpened stays true until the fade ends, so paging and opening remain blocked while the
// panel shrinks. _detailClosing makes a second close during that time do nothing.
void AchievementGroupCtrl::CloseDetail() {
    if (_detailClosing || !_detailOpened) return;
    _detailClosing = true;
    if (detailGroup) tw::DOFade(detailGroup.get(), 0.0f, detailSeconds);
    if (detailT) {
        tw::DOMove(detailT.get(), preDetailPos, detailSeconds);
        tw::DOScale(detailT.get(), 0.0f, detailSeconds);
    }
    auto closed = [self = Ptr<AchievementGroupCtrl>(this)] {
        if (!self) return;
        if (self->darkBg) self->darkBg->gameObject()->SetActive(false);
        self->_detailOpened = self->_detailClosing = false;
    };
    // Without a background there is no fade to wait for, so the flags are cleared at once.
    if (!darkBg) {
        closed();
        return;
    }
    tw::DOFade(darkBg.get(), 0.0f, detailSeconds)->OnComplete(closed);
}

// ---- window -----------------------------------------------------------------------------------------

void UI_AchievementWindow::OnShowIng(const ScreenArgs& /*args*/) {
    if (_achvCtrl) _achvCtrl->Refresh();
}

void UI_AchievementWindow::ClickBack() {
    Play(backAnim.get(), "act", false);
    // The window closes half a second after the click, which gives the button animation time to be
    // seen.
    Invoke("DoClose", closeDelay);
}

}  // namespace kesh

KESH_TYPE(kesh::AchvItemData) { KESH_FIELDS(kesh::AchvItemData, id, pos, skin); }

KESH_TYPE(kesh::AchievementItem) {
    KESH_FIELDS(kesh::AchievementItem, anim, nameLabel, buttonT);
    t.Method("OpenDetailPanel", &kesh::AchievementItem::OpenDetailPanel);
}

// Invoke refers to NotBusy by its name, so the string here and the one in OnClickUpate must stay
// the same. groupIndex and curIs_1 are not listed; Refresh sets them.
KESH_TYPE(kesh::AchievementGroupCtrl) {
    using C = kesh::AchievementGroupCtrl;
    KESH_FIELDS(C, groupLenth, gt, gt_2, leftAnchor, centerAnchor, rightAnchor, leftBtn, rightBtn, darkBg, darkBgAlpha, detailT,
                detailGroup, detailLabel, leftAnim, rightAnim, g_items, g_items_2, _datas);
    t.Method("OnClickUpate", &C::OnClickUpate)
        .Method("CloseDetail", &C::CloseDetail)
        .Method("NotBusy", &C::NotBusy)
        .Method("Refresh", &C::Refresh);
}

KESH_TYPE(kesh::UI_AchievementWindow) {
    using W = kesh::UI_AchievementWindow;
    KESH_FIELDS(W, _achvCtrl, backAnim);
    t.Method("ClickBack", &W::ClickBack).Method("DoClose", &W::DoClose);
}
