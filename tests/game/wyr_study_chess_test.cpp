// The chess board on the study's desk in the real program, played through
// the window: clicked, its close-up opens with the two knights, the rook
// and the stone on their squares. With the white knight held, a read-back
// frame shows the mark on exactly the free squares one jump away (the
// stone's square is one jump away, but taken) and nowhere else; let go off
// the board, the knight goes back to its square. Then each piece dragged
// twice to its own square solves the board, the close-up closes and the
// study goes on. Nothing on the way logs an error, a warning or bad data.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_chesslike.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/pointer_gestures.h"

namespace {

using namespace gametest;

// The board on the desk (data/study/study.lua).
constexpr float kDeskBoardX = 666.0f / kWidth, kDeskBoardY = 644.0f / kHeight;
// The close-up's board (data/study_chess/study_chess.lua): squares of 85
// pixels from (428, 129); a piece stands 10 pixels into its square and is
// 64 pixels a side.
constexpr float kStudyChessBoardX = 428.0f, kStudyChessBoardY = 129.0f, kStudyChessSquare = 85.0f;
constexpr int kSquares = 6;
// Where the pointer rests, away from the board.
constexpr float kStudyChessRestX = 1150.0f / kWidth, kStudyChessRestY = 330.0f / kHeight;

// A piece's centre when it stands on the square.
math::Vec2 SquareCentre(int c, int r)
{
    return {(kStudyChessBoardX + kStudyChessSquare * static_cast<float>(c) + 42.0f) / kWidth,
            (kStudyChessBoardY + kStudyChessSquare * static_cast<float>(r) + 42.0f) / kHeight};
}

WyrMinigameChesslike* Board()
{
    return dynamic_cast<WyrMinigameChesslike*>(hom::HOMMinigameEventHub::Get().FindByName("study_chess"));
}

ChesslikePiece* ChessPiece(const std::string& name)
{
    WyrMinigameChesslike* game = Board();
    if (!game)
        return nullptr;
    for (hom::JigsawPiece* piece : game->pieces)
        if (piece->item && piece->item->name == name)
            return dynamic_cast<ChesslikePiece*>(piece);
    return nullptr;
}

bool On(const std::string& name, int c, int r)
{
    const ChesslikePiece* piece = ChessPiece(name);
    return piece && piece->column == c && piece->row == r;
}

class WyrStudyChessTest : public GameRunTest {
protected:
    // The pointer rests on the piece a few frames, so that it glows under
    // the pointer as a piece does before it is taken up.
    static void AddHover(Player& player, const std::string& what, const std::string& name, int c, int r)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [name, c, r, frames] {
            WyrMinigameChesslike* game = Board();
            if (!game || !On(name, c, r) || !game->IsIdle() || !Settled())
                return false;
            const math::Vec2 at = SquareCentre(c, r);
            MoveTo(at.x, at.y);
            return ++*frames > 5 && game->slots[0].hover == ChessPiece(name);
        });
    }
    // The piece dragged from its square to another, then the drop taken.
    static void AddJump(Player& player, const std::string& name, int fromC, int fromR, int toC, int toR)
    {
        const std::string what = name + " to " + std::to_string(toC) + "," + std::to_string(toR);
        AddHover(player, what + ": the board at rest, the pointer over the piece", name, fromC, fromR);
        AddGesture(player, what, DragPath(SquareCentre(fromC, fromR), SquareCentre(toC, toR), 10));
        AddWait(player, what + ": landed", [name, toC, toR] { return On(name, toC, toR); });
    }
};

TEST_F(WyrStudyChessTest, TheHeldPieceMarksItsFreeJumpsAndTheBoardSolvedByDragsClosesIntoTheStudy)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    AddClick(player, "the board on the desk clicked", kDeskBoardX, kDeskBoardY);
    bool opened = false;
    player.Add("its close-up open, every piece on its square", [&opened] {
        opened = Running("study_chess") && Board() && Board()->pieces.size() == 4 &&
                 On("study_chess_knight_white", 0, 0) && On("study_chess_knight_black", 5, 5) &&
                 On("study_chess_rook", 5, 0) && On("study_chess_stone", 1, 2);
        return opened;
    });

    // ---- The marks of the held knight, against the same board with nothing held.
    Shot resting;
    AddShot(player, "the board with nothing held", {kStudyChessRestX, kStudyChessRestY}, resting);
    const math::Vec2 knight = SquareCentre(0, 0);
    AddHover(player, "the pointer over the white knight", "study_chess_knight_white", 0, 0);
    player.Add("the white knight pressed", [knight] {
        Button(knight.x, knight.y, true);
        return true;
    });
    for (int step = 1; step <= 10; ++step)
        player.Add("the white knight carried off the board", [knight, step] {
            const math::Vec2 at = knight + (math::Vec2(kStudyChessRestX, kStudyChessRestY) - knight) * (static_cast<float>(step) / 10.0f);
            MoveTo(at.x, at.y);
            return true;
        });
    AddWait(player, "the white knight held", [] {
        WyrMinigameChesslike* game = Board();
        return game && game->slots[0].held == ChessPiece("study_chess_knight_white");
    });
    Shot holding;
    player.Add("a frame of the held knight", [&player, &holding] {
        player.RequestShot(&holding);
        return true;
    });
    player.Add("its frame read back", [&holding] { return !holding.pixels.empty(); });
    player.Add("the white knight let go off the board", [] {
        Button(kStudyChessRestX, kStudyChessRestY, false);
        return true;
    });
    AddWait(player, "the white knight back on its square", [] {
        const ChesslikePiece* piece = ChessPiece("study_chess_knight_white");
        WyrMinigameChesslike* game = Board();
        math::Vec2 origin;
        return piece && game && game->IsIdle() && On("study_chess_knight_white", 0, 0) &&
               game->GetCellOrigin(0, 0, origin) && std::abs(piece->item->pos.x - (origin + piece->cellOffset).x) < 1e-4f;
    });

    // ---- Solved by drags.
    AddJump(player, "study_chess_knight_white", 0, 0, 2, 1);
    AddJump(player, "study_chess_knight_white", 2, 1, 4, 2);
    AddJump(player, "study_chess_knight_black", 5, 5, 3, 4);
    AddJump(player, "study_chess_knight_black", 3, 4, 1, 5);
    AddJump(player, "study_chess_rook", 5, 0, 4, 0);
    AddJump(player, "study_chess_rook", 4, 0, 3, 0);
    bool solved = false;
    player.Add("the close-up gone, back in the study", [&solved] {
        HOMGameRMS* store = HOMGameRMS::Get();
        solved = store && store->TestKeywords("study_chess_done", false, nullptr);
        return Gone("study_chess") && RoomName() == "study" && Settled();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}),
              "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(solved) << "the board's completion keyword";

    // The expected picture, square by square: marked where the knight may
    // jump and the square is free, as it stood before it was taken up.
    const std::set<std::pair<int, int>> marked = {{2, 1}};
    const std::set<std::pair<int, int>> skipped = {{0, 0}}; // the knight's own square, left empty while held
    ASSERT_FALSE(resting.pixels.empty());
    ASSERT_FALSE(holding.pixels.empty());
    for (int r = 0; r < kSquares; ++r)
        for (int c = 0; c < kSquares; ++c) {
            if (skipped.count({c, r}))
                continue;
            const float left = (kStudyChessBoardX + kStudyChessSquare * static_cast<float>(c) + 4.0f) / kWidth;
            const float top = (kStudyChessBoardY + kStudyChessSquare * static_cast<float>(r) + 4.0f) / kHeight;
            const float w = (kStudyChessSquare - 8.0f) / kWidth, h = (kStudyChessSquare - 8.0f) / kHeight;
            const double change = Distance(resting.Mean(left, top, w, h), holding.Mean(left, top, w, h));
            if (marked.count({c, r}))
                EXPECT_GT(change, 30.0) << "square " << c << "," << r << " marked";
            else
                EXPECT_LT(change, 3.0) << "square " << c << "," << r << " unmarked";
        }
}

} // namespace
