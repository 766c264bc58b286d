// The grid swaps' texts in the minigame data fuzz target: each line of the
// input is the Params of the entries of a unique-cell swap (their groups,
// and a static entry's col and row) over a 3 x 3 grid of pieces, and the
// CustomData (a base text) and Params (pos and layer) of the entries of
// the automatic picture swaps. Whatever the lines say, every piece keeps
// its room item, the places stay each held once, the skip ends every game
// and closing a picture swap leaves no tile in the room.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/swap/grids/hom_item_swap_piece.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_autopicswap.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swap_unique.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"
#include "tests/support/picture_images.h"

namespace {

constexpr int kMaxLines = 8;
constexpr int kSolveFrames = 300;

// Every name a small picture of its own: a unique-cell swap sets every
// piece's image again after each exchange and solving step, and each image
// builds its hit mask from its pixels.
class Pictures : public ui::SpriteRegistry {
public:
    Pictures() { Install(this); }
    ~Pictures() override { Install(nullptr); }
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
        if (!instance.page)
            instance.page =
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(8, 6, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

void CheckPieces(hom::HOMMinigameSwapBase& game, const hom::HOMRoom& room)
{
    std::set<int32_t> places;
    for (const hom::SWAPPIECE_INFO* piece : game.pieces) {
        if (!piece->item)
            continue;
        if (std::find(room.items.begin(), room.items.end(), piece->item) == room.items.end())
            std::abort();
        if (!places.insert(piece->place).second)
            std::abort();
    }
}

std::unique_ptr<hom::HOMMinigameSwapBase> Make(const char* key, hom::MinigameInfo& row, const hom::ItemListInfo& list,
                                               const char* parameters, hom::HOMRoom& room)
{
    row.Name = "fuzzed";
    row.Type = key;
    row.Rounds = 2;
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameSwapBase*>(made.get());
    if (!game)
        std::abort();
    made.release();
    game->SetData(&row);
    game->itemList = &list;
    return std::unique_ptr<hom::HOMMinigameSwapBase>(game);
}

// Exchanges of every piece with another, a hint, then the skip to its end.
void Play(hom::HOMMinigameSwapBase& game, const hom::HOMRoom& room)
{
    CheckPieces(game, room);
    const size_t count = game.pieces.size();
    for (size_t i = 0; i < count; ++i) {
        hom::SWAPPIECE_INFO* a = game.pieces[i];
        hom::SWAPPIECE_INFO* b = game.pieces[(i * 5 + 2) % count];
        if (a != b && a->item && b->item && game.CanSwapPieces(a, b))
            game.SwapPieces(a, b);
    }
    CheckPieces(game, room);
    game.ShowHint(0);
    game.Complete();
    for (int frame = 0; frame < kSolveFrames && !game.done; ++frame) {
        game.Tick(0.05f);
        game.IsRoundComplete();
    }
    CheckPieces(game, room);
    if (game.solving)
        std::abort();
}

void PlayUnique(const std::string& line, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    for (int i = 0; i < 9; ++i) {
        hom::ItemListEntry entry;
        entry.item = "tile_" + std::to_string(i + 1);
        entry.params = i % 3 == 0 ? line : "groups[colour[" + std::to_string(i % 3 + 1) + "]]";
        list.entries.push_back(entry);
    }
    hom::ItemListEntry fixed;
    fixed.item = "clue";
    fixed.isStatic = true;
    fixed.params = line;
    list.entries.push_back(fixed);
    for (const char* parameters : {"CustomWidth[3],CustomHeight[3],CorrectPostcat['_ok']", "NoEmptySwap"}) {
        hom::MinigameInfo row;
        std::unique_ptr<hom::HOMMinigameSwapBase> game = Make("uniqueswap", row, list, parameters, room);
        game->SetupPieces();
        game->Open();
        Play(*game, room);
        if (!game->done)
            std::abort();
        game->Close();
    }
}

void PlayPictures(const std::string& line, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    for (const char* name : {"anchor_a", "anchor_b", "picture", "second"}) {
        hom::ItemListEntry entry;
        entry.item = name;
        entry.customData = std::string(name).rfind("anchor", 0) == 0 ? line : std::string();
        entry.params = line;
        list.entries.push_back(entry);
    }
    for (const char* key : {"autopicswap", "multipicswap", "multipicgroupswap"}) {
        hom::MinigameInfo row;
        std::unique_ptr<hom::HOMMinigameSwapBase> game = Make(key, row, list, "Width[3],Height[2],Border[0.2]", room);
        game->SetupPieces();
        game->Open();
        Play(*game, room);
        game->Close();
        for (hom::HOMItem* item : room.items)
            if (item->HasNamedPart(hom::HOMItemSwapPiece::kKind))
                std::abort();
    }
}

void CheckGridSwapTexts(const std::string& text)
{
    Pictures pictures;
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    hom::HOMRoom room;
    for (int i = 0; i < 9; ++i) {
        auto* tile = new hom::HOMItemSprite(&room);
        tile->Init("tile_" + std::to_string(i + 1), "tile", 400 + (i % 3) * 100, 150 + (i / 3) * 100, 100, 100, 10, "");
        room.AddItem(tile);
    }
    for (const char* name : {"anchor_a", "anchor_b"}) {
        auto* anchor = new hom::HOMItemSprite(&room);
        anchor->Init(name, "anchor", name[7] == 'a' ? 100 : 700, 100, 10, 10, 10, "");
        room.AddItem(anchor);
    }
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    int checked = 0;
    for (const std::string& line : lines) {
        if (++checked > kMaxLines)
            break;
        PlayUnique(line, room);
        PlayPictures(line, room);
    }
}

static const int registered = fuzzkit::AddFamilyCheck("grid_swaps", &CheckGridSwapTexts);

} // namespace
