/*
 * Lets the player rub one picture into another: accepted draw points become growing blots in a
 * splash item, and a grid of sample points measures what is still covered. The blot picture is
 * loaded first and fixes both the blot spacing and the grid; Setup then builds the blot item from
 * two sprites of the item list. Each completion test strikes covered samples out of gridPoints,
 * which is refilled only when the picture is loaded again, and starts the reveal once few enough
 * remain. The directional kind pins one coordinate of a stroke. The colour kind admits points only
 * in volumes of the selected entry and aims its hints by the samples left.
 */
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"

#include <algorithm>
#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/scrolling.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_inkblot";
// The smallest grid cell, pixels.
constexpr float kMinCellPixels = 32.0f;

// The direction is a constructor argument, so these two kinds need creators of their own instead
// of MakeMinigame. False pins y, true pins x.
HOMMinigameBase* CreateInkBlotH(HOMRoom* room) { return new HOMMinigameInkBlotDir(room, false); }
HOMMinigameBase* CreateInkBlotV(HOMRoom* room) { return new HOMMinigameInkBlotDir(room, true); }

// Decides three things at once: where samples are laid, where drawing is allowed and whether
// relief applies. A null layout counts as having no volumes.
bool HasVolumes(const HOMLayout* layout) { return layout && !layout->volumes.empty(); }

} // namespace

void RegisterInkBlots(HOMMinigameFactory& factory)
{
    factory.Register("inkblot", &MakeMinigame<HOMMinigameInkBlot>, true);
    factory.Register("inkblot_h", &CreateInkBlotH, true);
    factory.Register("inkblot_v", &CreateInkBlotV, true);
    factory.Register("colorblot", &MakeMinigame<HOMMinigameColorBlot>, true);
}

// --- Ink blot ---------------------------------------------------------------------------------------

HOMMinigameInkBlot::HOMMinigameInkBlot(HOMRoom* room) : HOMMinigameDrawBase(room), blotSpacing(kMinCellPixels) {}

// The blot item is the room's once added.
HOMMinigameInkBlot::~HOMMinigameInkBlot() = default;

// Each upper limit is raised to its lower one, so the random ranges in OnPointAdded keep their
// ends in order: MinTime 2 with MaxTime 1 gives 2 for both.
void HOMMinigameInkBlot::ReadSettings()
{
    HOMMinigameDrawBase::ReadSettings();
    minTime = std::max(GetCustomValue("MinTime", 0.5f), 0.01f);
    maxTime = std::max(GetCustomValue("MaxTime", 1.0f), minTime);
    minScale = std::max(GetCustomValue("MinScale", 1.0f), 0.01f);
    maxScale = std::max(GetCustomValue("MaxScale", 2.0f), minScale);
    // The cap of 0.9 leaves a factor of at least 0.1 after subtraction, so a blot's scale stays
    // above zero.
    scaleVariance = std::clamp(GetCustomValue("ScaleVariance", 0.1f), 0.0f, 0.9f);
    correctRatio = GetCustomValue("CorrectRatio", 0.8f);
    // The lower limit keeps GetPointSpacing above zero, since it multiplies blotSpacing by this
    // factor.
    proximityFactor = std::clamp(GetCustomValue("ProximityFactor", 1.0f), 0.1f, 1.0f);
    enableSound = GetCustomFlag("EnableSound");
}

// Also lays the sample grid, because the cell size follows from the blot picture. The old grid is
// dropped before the picture is tested, so a failed load leaves no samples behind.
void HOMMinigameInkBlot::LoadLineTexture()
{
    HOMMinigameDrawBase::LoadLineTexture();
    gridPoints.clear();
    initialGridCount = 0;
    const math::Vec2 natural = lineTexture.GetScaledSize(1.0f);
    if (!lineTexture.HasImage() || !(natural.x > 0.0f) || !(natural.y > 0.0f)) {
        // Without blots no stroke uncovers anything, so none can be judged.
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/minigames.lua, minigame " << GetName() << ": the blot picture '"
                                         << lineTextureName << "' does not load; the minigame does not open";
        initFailed = true;
        return;
    }
    const float width = static_cast<float>(math::GetScreenMetrics().width);
    // A natural size of 0.2 by 0.2 on a screen 1000 wide gives a spacing of 100 pixels. The cell
    // is half of that, 50 pixels, turned into room units by PixelX.
    blotSpacing = (natural.x + natural.y) * 0.25f * width;
    float cell = blotSpacing * 0.5f * PixelX();
    // A small blot would make the grid very dense, and each sample is tested against the blots one
    // by one. The spacing is reset along with the cell to keep it at two cells: 64 pixels against
    // 32.
    if (kMinCellPixels * PixelX() > cell) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!! Grid size too small -- please use a larger inkblot texture!!";
        cell = kMinCellPixels * PixelX();
        blotSpacing = 2.0f * kMinCellPixels;
    }
    // The spacing is already valid here; without a room only the grid stays empty.
    if (!room)
        return;
    math::Vec2 min(0.0f, 0.0f);
    math::Vec2 max(1.0f, 1.0f);
    room->GetBounds(min, max);
    // Rounding up keeps a sample in the last, partial cell: a width of 1.0 with cells of 0.03
    // gives 34 columns, the last at 0.99.
    const auto columns = static_cast<int32_t>(std::ceil((max.x - min.x) / cell));
    const auto rows = static_cast<int32_t>(std::ceil((max.y - min.y) / cell));
    const bool inVolumes = HasVolumes(layout);
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t column = 0; column < columns; ++column) {
            const math::Vec2 p = min + math::Vec2(static_cast<float>(column) * cell, static_cast<float>(row) * cell);
            // Samples outside the volumes are left out, as CanDrawAt refuses those places and they
            // could hardly be uncovered.
            if (!inVolumes || layout->IsInVolume(p, -1))
                gridPoints.push_back(p);
        }
    // Counted after the volume filter, so CorrectRatio refers to the drawable ground and not to
    // the whole room.
    initialGridCount = static_cast<int32_t>(gridPoints.size());
}

// Sorts the list entries into colour entries and the two pictures, then builds the blot item. A
// bad entry is logged and skipped; the set-up stops only when one of the two pictures is missing
// at the end.
void HOMMinigameInkBlot::Setup()
{
    if (!room || !data)
        return;
    if (!itemList || itemList->entries.size() < 2) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error: Inkblot minigame " << GetName()
                                         << " requires valid ItemList with at least 2 items to specify sprites!!";
        return;
    }
    HOMItem* from = nullptr;
    HOMItem* to = nullptr;
    for (const ItemListEntry& entry : itemList->entries) {
        // The hook has to come first: colour entries carry no CustomData, which the next test
        // would report as an error.
        if (AddColourEntry(entry))
            continue;
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item in list " << entry.item
                                             << " does not have any CustomData for inkblot!!";
            continue;
        }
        HOMItem* item = FindItemByName(room->items, entry.item);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item " << entry.item << " in room!!";
            continue;
        }
        if (!util::EqualsNoCase(item->GetKindName(), "sprite")) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid item specified, expecting item " << entry.item
                                             << " to be a sprite!!";
            continue;
        }
        // A later entry with the same role replaces the earlier one, so the last valid "from" and
        // the last valid "to" are used.
        const bool isFrom = util::EqualsNoCase(entry.customData, "from");
        if (!isFrom && !util::EqualsNoCase(entry.customData, "to")) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized CustomData " << entry.customData
                                             << ", expecting either 'from' or 'to' !!";
            continue;
        }
        // The blot item refuses sprites without a loaded picture, so they are sorted out here,
        // where the entry can still be named in the log.
        const auto* sprite = dynamic_cast<HOMItemSprite*>(item);
        if (!sprite || !sprite->IsLoaded()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << entry.item << " does not have a valid sprite loaded!!";
            continue;
        }
        (isFrom ? from : to) = item;
    }
    if (!from || !to) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Error: Could not find a complete FROM and/or TO image to use for "
                                            "inkblot game!!";
        return;
    }
    // Until AddItem the new item belongs to this method, which is why a failed Setup deletes it
    // here. Afterwards blotItem is only a borrowed pointer.
    auto* item = new HOMMinigameInkBlotItem(room);
    if (!item->Setup(from, to)) {
        delete item;
        return;
    }
    // Without the flag the name stays empty, and PlaySplashSound then plays nothing.
    if (enableSound)
        item->SetSplashSound(GetName() + "_splash");
    blotItem = item;
    room->AddItem(blotItem);
    room->SortItems(true);
}

// With volumes, spots already uncovered may be inked again. Without them a point under an existing
// blot is refused, which keeps blots from piling up, and nothing can be drawn before the blot item
// exists.
bool HOMMinigameInkBlot::CanDrawAt(const math::Vec2& point)
{
    if (HasVolumes(layout))
        return layout->IsInVolume(point, -1);
    return blotItem && !blotItem->HitTest(point);
}

// Stamps one blot for the new point. The minigame keeps no reference to it; CanDrawAt and
// IsDrawingComplete find it again through the item's HitTest.
void HOMMinigameInkBlot::OnPointAdded(DrawPoint& point)
{
    if (!blotItem || !blotItem->splash || !lineTexture.HasImage())
        return;
    vfx::VFXSplashPrimitive* blot = blotItem->splash->AddPrimitive(GetBlotKind());
    if (!blot)
        return;
    blot->Create(lineTexture.GetImageName());
    // Stored relative to the item, so blots move with it; HitTest adds the item's position back.
    blot->SetPosition(point.Pos() - blotItem->pos);
    math::Random& random = math::Random::Instance();
    const float time = random.RangeFloat(minTime, maxTime);
    // With the default MaxScale 2 and variance 0.1 the final scale lies between 1.8 and 2.2, and
    // the starting scale below between 0.9 and 1.1.
    const float to = random.RangeFloat(maxScale * (1.0f - scaleVariance), maxScale * (1.0f + scaleVariance));
    const float from = random.RangeFloat(minScale * (1.0f - scaleVariance), minScale * (1.0f + scaleVariance));
    // HitTest measures the blot at its present scale, so a growing blot can cover further samples
    // after its point was added.
    blot->SetScale(from, to, time);
}

// Divides the number of samples that may remain: with 500 samples and a ratio of 0.8, a factor of
// 0.75 raises the allowance from 100 to about 133.
float HOMMinigameInkBlot::ReliefFactor() const
{
    if (HasVolumes(layout))
        return 1.0f;
    const math::Scrolling::Display& display = math::Scrolling::Display::Current();
    return display.IsFullScreen() && display.IsPortraitDesktop() && !display.IsExtremeAspect() ? 0.75f : 1.0f;
}

// Not a plain query: it shrinks gridPoints and may start the reveal. With no samples at all, 0 is
// within the allowance and the test passes.
bool HOMMinigameInkBlot::IsDrawingComplete()
{
    const float relief = ReliefFactor();
    // Walks backwards, so that an erase shifts only samples already visited. A struck sample does
    // not come back, whatever happens to its blot later.
    if (blotItem)
        for (size_t i = gridPoints.size(); i-- > 0;)
            if (blotItem->HitTest(gridPoints[i]))
                gridPoints.erase(gridPoints.begin() + static_cast<std::ptrdiff_t>(i));
    // In double and with a little room: 1 - 0.8f times 500 falls just short
    // of the 100 points it stands for.
    const double allowed = (1.0 - static_cast<double>(correctRatio)) * initialGridCount / relief + 1e-3;
    const bool complete = static_cast<double>(gridPoints.size()) <= allowed;
    // The flag lets the reveal start once; a repeated test would otherwise restart the fade.
    if (complete && blotItem && !blotItem->finishing) {
        blotItem->finishing = true;
        blotItem->reveal.Restart();
    }
    return complete;
}

void HOMMinigameInkBlot::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameDrawBase::RenderMain(offset, scale);
    if (PlayView::Current().DrawsDebug())
        ForwardToItemAnim(offset, scale);
}

void HOMMinigameInkBlot::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    dd::DdMan& draw = dd::DdMan::Instance();
    const math::Vec2 pixel(PixelX(), PixelY());
    for (const math::Vec2& p : gridPoints) {
        // Room space to view space: subtract the view's offset, then scale. The mark itself stays
        // one pixel in size, as pixel is added after scaling.
        const math::Vec2 at = (p - offset) * scale;
        draw.AddLine2D(at, at + pixel, 0x7FFF0000u);
    }
}

// --- Ink blot along a line ----------------------------------------------------------------------

void HOMMinigameInkBlotDir::BeginStroke(const math::Vec2& point)
{
    HOMMinigameInkBlot::BeginStroke(point);
    // ClampDrawPos reads this for the rest of the stroke, so it has to be renewed with each
    // stroke.
    strokeStart = point;
}

// A horizontal stroke begun at (0.3, 0.5) turns a pointer at (0.6, 0.7) into (0.6, 0.5). The base
// clamps last, so its own limits still hold for the pinned point.
void HOMMinigameInkBlotDir::ClampDrawPos(math::Vec2& point)
{
    if (vertical)
        point.x = strokeStart.x;
    else
        point.y = strokeStart.y;
    HOMMinigameInkBlot::ClampDrawPos(point);
}

// --- Colour blot ----------------------------------------------------------------------------------

HOMMinigameColorBlot::~HOMMinigameColorBlot()
{
    // The entries are owned here, while the items and list entries they point to are not. The
    // selected pointer refers to one of them and needs no delete of its own.
    for (ColourEntry* entry : colourEntries)
        delete entry;
}

void HOMMinigameColorBlot::ReadSettings()
{
    HOMMinigameInkBlot::ReadSettings();
    hideSelected = GetCustomFlag("HideSelected");
}

// Takes entries without CustomData whose item is in the room. An unknown item gives false, so
// Setup goes on to log the entry.
bool HOMMinigameColorBlot::AddColourEntry(const ItemListEntry& entry)
{
    if (!room || !entry.customData.empty())
        return false;
    HOMItem* item = FindItemByName(room->items, entry.item);
    if (!item)
        return false;
    const num::ParamSet params(entry.params);
    // The parameter counts from 1: vol 2 becomes type 1, and a missing one becomes -1. The address
    // of the list entry is kept, so the item list must outlive colourEntries.
    colourEntries.push_back(new ColourEntry{item, &entry, params.GetInt("vol", 0) - 1});
    return true;
}

// Nothing can be drawn until a colour is picked. Then the point must pass both the colour's own
// volume type and the base test.
bool HOMMinigameColorBlot::CanDrawAt(const math::Vec2& point)
{
    if (!selected || !layout || !layout->IsInVolume(point, selected->volumeType))
        return false;
    return HOMMinigameInkBlot::CanDrawAt(point);
}

// The old item is shown again before the new one is hidden, so at most the current colour is
// missing from the room. Visibility is left alone unless HideSelected is set.
void HOMMinigameColorBlot::SelectColour(ColourEntry* entry)
{
    if (hideSelected && selected && selected->item) {
        selected->item->TempInvisible = false;
        selected->item->RefreshVisibility(true);
    }
    selected = entry;
    if (hideSelected && selected && selected->item) {
        selected->item->TempInvisible = true;
        selected->item->RefreshVisibility(true);
    }
}

// Picks a colour by clicking its item. The result is 1 when the click was used and 0 when it was
// not, unless the prelude has already given an answer.
int32_t HOMMinigameColorBlot::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // A negative answer means the prelude leaves the click to this method. It is told that no item
    // is needed, so the null test follows here.
    if (const int32_t answer = ClickPrelude(item, {.needsItem = false}); answer >= 0)
        return answer;
    if (!item)
        return 0;
    // Clicking the current colour again counts as used, without building the cursor picture anew.
    if (selected && selected->item == item)
        return 1;
    const auto found = std::find_if(colourEntries.begin(), colourEntries.end(),
                                    [item](const ColourEntry* entry) { return entry->item == item; });
    if (found == colourEntries.end())
        return 0;
    SelectColour(*found);
    HOMIconPolicy* opt = HOMIconPolicy::Get();
    // Without an icon policy the item's own name serves as the picture. With one, the item's info
    // is preferred and the large icon by name is the fallback.
    const std::string icon =
        !opt ? item->name : item->info ? opt->GetIconForInfo(item->info) : opt->GetLargeIconName(item->name);
    cursorSprite.Create(icon, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    return 1;
}

// The colour's icon is drawn after the base, so it lies over whatever the base draws here.
void HOMMinigameColorBlot::RenderMain(const math::Vec2& offset, float scale)
{
    HOMMinigameInkBlot::RenderMain(offset, scale);
    if (!cursorSprite.HasImage())
        return;
    // Centres the icon on the draw position: a size of 0.1 at 0.5 starts at 0.45.
    cursorSprite.pos = GetDrawPos() - cursorSprite.size * 0.5f;
    cursorSprite.Render();
}

// Chooses a volume at random, weighted by the samples still covered in it, then points at both its
// colour item and its area. Returns 0 when there is nothing to show and 2 when a hint was given.
int32_t HOMMinigameColorBlot::ShowHint(int32_t /*value*/)
{
    if (!layout || !room)
        return 0;
    std::vector<VolumeInfo*> volumes;
    layout->GetVolumes(volumes, -1);
    std::vector<int32_t> counts;
    bool any = false;
    for (const VolumeInfo* volume : volumes) {
        // A sample inside overlapping volumes counts for each of them. With counts of 3 and 1 the
        // first volume is three times as likely to be picked.
        const auto n = static_cast<int32_t>(std::count_if(gridPoints.begin(), gridPoints.end(),
                                                          [volume](const math::Vec2& p) { return volume->Contains(p); }));
        counts.push_back(n);
        any = any || n > 0;
    }
    // Leaves before the weighted pick when there are no volumes or their weights are all zero,
    // since the result is used as an index.
    if (!any)
        return 0;
    const VolumeInfo* volume =
        volumes[static_cast<size_t>(math::Random::Instance().PickWeighted(counts.data(), static_cast<int32_t>(counts.size())))];
    // Several entries may share a volume type; the first in list order is hinted.
    const auto found = std::find_if(colourEntries.begin(), colourEntries.end(),
                                    [volume](const ColourEntry* entry) { return entry->volumeType == volume->Type; });
    if (found == colourEntries.end())
        return 0;
    room->HintItem((*found)->item, 0);
    room->HintArea(volume->lower, volume->upper - volume->lower, 0);
    return 2;
}

void HOMMinigameColorBlot::ForwardToItemAnim(const math::Vec2& offset, float scale)
{
    HOMMinigameInkBlot::ForwardToItemAnim(offset, scale);
    if (layout)
        layout->Render(offset, scale);
}

} // namespace hom
