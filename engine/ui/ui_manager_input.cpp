// The UI manager as a keyboard and mouse listener: each input goes to the
// widget holding the capture alone, else to an open drop-down list alone
// when the point is inside it, else to the panels from the top until one
// takes it. Each input is one dispatch: widgets that its events destroy
// are deleted once it is over.
#include "engine/input/keyboard.h"
#include "engine/ui/lists/popup_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"
#include "platform/win32/virtual_keys.h"

namespace ui {

// Null tells the caller to go on to the panels. The point is tested against the popup alone, so a
// captured widget keeps receiving input however far the pointer is from it.
UIWidget* UIManager::Receiver(const math::Vec2& pos, bool withPopup) const
{
    if (captureWidget)
        return captureWidget;
    if (withPopup && popupWidget && popupWidget->ContainsPoint(pos))
        return popupWidget;
    return nullptr;
}

// Returns true whenever a receiver exists, even if its handler answered false. Callers therefore
// see false only when there was no receiver and no panel took the input, and that is when the
// release handlers drop their pressed list. The call must return a bool, since ToPanels stops at
// the first panel that answers true.
template <typename Call> bool UIManager::Route(const math::Vec2& pos, bool withPopup, const Call& call)
{
    if (UIWidget* receiver = Receiver(pos, withPopup)) {
        call(receiver);
        return true;
    }
    return ToPanels(call);
}

// The presses need more steps than Route: a popup can be closed by a press beside it, and the
// focused text comes before the panels. The order matters, because each step that takes the press
// returns and hides it from the later ones.
template <typename Call, typename TextCall>
void UIManager::RoutePress(const math::Vec2& pos, const Call& call, const TextCall& textCall)
{
    if (UIWidget* receiver = Receiver(pos, true)) {
        call(receiver);
        return;
    }
    // The point lies outside the popup here, or Receiver would have returned it.
    if (popupWidget) {
        // A press outside an open list closes it and goes nowhere else.
        auto* list = dynamic_cast<PopupList*>(popupWidget);
        // A popup that is no PopupList, or whose list is already closed, does not swallow the
        // press; it goes on to the text and the panels.
        if (list && list->IsListOpen()) {
            list->CloseList();
            popupWidget = nullptr;
            return;
        }
    }
    // The focused text handles its own presses, so no panel widget gets an OnPress for them.
    if (IsTextInputActive() && textFocus->Contains(pos)) {
        textCall(*textFocus);
        return;
    }
    ToPanels(call);
}

// --- Mouse ---------------------------------------------------------------------------------

void UIManager::OnPress(Button button, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    // The list must hold only what this press hits, so the previous press is forgotten first. Slot
    // 0 belongs to the main pointer; the further pointers use the slots from 1.
    pressed[0].clear();
    const math::Vec2 pos = pointer.position;
    RoutePress(
        pos, [&](UIWidget* widget) { return widget->OnPress(pos, button.button); },
        [&](UIText& text) {
            text.ClickCaret(pos);
            // No widget's OnPress runs on this path, so the text's owner is entered as pressed by
            // hand.
            AddPressed(0, text.owner);
        });
}

// Routed by where the first press landed, not by where the pointer is at the second one.
void UIManager::OnDoubleClick(Button button, Pos firstPress)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = firstPress;
    RoutePress(
        pos, [&](UIWidget* widget) { return widget->OnDoubleClick(pos, button.button); },
        [](UIText& text) { text.SelectAll(); });
}

void UIManager::OnRelease(Button button, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    // A capture lasts until the release, so it is handled here and not through Route. The copy
    // keeps the widget that got the release, since its handler may change captureWidget.
    if (UIWidget* held = captureWidget) {
        held->OnRelease(pos, button.button);
        ReleaseCapture(held);
        return;
    }
    // Cleared only when nobody took the release; otherwise the list is left to whoever handled it.
    if (!Route(pos, true, [&](UIWidget* widget) { return widget->OnRelease(pos, button.button); }))
        pressed[0].clear();
}

// Index 0 is dropped because the main pointer is served by OnPress and OnRelease, which use slot
// 0.
void UIManager::OnPointerPress(int32_t index, Button /*button*/, Pointer pointer)
{
    if (index == 0 || !multiPointer || !InputOn())
        return;
    EventDispatch scope;
    // Pointers beyond the last slot share it: with N slots, index N and all higher ones land in
    // slot N - 1. OnPointerRelease must map the index the same way to reach the same list.
    const int32_t slot = std::min(index, kPointerCount - 1);
    pressed[slot].clear();
    const math::Vec2 pos = pointer.position;
    Route(pos, true, [&](UIWidget* widget) { return widget->OnPointerPress(pos, slot); });
}

void UIManager::OnPointerRelease(int32_t index, Button /*button*/, Pointer pointer)
{
    if (index == 0 || !multiPointer || !InputOn())
        return;
    EventDispatch scope;
    const int32_t slot = std::min(index, kPointerCount - 1);
    const math::Vec2 pos = pointer.position;
    if (!Route(pos, true, [&](UIWidget* widget) { return widget->OnPointerRelease(pos, slot); }))
        pressed[slot].clear();
}

void UIManager::OnButtonHeld(Button button, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    // This also forgets the tooltip's text, so none appears again until a mouse move chooses one.
    HideTooltip();
    const math::Vec2 pos = pointer.position;
    Route(pos, true, [&](UIWidget* widget) { return widget->OnButtonHeld(pos, button.button); });
}

void UIManager::OnRepeat(Button button, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    Route(pos, true, [&](UIWidget* widget) { return widget->OnRepeat(pos, button.button); });
}

void UIManager::OnLongPress(Button button, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    // Without the popup: a long press over an open list goes to the panels unless a widget holds
    // the capture. The wheel is routed the same way.
    Route(pos, false, [&](UIWidget* widget) { return widget->OnHold(pos, button.button); });
}

void UIManager::OnWheel(int32_t step, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    Route(pos, false, [&](UIWidget* widget) { return widget->OnWheel(step, pos); });
}

void UIManager::OnHover(Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    if (captureWidget) {
        captureWidget->OnHover(pos);
        return;
    }
    // Every panel hears of the hover, since the call never answers true.
    ToPanels([&](UIWidget* panel) {
        panel->OnHover(pos);
        return false;
    });
}

void UIManager::OnMove(Pos from, Pos to)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    // A capture or popup that takes the move ends it here: mousePos is not updated, no leaving or
    // entering events fire and no tooltip is chosen.
    if (UIWidget* receiver = Receiver(to, true)) {
        receiver->OnMouseMove(from, to);
        return;
    }
    mousePos = to;
    // The shown panels from the top, down to one that blocks the point.
    std::vector<UIWidget*> walked;
    ToPanels([&](UIWidget* panel) {
        if (!panel->IsShown())
            return false;
        walked.push_back(panel);
        panel->OnMouseMove(from, to);
        // The blocking panel is already in the list when the walk ends, so it still gets its
        // leaving and entering events; the panels under it get none.
        return panel->blockAll && panel->ContainsPoint(to);
    });
    // All leaving events fire before ChooseTooltip fires the entering ones. The panels are checked
    // again because a handler may have removed one since the walk.
    for (UIWidget* panel : walked)
        if (HasPanel(panel))
            panel->FireLeaving();
    ChooseTooltip(walked);
}

void UIManager::OnDrag(Pos dragStart, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    if (captureWidget) {
        captureWidget->OnDragMove(dragStart, pos);
        return;
    }
    // The start of the drag decides, not the pointer's present place, so a selection goes on when
    // the pointer leaves the text.
    if (IsTextInputActive() && textFocus->Contains(dragStart)) {
        textFocus->SelectRange(dragStart, pos);
        return;
    }
    if (draggedWidget) {
        draggedWidget->OnDragMove(dragStart, pos);
        return;
    }
    ToPanels([&](UIWidget* panel) { return panel->OnDragMove(dragStart, pos); });
}

void UIManager::OnDrop(Pos dragStart, Pointer pointer)
{
    if (!InputOn())
        return;
    EventDispatch scope;
    const math::Vec2 pos = pointer.position;
    // Kept apart from draggedWidget, which the handlers may change. The widget is put back only if
    // the two still agree after its drop event.
    UIWidget* dragged = draggedWidget;
    if (captureWidget) {
        captureWidget->OnDrop(dragStart, pos, dragged);
    } else if (!ToPanels([&](UIWidget* panel) { return panel->OnDrop(dragStart, pos, dragged); }) && dragged) {
        // Nothing took the widget: back where the drag began, unless its own
        // drop event handles it.
        if (!dragged->FireEvent(kEventDrop) && draggedWidget == dragged)
            dragged->SetScreenPos(dragStartPos);
    }
    // Whoever took the drop, the drag is over.
    draggedWidget = nullptr;
}

// --- Keyboard ------------------------------------------------------------------------------

void UIManager::OnKeyDown(const input::KeyState& key)
{
    EventDispatch scope;
    if (IsTextInputActive())
        textFocus->OnKeyDown(key.code);
}

// Tab and the up and down arrows fire their events on release, at the widget that owns the focused
// text. Other keys return from the switch, so the initial -1 is never fired.
void UIManager::OnKeyUp(const input::KeyState& key)
{
    EventDispatch scope;
    if (!IsTextInputActive())
        return;
    int32_t event = -1;
    switch (key.code) {
    case platform::VK_TAB: event = kEventTabKey; break;
    case platform::VK_UP: event = kEventUpKey; break;
    case platform::VK_DOWN: event = kEventDownKey; break;
    default: return;
    }
    textFocus->owner->FireEvent(event);
}

void UIManager::OnChar(uint32_t code)
{
    EventDispatch scope;
    if (IsTextInputActive())
        textFocus->OnChar(static_cast<char16_t>(code));
}

void UIManager::OnKeyHeld(const input::KeyState& key)
{
    EventDispatch scope;
    if (IsTextInputActive())
        textFocus->OnKeyRepeat(key.code);
}

// The value is handled as a key code, just as in OnKeyDown.
void UIManager::OnKeyHook(int32_t value)
{
    EventDispatch scope;
    if (IsTextInputActive())
        textFocus->OnKeyDown(value);
}

} // namespace ui
