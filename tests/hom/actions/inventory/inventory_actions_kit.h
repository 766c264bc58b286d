#pragma once
// What the inventory action tests share: a small room ("hall") whose items
// Key, Coin and Vase stand on the floor, the current profile's inventory,
// the kinds registered as the program registers them, named action sets,
// and recording stand-ins for the item sounds, the item transitions, the
// room's found step, the drag item and the pick-up set HIDE_ITEM. Every
// stand-in writes one line per call into one journal, so a test reads what
// happened in order.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/kinds/inventory_action_links.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace invactions {

// Item sounds as "sound:<record>:<event>".
class RecordingSounds : public hom::ItemServices {
public:
    explicit RecordingSounds(std::vector<std::string>* journal);
    ~RecordingSounds() override;
    RecordingSounds(const RecordingSounds&) = delete;
    RecordingSounds& operator=(const RecordingSounds&) = delete;
    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool fallback) override;

private:
    std::vector<std::string>* journal_;
};

// Transitions start only when the test says so; the cursor carries what
// the test puts there.
class RecordingLinks : public hom::InventoryActionLinks {
public:
    explicit RecordingLinks(std::vector<std::string>* journal);
    ~RecordingLinks() override;
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    bool StartRecordTransition(const std::string& transition, const hom::ItemInfo* record, hom::HOMRoom* room) override;
    bool StartItemTransition(hom::HOMRoom* room, hom::HOMItem* item, const std::string& transition) override;
    void ItemFound(hom::HOMRoom* room, const std::string& name) override;
    const hom::ItemInfo* CarriedRecord() override { return carried; }
    void ReleaseCarried(bool putBack) override;

    bool transitions = false;
    const hom::ItemInfo* carried = nullptr;

private:
    std::vector<std::string>* journal_;
};

using Lines = std::vector<std::string>;

// One row set run in the room and what it left behind: the inventory's
// counts, the journal and the log lines.
struct Step {
    std::string set;
    std::string counts;
    Lines journal;
    Lines logged;
};

class InventoryActionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A named set of one row.
    void Row(const std::string& name, const std::string& key, const std::string& itemID, const std::string& var1 = "",
             const std::string& var2 = "", const std::string& var3 = "");
    // Runs the set in the room, as a room's action list runs it.
    void Run(const std::string& name);
    // Makes the set's actions without a room and runs them.
    void RunWithoutRoom(const std::string& name, hom::HOMItem* item);
    // Runs each step's set in the room and checks what it left behind.
    void Play(const std::vector<Step>& steps);

    // "Key 1, Coin 3, Lamp 1/2 ..." for every item the inventory lists,
    // with the uses of a multi-use item after the slash and a "~" when a
    // temporary use can still be undone.
    std::string Counts() const;
    // The journal so far, emptied.
    std::vector<std::string> Journal();
    // The text of every log line so far, emptied.
    std::vector<std::string> Logged();

    hom::InventoryEntry* Entry(const std::string& name) const { return inventory().FindEntry(name); }
    static hom::HOMInventory& inventory() { return hom::HOMInventory::Current(); }

    itemkit::ScreenSize screen{1366, 768};
    hom::HOMSysOpt policy;
    actionkit::Kit kit;
    std::vector<std::string> journal;
    RecordingSounds sounds{&journal};
    RecordingLinks links{&journal};
    testkit::LogCapture log;
    // Last, so that its items and their actions go while the stand-ins live.
    hom::HOMRoom room;
    hom::HOMItem* key = nullptr;
    hom::HOMItem* coin = nullptr;
    hom::HOMItem* vase = nullptr;
};

} // namespace invactions
