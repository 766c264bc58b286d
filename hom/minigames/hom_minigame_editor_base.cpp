/*
 * Puts a gate between the raw input listeners and the editor framework. Listener events arrive in
 * screen positions, are converted to view positions and go on to the virtual handlers, which pass
 * them to EditorMain unless the editor is closing. Activate and Deactivate switch both listeners
 * on and off, while Close also sets the finished flag, which nothing here clears again.
 */
#include "hom/minigames/hom_minigame_editor_base.h"

#include "engine/console/console.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "hom/sys_opt/play_view.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/developer_policy.h"

namespace hom {

bool IsConsoleOpen() { return console::Console::Instance().open; }

HOMMinigameEditorBase::HOMMinigameEditorBase(HOMMinigameBase* edited, const std::string& autosavePrefix)
    : EditorMain(edited, autosavePrefix), minigame(edited)
{
    // Both listener bases have a member called enabled, so each use must name its base; the bare
    // name would be ambiguous.
    KeyboardListener::enabled = false;
    MouseListener::enabled = false;
}

// The listener bases unregister themselves after this body.
HOMMinigameEditorBase::~HOMMinigameEditorBase()
{
    KeyboardListener::enabled = false;
    MouseListener::enabled = false;
}

void HOMMinigameEditorBase::Close()
{
    // Closing does not delete the editor, since it can be called from inside one of the editor's
    // own key handlers. The flag makes the handlers ignore input that still arrives before the
    // deletion.
    finished = true;
    KeyboardListener::enabled = false;
    MouseListener::enabled = false;
}

void HOMMinigameEditorBase::Tick(float dt)
{
    EditorMain::Tick(dt);
    // Cleared after the framework's tick, so the flag still holds during the first tick after
    // Activate.
    justActivated = false;
}

void HOMMinigameEditorBase::Activate()
{
    EditorMain::Activate();
    KeyboardListener::enabled = true;
    MouseListener::enabled = true;
    justActivated = true;
}

void HOMMinigameEditorBase::Deactivate()
{
    KeyboardListener::enabled = false;
    MouseListener::enabled = false;
}

bool HOMMinigameEditorBase::AcceptsKey(int32_t key)
{
    if (IsConsoleOpen() || finished || justActivated)
        return false;
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    // Reached only when the checks above passed, so the press that opened the editor cannot close
    // it again at once.
    if (policy && key == policy->GetMinigameEditorKey()) {
        Close();
        return false;
    }
    return true;
}

bool HOMMinigameEditorBase::OnKeyDown(int32_t key)
{
    if (!AcceptsKey(key))
        return finished;
    return EditorMain::OnKeyDown(key);
}

void HOMMinigameEditorBase::OnKeyHeld(int32_t key)
{
    // Held keys do not go through AcceptsKey, so holding the editor key never closes the editor.
    if (IsConsoleOpen() || finished)
        return;
    EditorMain::OnKeyHeld(key);
}

void HOMMinigameEditorBase::OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition)
{
    if (!finished)
        EditorMain::OnMouseMove(oldPosition, newPosition);
}

void HOMMinigameEditorBase::OnMouseHeld(int32_t button, const math::Vec2& position)
{
    if (!finished)
        EditorMain::OnMouseHeld(button, position);
}

void HOMMinigameEditorBase::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (!finished)
        EditorMain::OnMouseDown(button, position);
}

void HOMMinigameEditorBase::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (!finished)
        EditorMain::OnMouseUp(button, position);
}

void HOMMinigameEditorBase::OnWheel(int32_t steps, const math::Vec2& position)
{
    if (!finished)
        EditorMain::OnWheel(steps, position);
}

// --- Listener faces ------------------------------------------------------------------------

void HOMMinigameEditorBase::OnKeyDown(const input::KeyState& key) { OnKeyDown(key.code); }

void HOMMinigameEditorBase::OnKeyUp(const input::KeyState& /*key*/)
{
    // A release while the console is open does not count; the next tick clears the flag anyway.
    if (!IsConsoleOpen() && !finished)
        justActivated = false;
}

void HOMMinigameEditorBase::OnKeyHeld(const input::KeyState& key) { OnKeyHeld(key.code); }

void HOMMinigameEditorBase::OnPress(Button button, Pointer pointer)
{
    OnMouseDown(button.button, PlayView::ScreenToView(pointer.position));
}

void HOMMinigameEditorBase::OnRelease(Button button, Pointer pointer)
{
    OnMouseUp(button.button, PlayView::ScreenToView(pointer.position));
}

void HOMMinigameEditorBase::OnButtonHeld(Button button, Pointer pointer)
{
    OnMouseHeld(button.button, PlayView::ScreenToView(pointer.position));
}

void HOMMinigameEditorBase::OnMove(Pos from, Pos to)
{
    OnMouseMove(PlayView::ScreenToView(from), PlayView::ScreenToView(to));
}

void HOMMinigameEditorBase::OnWheel(int32_t step, Pointer pointer)
{
    // The converted position selects the overload that takes a view position; passing the Pointer
    // on would call this function again.
    OnWheel(step, PlayView::ScreenToView(pointer.position));
}

} // namespace hom
