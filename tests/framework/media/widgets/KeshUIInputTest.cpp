/*
 * Makes sure that each kind of event the test sends reaches its own method on a `KeshUIInput`. A
 * recording subclass overrides the handlers and notes a name in each, and the test sends the
 * events one after another through `ExecuteEvents` and compares the notes. It ends by disabling
 * the input and checking that another event leaves no note.
 */
#include "framework/media/widgets/KeshUIInput.h"

#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace drag_test {

// Names every event it receives.
class RecordingInput : public kesh::KeshUIInput {
    KESH_OBJECT(RecordingInput, kesh::KeshUIInput)
public:
    std::vector<std::string> got;
    // The overrides do not call the base class, so the list shows delivery alone and nothing the
    // input would do in response.
    void OnPointerEnter(kesh::PointerEventData&) override { got.push_back("enter"); }
    void OnPointerExit(kesh::PointerEventData&) override { got.push_back("exit"); }
    void OnPointerDown(kesh::PointerEventData&) override { got.push_back("down"); }
    void OnPointerUp(kesh::PointerEventData&) override { got.push_back("up"); }
    void OnPointerClick(kesh::PointerEventData&) override { got.push_back("click"); }
    void OnInitializePotentialDrag(kesh::PointerEventData&) override { got.push_back("init"); }
    void OnBeginDrag(kesh::PointerEventData&) override { got.push_back("begin"); }
    void OnDrag(kesh::PointerEventData&) override { got.push_back("drag"); }
    void OnEndDrag(kesh::PointerEventData&) override { got.push_back("end"); }
    void OnDrop(kesh::PointerEventData&) override { got.push_back("drop"); }
    void OnScroll(kesh::PointerEventData&) override { got.push_back("scroll"); }
    void OnUpdateSelected(kesh::BaseEventData&) override { got.push_back("updateSelected"); }
    void OnSelect(kesh::BaseEventData&) override { got.push_back("select"); }
    void OnDeselect(kesh::BaseEventData&) override { got.push_back("deselect"); }
    void OnMove(kesh::AxisEventData&) override { got.push_back("move"); }
    void OnSubmit(kesh::BaseEventData&) override { got.push_back("submit"); }
    void OnCancel(kesh::BaseEventData&) override { got.push_back("cancel"); }
};

}  // namespace drag_test

KESH_TYPE(drag_test::RecordingInput) {}

namespace {

using namespace kesh;
using Names = std::vector<std::string>;

class KeshUIInputTest : public test::EngineTest {};

TEST_F(KeshUIInputTest, EveryEventOfTheEventSystemReachesItsOperation) {
    auto* input = GameObject::Create("Input")->AddComponent<drag_test::RecordingInput>();
    GameObject* go = input->gameObject();
    // The data type has to match the handler's parameter: pointer, drag, drop and scroll events
    // share one object, a move needs the axis data, and selection, submit and cancel take the
    // plain kind.
    PointerEventData pointer;
    BaseEventData plain;
    AxisEventData axis;
    using namespace ExecuteEvents;
    // Each call names the handler through its interface, so the event arrives only if the input
    // can be reached as that interface.
    Execute(go, pointer, &IPointerEnterHandler::OnPointerEnter);
    Execute(go, pointer, &IPointerExitHandler::OnPointerExit);
    Execute(go, pointer, &IPointerDownHandler::OnPointerDown);
    Execute(go, pointer, &IPointerUpHandler::OnPointerUp);
    Execute(go, pointer, &IPointerClickHandler::OnPointerClick);
    Execute(go, pointer, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    Execute(go, pointer, &IBeginDragHandler::OnBeginDrag);
    Execute(go, pointer, &IDragHandler::OnDrag);
    Execute(go, pointer, &IEndDragHandler::OnEndDrag);
    Execute(go, pointer, &IDropHandler::OnDrop);
    Execute(go, pointer, &IScrollHandler::OnScroll);
    Execute(go, plain, &IUpdateSelectedHandler::OnUpdateSelected);
    Execute(go, plain, &ISelectHandler::OnSelect);
    Execute(go, plain, &IDeselectHandler::OnDeselect);
    Execute(go, axis, &IMoveHandler::OnMove);
    Execute(go, plain, &ISubmitHandler::OnSubmit);
    Execute(go, plain, &ICancelHandler::OnCancel);
    // Comparing the whole list catches an event that is missing, delivered twice or sent to the
    // wrong method, which a plain count could miss.
    EXPECT_EQ(input->got, (Names{"enter", "exit", "down", "up", "click", "init", "begin", "drag", "end", "drop", "scroll", "updateSelected",
                                 "select", "deselect", "move", "submit", "cancel"}));
    input->SetEnabled(false);  // a disabled input hears nothing
    Execute(go, pointer, &IPointerDownHandler::OnPointerDown);
    // Eleven pointer events, five plain ones and one move make 17; an 18th entry would mean that
    // the disabled input still heard the press.
    EXPECT_EQ(input->got.size(), 17u);
}

}  // namespace
