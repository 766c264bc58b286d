// The eyes item and the eyes' minigame behaviours, with recorded drawing:
// which record the item takes, a record that is missing, the hit on the eye
// pictures or, with a hotspot, anywhere on the item; "minigame_items"
// attached only to the minigame of its own room and let go only by that
// one, picking a clickable item or the pointer as the C library's rand
// says, and re-aiming at its rate even while the eyes still turn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/eye_minigame_links.h"
#include "hom/items/kinds/hom_item_eyes.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// The rows differ only where a test needs it. "stare" has no behaviour and draws one eye, while
// the two offsets of "glance" give it two. "busy" names no rate, so it shows the one used by
// default, and "quick" sets a rate of 0.3 s against a turn of 10 s, so that the next aim falls due
// long before the turn can end.
constexpr const char* kEyes = R"(
Eyes = {
  { Name = "stare", Background = "eye.png", Pupil = "pupil.png" },
  { Name = "glance", Background = "eye.png", Pupil = "pupil.png", Behavior = "follow_cursor",
    Offsets = { { Offset = { -0.1, 0 } }, { Offset = { 0.1, 0 } } } },
  { Name = "busy", Background = "eye.png", Pupil = "pupil.png", Behavior = "minigame_items" },
  { Name = "quick", Background = "eye.png", Pupil = "pupil.png", Behavior = "minigame_items[rate[0.3]]",
    Duration = 10 },
}
)";

// "circled" differs from "watcher" only in its hotspot and "sleeper" only in being inactive, so a
// different hit result comes from that one field.
constexpr const char* kEyesItems = R"(
Items = {
  { Name = "watcher", IsVisible = 1, IsActive = 1 },
  { Name = "circled", IsVisible = 1, IsActive = 1, Hotspot = "circle" },
  { Name = "sleeper", IsVisible = 1, IsActive = 0 },
}
)";

// The minigame framework as the behaviours see it: minigames are tokens,
// each in a room, with the items they count as clickable.
class TestMinigames : public hom::EyeMinigameLinks {
public:
    // The behaviours reach the minigames through the installed pointer, so this object has to be
    // installed before a minigame starts and taken out again when it goes. Copying is ruled out
    // because the installed pointer and the handles from Game both refer to this one object.
    TestMinigames() { Install(this); }
    ~TestMinigames() override { Install(nullptr); }
    TestMinigames(const TestMinigames&) = delete;
    TestMinigames& operator=(const TestMinigames&) = delete;

    num::NotifyEvent<hom::HOMMinigameBase>* MinigameStartedEvent() override { return &started; }
    num::NotifyEvent<hom::HOMMinigameBase>* MinigameStoppedEvent() override { return &stopped; }
    // Looking up an unknown minigame inserts a null room, so a token that no test put into the map
    // counts as a minigame without a room.
    hom::HOMRoom* MinigameRoom(hom::HOMMinigameBase* minigame) override { return rooms[minigame]; }
    void GetClickableItems(hom::HOMMinigameBase*, std::vector<hom::HOMItem*>& out) override
    {
        // Appends to what the caller already has in the list, and gives the same items whichever
        // minigame asks.
        out.insert(out.end(), clickable.begin(), clickable.end());
    }

    // Opaque handles: nothing here looks inside a minigame.
    hom::HOMMinigameBase* Game(int n) { return reinterpret_cast<hom::HOMMinigameBase*>(&tokens[n]); }

    num::NotifyEvent<hom::HOMMinigameBase> started;
    num::NotifyEvent<hom::HOMMinigameBase> stopped;
    std::map<hom::HOMMinigameBase*, hom::HOMRoom*> rooms;
    std::vector<hom::HOMItem*> clickable;

private:
    // Only the addresses matter, one distinct address for each handle; Game takes 0 to 3.
    char tokens[4] = {};
};

// The members are built before the constructor's body, so the recording renderer, the services and
// the minigame links are in place when the tables are read and the behaviours registered.
class EyesItemTest : public ::testing::Test {
protected:
    EyesItemTest()
    {
        // On the 1000 x 500 screen, 20 x 20 pixels come to 0.02 by 0.04 in screen units, the size
        // the hit test's points are chosen for.
        graphics.pictures["eye.png"] = {20, 20, std::vector<uint32_t>(400, 0xFFFFFFFFu)};
        graphics.pictures["pupil.png"] = {4, 4, std::vector<uint32_t>(16, 0xFF000000u)};
        homkit::ReadRows<hom::ItemData>(kEyesItems);
        homkit::ReadRows<hom::EyesFXData>(kEyes);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        hom::RegisterEyeBehaviours();
        room.name = "study";
        other.name = "garden";
    }
    ~EyesItemTest() override
    {
        // The rooms are emptied here, while the links, the log and the renderer still exist;
        // members are destroyed only after this body has run. The pointer belongs to a
        // process-wide object, so its old position is put back for the next test.
        room.Clear();
        other.Clear();
        Mouse() = savedMouse_;
    }

    // Returns a reference, so tests use it both to read the pointer and to move it.
    static math::Vec2& Mouse() { return input::Mouse::Instance().pointers[0].position; }

    // An item as a layout places it, 200 x 100 pixels about the screen's
    // centre.
    hom::HOMItemEyes* Place(hom::HOMRoom& where, const std::string& spec, const std::string& image = "")
    {
        std::string name, kind, param;
        // CreateItem fills in the name, kind and parameter from the spec, and Init below takes the
        // name and parameter on from there.
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &where, name, kind, param);
        auto* eyes = dynamic_cast<hom::HOMItemEyes*>(item);
        // An item of another kind has not been added to the room yet, so it is deleted here and
        // the caller gets null.
        if (!eyes) {
            delete item;
            return nullptr;
        }
        // Left 400 and width 200 of 1000 give 0.4 to 0.6 across; top 200 and height 100 of 500
        // give 0.4 to 0.6 down. The centre is therefore (0.5, 0.5).
        eyes->Init(name, image, 400, 200, 200, 100, 5, param);
        where.AddItem(eyes);
        eyes->Render(math::Vec2(0.0f, 0.0f), 1.0f); // the eyes take their place on the item
        return eyes;
    }

    // Null when the eyes have no behaviour or one that has nothing to do with minigames.
    static hom::HOMEyeBehaviorMinigameBase* MinigameBehaviour(hom::HOMItemEyes* item)
    {
        return dynamic_cast<hom::HOMEyeBehaviorMinigameBase*>(item->eyes.Behavior());
    }

    testkit::RecordingGraphics graphics{1000, 500};
    kindskit::KindServices services;
    TestMinigames minigames;
    testkit::LogCapture log;
    hom::HOMRoom room;
    hom::HOMRoom other;

private:
    // Set while the fixture is built, so it holds the position from before the test body moves the
    // pointer.
    math::Vec2 savedMouse_ = Mouse();
};

TEST_F(EyesItemTest, TheParameterElseTheImageElseTheNameNamesTheRecord)
{
    struct Case {
        const char* spec;
        const char* image;
        const char* record;
        size_t eyesDrawn;
    };
    // The first row offers both a parameter and an image, the second drops the parameter, and the
    // third drops the image too, leaving the item's name to find the record.
    const Case cases[] = {
        {"watcher[eyes:stare]", "glance", "stare", 1},
        {"watcher[eyes]", "glance", "glance", 2},
        {"glance[eyes]", "", "glance", 2},
    };
    for (const Case& c : cases) {
        hom::HOMItemEyes* item = Place(room, c.spec, c.image);
        ASSERT_NE(item, nullptr) << c.spec;
        EXPECT_EQ(item->GetKindName(), "eyes");
        ASSERT_NE(item->record, nullptr) << c.spec;
        EXPECT_EQ(item->record->Name, c.record) << c.spec;
        EXPECT_EQ(item->GetKindData(), &item->eyes);
        // Place has already drawn the item once, so those draws are dropped before counting.
        graphics.ClearRecords();
        item->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        EXPECT_EQ(graphics.draws.size(), 2 * c.eyesDrawn) << c.spec << ": an eye and a pupil each";
        room.RemoveItem(item, true);
    }
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << log.All();
}

TEST_F(EyesItemTest, AMissingRecordIsReportedAndTheItemDrawsNothing)
{
    hom::HOMItemEyes* item = Place(room, "watcher[eyes:nobody]");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(log.Count("Eyes data nobody does not exist!!", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(item->record, nullptr);
    graphics.ClearRecords();
    item->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_FALSE(item->HitTest(math::Vec2(0.5f, 0.5f)));

    // The item outlives its missing record: a new image name looks the record up again, and
    // "glance" brings its "follow_cursor" behaviour along.
    item->SetImage("glance");
    EXPECT_EQ(item->record->Name, "glance") << "another image sets the eyes up again";
    EXPECT_NE(item->eyes.Behavior(), nullptr);
}

// The eye pictures are 0.02 wide and 0.04 high about the item's centre.
TEST_F(EyesItemTest, TheEyePicturesAreHitOrAnywhereOnTheItemWithAHotspot)
{
    struct Case {
        const char* spec;
        math::Vec2 point;
        bool hit;
    };
    // The eye covers 0.49 to 0.51 across and the item 0.4 to 0.6, so 0.45 misses the picture but
    // still lies on the item, which is enough with a hotspot. 0.7 is off the item altogether. The
    // last row repeats the first row's point on an inactive item.
    const Case cases[] = {
        {"watcher[eyes:stare]", {0.5f, 0.5f}, true},
        {"watcher[eyes:stare]", {0.45f, 0.5f}, false},
        {"circled[eyes:stare]", {0.45f, 0.5f}, true},
        {"circled[eyes:stare]", {0.7f, 0.5f}, false},
        {"sleeper[eyes:stare]", {0.5f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        hom::HOMItemEyes* item = Place(room, c.spec);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->HitTest(c.point), c.hit) << c.spec << " at " << c.point.x;
        room.RemoveItem(item, true);
    }
}

TEST_F(EyesItemTest, AMinigameBehaviourJoinsOnlyTheMinigameOfItsOwnRoom)
{
    hom::HOMItemEyes* here = Place(room, "watcher[eyes:busy]");
    hom::HOMItemEyes* there = Place(other, "watcher[eyes:busy]");
    ASSERT_NE(MinigameBehaviour(here), nullptr);
    ASSERT_NE(MinigameBehaviour(there), nullptr);
    // Both minigames are in the first room, so the item there could join either, while the item in
    // the other room has none to join.
    minigames.rooms[minigames.Game(0)] = &room;
    minigames.rooms[minigames.Game(1)] = &room;

    minigames.started.Notify(minigames.Game(0));
    EXPECT_EQ(MinigameBehaviour(here)->minigame, minigames.Game(0));
    EXPECT_EQ(MinigameBehaviour(there)->minigame, nullptr) << "another room's minigame";
    minigames.started.Notify(minigames.Game(1));
    EXPECT_EQ(MinigameBehaviour(here)->minigame, minigames.Game(0)) << "attached once";

    // The stop event reaches the behaviour for other minigames too, so it has to compare the one
    // stopping with its own before letting go.
    minigames.stopped.Notify(minigames.Game(1));
    EXPECT_EQ(MinigameBehaviour(here)->minigame, minigames.Game(0)) << "another minigame stopping";
    minigames.stopped.Notify(minigames.Game(0));
    EXPECT_EQ(MinigameBehaviour(here)->minigame, nullptr) << "its own minigame stopping";

    // Game(2) was never given a room, so the lookup yields null; the behaviour is free again by
    // now and must still not attach.
    minigames.started.Notify(minigames.Game(2));
    EXPECT_EQ(MinigameBehaviour(here)->minigame, nullptr) << "a minigame without a room";
}

TEST_F(EyesItemTest, ItemsPicksAClickableItemOrThePointerAsRandSays)
{
    hom::HOMItemEyes* item = Place(room, "watcher[eyes:busy]");
    std::vector<itemkit::TestItem*> targets;
    for (int i = 0; i < 3; ++i) {
        targets.push_back(itemkit::AddTestItem(room, "target" + std::to_string(i), 100 + 200 * i, 50, 40, 40));
        minigames.clickable.push_back(targets.back());
    }
    // Well away from the targets' centres, so that comparing x alone later tells the pointer from
    // an item.
    Mouse() = math::Vec2(0.9f, 0.9f);
    // Five seconds is more than the 2 s rate, so only the missing minigame can explain why the
    // target stays at the item's centre.
    item->Tick(5.0f);
    EXPECT_EQ(item->eyes.Target().x, 0.5f) << "not attached: it keeps still";
    minigames.rooms[minigames.Game(0)] = &room;
    minigames.started.Notify(minigames.Game(0));

    // The same seed is set twice: first to work out the picks here, then to let the behaviour make
    // them. This holds only if the behaviour calls CrtRand exactly once for each aim and takes it
    // modulo the item count plus one, with the last value, 3 here, meaning the pointer.
    math::CrtSrand(11);
    std::vector<math::Vec2> expected;
    for (int i = 0; i < 40; ++i) {
        const int pick = math::CrtRand() % 4;
        expected.push_back(pick < 3 ? targets[pick]->GetCenter(true) : Mouse());
    }
    math::CrtSrand(11);
    int pointer = 0;
    for (const math::Vec2& want : expected) {
        // Together 2.1 s, enough for one aim per round. The wait starts afresh at each aim; if the
        // spare 0.1 s were carried over, an extra pick would creep in after some twenty rounds and
        // put the sequence out of step.
        item->Tick(1.9f);
        item->Tick(0.2f); // every 2 s
        EXPECT_EQ(item->eyes.Target().x, want.x);
        EXPECT_EQ(item->eyes.Target().y, want.y);
        pointer += want.x == Mouse().x ? 1 : 0;
    }
    // Guards against a sequence that happened to hold only one sort of pick, which would prove
    // little.
    EXPECT_GT(pointer, 0);
    EXPECT_LT(pointer, 40);

    // Over many picks the pointer's share comes near one in four.
    pointer = 0;
    // Each tick passes the 2 s rate and so makes one pick. About 1000 of the 4000 should be the
    // pointer, and the tolerance of 0.03 allows 120 either way; the sequence follows from the seed
    // above, so the result is the same on each run.
    for (int i = 0; i < 4000; ++i) {
        item->Tick(2.1f);
        pointer += item->eyes.Target().x == Mouse().x ? 1 : 0;
    }
    EXPECT_NEAR(pointer / 4000.0, 0.25, 0.03);

    minigames.clickable.clear();
    for (int i = 0; i < 5; ++i) {
        // The pointer moves before each pick, so a target left over from the round before would
        // show.
        Mouse() = math::Vec2(0.1f * static_cast<float>(i), 0.2f);
        item->Tick(2.1f);
        EXPECT_EQ(item->eyes.Target().x, Mouse().x) << "no items: always the pointer";
    }
}

TEST_F(EyesItemTest, ItemsReAimsAtItsRateEvenWhileTheEyesStillTurn)
{
    hom::HOMItemEyes* item = Place(room, "watcher[eyes:quick]");
    minigames.rooms[minigames.Game(0)] = &room;
    minigames.started.Notify(minigames.Game(0));
    std::vector<int> aims;
    std::vector<int> turning; // the aims made while the eyes were still turning
    for (int update = 1; update <= 6; ++update) {
        // No items are clickable, so each aim goes to the pointer; moving it every update makes
        // each aim visible as a change of target.
        Mouse() = math::Vec2(0.1f * static_cast<float>(update), 0.3f);
        const float before = item->eyes.Target().x;
        // Read before the tick, because an aim made during the tick starts a new turn and would
        // hide whether the old one was still running.
        const bool wasTurning = item->eyes.Glide().remaining >= 0.0f;
        item->Tick(0.2f);
        if (item->eyes.Target().x == before)
            continue;
        aims.push_back(update);
        if (wasTurning)
            turning.push_back(update);
    }
    // Ticks of 0.2 s pass 0.3 s at the second update, 0.4 s in, and the wait then starts from
    // zero, giving 2, 4 and 6. Carrying the spare 0.1 s over would already aim at the third.
    EXPECT_EQ(aims, (std::vector<int>{2, 4, 6})) << "every 0.3 s";
    // The first aim is not among them, since no turn was running before it.
    EXPECT_EQ(turning, (std::vector<int>{4, 6})) << "the ten-second turn notwithstanding";
}

TEST_F(EyesItemTest, TheRecordAnActionKeptComesBackFromTheSaveFileWithTheRoom)
{
    testkit::TempDir dir;
    savedkit::PlayerStore store{dir.Path()};
    hom::HOMItemEyes* item = Place(room, "watcher[eyes:stare]");
    ASSERT_NE(item, nullptr);
    // Changes the record at once and also marks it as the one to keep, which is what the save
    // below has to carry.
    item->SetKeptImage("glance");
    ASSERT_EQ(item->record->Name, "glance");
    ASSERT_TRUE(store.Save());
    // Clearing the room before loading leaves the file as the source of the kept record; the old
    // item pointer must not be used until it is set again below.
    room.Clear();
    ASSERT_TRUE(store.Load()) << "read back from the file";

    // The layout's spec still asks for "stare", so a kept record has to win over the parameter.
    item = Place(room, "watcher[eyes:stare]");
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->record, nullptr);
    EXPECT_EQ(item->record->Name, "glance") << "the kept record, not the layout's";
    EXPECT_EQ(item->keptImage, "glance");
    EXPECT_EQ(item->defaultImage, "stare") << "the item's own record stays its default";
    graphics.ClearRecords();
    item->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(graphics.draws.size(), 4u) << "two eyes, each an eye and a pupil";
}

} // namespace
