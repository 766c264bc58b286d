/*
 * Holds the row's shared state and drives its entries. SetTarget only records where to go; Update
 * moves the position there in limited steps and hands it to each entry, which lays itself out and
 * picks its side. Render, FindCentre and PickEntry then rely on those sides, so they reflect the
 * last layout and not a target just set.
 */
#include "engine/vfx/widgets/vfx_scroll_data.h"

#include <cmath>

#include "engine/math/screen_metrics.h"

namespace vfx {

namespace {

constexpr float kSpacingPixels = 200.0f;
constexpr float kEntryPixels = 512.0f;

} // namespace

VFXScrollData::VFXScrollData()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    spacing = kSpacingPixels * screen.invWidth;
    entrySize = math::Vec2(kEntryPixels * screen.invWidth, kEntryPixels * screen.invHeight);
}

VFXScrollData::~VFXScrollData() { Clear(); }

void VFXScrollData::Clear() { entries.clear(); }

void VFXScrollData::AddEntry(std::unique_ptr<VFXScrollEntry> entry)
{
    // The index is taken before the push, so it equals the entry's place in the vector; PickEntry
    // uses it as a subscript.
    entry->SetIndex(Count());
    entries.push_back(std::move(entry));
}

void VFXScrollData::AddImage(const std::string& name)
{
    auto entry = std::make_unique<VFXScrollImageEntry>(*this);
    entry->imageName = name;
    entry->sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    AddEntry(std::move(entry));
}

void VFXScrollData::SetTarget(float t)
{
    target = partialMovement ? t : std::ceil(t);
}

void VFXScrollData::Update(float dt)
{
    const float d = target - position;
    const float step = scrollSpeed * dt;
    // The last piece is taken whole so that the position lands on the target without swinging
    // around it. At speed 5 and dt 0.1 a step is 0.5.
    if (std::fabs(d) < step)
        position = target;
    else
        position += d > 0.0f ? step : -step;
    for (const auto& entry : entries) {
        entry->SetPosition(position);
        entry->Update(dt);
    }
}

void VFXScrollData::Render(const math::Vec2& offset, float scale)
{
    // Painter's order: of five entries with 2 in the middle, 0 and 1 are drawn on the right, then
    // 4 and 3 on the left, then 2 over them all.
    for (const auto& entry : entries)
        if (entry->side == VFXScrollEntry::kRight)
            entry->Render(offset, scale);
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if ((*it)->side == VFXScrollEntry::kLeft)
            (*it)->Render(offset, scale);
    VFXScrollEntry* middle = nullptr;
    for (const auto& entry : entries)
        if (entry->side == VFXScrollEntry::kMiddle)
            middle = entry.get();
    if (middle)
        middle->Render(offset, scale);
}

int32_t VFXScrollData::FindCentre() const
{
    for (const auto& entry : entries)
        if (entry->side == VFXScrollEntry::kMiddle)
            return entry->index;
    return -1;
}

int32_t VFXScrollData::PickEntry(const math::Vec2& point) const
{
    const int32_t centre = FindCentre();
    // The middle entry is drawn on top, so it wins where it overlaps its neighbours.
    if (centre >= 0 && entries[static_cast<size_t>(centre)]->HitTest(point))
        return centre;
    for (const auto& entry : entries)
        if (entry->HitTest(point))
            return entry->index;
    return -1;
}

} // namespace vfx
