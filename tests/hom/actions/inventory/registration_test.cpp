// The program's data stage makes the inventory and cursor kinds known to the
// action factory before the first action list runs.
#include <gtest/gtest.h>

#include "hom/actions/hom_action_factory.h"
#include "hom/hom_item_links.h"
#include "hom/hom_sys_opt.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr const char* kKinds[] = {"ADD_INVENTORY", "ADD_INVENTORY_INSTANT", "REMOVE_INVENTORY",
                                  "TEMP_REMOVE_INVENTORY", "CLEAR_MOUSE"};

TEST(InventoryActionRegistration, ThePolicysDataStageRegistersEveryKind)
{
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    for (const char* kind : kKinds)
        factory.RegisterAction(kind, nullptr, true);

    struct Policy : hom::HOMSysOpt {
        bool AllowsScriptReload() override { return false; }
        bool UsesRoomPrecache() override { return false; }
    } policy;
    testkit::MemoryScriptSource files;
    policy.OnDataLoaded();
    for (const char* kind : kKinds) {
        const hom::HOMActionFactory::Entry* entry = factory.Find(kind);
        EXPECT_TRUE(entry && entry->callback) << kind;
    }
    policy.Shutdown();

    for (const char* kind : kKinds)
        factory.RegisterAction(kind, nullptr, true);
    factory.SetRowSource(nullptr);
    factory.SetItemFinder(nullptr);
    hom::SetItemServices(nullptr);
}

} // namespace
