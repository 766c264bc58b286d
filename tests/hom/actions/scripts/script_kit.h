#pragma once
// What the action script tests share: a save store with the player "Ann"
// for the keywords that conditions test, a room "study" with items, the
// kind MARK (an instant action that notes its Var1, its room and its item),
// script files read as the policy object reads "actions/*.txt", and the
// room's ticks of its script instances.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/scripts/hom_action_script_obj.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_services.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace scriptkit {

using Lines = std::vector<std::string>;

// The bytes of a fixture under tests/data.
inline std::string Fixture(const std::string& relative)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ScriptTest : public ::testing::Test {
protected:
    ScriptTest() : store(dir.Path()), scripts(hom::HOMActionScriptManager::Get())
    {
        itemkit::LoadItemTable();
        // Read before the log is looked at: these tests have no macro file.
        hom::ActionMacroData::Get();
        actionkit::notes = &marks;
        hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("MARK", &actionkit::Make<actionkit::NoteAction>, true);
        factory.SetItemFinder(&hom::FindActionTarget);
        // As the policy object's data stage installs it.
        hom::SetActionScriptStore(&scripts);
        room.name = "study";
        log.Clear();
    }
    ~ScriptTest() override
    {
        scripts.DropRoom(&room);
        scripts.ClearAll(false);
        hom::SetActionScriptStore(nullptr);
        hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
        factory.RegisterAction("MARK", nullptr, true);
        factory.SetItemFinder(nullptr);
        actionkit::notes = nullptr;
        store.Reset();
    }

    // The files as "actions/<name>.txt", read afresh as the policy reads them.
    void Load(const std::vector<std::pair<std::string, std::string>>& files)
    {
        testkit::MemoryScriptSource source;
        for (const auto& [name, text] : files)
            source.PutInArchive("actions/" + name + ".txt", text);
        policy.LoadActionScripts(false);
    }
    void Load(const std::string& text) { Load({{"test", text}}); }

    itemkit::TestItem* AddItem(const std::string& name) { return itemkit::AddTestItem(room, name, 200, 100, 100, 50); }
    void Keywords(const std::string& list) { store.SetKeywords(list, false, nullptr, true); }
    // The room's run-function operation.
    hom::HOMActionScriptObj* Start(const std::string& call, hom::HOMItem* item = nullptr)
    {
        return scripts.RunFunction(&room, call, item);
    }
    // One room tick of the room's scripts.
    void Tick(float dt = 0.1f) { scripts.TickRoom(&room, dt); }
    size_t Running() const { return scripts.RoomScripts(&room).size(); }
    Lines Marks()
    {
        Lines taken;
        taken.swap(marks);
        return taken;
    }

    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    savedkit::PlayerStore store;
    hom::HOMSysOpt policy;
    actionkit::Kit kit;
    hom::HOMActionScriptManager& scripts;
    testkit::LogCapture log;
    Lines marks;
    // Last, so that its items go while the stand-ins live.
    hom::HOMRoom room;
};

} // namespace scriptkit
