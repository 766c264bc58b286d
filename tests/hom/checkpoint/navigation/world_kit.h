#pragma once
// The five-room world of the room graph and active hint tests: Porch, Hall,
// Study, Cellar and Tower, joined through the actions of the items placed in
// their scene files (click and pick-up lists, an inventory item's list, a
// combination, item and room triggers, a test that runs further sets, a
// minigame's completion list, a script function's hints); the Vault that
// only the second chapter's start leads to; the Attic of another subgame;
// and a room without a scene file. Two more items lie in no scene: a
// treasure and a coin that is not to be seen.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace worldkit {

using Lines = std::vector<std::string>;

// Porch, Hall, Study, Cellar and Tower, the Vault that only the second
// chapter's start leads to, and the Attic of another subgame.
constexpr const char* kRooms = R"(
Room = {
  { Name = "Porch", File = "world/porch.lua" },
  { Name = "Hall", File = "world/hall.lua" },
  { Name = "Study", File = "world/study.lua" },
  { Name = "Cellar", File = "world/cellar.lua" },
  { Name = "Tower", File = "world/tower.lua" },
  { Name = "Vault", File = "world/vault.lua" },
  { Name = "Attic", File = "world/attic.lua", Subgame = "bonus" },
  { Name = "Undrawn", File = "world/undrawn.lua" },
}
)";

constexpr const char* kItems = R"(
Items = {
  { Name = "porch_door", OnUse = "go_hall" },
  { Name = "hall_exit", OnUse = "go_porch" },
  { Name = "trapdoor", OnPickup = "check_trap" },
  { Name = "stairs", OnUse = "climb" },
  { Name = "ladder", OnUse = "GO_ROOM[Study]" },
  { Name = "portal", OnUse = "go_attic" },
  { Name = "study_exit", OnUse = "go_hall" },
  { Name = "echo", OnUse = "echo" },
  { Name = "cellar_lift", IsInventory = true, AddInventory = "go_hall", OnUse = "go_tower" },
  { Name = "tower_rope" },
  { Name = "tower_bell", OnUse = "ring" },
  { Name = "vault_door", OnUse = "go_porch" },
  { Name = "sketch", OnUse = "go_undrawn" },
  { Name = "treasure", IsVisible = true, IsActive = true },
  { Name = "lost_coin", IsVisible = false, IsActive = true },
}
)";

constexpr const char* kTriggers = R"(
ActionTriggers = {
  { Name = "tower_call", Room = "Study", Action = "go_tower" },
  { Name = "lift_call", Item = "cellar_lift", Action = "call_guide" },
}
)";

constexpr const char* kMinigames = R"(Minigames = { { Name = "stair_lock", Type = "swap", OnComplete = "go_study" } })";
constexpr const char* kChapters = R"(Chapters = { { Name = "ch1", Room = "Porch" }, { Name = "ch2", Room = "Vault" } })";
constexpr const char* kCombinations = R"(
Combinations = { { ItemA = "tower_rope", ItemB = "hook", Action = "go_porch" } }
)";
constexpr const char* kScript = ":function guide($room)\n:hint GO_ROOM[$room]\n:end\n";

// A scene file of one layer per item.
inline std::string Scene(const Lines& items)
{
    std::string text = "Layers = {\n";
    for (const std::string& item : items)
        text += "  { Name = \"" + item + "\" },\n";
    return text + "}\n";
}

class WorldTest : public ::testing::Test {
protected:
    WorldTest()
    {
        homkit::ReadRows<hom::RoomData>(kRooms);
        homkit::ReadRows<hom::ItemData>(kItems);
        homkit::ReadRows<hom::ActionTriggerData>(kTriggers);
        homkit::ReadRows<hom::MinigameData>(kMinigames);
        homkit::ReadRows<hom::ChapterData>(kChapters);
        homkit::ReadRows<hom::CombinationData>(kCombinations);
        homkit::ReadRows<hom::ActionMacroData>("ActionMacros = {}");
        files.Put("world/porch.lua", Scene({"porch_door"}));
        files.Put("world/hall.lua", Scene({"hall_exit", "trapdoor", "stairs[pic]", "ladder", "portal", "nobody"}));
        files.Put("world/study.lua", Scene({"study_exit", "echo"}));
        files.Put("world/cellar.lua", Scene({"cellar_lift"}));
        files.Put("world/tower.lua", Scene({"tower_rope", "tower_bell", "sketch"}));
        files.Put("world/vault.lua", Scene({"vault_door"}));
        files.Put("world/attic.lua", Scene({}));
        files.Put("actions/guide.txt", kScript);
        hom::HOMActionScriptManager::Get().LoadFile("actions/guide.txt");
        for (const auto& [set, room] : {std::pair{"go_hall", "Hall"}, {"go_porch", "Porch"}, {"go_study", "Study"},
                                        {"go_tower", "Tower"}, {"go_attic", "Attic"}, {"go_cellar", "Cellar"},
                                        {"go_undrawn", "Undrawn"}})
            kit.rows.Add({set, "GO_ROOM", "", -1.0f, room, "", ""});
        kit.rows.Add({"check_trap", "TEST_KEYWORD", "", -1.0f, "trap_open", "go_cellar", ""});
        kit.rows.Add({"climb", "START_MINIGAME", "", -1.0f, "stair_lock", "", ""});
        kit.rows.Add({"echo", "TEST_KEYWORD", "", -1.0f, "loud", "echo", "go_hall"});
        kit.rows.Add({"call_guide", "START_FUNCTION", "", -1.0f, "guide", "Study", ""});
        kit.rows.Add({"ring", "START_CHAPTER", "", -1.0f, "ch2", "", ""});
        log.Clear();
    }
    ~WorldTest() override { hom::HOMActionScriptManager::Get().ClearAll(false); }

    // "room: target[via] target ..." per node, by room name.
    static Lines Edges(const hom::HOMRoomCrawler& crawler)
    {
        Lines edges;
        for (const auto& entry : crawler.Nodes()) {
            std::string line = entry.value->room->name + ":";
            for (const hom::RoomStep& exit : entry.value->exits)
                line += " " + exit.first->name + (exit.second ? "[" + exit.second->name + "]" : "");
            edges.push_back(line);
        }
        std::sort(edges.begin(), edges.end());
        return edges;
    }

    static Lines Rooms(const hom::HOMRoomCrawler& crawler)
    {
        Lines rooms;
        for (const auto& entry : crawler.Nodes())
            rooms.push_back(entry.value->room->name);
        std::sort(rooms.begin(), rooms.end());
        return rooms;
    }

    static std::string Steps(const std::vector<hom::RoomStep>& steps)
    {
        std::string text;
        for (const hom::RoomStep& step : steps)
            text += (text.empty() ? "" : " ") + step.first->name + (step.second ? "[" + step.second->name + "]" : "");
        return text;
    }

    testkit::MemoryScriptSource files;
    actionkit::Kit kit;
    testkit::LogCapture log;
};

} // namespace worldkit
