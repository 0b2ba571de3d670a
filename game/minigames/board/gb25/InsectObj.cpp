/*
 * Animates the insect and passes the egg's use on to the manager, while the rules decide where it
 * goes. OnStart puts it on its start cell and begins the idle loop; afterwards ShowMove and
 * ShowBack tween it between cell centres taken from the board data. Animation calls do nothing
 * when there is no skeleton entity.
 */
#include "game/minigames/board/gb25/InsectObj.h"

#include "engine/tweenlib/Shortcuts.h"
#include "framework/media/audio/AudioSystem.h"
#include "game/minigames/board/gb25/GB25Data.h"
#include "game/minigames/board/gb25/GB25Mgr.h"
#include "game/world/status/GameStatusExtension.h"

namespace kesh::gb25 {

InsectObj::InsectObj() = default;
InsectObj::~InsectObj() = default;

GB25Data* InsectObj::Data() const { return GetComponentInParent<GB25Data>(true); }

void InsectObj::OnStart() {
    BaseObject::OnStart();
    if (insectSg) _seInsect = std::make_unique<SpineEntity>(insectSg.get());
    if (GB25Data* data = Data(); data && rect) rect->anchoredPosition = data->GetCenterPostion(Gb25ToCell(gridCoord));
    // Comes after the entity is created, or Play would drop the idle animation.
    Idle();
}

// Only the egg counts here, not the sap, and an empty id means the insect does not start awake.
bool InsectObj::StartsAwake() const { return !eggSp.id.empty() && !GameStatusExtension::TypeToBool(eggSp); }

bool InsectObj::Asleep() const { return GameStatusExtension::TypeToBool(eggSp) || GameStatusExtension::TypeToBool(toxicSapSp); }

void InsectObj::Play(const std::string& name, bool loop) {
    if (_seInsect) _seInsect->PlayAnimation(name, loop);
}

void InsectObj::Idle() {
    if (!Asleep()) Play("loop_idle", true);
}

void InsectObj::WakeUp() {
    // Without an entity it returns before the flag is set, as only the animation's callback clears
    // it.
    if (Asleep() || playingWakeUp || !_seInsect) return;
    playingWakeUp = true;
    _seInsect->PlayAnimation("loop_wake", false, SpineCompleteCallback(this, "woken", [this] {
                                 playingWakeUp = false;
                                 Play("loop_idle", true);
                             }));
}

void InsectObj::EggUsed() {
    // The manager is told first and in any case; WakeUp may still return without playing.
    if (GB25Mgr* manager = GetComponentInParent<GB25Mgr>(true)) manager->EggUsed();
    WakeUp();
}

void InsectObj::ShowMove(RowCol cell, bool escaped) {
    GB25Data* data = Data();
    // The fade and the walk last equally long, so the insect vanishes as it arrives.
    if (escaped && insectGraphic) tweenlib::DOFade(insectGraphic.get(), 0.f, stepSeconds);
    if (rect && data) {
        Play("loop_walk", true);
        tweenlib::DOAnchorPos(rect.get(), data->GetCenterPostion(cell), stepSeconds)->OnComplete([self = Ptr<InsectObj>(this)] {
            if (self) self->Play("loop_idle", true);
        });
    }
    if (!au_move.empty()) AudioSystem::PlayAudioWith(au_move);
}

void InsectObj::ShowBack() {
    GB25Data* data = Data();
    Play("loop_idle", true);
    if (!rect || !data) return;
    tweenlib::DOAnchorPos(rect.get(), data->GetCenterPostion(Gb25ToCell(gridCoord)), stepSeconds)
        ->OnComplete([self = Ptr<InsectObj>(this)] {
            if (!self || !self->insectGraphic) return;
            // Set to clear on arrival, so the fade in runs in full even if the insect was still
            // visible.
            self->insectGraphic->color.a = 0;
            tweenlib::DOFade(self->insectGraphic.get(), 1.f, self->stepSeconds);
        });
}

}  // namespace kesh::gb25

KESH_TYPE(kesh::gb25::InsectObj) {
    using T = kesh::gb25::InsectObj;
    KESH_FIELDS(T, gridCoord, rect, insectGraphic, insectSg, eggSp, toxicSapSp, au_move, stepSeconds);
    t.Method("EggUsed", &T::EggUsed);
    t.Method("ToxicSapUsed", &T::ToxicSapUsed);
}
