// Buttons: state flags and the shown state, pointer gating by button, the click guard, collider
// switching, fake presses, state objects and sprites, and the transform effects.

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Texture2D.h"
#include "framework/media/triggers/ClickArea.h"
#include "framework/media/widgets/KeshButtonOffset.h"
#include "framework/media/widgets/KeshButtonRotation.h"
#include "framework/media/widgets/KeshButtonScale.h"
#include "framework/media/widgets/KeshUIAdvanceButton.h"
#include "framework/media/widgets/KeshUIButton.h"
#include "framework/tween/components/TweenScale.h"
#include "tests/support/EngineFixture.h"

namespace kesh::test {
namespace {

using State = BaseKeshUIButton::State;

// Records every shown state it is handed.
class RecordingButton : public BaseKeshUIButton {
    KESH_OBJECT(RecordingButton, BaseKeshUIButton)
public:
    std::vector<State> shown;
    // Keeping the whole list instead of the last state makes repeated handings visible.
    void OnSetStateHandle(State state, bool) override { shown.push_back(state); }
};

class ButtonTest : public EngineTest {
protected:
    template <class T = RecordingButton>
    T* MakeButton(const char* name = "Button") {
        GameObject* go = GameObject::Create(name);
        // The collider goes on before the button, because a button that finds none shows itself as
        // disabled from the start.
        go->AddComponent<BoxCollider2D>();
        return go->AddComponent<T>();
    }
    template <class H>
    static void Send(GameObject* go, void (H::*fn)(PointerEventData&), InputButton button = InputButton::Left) {
        PointerEventData data;
        data.button = button;
        // The event goes to the game object, not to the button alone, so effects and other
        // handlers on the same object receive it as well.
        ExecuteEvents::Execute(go, data, fn);
    }
    static void Count(CallbackList<>& list, int& counter) {
        // The counter is captured by reference and must outlive every event sent to the button.
        list.AddListener(Delegate<void()>(&counter, "count", [&counter] { ++counter; }));
    }
};

TEST_F(ButtonTest, FlagsDecideTheShownState) {
    // Disabled wins over Pressed, Pressed over Hover and Hover over Normal. The last case adds
    // Hover after Disabled and still shows Disabled, so the order of adding has no influence.
    struct Case {
        std::vector<State> added;
        State shown;
    } cases[] = {
        {{}, State::Normal},
        {{State::Hover}, State::Hover},
        {{State::Hover, State::Pressed}, State::Pressed},
        {{State::Pressed, State::Disabled, State::Hover}, State::Disabled},
    };
    auto* button = MakeButton();
    for (const auto& c : cases) {
        button->CleanState(false);
        for (State s : c.added) button->AddState(s, false);
        EXPECT_EQ(button->mBtnState, c.shown);
    }
    // Flags are bits 1 << (s - 1); Normal is bit 31.
    button->ChangeState(State::Normal, false);
    EXPECT_TRUE(button->HasState(State::Normal));
    EXPECT_FALSE(button->HasState(State::Hover));
    // The shift is done unsigned because bit 31 is the sign bit of an `int`; the stored value is
    // therefore negative.
    EXPECT_EQ(button->buttonState, static_cast<int>(1u << 31));
    EXPECT_EQ(button->mBtnState, State::Normal);
    // `ChangeState` replaces the flags instead of adding to them. Only Disabled is left, 1 << (3 -
    // 1) = 4, and bit 31 is gone.
    button->ChangeState(State::Disabled, false);
    EXPECT_EQ(button->buttonState, 4);
    // This removes the last flag, and a button without flags shows Normal as well.
    button->RemoveState(State::Disabled, false);
    EXPECT_EQ(button->mBtnState, State::Normal);
}

TEST_F(ButtonTest, ShownStateIsHandedOnlyOnChangeOrForce) {
    auto* button = MakeButton();
    // Building the button may already have handed out a state, so the list is emptied first.
    button->shown.clear();
    button->AddState(State::Hover, false);
    button->AddState(State::Hover, false);
    // Two adds and one update give a single entry, because the shown state changed only once.
    button->OnUpdateState(false);
    EXPECT_EQ(button->shown, std::vector<State>{State::Hover});
    button->OnUpdateState(false, true);
    EXPECT_EQ(button->shown, (std::vector<State>{State::Hover, State::Hover}));
}

TEST_F(ButtonTest, LeftPointerDrivesFlagsAndListsRightAndMiddleDoNothing) {
    auto* button = MakeButton();
    int down = 0, up = 0, in = 0, out = 0;
    Count(button->onPressDown, down);
    Count(button->onPressUp, up);
    Count(button->onHoverIn, in);
    Count(button->onHoverOut, out);
    for (InputButton ignored : {InputButton::Right, InputButton::Middle}) {
        Send(button->gameObject(), &IPointerEnterHandler::OnPointerEnter, ignored);
        Send(button->gameObject(), &IPointerDownHandler::OnPointerDown, ignored);
    }
    // A button that nothing has touched holds no flag at all; it shows Normal without having bit
    // 31 set.
    EXPECT_EQ(button->buttonState, 0);
    EXPECT_EQ(down + in, 0);

    Send(button->gameObject(), &IPointerEnterHandler::OnPointerEnter);
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(button->mBtnState, State::Pressed);
    Send(button->gameObject(), &IPointerUpHandler::OnPointerUp);
    // The hover flag stayed set beneath Pressed, so releasing the button uncovers it again.
    EXPECT_EQ(button->mBtnState, State::Hover);
    Send(button->gameObject(), &IPointerExitHandler::OnPointerExit);
    EXPECT_EQ(button->mBtnState, State::Normal);
    EXPECT_EQ((std::vector<int>{down, up, in, out}), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(ButtonTest, RightPressStillReachesAnEffectThroughItsOwnEvents) {
    auto* button = MakeButton();
    auto* effect = button->gameObject()->AddComponent<KeshButtonScale>();
    Step();
    // The button ignores the right press, but the effect listens to the pointer on its own and
    // does not filter by button.
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown, InputButton::Right);
    EXPECT_EQ(button->buttonState, 0);
    // The test never adds a tween; the effect supplies it when the press arrives.
    auto* tween = button->gameObject()->GetComponent<TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->to, effect->pressed);
}

TEST_F(ButtonTest, ClickInsideAClickCallbackIsIgnored) {
    auto* a = MakeButton("A");
    auto* b = MakeButton("B");
    int aClicks = 0, bClicks = 0;
    Count(b->onClick, bClicks);
    // While a click list runs, `current()` names the button it belongs to. It is shared by all
    // buttons, so a click sent to B from inside A's callback is dropped.
    a->onClick.AddListener(Delegate<void()>(&aClicks, "nested", [&] {
        ++aClicks;
        EXPECT_EQ(BaseKeshUIButton::current().get(), a);
        Send(b->gameObject(), &IPointerClickHandler::OnPointerClick);
    }));
    Send(a->gameObject(), &IPointerClickHandler::OnPointerClick);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    // The guard has to be released after the callbacks, or no button would accept a click again;
    // the click below proves that it was.
    EXPECT_EQ(BaseKeshUIButton::current().get(), nullptr);
    Send(b->gameObject(), &IPointerClickHandler::OnPointerClick);
    EXPECT_EQ(bClicks, 1);
}

TEST_F(ButtonTest, SwitchedOffColliderStillClicksButNeitherHoversNorPresses) {
    auto* button = MakeButton();
    int clicks = 0, downs = 0;
    Count(button->onClick, clicks);
    Count(button->onPressDown, downs);
    // Called with a value, `isEnabled` is the setter: it switches the collider and moves the
    // button into or out of the disabled state.
    button->isEnabled(false);
    EXPECT_FALSE(button->GetComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(button->mBtnState, State::Disabled);
    Send(button->gameObject(), &IPointerEnterHandler::OnPointerEnter);
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown);
    // Hover and press are refused while the collider is off, but a click delivered directly still
    // runs its list.
    Send(button->gameObject(), &IPointerClickHandler::OnPointerClick);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 0);
    // Only the Disabled bit is set. A hover or press that slipped through would have added 1 or 2
    // to the 4.
    EXPECT_EQ(button->buttonState, 4);
    button->isEnabled(true);
    EXPECT_EQ(button->mBtnState, State::Normal);
    // Enabling sets the Normal flag itself and does not merely clear Disabled.
    EXPECT_TRUE(button->HasState(State::Normal));
}

TEST_F(ButtonTest, WithoutColliderTheButtonReadsDisabledAndEnablesOnlyItself) {
    GameObject* go = GameObject::Create("Bare");
    auto* button = go->AddComponent<RecordingButton>();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->mBtnState, State::Disabled);
    button->SetEnabled(false);
    // There is no collider to switch, so the call only enables the component; the Disabled flag
    // stays, as the value 4 below shows.
    button->isEnabled(true);
    EXPECT_TRUE(button->enabled());
    EXPECT_EQ(button->buttonState, 4);
}

TEST_F(ButtonTest, SecondFakeDownRestartsThePressedLook) {
    auto* button = MakeButton();
    int downs = 0;
    Count(button->onPressDown, downs);
    Step();
    button->FakeDown();
    EXPECT_EQ(button->mBtnState, State::Pressed);
    // The pressed look lasts longer than 0.15 s and less than 0.3 s. Renewed at 0.15 s, it is
    // still there at 0.3 s, when the first press alone would have run out, and gone at 0.45 s.
    StepSeconds(0.15f);
    button->FakeDown();
    StepSeconds(0.15f);
    EXPECT_EQ(button->mBtnState, State::Pressed);
    StepSeconds(0.15f);
    EXPECT_EQ(button->mBtnState, State::Normal);
    // Fake presses change only the look and never run the press list.
    EXPECT_EQ(downs, 0);
}

TEST_F(ButtonTest, AdvanceButtonShowsStateObjectsAndKeepsHoverWithoutPressObject) {
    auto* button = MakeButton<KeshUIAdvanceButton>();
    GameObject* normal = GameObject::Create("Normal");
    GameObject* hover = GameObject::Create("Hover");
    GameObject* disable = GameObject::Create("Disable");
    button->normalObject = Ptr<GameObject>(normal);
    button->hoverObject = Ptr<GameObject>(hover);
    button->disableObject = Ptr<GameObject>(disable);
    button->AddState(State::Hover, false);
    EXPECT_TRUE(hover->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    EXPECT_FALSE(disable->activeSelf());
    // No object is assigned for Pressed, so the hover object stays visible although the state has
    // changed. Falling back to the normal object would make the button flicker.
    button->AddState(State::Pressed, false);
    EXPECT_EQ(button->mBtnState, State::Pressed);
    EXPECT_TRUE(hover->activeSelf());
    EXPECT_FALSE(normal->activeSelf());
    button->AddState(State::Disabled, false);
    EXPECT_TRUE(disable->activeSelf());
    EXPECT_FALSE(hover->activeSelf());
}

TEST_F(ButtonTest, SpriteButtonFallsBackToTheNormalSprite) {
    auto* button = MakeButton<KeshUIButton>();
    auto* renderer = button->gameObject()->AddComponent<SpriteRenderer>();
    // The test owns the texture and both sprites and hands the button only references, so they
    // have to live until the last check.
    auto tex = std::make_unique<Texture2D>(2, 2);
    auto normal = Sprite::Create(tex.get(), {0, 0, 2, 2});
    auto pressed = Sprite::Create(tex.get(), {0, 0, 1, 1});
    button->spRender = Ptr<SpriteRenderer>(renderer);
    button->normalSprite = Ptr<Sprite>(normal.get());
    button->pressedSprite = Ptr<Sprite>(pressed.get());
    // Pressed comes first, so the two states without a sprite of their own must actively put the
    // normal sprite back instead of leaving the pressed one.
    struct Case {
        State state;
        Sprite* shown;
    } cases[] = {{State::Pressed, pressed.get()}, {State::Hover, normal.get()}, {State::Disabled, normal.get()}};
    for (const auto& c : cases) {
        button->ChangeState(c.state, false);
        EXPECT_EQ(renderer->sprite.get(), c.shown) << static_cast<int>(c.state);
    }
}

TEST_F(ButtonTest, ScaleEffectUsesAbsoluteScalesAndRestoresOnDisable) {
    auto* button = MakeButton();
    button->transform()->SetLocalScale({2, 2, 2});
    auto* effect = button->gameObject()->AddComponent<KeshButtonScale>();
    Step();
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown);
    StepSeconds(0.5f);
    // The pressed scale is taken as it is: 0.95, not 2 × 0.95 = 1.9.
    EXPECT_NEAR(button->transform()->localScale().x, 0.95f, 1e-4f);
    // The old scale is back at once, without a step. The tween is switched off along with it,
    // since it could otherwise go on writing its own values.
    effect->SetEnabled(false);
    EXPECT_NEAR(button->transform()->localScale().x, 2.0f, 1e-4f);
    EXPECT_FALSE(button->gameObject()->GetComponent<TweenScale>()->enabled());
    // A disabled effect ignores both paths.
    Send(button->gameObject(), &IPointerUpHandler::OnPointerUp);
    // The pointer event above and this direct call are the two ways into the effect; neither may
    // start a tween now.
    effect->SetPress(true);
    StepSeconds(0.5f);
    EXPECT_NEAR(button->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(ButtonTest, OffsetEffectMovesFromTheRestPositionOfItsTarget) {
    auto* button = MakeButton();
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetLocalPosition({1, 1, 0});
    auto* effect = button->gameObject()->AddComponent<KeshButtonOffset>();
    effect->tweenTarget = Ptr<Transform>(target->transform());
    // Target and offset are set before the first step, so the effect begins from the target's
    // position at (1, 1, 0).
    effect->hover = {0.5f, 0, 0};
    Step();
    Send(button->gameObject(), &IPointerEnterHandler::OnPointerEnter);
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown);
    StepSeconds(0.5f);
    Vector3 p = target->transform()->localPosition();
    // The offset for Pressed is measured from the rest position, not from the hovered one: x goes
    // back to 1 instead of staying at 1.5, and y drops by 0.2.
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.8f, 1e-4f);
    Send(button->gameObject(), &IPointerUpHandler::OnPointerUp);
    StepSeconds(0.5f);
    // The pointer is still over the button, so releasing leads to the hover offset, 1 + 0.5 = 1.5,
    // and not to the rest position.
    EXPECT_NEAR(target->transform()->localPosition().x, 1.5f, 1e-4f);
    EXPECT_NEAR(target->transform()->localPosition().y, 1.0f, 1e-4f);
}

TEST_F(ButtonTest, RotationEffectTurnsInTheTargetsLocalFrame) {
    auto* button = MakeButton();
    button->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* effect = button->gameObject()->AddComponent<KeshButtonRotation>();
    effect->pressed = {0, 0, 30};
    Step();
    Send(button->gameObject(), &IPointerDownHandler::OnPointerDown);
    StepSeconds(0.5f);
    // The effect's angle is added to the rest rotation: 90 + 30 = 120 degrees.
    EXPECT_NEAR(button->transform()->localRotation().eulerAngles().z, 120, 1e-2f);
    Send(button->gameObject(), &IPointerUpHandler::OnPointerUp);
    StepSeconds(0.5f);
    EXPECT_NEAR(button->transform()->localRotation().eulerAngles().z, 90, 1e-2f);
}

TEST_F(ButtonTest, ThreeDimensionalColliderDecidesBeforeTheFlatOne) {
    GameObject* go = GameObject::Create("Both");
    auto* box3 = go->AddComponent<BoxCollider>();
    auto* box2 = go->AddComponent<BoxCollider2D>();
    auto* first = go->AddComponent<RecordingButton>();
    auto* second = go->AddComponent<RecordingButton>();
    EXPECT_TRUE(first->isEnabled());
    box3->SetEnabled(false);
    // The flat collider is still on, yet the answer is no, so the three-dimensional one alone
    // decides when both exist.
    EXPECT_FALSE(first->isEnabled());
    box3->SetEnabled(true);
    first->isEnabled(false);
    EXPECT_FALSE(box3->enabled());
    EXPECT_TRUE(box2->enabled());
    // Every button on the object takes the disabled state.
    EXPECT_EQ(first->mBtnState, State::Disabled);
    EXPECT_EQ(second->mBtnState, State::Disabled);
    // Enabling works across the object as well: the call on the second button also frees the
    // first.
    second->isEnabled(true);
    EXPECT_EQ(first->mBtnState, State::Normal);
    EXPECT_TRUE(first->HasState(State::Normal));
}

TEST_F(ButtonTest, ClickAreaRunsItsListsForTheLeftButtonOnly) {
    GameObject* go = GameObject::Create("Area");
    auto* area = go->AddComponent<ClickArea>();
    int clicks = 0, presses = 0, releases = 0;
    Count(area->clickHandles, clicks);
    Count(area->pressHandles, presses);
    Count(area->releaseHandles, releases);
    // Each button sends a full down, up and click round. Three rounds with a count of 1 for each
    // list mean that only the left one got through.
    for (InputButton b : {InputButton::Right, InputButton::Left, InputButton::Middle}) {
        Send(go, &IPointerDownHandler::OnPointerDown, b);
        Send(go, &IPointerUpHandler::OnPointerUp, b);
        Send(go, &IPointerClickHandler::OnPointerClick, b);
    }
    EXPECT_EQ((std::vector<int>{clicks, presses, releases}), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace kesh::test

// Members of an unnamed namespace can be named through the namespace around it, so the full name
// works from here.
KESH_TYPE(kesh::test::RecordingButton) {}
