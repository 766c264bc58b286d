// The program's data stage makes the inventory and cursor kinds, the
// keyword and progress kinds, the room flow kinds and the room dressing
// kinds known to the action factory before the first action list runs.
#include <gtest/gtest.h>

#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/hom_item_links.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/support/memory_script_source.h"

namespace {

// The list is kept by hand: a kind that the data stage registers but that is missing here goes
// unchecked.
constexpr const char* kKinds[] = {"ADD_INVENTORY", "ADD_INVENTORY_INSTANT", "REMOVE_INVENTORY",
                                  "TEMP_REMOVE_INVENTORY", "CLEAR_MOUSE",
                                  "SET_KEYWORD", "COMMIT_KEYWORDS", "CLEAR_KEYWORDS", "SET_ACHIEV_KEYWORD",
                                  "DROP_ACHIEV_KEYWORD", "START_ACHIEV_TIMER", "STOP_ACHIEV_TIMER",
                                  "INC_ACHIEV_COUNTER", "DEC_ACHIEV_COUNTER", "SET_ACHIEV_COUNTER", "START_CHAPTER",
                                  "ADD_TRIGGER", "REMOVE_TRIGGER", "FORCE_TRIGGER", "SET_CHECKPOINT",
                                  "GO_ROOM", "ROOM_ACTION", "RANDOM_ACTION", "ACTION_MACRO", "ADD_SEQUENCE",
                                  "START_FUNCTION", "TRIGGER_ITEM", "TRIGGER_SOUND", "SET_AMBIENT",
                                  "CLEAR_AMBIENT", "SET_ENVIRONMENT", "CLEAR_ENVIRONMENT", "CREATE_EFFECT",
                                  "CREATE_EFFECT_CURSOR", "ADD_ROOMFX", "REMOVE_ROOMFX"};

TEST(ActionKindRegistration, ThePolicysDataStageRegistersEveryKind)
{
    // The factory is shared by the whole process, so another test may have left callbacks in it.
    // Clearing them first makes a callback found later proof that OnDataLoaded() put it there.
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    for (const char* kind : kKinds)
        factory.RegisterAction(kind, nullptr, true);

    struct Policy : hom::HOMSysOpt {
        bool AllowsScriptReload() override { return false; }
        bool UsesRoomPrecache() override { return false; }
    } policy;
    // Stands ready before OnDataLoaded() runs, with no script file put into it.
    testkit::MemoryScriptSource files;
    policy.OnDataLoaded();
    for (const char* kind : kKinds) {
        const hom::HOMActionFactory::Entry* entry = factory.Find(kind);
        // A kind cleared above can still have an entry, so finding one is not enough; its callback
        // must be set as well.
        EXPECT_TRUE(entry && entry->callback) << kind;
    }
    policy.Shutdown();

    // The callbacks, the row source, the item finder and the item services are global and would
    // outlast this test, so they are reset once the policy has shut down.
    for (const char* kind : kKinds)
        factory.RegisterAction(kind, nullptr, true);
    factory.SetRowSource(nullptr);
    factory.SetItemFinder(nullptr);
    hom::SetItemServices(nullptr);
}

} // namespace
