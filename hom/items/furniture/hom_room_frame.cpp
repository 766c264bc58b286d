/*
 * Builds a decorative frame around a room's background rectangle and draws it as an item of that
 * room. Load chooses the layer and the table record, then Apply turns the record's measures into
 * screen fractions, loads the pictures, fits the edge tiles and makes the exit. Each step of Apply
 * uses results of the one before, so their order matters. HOMRoomFrameItem passes ticks and
 * drawing on to the frame through a plain pointer, so the frame has to outlive it. The frame in
 * turn hears from the item registry when its exit or frame item is destroyed and forgets it.
 */
#include "hom/items/furniture/hom_room_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_click_zone.h"
#include "hom/items/kinds/item_markers.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_room_frame";
// Tiles stop this short of the rectangle's far edge.
constexpr float kEdgeSlack = 0.00001f;

int32_t LowestLayer(ItemRoom& room)
{
    // An empty room gives 0. The flag lets the first item replace that 0, so layers 5 and 3 give
    // 3.
    int32_t lowest = 0;
    bool any = false;
    for (const HOMItem* item : room.RoomItems()) {
        lowest = any ? std::min(lowest, item->layer) : item->layer;
        any = true;
    }
    return lowest;
}

} // namespace

HOMRoomFrame::HOMRoomFrame(HOMRoom* frameRoom) : room(frameRoom)
{
    // The registry is handed this object's address, so the destructor has to unsubscribe or a
    // later item's end would call into a dead frame.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
}

HOMRoomFrame::~HOMRoomFrame()
{
    // Only the subscription and the sprites are let go here; taking the exit and the frame item
    // out of the room is the work of RemoveItems.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    for (FramePiece& piece : pieces)
        piece.sprite.Release();
}

void HOMRoomFrame::OnItemGone(HOMItem* item, void* self, void*)
{
    auto* frame = static_cast<HOMRoomFrame*>(self);
    // Ownership goes with the pointer, so RemoveItems will not try to delete an exit that is
    // already gone.
    if (frame->exitItem == item) {
        frame->exitItem = nullptr;
        frame->ownsExit_ = false;
    }
    if (frame->frameItem == item)
        frame->frameItem = nullptr;
}

// --- Loading ----------------------------------------------------------------------------------

bool HOMRoomFrame::Load(const std::string& spec)
{
    if (spec.empty() || !room)
        return false;
    HOMRoomFrameMarker* marker = nullptr;
    for (HOMItem* item : ItemRoom::Of(room)->RoomItems())
        if (item->GetKindName() == "framemarker") {
            marker = dynamic_cast<HOMRoomFrameMarker*>(item);
            break;
        }
    // The layer is taken from the first source present: a marker item in the room, the bracketed
    // part of the spec, then the record's defaultLayer. With none of them it keeps its value, -1
    // at first.
    if (marker) {
        layer = marker->layer;
        marker->done = true;
    }
    std::string frameName, layerParam;
    util::SplitBrackets(spec, frameName, layerParam, '[', ']');
    if (!marker && !layerParam.empty()) {
        const HOMItem* behind = ItemRoom::Of(room)->FindItem(layerParam, false, nullptr);
        // An item name is tried before a number. "a[b]" with item b at layer 5 gives 4, while
        // "a[12]" with no item called 12 gives 12. Text that is neither gives 0, as atoi does.
        layer = behind ? behind->layer - 1 : std::atoi(layerParam.c_str());
    }
    record = RoomFrameData::Get().Find(frameName);
    if (!record)
        return false;
    // "bottom" in any case selects mode 1; any other text puts the frame in front of everything.
    if (!marker && layerParam.empty() && !record->defaultLayer.empty())
        SetLayerFromItems(util::EqualsNoCase(record->defaultLayer, "bottom") ? 1 : 0);
    Apply();
    return true;
}

void HOMRoomFrame::SetLayerFromItems(int32_t mode)
{
    // With no items there is nothing to measure against, and the layer stays as it was.
    if (ItemRoom::Of(room)->RoomItems().empty())
        return;
    // Lower layers are nearer the front, so one below the lowest is in front of every item.
    if (mode != 1) {
        layer = LowestLayer(*ItemRoom::Of(room)) - 1;
        return;
    }
    const HOMItem* back = nullptr;
    const std::vector<HOMItem*>& items = ItemRoom::Of(room)->RoomItems();
    // Only items that count for the room's bounds are compared, and the highest layer is the
    // backmost. Such items at layers 10 and 7 give a frame layer of 9; if none counts, the layer
    // is unchanged.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->CountsForRoomBounds() && (!back || (*it)->layer > back->layer))
            back = *it;
    if (back)
        layer = back->layer - 1;
}

void HOMRoomFrame::Apply()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The record holds whole pixels. With an invWidth of 1/1000, an offset of 20 becomes 0.02.
    cornerOffset = math::Vec2(static_cast<float>(record->cornerOffsetX) * screen.invWidth,
                              static_cast<float>(record->cornerOffsetY) * screen.invHeight);
    border = math::Vec2(static_cast<float>(record->borderX) * screen.invWidth,
                        static_cast<float>(record->borderY) * screen.invHeight);
    exitAlignment = kAlignRight;
    if (util::EqualsNoCase(record->exitAlignment, "center"))
        exitAlignment = kAlignCentre;
    else if (util::EqualsNoCase(record->exitAlignment, "left"))
        exitAlignment = kAlignLeft;
    // Needs border and cornerOffset from above, and sets the rectangle that the tile fitting and
    // the exit's placing read below.
    UpdateBounds();
    // The order must match the Piece enum, because one index picks both the name and the piece.
    const std::string* names[kPieceCount] = {
        &record->topLeft, &record->topRight, &record->bottomLeft, &record->bottomRight, &record->midTop,
        &record->midBottom, &record->midLeft, &record->midRight, &record->left, &record->right,
        &record->top, &record->bottom, &record->exitImage, &record->exitOverImage};
    for (int32_t piece = 0; piece < kPieceCount; ++piece)
        LoadPiece(piece, *names[piece]);
    const float across = (rectMax.x - rectMin.x) + 2.0f * border.x;
    const float down = (rectMax.y - rectMin.y) + 2.0f * border.y;
    // Only the length along the edge is fitted; the thickness stays that of the picture. LoadPiece
    // has just reset the size, so a repeated Apply does not stretch an already stretched tile.
    pieces[kTop].size.x = FitTile(pieces[kTop].size.x, across);
    pieces[kBottom].size.x = FitTile(pieces[kBottom].size.x, across);
    pieces[kLeft].size.y = FitTile(pieces[kLeft].size.y, down);
    pieces[kRight].size.y = FitTile(pieces[kRight].size.y, down);
    CreateExit();
}

void HOMRoomFrame::LoadPiece(int32_t piece, const std::string& pictureName)
{
    FramePiece& target = pieces[piece];
    // Dropping the old picture matters when Apply runs again with a record that lacks this piece.
    if (pictureName.empty()) {
        target.sprite.Release();
        target.size = math::Vec2(0.0f, 0.0f);
        return;
    }
    target.sprite.Create(pictureName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    // A picture that does not load leaves a zero size, the same as a piece without a name.
    target.size = target.sprite.HasImage() ? target.sprite.GetScaledSize(1.0f) : math::Vec2(0.0f, 0.0f);
}

float HOMRoomFrame::FitTile(float tile, float edge)
{
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // lengths.
    if (!(tile > 0.0f) || !(edge > 0.0f))
        return tile;
    // An edge of 1.0 with tiles of 0.3 holds 3 whole ones, so each becomes 0.333. A tile of 1.5
    // fits no whole time and is shrunk to 1.0, one tile for the edge.
    const float whole = std::floor(edge / tile);
    return whole >= 1.0f ? edge / whole : edge;
}

void HOMRoomFrame::UpdateBounds()
{
    ItemRoom::Of(room)->GetBackgroundBounds(rectMin, rectMax);
    boundsMin = rectMin;
    boundsMax = rectMax;
    // A negative border does not shrink the bounds.
    if (border.x > 0.0f) {
        boundsMin.x -= border.x;
        boundsMax.x += border.x;
    }
    if (border.y > 0.0f) {
        boundsMin.y -= border.y;
        boundsMax.y += border.y;
    }
    // An offset beyond the border pushes the bounds out by the difference. A border of 0.02 and an
    // offset of -0.05 make e -0.03, so each side ends 0.05 outside the rectangle.
    if (cornerOffset.x < -border.x) {
        const float e = border.x + cornerOffset.x;
        boundsMin.x += e;
        boundsMax.x -= e;
    }
    if (cornerOffset.y < -border.y) {
        const float e = border.y + cornerOffset.y;
        boundsMin.y += e;
        boundsMax.y -= e;
    }
}

void HOMRoomFrame::GetBounds(math::Vec2& topLeft, math::Vec2& bottomRight) const
{
    topLeft = boundsMin;
    bottomRight = boundsMax;
}

bool HOMRoomFrame::Contains(const math::Vec2& point)
{
    // Works from the rectangle and border, not from the stored bounds, so the extra reach of
    // corner offsets does not count here.
    const math::Vec2 grow(std::max(border.x, 0.0f), std::max(border.y, 0.0f));
    return point.x >= rectMin.x - grow.x && point.x <= rectMax.x + grow.x && point.y >= rectMin.y - grow.y &&
           point.y <= rectMax.y + grow.y;
}

// --- The exit -------------------------------------------------------------------------------------

void HOMRoomFrame::CreateExit()
{
    if (!record || record->exitName.empty())
        return;
    // An item of the layout with the exit's name is used as it is, and ownsExit_ is not set for
    // it.
    exitItem = ItemRoom::Of(room)->FindItem(record->exitName, false, nullptr);
    if (exitItem || !pieces[kExit].sprite.HasImage())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float width = pieces[kExit].size.x;
    // For a rectangle from 0.2 to 0.8 and a width of 0.1, x is 0.7 on the right, 0.45 in the
    // centre and 0.2 on the left, before the record's pixel offset is added.
    float x = rectMax.x - width;
    if (exitAlignment == kAlignCentre)
        x = (rectMin.x + rectMax.x - width) * 0.5f;
    else if (exitAlignment == kAlignLeft)
        x = rectMin.x;
    x += static_cast<float>(record->exitOffsetX) * screen.invWidth;
    const float y = rectMin.y + static_cast<float>(record->exitOffsetY) * screen.invHeight;
    auto* mask = new HOMItemClickMask(room);
    // The mask has not joined the room yet, so on failure a plain delete is enough and exitItem
    // stays null.
    if (!mask->InitFromMask(record->exitName, record->exitImage, math::Vec2(x, y), LowestLayer(*ItemRoom::Of(room)) - 1, "none")) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Failed to create clickmask '" << record->exitName << "' for room frame";
        delete mask;
        return;
    }
    if (!mask->IsVisible()) {
        mask->TempInvisible = false;
        mask->SetVisible(true);
    }
    exitItem = mask;
    ownsExit_ = true;
    ItemRoom::Of(room)->AddItem(mask);
    ItemRoom::Of(room)->SortItems(false);
}

void HOMRoomFrame::RemoveItems()
{
    // A layout's own item named as the exit stays with its room.
    HOMItem* exit = ownsExit_ ? exitItem : nullptr;
    // Both pointers are copied and the fields cleared before anything is removed, because
    // destroying an item can call back into OnItemGone. A second call finds nothing to do.
    HOMItem* item = frameItem;
    exitItem = frameItem = nullptr;
    ownsExit_ = false;
    if (exit)
        ItemRoom::Of(room)->RemoveItem(exit, true);
    if (item)
        ItemRoom::Of(room)->RemoveItem(item, true);
}

// --- Frame ---------------------------------------------------------------------------------------

void HOMRoomFrame::Tick(float dt)
{
    // Nothing is animated until a Load has found a record.
    if (!record)
        return;
    for (FramePiece& piece : pieces)
        piece.sprite.Tick(dt);
}

void HOMRoomFrame::QueueEdge(int32_t piece, math::Vec2 from, const math::Vec2& step, float end, bool vertical,
                             const math::Vec2& offset, float scale)
{
    FramePiece& tile = pieces[piece];
    // A tile without a picture or a size would never reach the end.
    if (!tile.sprite.HasImage() || !(tile.size.x > 0.0f) || !(tile.size.y > 0.0f))
        return;
    tile.sprite.size = tile.size;
    // The ends passed in lie a little short of the edge; otherwise a rounding error that left the
    // position just below it would add one more tile.
    while ((vertical ? from.y : from.x) < end) {
        // A full batch is drawn at once to make room. Whatever remains queued is drawn by a later
        // flush, at the latest the one in Render.
        if (batch.Count() >= ui::UISpriteBatch::kCapacity)
            batch.Render(offset, scale, false);
        tile.sprite.pos = from;
        batch.Add(&tile.sprite, 0.0f);
        from = from + step;
    }
}

void HOMRoomFrame::DrawPiece(int32_t piece, const math::Vec2& at, const math::Vec2& offset, float scale)
{
    FramePiece& part = pieces[piece];
    if (!part.sprite.HasImage())
        return;
    // The sprite is drawn directly, so offset and scale are applied here, whereas the batch takes
    // them when it renders: 0.5 with offset 0.1 and scale 2 lands at 0.8. The piece's own size is
    // left unscaled for the next frame.
    part.sprite.pos = (at - offset) * scale;
    part.sprite.size = part.size * scale;
    part.sprite.rotation = 0.0f;
    part.sprite.Render();
}

void HOMRoomFrame::Render(const math::Vec2& offset, float scale)
{
    if (!record)
        return;
    const math::Vec2& T = rectMin;
    const math::Vec2& R = rectMax;
    const math::Vec2& B = border;
    const math::Vec2& C = cornerOffset;
    const math::Vec2 left = pieces[kLeft].size;
    const math::Vec2 right = pieces[kRight].size;
    const math::Vec2 top = pieces[kTop].size;
    const math::Vec2 bottom = pieces[kBottom].size;
    QueueEdge(kLeft, {T.x - B.x, T.y + left.y}, {0.0f, left.y}, R.y - kEdgeSlack, true, offset, scale);
    QueueEdge(kRight, {R.x - right.x + B.x, T.y}, {0.0f, right.y}, R.y - kEdgeSlack, true, offset, scale);
    QueueEdge(kTop, {T.x, T.y - B.y}, {top.x, 0.0f}, R.x - kEdgeSlack, false, offset, scale);
    QueueEdge(kBottom, {T.x, R.y - bottom.y + B.y}, {bottom.x, 0.0f}, R.x - kEdgeSlack, false, offset, scale);
    // Flushed before the single pieces, so the middle and corner pieces are drawn over the edge
    // tiles.
    batch.Render(offset, scale, false);

    const auto size = [this](int32_t piece) { return pieces[piece].size; };
    DrawPiece(kMidTop, {(R.x + T.x - size(kMidTop).x) * 0.5f, T.y - B.y}, offset, scale);
    DrawPiece(kMidBottom, {(R.x + T.x - size(kMidBottom).x) * 0.5f, R.y - size(kMidBottom).y + B.y}, offset, scale);
    DrawPiece(kMidLeft, {T.x - B.x, (R.y + T.y - size(kMidLeft).y) * 0.5f}, offset, scale);
    DrawPiece(kMidRight, {R.x - size(kMidRight).x + B.x, (R.y + T.y - size(kMidRight).y) * 0.5f}, offset, scale);
    // A corner moves inward by the corner offset and outward by the border, mirrored on each side.
    // A left edge at 0.1 with offset 0.02 and border 0.03 puts the piece at 0.09.
    DrawPiece(kTopLeft, T + C - B, offset, scale);
    DrawPiece(kTopRight, {R.x - size(kTopRight).x - C.x + B.x, T.y + C.y - B.y}, offset, scale);
    DrawPiece(kBottomLeft, {T.x + C.x - B.x, R.y - size(kBottomLeft).y - C.y + B.y}, offset, scale);
    DrawPiece(kBottomRight, R - size(kBottomRight) - C + B, offset, scale);

    if (!exitItem)
        return;
    int32_t shown = kExit;
    // Without a hover picture the normal one stays up under the pointer.
    if (ItemRoom::Of(room)->GetHoveredItem() == exitItem && pieces[kExitOver].sprite.HasImage())
        shown = kExitOver;
    FramePiece& exit = pieces[shown];
    if (!exit.sprite.HasImage())
        return;
    // The exit follows its item's place and size, not the rectangle, so shifting the frame for a
    // draw does not shift it.
    exit.sprite.pos = (exitItem->pos - offset) * scale;
    exit.sprite.size = exitItem->size * scale;
    exit.sprite.rotation = 0.0f;
    exit.sprite.Render();
}

// --- The frame item ----------------------------------------------------------------------------

HOMRoomFrameItem::HOMRoomFrameItem(HOMRoom* itemRoom, HOMRoomFrame* itemFrame) : HOMItem(itemRoom), frame(itemFrame)
{
    // Lets RemoveItems find this item; the frame passed in must not be null.
    frame->frameItem = this;
}

void HOMRoomFrameItem::Tick(float dt) { frame->Tick(dt); }

void HOMRoomFrameItem::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    // Render reads the rectangle from the frame, so it is moved for this draw and moved back after
    // it. A rectangle at 0.1 drawn at 0.15 is shifted by 0.05; the stored bounds are not touched.
    const math::Vec2 shift = topLeft - frame->rectMin;
    frame->rectMin = frame->rectMin + shift;
    frame->rectMax = frame->rectMax + shift;
    frame->Render(offset, viewScale);
    frame->rectMin = frame->rectMin - shift;
    frame->rectMax = frame->rectMax - shift;
}

} // namespace hom
