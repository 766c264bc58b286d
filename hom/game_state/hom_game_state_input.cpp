// Where the hidden-object game state's pointer and key events go: editors
// first, then the state's own interface or a modal overlay, and the room
// only while no lock, phase or overlay holds it back.
#include "engine/console/console.h"
#include "engine/dd/debug_menu.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/string_utils.h"
#include "hom/dev_tests/hom_cheat_hotkey.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

constexpr int32_t kGridEditorKey = 116; // F5
// The touch scroller's zoom rate per wheel step.
constexpr float kWheelZoomRate = 5.0f;

StateInput PointerEvent(StateInput::Kind kind, int32_t button, const math::Vec2& position)
{
    StateInput event;
    event.kind = kind;
    event.button = button;
    event.position = position;
    return event;
}

StateInput KeyEvent(StateInput::Kind kind, int32_t key)
{
    StateInput event;
    event.kind = kind;
    event.key = key;
    return event;
}

bool UsesMultiTouch()
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesMultiTouch();
}

bool KeysIgnored() { return console::Console::Instance().open || ui::UIManager::Get().IsTextInputActive(); }

} // namespace

bool HOMGameState::HasBlockingTransition() const
{
    // An unfinished state transition blocks in every case. An unfinished room transition blocks
    // unless it lets the room run, and with roomTicksDuringTransition set it blocks whatever it
    // answers.
    if (stateTransition && !stateTransition->IsFinished())
        return true;
    if (!roomTransition || roomTransition->IsFinished())
        return false;
    HOMSysOpt* policy = HOMSysOpt::Get();
    return !roomTransition->LetsRoomRun() || (policy && policy->roomTicksDuringTransition);
}

bool HOMGameState::PointerLocked() const { return HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockPointer); }

bool HOMGameState::KeyboardLocked() const
{
    return HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockKeyboard);
}

bool HOMGameState::ModalTakes(const StateInput& event)
{
    // In uiInputMode the state's own interface alone decides; the modal overlays are not asked
    // even when it declines the event.
    if (uiInputMode)
        return HandleUIInput(event);
    return GameStateOverlays::Current().ModalTakes(event);
}

bool HOMGameState::EditorTakes(const StateInput& event)
{
    // An open editor takes the event whatever it does with it, so nothing behind it sees the
    // event. The layout editor goes before the grid editor.
    StateEditor* editor = layoutEditor ? layoutEditor.get() : gridEditor.get();
    if (editor)
        editor->Input(event);
    return editor != nullptr;
}

void HOMGameState::ToRoom(const StateInput& event)
{
    if (currentRoom)
        GameStateRooms::Current().Input(currentRoom, event);
}

// --- Listener faces ---------------------------------------------------------------

void HOMGameState::OnPress(Button button, Pointer pointer)
{
    PressRoute(PointerEvent(StateInput::Kind::Press, button.button, pointer.position));
}

void HOMGameState::OnPointerPress(int32_t index, Button button, Pointer pointer)
{
    // Index 0 is dropped because OnPress already routes presses without looking at an index; only
    // further pointers enter here.
    if (UsesMultiTouch() && index != 0)
        PressRoute(PointerEvent(StateInput::Kind::Press, button.button, pointer.position));
}

void HOMGameState::OnRelease(Button button, Pointer pointer)
{
    // The release that ends a pan is no click on the room.
    if (HOMTouchScroll* touch = HOMTouchScroll::Active()) {
        // Read before the scroller handles the release, so that the answer belongs to the drag now
        // ending.
        const bool panned = touch->IsPastClickTolerance();
        touch->OnRelease(button.button, pointer);
        if (panned)
            return;
    }
    ReleaseRoute(PointerEvent(StateInput::Kind::Release, button.button, pointer.position));
}

void HOMGameState::OnPointerRelease(int32_t index, Button button, Pointer pointer)
{
    if (!UsesMultiTouch())
        return;
    StateInput event = PointerEvent(StateInput::Kind::Release, button.button, pointer.position);
    // The mark and index let ReleaseRoute keep pointer 0 of a multi-touch release away from the
    // room's Input.
    event.multi = true;
    event.index = index;
    ReleaseRoute(event);
}

void HOMGameState::OnDoubleClick(Button button, Pos firstPress)
{
    ClickRoute(PointerEvent(StateInput::Kind::Click, button.button, firstPress));
}

void HOMGameState::OnWheel(int32_t step, Pointer pointer)
{
    StateInput event = PointerEvent(StateInput::Kind::Wheel, 0, pointer.position);
    event.step = step;
    WheelRoute(event);
}

void HOMGameState::OnMove(Pos from, Pos to)
{
    StateInput event = PointerEvent(StateInput::Kind::Move, 0, to);
    event.from = from;
    MoveRoute(event);
}

void HOMGameState::OnKeyDown(const input::KeyState& key) { KeyRoute(KeyEvent(StateInput::Kind::Key, key.code)); }

void HOMGameState::OnKeyHeld(const input::KeyState& key)
{
    KeyHeldRoute(KeyEvent(StateInput::Kind::KeyHeld, key.code));
}

// --- Routes -------------------------------------------------------------------------

void HOMGameState::PressRoute(const StateInput& event)
{
    // Both flags are set before any return and last until the next press. ReleaseRoute and
    // MoveRoute read them, so a gesture begun on a widget or during a transition stays with that
    // start even after the pointer leaves the widget or the transition ends.
    pressOverUI = ui::UIManager::Get().WidgetAt(event.position, false, nullptr) != nullptr;
    pressInTransition = IsTransitioning();
    if (releaseSeen && (pressOverUI || pressInTransition))
        releaseSeen = false;
    if (HasBlockingTransition() || pressOverUI || pressInTransition)
        return;
    if (EditorTakes(event))
        return;
    // The scroller learns of the press before the modal check, so it has the press even when a
    // modal then takes it.
    if (HOMTouchScroll* touch = HOMTouchScroll::Active()) {
        input::PointerState pointer;
        pointer.position = event.position;
        touch->OnPress(event.button, pointer);
    }
    if (ModalTakes(event))
        return;
    // A lock or a later phase stops both the room's input and the OnRoomPress hook. Without a
    // current room ToRoom does nothing, but the hook still runs.
    if (PointerLocked() || phase > kPhasePlaying)
        return;
    ToRoom(event);
    OnRoomPress(event);
}

void HOMGameState::ReleaseRoute(const StateInput& event)
{
    releaseSeen = true;
    // A release whose press came during a transition is dropped even if that transition has ended
    // since.
    if (HasBlockingTransition() || pressInTransition)
        return;
    GameStateOverlays& overlays = GameStateOverlays::Current();
    // Either end of the gesture counts: a press on a widget that is released over the bare room
    // still takes the widget path.
    const bool overWidget = pressOverUI || ui::UIManager::Get().WidgetAt(event.position, false, nullptr) != nullptr;
    if (overWidget) {
        // An open editor ends the route here without being sent the release. In uiInputMode an
        // interface that declines lets the release go on to the bars.
        if (layoutEditor || gridEditor || (uiInputMode && HandleUIInput(event)))
            return;
        if (!uiInputMode && overlays.ModalTakes(event))
            return;
        // The bars are asked before the pointer lock, so they still work while it is held; the
        // other overlays are asked only after it.
        if (overlays.BarsTake(event) || PointerLocked())
            return;
        if (overlays.Takes(event) || phase > kPhasePlaying)
            return;
        // The room gets this call in place of Input, so it does not see the release as an ordinary
        // one. OnUIRelease follows even without a room.
        if (currentRoom)
            GameStateRooms::Current().ReleaseOverWidget(currentRoom, event);
        OnUIRelease(event);
        return;
    }
    if (EditorTakes(event))
        return;
    if (ModalTakes(event) || overlays.BarsTake(event) || PointerLocked())
        return;
    if (overlays.Takes(event) || phase > kPhasePlaying)
        return;
    // Of multi-touch releases only those with an index above 0 go to the room, while
    // single-pointer ones always do. Pointer 0 has still passed the editors and overlays, and
    // OnRoomRelease runs for it too.
    if (currentRoom && (!event.multi || event.index > 0))
        GameStateRooms::Current().Input(currentRoom, event);
    OnRoomRelease(event);
}

void HOMGameState::ClickRoute(const StateInput& event)
{
    if (EditorTakes(event))
        return;
    if (ModalTakes(event))
        return;
    if (!PointerLocked() && phase <= kPhasePlaying)
        ToRoom(event);
}

void HOMGameState::MoveRoute(const StateInput& event)
{
    if (pressOverUI || pressInTransition)
        return;
    if (EditorTakes(event))
        return;
    if (ModalTakes(event))
        return;
    // Dragging comes after the modals but before the lock and phase tests, so those keep the move
    // from the room without stopping the scroller.
    if (HOMTouchScroll* touch = HOMTouchScroll::Active())
        touch->OnDrag(event.from, event.position);
    if (PointerLocked() || GameStateOverlays::Current().Takes(event) || phase > kPhasePlaying)
        return;
    ToRoom(event);
}

void HOMGameState::WheelRoute(const StateInput& event)
{
    if (EditorTakes(event))
        return;
    // The zoom uses a fixed point, not the pointer's position, and runs before the modal check.
    // Its rate follows the step: 2 gives 10 and -1 gives -5.
    if (HOMTouchScroll* touch = HOMTouchScroll::Active())
        touch->ZoomAt(math::Vec2(0.5f, 0.5f), kWheelZoomRate * static_cast<float>(event.step), 0);
    if (ModalTakes(event) || PointerLocked() || phase > kPhasePlaying)
        return;
    ToRoom(event);
}

void HOMGameState::KeyRoute(const StateInput& event)
{
    // Esc reaches the layout editor even while its level list's filter holds
    // the text focus: it is how that list closes.
    const bool editorEscape =
        layoutEditor && event.key == platform::VK_ESCAPE && !console::Console::Instance().open;
    // Ignored keys do not even reach HandleSaveLevelKey, while a key that gets through is offered
    // to it before the editors.
    if ((KeysIgnored() && !editorEscape) || HandleSaveLevelKey(event.key))
        return;
    GameStateRooms& rooms = GameStateRooms::Current();
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    // Without a policy the fallback key can still close an open layout editor, but cannot open
    // one, since opening needs a policy that allows editors.
    const int32_t layoutKey = policy ? policy->GetLayoutEditorKey() : 112;
    if (layoutEditor) {
        if (event.key != layoutKey) {
            layoutEditor->Input(event);
            return;
        }
        // The name is copied first because the reset destroys the editor. The room's layout is
        // reloaded only when it is the one that was edited.
        const std::string edited = layoutEditor->LayoutName();
        layoutEditor.reset();
        if (currentRoom && util::EqualsNoCase(rooms.LayoutName(currentRoom), edited))
            rooms.ReloadLayout(currentRoom);
        return;
    }
    if (gridEditor) {
        if (event.key == kGridEditorKey)
            gridEditor.reset();
        else
            gridEditor->Input(event);
        return;
    }
    if (ModalTakes(event))
        return;
    if (policy && IsNotInEditor() && policy->UsesDebugMenu()) {
        bool needsCtrl = false;
        // GetDebugMenuKey also fills needsCtrl. If Ctrl is needed and not down, the key is not
        // used up and goes on to the checks below.
        const int32_t menuKey = policy->GetDebugMenuKey(needsCtrl);
        if (event.key == menuKey && (!needsCtrl || input::IsCtrlDown())) {
            dd::DebugMenu& menu = dd::DebugMenu::Instance();
            menu.IsOpen() ? menu.Close() : menu.Open();
            return;
        }
    }
    // Dispatch does not end the route, so the same key can still reach the inspector, the overlays
    // or the room.
    if (policy && IsNotInEditor() && policy->UsesDebugHooks())
        HOMCheatHotkey::Get().Dispatch(event.key);
    if (policy && policy->IsDeveloperMode() && event.key == policy->GetWidgetInspectorKey()) {
        SetDebugDraw(!debugDraw);
        return;
    }
    GameStateOverlays& overlays = GameStateOverlays::Current();
    // As with releases, the bars come before the lock and the other overlays after it. An editor
    // can therefore open only with a key that none of them took.
    if (overlays.BarsTake(event) || KeyboardLocked() || overlays.Takes(event))
        return;
    const bool editors = policy && policy->AllowsEditors();
    // The layout editor needs a current room and opens on its innermost one; the grid editor opens
    // without a room.
    if (editors && event.key == layoutKey && currentRoom) {
        layoutEditor.reset(GameStateScene::Current().CreateLayoutEditor(rooms.Innermost(currentRoom), this));
        return;
    }
    if (editors && event.key == kGridEditorKey) {
        gridEditor.reset(GameStateScene::Current().CreateGridEditor(this));
        return;
    }
    // Single key presses stop at kPhaseBusy, whereas held keys and the pointer routes stop above
    // kPhasePlaying.
    if (phase < kPhaseBusy && currentRoom)
        rooms.Input(currentRoom, event);
}

void HOMGameState::KeyHeldRoute(const StateInput& event)
{
    if (KeysIgnored())
        return;
    // Held keys only feed an editor that is already open. This route neither opens nor closes one,
    // so holding an editor key does not toggle it from here.
    if (EditorTakes(event))
        return;
    if (ModalTakes(event) || KeyboardLocked() || phase > kPhasePlaying)
        return;
    ToRoom(event);
}

} // namespace hom
