/*
 * Sets up a room in which minigames can be opened, and two records that tell a test what ran.
 * Calls that reach the minigame kind land in the list behind Heard, and the MARK actions of a set
 * land in the fixture's marks when that set runs. A test opens a row by name through an overlay,
 * drives the overlay, and compares these lists. HolderTest points process-wide links, action rows
 * and notes at its own members, so its destructor must finish running work before it takes them
 * down. A fixture with rows of its own derives from it and reads them once this constructor is
 * done.
 */
#pragma once
// What the minigame holder tests share: a save store with the player
// "Ann", the policy object, the program's minigame links, a study room
// with test items, a kind that writes what it hears into a journal,
// marker action rows, and the rows of the minigame table the tests read.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/overlay_actions.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace holderkit {

using Lines = std::vector<std::string>;

// One list for the whole program, because a kind made by the factory has no way to reach the
// fixture. It outlives each test, so HolderTest empties it on construction.
inline Lines& Heard()
{
    static Lines journal;
    return journal;
}

// NextGame links rows into chains: a leads to b and b to c, which ends there. The rows selfish,
// ring1 with ring2, and loop1 with loop2 lead back to themselves, so following NextGame alone
// would not end; the loop pair also has no completion keywords. The taker row has a negative and a
// zero amount as rewards. The fixture registers only holder_kind, so a type such as
// late_failing_kind needs a registration of its own.
constexpr const char* kMinigames = R"(
Minigames = {
  { Name = "a", Type = "holder_kind", CompletionKeyword = "a_done", NextGame = "b" },
  { Name = "b", Type = "holder_kind", CompletionKeyword = "b_done", NextGame = "c" },
  { Name = "c", Type = "holder_kind", CompletionKeyword = "c_done" },
  { Name = "resets", Type = "holder_kind", ResetItem = "ra,rb[x]|rc" },
  { Name = "rounds", Type = "holder_kind", Rounds = 2, BGItems = "bg" },
  { Name = "deferred", Type = "holder_kind", OnHint = "hint_set", Parameters = "DeferredHint[1]" },
  { Name = "passive", Type = "holder_kind", OnHint = "hint_set", Parameters = "DeferredHint[1],PassiveHint[1]" },
  { Name = "opener", Type = "holder_kind" },
  { Name = "chain", Type = "holder_kind", NextGame = "s1", MultiSkip = "end", OnWinGame = "won_chain" },
  { Name = "s1", Type = "holder_kind", NextGame = "s2", RewardItem = "plain[2]", OnComplete = "s1_complete" },
  { Name = "s2", Type = "holder_kind", CompletionKeyword = "s2_done", OnComplete = "s2_complete" },
  { Name = "selfish", Type = "holder_kind", CompletionKeyword = "self_done", NextGame = "selfish" },
  { Name = "ring1", Type = "holder_kind", CompletionKeyword = "r1_done", NextGame = "ring2" },
  { Name = "ring2", Type = "holder_kind", CompletionKeyword = "r2_done", NextGame = "ring1" },
  { Name = "loop1", Type = "holder_kind", NextGame = "loop2", RewardItem = "plain" },
  { Name = "loop2", Type = "holder_kind", NextGame = "loop1" },
  { Name = "taker", Type = "holder_kind", RewardItem = "plain[-3],plain[0]" },
  { Name = "passing", Type = "holder_kind", Parameters = "passes" },
  { Name = "broken", Type = "no_such_kind" },
  { Name = "waits", Type = "holder_kind" },
  { Name = "instant", Type = "holder_kind", WinDelay = 0 },
  { Name = "clicks", Type = "holder_kind", ClickContinue = 1 },
  { Name = "blot", Type = "inkblot", CustomData = "no_blot.png", CompletionKeyword = "blot_done",
    OnStart = "blot_started" },
  { Name = "late", Type = "late_failing_kind", OnStart = "late_started" },
}
)";

// A kind with a play area of (0.1, 0.2)-(0.9, 0.8), complete once solved,
// that notes the clicks, drops and outside clicks it hears.
class HolderKind : public hom::HOMMinigameBase {
public:
    explicit HolderKind(hom::HOMRoom* playRoom) : HOMMinigameBase(playRoom) {}

    void ReadSettings() override
    {
        fullscreen = false;
        // Tests pick their points by these bounds. The fraction (0.05, 0.5) lies left of x 0.1 and
        // is outside, while pixel (620, 320) is about (0.45, 0.42) and is inside.
        boundsMin = {0.1f, 0.2f};
        boundsMax = {0.9f, 0.8f};
        passes = data->params.GetFlag("passes", false);
    }
    bool PassesOutsideClicks() override { return passes; }
    bool SupportsReset() override { return true; }
    // Completion rests on this flag alone. No click or drop sets it, so a test has to solve the
    // minigame itself.
    bool IsRoundComplete() override { return solved; }
    void UpdateProgress() override {}
    void OnComplete() override { Solve(); }
    // Only adds a note: the base class still decides what an outside click does and what is
    // returned.
    bool OnClickOutside() override
    {
        Heard().push_back("outside " + GetName());
        return HOMMinigameBase::OnClickOutside();
    }
    // Gives the same answer whichever item is hit, so a test tells items apart by the noted name.
    int32_t OnItemClick(hom::HOMGameItem* clicked) override
    {
        Heard().push_back("click " + hom::GetGameItem(clicked)->name);
        return 1;
    }
    int32_t OnItemDrop(hom::HOMGameItem* dropped) override
    {
        Heard().push_back("drop " + hom::GetGameItem(dropped)->name);
        return 1;
    }
    // Stores nothing and notes the row's name, which shows that a save was asked for and for which
    // row.
    bool SaveState(const hom::MinigameInfo* row) override
    {
        Heard().push_back("saves " + row->Name);
        return true;
    }
    bool StartRound(int32_t round) override
    {
        Heard().push_back("round " + std::to_string(round));
        // Without this a row with two rounds would count its second round as complete at once,
        // since the flag is still set from the first.
        solved = false;
        return true;
    }

    bool passes = false;
};

inline hom::HOMMinigameBase* MakeHolderKind(hom::HOMRoom* room) { return new HolderKind(room); }

// The study over which minigames open, the store, the policy and the
// program's links, as the program installs them.
class HolderTest : public ::testing::Test {
protected:
    // dir is declared before store, so the directory exists when its path is taken here.
    HolderTest() : store(dir.Path(), "save.dat")
    {
        itemkit::LoadItemTable();
        homkit::ReadRows<hom::MinigameData>(kMinigames);
        hom::HOMMinigameFactory::Instance().Register("holder_kind", &MakeHolderKind, true);
        // Marker actions write through this pointer into the fixture's own list, so it must be
        // cleared before the fixture ends.
        actionkit::notes = &marks;
        hom::InstallInventoryMaker();
        hom::HOMCheckpointManager::Get();
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        // The directory is new for each fixture, so Ann is the profile at index 0.
        store.SelectProfile(0);
        auto& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("MARK", &actionkit::Make<actionkit::NoteAction>, true);
        // The factory keeps looking into the kit's rows, so rows that Mark and Row add later in a
        // test are found as well.
        factory.SetRowSource(&kit.rows);
        hom::RegisterOverlayActionKinds();
        hom::MinigameLinks::Install(&hom::HOMMinigameHolderLinks::Get());
        hom::MinigameActionLinks::Install(&hom::HOMMinigameActionLinks::Get());
        room.name = "study";
        // Both records are emptied last, so that what the setup caused does not show up in a
        // test's checks.
        Heard().clear();
        log.Clear();
    }
    ~HolderTest() override
    {
        // A finished minigame's reward may still be up and its item flying.
        hom::HOMRewardPopup::Get().Flush();
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        // The stack is drained while the links, the row source and the marks are still installed,
        // because overlays on their way out may still use them.
        Drain();
        hom::MinigameLinks::Install(nullptr);
        hom::MinigameActionLinks::Install(nullptr);
        // Actions still running on the room's items are finished before the MARK kind, the rows
        // and the notes pointer are withdrawn below.
        for (hom::HOMItem* item : room.items)
            item->FinishAllActions();
        auto& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("MARK", nullptr, true);
        factory.SetRowSource(nullptr);
        actionkit::notes = nullptr;
        store.Reset();
    }

    static void Drain() { overlaykit::DrainStack(); }
    template <typename Test> static bool TickUntil(const Test& test) { return overlaykit::TickStackUntil(test); }
    // The open minigame overlay of the study, or null.
    hom::HOMMinigameOverlay* Open() { return hom::FindMinigameOverlay(&room); }

    // A marker row in the named set: it notes the text where it runs.
    void Mark(const std::string& set, const std::string& text) { kit.rows.Add({set, "MARK", "", -1.0f, text, "", ""}); }
    // Adds a row for an action key of the test's choice. Its var1 goes where Mark puts the text,
    // and the values left out are empty.
    void Row(const std::string& set, const std::string& key, const std::string& var1, const std::string& var2 = "",
             const std::string& var3 = "")
    {
        kit.rows.Add({set, key, "", -1.0f, var1, var2, var3});
    }
    void Keywords(const std::string& list) { store.SetKeywords(list, HOMGameRMS::KEYWORD_NOTIFY, &room); }
    // Takes the marks and leaves the list empty, so a second call returns just what ran since the
    // first. The swap keeps the list object that the notes pointer refers to.
    Lines Marks()
    {
        Lines taken;
        taken.swap(marks);
        return taken;
    }
    // The item is built from the design row plain and only this instance is renamed, so the kind
    // notes the given name. Place and size are in pixels.
    itemkit::TestItem* Item(const std::string& name, int32_t x, int32_t y, int32_t w = 40, int32_t h = 40)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(room, "plain", x, y, w, h);
        item->name = name;
        return item;
    }
    // A point in screen fractions from pixels.
    static math::Vec2 At(float x, float y) { return {x / 1366.0f, y / 768.0f}; }

    // At divides by these same two numbers, so the two have to change together or clicks given in
    // pixels miss their items.
    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    hom::HOMSysOpt policy;
    HOMGameRMS store;
    actionkit::Kit kit;
    Lines marks;
    testkit::LogCapture log;
    // Declared last and so destroyed first, while the store, the policy and the action kit still
    // exist.
    hom::HOMRoom room;
};

} // namespace holderkit
