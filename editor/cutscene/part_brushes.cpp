/*
 * Turns mouse positions, clicks and a few held keys into values on the particle group that is
 * current in the editor. The node brushes share one path: Tick calls UpdateNode, which stores the
 * mouse in the current node, resets the later nodes and lets the subclass's Apply write the group,
 * so the group already changes before a click. The click merely fixes the node by moving on to the
 * next, and the last one sets done. The current group lives in the editor and GroupBrush may
 * change or clear it, so it is fetched anew for each use and tested before it is written.
 */
#include "editor/cutscene/part_brushes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "editor/editor_main.h"
#include "editor/cutscene/part_editor.h"
#include "engine/dd/dd_man.h"
#include "engine/input/keyboard.h"
#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_force_kinds.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/fonts/font_manager.h"
#include "platform/win32/virtual_keys.h"

namespace part2d {

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Factors from a distance in world units to particle values. A node 0.1 away from the group gives
// a life of 0.1 * 50 = 5, and an offset of 0.2 gives a speed of 0.2 * 3 = 0.6.
constexpr float kLifePerDistance = 50.0f;
constexpr float kSpeedPerDistance = 3.0f;
constexpr float kStretchPerDistance = 0.7f;
constexpr int32_t kNewGroupCount = 100;
constexpr float kRampWidthPixels = 200.0f;
constexpr float kRampHeightPixels = 20.0f;
constexpr float kRampRowsAbove = 1.5f;

float Distance(const math::Vec2& a, const math::Vec2& b)
{
    const math::Vec2 d = a - b;
    return std::sqrt(math::Dot(d, d));
}

// The view offset comes off before the scaling: a point at 0.6 under a view at 0.5 and a zoom of 2
// lands at 0.2.
math::Vec2 ToScreen(const math::Vec2& point, const math::Vec2& view, float zoom) { return (point - view) * zoom; }

std::string Label(const char* format, float value)
{
    // snprintf cuts a longer text to 63 characters plus the terminator, so a huge value shortens
    // the label instead of overrunning the buffer.
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

bool Inside(const math::Vec2& p, const math::Vec2& lower, const math::Vec2& upper)
{
    // Points on the edge count as inside, so a box of zero size still holds its own corner.
    return p.x >= lower.x && p.x <= upper.x && p.y >= lower.y && p.y <= upper.y;
}

// The first group whose box holds the point, with its index; null for none.
Part2DGroup* GroupAt(const PartEditor& editor, const math::Vec2& point)
{
    Part2DSystem* system = editor.GetSystem();
    // Without a system the loop does not run and the result is null. Where boxes overlap, the
    // group with the lowest index wins.
    for (uint32_t i = 0; system && i < system->GroupCount(); ++i) {
        math::Vec2 lower, upper;
        if (editor.GetGroupBox(i, lower, upper) && Inside(point, lower, upper))
            return system->GetGroup(i);
    }
    return nullptr;
}

} // namespace

// --- Force2Brush ------------------------------------------------------------------------------

Force2Brush::Force2Brush(PartEditor& editor, const std::string& help, int32_t count)
    : EditorBrush(&editor, "", help), nodeCount(count), nodes(static_cast<size_t>(count) + 1), owner(editor)
{
}

Part2DGroup* Force2Brush::Group() const { return owner.currentGroup; }

// Dereferences the current group, so callers test Group() first, as UpdateNode does before it
// reaches Apply.
math::Vec2 Force2Brush::GroupPosition() const { return owner.GroupPosition(*owner.currentGroup); }

void Force2Brush::UpdateNode()
{
    if (!Group())
        return;
    const math::Vec2 at = GroupPosition();
    // After the last click currentNode equals nodeCount. The constructor allocates one node more
    // than the count, so this store stays inside the vector and leaves the fixed nodes as they
    // were clicked.
    nodes[static_cast<size_t>(currentNode)] = GetWorldMousePos();
    for (size_t i = static_cast<size_t>(currentNode) + 1; i < nodes.size(); ++i)
        nodes[i] = at;
    Apply();
}

std::string Force2Brush::GetNodeLabel(int32_t) { return ""; }

void Force2Brush::Tick(float) { UpdateNode(); }

void Force2Brush::OnLeftClick()
{
    // With two nodes the first click moves currentNode from 0 to 1, and the second takes it to 2
    // and ends the brush. The clamp keeps further clicks from pushing the index past the spare
    // slot.
    if (++currentNode >= nodeCount) {
        currentNode = nodeCount;
        done = true;
    }
}

bool Force2Brush::OnRightClick(const math::Vec2&)
{
    // The node stepped back to follows the mouse again from the next UpdateNode on, which also
    // puts the nodes after it back on the group.
    if (currentNode > 0)
        --currentNode;
    return false;
}

void Force2Brush::Render(const math::Vec2& view, float zoom)
{
    if (!Group())
        return;
    const math::Vec2 at = GroupPosition();
    // Includes the node still being placed, so its line follows the mouse.
    for (int32_t i = 0; i <= currentNode && i < static_cast<int32_t>(nodes.size()); ++i) {
        const math::Vec2& node = nodes[static_cast<size_t>(i)];
        dd::DdMan::Instance().AddLine2D(ToScreen(at, view, zoom), ToScreen(node, view, zoom), kRed, true);
        // The label sits halfway along the line. It goes through "%s" so that a percent sign in it
        // is not read as a format.
        FontManager::Get().Printf(ToScreen((node + at) * 0.5f, view, zoom), "%s", GetNodeLabel(i).c_str());
    }
}

// --- Box2Brush -----------------------------------------------------------------------------------

Box2Brush::Box2Brush(PartEditor& editor, const std::string& help, int32_t count)
    : EditorBrush(&editor, "", help), nodeCount(count), nodes(static_cast<size_t>(count) + 1), owner(editor)
{
}

Part2DGroup* Box2Brush::Group() const { return owner.currentGroup; }

math::Vec2 Box2Brush::GetNodeOrigin(int32_t) { return math::Vec2(0.0f, 0.0f); }

std::string Box2Brush::GetNodeLabel(int32_t) { return ""; }

void Box2Brush::UpdateNode()
{
    if (!Group())
        return;
    const math::Vec2 d = GetWorldMousePos() - GetNodeOrigin(currentNode);
    // The absolute value makes the size positive on whichever side of the origin the mouse is: an
    // offset of (-0.2, 0.1) stores (0.2, 0.1).
    nodes[static_cast<size_t>(currentNode)] = math::Vec2(std::fabs(d.x), std::fabs(d.y));
    for (size_t i = static_cast<size_t>(currentNode) + 1; i < nodes.size(); ++i)
        nodes[i] = math::Vec2(0.0f, 0.0f);
    Apply();
}

void Box2Brush::Tick(float) { UpdateNode(); }

void Box2Brush::OnLeftClick()
{
    if (++currentNode >= nodeCount) {
        currentNode = nodeCount;
        done = true;
    }
}

bool Box2Brush::OnRightClick(const math::Vec2&)
{
    if (currentNode > 0)
        --currentNode;
    return false;
}

void Box2Brush::Render(const math::Vec2& view, float zoom)
{
    if (!Group())
        return;
    // Stops at nodeCount, unlike Force2Brush::Render, so the spare slot gets neither a box nor a
    // label.
    for (int32_t i = 0; i <= currentNode && i < nodeCount; ++i) {
        const math::Vec2 origin = GetNodeOrigin(i);
        // A node holds the full extent, so half goes to either side of the origin: a width of 0.2
        // reaches 0.1 to the left and 0.1 to the right.
        const math::Vec2 half = nodes[static_cast<size_t>(i)] * 0.5f;
        dd::DdMan::Instance().AddBox2D(ToScreen(origin - half, view, zoom), ToScreen(origin + half, view, zoom), kRed);
        FontManager::Get().Printf(ToScreen(origin, view, zoom), "%s", GetNodeLabel(i).c_str());
    }
}

// --- The node brushes --------------------------------------------------------------------------

LifespanBrush::LifespanBrush(PartEditor& editor)
    : Force2Brush(editor, "[LMB]:\tDefine min/max nodes \n[RMB]: Clear last node nodes ", 2)
{
}

std::string LifespanBrush::GetNodeLabel(int32_t index)
{
    // Render also asks for index 2, the spare slot, once both nodes are set. That one has no
    // meaning here and gets an empty label.
    if (!Group() || index > 1)
        return "";
    const float life = Distance(nodes[static_cast<size_t>(index)], GroupPosition()) * kLifePerDistance;
    return Label(index == 0 ? "Min life range %1.2f" : "Max life range %1.2f", life);
}

// Node 0 gives the minimum and node 1 the maximum. The factor is the one GetNodeLabel uses, so the
// number on screen is the number stored; change both together.
void LifespanBrush::Apply()
{
    const math::Vec2 at = GroupPosition();
    Group()->Lifespan = math::Vec2(Distance(nodes[0], at) * kLifePerDistance, Distance(nodes[1], at) * kLifePerDistance);
}

InitialForceBrush::InitialForceBrush(PartEditor& editor)
    : Force2Brush(editor, "[LMB]:\tDefine min/max nodes \n[RMB]: Clear last node nodes ", 2)
{
}

void InitialForceBrush::Apply()
{
    const math::Vec2 at = GroupPosition();
    // The range is sorted per axis, so the nodes may be set in either order and one corner may mix
    // both. With the group at (0.5, 0.5) and nodes (0.7, 0.4) and (0.6, 0.6), lo is (0.6, 0.4) and
    // hi (0.7, 0.6), which gives speeds from (0.3, -0.3) to (0.6, 0.3).
    const math::Vec2 lo(std::min(nodes[0].x, nodes[1].x), std::min(nodes[0].y, nodes[1].y));
    const math::Vec2 hi(std::max(nodes[0].x, nodes[1].x), std::max(nodes[0].y, nodes[1].y));
    Group()->MinSpeed = (lo - at) * kSpeedPerDistance;
    Group()->MaxSpeed = (hi - at) * kSpeedPerDistance;
    Group()->MinSpeedMag = 0.0f;
}

GravityBrush::GravityBrush(PartEditor& editor) : Force2Brush(editor, "[LMB] set gravity direction and magnitude", 1) {}

void GravityBrush::Apply()
{
    // Read from the mouse rather than from nodes[0]; the offset keeps its sign, so the pull points
    // from the group towards the mouse.
    const math::Vec2 pull = (GetWorldMousePos() - GroupPosition()) * kSpeedPerDistance;
    // The kind is tested before the cast because the list holds forces as their base type.
    // Returning at the first match leaves further linear forces alone and avoids adding another
    // one every frame.
    for (const std::unique_ptr<P2DForce>& force : Group()->Forces())
        if (force->kind == P2DForce::kLinear) {
            static_cast<P2DForceLinear&>(*force).Force = pull;
            return;
        }
    // When no force could be added the vector is dropped, and the next Apply tries again.
    if (P2DForce* added = Group()->AddForce("linear"))
        static_cast<P2DForceLinear&>(*added).Force = pull;
}

StretchPartBrush::StretchPartBrush(PartEditor& editor)
    : Force2Brush(editor, "[LMB] Set speed-stretching\n[RMB] Clear speed-stretch", 1)
{
}

// Just the length counts, not the direction: a mouse 0.5 away gives a stretch of 0.5 * 0.7 = 0.35.
void StretchPartBrush::Apply() { Group()->StretchSpeed = Distance(GetWorldMousePos(), GroupPosition()) * kStretchPerDistance; }

bool StretchPartBrush::OnRightClick(const math::Vec2&)
{
    // Replaces the step back of the base class. The brush ends even when there is no group to
    // clear.
    if (Group())
        Group()->StretchSpeed = 0.0f;
    done = true;
    return false;
}

ParticleSizeBrush::ParticleSizeBrush(PartEditor& editor)
    : Box2Brush(editor, "[LMB]:\tDefine Size \n[RMB]: Clear any set nodes ", 4)
{
}

math::Vec2 ParticleSizeBrush::GetNodeOrigin(int32_t n)
{
    // Lays the four boxes out in a two by two grid: 0 at (0.25, 0.25), 1 at (0.25, 0.75), 2 at
    // (0.75, 0.25) and 3 at (0.75, 0.75). The integer division picks the column, the remainder the
    // row.
    return math::Vec2(static_cast<float>(n / 2) * 0.5f + 0.25f, static_cast<float>(n % 2) * 0.5f + 0.25f);
}

std::string ParticleSizeBrush::GetNodeLabel(int32_t index)
{
    static const char* const kLabels[] = {"Min From", "Max From", "Min To", "Max To"};
    return index >= 0 && index < 4 ? kLabels[index] : "";
}

void ParticleSizeBrush::Apply()
{
    // The order must match kLabels in GetNodeLabel: from min, from max, to min, to max.
    Group()->SizeFromMin = nodes[0];
    Group()->SizeFromMax = nodes[1];
    Group()->SizeToMin = nodes[2];
    Group()->SizeToMax = nodes[3];
}

// --- GroupBrush ---------------------------------------------------------------------------------

GroupBrush::GroupBrush(PartEditor& editor) : EditorBrush(&editor, "", ""), owner(editor) {}

void GroupBrush::Tick(float dt)
{
    Part2DGroup* group = owner.currentGroup;
    Part2DSystem* system = owner.GetSystem();
    if (!group || !system)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    // The offset is relative to the system, the inverse of PartEditor::GroupPosition, so the group
    // lands under the mouse. Shift wins when Alt is held too.
    if (editor::IsShiftHeld())
        group->Offset = mouse - system->position;
    else if (editor::IsAltHeld())
        group->FuzzyBirth = mouse - owner.GroupPosition(*group);
    const input::Keyboard& keys = input::Keyboard::Instance();
    // The count is kept as a float because a frame adds fractions: at a dt of 0.016 it grows by
    // 1.6, and rounding each frame would change the rate.
    if (keys.IsKeyDown(platform::VK_UP))
        particleCount += dt * kCountPerSecond;
    else if (keys.IsKeyDown(platform::VK_DOWN))
        particleCount -= dt * kCountPerSecond;
    else
        return;
    // Clamping the running value, not just the capacity, means a key held past a limit builds up
    // nothing that must be undone before the count moves the other way.
    particleCount = std::clamp(particleCount, kMinCount, kMaxCount);
    group->SetCapacity(static_cast<int32_t>(particleCount));
}

void GroupBrush::OnLeftClick()
{
    Part2DSystem* system = owner.GetSystem();
    if (!system)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    if (editor::IsCtrlHeld()) {
        Part2DGroup* added = system->AddGroup();
        if (!added)
            return;
        added->InitDefault(kNewGroupCount);
        added->Offset = mouse - system->position;
        // The running count takes over the group's capacity, so Up and Down continue from the
        // group's own number and not from that of the group edited before.
        particleCount = static_cast<float>(added->Capacity());
        owner.currentGroup = added;
        return;
    }
    if (Part2DGroup* picked = GroupAt(owner, mouse)) {
        owner.currentGroup = picked;
        particleCount = static_cast<float>(picked->Capacity());
    }
}

bool GroupBrush::OnRightClick(const math::Vec2&)
{
    Part2DGroup* hit = GroupAt(owner, GetWorldMousePos());
    if (!hit)
        return false;
    // The pointer is cleared before the group is removed, so that the editor and its brushes are
    // not left holding a removed group. A hit also proves that there is a system, so the call
    // below needs no test.
    if (owner.currentGroup == hit)
        owner.currentGroup = nullptr;
    owner.GetSystem()->RemoveGroup(hit);
    return true;
}

// --- SpriteSelectBrush -----------------------------------------------------------------------------

SpriteSelectBrush::SpriteSelectBrush(PartEditor& editor) : EditorBrush(&editor, "", ""), owner(editor) {}

void SpriteSelectBrush::OnEntrySelected(const std::string& name)
{
    // An empty name is ignored, and the group keeps its image.
    if (owner.currentGroup && !name.empty())
        owner.currentGroup->LoadImage(name);
}

// --- ColorRampBrush ---------------------------------------------------------------------------------

ColorRampBrush::ColorRampBrush(PartEditor& editor) : ColorPickerBrush(&editor), owner(editor)
{
    name = "ColorRamp";
    helpText = "[LMB] Click on the wheel to select colors\n[LMB] Click on the current color to add it to the ramp\n"
               "[RMB] Remove the last color added to the ramp\n";
    swatch.Load("framework/color_current.png");
    swatch.SetTransform(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), 0.0f, kWhite);
    // Must come before SyncRamp, which empties the group's keys and refills them from the brush's
    // ramp. Without the copy, opening the brush would erase the colours the group already has.
    if (owner.currentGroup)
        ramp = owner.currentGroup->colourKeys;
    SyncRamp();
}

void ColorRampBrush::SyncRamp()
{
    Part2DGroup* group = owner.currentGroup;
    if (!group)
        return;
    // The keys are rebuilt from nothing, so a colour taken off the brush's ramp disappears from
    // the group as well, and an empty ramp leaves the group without keys.
    group->colourKeys.clear();
    group->BuildColourRamp();
    for (const math::Vec4& colour : ramp) {
        group->colourKeys.push_back(colour);
        group->BuildColourRamp();
    }
}

void ColorRampBrush::OnColorPicked(float r, float g, float b, float a)
{
    ramp.emplace_back(r, g, b, a);
    SyncRamp();
}

void ColorRampBrush::OnColorChanged(float r, float g, float b, float a)
{
    const math::Vec4 colour(r, g, b, a);
    if (ramp.empty())
        ramp.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
    else
        ramp.back() = colour;
    Part2DGroup* group = owner.currentGroup;
    if (!group)
        return;
    if (group->colourKeys.empty())
        group->colourKeys.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
    else
        group->colourKeys.back() = colour;
    group->BuildColourRamp();
}

bool ColorRampBrush::OnRightClick(const math::Vec2&)
{
    // Popping an empty vector is undefined, hence the test.
    if (!ramp.empty())
        ramp.pop_back();
    SyncRamp();
    return false;
}

void ColorRampBrush::Render(const math::Vec2& view, float zoom)
{
    ColorPickerBrush::Render(view, zoom);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float width = kRampWidthPixels * screen.invWidth;
    const float height = kRampHeightPixels * screen.invHeight;
    // The picker's controls hang from its wheel's corner.
    const math::Vec2 origin = Wheel().pos;
    // The strip's top lies 1.5 heights above the wheel's corner. At 20 pixels that is 30 above, so
    // the strip ends 10 pixels short of the wheel.
    const math::Vec2 corner(origin.x, origin.y - kRampRowsAbove * height);
    // An empty ramp shows the swatch over the whole strip. Returning here also keeps the division
    // by the ramp's size below from dividing by zero.
    if (ramp.empty()) {
        swatch.SetTransform(corner, math::Vec2(width, height), 0.0f, kWhite);
        swatch.Render();
        return;
    }
    // The colours share the width evenly: four of them on 200 pixels get 50 each.
    const float step = width / static_cast<float>(ramp.size());
    for (size_t i = 0; i < ramp.size(); ++i) {
        const math::Vec4& c = ramp[i];
        const math::Vec2 from(corner.x + step * static_cast<float>(i), corner.y);
        dd::DdMan::Instance().AddBox2D(from, from + math::Vec2(step, height), math::MakeARGB(c.x, c.y, c.z, c.w), true);
    }
}

} // namespace part2d
