/*
 * Holds the state that items share: place, flags, images, hotspot, hit points and the parent-child
 * tree. Positions are stored in absolute screen fractions, and parent-relative values are worked
 * out on request, so moving a parent must carry its children along. Many setters end in
 * RecordState; the Unsaved variants wrap a setter in SuspendRecording and ResumeRecording. An item
 * registers itself when built and leaves the tree and the registry when destroyed. Texts, groups
 * and tolerances come from the item record in info, which may be null, so their getters fall back
 * to defaults.
 */
#include "hom/items/hom_item.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_hotspot.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// The climb ends because AddChild refuses links that would close a circle.
HOMItem* RootOf(HOMItem* item)
{
    while (item->parent)
        item = item->parent;
    return item;
}

// The root counts as part of its own tree.
bool IsInTree(const HOMItem* root, const HOMItem* item)
{
    if (root == item)
        return true;
    return std::any_of(root->children.begin(), root->children.end(),
                       [item](const HOMItem* child) { return IsInTree(child, item); });
}

} // namespace

HOMItem::HOMItem(HOMRoom* room) : room(room) { HOMItemRegistry::Get().Register(this); }

HOMItem::~HOMItem()
{
    if (parent)
        parent->RemoveChild(this);
    // Children are not owned and live on without a parent. Their links are cleared directly, as
    // RemoveChild would erase from the list being walked.
    for (HOMItem* child : children)
        child->parent = nullptr;
    children.clear();
    HOMItemRegistry::Get().Unregister(this);
    actions.DeleteAll();
    DeleteHighlights();
    delete state;
    delete hotspot;
}

void HOMItem::DeleteHighlights()
{
    // Each highlight is shut down while the object is still whole, then deleted and its pointer
    // cleared, so a second call does nothing.
    for (ItemHighlight** glow : {&selectedGlow, &defaultGlow, &namedGlow}) {
        if (*glow) {
            (*glow)->Shutdown();
            delete *glow;
            *glow = nullptr;
        }
    }
    // Not deleted itself, just cleared so that it cannot point to a deleted highlight.
    currentGlow = nullptr;
}

bool HOMItem::FillLayoutRecord(std::vector<std::pair<std::string, std::string>>& record)
{
    record.emplace_back("Type", kindKey);
    record.emplace_back("Image", image);
    record.emplace_back("Layer", std::to_string(layer));
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The record is in pixels: positions round to the nearest, sizes round up. On a screen 1000
    // wide, an x of 0.1006 is 100.6 and becomes 101, and a width of 0.0502 is 50.2 and becomes 51.
    record.emplace_back("X", std::to_string(static_cast<int32_t>(std::floor(pos.x * screen.width + 0.5f))));
    record.emplace_back("Y", std::to_string(static_cast<int32_t>(std::floor(pos.y * screen.height + 0.5f))));
    record.emplace_back("Width", std::to_string(static_cast<int32_t>(std::ceil(size.x * screen.width))));
    record.emplace_back("Height", std::to_string(static_cast<int32_t>(std::ceil(size.y * screen.height))));
    return true;
}

// --- Geometry --------------------------------------------------------------

math::Vec2 HOMItem::GetPos(bool absolute) const
{
    if (absolute || !parent)
        return pos;
    return pos - parent->pos;
}

void HOMItem::SetPos(const math::Vec2& newPos, bool absolute)
{
    // With the parent at x 0.2, a relative 0.1 gives the target 0.3. If the item stood at 0.25,
    // the delta of 0.05 is what the pivot and the children move by.
    const math::Vec2 target = !absolute && parent ? newPos + parent->pos : newPos;
    const math::Vec2 delta = target - pos;
    pos = target;
    if (hasPivot)
        pivot = pivot + delta;
    // Passed as absolute, since the child's stored position is absolute; the call repeats this for
    // the child's own children.
    for (HOMItem* child : children)
        child->SetPos(child->pos + delta, true);
    RecordState();
}

void HOMItem::SetPosUnsaved(const math::Vec2& newPos, bool absolute)
{
    // The previous value is handed back afterwards, so a suspension that was already in force
    // stays in force.
    const int32_t previous = SuspendRecording();
    SetPos(newPos, absolute);
    ResumeRecording(previous);
}

void HOMItem::SetRotation(float degrees, bool viaState)
{
    // With a state in charge the call ends here: hit points and recording below are not touched by
    // this path.
    if (viaState && state) {
        state->SetRotation(degrees);
        return;
    }
    rotation = degrees;
    // An index out of range refreshes all hit points, whose turned copies depend on the rotation.
    UpdateHitPoint(-1);
    RecordState();
}

void HOMItem::SetRotationUnsaved(float degrees, bool viaState)
{
    const int32_t previous = SuspendRecording();
    SetRotation(degrees, viaState);
    ResumeRecording(previous);
}

void HOMItem::GetRect(math::Vec2& outPos, math::Vec2* outSize)
{
    outPos = pos;
    if (outSize)
        *outSize = size;
}

math::Vec2 HOMItem::GetTopLeftAt(const WaypointInfo& waypoint, const math::Vec2& size)
{
    return GetAlignedTopLeft(waypoint.Alignment, waypoint.GetPos(), size);
}

math::Vec2 HOMItem::GetCenter(bool absolute) const
{
    // The item scales from its top left corner: at 0.2 with size 0.1 and scale 2 the centre is
    // 0.3.
    const math::Vec2 centre = pos + size * (0.5f * scale);
    if (absolute || !parent)
        return centre;
    return centre - parent->pos;
}

bool HOMItem::HasRotation() const { return std::fabs(rotation) > kRotationEpsilon; }

// Size of the upright box around the turned rectangle, found by turning the four corners about the
// centre. The huge start values give way to the first corner.
math::Vec2 HOMItem::GetRotatedExtent() const
{
    if (!HasRotation())
        return size;
    const math::Vec2 half = size * 0.5f;
    math::Vec2 min(1e30f, 1e30f), max(-1e30f, -1e30f);
    for (const math::Vec2& corner : {math::Vec2(-half.x, -half.y), math::Vec2(half.x, -half.y),
                                     math::Vec2(half.x, half.y), math::Vec2(-half.x, half.y)}) {
        math::Vec2 turned = corner;
        Graphics::RotateVector(turned, rotation * math::kDegToRad);
        min.x = std::min(min.x, turned.x);
        min.y = std::min(min.y, turned.y);
        max.x = std::max(max.x, turned.x);
        max.y = std::max(max.y, turned.y);
    }
    return max - min;
}

bool HOMItem::GetPivot(math::Vec2& out) const
{
    out = pivot;
    return hasPivot;
}

// Tells whether the item must be moved to fit the rectangle, and by how much. Only an axis that
// needs a move is written to correction, so the caller must set it beforehand. If the box sticks
// out on both sides of an axis, the min side decides.
bool HOMItem::CheckInsideRect(const math::Vec2& min, const math::Vec2& max, math::Vec2& correction) const
{
    math::Vec2 extent = GetRotatedExtent();
    const float tolerance = GetConstrainTolerance();
    // Below 1 the tested box shrinks about the centre, so part of the item may hang over: a width
    // of 0.2 with tolerance 0.5 is tested as 0.1, which allows 0.05 on each side.
    if (tolerance < 1.0f)
        extent = extent * tolerance;
    const math::Vec2 centre = GetCenter(true);
    const math::Vec2 boxMin = centre - extent * 0.5f;
    const math::Vec2 boxMax = centre + extent * 0.5f;
    bool needed = false;
    if (boxMin.x < min.x) {
        correction.x = min.x - boxMin.x;
        needed = true;
    } else if (boxMax.x > max.x) {
        correction.x = max.x - boxMax.x;
        needed = true;
    }
    if (boxMin.y < min.y) {
        correction.y = min.y - boxMin.y;
        needed = true;
    } else if (boxMax.y > max.y) {
        correction.y = max.y - boxMax.y;
        needed = true;
    }
    return needed;
}

// --- Flags -------------------------------------------------------------------

bool HOMItem::IsVisible(const math::Vec2& offset, float viewScale) const
{
    // A hidden ancestor hides the whole branch, whatever the item's own flags say.
    if (parent && !parent->IsVisible(offset, viewScale))
        return false;
    return Visible && !TempInvisible;
}

void HOMItem::SetVisible(bool flag)
{
    // Setting the same value again neither refreshes nor records.
    if (Visible == flag)
        return;
    Visible = flag;
    RefreshVisibility(false);
    RecordState();
}

void HOMItem::SetActive(bool active)
{
    Active = active;
    // Switching on resets the hit class; switching off keeps it.
    if (active)
        hitClass = 0;
    RecordState();
}

void HOMItem::SetHintEnabled(bool flag)
{
    Hint = flag;
    RecordState();
}

void HOMItem::SetSparkleEnabled(bool flag)
{
    Sparkle = flag;
    RecordState();
}

void HOMItem::SetGlowEnabled(bool flag)
{
    Glow = flag;
    RecordState();
}

void HOMItem::Kill()
{
    Killed = true;
    // Runs with the flag already set and before the state is recorded.
    OnKilled();
    RecordState();
}

void HOMItem::SetLayer(int32_t newLayer, bool alsoBase)
{
    const int32_t oldLayer = layer;
    layer = newLayer;
    if (alsoBase)
        baseLayer = newLayer;
    // Comes before the test for an unchanged layer, so a base layer set on its own is followed by
    // a recording too.
    if (LayerSaved)
        RecordState();
    if (newLayer == oldLayer)
        return;
    if (room)
        Site()->SortItems(false);
    for (HOMItem* child : children) {
        // Such a child keeps its layer, and its own children are not reached from here.
        if (child->KeepLayer)
            continue;
        // Passed on before the call below, so that the child's change is recorded as well.
        if (LayerSaved)
            child->LayerSaved = true;
        // Keeps the child's distance from its parent: when the parent goes from 10 to 15, a child
        // on 12 goes to 17.
        child->SetLayer(newLayer + child->layer - oldLayer, alsoBase);
    }
}

// --- Images, cursor, hotspot ------------------------------------------------------

void HOMItem::SetImage(const std::string& newImage)
{
    image = newImage;
    // The first image that is set becomes the default; later ones leave it alone.
    if (defaultImage.empty())
        defaultImage = newImage;
    if (hotspot)
        hotspot->OnImageChanged(newImage);
}

bool HOMItem::ChangeImage(const std::string& spec, bool forced)
{
    if (spec.empty())
        return false;
    // An unchanged image counts as success without loading again; forced goes through the change
    // anyway.
    if (!forced && util::EqualsNoCase(spec, image))
        return true;
    SetImage(spec);
    PreloadResources();
    return true;
}

void HOMItem::PreloadResources()
{
    std::vector<std::string> names;
    GetResourceNames(names);
    if (!room)
        return;
    for (const std::string& entry : names) {
        std::string resource, resourceParam;
        SplitBracketed(entry, resource, resourceParam);
        Site()->PreloadResource(resource, resourceParam);
    }
}

void HOMItem::SetCursor(const std::string& cursorName)
{
    cursor = cursorName;
    RecordState();
}

void HOMItem::ResetCursor()
{
    if (!info)
        return;
    cursor = info->cursor;
    RecordState();
}

void HOMItem::SetHotspot(const std::string& spec)
{
    // The item owns its hotspot. An empty spec, or one the factory cannot make, leaves the item
    // without one.
    delete hotspot;
    hotspot = spec.empty() ? nullptr : HOMHotspotFactory::Get().CreateHotspot(spec, this);
}

bool HOMItem::HasEnabledHotspot() const { return hotspot && hotspot->IsEnabled(); }

std::string HOMItem::GetDescription() const { return info ? info->description : std::string(); }

// An image without a dot is a name rather than a file, and an empty one falls back to the record's
// name or the item's own; isName tells the caller which kind came back.
std::string HOMItem::GetImagePath(bool& isName)
{
    if (image.empty()) {
        isName = true;
        return info ? info->name : name;
    }
    if (image.find('.') == std::string::npos) {
        isName = true;
        return image;
    }
    isName = false;
    std::string path = image;
    // With the room folder "hall", door.png becomes hall/door.png here. For a localized item
    // ResolveImagePath then swaps the first folder for the language, giving en/door.png when that
    // is "en".
    if (path.find('/') == std::string::npos && room)
        path = Site()->RoomFolder() + "/" + path;
    return ResolveImagePath(path);
}

std::string HOMItem::ResolveImagePath(const std::string& path) const
{
    if (path.find('.') == std::string::npos)
        return path;
    const size_t slash = path.find('/');
    if (Localized) {
        // Only the part up to the first slash is dropped; deeper folders stay under the language
        // folder.
        const std::string rest = slash == std::string::npos ? path : path.substr(slash + 1);
        return util::ToLower(ui::UIManager::Get().language + "/" + rest);
    }
    if (slash == std::string::npos && room)
        return Site()->RoomFolder() + "/" + path;
    return path;
}

std::string HOMItem::GetCursorName(int32_t which)
{
    switch (which) {
    case 0: return cursor;
    case 1: return info ? info->cursorInvOk : std::string();
    case 2: return info ? info->cursorInvNo : std::string();
    case 3: return info ? info->cursorInvDrag : std::string();
    default: return std::string();
    }
}

// --- Groups and tolerances -------------------------------------------------------

int32_t HOMItem::GetGroupCount() const { return info ? static_cast<int32_t>(info->groups.size()) : 0; }

std::string HOMItem::GetGroupName(int32_t n) const
{
    if (n < 0 || n >= GetGroupCount())
        return std::string();
    return info->groups[static_cast<size_t>(n)];
}

bool HOMItem::IsInGroup(const std::string& group, bool firstOnly) const
{
    // The lines below read info and its first group, so they rely on this test.
    if (!HasGroups())
        return false;
    if (firstOnly)
        return util::EqualsNoCase(info->groups.front(), group);
    return info->InGroup(group);
}

// Exact means that the name must be the item's first group, not merely one of its groups.
bool HOMItem::IsNamed(const std::string& group, bool exact) const { return IsInGroup(group, exact); }

float HOMItem::GetClickTolerance() const { return info ? info->clickTolerance : 0.0f; }

// Without a record the default of 1 makes CheckInsideRect test the full extent.
float HOMItem::GetConstrainTolerance() const { return info ? info->constrainTolerance : 1.0f; }

bool HOMItem::IsHighlighted(const HOMItem* item) { return HOMItemRegistry::Get().IsHighlighted(item); }

// --- Hit points -------------------------------------------------------------------------

void HOMItem::AddHitPoint(const math::Vec2& point, bool clearFirst, bool testFirst)
{
    // Happens before the test, so a point that misses still leaves the list empty.
    if (clearFirst)
        hitPoints.clear();
    if (testFirst && !HitTestForced(point))
        return;
    const math::Vec2 local = point - pos;
    // The first value stays unturned, so repeated rotations start from it and do not add up
    // rounding errors; the second is the turned copy filled in below.
    hitPoints.emplace_back(local, local);
    UpdateHitPoint(static_cast<int32_t>(hitPoints.size()) - 1);
}

void HOMItem::UpdateHitPoint(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(hitPoints.size())) {
        // Each inner index is in range, so the recursion goes one level deep, and an empty list
        // does nothing.
        for (size_t i = 0; i < hitPoints.size(); ++i)
            UpdateHitPoint(static_cast<int32_t>(i));
        return;
    }
    auto& [local, turned] = hitPoints[static_cast<size_t>(index)];
    if (!HasRotation()) {
        turned = local;
        return;
    }
    const math::Vec2 about = hasPivot ? pivot : pos + size * 0.5f;
    math::Vec2 v = pos + local - about;
    // Turns by the opposite angle: a rotation of 30 degrees turns the point by 330. The result is
    // stored relative to the top left corner again, so moving the item needs no update.
    Graphics::RotateVector(v, (360.0f - rotation) * math::kDegToRad);
    turned = about + v - pos;
}

// Appends to the caller's list and returns this item's count, not the list's length.
int32_t HOMItem::GetHitPoints(std::vector<math::Vec2>& out) const
{
    for (const auto& point : hitPoints)
        out.push_back(pos + point.second);
    return static_cast<int32_t>(hitPoints.size());
}

// Appends the grid points that hit the item, relative to its top left corner, and returns how many
// were added. Spacing is in pixels; the counts bound the number of steps per axis.
int32_t HOMItem::SampleGrid(std::vector<math::Vec2>& points, float spacing, int32_t minCount, int32_t maxCount)
{
    if (spacing <= 0.0f || minCount <= 0 || size.x <= 0.0f || size.y <= 0.0f)
        return 0;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    float step[2] = {spacing * screen.invWidth, spacing * screen.invHeight};
    const float extent[2] = {size.x, size.y};
    for (int axis = 0; axis < 2; ++axis) {
        // On a screen 1000 wide, spacing 10 is a step of 0.01. A width of 0.03 with minCount 5
        // falls short of 0.05, so the step drops to 0.006.
        if (extent[axis] < static_cast<float>(minCount) * step[axis])
            step[axis] = extent[axis] / static_cast<float>(minCount);
        // A maxCount below minCount means no upper bound. With 20, a width of 0.5 exceeds 0.2 and
        // the step grows to 0.025.
        if (maxCount >= minCount && extent[axis] > static_cast<float>(maxCount) * step[axis])
            step[axis] = extent[axis] / static_cast<float>(maxCount);
    }
    const util::ScopedRestore<bool> forced(hitTestForced, true);
    HOMHotspot* const savedHotspot = hotspot;
    // Taken off so that HitTest judges the item without its hotspot; it must be put back before
    // returning, as the item owns it.
    hotspot = nullptr;
    int32_t added = 0;
    for (float y = 0.0f; y <= size.y; y += step[1]) {
        for (float x = 0.0f; x <= size.x; x += step[0]) {
            if (HitTest(pos + math::Vec2(x, y))) {
                points.emplace_back(x, y);
                ++added;
            }
        }
    }
    hotspot = savedHotspot;
    return added;
}

bool HOMItem::HitTestForced(const math::Vec2& point)
{
    // The flag returns to its former value on leaving, so forced tests can be nested.
    const util::ScopedRestore<bool> forced(hitTestForced, true);
    return HitTest(point);
}

// --- The tree ----------------------------------------------------------------------------------

void HOMItem::AddChild(HOMItem* child)
{
    if (!child || child == this || child->parent == this || HasChild(child))
        return;
    // Refuses any item already in the same tree, not just an ancestor: a sibling or grandchild
    // must be removed from its parent before it can be added here.
    if (IsInTree(RootOf(this), child) || IsInTree(RootOf(child), this)) {
        LOG_MSG(util::MSG_ERROR, "hom_item") << "Circular referencing in parent-child hierarchy detected, parent '"
                                             << name << "', child '" << child->name << "' !!";
        return;
    }
    // Must come before the new parent is set, because RemoveChild clears the child's parent
    // pointer. The child keeps its place on screen, as its position is absolute.
    if (child->parent)
        child->parent->RemoveChild(child);
    child->parent = this;
    children.push_back(child);
}

void HOMItem::RemoveChild(HOMItem* child)
{
    const auto found = std::find(children.begin(), children.end(), child);
    if (found == children.end())
        return;
    child->parent = nullptr;
    children.erase(found);
}

void HOMItem::RemoveChildByName(const std::string& childName)
{
    // Looks at direct children and takes the first match, ignoring case.
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const HOMItem* child) { return util::EqualsNoCase(child->name, childName); });
    if (found != children.end())
        RemoveChild(*found);
}

void HOMItem::RemoveAllChildren()
{
    // Each removal shortens the list, so the loop ends; the children themselves are not deleted.
    while (!children.empty())
        RemoveChild(children.front());
}

bool HOMItem::HasChild(const HOMItem* item) const
{
    return std::find(children.begin(), children.end(), item) != children.end();
}

} // namespace hom
