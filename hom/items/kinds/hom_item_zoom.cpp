/*
 * Room and registry events fill and prune lists of bare item pointers, and each capture flips
 * those items between the lens's view and the room's. CaptureRoom draws the room into the effect's
 * source picture and then updates the lens picture from it; RenderBody places the result in the
 * room with the frame drawn over it. Both depend on the row and the effect that Init sets up, so a
 * lens without a row captures and draws nothing. The capturing flag links the two paths: while it
 * is set the lens leaves itself out of the picture and the other lenses are switched along with
 * the listed items.
 */
#include "hom/items/kinds/hom_item_zoom.h"

#include <algorithm>
#include <cmath>

#include "engine/gameflow/transitions/sweep_lens.h"
#include "engine/input/mouse.h"
#include "engine/math/scrolling.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/grids/vert_grid.h"
#include "engine/vfx/vfx_zoom.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_zoom";
// The distortion grid's cells across and down.
constexpr uint32_t kGridCells = 5;
// Amounts up to this size, of either sign, count as none: Init then makes no grid and the lens
// stays flat.
constexpr float kNoDistortion = 0.00001f;

// The grid's vertex callback: the lens distortion, its amount the owned user data.
void DistortLens(ScreenVertex* vertices, uint32_t count, uint32_t, void* amount)
{
    gameflow::ApplyLensDistortion(vertices, static_cast<int32_t>(count), nullptr, amount);
}

// The cast must match the type Init allocates, since deleting through a void pointer would be
// undefined.
void ReleaseAmount(void* amount) { delete static_cast<float*>(amount); }

// Compares addresses without touching the item, so it also serves for one that is being destroyed;
// an item not in the list changes nothing.
void Drop(std::vector<HOMItem*>& list, const HOMItem* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

HOMItemZoom::HOMItemZoom(HOMRoom* owner) : HOMItem(owner)
{
    const Graphics* graphics = Graphics::Get();
    renderTargets = graphics && graphics->RenderTargetsEnabled();
    HOMRoomCache::Get().Event(HOMRoomCache::kLoaded).Subscribe(this, &OnRoomLoaded, nullptr);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kInitialised).Subscribe(this, &OnItemInitialised, nullptr);
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemDestroyed, nullptr);
}

// The subscriptions hold a bare pointer to this lens, so each one made in the constructor has to
// be undone here, or a later event would call into a freed object.
HOMItemZoom::~HOMItemZoom()
{
    HOMRoomCache::Get().Event(HOMRoomCache::kLoaded).Unsubscribe(this);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kInitialised).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    delete zoom;
}

void HOMItemZoom::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                       int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // Leaving here keeps zoom and entry null, the same state as a missing row; Tick, CaptureRoom
    // and RenderBody test zoom for it.
    if (!room || RoomTestLoadsNoAssets)
        return;
    const std::string entryName = itemParam.empty() ? itemName : itemParam;
    const std::string framePath = Site()->RoomFolder() + "/" + itemImage;
    if (!itemImage.empty())
        frame.Create(framePath, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    entry = ZoomData::Get().Find(entryName);
    if (!entry) {
        LOG_MSG(util::MSG_BADDATA, kLog) << entryName << " entry doesn't exist in infos/zoom.lua";
        return;
    }
    // The room is drawn magnified into a source picture as large as the
    // lens, so the lens shows it at the size it was drawn.
    zoom = new vfx::VFXZoom;
    zoom->Setup(math::Vec2(0.0f, 0.0f), size, pos, size, entry->mask);
    if (std::fabs(entry->distortion) > kNoDistortion) {
        auto* grid = new vfx::VFXVertGrid;
        // The amount gets its own heap copy because the callback runs long after Init has
        // returned; ReleaseAmount is passed along to free it.
        grid->SetVertexCallback(&DistortLens, new float(entry->distortion), &ReleaseAmount);
        zoom->SetGrid(grid, true, true, kGridCells, kGridCells);
    }
    if (!itemImage.empty() && !frame.HasImage())
        LOG_MSG(util::MSG_BADDATA, kLog) << entryName << ": Cannot load zoom image " << framePath;
    // The row's picture steps in both when the item names no image and when the named one failed
    // to load, which is why the failure is logged before this.
    if (!frame.HasImage() && !entry->image.empty()) {
        frame.Create(entry->image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        if (!frame.HasImage())
            LOG_MSG(util::MSG_BADDATA, kLog) << entryName << ": Cannot load zoom image " << entry->image;
    }
    if (itemImage.empty() && entry->image.empty())
        LOG_MSG(util::MSG_WARNING, kLog) << entryName << ": no zoom image set.";
    // In this mode items are hidden by renderSuppressed alone, so Tick must not set zoomHidden on
    // them.
    useNoRender = entry->useNoRender;
    if (useNoRender)
        markPending = false;
}

void HOMItemZoom::OnRoomLoaded(HOMRoom* loaded, void* self, void*)
{
    auto* lens = static_cast<HOMItemZoom*>(self);
    // The event is shared by all rooms, so loads of other rooms are filtered out here.
    if (loaded && loaded == lens->room)
        lens->ResolveLists();
}

// Rebuilds every list from empty, so a repeated load leaves no duplicates. ApplyView needs the
// lists filled, and listsResolved comes last: items initialised before that are found here by
// name, later ones by OnItemInitialised.
void HOMItemZoom::ResolveLists()
{
    otherLenses.clear();
    Site()->FindItemsByKind("zoom", otherLenses, false);
    Drop(otherLenses, this);
    lensOnly.clear();
    outsideOnly.clear();
    pending.clear();
    if (entry) {
        for (const std::string& itemName : entry->hiddenItems) {
            if (HOMItem* item = FindItemByName(Site()->RoomItems(), itemName)) {
                lensOnly.push_back(item);
            } else {
                // A missing lens-only item may still be made later, so its name waits in pending;
                // a missing outside-only item is just logged and dropped.
                pending.push_back(itemName);
                LOG_MSG(util::MSG_COMMENT, kLog)
                    << "Hidden item named '" << itemName << "' not found in room now, added to pending list";
            }
        }
        for (const std::string& itemName : entry->hideItems) {
            if (HOMItem* item = FindItemByName(Site()->RoomItems(), itemName))
                outsideOnly.push_back(item);
            else
                LOG_MSG(util::MSG_BADDATA, kLog)
                    << "Item named '" << itemName << "' was not found in room! Item will not hide.";
        }
    }
    ApplyView(false);
    listsResolved = true;
}

void HOMItemZoom::OnItemInitialised(HOMItem* item, void* self, void*)
{
    auto* lens = static_cast<HOMItemZoom*>(self);
    if (!item || item->room != lens->room || !lens->listsResolved)
        return;
    // The name is not taken out of pending after a match, so an item destroyed and made again
    // under that name joins the lens again. The search of lensOnly keeps one item from being added
    // twice.
    const auto named = std::find_if(lens->pending.begin(), lens->pending.end(),
                                    [item](const std::string& name) { return util::EqualsNoCase(name, item->name); });
    if (named == lens->pending.end() ||
        std::find(lens->lensOnly.begin(), lens->lensOnly.end(), item) != lens->lensOnly.end())
        return;
    lens->lensOnly.push_back(item);
    if (lens->useNoRender) {
        item->renderSuppressed = true;
    } else {
        // Starts the item hidden, as the room's own view wants it. zoomHidden is set here because
        // Tick marks the list a single time and may already have done so.
        item->TempInvisible = true;
        item->RefreshVisibility(false);
        item->zoomHidden = true;
    }
}

// Without this the lists would keep dangling pointers that the next ApplyView follows. No room
// test is needed, as a foreign item is simply not found.
void HOMItemZoom::OnItemDestroyed(HOMItem* item, void* self, void*)
{
    auto* lens = static_cast<HOMItemZoom*>(self);
    Drop(lens->lensOnly, item);
    Drop(lens->outsideOnly, item);
    Drop(lens->otherLenses, item);
}

void HOMItemZoom::SetShown(HOMItem* item, bool shown)
{
    if (useNoRender) {
        item->renderSuppressed = !shown;
        return;
    }
    // ApplyView runs twice per capture, and every tick without render targets, so an unchanged
    // item skips the visibility refresh.
    if (item->TempInvisible == !shown)
        return;
    item->TempInvisible = !shown;
    item->RefreshVisibility(false);
}

// Lens-only items show inside, outside-only items show outside. The pointer matters only without
// render targets, where a hovered lens-only item shows in the room itself.
void HOMItemZoom::ApplyView(bool inside)
{
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    for (HOMItem* item : lensOnly)
        SetShown(item, inside || (!renderTargets && item->HitTestWithOptions(mouse, true)));
    for (HOMItem* item : outsideOnly)
        SetShown(item, !inside);
    // Other lenses are switched only during a capture. Outside one they are left alone, so this
    // lens does not override visibility they were given elsewhere.
    if (capturing)
        for (HOMItem* lens : otherLenses)
            SetShown(lens, !inside);
}

void HOMItemZoom::Tick(float dt)
{
    if (!room || !zoom)
        return;
    if (markPending) {
        for (HOMItem* item : lensOnly)
            item->zoomHidden = true;
        markPending = false;
    }
    // Without render targets (a weak card, or switched off) the lens shows
    // nothing but its frame: the pointer reveals the lens-only items.
    if (!renderTargets)
        ApplyView(false);
    else
        pendingTime += dt;
}

void HOMItemZoom::DrawRoomInto(ImageCache& source)
{
    // Nothing has been switched yet at this point, so a failed start needs no restoring.
    if (!source.BeginRender())
        return;
    source.Clear(0);
    capturing = true;
    ApplyView(true);
    // The part of the room a magnification of the row's scale fits into
    // the lens, centred on the lens; the room draws with one scale for
    // both axes.
    const float magnification = entry->scale.x;
    // Example: a lens at (0.3, 0.3) of size (0.4, 0.2) with magnification 2 sees an area of (0.2,
    // 0.1) from corner (0.4, 0.35). Both rectangles have their centre at (0.5, 0.4).
    const math::Vec2 seen = size * (1.0f / magnification);
    const math::Vec2 corner = pos + (size - seen) * 0.5f;
    const math::Scrolling& view = Site()->RoomView();
    const float roomScale = view.scale > 0.0f ? view.scale : 1.0f;
    Site()->SetCapturing(true);
    // The view's own scale is divided out: magnification 2 in a view scaled by 1.25 passes 1.6. A
    // view scale of zero or less was replaced by 1 above, so the division holds.
    Site()->Render(corner - view.position, magnification / roomScale);
    Site()->SetCapturing(false);
    // Must run while capturing is still set, otherwise ApplyView would skip the other lenses and
    // leave them hidden in the room.
    ApplyView(false);
    capturing = false;
    source.EndRender();
}

void HOMItemZoom::CaptureRoom()
{
    // Leaving here does not reset pendingTime, so time ticked meanwhile reaches the grid with the
    // next capture.
    if (!room || !zoom || !renderTargets || !IsVisible())
        return;
    ImageCache* source = zoom->SourceImage();
    ImageCache* lensImage = zoom->LensImage();
    // What the lens shows rarely changes: each picture is signed first, and
    // drawn only when its draws differ from the last ones that drew it, or
    // when it lost its pixels (a device reset).
    const bool kept = source && lensImage && source->valid && lensImage->valid;
    // The room picture goes first because the lens picture is made from it.
    if (source)
        RedrawWhenChanged(kept, roomSigned, [this, source](bool) { DrawRoomInto(*source); });
    // The grid's time moves on once a frame, in the pass that signs it.
    const float dt = pendingTime;
    RedrawWhenChanged(kept, lensSigned, [this, dt](bool real) { zoom->Update(real ? 0.0f : dt); });
    pendingTime = 0.0f;
}

void HOMItemZoom::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    // The lens is not in its own otherLenses list, so this test is what keeps it out of the
    // picture it is capturing.
    if (capturing || !zoom)
        return;
    if (renderTargets) {
        // The lens follows the drawn position rather than pos: topLeft (0.5, 0.4), offset (0.1, 0)
        // and viewScale 2 put it at (0.8, 0.8).
        zoom->SetLensPosition((topLeft - offset) * viewScale);
        zoom->Render(offset, viewScale);
    }
    DrawItemSprite(this, frame, topLeft, size, 0.0f, scale, 0xFFFFFFFFu, false, offset, viewScale, false);
}

bool HOMItemZoom::HitTest(const math::Vec2& point) { return !useNoRender && HOMItem::HitTest(point); }

void HOMItemZoom::CenterOn(const math::Vec2& point)
{
    if (zoom)
        zoom->CenterMask(point);
}

} // namespace hom
