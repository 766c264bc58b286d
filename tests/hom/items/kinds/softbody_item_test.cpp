// Soft-body and rope items in a small room on a screen of 1000 x 500
// pixels: the rows of "infos/softbodies.lua", the body a row names, ticks,
// clicks, drawing and hit tests; and ropes fitted between their end items,
// again once those have stood still for 0.3 s (every frame with
// AlwaysUpdate), turned by a rebuild only beyond a degree, swaying and
// answering clicks after it, and straight without an endless stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/util/log.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_softbody.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/effects/softbody_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// Fifteen of these ticks make up the 0.3 s settle time, so the tests use 14 ticks for "not yet"
// and 16 for "surely fitted".
constexpr float kTick = 0.02f;

constexpr const char* kSoftbodyItems = R"(
Items = {
  { Name = "flag", IsVisible = 1, IsActive = 1 },
  { Name = "rope", IsVisible = 1, IsActive = 1 },
  { Name = "left_post", IsVisible = 1, IsActive = 1 },
  { Name = "right_post", IsVisible = 1, IsActive = 1 },
}
)";

// Nine entries of which six are kept: "FLAG" repeats "flag" in other letters, one row has no name
// and one entry is no row at all. "bodies/none.lua" is not among the fixture's files, so "broken"
// is a good row whose body fails to load.
constexpr const char* kSoftbodies = R"(
Softbodies = {
  { Name = "flag", Softbody = "bodies/flag.lua", Type = "cloth", AlwaysUpdate = true, Params = "wide" },
  { Name = "FLAG", Softbody = "bodies/other.lua" },
  { Softbody = "bodies/nameless.lua" },
  { Name = "broken", Softbody = "bodies/none.lua" },
  { Name = "between", Softbody = "bodies/rope.lua", Params = "item1['left_post'],item2['right_post']" },
  { Name = "hanging", Softbody = "bodies/rope.lua", Params = "item1['right_post']" },
  { Name = "following", Softbody = "bodies/rope.lua", AlwaysUpdate = true,
    Params = "item1['left_post'],item2['right_post']" },
  { Name = "leaning", Softbody = "bodies/leaning.lua", Params = "item1['left_post'],item2['right_post']" },
  "not a row",
}
)";

// 0.1 x 0.1 of the screen, hanging from its top edge, with a breeze.
constexpr const char* kFlag = R"(
Softbody = { Image = "flag.png", Type = "cloth", Width = 3, Height = 3, Clamping = "top",
             Forces = { { Type = "wind", Acceleration = { 0.5, 0.5 } } },
             ClickForces = { { Type = "wind", Duration = { 1, 1 }, Acceleration = { 2, 2 } } } }
)";

// A row of five points 0.1 long, pinned at both ends, swaying on a wave,
// pushed when clicked.
constexpr const char* kRope = R"(
Softbody = { Image = "rope.png", Width = 5, Height = 1, Clamping = "flag_top", Gravity = 0.5,
             Forces = { { Type = "wave", Amplitude = 0.01, HorzScale = 1, TimeScale = 2 } },
             ClickForces = { { Type = "wind", Duration = { 1, 1 }, Acceleration = { 3, 3 } } } }
)";
// The same, laid out just short of a whole turn.
constexpr const char* kLeaning = R"(
Softbody = { Image = "rope.png", Width = 5, Height = 1, Clamping = "flag_top", Tilt = 359.5 }
)";

// Tests put the end posts in the room before the first tick of a rope, since that tick looks them
// up and fits the rope at once.
class SoftbodyItemTest : public fx_test::SeededFx {
protected:
    void SetUp() override
    {
        SeededFx::SetUp();
        homkit::ReadRows<hom::ItemData>(kSoftbodyItems);
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        graphics.pictures["flag.png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        graphics.pictures["rope.png"] = testkit::SolidPicture(100, 4, 0xFFFFFFFFu);
        files.Put("bodies/flag.lua", kFlag);
        files.Put("bodies/rope.lua", kRope);
        files.Put("bodies/leaning.lua", kLeaning);
        homkit::ReadRows<hom::SoftbodyData>(kSoftbodies);
        room = hom::HOMRoomCache::Get().AcquireRoom(nullptr, false);
        ASSERT_NE(room, nullptr);
    }
    void TearDown() override
    {
        // This runs before the fixture's members are destroyed, so the room's items go while the
        // pictures and script files they use still exist. The room came from the cache, so it is
        // not deleted here.
        hom::HOMRoomCache::Get().Shutdown();
        SeededFx::TearDown();
    }

    // An item made by the factory from its layout name, set up as the room
    // sets it up; x, y, w, h in pixels.
    hom::HOMItem* Add(const std::string& spec, int32_t x, int32_t y, int32_t w, int32_t h)
    {
        std::string name, kind, param;
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, room, name, kind, param);
        EXPECT_NE(item, nullptr) << spec;
        // Init comes before the item joins the room; it gets the parameter, which picks the row of
        // the table.
        item->Init(name, "", x, y, w, h, 10, param);
        room->AddItem(item);
        return item;
    }
    hom::HOMItemRope* Rope(const std::string& row)
    {
        // The position and size are placeholders, because a rope with two end items takes its
        // place from them. A rope with one end item starts where it stands, so that test moves it
        // before ticking.
        auto* rope = dynamic_cast<hom::HOMItemRope*>(Add("rope[rope:" + row + "]", 0, 0, 10, 10));
        EXPECT_NE(rope, nullptr);
        return rope;
    }

    // Where the rope's first and last points are drawn, in screen fractions.
    static math::Vec2 Drawn(const hom::HOMItemRope& rope, size_t index)
    {
        const vfx::SFXSoftbody& body = rope.body;
        const vfx::SoftbodyPoint& p = body.points[index];
        // The points are kept relative to the item and unstretched, so the scale is applied here.
        // No turn is applied: a tilted body is built with its points already laid out along the
        // tilt.
        return rope.GetPos(true) + math::Vec2(p.x * body.scale.x, p.y * body.scale.y);
    }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics graphics{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    hom::HOMSysOpt policy;
    hom::HOMRoom* room = nullptr;
};

TEST_F(SoftbodyItemTest, TheTableKeepsTheFirstRowOfANameAndDropsNamelessOnes)
{
    const hom::SoftbodyData& table = hom::SoftbodyData::Get();
    EXPECT_EQ(table.Records().Count(), 6u);
    // The name is looked up without regard to case, which is also why "FLAG" counts as a repeat.
    const hom::SoftbodyInfo* flag = table.Find("Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->Softbody, "bodies/flag.lua") << "the first row of the name stays";
    EXPECT_EQ(flag->Type, "cloth");
    EXPECT_TRUE(flag->AlwaysUpdate);
    // The default passed is false, so a true answer can come only from the row's Params.
    EXPECT_TRUE(flag->Params.GetFlag("wide", false));
    const hom::SoftbodyInfo* between = table.Find("between");
    ASSERT_NE(between, nullptr);
    EXPECT_FALSE(between->AlwaysUpdate);
    EXPECT_EQ(between->Params.GetString("item2", ""), "right_post");
}

TEST_F(SoftbodyItemTest, ASoftbodyItemShowsTheBodyOfItsRow)
{
    // The first case gives no parameter and still gets its body: the item's own name, "flag", then
    // serves as the row name. The last two keep their item but leave its body unbuilt, one for
    // lack of a row and one for lack of a file.
    const struct {
        std::string spec;
        bool built;
        const char* logged;
    } cases[] = {
        {"flag[softbody]", true, nullptr},
        {"flag[softbody:flag]", true, nullptr},
        {"flag[softbody:missing]", false, "Rope data missing does not exist!!"},
        {"flag[softbody:broken]", false, "Cannot load softbody: bodies/none.lua"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spec);
        // Each case must see its own messages alone, or the good cases could not demand an empty
        // log.
        log.Clear();
        auto* item = dynamic_cast<hom::HOMItemSoftbody*>(Add(c.spec, 100, 50, 100, 50));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetKindName(), "softbody");
        // The body is part of the item itself, so this address is valid even when nothing was
        // built.
        EXPECT_EQ(item->GetKindData(), &item->body);
        EXPECT_EQ(item->body.IsBuilt(), c.built);
        if (c.logged)
            EXPECT_TRUE(log.Contains(c.logged, util::MSG_BADDATA)) << log.All();
        else
            EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
    }
    // The developer room test loads no body.
    hom::RoomTestLoadsNoAssets = true;
    auto* bare = dynamic_cast<hom::HOMItemSoftbody*>(Add("flag[softbody]", 0, 0, 10, 10));
    // The switch is global and goes back at once, or items made later in this run would get no
    // body either.
    hom::RoomTestLoadsNoAssets = false;
    EXPECT_FALSE(bare->body.IsBuilt());
    EXPECT_FALSE(bare->HitTest({0.0f, 0.0f}));
}

TEST_F(SoftbodyItemTest, TheItemTicksDrawsIsHitAndSwingsItsBody)
{
    auto* item = dynamic_cast<hom::HOMItemSoftbody*>(Add("flag[softbody]", 100, 50, 100, 50));
    ASSERT_NE(item, nullptr);
    vfx::SFXSoftbody& body = item->body;

    // Drawn from the item's top-left.
    graphics.ClearRecords();
    item->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // The item stands at pixel (100, 50), a tenth of the screen in from both edges, and its body
    // covers 0.1 to 0.2 on both axes. The hit points below are chosen around that square.
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[0].x, 100.0f);
    EXPECT_FLOAT_EQ(graphics.draws[0].vertices[0].y, 50.0f);

    // Hit over its mesh, in room space; not while hidden or inactive.
    EXPECT_TRUE(item->HitTest({0.15f, 0.15f}));
    EXPECT_FALSE(item->HitTest({0.25f, 0.15f}));
    room->position = math::Vec2(0.1f, 0.0f);
    // The point is given as seen on the screen and the room's position is added to it: 0.05 + 0.1
    // = 0.15, inside the flag again.
    EXPECT_TRUE(item->HitTest({0.05f, 0.15f})) << "the room scrolled by 0.1";
    room->position = math::Vec2(0.0f, 0.0f);
    item->Active = false;
    EXPECT_FALSE(item->HitTest({0.15f, 0.15f}));
    item->Active = true;
    item->SetVisible(false);
    EXPECT_FALSE(item->HitTest({0.15f, 0.15f}));
    item->SetVisible(true);

    // Paused, the body stands still; ticking, the breeze moves it.
    const float before = body.points[8].x;
    item->Paused = true;
    for (int i = 0; i < 10; ++i)
        item->Tick(kTick);
    EXPECT_FLOAT_EQ(body.points[8].x, before);
    item->Paused = false;
    for (int i = 0; i < 10; ++i)
        item->Tick(kTick);
    // How far the breeze alone carries the point in ten ticks. It is the yardstick for the click
    // below, which is given ten ticks as well.
    const float breeze = body.points[8].x - before;
    EXPECT_GT(breeze, 0.0f);

    // A click swings it further for a second.
    item->OnClicked({0.15f, 0.15f});
    // A remaining time of zero or more means that the click forces are running.
    EXPECT_GE(body.clickTimer.remaining, 0.0f);
    const float clicked = body.points[8].x;
    for (int i = 0; i < 10; ++i)
        item->Tick(kTick);
    EXPECT_GT(body.points[8].x - clicked, breeze);
}

TEST_F(SoftbodyItemTest, ARopeHangsBetweenItsEndItems)
{
    hom::HOMItem* left = Add("left_post", 100, 100, 20, 100);  // centre (0.11, 0.3)
    hom::HOMItem* right = Add("right_post", 500, 100, 20, 100); // centre (0.51, 0.3)
    hom::HOMItemRope* rope = Rope("between");
    EXPECT_EQ(rope->GetKindName(), "softbody");
    // The first tick finds both posts by name and fits the rope without waiting for the settle
    // time.
    rope->Tick(kTick);
    EXPECT_TRUE(rope->linked);
    EXPECT_EQ(rope->item1, left);
    EXPECT_EQ(rope->item2, right);
    EXPECT_EQ(rope->parent, left) << "the rope hangs in its first item";
    // Straight: stretched along, not across.
    EXPECT_FLOAT_EQ(rope->body.scale.x, 4.0f);
    EXPECT_FLOAT_EQ(rope->body.scale.y, 1.0f);
    EXPECT_NEAR(Drawn(*rope, 0).x, 0.11f, 1e-5f);
    EXPECT_NEAR(Drawn(*rope, 0).y, 0.3f, 1e-5f);
    EXPECT_NEAR(Drawn(*rope, 4).x, 0.51f, 1e-5f);
    graphics.ClearRecords();
    rope->Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u);
    // Dividing by that missing height would give an infinite or undefined scale, which would show
    // up here in the vertices.
    for (const ScreenVertex& v : graphics.draws[0].vertices)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
    EXPECT_FALSE(rope->HitTest({0.3f, 0.3f})) << "a ribbon is never hit through its body";

    // The first item moves: the rope goes along with it, and fits again
    // once it has stood still for 0.3 s.
    left->SetPos(left->pos + math::Vec2(0.0f, 0.1f), true);
    for (int i = 0; i < 14; ++i)
        rope->Tick(kTick);
    EXPECT_FLOAT_EQ(rope->body.scale.y, 1.0f) << "not fitted yet";
    // That makes 16 ticks, or 0.32 s. The ends now differ by 50 pixels in height over 400 across,
    // about 7 degrees, so this fit also builds the rope again, turned.
    for (int i = 0; i < 2; ++i)
        rope->Tick(kTick);
    EXPECT_NEAR(Drawn(*rope, 0).y, 0.4f, 1e-5f);
    EXPECT_NEAR(Drawn(*rope, 4).x, 0.51f, 1e-3f);
    EXPECT_NEAR(Drawn(*rope, 4).y, 0.3f, 1e-3f);
}

TEST_F(SoftbodyItemTest, AMovingEndKeepsRestartingTheSettleUnlessTheRopeAlwaysFollows)
{
    Add("left_post", 100, 100, 20, 100);
    hom::HOMItem* right = Add("right_post", 500, 100, 20, 100);
    hom::HOMItemRope* settling = Rope("between");
    hom::HOMItemRope* following = Rope("following");
    for (hom::HOMItemRope* rope : {settling, following})
        rope->Tick(kTick);
    // A stretch of 4. The end is about to move 25 times 0.004, which is 0.1 in all, so a fit on
    // the way would raise it towards 5.
    const float fitted = settling->body.scale.x;
    // The end keeps moving right for half a second.
    for (int i = 0; i < 25; ++i) {
        // The post moves before the ropes tick, so each tick sees a fresh move and the settling
        // rope starts its 0.3 s over again.
        right->SetPos(right->pos + math::Vec2(0.004f, 0.0f), true);
        for (hom::HOMItemRope* rope : {settling, following})
            rope->Tick(kTick);
        EXPECT_NEAR(Drawn(*following, 4).x, right->GetCenter(true).x, 1e-4f) << i;
    }
    EXPECT_FLOAT_EQ(settling->body.scale.x, fitted) << "the settle restarted with every move";
    // The post stands still now, and 16 ticks are just enough for the one fit that was put off.
    for (int i = 0; i < 16; ++i)
        settling->Tick(kTick);
    EXPECT_NEAR(Drawn(*settling, 4).x, right->GetCenter(true).x, 1e-4f) << "fitted 0.3 s after the end stopped";
}

TEST_F(SoftbodyItemTest, ARopeNamingOnlyItsFirstItemHangsFromWhereItStood)
{
    hom::HOMItem* post = Add("right_post", 500, 100, 20, 100); // centre (0.51, 0.3)
    hom::HOMItemRope* rope = Rope("hanging");
    // This has to come before the first tick, which takes the rope's place as the anchor for its
    // free end.
    rope->SetPos(math::Vec2(0.2f, 0.1f), true);
    rope->Tick(kTick);
    EXPECT_EQ(rope->item1, nullptr);
    // The row gives the post as item1, but a single name is moved to the far end. With item1 empty
    // there is no parent, and the near end stays at the anchor.
    EXPECT_EQ(rope->item2, post) << "its one item is its end";
    EXPECT_EQ(rope->parent, nullptr);
    EXPECT_NEAR(rope->anchor.x, 0.2f, 1e-6f);
    EXPECT_NEAR(Drawn(*rope, 0).x, 0.2f, 1e-4f);
    EXPECT_NEAR(Drawn(*rope, 0).y, 0.1f, 1e-4f);
    EXPECT_NEAR(Drawn(*rope, 4).x, 0.51f, 1e-3f);
    EXPECT_NEAR(Drawn(*rope, 4).y, 0.3f, 1e-3f);
}

TEST_F(SoftbodyItemTest, OnlyATurnBeyondADegreeRebuildsAndTheRopeStillSwaysAndAnswersClicks)
{
    hom::HOMItem* left = Add("left_post", 100, 100, 20, 100);
    hom::HOMItem* right = Add("right_post", 500, 100, 20, 100);
    hom::HOMItemRope* rope = Rope("between");
    rope->Tick(kTick);
    EXPECT_FLOAT_EQ(rope->body.tilt, 0.0f);

    // 50 pixels further and half a degree down: only stretched.
    right->SetPos(right->pos + math::Vec2(0.05f, 450.0f * std::tan(0.5f * 0.017453f) / 500.0f), true);
    for (int i = 0; i < 16; ++i)
        rope->Tick(kTick);
    EXPECT_FLOAT_EQ(rope->body.tilt, 0.0f) << "not turned";
    // 0.45 over the picture's 0.1. The half degree stays under the limit of one, so the points are
    // kept and just their stretch changes.
    EXPECT_FLOAT_EQ(rope->body.scale.x, 4.5f);
    EXPECT_NEAR(Drawn(*rope, 4).x, right->GetCenter(true).x, 1e-4f) << "stretched to the end";

    // Far down: built again turned, its forces kept.
    right->SetPos(right->pos + math::Vec2(0.0f, 0.5f), true);
    for (int i = 0; i < 16; ++i)
        rope->Tick(kTick);
    EXPECT_NEAR(rope->body.tilt, 29.4f, 0.1f) << "about 254 pixels down over 450 across";
    // A rebuild lays the points out anew, and the forces of the body's file have to be carried
    // over. Without them the rope would still fit its posts but hang stiff, as the two steps below
    // would show.
    ASSERT_EQ(rope->body.forces.size(), 1u);
    ASSERT_EQ(rope->body.clickForces.size(), 1u);
    EXPECT_NEAR(Drawn(*rope, 0).x, left->GetCenter(true).x, 1e-4f);
    EXPECT_NEAR(Drawn(*rope, 0).y, left->GetCenter(true).y, 1e-4f);
    EXPECT_NEAR(Drawn(*rope, 4).x, right->GetCenter(true).x, 1e-3f);
    EXPECT_NEAR(Drawn(*rope, 4).y, right->GetCenter(true).y, 1e-3f);
    // It sways on its wave...
    const float before = rope->body.points[2].y;
    for (int i = 0; i < 5; ++i)
        rope->Tick(kTick);
    EXPECT_GT(std::fabs(rope->body.points[2].y - before), 0.001f);
    // ...and a click pushes it.
    const float x = rope->body.points[2].x;
    // The click is handed to the rope directly. A rope is not hit through its body, so a click at
    // this point would not be found by a hit test.
    rope->OnClicked({0.3f, 0.4f});
    for (int i = 0; i < 10; ++i)
        rope->Tick(kTick);
    EXPECT_GT(rope->body.points[2].x - x, 0.002f);
}

TEST_F(SoftbodyItemTest, TiltsAreComparedRoundTheCircle)
{
    // Laid out at 359.5 degrees; the ends lie 0.2 degrees down: 0.7 apart.
    Add("left_post", 100, 100, 20, 100);
    hom::HOMItem* right = Add("right_post", 500, 100, 20, 100);
    // The ends lie 400 pixels apart here, so 0.2 degrees is a drop of about 1.4 pixels.
    right->SetPos(right->pos + math::Vec2(0.0f, 400.0f * std::tan(0.2f * 0.017453f) / 500.0f), true);
    hom::HOMItemRope* rope = Rope("leaning");
    // Subtracted plainly, 359.5 and 0.2 are 359.3 apart and would force a rebuild on the first
    // fit. Round the circle they are 0.7 apart, under the limit of one degree.
    rope->Tick(kTick);
    EXPECT_FLOAT_EQ(rope->body.tilt, 359.5f) << "not rebuilt";
    // 1.5 degrees down: 2 apart, rebuilt.
    right->SetPos(right->pos + math::Vec2(0.0f, 400.0f * std::tan(1.3f * 0.017453f) / 500.0f), true);
    for (int i = 0; i < 16; ++i)
        rope->Tick(kTick);
    EXPECT_NEAR(rope->body.tilt, 1.5f, 0.01f);
}

} // namespace
