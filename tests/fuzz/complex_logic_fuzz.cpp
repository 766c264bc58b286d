// Arbitrary bytes as a logic expression of the data, evaluated with the
// program's own logic functions over a small scene (a save store with a
// player and her keywords, a room with items, one of them in a state, the
// design tables the functions read), with the room and without one: the
// evaluation must end and answer true or false, whatever it logs.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/util/log.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/services/hom_progress_logic_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/story/hint_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr const char* kItems = R"(
Items = {
  { Name = "coin", IsInventory = 1, MaxQuantity = 3, Group = "coins", MetaData = "gold", IsVisible = 1 },
  { Name = "dial", IsVisible = 1, IsActive = 1 },
  { Name = "lid", IsVisible = 1, IsActive = 1 },
}
)";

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
        files.Put(hom::ItemData::kFile, kItems);
        files.Put(HOMKeywordData::kFile, "Keywords = { { Name = \"shared\" } }");
        files.Put(hom::ChapterData::kFile, R"(Chapters = { { Name = "ch1" }, { Name = "ch2", Keywords = "a" } })");
        files.Put(hom::GoalData::kFile, R"(Goals = { { GroupName = "g", Name = "find", IncludeKeywords = "a" } })");
        files.Put(hom::GlobalHintData::kFile, R"(GlobalHints = { { Hint = "first" } })");
        files.Put(checkpoint::CheckpointData::kFile,
                  R"(Checkpoints = { { Name = "cp", Group = "ch1", Events = "keyword[a]" } })");
        hom::HOMCheckpointManager::Get();
        // As the program's first stage does: the logic functions reach the progress through it.
        hom::ProgressLogicLinks::Install(&hom::HOMProgressLogicLinks::Get());
        hom::HOMActionComplexLogicManager::Get();
        store.Reset();
        store.AddProfile("Ann", "english", "");
        store.SelectProfile(0);
        store.SetKeywords("a, level[3], b[2]", false, nullptr, false);
        room.name = "study";
        for (const char* name : {"dial", "lid", "coin"}) {
            auto* item = new Thing(&room);
            item->Init(name, "", 10, 10, 40, 40, 0, "");
            room.AddItem(item);
        }
        auto* state = new hom::HOMItemState(room.items.front());
        row.isCorrect = true;
        row.correctVolume = 1;
        state->current = &row;
        room.items.front()->state = state;
        room.items.front()->rotation = 355.0f;
    }

    HOMGameRMS store{"", "fuzz.sav"};
    hom::ItemStateInfo row;
    hom::HOMRoom room;
};

Scene* scene = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Bad data is logged on almost every input; nothing reads the log.
    util::Log::Instance().queueWhileClosed = false;
    scene = new Scene;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string expression(reinterpret_cast<const char*>(data), size);
    // Each answer is a plain bool; what matters is that both return.
    const bool inRoom = hom::HOMActionComplexLogic::Evaluate(expression, &scene->room);
    const bool nowhere = hom::HOMActionComplexLogic::Evaluate(expression, nullptr);
    if (expression.empty() && (inRoom || nowhere))
        std::abort();
    return 0;
}
