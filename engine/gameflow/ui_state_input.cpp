// The UI state's navigation over its widget list, and the input it passes
// on to its scene.
#include "engine/console/console.h"
#include "engine/gameflow/navigation_step.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/ui_state.h"
#include "engine/input/keyboard.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"

#include <algorithm>

namespace gameflow {

namespace {

constexpr int32_t kEscapeKey = 27;
constexpr int32_t kBackAction = -1;
constexpr int32_t kActivateAction = 1;

} // namespace

void UIState::Navigate(int32_t horizontal, int32_t vertical, int32_t action)
{
    // Back is handled before the list is looked at, so it also works in a state without widgets.
    // With an empty nextState it falls through and counts as an ordinary step.
    if (!nextState.empty() && action == kBackAction) {
        GoToNext();
        return;
    }
    if (navigation.empty())
        return;
    ui::UIWidget* widget = StepNavigation(navigation, navigationIndex, vertical);
    // The sound answers the vertical input itself, even when the step finds no widget.
    if (vertical != 0)
        PlaySound("button_rollover");
    if (!widget)
        return;
    ui::UIManager& manager = ui::UIManager::Get();
    // Focus is set before the events fire, so a handler may move it and the comparison further
    // down can tell.
    manager.navFocus = widget;

    if (action == kActivateAction && widget->FireEvent(ui::kEventLmbRelease))
        PlaySound("button_press");
    if (horizontal != -1 && horizontal != 1)
        return;
    if (!widget->FireEvent(horizontal == -1 ? ui::kEventLeftKey : ui::kEventRightKey))
        return;
    PlaySound("button_press");
    if (manager.navFocus == widget)
        return;
    // Follows a handler that moved the focus: with {A, B, C} and the focus moved from A to C, the
    // index becomes 2. A focus that is null or outside the list goes back to the widget the step
    // chose.
    const auto moved = std::find(navigation.begin(), navigation.end(), manager.navFocus);
    if (manager.navFocus && moved != navigation.end())
        navigationIndex = static_cast<int32_t>(moved - navigation.begin());
    else
        manager.navFocus = widget;
}

void UIState::OnPress(Button button, Pointer pointer)
{
    if (StateScene* active = ActiveScene())
        active->OnPress(button, pointer);
}

void UIState::OnRelease(Button button, Pointer pointer)
{
    if (StateScene* active = ActiveScene())
        active->OnRelease(button, pointer);
}

void UIState::OnWheel(int32_t step, Pointer pointer)
{
    if (StateScene* active = ActiveScene())
        active->OnWheel(step, pointer);
}

void UIState::OnMove(Pos from, Pos to)
{
    if (StateScene* active = ActiveScene())
        active->OnMove(from, to);
}

void UIState::OnKeyDown(const input::KeyState& key)
{
    // This stands before the popup check too, so Escape pressed while typing closes no popup here.
    if (console::Console::Instance().open || ui::UIManager::Get().IsTextInputActive())
        return;
    // Escape goes on to the scene only when CloseTopPopup returns false, so one press never does
    // both.
    if (key.code == kEscapeKey && PopupLink::Current().CloseTopPopup())
        return;
    if (StateScene* active = ActiveScene())
        active->OnKeyDown(key);
}

void UIState::OnKeyHeld(const input::KeyState& key)
{
    if (StateScene* active = ActiveScene())
        active->OnKeyHeld(key);
}

} // namespace gameflow
