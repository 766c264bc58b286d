// The zoom lens item on a 1366 x 768 screen with device-less render
// targets, in a room of items that note how the room draws them. Covered:
// the magnification each row's scale gives and the part of the room it
// shows; the lens-only items, drawn only into the lens (or, without render
// targets, shown while the pointer is over them), and the outside-only
// items, left out of it; a lens-only item made after the room was built
// joins the lens; a lens never draws into its own capture, and other lenses
// are hidden from it; the items are hit where the room, not the lens, last
// drew them; the lens shape can be centred on a point; a lens without a row
// of the zoom table does nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "engine/vfx/vfx_zoom.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/items/kinds/hom_item_zoom.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/room_data.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr const char* kZoomRows = R"(
Zoom = {
  { Name = "desk_zoom", Mask = "mask.png", Scale = { 2, 2 }, HiddenItems = "ink_pot|late_pot", HideItems = "papers" },
  { Name = "huge", Scale = { 32, 32 } },
  { Name = "fallback", Scale = { 0, 0 }, ScaleX = 4, ScaleY = 4 },
  { Name = "plain", Scale = { 0, 0 } },
  { Name = "ghostly", Scale = { 2, 2 }, UseNoRender = true, HiddenItems = "ink_pot|late_pot" },
}
)";

// One draw of an item by its room.
struct ZoomDraw {
    math::Vec2 offset;
    float scale;
    bool intoLens; // while a lens draws the room
};

// An item that notes every draw the room makes of it.
class Noted : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2& offset, float scale) override
    {
        draws.push_back({offset, scale, room->capturing});
    }
    int IntoLens() const
    {
        int count = 0;
        for (const ZoomDraw& d : draws)
            count += d.intoLens ? 1 : 0;
        return count;
    }
    std::vector<ZoomDraw> draws;
};

// A lens that counts what it draws itself while a lens draws the room.
class CountingLens : public hom::HOMItemZoom {
public:
    CountingLens(hom::HOMRoom* room, testkit::RecordingGraphics& graphics) : HOMItemZoom(room), graphics_(graphics)
    {
        kindKey = "zoom"; // as the item factory marks the lenses it makes
    }
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override
    {
        ++bodies;
        const size_t before = graphics_.draws.size();
        HOMItemZoom::RenderBody(topLeft, offset, scale);
        if (room->capturing)
            drawsIntoLens += static_cast<int>(graphics_.draws.size() - before);
    }
    int bodies = 0;
    int drawsIntoLens = 0;

private:
    testkit::RecordingGraphics& graphics_;
};

class ZoomItemTest : public ::testing::Test {
protected:
    ZoomItemTest()
    {
        graphics.imageCachePool = std::make_unique<testkit::FakeCachePool>();
        graphics.pictures["study/lens.png"] = {16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)};
        graphics.pictures["mask.png"] = {16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)};
        homkit::ReadRows<hom::ZoomData>(kZoomRows);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        room.name = "study";
        room.folder = "study";
    }
    ~ZoomItemTest() override
    {
        room.Clear();
        input::Mouse::Instance().pointers[0].position = math::Vec2(0.0f, 0.0f);
    }

    Noted* AddNoted(const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t layer)
    {
        auto* item = new Noted(&room);
        item->Init(name, "", x, y, w, h, layer, "");
        room.AddItem(item);
        return item;
    }
    // A lens as a room layout makes it: "name[zoom:row]", 200 x 100 pixels at (400, 300).
    hom::HOMItemZoom* AddLens(const std::string& spec)
    {
        std::string name, kind, param;
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        auto* lens = dynamic_cast<hom::HOMItemZoom*>(item);
        if (!lens) {
            delete item;
            return nullptr;
        }
        lens->Init(name, "lens.png", 400, 300, 200, 100, 10, param);
        room.AddItem(lens);
        return lens;
    }
    // The room built: the lenses resolve their lists.
    void Built()
    {
        room.SortItems(true);
        hom::HOMRoomCache::Get().OnRoomLoaded(&room);
    }

    testkit::RecordingGraphics graphics{1366, 768};
    hom::HOMRoom room;
    testkit::LogCapture log;
};

TEST_F(ZoomItemTest, TheRowsScaleMagnifiesThePartAroundTheLensCentre)
{
    const struct {
        const char* row;
        float magnification;
    } cases[] = {{"huge", 16.0f}, {"fallback", 4.0f}, {"plain", 1.0f}, {"desk_zoom", 2.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        room.Clear();
        Noted* wall = AddNoted("wall", 0, 0, 1366, 768, 100);
        hom::HOMItemZoom* lens = AddLens(std::string("lens[zoom:") + c.row + "]");
        ASSERT_NE(lens, nullptr);
        ASSERT_NE(lens->zoom, nullptr);
        Built();
        lens->CaptureRoom();
        ASSERT_EQ(wall->IntoLens(), 1);
        const ZoomDraw& drawn = wall->draws.back();
        EXPECT_FLOAT_EQ(drawn.scale, c.magnification);
        // The lens's own extent, seen at the magnification, centred on it.
        const math::Vec2 seen = lens->size * (1.0f / c.magnification);
        EXPECT_FLOAT_EQ(drawn.offset.x, lens->pos.x + (lens->size.x - seen.x) / 2);
        EXPECT_FLOAT_EQ(drawn.offset.y, lens->pos.y + (lens->size.y - seen.y) / 2);
        EXPECT_EQ(lens->zoom->SourceImage()->width, 256u) << "the room is drawn as large as the lens";
    }
}

TEST_F(ZoomItemTest, LensOnlyItemsShowOnlyInTheLensAndOutsideOnlyItemsOnlyOutside)
{
    Noted* inkPot = AddNoted("ink_pot", 480, 330, 40, 40, 5);
    Noted* papers = AddNoted("papers", 420, 320, 60, 40, 6);
    Noted* desk = AddNoted("desk", 380, 300, 240, 128, 20);
    hom::HOMItemZoom* lens = AddLens("desk_lens[zoom:desk_zoom]");
    ASSERT_NE(lens, nullptr);
    Built();
    EXPECT_TRUE(inkPot->TempInvisible) << "hidden outside the lens";
    EXPECT_FALSE(papers->TempInvisible);
    EXPECT_FALSE(inkPot->zoomHidden);

    for (int frame = 0; frame < 2; ++frame) {
        lens->Tick(0.016f);
        room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    EXPECT_TRUE(inkPot->zoomHidden);
    const struct {
        const char* what;
        const Noted* item;
        int intoLens, outside;
    } cases[] = {{"the ink pot", inkPot, 2, 0}, {"the papers", papers, 0, 2}, {"the desk", desk, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.item->IntoLens(), c.intoLens) << c.what;
        EXPECT_EQ(static_cast<int>(c.item->draws.size()) - c.item->IntoLens(), c.outside) << c.what;
    }
    EXPECT_TRUE(inkPot->TempInvisible);
    EXPECT_FALSE(papers->TempInvisible);
}

TEST_F(ZoomItemTest, WithoutRenderTargetsTheLensOnlyItemShowsUnderThePointer)
{
    graphics.renderTargetsDisabled = true;
    Noted* inkPot = AddNoted("ink_pot", 480, 330, 40, 40, 5);
    hom::HOMItemZoom* lens = AddLens("desk_lens[zoom:desk_zoom]");
    ASSERT_NE(lens, nullptr);
    Built();
    const struct {
        const char* where;
        math::Vec2 pointer;
        bool shown;
    } cases[] = {{"over the ink pot", math::Vec2(500.0f / 1366.0f, 350.0f / 768.0f), true},
                 {"elsewhere on the lens", math::Vec2(580.0f / 1366.0f, 390.0f / 768.0f), false},
                 {"back over the ink pot", math::Vec2(485.0f / 1366.0f, 335.0f / 768.0f), true}};
    for (const auto& c : cases) {
        input::Mouse::Instance().pointers[0].position = c.pointer;
        lens->Tick(0.016f);
        room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        EXPECT_EQ(!inkPot->TempInvisible, c.shown) << c.where;
    }
    EXPECT_EQ(inkPot->IntoLens(), 0) << "nothing is drawn into a lens";
    graphics.ClearRecords();
    lens->RenderBody(lens->pos, math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(graphics.draws.size(), 1u) << "only the frame";
}

TEST_F(ZoomItemTest, AnItemMadeLaterJoinsTheLens)
{
    for (const char* row : {"desk_zoom", "ghostly"}) {
        SCOPED_TRACE(row);
        room.Clear();
        hom::HOMItemZoom* lens = AddLens(std::string("desk_lens[zoom:") + row + "]");
        ASSERT_NE(lens, nullptr);
        Built();
        EXPECT_EQ(lens->pending, (std::vector<std::string>{"ink_pot", "late_pot"}));
        EXPECT_TRUE(log.Contains("Hidden item named 'late_pot' not found in room now, added to pending list",
                                 util::MSG_COMMENT));

        Noted* late = AddNoted("LATE_POT", 500, 340, 30, 30, 5);
        Noted* stranger = AddNoted("stranger", 500, 340, 30, 30, 5);
        ASSERT_EQ(lens->lensOnly.size(), 1u);
        EXPECT_EQ(lens->lensOnly[0], late);
        EXPECT_FALSE(stranger->TempInvisible || stranger->renderSuppressed);
        if (lens->useNoRender) {
            EXPECT_TRUE(late->renderSuppressed) << "left out of the room's drawing";
            EXPECT_FALSE(late->TempInvisible);
            EXPECT_FALSE(lens->HitTest(math::Vec2(0.33f, 0.45f))) << "clicks go through to the items under it";
        } else {
            EXPECT_TRUE(late->TempInvisible);
            EXPECT_TRUE(late->zoomHidden);
        }
        lens->CaptureRoom();
        EXPECT_EQ(late->IntoLens(), 1);
        room.RemoveItem(late, true);
        EXPECT_TRUE(lens->lensOnly.empty()) << "a destroyed item leaves the lists";
    }
}

TEST_F(ZoomItemTest, ALensNeverDrawsIntoItsOwnCaptureAndHidesTheOthers)
{
    Noted* desk = AddNoted("desk", 380, 300, 240, 128, 20);
    auto* first = new CountingLens(&room, graphics);
    first->Init("first", "lens.png", 400, 300, 200, 100, 10, "desk_zoom");
    room.AddItem(first);
    auto* second = new CountingLens(&room, graphics);
    second->Init("second", "lens.png", 450, 320, 200, 100, 11, "desk_zoom");
    room.AddItem(second);
    Built();
    EXPECT_EQ(first->otherLenses, (std::vector<hom::HOMItem*>{second}));

    first->CaptureRoom();
    EXPECT_EQ(first->bodies, 1);
    EXPECT_EQ(second->bodies, 0) << "the other lens is hidden while the first draws the room";
    second->CaptureRoom();
    EXPECT_EQ(first->bodies, 1);
    EXPECT_EQ(second->bodies, 1);
    EXPECT_EQ(desk->IntoLens(), 2);
    EXPECT_EQ(first->drawsIntoLens + second->drawsIntoLens, 0) << "a lens draws nothing into its own capture";
    EXPECT_FALSE(first->TempInvisible || second->TempInvisible);

    // The room draws: each lens draws the room first, then the room is drawn.
    room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(desk->IntoLens(), 4);
    EXPECT_EQ(first->bodies + second->bodies, 6);
    EXPECT_EQ(first->drawsIntoLens + second->drawsIntoLens, 0);
    graphics.ClearRecords();
    first->RenderBody(first->pos, math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(graphics.draws.size(), 2u) << "a lens draws its lens picture and its frame";
}

// Items keep where the room last drew them for their hit tests; the input
// of a frame comes between its tick and its drawing.
TEST_F(ZoomItemTest, ItemsAreHitWhereTheRoomShowsThemWhileALensDrawsTheRoom)
{
    itemkit::LoadItemTable();
    graphics.pictures["study/plain.png"] = {16, 16, std::vector<uint32_t>(16 * 16, 0xFFFFFFFFu)};
    auto* sprite = new hom::HOMItemSprite(&room);
    sprite->Init("plain", "plain.png", 100, 100, 64, 64, 30, "");
    room.AddItem(sprite);
    Noted* wall = AddNoted("wall", 0, 0, 1366, 768, 100);
    hom::HOMItemZoom* lens = AddLens("desk_lens[zoom:desk_zoom]");
    ASSERT_NE(lens, nullptr);
    Built();
    const math::Vec2 onSprite(132.0f / 1366.0f, 132.0f / 768.0f);
    room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    for (int frame = 0; frame < 3; ++frame) {
        lens->Tick(0.016f);
        sprite->Tick(0.016f);
        EXPECT_TRUE(sprite->HitTest(onSprite)) << "frame " << frame;
        room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    }
    EXPECT_GE(wall->IntoLens(), 3) << "the lens drew the room every frame";
}

TEST_F(ZoomItemTest, CenterOnCentresTheLensShape)
{
    hom::HOMItemZoom* lens = AddLens("desk_lens[zoom:desk_zoom]");
    ASSERT_NE(lens, nullptr);
    ASSERT_NE(lens->zoom, nullptr);
    const math::Vec2 shape = lens->zoom->mask.size;
    EXPECT_GT(shape.x, 0.0f) << "the row's mask is the lens shape";
    lens->CenterOn(math::Vec2(0.1f, 0.05f));
    EXPECT_FLOAT_EQ(lens->zoom->mask.pos.x, 0.1f - shape.x / 2);
    EXPECT_FLOAT_EQ(lens->zoom->mask.pos.y, 0.05f - shape.y / 2);
}

TEST_F(ZoomItemTest, ALensWithoutARowDoesNothing)
{
    Noted* desk = AddNoted("desk", 380, 300, 240, 128, 20);
    hom::HOMItemZoom* lens = AddLens("desk_lens[zoom:nowhere]");
    ASSERT_NE(lens, nullptr);
    EXPECT_TRUE(log.Contains("nowhere entry doesn't exist in infos/zoom.lua", util::MSG_BADDATA)) << log.All();
    EXPECT_EQ(lens->zoom, nullptr);
    Built();
    lens->Tick(0.016f);
    room.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(desk->IntoLens(), 0);
    graphics.ClearRecords();
    lens->RenderBody(lens->pos, math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
}

} // namespace
