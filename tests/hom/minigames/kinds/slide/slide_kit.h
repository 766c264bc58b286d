#pragma once
// What the sliding tests share: 100-pixel tiles on the game's screen, the
// item lists the tests read, a plain sliding kind ("test_slider") whose
// pieces stay where the layout put them, and a look at the tiles: each
// piece's item position in pixels and its cell.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/screen_metrics.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/kinds/slide/hom_minigame_sliderbase.h"
#include "hom/tables/items/item_list_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"

namespace slidekit {

// A sliding kind that makes its pieces from the list and leaves them on
// the cells where the layout put them; a piece is correct on its home cell.
class PlainSlider : public hom::HOMMinigameSliderBase {
public:
    using HOMMinigameSliderBase::HOMMinigameSliderBase;
    void CreatePieces() override { AddListPieces(0); }
    void ShufflePieces() override
    {
        for (hom::SliderPiece* piece : pieces) {
            piece->item->SetPos(piece->item->homePos, false);
            SnapPiece(piece, false);
        }
    }
    bool CheckSolved() override { return false; }
    bool IsPieceCorrect(hom::SliderPiece* piece) override
    {
        int32_t column = 0;
        int32_t row = 0;
        CellOf(piece->item->homePos, true, column, row);
        return piece->column == column && piece->row == row;
    }
};

inline hom::HOMMinigameBase* MakePlain(hom::HOMRoom* room) { return new PlainSlider(room); }

// The list of tile_1 .. tile_count; a board leaves some of them out.
inline std::string TileList(const std::string& name, int32_t count)
{
    std::string rows;
    for (int32_t i = 1; i <= count; ++i)
        rows += "  { Name = '" + name + "', Item = 'tile_" + std::to_string(i) + "' },\n";
    return rows;
}

class SlideTest : public minikit::PieceTest {
protected:
    static constexpr int32_t kLeft = 400;
    static constexpr int32_t kTop = 150;
    static constexpr int32_t kSide = 100;

    SlideTest()
    {
        hom::RegisterSpriteKinds(hom::HOMItemFactory::Get());
        hom::HOMMinigameFactory::Instance().Register("test_slider", &MakePlain, true);
        ReadLists("");
    }

    // The tile lists t8, t9, t15 and t16, and the extra rows.
    static void ReadLists(const std::string& extra)
    {
        homkit::ReadRows<hom::ItemListData>("ItemList = {\n" + TileList("t4", 4) + TileList("t5", 5) +
                                            TileList("t8", 8) + TileList("t9", 9) + TileList("t15", 15) +
                                            TileList("t16", 16) + extra + "}");
    }

    // Tiles tile_n on a board of the columns, row by row from the top left,
    // the numbers listed left out (their cells empty).
    void Board(int32_t columns, int32_t rows, const std::vector<int32_t>& empty = {})
    {
        for (int32_t r = 0; r < rows; ++r)
            for (int32_t c = 0; c < columns; ++c) {
                const int32_t n = r * columns + c + 1;
                if (std::find(empty.begin(), empty.end(), n) == empty.end())
                    tiles.push_back(AddPiece("tile_" + std::to_string(n), kLeft + c * kSide, kTop + r * kSide, kSide));
            }
    }
    // A w x h pixel block at cell (column, row) of a grid of 100-pixel cells.
    hom::HOMItem* Block(const std::string& name, int32_t column, int32_t row, int32_t w, int32_t h)
    {
        auto* item = new itemkit::SpriteItem(&room);
        item->Init(name, name, kLeft + column * kSide, kTop + row * kSide, w * kSide, h * kSide, 10, "");
        room.AddItem(item);
        item->SetActive(true);
        return item;
    }

    template <typename Kind = hom::HOMMinigameSliderBase>
    std::unique_ptr<Kind> Make(const std::string& type, const std::string& list, const std::string& parameters = "",
                               const std::string& extra = "")
    {
        return MakeKind<Kind>("Minigames = { { Name = 'slide', Type = '" + type + "', ItemList = '" + list +
                                  "', Parameters = '" + parameters + "'" + extra + " } }",
                              "slide");
    }
    template <typename Kind = hom::HOMMinigameSliderBase>
    std::unique_ptr<Kind> Open(const std::string& type, const std::string& list, const std::string& parameters = "",
                               const std::string& extra = "")
    {
        auto game = Make<Kind>(type, list, parameters, extra);
        if (game)
            game->Open();
        return game;
    }

    // Screen fractions from pixels at the game's screen.
    static math::Vec2 Px(float x, float y)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        return {x * screen.invWidth, y * screen.invHeight};
    }
    // An item's top-left corner in whole pixels.
    static std::pair<int, int> PixelsOf(const hom::HOMItem* item)
    {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        return {static_cast<int>(std::lround(item->pos.x * static_cast<float>(screen.width))),
                static_cast<int>(std::lround(item->pos.y * static_cast<float>(screen.height)))};
    }
    static std::pair<int, int> CellOf(const hom::SliderPiece* piece) { return {piece->column, piece->row}; }
    static hom::SliderPiece* PieceNamed(hom::HOMMinigameSliderBase& game, const std::string& name)
    {
        for (hom::SliderPiece* piece : game.pieces)
            if (piece->item && piece->item->name == name)
                return piece;
        return nullptr;
    }
    // The pointer pressed over the item's centre, moved along the offsets
    // (pixels, each from the press point) a frame each, not released.
    void PressAndMove(hom::HOMMinigameBase& game, const hom::HOMItem* item, const std::vector<math::Vec2>& offsets)
    {
        const math::Vec2 from = CentreOf(item);
        Frame(game, from, Up);
        Frame(game, from, Down);
        for (const math::Vec2& offset : offsets)
            Frame(game, from + Px(offset.x, offset.y));
    }
    // The board's tiles taken out of the room.
    void ClearTiles()
    {
        for (hom::HOMItem* item : tiles)
            room.RemoveItem(item, true);
        tiles.clear();
    }
    void Release(hom::HOMMinigameBase& game)
    {
        Frame(game, input::Mouse::Instance().GetCursorPos(0), Up);
    }

    std::vector<hom::HOMItem*> tiles;
    testkit::LogCapture log;
};

} // namespace slidekit
