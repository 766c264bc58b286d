#pragma once
// What the click, drag item, combination and prerequisite tests share: the
// design tables (read once per program), a player profile whose inventory
// is current, a room that records the texts it is asked to show, the
// program's item services with the sounds recorded, item-use links that
// record effects, journal entries and transitions, a recording action kind
// for every action set the tests name, and the registry's and inventory's
// events in the same journal.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "hom/actions/core/hom_action.h"
#include "hom/services/hom_item_services.h"
#include "hom/items/item_use_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/support/temp_dir.h"

namespace clicks {

using Journal = std::vector<std::string>;

// One journal for the whole fixture.
Journal& Events();

class Policy : public hom::HOMSysOpt {
public:
    bool UsesClickRetry() override { return retry; }
    bool AllowsCarriedCombination() override { return carriedCombination; }
    bool ReleasesOnEmptyClick() override { return releasesOnEmpty; }
    bool retry = false;
    bool carriedCombination = true;
    bool releasesOnEmpty = true;
};

class Room : public hom::HOMRoom {
public:
    void ShowText(const std::string& text, float seconds, int32_t mode) override
    {
        Events().push_back("text " + text + " " + std::to_string(static_cast<int>(seconds)) + " " +
                           std::to_string(mode));
    }
};

class Services : public hom::HOMItemServices {
public:
    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool generic) override;
};

class Links : public hom::ItemUseLinks {
public:
    bool StartItemTransition(const std::string& name, hom::HOMItem* item) override;
    bool StartGoInventory(hom::HOMRoom* room, const hom::ItemInfo* record) override;
    void SpawnEffect(hom::HOMRoom* room, const std::string& effect, hom::HOMItem* item) override;
    void AddJournalEntry(const std::string& entry) override;
    bool transitions = false;
};

// Every action set a test names runs one NOTE row that writes
// "action <set> on <item>" into the journal; HIDE_ITEM hides its item too.
class NoteAction : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

class ClicksTest : public ::testing::Test {
public:
    ClicksTest();
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A test item of the record of that name, w x h pixels at (x, y).
    hom::HOMItem* Add(const std::string& name, int32_t x, int32_t y, int32_t w = 100, int32_t h = 100,
                      int32_t layer = 0);
    hom::HOMInventory& Inventory();
    // Adds the items to the current inventory (one unit each unless given).
    void Give(const std::string& name, int32_t count = 1);
    // Gives one unit and puts it on the cursor, with the journal cleared.
    void Carry(const std::string& name);
    const hom::ItemInfo* Record(const std::string& name);
    // Gives the current inventory a bar of four slots at (0.1 * n, 0.85),
    // 0.05 wide, for slots n = 1..4, filled at once.
    void ShowBar();
    // The centre of the bar's slot n (from 1).
    static math::Vec2 SlotCentre(int32_t n);
    // Clicks down and up at the pixel.
    void Click(int32_t x, int32_t y);
    static math::Vec2 At(int32_t x, int32_t y);
    // The journal since the last call.
    Journal Take();

    itemkit::ScreenSize screen{1000, 800};
    Policy policy;
    testkit::TempDir folder;
    std::unique_ptr<savedkit::PlayerStore> store;
    Services services;
    Links links;
    actionkit::Kit actions;
    Room room;
    std::unique_ptr<ui::UIWidget> bar;
};

} // namespace clicks
