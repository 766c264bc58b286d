/*
 * Lets a handle move its parent, or itself, with the left mouse button. All handles share one
 * DragState, so at most one target is in hand at a time. The first Tick finds the target, OnPress
 * starts the drag, and later Ticks move the target until the button is up, then end the drag and
 * run the end script. BeginDrag subscribes to the manager's destroyed notice, so the shared
 * pointer is emptied if the target goes.
 */
#include "engine/ui/widgets/ui_drag.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/input/mouse.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_host.h"

namespace ui {

namespace {

// The UI manager's notice that a widget goes: a target destroyed during
// its drag must not be moved afterwards.
void OnWidgetGone(UIWidget* widget, void* /*subscriber*/, void* /*user*/)
{
    UIDragWidget::DragState& drag = UIDragWidget::Shared();
    if (drag.draggedTarget == widget)
        drag.draggedTarget = nullptr;
}

num::NotifyEvent<UIWidget>* DestroyedNotice()
{
    // Null once the manager is gone, which lets a handle destroyed later still end its drag.
    return UIManager::Destroyed() ? nullptr : &UIManager::Get().widgetEvents[0];
}

} // namespace

UIDragWidget::DragState& UIDragWidget::Shared()
{
    // The address of this one object also identifies the subscriber, so EndDrag can undo what any
    // handle's BeginDrag subscribed.
    static DragState state;
    return state;
}

UIDragWidget::UIDragWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
}

UIDragWidget::~UIDragWidget()
{
    // Matches only a handle that moves itself. If the target is the parent, the drag stays and
    // another handle's Tick clears it after the button is up.
    if (Shared().draggedTarget == this)
        EndDrag();
}

void UIDragWidget::BeginDrag(UIWidget* target, const math::Vec2& grabOffset)
{
    DragState& drag = Shared();
    drag.draggedTarget = target;
    drag.grabOffset = grabOffset;
    if (num::NotifyEvent<UIWidget>* notice = DestroyedNotice())
        notice->Subscribe(&drag, &OnWidgetGone, nullptr);
}

void UIDragWidget::EndDrag()
{
    DragState& drag = Shared();
    drag.draggedTarget = nullptr;
    if (num::NotifyEvent<UIWidget>* notice = DestroyedNotice())
        notice->Unsubscribe(&drag);
}

void UIDragWidget::RunScript(const std::string& line)
{
    if (!line.empty())
        console::Console::Instance().Execute(line);
}

bool UIDragWidget::Load(const luaplus::Value& table)
{
    UIWidget::Load(table);
    startDragScript = script::GetString(table, "StartDragScript", "");
    endDragScript = script::GetString(table, "EndDragScript", "");
    doNotPushToFront = script::GetBool(table, "DoNotPushToFront", false);
    // The handle moves its target itself; the base would move the handle.
    canDrag = false;
    return true;
}

void UIDragWidget::FindTarget()
{
    topPanel = this;
    while (topPanel->GetParent())
        topPanel = topPanel->GetParent();
    UIWidget* parent = GetParent();
    // Under root > window > handle the window moves; under root > handle the handle itself moves,
    // so a top panel is never dragged through its child.
    dragTarget = parent && parent != topPanel ? parent : this;
    needsInit = false;
}

bool UIDragWidget::OnPress(const math::Vec2& pos, int32_t button)
{
    const bool taken = UIWidget::OnButtonHeld(pos, button);
    // Before the first Tick there is no target to use, and a drag already running is not replaced.
    // The base's answer is returned either way, so starting a drag does not change whether the
    // press counts as taken.
    if (needsInit || Shared().draggedTarget || button != kLeftButton || !IsActive() || !IsVisible() ||
        !ContainsPoint(pos))
        return taken;
    // The offset keeps the grabbed spot under the pointer: pressed at 0.50 on a target at 0.40 it
    // is 0.10, and a pointer at 0.70 then puts the target at 0.60.
    BeginDrag(dragTarget, pos - dragTarget->GetPos());
    if (!doNotPushToFront)
        WidgetHost::Current().BringToFront(topPanel);
    RunScript(startDragScript);
    return taken;
}

bool UIDragWidget::Tick(float dt)
{
    if (needsInit)
        FindTarget();
    // When the base answers false, this handle neither moves its target nor ends the drag in this
    // tick.
    if (!UIWidget::Tick(dt))
        return false;
    input::Mouse& mouse = input::Mouse::Instance();
    const math::Vec2 pointer = mouse.GetCursorPos(0);
    const bool down = mouse.pointers[0].buttons[kLeftButton].down;
    DragState& drag = Shared();
    if (drag.draggedTarget && drag.draggedTarget == dragTarget) {
        if (down) {
            const math::Vec2& extent = dragTarget->GetSize();
            // An extent of 0.3 limits the position to 0 to 0.7; an extent of 1.2 gives a limit of
            // -0.2, which wins over the 0.
            math::Vec2 at = pointer - drag.grabOffset;
            // The upper bound last: a target larger than the screen keeps
            // its far edge on the screen's.
            at.x = std::min(std::max(at.x, 0.0f), 1.0f - extent.x);
            at.y = std::min(std::max(at.y, 0.0f), 1.0f - extent.y);
            dragTarget->SetScreenPos(at);
        } else {
            // The drag is over before the script runs, so a script that reaches the drag code
            // finds nothing in hand.
            EndDrag();
            RunScript(endDragScript);
        }
    } else if (drag.draggedTarget && !down) {
        // Another handle's drag whose button went up before that handle ticked.
        EndDrag();
    }
    return true;
}

UIWidget* UIDragWidget::Clone()
{
    auto* clone = new UIDragWidget(nullptr, NextCloneName());
    // The target and top panel are not copied here, as they point into the original's own tree.
    CopyState(*clone);
    clone->startDragScript = startDragScript;
    clone->endDragScript = endDragScript;
    clone->doNotPushToFront = doNotPushToFront;
    return clone;
}

bool UIDragWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Values equal to Load's defaults are left out, so a missing key reads back the same.
    if (!startDragScript.empty())
        writer.WriteString("StartDragScript", startDragScript);
    if (!endDragScript.empty())
        writer.WriteString("EndDragScript", endDragScript);
    if (doNotPushToFront)
        writer.WriteInt("DoNotPushToFront", 1);
    return true;
}

} // namespace ui
