/*
 * Places invisible click rectangles against the visible part of their room, and tests clicks
 * against a picture's mask for the masked sort. Init and SetImage only note the place and mark the
 * layout as pending; the next Tick works out the rectangle, while a change of screen size does so
 * at once. Layout puts itself off as long as the room loads. A click mask keeps its picture apart
 * from the item and brings it into line at each hit test.
 */
#include "hom/items/kinds/hom_item_click_zone.h"

#include <algorithm>
#include <iterator>

#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/num/param_set.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item_spec.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// By alignment number, from 1.
constexpr const char* kPlaces[] = {"topleft", "topright", "top",        "left",  "center",
                                   "right",   "bottomleft", "bottomright", "bottom"};

// The index plus 1 is the Alignment value, so kPlaces must keep the order of that enum: "top" at
// index 2 gives 3, kTop. Case does not matter, and an unknown name gives kNone.
int32_t PlaceOf(const std::string& name)
{
    for (size_t i = 0; i < std::size(kPlaces); ++i)
        if (util::EqualsNoCase(name, kPlaces[i]))
            return static_cast<int32_t>(i) + 1;
    return HOMItemClickZone::kNone;
}

} // namespace

HOMItemClickZone::HOMItemClickZone(HOMRoom* room) : HOMItem(room), app_(GameApp::Get())
{
    if (app_)
        app_->screenSizeChanged.Subscribe(this, &OnScreenSizeChanged, nullptr);
}

HOMItemClickZone::~HOMItemClickZone()
{
    // The application outlives the rooms it shows.
    if (app_ && app_ == GameApp::Get())
        app_->screenSizeChanged.Unsubscribe(this);
}

void HOMItemClickZone::OnScreenSizeChanged(GameApp*, void* self, void*) { static_cast<HOMItemClickZone*>(self)->Layout(); }

void HOMItemClickZone::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                            int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    const num::ParamSet properties(info ? info->properties : std::string());
    fillWidth = properties.GetFlag("FillW", false);
    fillHeight = properties.GetFlag("FillH", false);
    SetImage(SourceName(itemParam, itemImage, itemName));
    ShowKeptImage();
}

void HOMItemClickZone::Tick(float dt)
{
    // Cleared before the call, because Layout sets it again while the room loads; clearing it
    // afterwards would lose that retry.
    if (layoutPending) {
        layoutPending = false;
        Layout();
    }
    HOMItem::Tick(dt);
}

void HOMItemClickZone::SetImage(const std::string& placeName)
{
    alignment = PlaceOf(placeName);
    layoutPending = true;
}

void HOMItemClickZone::Layout()
{
    if (!room)
        return;
    if (Site()->IsLoading()) {
        layoutPending = true;
        return;
    }
    const WindowHandler* window = WindowHandler::Get();
    if (!window)
        return;
    math::Vec2 low, high;
    window->GetVisibleArea(low.x, low.y, high.x, high.y);
    math::Vec2 roomLow, roomHigh;
    Site()->GetBounds(roomLow, roomHigh);
    // The part both on screen and inside the room: a screen from -100 to 900 and a room from 0 to
    // 1000 leave 0 to 900.
    low = {std::max(low.x, roomLow.x), std::max(low.y, roomLow.y)};
    high = {std::min(high.x, roomHigh.x), std::min(high.y, roomHigh.y)};
    // Stretching comes before placing, since the position depends on the size, and before the
    // return below, so that a zone without a place is stretched too.
    if (fillWidth)
        size.x = high.x - low.x;
    if (fillHeight)
        size.y = high.y - low.y;
    if (alignment < kTopLeft || alignment > kBottom)
        return;
    // Columns: left 1, 4, 7; right 2, 6, 8; middle 3, 5, 9. Rows: top 1-3, middle 4-6, bottom 7-9.
    const bool leftColumn = alignment == kTopLeft || alignment == kLeft || alignment == kBottomLeft;
    const bool rightColumn = alignment == kTopRight || alignment == kRight || alignment == kBottomRight;
    // Between 0 and 1000, a zone 200 wide starts at 0 on the left, 800 on the right and 400 in the
    // middle.
    pos.x = leftColumn ? low.x : (rightColumn ? high.x - size.x : (low.x + high.x - size.x) * 0.5f);
    // The comparisons rest on the enum running row by row, with kTop and kRight the last of their
    // rows.
    pos.y = alignment <= kTop ? low.y : (alignment <= kRight ? (low.y + high.y - size.y) * 0.5f : high.y - size.y);
}

// --- Click masks -------------------------------------------------------------------------------------

HOMItemClickMask::~HOMItemClickMask() { picture.Release(); }

bool HOMItemClickMask::HitTest(const math::Vec2& point)
{
    if (!picture.Texture() || !HOMItem::HitTest(point))
        return false;
    // The picture was created at the origin and does not follow the item by itself, so it takes
    // the item's place and size before its mask is asked.
    picture.pos = pos;
    picture.size = size;
    picture.RefreshMask();
    return picture.HitTest(ToRoomSpace(point), false, GetClickTolerance());
}

bool HOMItemClickMask::InitFromMask(const std::string& itemName, const std::string& maskImage,
                                    const math::Vec2& position, int32_t itemLayer, const std::string& itemImage)
{
    picture.Create(maskImage, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!picture.Texture())
        return false;
    // HitTest counts on a mask, so one is made where loading the picture brought none.
    if (!picture.mask)
        picture.CreateMask();
    InitInRect(itemName, itemImage, position, picture.GetScaledSize(1.0f), itemLayer, std::string());
    fillWidth = false;
    return true;
}

} // namespace hom
