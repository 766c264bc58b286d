// The sliding kinds' data in the minigame data fuzz target: the whole text
// as the row's parameters of the picture slide, the vertical match slide
// and unblock (RandomHole, LockCorrect, FreeMove, GridSizeX and GridSizeY,
// HintFX, HintRemove), and each of the first lines as the Params of the
// exit block of unblock (X and Y). Every kind builds its grid or fails its
// set-up; the picture slide's tiles stand on distinct cells of the grid
// after the deal and every hint answers 0 or 2; unblock's grid and walls
// stay within their bounds and every wall inside the grid, its hints
// answer 0, 1 or 2, and moves, snaps, reset and completion finish.
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/slide/hom_minigame_pictureslide.h"
#include "hom/minigames/kinds/slide/hom_minigame_unblock.h"
#include "hom/minigames/kinds/slide/hom_minigame_vertmatchslide.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

// Lines beyond these make no new case, only a slower one.
constexpr size_t kMaxLines = 16;
// The grid's cells a side, as the kinds bound them.
constexpr int32_t kMaxCells = 100;

class SlideItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

// A room of 100-pixel tiles t1 .. t16 on a 4 x 4 board, and blocks a (1 x 1
// at cell (0, 0)), b (1 x 1 at (5, 5)) and car (2 x 1 at (0, 2)) on a 6 x 6 yard.
void FillRoom(hom::HOMRoom& room)
{
    const auto add = [&room](const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h) {
        auto* item = new SlideItem(&room);
        item->name = name;
        item->SetRectFromPixels(x, y, w, h);
        item->SetActive(true);
        room.AddItem(item);
    };
    for (int32_t i = 0; i < 16; ++i)
        add("t" + std::to_string(i + 1), 300 + (i % 4) * 100, 100 + (i / 4) * 100, 100, 100);
    add("a", 0, 0, 100, 100);
    add("b", 500, 500, 100, 100);
    add("car", 0, 200, 200, 100);
}

hom::ItemListEntry Entry(const std::string& item, const std::string& params = std::string())
{
    hom::ItemListEntry entry;
    entry.item = item;
    entry.params = params;
    return entry;
}

std::unique_ptr<hom::HOMMinigameSliderBase> Make(const char* key, const std::string& text, hom::HOMRoom& room,
                                                 const hom::ItemListInfo& list, hom::MinigameInfo& row)
{
    row.Name = "fuzzed";
    row.Type = key;
    row.params.Parse(text, true);
    // The kind reads its list by name from the table; the check hands it over.
    std::unique_ptr<hom::HOMMinigameBase> made(hom::HOMMinigameFactory::Instance().Create(key, &row, &room, nullptr));
    auto* game = dynamic_cast<hom::HOMMinigameSliderBase*>(made.get());
    if (!game)
        std::abort();
    made.release();
    game->itemList = &list;
    game->initFailed = false;
    game->CreatePieces();
    if (game->UsesGrid())
        game->SetupGrid();
    return std::unique_ptr<hom::HOMMinigameSliderBase>(game);
}

void CheckGridBounds(const hom::HOMMinigameSliderBase& game)
{
    if (game.columns < 0 || game.rows < 0 || game.columns > kMaxCells || game.rows > kMaxCells)
        std::abort();
    if (game.initFailed && (game.columns != 0 || game.rows != 0))
        std::abort();
}

void CheckPictureSlide(const std::string& text, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {}};
    for (int32_t i = 1; i <= 15; ++i)
        list.entries.push_back(Entry("t" + std::to_string(i)));
    for (const char* key : {"pictureslide", "vertmatchslide"}) {
        hom::MinigameInfo row;
        auto game = Make(key, text, room, list, row);
        CheckGridBounds(*game);
        game->Open();
        if (auto* picture = dynamic_cast<hom::HOMMinigamePictureSlide*>(game.get())) {
            std::set<std::pair<int32_t, int32_t>> cells;
            for (const hom::SliderPiece* piece : picture->pieces) {
                if (piece->column < 0 || piece->row < 0 || piece->column >= picture->columns ||
                    piece->row >= picture->rows || !cells.insert({piece->column, piece->row}).second)
                    std::abort();
            }
            for (int hint = 0; hint < 3; ++hint) {
                const int32_t answer = picture->ShowHint(0);
                if (answer != 0 && answer != 2)
                    std::abort();
            }
        }
        game->OnComplete();
        game->IsRoundComplete();
        game->Close();
        for (hom::HOMItem* item : room.items) {
            item->SetVisible(true);
            item->TempInvisible = false;
            item->SetPos(item->homePos, false);
        }
    }
}

void CheckUnblock(const std::string& text, const std::string& exit, hom::HOMRoom& room)
{
    hom::ItemListInfo list{"fuzzed", {Entry("a"), Entry("b"), Entry("car", exit)}};
    hom::MinigameInfo row;
    auto made = Make("unblock", text, room, list, row);
    auto* game = dynamic_cast<hom::HOMMinigameUnblock*>(made.get());
    if (!game)
        std::abort();
    CheckGridBounds(*game);
    game->Open();
    for (const hom::SliderPiece* piece : game->pieces)
        if (!piece->item && (piece->column < 0 || piece->row < 0 || piece->width < 1 || piece->height < 1 ||
                             piece->column + piece->width > game->columns || piece->row + piece->height > game->rows))
            std::abort();
    // Moves of a cell and a half each way, then the snaps.
    for (hom::SliderPiece* piece : game->pieces) {
        const math::Vec2 step = game->cellSize * 1.5f;
        game->MovePiece(piece, step, false, false);
        game->MovePiece(piece, step * -1.0f, false, false);
        game->SnapPiece(piece, true);
    }
    game->CheckSolved();
    for (int hint = 0; hint < 3; ++hint) {
        const int32_t answer = game->ShowHint(0);
        if (answer < 0 || answer > 2)
            std::abort();
    }
    game->Reset(nullptr);
    game->OnComplete();
    game->Close();
    for (hom::HOMItem* item : room.items) {
        item->SetVisible(true);
        item->TempInvisible = false;
        item->SetPos(item->homePos, false);
    }
}

void CheckSlideTexts(const std::string& text)
{
    hom::HOMRoom room;
    FillRoom(room);
    CheckPictureSlide(text, room);
    const std::vector<std::string> lines = util::Tokenize(text, "\n", false);
    for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i)
        CheckUnblock(text, lines[i], room);
}

const int registered = fuzzkit::AddFamilyCheck("slide", &CheckSlideTexts);

} // namespace
