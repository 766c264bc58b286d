// The ordered, multi-round and sorting jigsaws: blocked pieces and the
// "wrong_order" message, unblocking, completion passes that leave a circle
// of blockers alone, rounds with their backgrounds, and sorting into
// volumes with and without LooseVolume.
#include <string>
#include <vector>

#include "engine/util/utf.h"
#include "hom/actions/kinds/item_fade_actions.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_jigsaw_sort.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_multiround_jigsaw.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_ordered_jigsaw.h"
#include "tests/hom/minigames/kinds/jigsaw/jigsaw_kit.h"

namespace {

using jigsawkit::JigsawTest;

// Notes the messages the minigame shows.
class MessageUI : public hom::HOMMinigameUIBase {
public:
    explicit MessageUI(hom::HOMRoom* room) : HOMMinigameUIBase(room, nullptr) {}
    void Init() override {}
    void Setup() override {}
    // Text arrives as UTF-16 and is kept as UTF-8, so tests can compare it with ordinary string
    // literals. The second string is ignored.
    void ShowMessage(const std::u16string& text, const std::u16string&) override
    {
        messages.push_back(util::WideToUtf8(text));
    }
    std::vector<std::string> messages;
};

class JigsawKinds : public JigsawTest {
protected:
    // Dropped with its top-left corner at the point, as a drag ends.
    static void DropAt(hom::HOMMinigameJigsaw& game, hom::JigsawPiece* piece, const math::Vec2& at)
    {
        // Position first, then the drop, because DropPiece judges the piece where it lies. This
        // goes round the drag session and needs no pointer frames.
        piece->item->SetPos(at, false);
        game.DropPiece(piece, 0);
    }

    // Belongs to the fixture and is lent to a game by address, so a test that sets it takes it off
    // again before its game goes.
    MessageUI ui{&room};
};

TEST_F(JigsawKinds, ABlockedPieceDroppedHomeIsAWrongMoveUntilItsBlockerIsPlaced)
{
    auto game = Open<hom::HOMMinigameOrderedJigsaw>("ordered_jigsaw", "ordered", "");
    ASSERT_NE(game, nullptr);
    game->ui = &ui;
    EXPECT_TRUE(game->alwaysReshuffle) << "ordered jigsaws deal afresh at every opening";
    auto* second = dynamic_cast<hom::OrderedJigsawPiece*>(Record(*game, 2));
    auto* fourth = dynamic_cast<hom::OrderedJigsawPiece*>(Record(*game, 4));
    ASSERT_NE(second, nullptr);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(second->blockedBy, std::vector<std::string>{"piece_1"});
    EXPECT_EQ(fourth->blockedBy, std::vector<std::string>{"piece_3"}) << "keyword case ignored, empty names skipped";

    // The piece is dropped exactly on its target, so the order is the only thing that can make the
    // move wrong.
    DragTo(*game, second->item, second->targetPos);
    Settle(*game);
    EXPECT_FALSE(second->correct);
    EXPECT_TRUE(second->item->Active) << "not locked";
    EXPECT_EQ(ui.messages, std::vector<std::string>{"wrong_order"});
    EXPECT_EQ(game->ShowHint(0), 2);
    // Pieces 2 and 4 still have blockers in their lists, so the hint has to pass them over.
    EXPECT_EQ(game->hintPiece, Record(*game, 1)) << "only the unblocked piece is hinted";
    Settle(*game);
    ASSERT_TRUE(Record(*game, 1)->correct);
    EXPECT_TRUE(second->blockedBy.empty()) << "placing its blocker unblocks it";
    EXPECT_FALSE(second->correct) << "lying home does not count until it is dropped again";
    // The piece already lies at its target; the second drag is there for the new drop, which is
    // judged with the blocker gone.
    DragTo(*game, second->item, second->targetPos);
    Settle(*game);
    EXPECT_TRUE(second->correct);
    // Still the single message from the first attempt: the accepted drop adds none.
    EXPECT_EQ(ui.messages.size(), 1u);
    game->ui = nullptr;
}

TEST_F(JigsawKinds, TheSkipPlacesWhatTheOrderAllowsAndLeavesACircleOfBlockersLoose)
{
    auto game = Open<hom::HOMMinigameOrderedJigsaw>("ordered_jigsaw", "ordered", "");
    ASSERT_NE(game, nullptr);
    // Start places of the two pieces that block each other, kept to show that the skip does not
    // move them at all.
    const math::Vec2 third = Piece(3)->pos;
    const math::Vec2 fourth = Piece(4)->pos;
    game->Complete();
    Settle(*game);
    EXPECT_TRUE(Record(*game, 1)->correct);
    // Piece 2 was blocked when the skip began. Placing piece 1 empties its list, so the completion
    // has to look again at pieces it could not place at first.
    EXPECT_TRUE(Record(*game, 2)->correct) << "freed by the first in the same completion";
    EXPECT_TRUE(Near(Piece(2)->pos, Piece(2)->homePos));
    EXPECT_FALSE(Record(*game, 3)->correct);
    EXPECT_FALSE(Record(*game, 4)->correct);
    EXPECT_TRUE(Near(Piece(3)->pos, third));
    EXPECT_TRUE(Near(Piece(4)->pos, fourth));
}

TEST_F(JigsawKinds, RoundsCountOnlyTheirOwnPiecesAndSwapTheirBackgrounds)
{
    // The backgrounds change by fade actions, which must be registered before the game can start
    // them.
    hom::RegisterItemFadeActions();
    hom::HOMItem* bg1 = AddPiece("bg_1", 50, 600, 100, 50);
    hom::HOMItem* bg2 = AddPiece("bg_2", 200, 600, 100, 50);
    // Scattered on the left only, away from piece_4, which is no piece here.
    auto game = Open<hom::HOMMinigameMultiroundJigsaw>("multiround_jigsaw", "rounds", "ShuffleWaypoints[1]");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->pieces.size(), 3u) << "backgrounds make no pieces";
    ASSERT_EQ(game->backgrounds.size(), 2u);
    EXPECT_TRUE(bg1->Visible);
    EXPECT_FALSE(bg2->Visible);
    EXPECT_EQ(game->currentRound, 1);

    // A later round's piece moves, but neither counts nor is hinted.
    hom::JigsawPiece* third = Record(*game, 3);
    // Piece 3 belongs to the second round, so even an exact drop on its target must not count yet.
    DragTo(*game, third->item, third->targetPos);
    Settle(*game);
    EXPECT_FALSE(third->correct);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->hintPiece, Record(*game, 1));
    Settle(*game);
    // Piece 1 is the whole of the first round, so the hint that places it also moves the game on.
    EXPECT_EQ(game->currentRound, 2);
    // The fades advance with the items' own actions, so the condition ticks both backgrounds by
    // one frame each time it is asked, until the first is hidden and the second shown.
    EXPECT_TRUE(FramesUntil(*game, [&] {
        bg1->TickActions(kFrame);
        bg2->TickActions(kFrame);
        return !bg1->Visible && bg2->Visible;
    })) << log.All();

    // The piece has been lying home since the first round; it takes a new drop in its own round to
    // be counted.
    DragTo(*game, third->item, third->targetPos);
    Settle(*game);
    EXPECT_TRUE(third->correct);
    hom::JigsawPiece* second = Record(*game, 2);
    DragTo(*game, second->item, second->targetPos);
    Settle(*game);
    EXPECT_TRUE(second->correct) << "unblocked by the third";
    EXPECT_EQ(game->currentRound, 2) << "the last round calls no further round";
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
}

TEST_F(JigsawKinds, ASortedPieceCountsInsideItsVolumeAndOverhangingOnlyWithLooseVolume)
{
    struct Case {
        const char* parameters;
        math::Vec2 at;
        bool correct;
    };
    // The volume ends at 0.95 across. At 0.75 the piece fits inside; at 0.9 it hangs over the
    // edge, which only LooseVolume accepts. At 0.92 its corner is still inside, yet too much hangs
    // out even for LooseVolume. The last case lies in the other volume, which never counts for
    // this piece.
    const Case cases[] = {
        {"", {0.75f, 0.1f}, true},
        {"", {0.9f, 0.1f}, false},
        {"LooseVolume", {0.9f, 0.1f}, true},
        {"LooseVolume", {0.92f, 0.1f}, false},
        {"LooseVolume", {0.75f, 0.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " " + std::to_string(c.at.x));
        // Sorted pieces are not scattered at opening, so without this a piece would start where
        // the previous case dropped it.
        for (hom::HOMItem* item : pieces)
            item->SetPos(item->homePos, false);
        auto game = Open<hom::HOMMinigameJigsawSort>("jigsaw_sort", "sorted", c.parameters);
        ASSERT_NE(game, nullptr);
        hom::JigsawPiece* first = Record(*game, 1);
        EXPECT_TRUE(Near(first->item->pos, first->item->homePos)) << "never scattered";
        DropAt(*game, first, c.at);
        Settle(*game);
        EXPECT_EQ(first->correct, c.correct);
        EXPECT_TRUE(Near(first->item->pos, c.at)) << "a sorted piece stays where it was dropped";
    }
}

TEST_F(JigsawKinds, ASortedPieceWithoutItsVolumeBecomesADecoyAndTheRestSolveIt)
{
    auto game = Open<hom::HOMMinigameJigsawSort>("jigsaw_sort", "sorted", "RotateAngles[4],EnableDragReturn");
    ASSERT_NE(game, nullptr);
    // Both parameters were given in the row, but sorting does without turning and drag return, so
    // they are put back to off.
    EXPECT_EQ(game->rotateAngles, -1);
    EXPECT_FALSE(game->enableDragReturn);
    EXPECT_EQ(log.Count("Could not find volume 9 for item 'piece_3'; making it a decoy..."), 1) << log.All();
    EXPECT_TRUE(Record(*game, 3)->decoy);
    EXPECT_TRUE(Record(*game, 4)->decoy);
    // Targets are the volumes' centres.
    hom::JigsawPiece* second = Record(*game, 2);
    const math::Vec2 centre{0.825f, 0.75f};
    // The target is a top-left corner, so half the piece's size is taken from the volume's centre.
    EXPECT_TRUE(Near(second->targetPos, centre - second->item->size * 0.5f));
    DropAt(*game, Record(*game, 1), {0.75f, 0.1f});
    // Well away from the centre target on purpose: being inside the volume is enough, and the two
    // decoys do not hold up the win.
    DropAt(*game, second, {0.72f, 0.6f});
    Settle(*game);
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    game.reset(); // the next opening reads the rows again, and a game keeps its row

    // The empty last argument leaves out the Layout, so there are no volumes; the game still opens
    // and logs the lack once.
    auto bare = Open<hom::HOMMinigameJigsawSort>("jigsaw_sort", "sorted", "", "");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(log.Count("No volumes found in minigame 'jig' !!"), 1);
}

} // namespace
