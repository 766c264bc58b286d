// The effect item with recording effects: one placed by a layout through
// the "effect" kind, and those the room spawns over an item the way the
// hints and the actions ask for them. Covered: an effect that ends by
// itself leaves its item done (or, spawned, out of the room) and calls back
// once; picking up the item an effect follows sends the effect away, or
// ends it at once when the same click opens a minigame or a story; an item
// hidden for a moment keeps its effect; a new image replaces the effect;
// an effect the effect table does not know is reported and not spawned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/rooms/hom_room.h"
#include "hom/services/hom_room_dressing_links.h"
#include "hom/save/item_save_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/hom/support/effect_kit.h"
#include "tests/support/log_capture.h"

namespace {

using effectkit::Lines;
using itemkit::TestItem;

class EffectItemTest : public ::testing::Test {
protected:
    EffectItemTest()
    {
        kindskit::LoadTables();
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        hom::RoomDressingActionLinks::Install(&hom::HOMRoomDressingLinks::Get());
        room.name = "study";
        effects.seconds["burst"] = 1.0f;
    }
    ~EffectItemTest() override
    {
        room.Clear();
        hom::RoomDressingActionLinks::Install(nullptr);
    }

    // An effect item as a room layout makes it: "name[effect:param]".
    hom::HOMItemEffect* Place(const std::string& spec)
    {
        std::string name, kind, param;
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        auto* effectItem = dynamic_cast<hom::HOMItemEffect*>(item);
        if (!effectItem) {
            delete item;
            return nullptr;
        }
        effectItem->Init(name, "", 100, 100, 50, 50, 5, param);
        room.AddItem(effectItem);
        return effectItem;
    }
    // The effect item over the item, as a hint sparkle asks for it.
    hom::HOMItemEffect* SpawnOver(hom::HOMItem* item, const std::string& effect)
    {
        if (!hom::RoomDressingActionLinks::Current().SpawnEffectOnItem(&room, effect, item, item->layer - 1,
                                                                        nullptr))
            return nullptr;
        return Spawned();
    }
    // The room's newest effect item.
    hom::HOMItemEffect* Spawned()
    {
        for (auto at = room.items.rbegin(); at != room.items.rend(); ++at)
            if (auto* effectItem = dynamic_cast<hom::HOMItemEffect*>(*at))
                return effectItem;
        return nullptr;
    }
    bool InRoom(const hom::HOMItem* item) const
    {
        return std::find(room.items.begin(), room.items.end(), item) != room.items.end();
    }
    static void CountFinish(hom::HOMItemEffect*, void* count) { ++*static_cast<int*>(count); }

    itemkit::ScreenSize screen{1000, 500};
    kindskit::KindServices services;
    effectkit::TestEffects effects;
    testkit::LogCapture log;
    hom::HOMRoom room;
};

TEST_F(EffectItemTest, AnEffectThatEndsByItselfLeavesItsItemDoneAndCallsBackOnce)
{
    hom::HOMItemEffect* placed = Place("fireworks[effect:burst]");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetKindName(), "effect");
    EXPECT_EQ(effects.journal, (Lines{"burst made", "burst start"})) << "the parameter names the effect";
    int finishes = 0;
    placed->finished = &CountFinish;
    placed->finishedUser = &finishes;
    TestItem* chest = itemkit::AddTestItem(room, "chest", 300, 100, 100, 100);
    hom::HOMItemEffect* spawned = SpawnOver(chest, "burst");
    ASSERT_NE(spawned, nullptr);

    for (int frame = 0; frame < 30; ++frame)
        room.Tick(0.05f);
    EXPECT_EQ(finishes, 1) << "called back once";
    EXPECT_EQ(placed->effect, nullptr) << "the effect is let go";
    EXPECT_FALSE(placed->Active) << "done";
    const hom::ItemSave* record = hom::HOMItemSaveData::Current().FindRecord("study", "fireworks");
    ASSERT_NE(record, nullptr) << "the save data knows it is done";
    EXPECT_FALSE(record->active);
    EXPECT_TRUE(InRoom(placed));
    EXPECT_FALSE(InRoom(spawned)) << "a spawned effect leaves the room once it has ended";
    EXPECT_EQ(hom::HOMItemSaveData::Current().FindRecord("study", "burst"), nullptr)
        << "a passing effect is no part of the save";
    EXPECT_EQ(std::count(effects.journal.begin(), effects.journal.end(), "burst deleted"), 2);
}

TEST_F(EffectItemTest, PickingUpTheFollowedItemSendsItsEffectAwayOrEndsItForAnOverlay)
{
    enum Pick { kPressChest, kPressOther, kDrag, kCombine };
    struct Case {
        const char* what;
        Pick pick;
        int32_t overlay; // the overlay the same click opens; 0 for none
        const char* end; // what the effect is told; empty for nothing
    };
    const Case cases[] = {
        {"pressed", kPressChest, 0, "expire"},
        {"pressed, and the click opens a minigame", kPressChest, hom::ItemEffectLinks::kMinigameOverlay, "finish"},
        {"pressed, and the click opens a story", kPressChest, hom::ItemEffectLinks::kStoryOverlay, "finish"},
        {"pressed, and the click opens another overlay", kPressChest, 2, "expire"},
        {"dragged", kDrag, 0, "expire"},
        {"combined", kCombine, 0, "expire"},
        {"another item pressed, and a minigame opens", kPressOther, hom::ItemEffectLinks::kMinigameOverlay, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestItem* chest = itemkit::AddTestItem(room, "chest", 300, 100, 100, 100);
        TestItem* other = itemkit::AddTestItem(room, "knob", 600, 100, 100, 100);
        hom::HOMItemEffect* glint = SpawnOver(chest, "glint");
        ASSERT_NE(glint, nullptr);
        room.Tick(0.05f);
        effects.journal.clear();
        hom::HOMItemRegistry& registry = hom::HOMItemRegistry::Get();
        if (c.pick == kPressChest || c.pick == kPressOther)
            room.OnPointerButton(1, (c.pick == kPressChest ? chest : other)->GetCenter(true));
        else
            registry.Notify(c.pick == kDrag ? hom::HOMItemRegistry::kDragged : hom::HOMItemRegistry::kCombined, chest);
        if (c.overlay)
            effects.ShowOverlay(c.overlay);
        room.OnPointerButton(0, chest->GetCenter(true));
        room.Tick(0.05f);
        room.Tick(0.05f);
        EXPECT_EQ(effects.journal, c.end[0] ? Lines{std::string("glint ") + c.end} : Lines{});
        EXPECT_EQ(glint->followed, c.end[0] ? nullptr : chest);
        room.Clear();
    }
}

TEST_F(EffectItemTest, AnItemHiddenForAMomentKeepsTheEffectThatFollowsIt)
{
    struct Case {
        const char* what;
        bool hiddenAtStart; // temporarily, when the effect is spawned
        bool hiddenLater;   // temporarily, after a tick
        bool shownLater;    // visible again after a tick
        bool follows;
    };
    const Case cases[] = {
        {"hidden for a moment all along", true, true, false, true},
        {"shown, then hidden for a moment", false, true, false, false},
        {"hidden for a moment, then shown", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestItem* chest = itemkit::AddTestItem(room, "chest", 300, 100, 100, 100);
        chest->TempInvisible = c.hiddenAtStart;
        hom::HOMItemEffect* glint = SpawnOver(chest, "glint");
        ASSERT_NE(glint, nullptr);
        room.Tick(0.05f);
        chest->TempInvisible = c.hiddenLater;
        chest->pos = chest->pos + math::Vec2(0.1f, 0.0f);
        room.Tick(0.05f);
        EXPECT_EQ(glint->followed != nullptr, c.follows);
        EXPECT_EQ(effects.last->stopping, !c.follows);
        if (c.follows) {
            EXPECT_FLOAT_EQ(glint->pos.x, chest->pos.x) << "on the item's rectangle";
        }
        room.Clear();
    }
}

TEST_F(EffectItemTest, ANewImageReplacesTheEffectAndAnUnknownOneIsReported)
{
    hom::HOMItemEffect* placed = Place("fireworks[effect:glint]");
    ASSERT_NE(placed, nullptr);
    placed->SetImage("sparkle");
    EXPECT_EQ(effects.journal, (Lines{"glint made", "glint start", "glint deleted", "sparkle made", "sparkle start"}))
        << "the old one goes at once, without fading";

    effects.unknown.insert("nope");
    placed->SetImage("nope");
    EXPECT_EQ(log.Count("Unable to create item effect nope !!!", util::MSG_WARNING), 1);
    EXPECT_EQ(placed->effect, nullptr);
    EXPECT_FALSE(placed->HitTest(placed->GetCenter(true))) << "an effect item is never hit";

    TestItem* chest = itemkit::AddTestItem(room, "chest", 300, 100, 100, 100);
    const size_t before = room.items.size();
    EXPECT_EQ(SpawnOver(chest, "nope"), nullptr);
    EXPECT_EQ(room.items.size(), before) << "the room keeps no effect item without an effect";
}

} // namespace
