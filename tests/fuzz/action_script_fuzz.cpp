// Arbitrary bytes as an action script file, read as the policy object
// reads "actions/*.txt"; every function it yields is then run a few ticks
// in a small room (a save store with a player, items to target) with a
// value for each parameter, saved, and resumed from its record: reading
// and running must end whatever the file holds, and an instance that
// resumes from its own record saves the same record again. The game's own
// action kinds are registered too, and run as they do without a play
// screen.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "game/actions/wyr_game_actions.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/scripts/hom_action_script_obj.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/room_save_data.h"
#include "hom/save/keyword_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/support/memory_script_source.h"

namespace {

// An item that draws nothing.
class Thing : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

class Scene {
public:
    Scene()
    {
        testkit::MemoryScriptSource files;
        files.Put(HOMKeywordData::kFile, "Keywords = {}");
        hom::HOMActionComplexLogicManager::Get();
        Reset();
        room.name = "study";
        for (const char* name : {"lamp", "door"}) {
            auto* item = new Thing(&room);
            item->Init(name, "", 10, 10, 40, 40, 0, "");
            room.AddItem(item);
        }
    }

    // Every input starts from the same player: what one input's rows set
    // (the map, the locket, keywords) would otherwise steer the next.
    void Reset()
    {
        store.Reset();
        store.AddProfile("Ann", "english", "");
        store.SelectProfile(0);
        store.SetKeywords("a, b[2]", false, nullptr, false);
    }

    HOMGameRMS store{"", "fuzz.sav"};
    hom::HOMRoom room;
};

Scene* scene = nullptr;

std::vector<std::string> Values(size_t count)
{
    std::vector<std::string> values;
    for (size_t i = 0; i < count; ++i)
        values.push_back(i == 0 ? "$me" : "v" + std::to_string(i));
    return values;
}

void Run(hom::HOMActionScriptManager& scripts, const hom::ActionScriptFuncSet& function)
{
    hom::HOMRoom& room = scene->room;
    hom::HOMActionScriptObj* script =
        scripts.CallFunction(function.Name, Values(function.Params.size()), &room, room.items.front());
    if (!script)
        return;
    for (int tick = 0; tick < 6 && !script->IsFinished(); ++tick)
        script->Tick(tick % 3 == 0 ? 0.0f : 0.1f);
    hom::ActionScriptRecord saved;
    const bool kept = script->SaveState(saved);
    delete script;
    if (!kept)
        return;
    hom::HOMActionScriptObj* resumed = scripts.ResumeFunction(saved, &room);
    if (!resumed)
        return;
    hom::ActionScriptRecord again;
    if (!resumed->SaveState(again) || again.name != saved.name || again.target != saved.target ||
        again.params != saved.params || again.posData != saved.posData)
        std::abort();
    delete resumed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Bad data is logged on almost every input; nothing reads the log.
    util::Log::Instance().queueWhileClosed = false;
    scene = new Scene;
    RegisterGameActions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    hom::HOMActionScriptManager& scripts = hom::HOMActionScriptManager::Get();
    testkit::MemoryScriptSource files;
    files.Put("actions/fuzz.txt", std::string(reinterpret_cast<const char*>(data), size));
    scripts.ClearAll(true);
    scene->Reset();
    scripts.LoadFile("actions/fuzz.txt");
    std::vector<const hom::ActionScriptFuncSet*> functions;
    for (const auto entry : scripts.Functions())
        functions.push_back(entry.value);
    for (const hom::ActionScriptFuncSet* function : functions)
        Run(scripts, *function);
    if (!scripts.Running().empty())
        std::abort();
    // Nothing ticks the flights the game's actions start (to the map button,
    // the locket, a collectible's place); left running they piled up input
    // after input, and the fuzzer spent its time scanning them for leaks.
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    return 0;
}
