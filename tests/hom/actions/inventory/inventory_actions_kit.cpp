#include "tests/hom/actions/inventory/inventory_actions_kit.h"

#include <memory>

#include "hom/actions/core/action_list.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/inventory_actions.h"
#include "hom/items/hom_item.h"
#include "hom/save/profile_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"

namespace invactions {

namespace {

// Key and Coin are findable (Coin stacks up to 200); Shard holds up to
// three; a Lamp is used three times before it is gone; the room's Vase has
// no record.
constexpr const char* kItems = R"(
Items = {
  { Name = "Key", IsInventory = 1, IsVisible = 1, IsActive = 1, FlyInFX = "sparkle[0.5]" },
  { Name = "Coin", IsInventory = 1, IsMultiItem = 1, MaxQuantity = 200, IsVisible = 1, IsActive = 1 },
  { Name = "Shard", IsInventory = 1, MaxQuantity = 3 },
  { Name = "Lamp", IsInventory = 1, ReuseQuantity = 3 },
}
)";

// TearDown() clears the factory from this list, so a kind that SetUp() registers but that is
// missing here would stay registered for later tests.
constexpr const char* kKinds[] = {"ADD_INVENTORY", "ADD_INVENTORY_INSTANT", "REMOVE_INVENTORY",
                                  "TEMP_REMOVE_INVENTORY", "CLEAR_MOUSE", "HIDE_ITEM"};

// The factory takes a plain function, which cannot carry a journal of its own, so the pointer
// lives here. It is valid between SetUp() and TearDown().
std::vector<std::string>* hideJournal = nullptr;

// The pick-up set's kind, as the item fades register it.
class HideStandIn : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override
    {
        // Setting done ends the action within its own start, so the hide line lands in the journal
        // at that very point; "-" marks a call without an item.
        hideJournal->push_back("hide:" + (item ? item->name : std::string("-")));
        done = true;
    }
};

hom::HOMAction* MakeHide(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room)
{
    return new HideStandIn(item, row, room);
}

} // namespace

RecordingSounds::RecordingSounds(std::vector<std::string>* journal) : journal_(journal) { hom::SetItemServices(this); }

RecordingSounds::~RecordingSounds() { hom::SetItemServices(nullptr); }

void RecordingSounds::PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool)
{
    journal_->push_back("sound:" + record->name + ":" + std::to_string(event));
}

RecordingLinks::RecordingLinks(std::vector<std::string>* journal) : journal_(journal)
{
    hom::InventoryActionLinks::Install(this);
}

RecordingLinks::~RecordingLinks() { hom::InventoryActionLinks::Install(nullptr); }

// A refused transition writes no line, so a "fly" entry means that one started. The room's name is
// read only in that case.
bool RecordingLinks::StartRecordTransition(const std::string& transition, const hom::ItemInfo* record,
                                           hom::HOMRoom* room)
{
    if (transitions)
        journal_->push_back("fly:" + record->name + ":" + transition + ":" + room->name);
    return transitions;
}

bool RecordingLinks::StartItemTransition(hom::HOMRoom* room, hom::HOMItem* item, const std::string& transition)
{
    if (transitions)
        journal_->push_back("fly-item:" + item->name + ":" + transition + ":" + room->name);
    return transitions;
}

void RecordingLinks::ItemFound(hom::HOMRoom* room, const std::string& name)
{
    journal_->push_back("found:" + name + ":" + room->name);
}

// Empties the cursor either way but leaves the inventory entry's onCursor flag alone, so a test
// can see who resets it.
void RecordingLinks::ReleaseCarried(bool putBack)
{
    journal_->push_back(putBack ? "release:put-back" : "release:drop");
    carried = nullptr;
}

void InventoryActionsTest::SetUpTestSuite()
{
    homkit::ReadRows<hom::ItemData>(kItems);
    // Read before any capture: the demo has no macro table.
    hom::ActionMacroData::Get();
}

void InventoryActionsTest::SetUp()
{
    // Comes before any row can run, because HideStandIn writes through this pointer without
    // checking it.
    hideJournal = &journal;
    hom::RegisterInventoryActionKinds();
    hom::HOMActionFactory::Get().RegisterAction("HIDE_ITEM", &MakeHide, true);
    hom::HOMActionFactory::Get().SetItemFinder(&hom::FindActionTarget);
    // The maker has to be in place before the profile is created, since the subgame's inventory
    // comes from it; the assertion below stops the test if there is none.
    hom::InstallInventoryMaker();
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    profiles.Put(new hom::ProfileInfo("Ann"), 0);
    profiles.Select(0);
    ASSERT_NE(profiles.GetCurrent()->currentSubgame->inventory, nullptr);
    room.name = "hall";
    key = itemkit::AddTestItem(room, "Key", 200, 100, 60, 40);
    coin = itemkit::AddTestItem(room, "Coin", 400, 100, 20, 20);
    vase = itemkit::AddTestItem(room, "Vase", 600, 100, 80, 120);
    // Drops whatever the setup itself logged, so the first step sees only its own messages.
    log.Clear();
}

void InventoryActionsTest::TearDown()
{
    // The room is a member and outlives TearDown(), so its items' actions are ended here, while
    // the profile, the kinds and the hide journal still exist.
    for (hom::HOMItem* item : room.items)
        item->FinishAllActions();
    hom::HOMProfileData::Get().Clear();
    hom::SubgameBlockMakers::Get().inventory = nullptr;
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    // Registering a null callback is how a kind is taken out again.
    for (const char* kind : kKinds)
        factory.RegisterAction(kind, nullptr, true);
    factory.SetItemFinder(nullptr);
    hideJournal = nullptr;
}

void InventoryActionsTest::Row(const std::string& name, const std::string& key, const std::string& itemID,
                               const std::string& var1, const std::string& var2, const std::string& var3)
{
    // The delay of -1 makes the action start at once. Repeated calls with one name add further
    // rows to the same set.
    kit.rows.Add({name, key, itemID, -1.0f, var1, var2, var3});
}

void InventoryActionsTest::Run(const std::string& name) { room.RunNamedActions(name, nullptr); }

void InventoryActionsTest::RunWithoutRoom(const std::string& name, hom::HOMItem* item)
{
    // The list is local, so anything still on it goes when this returns.
    hom::ActionList list;
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet(name, nullptr, item))
        list.Place(action, false);
}

void InventoryActionsTest::Play(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        SCOPED_TRACE(step.set);
        // The set runs before the three reads below; Journal() and Logged() empty what they
        // return, so the next step starts clean.
        Run(step.set);
        EXPECT_EQ(Counts(), step.counts);
        EXPECT_EQ(Journal(), step.journal);
        EXPECT_EQ(Logged(), step.logged);
    }
}

// Entries with a count of 0 are listed too. A Lamp with a ReuseQuantity of 3, used once and only
// for the time being, reads "Lamp 1/1~"; a Coin gets no slash part.
std::string InventoryActionsTest::Counts() const
{
    std::string text;
    for (int32_t i = 0; i < inventory().GetEntryCount(); ++i) {
        const hom::InventoryEntry* entry = inventory().GetEntry(i);
        text += (text.empty() ? "" : ", ") + entry->item->name + " " + std::to_string(entry->count);
        if (entry->item->reuseQuantity > 1)
            text += "/" + std::to_string(entry->uses);
        if (entry->temporary)
            text += "~";
    }
    return text;
}

std::vector<std::string> InventoryActionsTest::Journal()
{
    std::vector<std::string> taken;
    taken.swap(journal);
    return taken;
}

std::vector<std::string> InventoryActionsTest::Logged()
{
    std::vector<std::string> messages = log.Messages();
    log.Clear();
    return messages;
}

} // namespace invactions
