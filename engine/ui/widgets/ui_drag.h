#pragma once
// A handle that lets the player move a piece of a screen with the mouse: a
// left press on the handle picks up its drag target (the handle's parent,
// or the handle itself when that parent is the root), the target follows
// the pointer inside the screen while the button is held, and letting go
// drops it. A console command may run when a drag starts and when it ends.
//
// One drag runs at a time in the whole program. The dragged target is
// forgotten when it is destroyed, whoever destroys it.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIDragWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 20;

    // The drag that runs, shared by every handle.
    struct DragState {
        UIWidget* draggedTarget = nullptr; // null when no drag runs
        math::Vec2 grabOffset;             // the press point from the target's position
    };
    static DragState& Shared();

    explicit UIDragWidget(UIWidget* parent = nullptr, const std::string& name = "");
    // A drag of this handle itself ends.
    ~UIDragWidget() override;

    // The base keys, then the scripts and the front flag; the base's own
    // dragging stays off.
    bool Load(const luaplus::Value& table) override;
    // Finds the top panel and the target at the first tick; moves the
    // target while the left button is down, ends the drag when it is up.
    bool Tick(float dt) override;
    // The pressed look, then a left press on the handle starts a drag.
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    UIWidget* topPanel = nullptr;
    UIWidget* dragTarget = nullptr;
    std::string startDragScript;
    std::string endDragScript;
    bool doNotPushToFront = false;
    bool needsInit = true;

private:
    void FindTarget();
    static void BeginDrag(UIWidget* target, const math::Vec2& grabOffset);
    static void EndDrag();
    static void RunScript(const std::string& line);
};

} // namespace ui
