// Arbitrary bytes as the saved text of an item's state (the save file is
// outside input), restored onto an item of a small state table and ticked
// on: a text naming a row enters that row, anything else leaves the item
// without a state, and whatever the item then saves restores to the same
// state.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr const char* kStates = R"(
ItemStates = {
  { Name = "closed", Rotation = 0, Duration = 0.5 },
  { Name = "open", Image = "+_lit", OffsetY = 20, Duration = 0.25, OnChangeTo = "nothing_here" },
  { Name = "spin", Rotation = 90, Duration = 0, LinkRotation = 1, LinkRotatePos = 1, Children = "knob",
    ChildRotation = "knob[0.5]", TimerEvents = "time[0.1],loop,ToState['closed']" },
}
)";

// An item that draws nothing.
class Thing : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

struct Scene {
    Scene()
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::ItemStateData::kFile, kStates);
        hom::ItemStateData::Get();
        room.name = "study";
        for (const char* name : {"lamp", "knob"}) {
            auto* item = new Thing(&room);
            item->Init(name, "lamp", 100, 100, 40, 40, 0, "");
            room.AddItem(item);
        }
        lamp = room.items.front();
        state = new hom::HOMItemState(lamp);
        lamp->state = state;
    }

    // The part before "[" names the state, as the save text has it.
    static std::string StateName(const std::string& text) { return text.substr(0, text.find('[')); }

    void RestoreAndTick(const std::string& text)
    {
        state->Restore(text);
        for (int i = 0; i < 3; ++i)
            lamp->Tick(0.1f);
    }

    hom::HOMRoom room;
    hom::HOMItem* lamp = nullptr;
    hom::HOMItemState* state = nullptr;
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
    const std::string text(reinterpret_cast<const char*>(data), size);
    scene->RestoreAndTick(text);
    const hom::ItemStateInfo* row = hom::ItemStateData::Get().Find(Scene::StateName(text));
    const std::string entered = scene->state->GetStateName();
    // The spinning row's timer may have moved on to the closed row.
    const bool expected = row ? (entered == row->name || (row->name == "spin" && entered == "closed")) : entered.empty();
    if (!expected)
        std::abort();
    const std::string saved = scene->state->GetSaveText();
    scene->RestoreAndTick(saved);
    if (!util::EqualsNoCase(Scene::StateName(saved), entered) || scene->state->GetStateName().empty() != entered.empty())
        std::abort();
    return 0;
}
