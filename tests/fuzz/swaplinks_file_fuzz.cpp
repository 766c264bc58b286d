// Arbitrary Lua text as a swap-links layout file: the minigame reads it,
// deals its tiles, exchanges and turns them, hints, solves, edits the
// tiles under a few points and writes the layout back. Nothing may crash,
// hang or overrun; a file it cannot use is a log line. What it writes must
// load again, and from then on read and write back unchanged (the first
// load may still change it: a turn is kept to a quarter count, a tile
// refused by the grid keeps the cell it was read for).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const kInput = "layouts/fuzz_001.lua";
const char* const kWritten = "layouts/written.lua";
constexpr int kSolveFrames = 200;

// Every name a 32 x 32 picture of its own, but "missing", which loads nothing.
class TilePictures : public ui::SpriteRegistry {
public:
    TilePictures() { Install(this); }
    ~TilePictures() override { Install(nullptr); }
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        if (name == "missing")
            return nullptr;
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
                std::make_unique<testkit::PictureImage>(instance.file, testkit::SolidPicture(32, 32, 0xFF808080u));
    }
    void ReleasePageData(ui::SpriteInstance&) override {}

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
};

struct Stage {
    testkit::MemoryScriptSource files;
    TilePictures pictures;
    testkit::TempDir folder;
};

Stage* g_stage = nullptr;

std::unique_ptr<hom::HOMMinigameSwapLinks> Make(hom::MinigameInfo& row, hom::HOMRoom& room, const char* parameters)
{
    row.Name = "fuzz";
    row.Type = "linkswap";
    row.params.Parse(parameters, true);
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(row.Type, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameSwapLinks*>(made.get());
    if (!game)
        std::abort();
    made.release();
    game->SetData(&row);
    return std::unique_ptr<hom::HOMMinigameSwapLinks>(game);
}

// Every tile keeps its item in the room and no item stands in two cells.
void Check(hom::HOMMinigameSwapLinks& game, const hom::HOMRoom& room)
{
    for (const hom::SWAPPIECE_INFO* piece : game.pieces) {
        if (!piece->item || std::find(room.items.begin(), room.items.end(), piece->item) == room.items.end())
            std::abort();
        int holders = 0;
        for (int32_t i = 0; game.gridset->cells && i < game.gridset->Width * game.gridset->Height; ++i)
            holders += game.gridset->cells[i].item == piece->item;
        if (holders > 1)
            std::abort();
    }
}

std::string SaveText(hom::HOMMinigameSwapLinks& game, const char* name)
{
    const std::string path = g_stage->folder.Join(name);
    if (!game.Save(path))
        std::abort();
    return g_stage->folder.ReadFile(name);
}

// The text this target wrote, read into the game again; it must load.
std::string Rewrite(hom::HOMMinigameSwapLinks& game, const std::string& text)
{
    g_stage->files.Put(kWritten, text);
    if (!game.Load(kWritten)) {
        std::fprintf(stderr, "Written, and not loaded again:\n%s\n", text.c_str());
        std::abort();
    }
    return SaveText(game, "again.lua");
}

void Exercise(hom::HOMMinigameSwapLinks& game, hom::HOMRoom& room)
{
    game.ArrangePieces();
    Check(game, room);
    const size_t count = game.pieces.size();
    for (size_t i = 0; i + 1 < count && i < 16; ++i) {
        hom::SWAPPIECE_INFO* a = game.pieces[i];
        hom::SWAPPIECE_INFO* b = game.pieces[(i * 7 + 3) % count];
        if (a != b && game.CanSwapPieces(a, b))
            game.SwapPieces(a, b);
        game.RotatePiece(a);
        Check(game, room);
    }
    game.ShowHint(0);
    game.AllPiecesCorrect();
    const math::Vec2 pitch = game.gridset->pitch;
    for (int32_t step = 0; step < 3; ++step) {
        const math::Vec2 at = game.gridset->Offset + math::Vec2(pitch.x * (0.5f + static_cast<float>(step)), pitch.y * 0.5f);
        game.CycleNodeTypeAt(at);
        game.ToggleLockAt(at);
        if (step == 1)
            game.RemoveNodeAt(at);
        game.AddNodeAt(at + math::Vec2(0.0f, pitch.y * 3.0f));
        Check(game, room);
    }
    game.Complete();
    for (int frame = 0; frame < kSolveFrames; ++frame)
        game.Tick(0.05f);
    Check(game, room);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_stage->files.Put(kInput, std::string(reinterpret_cast<const char*>(data), size));
    for (const char* parameters : {"", "NoSwap,UseLockSprite", "NoRotate,LinkAll"}) {
        hom::HOMRoom room;
        hom::MinigameInfo row;
        std::unique_ptr<hom::HOMMinigameSwapLinks> game = Make(row, room, parameters);
        if (!game->Load(kInput)) {
            if (!game->pieces.empty())
                std::abort();
            game->Close();
            continue;
        }
        Check(*game, room);
        const std::string written = SaveText(*game, "written.lua");
        Exercise(*game, room);
        SaveText(*game, "played.lua");
        const std::string settled = Rewrite(*game, written);
        const std::string rewritten = Rewrite(*game, settled);
        if (rewritten != settled) {
            std::fprintf(stderr, "Written:\n%s\nWritten again:\n%s\n", settled.c_str(), rewritten.c_str());
            std::abort();
        }
        game->Close();
        if (!game->pieces.empty())
            std::abort();
    }
    return 0;
}
