// Environment items and critter items in rooms: sharing one simulation per
// room and environment with the layers' preferences, rooms kept apart, the
// owner's end taking every critter and a sharer taking its own; the critter
// item's route, its jump with MoveTime 0, and rows that survive a reload.
#include <cmath>

#include "hom/environment/critters/hom_item_critter.h"
#include "hom/tables/critters/critter_data.h"
#include "tests/hom/environment/env_kit.h"

namespace {

// Puts items into rooms and follows which simulation they use, which critters they hold and what
// becomes of both when an item goes. In the first suite the first item added to the room owns the
// environment and later items of the same environment join it; Fill ticks the owner until there
// are enough critters to compare. The second suite loads a layout with two waypoints and ticks
// critter items along it, with each item's row chosen by its extra string. The tables are shared
// by the whole process, so rows are read before the items that look them up are made.
constexpr const char* kMeadow = R"(
Environment = { { Name = 'meadow', Gravity = 0, Spawner1 = 'generator[leaf:60]', Spawner2 = 'generator[feather:60]' } }
)";
// Both layers name the same environment but list different kinds, so a test can tell by a
// critter's kind which item took it.
constexpr const char* kLayers = R"(
EnvironmentLayer = {
  { Name = 'meadow_back', Environment = 'meadow', Critters = 'leaf' },
  { Name = 'meadow_front', Environment = 'meadow', Critters = 'feather' },
}
)";

class EnvItemsTest : public envkit::EnvTest {
protected:
    EnvItemsTest()
    {
        ReadEnvironments(kMeadow);
        homkit::ReadRows<hom::EnvLayerData>(kLayers);
    }
    // Ticks the owner until the environment holds at least n critters.
    static void Fill(hom::HOMEnvCritterItem* owner, size_t n)
    {
        // At 60 critters a second from each generator a few frames are enough; the bound of 1000
        // frames keeps a generator that sends nothing from hanging the test. The ASSERT below
        // needs a void function and ends only Fill, not the test that called it.
        for (int frame = 0; frame < 1000 && owner->GetEnvironment()->critters.size() < n; ++frame)
            owner->Tick(1.0f / 60.0f);
        ASSERT_GE(owner->GetEnvironment()->critters.size(), n);
    }
    static bool AllOfKind(const hom::HOMEnvCritterItem* item, const char* kind)
    {
        // An empty list counts as true, so callers check first that the item holds critters.
        for (const hom::HOMEnvCritter* critter : item->Critters())
            if (critter->info->Name != kind)
                return false;
        return true;
    }
};

TEST_F(EnvItemsTest, ItemsOfARoomShareOneSimulationAndPreferTheirLayers)
{
    auto* back = AddItem(room, "meadow_back", 20);
    auto* front = AddItem(room, "meadow_front", 5);
    auto* plain = AddItem(room, "meadow", 10);
    ASSERT_NE(back->GetEnvironment(), nullptr);
    EXPECT_EQ(front->GetEnvironment(), back->GetEnvironment());
    EXPECT_EQ(plain->GetEnvironment(), back->GetEnvironment());
    EXPECT_EQ(back->GetEnvironment()->owner, back);
    Fill(back, 10);
    EXPECT_FALSE(back->Critters().empty());
    EXPECT_FALSE(front->Critters().empty());
    // Leaf and feather are each listed by a layer, which leaves nothing for the item that names
    // the environment itself.
    EXPECT_TRUE(plain->Critters().empty()) << "an item without layer takes only kinds no layer lists";
    EXPECT_TRUE(AllOfKind(back, "leaf"));
    EXPECT_TRUE(AllOfKind(front, "feather"));
    // The item covers the whole screen, so the point lies inside it and is still not a hit.
    EXPECT_FALSE(back->HitTest({0.5f, 0.5f}));

    hom::HOMRoom other;
    // The same layer row as front's, so the room alone makes the difference.
    auto* elsewhere = AddItem(other, "meadow_front");
    EXPECT_NE(elsewhere->GetEnvironment(), back->GetEnvironment()) << "another room gets its own";
    EXPECT_EQ(elsewhere->GetEnvironment()->owner, elsewhere);
}

TEST_F(EnvItemsTest, TheOwnersEndTakesEveryCritterAndASharerTakesItsOwn)
{
    auto* back = AddItem(room, "meadow_back");
    auto* front = AddItem(room, "meadow_front");
    auto* extra = AddItem(room, "meadow_front");
    Fill(back, 12);
    hom::HOMEnvironment* environment = back->GetEnvironment();
    // Both counts are taken before the removal, because extra must not be used after it. The
    // feathers are split between front and extra, and the check that extra has some keeps the
    // subtraction from proving nothing.
    const size_t before = environment->critters.size();
    const size_t leaving = extra->Critters().size();
    ASSERT_GT(leaving, 0u);
    room.RemoveItem(extra, true);
    EXPECT_EQ(environment->critters.size(), before - leaving);
    // Two items still use the environment, but the owner is held in its own field and is not
    // counted here.
    EXPECT_EQ(environment->items.size(), 1u);

    // From here on the items are asked and not the local environment pointer, since the simulation
    // ends with its owner.
    back->Kill();
    EXPECT_EQ(back->GetEnvironment(), nullptr) << "killed, though the room ticks it no more";
    EXPECT_EQ(front->GetEnvironment(), nullptr) << "the sharers are left without one";
    EXPECT_TRUE(front->Critters().empty());
    EXPECT_TRUE(hom::HOMEnvironment::LiveList().empty());
    // Both items can still be ticked with a null environment, and these calls have to return
    // without using one.
    back->Tick(0.01f);
    front->Tick(0.01f);
}

TEST_F(EnvItemsTest, CrittersOfTwoItemsAreDrawnInTheirItemsLayerOrder)
{
    auto* back = AddItem(room, "meadow_back", 20);
    auto* front = AddItem(room, "meadow_front", 5);
    // An ordinary item on layer 10, between the two. It counts its own drawing in bodies and adds
    // nothing to gfx.draws, so the sum below holds critters alone, one draw for each.
    auto* middle = new itemkit::TestItem(&room);
    middle->Init("middle", "", 0, 0, 10, 10, 10, "");
    room.AddItem(middle);
    Fill(back, 4);
    // Set after the critters were spawned, so the tint has to come from the item when it draws and
    // not from the moment of spawning.
    front->colour = {1.0f, 0.0f, 0.0f, 1.0f};
    gfx.draws.clear();
    room.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(middle->bodies, 1);
    ASSERT_EQ(gfx.draws.size(), back->Critters().size() + front->Critters().size());
    const size_t leaves = back->Critters().size();
    // The higher layer number is drawn first. With two leaves and two feathers, draws 0 and 1 must
    // not be red and draws 2 and 3 must be.
    for (size_t i = 0; i < gfx.draws.size(); ++i)
        EXPECT_EQ(gfx.draws[i].vertices[0].colour == 0xFFFF0000u, i >= leaves)
            << "the back item's leaves first, then the front's tinted feathers";
}

// 'lid_end' is the Tag of the second waypoint and '2' matches its UID, so the cat and the leaf
// head for the same mark. The feather has no Movement and so no route; the leaf lacks MoveIdle and
// waits for StartMove.
constexpr const char* kCritterRows = R"(
Critter = {
  { Name = 'cat.png', MoveTime = 0, MoveIdle = true, Movement = 'lid_end' },
  { Name = 'feather.png', MoveTime = 2, MoveIdle = true },
  { Name = 'leaf.png', MoveTime = 2, Movement = '2', StartPoint = 1, AlignPath = true },
})";

// Gives critter items their rows, pictures and a route from (0.1, 0.2) to (0.5, 0.2). The layout
// text is put into the memory source before LoadLayout asks for it.
class CritterItemTest : public envkit::EnvTest {
protected:
    CritterItemTest()
    {
        homkit::ReadRows<hom::HOMCritterData>(kCritterRows);
        gfx.pictures["cat.png"] = testkit::SolidPicture(100, 50, 0xFF808080u);
        files.Put("layouts/route.lua", "Settings = { OrigWidth = 1000, OrigHeight = 500 }\n"
                                       "Waypoints = { { UID = 1, Pos = { 0.1, 0.2 }, Type = 0 },"
                                       " { UID = 2, Pos = { 0.5, 0.2 }, Type = 0, Tag = 'lid_end' } }");
        room.LoadLayout("route");
    }
    hom::HOMItemCritter* Add(const std::string& row)
    {
        auto* item = new hom::HOMItemCritter(&room);
        // On the screen of 1000 x 500 this is a top left corner at (0.3, 0.6) and a size of 0.1 by
        // 0.1, so the centre is 0.05 further on both axes.
        item->Init("critter_" + row, "", 300, 300, 100, 50, 10, row);
        room.AddItem(item);
        return item;
    }
};

TEST_F(CritterItemTest, ARouteIsWalkedAndWithoutOneTheItemStaysPut)
{
    ASSERT_NE(room.layout, nullptr) << log.All();
    hom::HOMItemCritter* cat = Add("cat.png");
    ASSERT_NE(cat->data, nullptr);
    cat->Tick(1.0f / 60.0f);
    EXPECT_NEAR(cat->pos.x, 0.5f - 0.05f, 1e-5f) << "MoveTime 0 jumps to the end (centred on the mark)";
    EXPECT_NEAR(cat->pos.y, 0.2f - 0.05f, 1e-5f);

    hom::HOMItemCritter* still = Add("feather.png");
    // Three seconds, longer than the row's MoveTime of 2, so a move would have finished by now.
    for (int frame = 0; frame < 180; ++frame)
        still->Tick(1.0f / 60.0f);
    EXPECT_NEAR(still->pos.x, 0.3f, 1e-5f) << "no route: it stands where the layout put it";
    EXPECT_NEAR(still->pos.y, 0.6f, 1e-5f);

    hom::HOMItemCritter* walker = Add("leaf.png");
    for (int frame = 0; frame < 60; ++frame)
        walker->Tick(1.0f / 60.0f);
    EXPECT_NEAR(walker->pos.x, 0.3f, 1e-5f) << "not started: it waits";
    walker->StartMove();
    for (int frame = 0; frame < 60; ++frame)
        walker->Tick(1.0f / 60.0f);
    // One of two seconds along 0.1 to 0.5 gives 0.3. This is the centre; the 0.3 checked before
    // the start was the left edge.
    EXPECT_NEAR(walker->GetCenter(true).x, 0.3f, 0.01f) << "half way from mark 1 to mark 2 after a second";
    EXPECT_NEAR(walker->rotation, 270.0f, 1.0f) << "turning to face its path";
}

TEST_F(CritterItemTest, ReloadingTheTableKeepsTheRowsOfLiveItems)
{
    hom::HOMItemCritter* cat = Add("cat.png");
    ASSERT_NE(cat->data, nullptr);
    files.Put(hom::HOMCritterData::kFile, "Critter = { { Name = 'cat.png', MoveTime = 5 } }");
    hom::HOMCritterData::Get().Reload();
    // A reload replaces the whole table: the cat has its new time and the leaf, absent from the
    // new text, is gone.
    EXPECT_FLOAT_EQ(hom::HOMCritterData::Get().FindRow("cat.png")->MoveTime, 5.0f);
    EXPECT_EQ(hom::HOMCritterData::Get().FindRow("leaf.png"), nullptr);
    EXPECT_EQ(cat->data->Name, "cat.png") << "the item's own row is still whole";
    // The new row does not set MoveIdle, so this value can only come from the old one.
    EXPECT_TRUE(cat->data->MoveIdle);
    // The old MoveTime of 0 still makes it jump to the mark at once; with the new 5 s it would
    // have covered a fiftieth of the way.
    cat->Tick(0.1f);
    EXPECT_NEAR(cat->pos.x, 0.45f, 1e-5f);
    files.Put(hom::HOMCritterData::kFile, kCritterRows); // the rows the suite noted
    hom::HOMCritterData::Get().Reload();
}

} // namespace
