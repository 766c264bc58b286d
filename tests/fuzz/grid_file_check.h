#pragma once
// What the two grid-file targets share: arbitrary Lua text read as the
// grid file of one grid kind on a room of its own, every cell clicked, the
// board ticked, hinted, reset and completed, and the file written back.
// Nothing may crash, hang or overrun; what the writer writes must load
// again, and from then on read and write back unchanged (the first load may
// still change it: a cell refused by a taken place keeps its record).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"
#include "hom/rooms/hom_room.h"
#include "tests/fuzz/file_stage.h"
#include "tests/support/picture_images.h"

namespace gridfuzz {

const char* const kInput = "layouts/fuzz_1.lua";
const char* const kWritten = "layouts/written_1.lua";

struct Stage : fuzzkit::FileStage {
    // The pictures the seeds name, so that cell sizes and arrows take part.
    Stage()
    {
        for (const char* name : {"tile.png", "tile_on.png", "wall.png", "arrow.png"})
            graphics.pictures[name] = testkit::SolidPicture(32, 32, 0xFFFFFFFFu);
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
    }
};

inline Stage*& TheStage()
{
    static Stage* stage = nullptr;
    return stage;
}

inline std::string Write(const HOMMinigameGrid& game)
{
    script::WriteLua writer;
    if (!writer.OpenMemory())
        std::abort();
    game.WriteGrid(writer);
    util::MemoryFile* memory = writer.GetMemory();
    std::string text = memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
    writer.Close();
    return text;
}

// Every cell clicked (a few dozen at most), ticks between, then the hint,
// the skip, the reset and the win test.
inline void Exercise(HOMMinigameGrid& game)
{
    for (size_t i = 0; i < game.cells.size() && i < 40; ++i) {
        hom::HOMGameItem click(game.cells[i]->item);
        game.OnItemClick(&click);
        game.Tick(0.25f);
    }
    game.ShowHint(0);
    game.Tick(0.25f);
    game.IsRoundComplete();
    game.Reset(nullptr);
    game.OnComplete();
    game.Tick(1.0f);
    game.IsRoundComplete();
}

// The text this target wrote, read into a fresh game; it must load.
template <typename Kind> std::string Rewrite(const std::string& text)
{
    TheStage()->files->Put(kWritten, text);
    script::StateCache::Instance().Clear(true);
    hom::HOMRoom room;
    Kind again(&room);
    if (!again.Load(kWritten)) {
        std::fprintf(stderr, "Written, and not loaded again:\n%s\n", text.c_str());
        std::abort();
    }
    return Write(again);
}

template <typename Kind> int Run(const uint8_t* data, size_t size)
{
    if (!TheStage()->PutInput(kInput, data, size))
        return 0;
    script::StateCache::Instance().Clear(true);
    std::string written;
    {
        hom::HOMRoom room;
        Kind game(&room);
        if (!game.Load(kInput))
            return 0;
        written = Write(game);
        Exercise(game);
        Write(game);
    }
    const std::string settled = Rewrite<Kind>(written);
    const std::string rewritten = Rewrite<Kind>(settled);
    if (rewritten != settled) {
        std::fprintf(stderr, "Written:\n%s\nWritten again:\n%s\n", settled.c_str(), rewritten.c_str());
        std::abort();
    }
    return 0;
}

} // namespace gridfuzz
