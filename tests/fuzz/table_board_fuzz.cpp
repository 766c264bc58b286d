// Arbitrary Lua text as a card table's board file, read as a table reads
// it. Whatever loads must keep the grid's rules (each tile in the cell of
// its anchor, no two tiles of a layer within one half-cell step, grids and
// layer counts within their bounds); the table is then run (ticked, drawn
// in both orders, hit-tested, walked, a shuffle flown over it), written,
// and read again: the writer's text must read back, and after two rounds
// it must no longer change.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "hom/tabletop/table_base.h"
#include "hom/tabletop/table_shuffle.h"
#include "hom/tabletop/table_tile.h"
#include "tests/fuzz/file_stage.h"
#include "tests/fuzz/round_trip.h"
#include "tests/support/picture_images.h"
#include "tests/support/temp_dir.h"

namespace {

class FuzzTable : public tabletop::TableBase {
public:
    tabletop::TableTile* CreateTile(const std::string& name, int32_t value) override
    {
        auto* tile = new tabletop::TableTile();
        tile->name = name;
        tile->value = value;
        tile->face.Create("cards/face.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        return tile;
    }
};

struct Stage : fuzzkit::FileStage {
    Stage()
    {
        for (const char* name : {"cards/face.png", "cards/felt.png", "cards/flower.png"})
            graphics.pictures[name] = testkit::SolidPicture(16, 16, 0xFF40A040u);
    }
    testkit::TempDir dir;
};

Stage& GetStage()
{
    static Stage* const stage = new Stage(); // kept: libFuzzer skips exit handlers
    return *stage;
}

[[noreturn]] void Fail(const char* what, int32_t layer, int32_t column, int32_t row)
{
    std::fprintf(stderr, "%s (layer %d, anchor %d, %d)\n", what, layer, column, row);
    std::abort();
}

void CheckGrid(const FuzzTable& table)
{
    if (table.width < 0 || table.width > tabletop::TableBase::kMaxGridSide || table.height < 0 ||
        table.height > tabletop::TableBase::kMaxGridSide || table.LayerCount() > tabletop::TableBase::kMaxLayers)
        Fail("A grid or layer count outside its bounds", table.LayerCount(), table.width, table.height);
    for (int32_t l = 0; l < table.LayerCount(); ++l) {
        tabletop::TableLayer& layer = *table.GetLayer(l);
        for (int32_t r = 0; r < layer.Height(); ++r)
            for (int32_t c = 0; c < layer.Width(); ++c) {
                const tabletop::TableTile* tile = layer.TileAt(c, r);
                if (!tile)
                    continue;
                if (tile->layer != &layer || tile->column != c || tile->row != r)
                    Fail("A tile that does not know its cell", l, c, r);
                for (int32_t dr = -1; dr <= 1; ++dr)
                    for (int32_t dc = -1; dc <= 1; ++dc)
                        if ((dc != 0 || dr != 0) && layer.HasTileAt(c + dc, r + dr))
                            Fail("Two tiles of one layer overlap", l, c, r);
            }
    }
}

void CountTile(tabletop::TableTile*& /*cell*/, tabletop::TableBase& /*table*/, void* data)
{
    ++*static_cast<int32_t*>(data);
}

void Run(FuzzTable& table)
{
    table.SetCellSize({0.125f, 0.25f});
    table.Tick(0.05f);
    table.Render(false);
    table.Render(true);
    table.RefreshTiles();
    for (const math::Vec2& point : {math::Vec2(0.3f, 0.3f), math::Vec2(0.0f, 0.0f), math::Vec2(0.99f, 0.5f)}) {
        if (const tabletop::TableTile* tile = table.TileAtPoint(point))
            table.IsTileFree(tile);
        table.DecoAtPoint(point);
    }
    int32_t counts[2] = {0, 0};
    table.ForEachTile(&CountTile, &counts[0], 0);
    table.ForEachTile(&CountTile, &counts[1], 15);
    if (counts[0] != counts[1])
        Fail("The tile walks visit different numbers of tiles", counts[0], counts[1], 0);
    auto shuffle = std::make_unique<tabletop::TableShuffleParallel>();
    table.ForEachTile([](tabletop::TableTile*& cell, tabletop::TableBase&,
                         void* data) { static_cast<tabletop::TableShuffle*>(data)->AddTile(cell, true); },
                      shuffle.get(), 0);
    shuffle->Start({0.5f, 0.5f}, 4.0f);
    table.StartShuffle(std::move(shuffle));
    for (int frame = 0; frame < 8 && table.GetShuffle(); ++frame) {
        table.Tick(0.1f);
        table.Render(false);
    }
    GetStage().graphics.ClearRecords();
}

// The board as SaveBoard writes it.
std::string Written(FuzzTable& table)
{
    Stage& stage = GetStage();
    if (!table.Save(stage.dir.Join("written.lua"))) {
        std::fprintf(stderr, "A loaded board could not be saved\n");
        std::abort();
    }
    return stage.dir.ReadFile("written.lua");
}

std::optional<std::string> ReadAndWrite(const std::string& text)
{
    return fuzzkit::ReadBack<FuzzTable>(GetStage(), "boards/again.lua", text, Written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!GetStage().PutInput("boards/fuzz.lua", data, size))
        return 0;
    FuzzTable table;
    if (!table.Load("boards/fuzz.lua"))
        return 0;
    CheckGrid(table);
    const std::string first = Written(table);
    Run(table);
    CheckGrid(table);
    fuzzkit::CheckRoundTrip(first, ReadAndWrite);
    return 0;
}
