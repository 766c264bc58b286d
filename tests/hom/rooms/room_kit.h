#pragma once
// What the room tests share: the room table every test program reads once,
// the scene files of its rooms (held in memory while a test runs), a
// picture kind that draws its image and reports it as a resource, and a
// fixture that makes rooms through the program's policy object and room
// cache and empties the cache afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/hom_room_res_man.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/room_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace roomkit {

constexpr const char* kRooms = R"(
Room = {
  { Name = "Study", File = "rooms/study.lua", Layout = "study", OnEnter = "enter_list",
    OnFirstEnter = "first_list", EnterKeyword = "study_visits" },
  { Name = "Loft", File = "rooms/loft.lua", Localized = true },
  { Name = "Bare", File = "bare.lua" },
  { Name = "Framed", File = "rooms/framed.lua" },
  { Name = "Shown", File = "rooms/shown.lua" },
  { Name = "RoomA", File = "rooms/a.lua" },
  { Name = "RoomB", File = "rooms/b.lua" },
  { Name = "RoomC", File = "rooms/c.lua" },
  { Name = "RoomD", File = "rooms/d.lua" },
  { Name = "RoomE", File = "rooms/e.lua" },
  { Name = "Outside", File = "rooms/a.lua", UnmanagedAssets = true },
  { Name = "Cinema", File = "rooms/cinema.lua" },
}
)";

// 800 x 600 pixels; the desk sticks out on the right.
constexpr const char* kStudy = R"(
Info = { Width = 800, Height = 600 }
Layers = {
  { Name = "lamp[pic]", Image = "lamp.png", X = 100, Y = 150, Width = 200, Height = 120,
    ImageWidth = 200, ImageHeight = 120, LayerID = 2 },
  { Name = "back[pic]", Image = "back.png", X = 40, Y = 30, Width = 720, Height = 540,
    ImageWidth = 720, ImageHeight = 540, LayerID = 10 },
  { Image = "nameless.png" },
  "not a layer",
  { Name = "desk[pic]", X = 760, Y = 300, Width = 80, Height = 100, ImageWidth = 80, ImageHeight = 100,
    LayerID = 5 },
}
)";

constexpr const char* kLoft = R"(
Layers = { { Name = "beam[pic]", Image = "beam.png", Width = 10, Height = 10, ImageWidth = 10, ImageHeight = 10 } }
)";

constexpr const char* kBare = R"(Layers = { { Name = "stone[pic]", Width = 8, Height = 8, ImageWidth = 8, ImageHeight = 8 } })";

constexpr const char* kFramed = R"(
Layers = {
  { Name = "one[frame:gold]", LayerID = 1 },
  { Name = "two[frame:silver]", LayerID = 2 },
}
)";

// 64 x 64 pixels: a red wall behind a blue box.
constexpr const char* kShown = R"(
Info = { Width = 64, Height = 64 }
Layers = {
  { Name = "box[pic]", Image = "blue.png", X = 16, Y = 16, Width = 16, Height = 16, ImageWidth = 16, ImageHeight = 16,
    LayerID = 1 },
  { Name = "wall[pic]", Image = "red.png", X = 0, Y = 0, Width = 64, Height = 64, ImageWidth = 16, ImageHeight = 16,
    LayerID = 10 },
}
)";

// A room of one picture, and one picture every such room shares.
inline std::string PictureRoom(const std::string& picture)
{
    return "Layers = {\n"
           "  { Name = \"own[pic]\", Image = \"" + picture + "\", Width = 8, Height = 8, ImageWidth = 8, ImageHeight = 8 },\n"
           "  { Name = \"common[pic]\", Image = \"shared.png\", Width = 8, Height = 8, ImageWidth = 8, ImageHeight = 8 },\n"
           "}\n";
}

// Draws its picture when there is a renderer, counts its draws and
// reports its image as a resource of its room.
class PictureItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t itemLayer, const std::string& itemParam) override
    {
        HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
        bool isName = true;
        if (Graphics::Get() && !image.empty())
            sprite.Create(GetImagePath(isName), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    }
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override
    {
        ++bodies;
        if (Graphics::Get())
            DrawItemSprite(this, sprite, topLeft, size, rotation, scale, 0xFFFFFFFFu, false, offset, viewScale, false);
    }
    void GetResourceNames(std::vector<std::string>& out) override
    {
        bool isName = true;
        if (!image.empty())
            out.push_back(GetImagePath(isName));
    }
    std::string GetKindName() const override { return "pic"; }

    ui::UISprite sprite;
    int bodies = 0;
};

// The room table, the scene files, the picture kind and the policy object
// for as long as it lives; the room cache is emptied when it goes.
class RoomFixture {
public:
    RoomFixture() : saved_(math::GetScreenMetrics())
    {
        math::SetScreenSize(800, 600);
        homkit::ReadRows<hom::RoomData>(kRooms);
        files.Put("rooms/study.lua", kStudy);
        files.Put("rooms/loft.lua", kLoft);
        files.Put("bare.lua", kBare);
        files.Put("rooms/framed.lua", kFramed);
        files.Put("rooms/shown.lua", kShown);
        for (const char* letter : {"a", "b", "c", "d", "e"})
            files.Put(std::string("rooms/") + letter + ".lua", PictureRoom(std::string(letter) + ".png"));
        hom::HOMItemFactory::Get().AddKind("pic", [](hom::HOMRoom* room) -> hom::HOMItem* {
            return new PictureItem(room);
        });
    }
    ~RoomFixture()
    {
        hom::HOMRoomCache::Get().Shutdown();
        hom::HOMRoomCache::Get().perState = false;
        hom::HOMRoomResMan::Get().Reset();
        hom::HOMRoomResMan::Get().SetLogging(false);
        math::SetScreenSize(saved_.width, saved_.height);
    }

    static std::vector<std::string> ItemNames(const hom::HOMRoom& room)
    {
        std::vector<std::string> names;
        for (const hom::HOMItem* item : room.items)
            names.push_back(item->name);
        return names;
    }

    RoomFixture(const RoomFixture&) = delete;
    RoomFixture& operator=(const RoomFixture&) = delete;

    testkit::MemoryScriptSource files;
    hom::HOMSysOpt policy;

private:
    math::ScreenMetrics saved_;
};

class RoomTest : public ::testing::Test, public RoomFixture {
protected:
    testkit::LogCapture log;
};

} // namespace roomkit
