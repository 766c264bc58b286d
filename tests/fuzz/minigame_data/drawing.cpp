// The ink-blot kinds' texts in the minigame data fuzz target: each line of
// the input is the row's parameters of the four blot kinds, the CustomData
// of one picture entry, the Params of a colour entry and, byte by byte,
// the pointer's path of a stroke. Whatever the lines say, a blot item is in
// the room when there is one, the grid never grows, the colour blot's
// picked colour is one of its entries and its entries' items are room
// items, hints answer 0 or 2, and a closed or destroyed game leaves no
// interaction lock behind.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"

namespace {

constexpr int kMaxLines = 6;
constexpr size_t kMaxStroke = 64;

// Two boxes of the colour blot's layout, types 0 and 1.
constexpr const char* kBoxes = R"(
Volumes = {
  { From = { 0.1, 0.1 }, To = { 0.45, 0.9 }, Type = 0 },
  { From = { 0.55, 0.1 }, To = { 0.9, 0.9 }, Type = 1 },
}
)";

// The pictures of the sprite items and the blot: every name a picture of
// its own, 64 x 64 (the blot 128 x 128, so that its grid takes its own
// size).
class BlotPictures : public ui::SpriteRegistry {
public:
    BlotPictures() { Install(this); }
    ~BlotPictures() override { Install(nullptr); }
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        for (auto& instance : instances)
            if (instance->name == name)
                return instance.get();
        auto instance = std::make_unique<ui::SpriteInstance>();
        instance->name = name;
        instance->file = name + ".png";
        instance->frameCount = 1;
        instance->uvMax = math::Vec2(1.0f, 1.0f);
        instances.push_back(std::move(instance));
        return instances.back().get();
    }
    void LoadPage(ui::SpriteInstance& instance) override
    {
        const uint32_t side = instance.name == "blot" ? 128 : 64;
        if (!instance.page)
            instance.page =
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(side, side, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

void Check(const hom::HOMMinigameInkBlot& game, const hom::HOMRoom& room)
{
    if (game.blotItem && std::find(room.items.begin(), room.items.end(), game.blotItem) == room.items.end())
        std::abort();
    if (static_cast<int32_t>(game.gridPoints.size()) > game.initialGridCount)
        std::abort();
    if (const auto* colour = dynamic_cast<const hom::HOMMinigameColorBlot*>(&game)) {
        if (colour->selected && std::find(colour->colourEntries.begin(), colour->colourEntries.end(),
                                          colour->selected) == colour->colourEntries.end())
            std::abort();
        for (const auto* entry : colour->colourEntries)
            if (std::find(room.items.begin(), room.items.end(), entry->item) == room.items.end())
                std::abort();
    }
}

// The pointer pressed at the path's first point, moved through the rest
// one frame each and released.
void Stroke(hom::HOMMinigameInkBlot& game, const hom::HOMRoom& room, const std::string& path)
{
    input::Mouse& mouse = input::Mouse::Instance();
    const size_t n = std::min(path.size() / 2, kMaxStroke);
    for (size_t i = 0; i < n; ++i) {
        const math::Vec2 p(static_cast<unsigned char>(path[2 * i]) / 255.0f,
                           static_cast<unsigned char>(path[2 * i + 1]) / 255.0f);
        mouse.Move(p);
        if (i == 0)
            mouse.ButtonDown(0);
        game.Tick(0.05f);
        if (game.blotItem)
            game.blotItem->Tick(0.05f);
        Check(game, room);
    }
    mouse.ButtonUp(0);
    game.Tick(0.05f);
    game.IsRoundComplete();
    Check(game, room);
}

void Play(const char* key, const hom::ItemListInfo& list, const std::string& parameters, const std::string& path)
{
    hom::HOMRoom room;
    room.itemMin = {0.0f, 0.0f};
    room.itemMax = {1.0f, 1.0f};
    for (const char* name : {"ink", "view", "red", "blue"}) {
        auto* item = new hom::HOMItemSprite(&room);
        item->Init(name, name, 0, 0, 800, 600, 10, "");
        room.AddItem(item);
    }
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = key;
    row.CustomData = "blot";
    row.Layout = "fuzz_boxes";
    row.params.Parse(parameters, true);
    {
        std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
        auto* game = dynamic_cast<hom::HOMMinigameInkBlot*>(made.get());
        if (!game)
            std::abort();
        // The row names no list: the set-up runs again with this one.
        game->itemList = &list;
        game->Setup();
        game->Open();
        Check(*game, room);
        for (int pass = 0; pass < 2; ++pass) {
            for (hom::HOMItem* item : room.items) {
                hom::HOMGameItem click(item);
                game->OnItemClick(&click);
                Check(*game, room);
            }
            Stroke(*game, room, path);
            const int32_t hint = game->ShowHint(0);
            if (hint != 0 && hint != 2)
                std::abort();
        }
        game->Complete();
        for (int frame = 0; frame < 40; ++frame) {
            game->Tick(0.05f);
            game->IsRoundComplete();
        }
        Check(*game, room);
        if (parameters.empty())
            game->Close();
    }
    if (hom::HOMInteractionManager::Get().IsLocked(0))
        std::abort();
}

hom::ItemListEntry Entry(const std::string& item, const std::string& customData, const std::string& params = "")
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.customData = customData;
    entry.params = params;
    return entry;
}

void CheckDrawingTexts(const std::string& text)
{
    BlotPictures pictures;
    testkit::MemoryScriptSource files;
    files.Put("layouts/fuzz_boxes.lua", kBoxes);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo list{"fuzzed", {}};
        list.entries = {Entry("red", "", line),       Entry("blue", "", "vol[2]"), Entry("ink", "from"),
                        Entry("view", line),          Entry(line, "to"),           Entry("view", "to")};
        for (const char* key : {"inkblot", "inkblot_h", "inkblot_v", "colorblot"})
            for (const std::string& parameters : {std::string(), line, "CorrectRatio[" + line + "]"})
                Play(key, list, parameters, line);
    }
}

static const int registered = fuzzkit::AddFamilyCheck("drawing", &CheckDrawingTexts);

} // namespace
