/*
 * Passes ticks, keys and pointer events to the editor framework first and, for most of them, to
 * the timeline when no brush is active. The brush is looked up after the framework's call, since
 * that call may start or end one. leftHeld_ links the pointer methods to the tick:
 * PressTakenByBrush sets it, OnMouseUp clears it, and TickFrameworkAndTimeline repeats the press
 * in between.
 */
#include "editor/cutscene/timeline_entry_editor.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace cutscene {

TimelineEntryEditor::TimelineEntryEditor(editor::GameBase* edited) : EditorPlugin(nullptr, edited) {}

void TimelineEntryEditor::TickFrameworkAndTimeline(float dt)
{
    EditorMain::Tick(dt);
    if (leftHeld_) {
        EditorMain::OnMouseHeld(0, lastMouse);
        // Asked after the repeated press, which may have ended the brush.
        if (!GetBrush())
            timeline_.OnMouseHeld(0, lastMouse);
    }
    timeline_.Tick();
}

void TimelineEntryEditor::Activate()
{
    EditorMain::Activate();
    if (ui::UIWidget* panel = timeline_.GetPanel())
        panel->SetVisible(true);
}

void TimelineEntryEditor::Deactivate()
{
    // At shutdown the UI manager can be gone before the editor, and the panel must not be touched
    // then.
    if (ui::UIManager::Destroyed())
        return;
    if (ui::UIWidget* panel = timeline_.GetPanel())
        panel->SetVisible(false);
}

void TimelineEntryEditor::OnKeyHeld(int32_t key)
{
    EditorMain::OnKeyHeld(key);
    if (!GetBrush())
        timeline_.OnKeyHeld(key);
}

bool TimelineEntryEditor::InTimelinePanel(const math::Vec2& position) const
{
    const ui::UIWidget* panel = timeline_.GetPanel();
    // A hidden panel claims no presses, so they reach the scene beneath it.
    if (!panel || !panel->IsVisible())
        return false;
    const math::Vec2 min = panel->GetPos();
    const math::Vec2 max = min + panel->GetSize();
    // The edges count as inside.
    return position.x >= min.x && position.x <= max.x && position.y >= min.y && position.y <= max.y;
}

void TimelineEntryEditor::OnMouseMove(const math::Vec2& position, const math::Vec2& delta)
{
    EditorMain::OnMouseMove(position);
    // The timeline wants the previous and the present position: at (30, 10) with a delta of (5, 0)
    // it gets (25, 10) and (30, 10).
    if (!GetBrush())
        timeline_.OnMouseMove(position - delta, position);
}

bool TimelineEntryEditor::PressTakenByBrush(int32_t button, const math::Vec2& position)
{
    // Other buttons start no held press, but a running brush still claims them through the result.
    if (button == 0) {
        leftHeld_ = true;
        EditorMain::OnLeftDown(position);
    }
    return GetBrush() != nullptr;
}

void TimelineEntryEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (button == 0) {
        leftHeld_ = false;
        EditorMain::OnLeftUp(position);
    }
    if (!GetBrush())
        timeline_.OnMouseUp(button, position);
}

void TimelineEntryEditor::OnClick(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftClick(position);
    else if (button == 1)
        EditorMain::OnRightClick(position);
}

void TimelineEntryEditor::OnWheel(int32_t delta)
{
    EditorMain::OnWheel(delta);
    if (!GetBrush())
        timeline_.OnWheel(delta, lastMouse);
}

} // namespace cutscene
