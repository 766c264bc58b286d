// The waypoint brush: a new waypoint of its type follows the pointer and a
// click leaves it and starts the next; on an existing waypoint it carries
// that one until a click puts it down. The wheel rotates, Up and Down move
// the layer (Shift the type, Ctrl the custom type), Ctrl switches the
// alignment, R edits the hit radius and T the tag.
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// Carries one waypoint, held_, which Tick moves with the pointer after axis lock, grid and
// waypoint snapping. Key and wheel handlers store a value in the brush and copy it to held_, so
// that the next new waypoint can start from it, and then call ApplyToWaypoint to bring paths and
// item into line. LetGo leaves the waypoint in the layout, while the destructor undoes whatever is
// still held. editingExisting_ decides between ending the brush after a click and starting the
// next waypoint.
constexpr const char* kHelp = "Mouse wheel to rotate,\nUp/Down to change layers\nCtrl to change alignment\n"
                              "Shift+Up/Down to change Type\nR to toggle radius editing\n"
                              "Ctrl+Up/Down to change CustomType\nT to edit name tag";
constexpr uint32_t kGuideColour = 0x20FFFFFFu;
constexpr float kRadiusEpsilon = 0.00001f;
// Shift+wheel turns in steps of this many degrees, eight to a full turn.
constexpr int32_t kRightAngle = 45;
constexpr int32_t kFullTurn = 360;
constexpr int32_t kKeyR = 'R';
constexpr int32_t kKeyT = 'T';
constexpr int32_t kKeyComma = 188;
constexpr int32_t kKeyPeriod = 190;

} // namespace

HOMLayoutBrushWP::HOMLayoutBrushWP(HOMLayoutEditor* owner, int32_t type)
    : EditorBrush(owner, "waypoint", kHelp), owner_(owner), type_(type)
{
    pointer = owner->worldMouse;
    PlaceNewWaypoint();
}

HOMLayoutBrushWP::HOMLayoutBrushWP(HOMLayoutEditor* owner, WaypointInfo* existing)
    : EditorBrush(owner, "waypoint", kHelp), owner_(owner)
{
    pointer = owner->worldMouse;
    // With null the brush holds nothing and is not in editing mode.
    if (!existing)
        return;
    type_ = existing->Type;
    // The fraction is cut off, 37.8 becoming 37, but the waypoint keeps its own value until the
    // wheel is turned.
    rotation_ = int32_t(existing->Rot);
    layer_ = existing->Layer;
    alignment_ = existing->Alignment;
    customType_ = existing->CustomType;
    pickedUpAt_ = existing->Pos;
    editingExisting_ = true;
    held_ = existing;
}

HOMLayoutBrushWP::~HOMLayoutBrushWP()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    if (held_) {
        // Only the position is put back; type, layer, rotation and the like keep their changes.
        // held_ must still be set here, as ApplyToWaypoint returns without it.
        if (editingExisting_ && !droppedBySpace_) {
            held_->Pos = pickedUpAt_;
            ApplyToWaypoint();
        } else {
            layout->RemoveWaypoint(held_, true);
        }
        held_ = nullptr;
    }
    layout->RebuildPaths(nullptr);
}

void HOMLayoutBrushWP::PlaceNewWaypoint()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    held_ = layout->CreateWaypoint(GetWorldMousePos(), type_, float(rotation_), layer_, customType_);
    held_->Alignment = 0;
    // A radius set on the previous waypoint carries over to this one. The value -1 means none was
    // set and leaves the radius as created.
    if (radius_ > kRadiusEpsilon)
        held_->Radius = radius_;
    guideX_ = guideY_ = -1.0f;
    lockX_ = lockY_ = false;
    radiusEditing_ = false;
}

void HOMLayoutBrushWP::ApplyToWaypoint()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout || !held_)
        return;
    // This comes before the item lookup because a waypoint without an item can still lie on a
    // path.
    layout->RebuildPaths(held_);
    HOMItem* item = layout->GetWaypointItem(held_);
    if (!item)
        return;
    item->SetPos(GetAlignedTopLeft(held_->Alignment, held_->GetPos(), item->size), true);
    item->SetLayer(held_->Layer, true);
    item->SetRotation(held_->Rot, false);
    // The item's layer may have changed, so the room's order is renewed.
    if (layout->room)
        layout->room->SortItems(true);
}

// Clearing held_ is what makes a placement final: the destructor then finds nothing to put back or
// remove.
void HOMLayoutBrushWP::LetGo()
{
    held_ = nullptr;
    guideX_ = guideY_ = -1.0f;
    lockX_ = lockY_ = false;
    radiusEditing_ = false;
}

void HOMLayoutBrushWP::Tick(float)
{
    if (!held_)
        return;
    guideX_ = guideY_ = -1.0f;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    math::Vec2 p = GetWorldMousePos();
    if (editor::IsShiftHeld()) {
        // The axis is chosen once, when Shift is first seen, and holds until Shift is released or
        // the waypoint is let go. lockX_ keeps x fixed and allows vertical movement, lockY_ the
        // reverse; a tie locks x.
        if (!lockX_ && !lockY_) {
            const float dx = std::fabs(p.x - held_->Pos.x);
            const float dy = std::fabs(p.y - held_->Pos.y) * screen.widthOverHeight;
            (dy < dx ? lockY_ : lockX_) = true;
        }
        if (lockX_)
            p.x = held_->Pos.x;
        if (lockY_)
            p.y = held_->Pos.y;
    } else {
        lockX_ = lockY_ = false;
    }
    p = owner_->SnapToGrid(p);
    // This runs after the grid, so a waypoint's coordinate overrides the grid's. It changes p in
    // place, and held_ is left out because it would otherwise snap to itself at distance zero.
    const HOMLayoutEditor::Snapped snapped = owner_->SnapToWaypoints(p, held_);
    if (snapped.onX)
        guideX_ = snapped.onX->Pos.x;
    if (snapped.onY)
        guideY_ = snapped.onY->Pos.y;
    if (p.x != held_->Pos.x || p.y != held_->Pos.y) {
        if (radiusEditing_) {
            const float dx = p.x - held_->Pos.x;
            // The height is converted to fractions of the width so that the radius is round on the
            // screen. At 1000 by 500, a pointer 30 pixels across and 40 down gives 0.03 and 0.08 *
            // 0.5 = 0.04, a radius of 0.05 or 50 pixels.
            const float dy = (p.y - held_->Pos.y) * screen.heightOverWidth;
            radius_ = std::sqrt(dx * dx + dy * dy);
            held_->Radius = radius_;
        } else {
            held_->Pos = p;
        }
    }
    ApplyToWaypoint();
}

void HOMLayoutBrushWP::Render(const math::Vec2& view, float scale)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    // A negative value means no guide. The line spans the whole screen, so only its x goes through
    // view and scale.
    if (guideX_ >= 0.0f) {
        const float x = (guideX_ - view.x) * scale;
        dd.AddLine2D(math::Vec2(x, 0.0f), math::Vec2(x, 1.0f), kGuideColour);
    }
    if (guideY_ >= 0.0f) {
        const float y = (guideY_ - view.y) * scale;
        dd.AddLine2D(math::Vec2(0.0f, y), math::Vec2(1.0f, y), kGuideColour);
    }
}

void HOMLayoutBrushWP::OnLeftClick()
{
    LetGo();
    if (editingExisting_)
        done = true;
    else
        PlaceNewWaypoint();
}

bool HOMLayoutBrushWP::OnRightClick(const math::Vec2& point)
{
    if (radiusEditing_)
        return true;
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return true;
    // The carried waypoint is out of the way while the one under it goes.
    if (held_)
        layout->RemoveWaypoint(held_, false);
    layout->RemoveWaypointAt(point, type_, true);
    if (held_)
        layout->AddWaypoint(held_);
    guideX_ = guideY_ = -1.0f;
    return true;
}

void HOMLayoutBrushWP::OnVerticalStep(int32_t step)
{
    if (radiusEditing_)
        return;
    // Shift is tested first, so with both keys held the type changes and not the custom type.
    if (editor::IsShiftHeld()) {
        type_ += step;
        if (held_)
            held_->Type = type_;
    } else if (editor::IsCtrlHeld()) {
        customType_ += step;
        if (held_)
            held_->CustomType = customType_;
    } else {
        layer_ += step;
        if (held_)
            held_->Layer = layer_;
    }
    ApplyToWaypoint();
}

void HOMLayoutBrushWP::OnCtrl()
{
    if (radiusEditing_)
        return;
    // Alternates between 0 and 1.
    alignment_ = (alignment_ + 1) % 2;
    if (held_)
        held_->Alignment = alignment_;
    ApplyToWaypoint();
}

void HOMLayoutBrushWP::OnWheel(int32_t amount)
{
    if (!held_ || radiusEditing_)
        return;
    if (editor::IsShiftHeld()) {
        // Drops to the multiple of 45 at or below before stepping: from 50, up gives 90 and down
        // gives 0.
        rotation_ -= rotation_ % kRightAngle;
        if (amount > 0)
            rotation_ += kRightAngle;
        else if (amount < 0)
            rotation_ -= kRightAngle;
    } else {
        rotation_ += amount;
    }
    // Brings the angle into 0 to 360 with both ends allowed: -10 becomes 350 and 370 becomes 10,
    // but 360 stays.
    while (rotation_ < 0)
        rotation_ += kFullTurn;
    while (rotation_ > kFullTurn)
        rotation_ -= kFullTurn;
    held_->Rot = float(rotation_);
    ApplyToWaypoint();
}

bool HOMLayoutBrushWP::OnKeyDown(int32_t key)
{
    HOMLayout* layout = owner_->GetLayout();
    switch (key) {
    case kKeyR:
        radiusEditing_ = !radiusEditing_;
        // Leaving the mode forgets the radius for later waypoints, while the held one keeps what
        // it was given. A click while still in the mode lets the next waypoint inherit it.
        if (!radiusEditing_)
            radius_ = -1.0f;
        return true;
    case kKeyT:
        if (held_ && owner_->OpenTagEntry(held_)) {
            // Letting go before the brush ends keeps the waypoint where it is while its tag is
            // typed.
            LetGo();
            done = true;
        }
        return true;
    case kKeyComma:
    case kKeyPeriod:
        // Only the brush's type is passed here, where the editor's own comma and period keys pass
        // -1.
        if (layout)
            layout->ShiftWaypointLayers(key == kKeyComma ? 1 : -1, false, type_);
        return true;
    case platform::VK_SPACE:
        // The framework ends the brush; the carried waypoint goes with it.
        droppedBySpace_ = true;
        return false;
    default: return false;
    }
}

} // namespace hom
