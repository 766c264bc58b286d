// The game's chess-like board in the minigame data fuzz target: each line
// of the input is the AppData of the pieces on a four by four board (as it
// stands, after a good jump, and after a good destination), with a second
// board and a blocker beside them. Whatever the lines say, a piece keeps
// at most the bounded number of moves and destinations, its reachable
// cells lie on the board once each, drops of every piece onto every cell
// and off the board leave each piece on the board (or off it from the
// start) and never two on one cell, a hint's route starts one jump from
// its piece and goes on jump by jump over free cells, the hint ends, and
// the skip leaves no two pieces on one cell.
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/tokenizer.h"
#include "game/minigames/wyr_minigame_chesslike.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/fuzz/family_checks.h"

namespace {

constexpr int kMaxLines = 8;
constexpr int kSide = 4;

class PieceItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

PieceItem* Add(hom::HOMRoom& room, const std::string& name, const math::Vec2& pos, const math::Vec2& size)
{
    auto* item = new PieceItem(&room);
    item->name = name;
    item->pos = item->homePos = pos;
    item->size = size;
    item->Visible = true;
    room.AddItem(item);
    return item;
}

bool IsJump(const ChesslikePiece& piece, const ChesslikeCell& from, const ChesslikeCell& to)
{
    const int64_t dx = static_cast<int64_t>(to.first) - from.first;
    const int64_t dy = static_cast<int64_t>(to.second) - from.second;
    for (const ChesslikeCell& move : piece.moves) {
        const int64_t mx = move.first, my = move.second;
        for (const auto& [a, b] : {std::pair{mx, my}, std::pair{my, mx}})
            if ((dx == a || dx == -a) && (dy == b || dy == -b))
                return true;
    }
    return false;
}

void CheckBoard(WyrMinigameChesslike& game)
{
    std::set<ChesslikeCell> taken;
    for (hom::JigsawPiece* each : game.pieces) {
        const auto* piece = dynamic_cast<const ChesslikePiece*>(each);
        if (!piece)
            std::abort();
        if (piece->moves.size() > WyrMinigameChesslike::kMaxRules ||
            piece->destinations.size() > WyrMinigameChesslike::kMaxRules)
            std::abort();
        std::set<ChesslikeCell> seen;
        for (const ChesslikeCell& cell : piece->reachable)
            if (!game.IsOnBoard(cell.first, cell.second) || !seen.insert(cell).second)
                std::abort();
        if (piece->column == -1 && piece->row == -1)
            continue;
        if (!game.IsOnBoard(piece->column, piece->row) || !taken.insert({piece->column, piece->row}).second)
            std::abort();
    }
}

void CheckHint(WyrMinigameChesslike& game)
{
    const int32_t answer = game.ShowHint(0);
    if (answer != 0 && answer != 2)
        std::abort();
    if ((answer == 2) == game.hintPath.empty())
        std::abort();
    if (answer == 2 && game.ShowHint(0) != 3)
        std::abort();
    for (const ChesslikeCell& cell : game.hintPath)
        if (!game.IsOnBoard(cell.first, cell.second))
            std::abort();
    for (int frame = 0; frame < 200 && !game.hintPath.empty(); ++frame)
        game.Tick(0.25f);
    if (!game.hintPath.empty())
        std::abort();
}

void Play(const hom::ItemListInfo& list, hom::HOMRoom& room)
{
    hom::MinigameInfo row;
    row.Name = "fuzzed";
    row.Type = WyrMinigameChesslike::kKey;
    row.params.Parse("Width[4],Height[4],GridImage[''],HintTime[0.5]", true);
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create(row.Type, &row, &room, nullptr));
    auto* game = dynamic_cast<WyrMinigameChesslike*>(made.get());
    if (!game)
        std::abort();
    game->itemList = &list;
    game->SetupPieces();
    game->Open();
    CheckBoard(*game);
    // The route of the first hint, checked against the piece it walks.
    if (game->ShowHint(0) == 2) {
        bool walked = false;
        for (hom::JigsawPiece* each : game->pieces) {
            auto* piece = dynamic_cast<ChesslikePiece*>(each);
            if (!piece || piece->column < 0 || !IsJump(*piece, {piece->column, piece->row}, game->hintPath.front()))
                continue;
            bool jumps = true;
            for (size_t i = 1; i < game->hintPath.size(); ++i)
                jumps = jumps && IsJump(*piece, game->hintPath[i - 1], game->hintPath[i]) &&
                        !game->IsCellTaken(game->hintPath[i].first, game->hintPath[i].second, piece);
            walked = walked || jumps;
        }
        if (!walked)
            std::abort();
        game->hintPath.clear();
    }
    for (hom::JigsawPiece* each : std::vector<hom::JigsawPiece*>(game->pieces)) {
        if (!each->item)
            continue;
        for (int c = -1; c <= kSide; ++c)
            for (int r = -1; r <= kSide; ++r) {
                // Corners on the cell lines, and one past the board on every side.
                each->item->SetPos({0.125f * static_cast<float>(c) - each->item->size.x * 0.5f,
                                    0.125f * static_cast<float>(r) - each->item->size.y * 0.75f},
                                   false);
                game->DropPiece(each, 0);
                game->Tick(0.05f);
                CheckBoard(*game);
            }
    }
    CheckHint(*game);
    game->OnComplete();
    CheckBoard(*game);
    game->Tick(0.05f);
    game->Close();
    if (!game->pieces.empty() || game->board)
        std::abort();
}

void CheckPieceTokens(const std::string& text)
{
    RegisterWyrMazeAndTimerKinds();
    hom::HOMRoom room;
    // The board is the top-left quarter of the screen: cells of 0.125.
    Add(room, "board", {0.0f, 0.0f}, {0.5f, 0.5f});
    Add(room, "spare_board", {0.6f, 0.6f}, {0.2f, 0.2f});
    const char* const names[] = {"plain", "jumper", "homed", "wall"};
    for (int i = 0; i < 4; ++i)
        Add(room, names[i], {0.125f * static_cast<float>(i) + 0.01f, 0.125f * static_cast<float>(i % 2) + 0.01f},
            {0.05f, 0.05f});
    int checked = 0;
    for (const std::string& line : util::Tokenize(text, "\n", false)) {
        if (++checked > kMaxLines)
            break;
        hom::ItemListInfo list{"fuzzed", {}};
        const std::pair<const char*, std::string> entries[] = {
            {"board", "board"},          {"spare_board", "BOARD"},  {"plain", line},
            {"jumper", "move[1,2]|" + line}, {"homed", "dest[0,0]," + line}, {"wall", "blocker;" + line},
        };
        for (const auto& [item, appData] : entries) {
            hom::ItemListEntry entry;
            entry.item = item;
            entry.appData = appData;
            list.entries.push_back(entry);
        }
        Play(list, room);
        // The next line starts from the same places.
        for (int i = 0; i < 4; ++i)
            if (hom::HOMItem* item = room.FindItem(names[i], false, nullptr))
                item->SetPos({0.125f * static_cast<float>(i) + 0.01f, 0.125f * static_cast<float>(i % 2) + 0.01f},
                             false);
    }
}

static const int registered = fuzzkit::AddFamilyCheck("chesslike", &CheckPieceTokens);

} // namespace
