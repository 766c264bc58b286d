// The game's item transitions, sampled where they draw: the flights to the
// HUD's buttons without the HUD, the journal's with and without hiding the
// item, the found flight's arc by side, the inventory flight's icon scale
// and its start from the pointer, the collectible's three phases and its
// action, and the edge sparks traced once along the outline.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/part2d/part2d_system.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rooms/wyr_room.h"
#include "game/transitions/wyr_item_transitions.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/items/hom_item.h"
#include "hom/services/hom_story_action_links.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/transitions/hom_transition_factory.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/clicks_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace clicks {
namespace {

// The name under which SetUp stores the framed square and AddPictured gives it to an item; no file
// of this name is read from disk.
constexpr const char* kPicture = "pics/square.png";

hom::HOMItemTransitionManager& Manager() { return hom::HOMItemTransitionManager::Get(); }

// A 100 x 100 picture, opaque only in the square 30..70.
testkit::Picture FramedSquare()
{
    // Pixels are stored row by row as 0xAARRGGBB, so the fill is fully transparent and the loops
    // raise 40 x 40 of the 10000 pixels to opaque white. The margin of 30 keeps the visible
    // outline apart from the picture's border.
    testkit::Picture picture = testkit::SolidPicture(100, 100, 0x00000000u);
    for (uint32_t y = 30; y < 70; ++y)
        for (uint32_t x = 30; x < 70; ++x)
            picture.argb[y * 100 + x] = 0xFFFFFFFFu;
    return picture;
}

// Positions are fractions of the screen. On the 1000 x 800 test screen the tolerance is a tenth of
// a pixel across and 0.08 of a pixel down, judged per axis.
bool Near(const math::Vec2& a, const math::Vec2& b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

class WyrItemTransitionsTest : public ClicksTest {
protected:
    // The game's kinds for this suite only; the framework's come back after it.
    static void SetUpTestSuite()
    {
        ClicksTest::SetUpTestSuite();
        // Entries are saved by value before the registration below overwrites them. A key the
        // factory does not know is skipped, so it has nothing to restore at the end.
        for (const char* key : kGameKeys)
            if (const hom::CreateActionCB* entry = hom::HOMTransitionFactory::Get().Find(key))
                saved().push_back(*entry);
        RegisterGameItemTransitions();
    }
    static void TearDownTestSuite()
    {
        hom::HOMTransitionFactory& factory = hom::HOMTransitionFactory::Get();
        // First every key is overwritten with empty creators, then the saved entries go back over
        // them. A key that had no entry before the suite therefore stays with empty creators
        // instead of keeping the game's kind.
        for (const char* key : kGameKeys)
            factory.Register(key, nullptr, nullptr, true);
        for (const hom::CreateActionCB& entry : saved())
            factory.Register(entry.key, entry.fromItem, entry.fromRecord, true);
        // The list outlives the suite. With a repeated run SetUpTestSuite appends again, and
        // without this clear the entries would pile up.
        saved().clear();
    }
    // Both the saving and the restoring loop walk this list. A key that the game's registration
    // replaces but this list lacks would leak into the suites that run later.
    static constexpr const char* kGameKeys[] = {"go_map",        "go_locket",      "found_gem", "collectible",
                                                "found_item_ui", "go_to_journal",  "add_to_journal",
                                                "go_inv",        "default",        "found_edgefx"};
    // The two static suite functions share this list, as no fixture object exists when they run.
    // It is built on first use.
    static std::vector<hom::CreateActionCB>& saved()
    {
        static std::vector<hom::CreateActionCB> entries;
        return entries;
    }
    void SetUp() override
    {
        ClicksTest::SetUp();
        // The installed pointer refers to a member of this fixture, so TearDown must uninstall it
        // before the fixture is destroyed.
        ui::SpriteRegistry::Install(&registry);
        gfx.pictures[kPicture] = FramedSquare();
        gfx.pictures["effects/spark.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        files.Put("effects/fx_found_edge.p2d", testkit::ReadDemoFile("effects/fx_found_edge.p2d"));
        // 50 x 40 pixels: a tenth of the screen's width and height.
        for (const char* icon : {"icon_rock_lg", "icon_key_lg", "collectible_icon"})
            registry.Add(icon, testkit::SolidPicture(100, 80, 0xFFFFFFFFu));
        // 300 of 1000 pixels by 400 of 800 make 0.3 x 0.5 of the screen, a diagonal of about 0.58:
        // the case of an icon that needs no enlarging.
        registry.Add("icon_gem_lg", testkit::SolidPicture(300, 400, 0xFFFFFFFFu));
        // Half the large key icon on each side; it stands for the slot's own icon in the inventory
        // flight's end scale.
        registry.Add("icon_key_sm", testkit::SolidPicture(50, 40, 0xFFFFFFFFu));
    }
    void TearDown() override
    {
        // The managers are shared by the whole program, so a flight left by a test that stopped at
        // an ASSERT must end here, while the registry and pictures it may draw from still exist.
        Manager().CompleteAll(nullptr, nullptr);
        hom::HOMEffectManager::Get().Clear();
        ui::SpriteRegistry::Install(nullptr);
        ClicksTest::TearDown();
    }
    hom::HOMItem* AddPictured(const std::string& name, int32_t x, int32_t y)
    {
        hom::HOMItem* item = Add(name, x, y);
        item->image = kPicture;
        return item;
    }
    // The result is null both when nothing was started and when the key made another kind, so a
    // test's null check also proves which class the key is registered to. The key may carry an
    // action in brackets, as in "collectible[act_after]".
    template <typename Kind> Kind* Start(const std::string& key, hom::HOMItem* item)
    {
        return dynamic_cast<Kind*>(Manager().StartForItem(key, item, &room, nullptr));
    }
    // Where the sprite was last drawn, and its angle, after a frame of dt.
    template <typename Kind> void Frame(Kind& transition, float dt)
    {
        // Time moves before the drawing, so the sprite shows the pose at the end of dt. Tests call
        // Tick alone where they need time to pass but no pose.
        transition.Tick(dt);
        transition.Render({0.0f, 0.0f}, 1.0f);
    }

    // All expected fractions in this suite follow from this screen size: x is divided by 1000, y
    // by 800.
    testkit::RecordingGraphics gfx{1000, 800};
    uitest::TestRegistry registry;
    testkit::MemoryScriptSource files;
};

TEST_F(WyrItemTransitionsTest, WithoutTheHudTheButtonFlightsGoToTheirCornersAfterTheHold)
{
    struct Case {
        const char* key;
        math::Vec2 end;
    };
    for (const Case& c : {Case{"go_map", {0.95f, 0.95f}}, Case{"go_locket", {0.5f, 0.95f}}}) {
        hom::HOMItem* rock = AddPictured("rock", 100, 100);
        auto* flight = Start<WyrItemTransitionGoButton>(c.key, rock);
        ASSERT_NE(flight, nullptr) << c.key;
        EXPECT_FALSE(rock->Visible) << "the item goes at once";
        // The middle of a 100 x 100 item placed at 100, 100: 150 / 1000 and 150 / 800.
        const math::Vec2 from{0.15f, 0.1875f};
        EXPECT_TRUE(Near(flight->start, from));
        EXPECT_TRUE(Near(flight->target, c.end)) << c.key;
        Frame(*flight, 0.89f);
        EXPECT_TRUE(Near(flight->sprite.pos, from)) << "the icon waits where the item was";
        EXPECT_FLOAT_EQ(flight->sprite.rotation, 0.0f);
        // This brings the total to 0.901 s, past the hold, so that the next frame falls wholly
        // within the flight.
        flight->Tick(0.011f);
        Frame(*flight, 0.165f);
        // For go_map this is (0.55, 0.56875), for go_locket (0.325, 0.56875).
        EXPECT_TRUE(Near(flight->sprite.pos, (from + c.end) * 0.5f)) << "half way after half of 0.33 s";
        EXPECT_NEAR(flight->sprite.rotation, 180.0f, 0.5f) << "one turn over the flight";
        // 0.165 + 0.17 = 0.335 s, just over the flight's 0.33.
        flight->Tick(0.17f);
        EXPECT_TRUE(flight->done);
        // The flight is completed before its item is deleted, and the name "rock" is free again
        // for the next case. Neither pointer may be used after this.
        Manager().CompleteAll(nullptr, rock);
        room.RemoveItem(rock, true);
    }
}

TEST_F(WyrItemTransitionsTest, OnlyGoToJournalHidesTheItem)
{
    for (const auto& [key, hides] : {std::pair{"go_to_journal", true}, std::pair{"add_to_journal", false}}) {
        hom::HOMItem* rock = AddPictured("rock", 100, 100);
        // Empties the journal, so that what adding the item wrote is not counted below.
        Take();
        auto* flight = Start<WyrItemTransitionGoToJournal>(key, rock);
        ASSERT_NE(flight, nullptr);
        const Journal journal = Take();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "action HIDE_ITEM on rock"), hides ? 1 : 0) << key;
        EXPECT_TRUE(Near(flight->target, {0.5f, 0.9f})) << "no journal button";
        EXPECT_TRUE(Near(flight->start, rock->GetCenter(true)));
        EXPECT_EQ(flight->GetSpinCount(), 1);
        Manager().CompleteAll(nullptr, rock);
        room.RemoveItem(rock, true);
    }
}

TEST_F(WyrItemTransitionsTest, TheFoundFlightArcsByTheSideOfTheScreen)
{
    // Each of another name: an item found stays found, where it was.
    struct Case {
        const char* key;
        const char* item;
        int32_t x;
        float arc;
    };
    // The item's middle lies at 0.15 of the width for x = 100 and at 0.85 for x = 800. The gem's
    // flight starts on the left like the rock's, yet bends the other way: the key matters as well
    // as the side.
    for (const Case& c : {Case{"found_item_ui", "rock", 100, -0.1f}, Case{"found_item_ui", "door", 800, 0.1f},
                          Case{"found_gem", "chest", 100, 0.1f}}) {
        hom::HOMItem* rock = AddPictured(c.item, c.x, 100);
        auto* flight = Start<WyrItemTransitionFoundToUI>(c.key, rock);
        ASSERT_NE(flight, nullptr);
        EXPECT_FLOAT_EQ(flight->GetArcHeight(), c.arc) << c.key << " at " << c.x;
        EXPECT_EQ(flight->GetSpinCount(), 1);
        Manager().CompleteAll(nullptr, rock);
        room.RemoveItem(rock, true);
    }
}

TEST_F(WyrItemTransitionsTest, ASmallIconIsShownLargerAndAPointerAtTheEdgeStartsInTheMiddle)
{
    struct Scale {
        math::Vec2 size;
        float scale;
    };
    // The expected values fit 0.33 / diagonal, held between 1 and 2: diagonal 0.1 gives 3.3, so 2;
    // 0.5 gives 0.66, so 1; 0.25 gives 1.32. A size of zero yields 1, where a division would have
    // no usable result.
    for (const Scale& s : {Scale{{0.06f, 0.08f}, 2.0f}, Scale{{0.3f, 0.4f}, 1.0f}, Scale{{0.15f, 0.2f}, 1.32f},
                           Scale{{0.0f, 0.0f}, 1.0f}})
        EXPECT_NEAR(WyrItemTransitionGoInv::IconScaleFor(s.size), s.scale, 1e-4f);

    // The key's icon is 0.1 x 0.1 (diagonal 0.14); the gem's 0.3 x 0.5.
    hom::HOMItem* key = AddPictured("key", 100, 100);
    auto* small = Start<WyrItemTransitionGoInv>("go_inv", key);
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->iconScale, 2.0f);
    EXPECT_FLOAT_EQ(small->endScale, 1.05f) << "it lands into the slot's own icon";
    EXPECT_FALSE(key->Visible);
    // The "default" key makes the same kind of flight as "go_inv".
    auto* large = Start<WyrItemTransitionGoInv>("default", AddPictured("gem", 300, 100));
    ASSERT_NE(large, nullptr);
    EXPECT_FLOAT_EQ(large->iconScale, 1.0f);

    input::PointerState& pointer = input::Mouse::Instance().pointers[0];
    // The mouse is shared by the whole program. Its position is put back right after the start,
    // ahead of the ASSERT, which would leave the test on failure.
    const math::Vec2 saved = pointer.position;
    pointer.position = {0.95f, 0.6f};
    // Started from a table record there is no room item to fly from, so the start is taken from
    // the pointer.
    auto* fromPointer = dynamic_cast<WyrItemTransitionGoInv*>(Manager().StartForInfo("go_inv", Record("oil"), &room,
                                                                                      nullptr, 1));
    pointer.position = saved;
    ASSERT_NE(fromPointer, nullptr);
    // Each axis is judged by itself: 0.95 is too near the edge and becomes 0.5, while 0.6 is kept.
    EXPECT_TRUE(Near(fromPointer->start, {0.5f, 0.6f}));
    for (const auto& [at, start] : {std::pair{math::Vec2{0.1f, 0.02f}, math::Vec2{0.5f, 0.5f}},
                                    std::pair{math::Vec2{0.3f, 0.9f}, math::Vec2{0.3f, 0.5f}}})
        EXPECT_TRUE(Near(WyrItemTransitionGoInv::PointerStart(at), start));
}

TEST_F(WyrItemTransitionsTest, TheCollectiblesPoseByProgress)
{
    struct Case {
        float progress;
        int32_t phase;
        float scale;
        float angle;
    };
    // The numbers fit a phase 2 that runs from 0.2 to 0.8. Progress 0.3 gives t = 1/6 and scale
    // 2.5 * t = 0.417; progress 0.6 gives t = 2/3, beyond the peak of 1.25 at the middle, and 1.25
    // - 0.5 * (2/3 - 1/2) = 1.167.
    const Case cases[] = {
        {0.1f, 1, 1.0f, 0.0f},
        {0.3f, 2, 2.5f / 6.0f, 240.0f},
        {0.6f, 2, 1.25f - 1.0f / 12.0f, 0.0f},
        {0.9f, 3, 1.0f, 360.0f},
    };
    for (const Case& c : cases) {
        float t = 0.0f;
        // PhaseAt also writes t, the progress within the phase, which Pose needs below; the two
        // must be called in this order.
        EXPECT_EQ(WyrItemTransitionCollectible::PhaseAt(c.progress, t), c.phase) << c.progress;
        float scale = 0.0f, angle = 0.0f;
        WyrItemTransitionCollectible::Pose(c.phase, t, scale, angle);
        EXPECT_NEAR(scale, c.scale, 1e-4f) << c.progress;
        EXPECT_NEAR(angle, c.angle, 1e-2f) << c.progress;
    }

    // Drawn so: at 0.9 of the 1.5 seconds, on the way up from the middle.
    auto* collectible = Start<WyrItemTransitionCollectible>("collectible[act_after]", AddPictured("rock", 100, 100));
    ASSERT_NE(collectible, nullptr);
    // 27 * 0.05 = 1.35 s, which is 0.9 of 1.5.
    for (int i = 0; i < 27; ++i)
        collectible->Tick(0.05f);
    collectible->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(collectible->phase, 3);
    EXPECT_NEAR(collectible->sprite.rotation, 360.0f, 0.5f);
    EXPECT_NEAR(collectible->sprite.pos.x, 0.5f, 1e-4f);
    // Wider than the tolerance for x, since y is moving here and 27 added float steps do not sum
    // to exactly 1.35.
    EXPECT_NEAR(collectible->sprite.pos.y, 0.25f, 2e-3f);
    EXPECT_EQ(collectible->sprite.name, "collectible_icon") << "it became the collectible's icon as it burst";
}

TEST_F(WyrItemTransitionsTest, TheCollectiblesActionRunsOnItsItemOrTheRoomAndIsMissedAloud)
{
    testkit::LogCapture log;
    hom::HOMItem* rock = AddPictured("rock", 100, 100);
    auto* onItem = Start<WyrItemTransitionCollectible>("collectible[act_after]", rock);
    ASSERT_NE(onItem, nullptr);
    EXPECT_FALSE(rock->Visible);
    // Drops what the start wrote, so the later comparison can demand the action as the sole entry.
    Take();
    for (int i = 0; i < 29; ++i)
        onItem->Tick(0.05f);
    EXPECT_FALSE(onItem->done) << "1.45 of its 1.5 seconds";
    // 0.06 and not 0.05: the total of 1.51 clears the end even if the float sum falls a little
    // short.
    onItem->Tick(0.06f);
    EXPECT_TRUE(onItem->done);
    EXPECT_EQ(Take(), (Journal{"action act_after on rock"}));

    hom::HOMItem* chest = AddPictured("chest", 300, 100);
    auto* orphan = Start<WyrItemTransitionCollectible>("collectible[act_after]", chest);
    ASSERT_NE(orphan, nullptr);
    // The item is deleted while its flight still runs, so the flight has to notice this and turn
    // to the room for its action.
    room.RemoveItem(chest, true);
    for (int i = 0; i < 31 && !orphan->done; ++i)
        orphan->Tick(0.05f);
    const Journal afterOrphan = Take();
    // Entries are counted, not compared as a whole, because the journal also holds what was
    // written since the last Take, before the flight ended.
    EXPECT_EQ(std::count(afterOrphan.begin(), afterOrphan.end(), "action act_after on room"), 1)
        << "the item was deleted meanwhile";
    EXPECT_EQ(std::count(afterOrphan.begin(), afterOrphan.end(), "action act_after on chest"), 0);

    auto* silent = Start<WyrItemTransitionCollectible>("collectible", AddPictured("door", 500, 100));
    ASSERT_NE(silent, nullptr);
    int ticks = 0;
    // The limit of 100 ticks turns a flight that never ends into a failed check instead of a hang.
    while (!silent->done && ticks < 100) {
        silent->Tick(0.05f);
        ++ticks;
    }
    EXPECT_GE(ticks, 30) << "it still plays its 1.5 seconds";
    // The two flights before this one ran their action, so the single warning belongs to the
    // flight without one.
    EXPECT_EQ(log.Count("ended without executing any achievement action", util::MSG_WARNING), 1);

    auto* bare = Start<WyrItemTransitionCollectible>("collectible", Add("vase", 700, 100));
    ASSERT_NE(bare, nullptr);
    bare->Tick(0.01f);
    EXPECT_TRUE(bare->done) << "no picture: it finishes at once";
    EXPECT_EQ(log.Count("Collectible transition failed to create image vase", util::MSG_WARNING), 1);
}

TEST_F(WyrItemTransitionsTest, TheEdgeSparksTraceTheOutlineOnceInOrder)
{
    auto* edge = Start<WyrItemTransitionFoundEdgeFX>("found_edgefx", AddPictured("rock", 100, 100));
    ASSERT_NE(edge, nullptr);
    ASSERT_NE(edge->system, nullptr);
    // More points than a square's four corners: the outline is sampled along its sides too.
    ASSERT_GT(edge->edgePoints.size(), 4u);
    EXPECT_EQ(edge->GetSpinCount(), 2);
    int births = 0;
    // The lambda captures nothing, so it converts to a plain function pointer; the counter reaches
    // it through the void pointer.
    edge->system->SetBirthCallback([](part2d::Part2DParticle*, void* count) { ++*static_cast<int*>(count); },
                                   &births);
    const size_t points = edge->edgePoints.size();
    // 45 * 0.005 = 0.225 s in small steps, which puts the whole trace at 0.45 s. The margin of two
    // points absorbs rounding in the steps.
    for (int i = 0; i < 45; ++i)
        edge->Tick(0.005f);
    EXPECT_NEAR(static_cast<float>(edge->nextPoint), static_cast<float>(points) * 0.5f, 2.0f)
        << "half the outline in the first 0.225 s";
    // Another 0.5 s runs well past the end, so a trace that wrapped round or went on giving birth
    // would show in both checks below.
    for (int i = 0; i < 100; ++i)
        edge->Tick(0.005f);
    EXPECT_EQ(edge->nextPoint, points);
    EXPECT_EQ(births, static_cast<int>(points)) << "one spark per outline point, and no more";
}

// A journal page handed over by an action flies from the room's item of
// that name, else from the item table's row, by the transition named, else
// the row's own, else "go_to_journal"; the journal button looks again only
// once the page has landed.
TEST_F(WyrItemTransitionsTest, AJournalPageFliesFromTheRoomsItemOrItsRowAndTheButtonLooksAgainOnLanding)
{
    // A room of the game's own class, as the journal flight is started through it; the items are
    // added to it and not to the fixture's room.
    WyrRoom study;
    hom::HOMItem* rock = itemkit::AddTestItem(study, "rock", 100, 100, 100, 100, 0);
    rock->image = kPicture;
    hom::HOMItem* gem = itemkit::AddTestItem(study, "gem", 500, 100, 100, 100, 0);
    struct Case {
        const char* item;
        const char* transition;
        hom::HOMItem* flies;  // the room's item that flies; null: the row
        bool toJournal;       // the game's journal flight, else the inventory's
    };
    // The rock appears twice: without a named transition it falls back to "go_to_journal", with
    // one it takes that. "key" is not in this room, so its table row flies and the flight has no
    // item.
    const Case cases[] = {
        {"rock", "", rock, true},
        {"rock", "add_to_journal", rock, true},
        {"gem", "", gem, false},  // its row's FlyInFX, unknown: the default flight
        {"key", "", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " by '" + c.transition + "'");
        // A play screen of its own, whose journal button nothing has asked to refresh yet.
        auto hud = std::make_unique<WyrGameUI>();
        // As an ADD_JOURNAL row of that item and transition asks for it.
        hom::HOMStoryActionLinks::Get().PlayJournalEffect(&study, c.item, c.transition, nullptr);
        std::vector<hom::HOMItemTransition*> flights;
        // The search goes by item or by record, whichever the case flies; the other is passed as
        // null.
        Manager().FindTransitions(c.flies, c.flies ? nullptr : Record(c.item), nullptr, &flights);
        ASSERT_EQ(flights.size(), 1u);
        hom::HOMItemTransition* flight = flights.front();
        EXPECT_EQ(flight->item, c.flies);
        EXPECT_EQ(dynamic_cast<WyrItemTransitionGoToJournal*>(flight) != nullptr, c.toJournal);
        EXPECT_FALSE(hud->IsJournalRefreshPending()) << "not before the page has landed";
        // Skipping counts as landing, and that is what asks the button to look again.
        flight->Skip();
        EXPECT_TRUE(hud->IsJournalRefreshPending());
        // Ends the skipped flight before the next case; the rock flies in two cases in a row, and
        // the search must find one flight.
        Manager().CompleteAll(nullptr, nullptr);
    }

    auto hud = std::make_unique<WyrGameUI>();
    testkit::LogCapture log;
    // An unknown name is logged and an empty one names no page; neither may start a flight or
    // touch the button.
    study.StartJournalTransition("nowhere", "");
    study.StartJournalTransition("", "go_to_journal");
    EXPECT_FALSE(Manager().IsBusy());
    EXPECT_EQ(log.Count("Could not find item 'nowhere' in room for journal page transition!!", util::MSG_BADDATA), 1)
        << log.All();
    EXPECT_FALSE(hud->IsJournalRefreshPending()) << "without a journal nothing to look at";
    study.Clear();
}

} // namespace
} // namespace clicks
