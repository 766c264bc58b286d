// The hall as a player plays it, by clicks through the window only: a
// profile made, the menu's play button, the three finds clicked off the
// floor into the inventory bar, the two key halves put together in the bar,
// the key made from them used on the chest, the hint button, and the cursor
// over an item and over the bare wall; the open chest's note comes into
// the journal with the study chest's combination. Quitting and starting
// again finds the profile back in the hall with its inventory, the open chest and the
// completed checkpoints, read from the save file. Each step is checked on
// screenshots as well as in the game's state, and the log holds no error.
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/window_cursor.h"
#include "engine/lang/str_man.h"
#include "engine/num/combination_set.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "game/hud/wyr_game_ui.h"
#include "game/states/wyr_game_state.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/story/story_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/game/game_run.h"
#include "tests/support/log_capture.h"

namespace {

using namespace gametest;

// A place in the hall, given in the scene's pixels (data/hall/hall.lua).
struct HallPlace {
    const char* item;
    float x, y; // the centre
    float X() const { return x / kWidth; }
    float Y() const { return y / kHeight; }
    // The colours of a square around the centre.
    std::vector<double> In(const Shot& shot) const { return shot.Mean(X() - 0.02f, Y() - 0.02f, 0.04f, 0.04f); }
};

// The bow is a ring: a click goes on its metal, beside the hole.
constexpr HallPlace kKeyBow{"hall_key_bow", 672.0f, 598.0f};
constexpr HallPlace kKeyBlade{"hall_key_blade", 1040.0f, 610.0f};
constexpr HallPlace kOilCan{"hall_oil_can", 808.0f, 568.0f};
constexpr HallPlace kChest{"hall_chest", 278.0f, 558.0f};
constexpr HallPlace kLamp{"hall_lamp", 928.0f, 486.0f};
constexpr HallPlace kWall{"", 27.0f, 15.0f};

// Colours this far apart (summed over the channels) are different pictures.
constexpr double kChanged = 10.0;

class WyrHallTest : public GameRunTest {
protected:
    static hom::HOMItem* RoomItem(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? hom::FindItemByName(room->items, name) : nullptr;
    }

    static std::string StateOf(const char* name)
    {
        const hom::HOMItem* item = RoomItem(name);
        return item && item->state ? item->state->GetStateName() : std::string();
    }

    static bool CheckpointDone(const char* name) { return hom::HOMCheckpointManager::Get().IsDone(name, false, false); }

    // The name of the cursor the window shows.
    static std::string CursorShown()
    {
        const CursorData* cursor = WindowCursor::Get().Current();
        return cursor ? cursor->name : std::string();
    }

    // The colours of a slot's icon.
    static std::vector<double> IconIn(const Shot& shot, const hom::InventorySlot& slot)
    {
        const ui::UIWidget* icon = slot.iconWidget;
        return shot.Mean(icon->GetPos().x, icon->GetPos().y, icon->GetSize().x, icon->GetSize().y);
    }

    // The menu's play button into the room, then a shot of the room once
    // it has run a few frames with the pointer resting over the bare wall.
    void AddPlaySteps(Player& player, std::string& room, Shot& shot)
    {
        AddPlay(player);
        auto frames = std::make_shared<int>(0);
        player.Add("a shot of the room", [&player, &room, &shot, frames] {
            hom::HOMRoom* current = RoomInPlay();
            // The first goal is announced once the story a new game opens
            // with is over: the shot waits until its banner has gone.
            if (!current || (*frames == 0 && !NoGoalBanner()))
                return false;
            room = current->name;
            if (*frames == 0)
                MoveTo(kWall.X(), kWall.Y());
            if (++*frames == 10)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }

    // The pointer over an item, then over the bare wall: the cursor each
    // time, once the room has shown one.
    static void AddCursorSteps(Player& player, const HallPlace& item, std::string& overItem, std::string& overWall)
    {
        player.Add(std::string("the pointer over the ") + item.item, [item] {
            MoveTo(item.X(), item.Y());
            return true;
        });
        player.Add("the cursor over the item", [&overItem, item] {
            overItem = CursorShown();
            return !overItem.empty() && RoomItem(item.item) && RoomInPlay()->IsHovered(RoomItem(item.item));
        });
        player.Add("the pointer over the wall", [] {
            MoveTo(kWall.X(), kWall.Y());
            return true;
        });
        player.Add("the cursor over the wall", [&overWall, &overItem] {
            overWall = CursorShown();
            return overWall != overItem;
        });
    }

    // A find clicked off the floor: in the inventory, then on shots gone
    // from its place and its icon in its slot (its flight into the bar over).
    static void AddFind(Player& player, const HallPlace& find, const Shot& before, Shot& after)
    {
        player.Add(std::string("the ") + find.item + " clicked", [&player, find] {
            player.Click(find.X(), find.Y());
            return true;
        });
        player.Add(std::string("the ") + find.item + " in the inventory",
                   [find] { return HasFind(find.item) && SlotOf(find.item) && Settled(); });
        player.AddShotUntil(std::string("a shot of the ") + find.item + " in its slot", after,
                            [find, &before](const Shot& shot) {
                                const hom::InventorySlot* slot = SlotOf(find.item);
                                return slot && Distance(find.In(shot), find.In(before)) > kChanged &&
                                       Distance(IconIn(shot, *slot), IconIn(before, *slot)) > kChanged;
                            });
    }

    // The error lines logged from the play button on (the menu's own are
    // other tests' business).
    std::string PlayForErrors(Player& player) { return TextsAt(PlayLogged(player), {util::MSG_ERROR}); }
};

TEST_F(WyrHallTest, ThePlayersWayThroughTheHallIsKeptAcrossARestart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    Shot menu;
    player.AddShotUntil("a shot of the menu", menu, [](const Shot&) { return true; });
    std::string room;
    Shot hall;
    AddPlaySteps(player, room, hall);
    std::string recorded;
    AddSavedRoom(player, recorded);
    std::string cursorOverItem, cursorOverWall;
    AddCursorSteps(player, kKeyBow, cursorOverItem, cursorOverWall);

    // Three finds, each from the floor into the bar.
    Shot bowFound, bladeFound, canFound;
    AddFind(player, kKeyBow, hall, bowFound);
    AddFind(player, kKeyBlade, hall, bladeFound);
    AddFind(player, kOilCan, hall, canFound);

    // The bow of the key taken from the bar and dropped on its blade's slot.
    AddTakeFromSlot(player, kKeyBow.item);
    player.Add("the bow dropped on the blade's slot", [&player] {
        player.Click(SlotOf(kKeyBlade.item)->mainWidget);
        return true;
    });
    player.Add("the chest's key made from the halves", [] {
        return HasFind("chest_key") && SlotOf("chest_key") && !HasFind(kKeyBow.item) && !HasFind(kKeyBlade.item) &&
               Carried().empty() && Settled();
    });
    Shot keyMade;
    player.AddShotUntil("a shot of the chest's key in its slot", keyMade, [&hall](const Shot& shot) {
        const hom::InventorySlot* slot = SlotOf("chest_key");
        return slot && Distance(IconIn(shot, *slot), IconIn(hall, *slot)) > kChanged;
    });

    // The key used on the chest: the chest opens.
    AddTakeFromSlot(player, "chest_key");
    player.Add("the key used on the chest", [&player] {
        player.Click(kChest.X(), kChest.Y());
        return true;
    });
    player.Add("the chest open", [] {
        return StateOf(kChest.item) == "hall_chest_open" && !HasFind("chest_key") && Carried().empty();
    });
    Shot chestOpen;
    player.AddShotUntil("a shot of the open chest", chestOpen,
                 [&hall](const Shot& shot) { return Distance(kChest.In(shot), kChest.In(hall)) > kChanged; });
    // The keeper's note in the chest comes into the journal, new: it tells
    // the study chest's combination, the numbers its lock is worked with.
    std::string note, noteMessage;
    bool noteNew = false, chestStays = false;
    std::vector<int32_t> combination;
    player.Add("the chest's note in the journal", [&] {
        const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
        const hom::HOMJournalPage* page = journal ? journal->FindPage("chest_note", nullptr) : nullptr;
        if (!page || page->GetInfo()->pages.empty() || hom::HOMItemTransitionManager::Get().IsBusy() || !Settled())
            return false;
        noteNew = page->CountNew() > 0;
        noteMessage = Widget(WyrGameUI::kTooltipText)->GetDisplayText();
        const hom::HOMItem* chest = RoomItem(kChest.item);
        chestStays = chest && chest->IsVisible();
        note = util::WideToUtf8(lang::StrMan::Instance().GetString(page->GetInfo()->pages.front().Body, u""));
        num::CombinationSet lock;
        if (lock.Load(hom::MinigameData::Get().Find("chest_lock")->CustomData))
            for (int32_t n = 0; n < lock.Combinations().front()->GetCount(); ++n)
                combination.push_back(lock.Combinations().front()->GetValue(n));
        return true;
    });

    // The hint button points at the dark lamp, which the oil can in the bar
    // lights: the lamp glows.
    Shot beforeHint;
    player.AddShotUntil("a shot before the hint", beforeHint, [](const Shot&) { return true; });
    player.Add("the hint button", [&player] {
        player.Click(Widget("hintbtn"));
        return true;
    });
    std::string hinted;
    player.Add("a hint shown", [&] {
        hinted = RoomInPlay() ? RoomInPlay()->lastHinted[room] : std::string();
        return !hinted.empty();
    });
    bool lampGlows = false;
    player.Add("the hinted lamp", [&] {
        const hom::HOMItem* lamp = RoomItem(kLamp.item);
        lampGlows = lamp && lamp->glowForced;
        return true;
    });
    Shot hint;
    // The glow may fade in: shots until it shows.
    player.AddShotUntil("a shot of the hint", hint,
                 [&beforeHint](const Shot& shot) { return Distance(kLamp.In(shot), kLamp.In(beforeHint)) > kChanged; });
    player.AddQuit();

    EXPECT_EQ(PlayForErrors(player), "") << "no error in the hall";
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(room, WyrGameState::kFirstRoom) << "a new profile begins in the hall";
    EXPECT_EQ(recorded, WyrGameState::kFirstRoom);

    ASSERT_EQ(hall.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(hall.height, static_cast<uint32_t>(kHeight));
    ASSERT_EQ(menu.width, hall.width);
    // The hall's wall replaces the menu's background.
    const auto wall = hall.Mean(0.02f, 0.05f, 0.1f, 0.2f);
    EXPECT_GT(Distance(wall, menu.Mean(0.02f, 0.05f, 0.1f, 0.2f)), kChanged) << "the hall's background is drawn";
    // The painting, the door and the chest stand out from the wall and
    // floor beside them.
    EXPECT_GT(Distance(hall.Mean(0.43f, 0.12f, 0.13f, 0.25f), hall.Mean(0.26f, 0.12f, 0.13f, 0.25f)), kChanged)
        << "the painting's layer is drawn";
    EXPECT_GT(Distance(hall.Mean(0.8f, 0.25f, 0.12f, 0.2f), hall.Mean(0.66f, 0.25f, 0.12f, 0.2f)), kChanged)
        << "the door's layer is drawn";
    EXPECT_GT(Distance(hall.Mean(0.13f, 0.6f, 0.14f, 0.2f), hall.Mean(0.32f, 0.6f, 0.1f, 0.2f)), kChanged)
        << "the chest's layer is drawn";
    // The inventory bar's slots and the hint button over the room's floor
    // beside the bar.
    const auto floor = hall.Mean(0.95f, 0.89f, 0.045f, 0.08f);
    EXPECT_GT(Distance(hall.Mean(0.13f, 0.89f, 0.07f, 0.08f), floor), kChanged) << "the inventory bar is drawn";
    EXPECT_GT(Distance(hall.Mean(0.015f, 0.9f, 0.03f, 0.06f), floor), kChanged) << "the hint button is drawn";

    EXPECT_NE(cursorOverItem, cursorOverWall) << "the cursor changes over what can be clicked";
    EXPECT_TRUE(noteNew) << "the note waits in the journal to be read";
    EXPECT_EQ(noteMessage, "A note lay in the chest: it is in your journal now.");
    EXPECT_TRUE(chestStays) << "the open chest stays where it stands";
    EXPECT_FALSE(combination.empty()) << "the lock's combination read";
    size_t at = 0;
    for (const int32_t number : combination) {
        at = note.find(std::to_string(number), at);
        EXPECT_NE(at, std::string::npos) << "the lock's number " << number << ", in its turn: " << note;
        if (at != std::string::npos)
            ++at;
    }
    EXPECT_EQ(hinted, kLamp.item) << "the hint points at the lamp, which the oil can in the bar lights";
    EXPECT_TRUE(lampGlows);
    EXPECT_GT(Distance(kLamp.In(hint), kLamp.In(beforeHint)), kChanged) << "the lamp drawn glowing";

    // The second start reads the profile's room, inventory, item states and
    // checkpoints from the save file, and the play button returns to them.
    Player second;
    ThroughBootToMenu(second);
    std::string saved;
    AddSavedRoom(second, saved);
    std::string again;
    Shot back;
    AddPlaySteps(second, again, back);
    std::vector<std::string> kept;
    std::string chestState;
    bool keyMadeDone = false, chestOpenDone = false;
    second.Add("the state from the save", [&] {
        for (const char* name : {"hall_oil_can", "hall_key_bow", "hall_key_blade", "chest_key"})
            if (HasFind(name))
                kept.push_back(name);
        chestState = StateOf(kChest.item);
        keyMadeDone = CheckpointDone("make_chest_key");
        chestOpenDone = CheckpointDone("open_hall_chest");
        return true;
    });
    second.AddQuit();
    EXPECT_EQ(PlayForErrors(second), "") << "no error in the hall after the restart";
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(saved, WyrGameState::kFirstRoom);
    EXPECT_EQ(again, WyrGameState::kFirstRoom);
    EXPECT_EQ(kept, std::vector<std::string>{"hall_oil_can"}) << "the oil can kept; the key halves and the key used up";
    EXPECT_EQ(chestState, "hall_chest_open");
    EXPECT_TRUE(keyMadeDone) << "the checkpoint make_chest_key stays completed";
    EXPECT_TRUE(chestOpenDone) << "the checkpoint open_hall_chest stays completed";
    EXPECT_LT(Distance(back.Mean(0.02f, 0.05f, 0.1f, 0.2f), wall), 1.0) << "the same room drawn again";
    // The shots of the first run have the pointer over the places they
    // show; those of the second one are compared with the hall as it began.
    EXPECT_GT(Distance(kChest.In(back), kChest.In(hall)), kChanged) << "the chest drawn open again";
    for (const HallPlace& find : {kKeyBow, kKeyBlade, kOilCan})
        EXPECT_GT(Distance(find.In(back), find.In(hall)), kChanged) << find.item << " stays off the floor";
}

} // namespace
