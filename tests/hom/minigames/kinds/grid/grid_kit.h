#pragma once
// What the grid tests share: grid files written into memory from rows of
// cell marks, rows made through the program's factory over the piece room
// of the minigame kit on the 1366 x 768 screen (every picture a 40 x 40
// sprite, "flat" one without width), and clicks as the holder routes them.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/state_cache.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace gridkit {

// The grid's top-left corner and its cells' side, screen fractions.
constexpr float kLeft = 0.1f;
constexpr float kTop = 0.2f;
inline math::Vec2 CellSize() { return {40.0f / 1366.0f, 40.0f / 768.0f}; }

// One mark per cell, row by row: '.' free, 'o' filled, '#' blocked or
// fixed, '?' a state no name gives, ' ' no cell.
inline std::string GridText(const char* global, const std::vector<std::string>& rows, const std::string& images)
{
    const auto state = [global](char mark) -> std::string {
        const bool fill = std::string(global) == "FillgridInfo";
        switch (mark) {
        case '.':
            return "free";
        case 'o':
            return "fill";
        case '#':
            return "block";
        default:
            return fill ? "wall" : "maybe";
        }
    };
    size_t width = 0;
    for (const std::string& row : rows)
        width = std::max(width, row.size());
    std::string text = std::string(global) + " = {\n  Width = " + std::to_string(width) +
                       ", Height = " + std::to_string(rows.size()) + ", Offset = { " + std::to_string(kLeft) + ", " +
                       std::to_string(kTop) + " }, Spacing = { 0, 0 },\n  " + images + "\n  Items = {\n";
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] != ' ')
                text += "    { State = '" + state(rows[y][x]) + "', X = " + std::to_string(x) +
                        ", Y = " + std::to_string(y) + ", Layer = 20 },\n";
    return text + "  },\n}\n";
}

inline std::string FillText(const std::vector<std::string>& rows)
{
    return GridText("FillgridInfo", rows,
                    "free = 'cell_free', fill = 'cell_fill', block = 'cell_block', ArrowSprite = 'arrow',");
}
inline std::string PicrossText(const std::vector<std::string>& rows)
{
    return GridText("Grid", rows, "fill = 'cell_fill', free = 'cell_free', block = 'cell_block',");
}

// Every name is a 40 x 40 picture but "flat", which has no width, and
// "missing", which is none.
class GridSprites : public minikit::AnySpriteRegistry {
public:
    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        ui::SpriteInstance* instance = AnySpriteRegistry::FindInstance(name);
        if (instance && name == "flat")
            instance->uvMax = math::Vec2(0.0f, 1.0f);
        return instance;
    }
    void LoadPage(ui::SpriteInstance& instance) override
    {
        if (instance.name == "flat" && !instance.page)
            instance.page = std::make_unique<testkit::PictureImage>(instance.file,
                                                                   testkit::SolidPicture(40, 154, 0xFF808080u));
        AnySpriteRegistry::LoadPage(instance);
    }

protected:
    bool Knows(const std::string& name) const override { return name != "missing"; }
};

class GridTest : public minikit::PieceTest {
protected:
    GridTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        room.itemMin = {0.0f, 0.0f};
        room.itemMax = {1.0f, 1.0f};
    }
    ~GridTest() override { script::StateCache::Instance().Clear(true); }

    // The row of the kind made by the program's factory and opened, its grid
    // file "layouts/<name>_1.lua" holding the text.
    template <typename Kind>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& name, const std::string& text,
                               const std::string& extra = "")
    {
        files.Put("layouts/" + name + "_1.lua", text);
        auto game = MakeKind<Kind>("Minigames = { { Name = '" + name + "', Type = '" + type + "'" + extra + " } }",
                                   name);
        if (game)
            game->Open();
        return game;
    }
    std::unique_ptr<hom::HOMMinigameFillGrid> OpenFill(const std::vector<std::string>& rows,
                                                       const std::string& extra = "")
    {
        return Open<hom::HOMMinigameFillGrid>("fillgrid", "floor", FillText(rows), extra);
    }
    std::unique_ptr<hom::HOMMinigamePicross> OpenPicross(const std::vector<std::string>& rows,
                                                         const std::string& extra = "")
    {
        return Open<hom::HOMMinigamePicross>("picross", "mosaic", PicrossText(rows), extra);
    }

    // The record of the cell, or null.
    template <typename Record> static Record* At(const HOMMinigameGrid& game, int32_t column, int32_t row)
    {
        const hom::GridCell* cell = game.grid->GetCell(column, row);
        return cell ? static_cast<Record*>(cell->data) : nullptr;
    }
    static hom::HOMMinigameFillGrid::FillCell* Fill(const hom::HOMMinigameFillGrid& game, int32_t column, int32_t row)
    {
        return At<hom::HOMMinigameFillGrid::FillCell>(game, column, row);
    }
    static hom::HOMMinigamePicross::PicrossCell* Pic(const hom::HOMMinigamePicross& game, int32_t column, int32_t row)
    {
        return At<hom::HOMMinigamePicross::PicrossCell>(game, column, row);
    }
    // The cells' states row by row as marks: '.' free, 'o' filled, '#' blocked.
    static std::string Marks(const HOMMinigameGrid& game, bool picross)
    {
        std::string out;
        for (int32_t r = 0; r < game.grid->Height; ++r) {
            if (r)
                out += "|";
            for (int32_t c = 0; c < game.grid->Width; ++c) {
                const hom::GridCell* cell = game.grid->GetCell(c, r);
                if (!cell) {
                    out += " ";
                    continue;
                }
                int32_t state = picross ? static_cast<hom::HOMMinigamePicross::PicrossCell*>(cell->data)->state
                                        : static_cast<hom::HOMMinigameFillGrid::FillCell*>(cell->data)->state;
                if (picross)
                    state = state == 0 ? 1 : state == 1 ? 0 : state;
                out += state == 0 ? '.' : state == 1 ? 'o' : state == 2 ? '#' : '?';
            }
        }
        return out;
    }

    GridSprites gridSprites;
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace gridkit
