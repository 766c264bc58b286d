// The swap base on a 3 x 3 picture: click and drag scripts with the
// arrangement and reports they leave, turns, locking, the pending reports
// that wait for an idle item, the eased drag offset, hints, the automatic
// solve a skip starts, reset and completion.
#include <cmath>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// A picture swap that writes down which correct reports play their sound.
class SoundedSwap : public hom::HOMMinigamePictureSwap {
public:
    using HOMMinigamePictureSwap::HOMMinigamePictureSwap;
    // Written down before the base handles the report, so the list holds the order in which
    // reports arrive and the playSound value each came with.
    void OnItemCorrect(hom::HOMItem* item, int32_t value, bool playSound) override
    {
        sounded.push_back(item->name + (playSound ? " sounds" : " silent"));
        HOMMinigamePictureSwap::OnItemCorrect(item, value, playSound);
    }
    std::vector<std::string> sounded;
};

// The factory takes a plain function that makes a game for a room; the fixture registers this one
// under test_soundswap.
hom::HOMMinigameBase* MakeSounded(hom::HOMRoom* room) { return new SoundedSwap(room); }

// Makes the sounding kind known to the factory before any test body runs, and adds the wait that
// most scripts need before they read reports.
class SwapBase : public swapkit::SwapTest {
protected:
    SwapBase() { hom::HOMMinigameFactory::Instance().Register("test_soundswap", &MakeSounded, true); }

    // Frames until no report waits and the animation is idle.
    void Settle(hom::HOMMinigameSwapBase& game)
    {
        // Both conditions are needed. A report is sent only in a frame that finds its item idle,
        // so an idle animation can still have a report waiting. If the frames run out first, the
        // expectation fails here and not at a later, less clear check.
        EXPECT_TRUE(FramesUntil(game, [&] {
            for (const Piece* piece : game.pieces)
                if (piece->pendingCorrect || piece->pendingWrong)
                    return false;
            return !game.IsBusy();
        }));
    }
};

// One step of a script: a click on a tile as the holder routes it, or a
// drag of a tile onto a tile (0: onto empty wall).
struct Step {
    // Tiles are numbered from 1, which leaves 0 free in onto to mean no tile. A click ignores
    // onto, yet it has to be written, as the 0 in {Click, 3, 0, 3}, when the expected answer is
    // given.
    enum Kind { Click, Drag } kind;
    int32_t tile;
    int32_t onto = 0;
    int32_t result = 1; // a click's answer
};

TEST_F(SwapBase, DragModeForcesItsSettingsAndTheStickyFadeIsKeptInRange)
{
    struct Case {
        const char* parameters;
        bool drag;
        bool toggleOff;
        bool sticky;
        float fade;
    };
    // DragItems turns Sticky off and DisableToggle on, whatever the row says. The fade is kept
    // between 0.1 and 1, so 5 becomes 1 and 0.01 becomes 0.1. It stays at -1, meaning none, unless
    // both Sticky and FadeSticky are given.
    const Case cases[] = {
        {"DragItems,Sticky", true, true, false, -1.0f},
        {"Sticky", false, false, true, -1.0f},
        {"Sticky,FadeSticky[5]", false, false, true, 1.0f},
        {"Sticky,FadeSticky[0.01]", false, false, true, 0.1f},
        {"Sticky,FadeSticky[0.5]", false, false, true, 0.5f},
        {"FadeSticky[0.5]", false, false, false, -1.0f},
        {"DisableToggle", false, true, false, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        auto game = Open("pictureswap", "tiles", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->dragItems, c.drag);
        // A session number of 0 stands for no session, so it must be non-zero exactly in drag
        // mode.
        EXPECT_EQ(game->dragSession != 0, c.drag) << "a drag session of its own in drag mode";
        EXPECT_EQ(game->disableToggle, c.toggleOff);
        EXPECT_EQ(game->sticky, c.sticky);
        EXPECT_FLOAT_EQ(game->fadeSticky, c.fade);
        EXPECT_FALSE(game->dragTopmost) << "this game's default";
        EXPECT_FALSE(game->SupportsReset()) << "this game's default";
    }
}

TEST_F(SwapBase, ClickAndDragScriptsGiveTheirArrangementAndReports)
{
    struct Case {
        const char* what;
        const char* parameters;
        std::vector<Step> script;
        std::vector<std::string> arrangement;
        std::vector<std::string> reports;
        const char* held;
    };
    // The list "tiles" opens with its first two pieces exchanged and the other seven at home. This
    // fixed start lets the cases state full arrangements; an entry is the piece standing on that
    // place.
    std::vector<std::string> dealt = Home();
    std::swap(dealt[0], dealt[1]);
    // Each case opens a new game from the same start. Exchanging tiles 1 and 2 therefore solves
    // the picture, while 3 and 4 are at home and become wrong when exchanged.
    const Case cases[] = {
        {"two presses exchange two pieces",
         "",
         {{Step::Click, 1}, {Step::Click, 2}},
         Home(),
         {"correct tile_1", "correct tile_2"},
         nullptr},
        {"an exchange that leaves pieces wrong reports them with EnableOnWrong",
         "EnableOnWrong",
         {{Step::Click, 3}, {Step::Click, 4}},
         {"tile_2", "tile_1", "tile_4", "tile_3", "tile_5", "tile_6", "tile_7", "tile_8", "tile_9"},
         {"wrong tile_3", "wrong tile_4"},
         nullptr},
        {"pressing the selected piece again puts it down",
         "",
         {{Step::Click, 3}, {Step::Click, 3}},
         dealt,
         {},
         nullptr},
        {"with DisableToggle the second press is swallowed",
         "DisableToggle",
         {{Step::Click, 3}, {Step::Click, 3, 0, 3}},
         dealt,
         {},
         "tile_3"},
        {"a press on a correct piece is swallowed with LockCorrect",
         "LockCorrect",
         {{Step::Click, 5, 0, 3}},
         dealt,
         {},
         nullptr},
        {"a drag onto another piece exchanges them",
         "DragItems",
         {{Step::Drag, 1, 2}},
         Home(),
         {"correct tile_1", "correct tile_2"},
         nullptr},
        {"a drop on no piece goes back",
         "DragItems",
         {{Step::Drag, 1, 0}},
         dealt,
         {},
         nullptr},
        {"in drag mode presses are left to the drag",
         "DragItems",
         {{Step::Click, 1, 0, 0}},
         dealt,
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Open("pictureswap", "tiles", c.parameters);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(Arrangement(*game), dealt) << "the start swap of the list";
        // Kept to compare the screen position as well: a refused move has to leave the item
        // itself, not only the arrangement, where it was.
        const math::Vec2 firstAt = Tile(1)->pos;
        for (const Step& step : c.script) {
            if (step.kind == Step::Click) {
                // The answers differ on purpose: 1 for a press that was used, 3 for one that is
                // swallowed, and 0 in drag mode, where the press is left for the drag to handle.
                EXPECT_EQ(Click(*game, Tile(step.tile)), step.result) << "tile " << step.tile;
            } else {
                // The point for an empty drop lies away from the grid, so no piece is found under
                // the pointer and the carried one has to go back.
                const math::Vec2 to = step.onto ? CentreOf(Tile(step.onto)) : math::Vec2(0.1f, 0.9f);
                Drag(*game, Tile(step.tile), to);
            }
        }
        Settle(*game);
        EXPECT_EQ(Arrangement(*game), c.arrangement);
        const minikit::RecordingItemAnim* anim = minikit::RecordingItemAnim::Of(*game);
        ASSERT_NE(anim, nullptr);
        // The correct reports come first and the wrong ones are added behind them, so the expected
        // lists are sorted by kind and not by time.
        minikit::Journal reports = anim->Heard("correct");
        for (const std::string& wrong : anim->Heard("wrong"))
            reports.push_back(wrong);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(game->held ? game->held->item->name : std::string(), c.held ? c.held : "");
        if (c.arrangement == dealt) {
            EXPECT_TRUE(Same(Tile(1)->pos, firstAt)) << "nothing moved";
        }
        game->Close();
    }
}

TEST_F(SwapBase, ASelectedPieceTurnsInFourStepsAndIsCorrectOnlyUnturned)
{
    struct Case {
        const char* parameters;
        int32_t steps;
    };
    // EnableRotate alone and a value of 1 both mean four steps, a larger value is used as it is,
    // and 0 or less turns rotation off.
    for (const Case& c : {Case{"EnableRotate", 4}, Case{"EnableRotate[1]", 4}, Case{"EnableRotate[3]", 3},
                          Case{"EnableRotate[0]", 0}, Case{"EnableRotate[-1]", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Open("pictureswap", "tiles", c.parameters);
        ASSERT_NE(game, nullptr);
        // One step or fewer cannot turn anything, so those values are read as 0 before the
        // comparison; what exact number the game keeps for "off" does not matter.
        EXPECT_EQ(game->rotationSteps > 1 ? game->rotationSteps : 0, c.steps);
        if (c.steps == 0)
            continue;
        // The deal may have turned the pieces. From an unturned start the click count alone
        // decides the rotation below.
        Unturn(*game);
        Piece* third = PieceNamed(*game, "tile_3");
        EXPECT_EQ(Click(*game, Tile(3)), 1) << "selects";
        const float step = 360.0f / static_cast<float>(c.steps);
        // With three steps the turns are 120, 240 and then 0 degrees. The remainder brings the
        // last click back to step 0, the only one at which the piece counts as correct.
        for (int32_t turn = 1; turn <= c.steps; ++turn) {
            EXPECT_EQ(Click(*game, Tile(3)), 1) << "turns";
            EXPECT_EQ(third->rotation, turn % c.steps);
            EXPECT_NEAR(Tile(3)->rotation, step * static_cast<float>(turn % c.steps), 0.01f);
            EXPECT_EQ(game->IsPieceCorrect(third, -1), turn == c.steps);
            EXPECT_TRUE(game->IsPieceOnPlace(third, -1, 0)) << "on its place whatever its turn";
        }
        // A full turn ends the selection by itself, with no click to put the piece down. The
        // single report after it shows that the wrong positions on the way sent none.
        EXPECT_EQ(game->held, nullptr) << "turned right, the piece is put down";
        Settle(*game);
        EXPECT_EQ(minikit::RecordingItemAnim::Of(*game)->Heard("correct"), minikit::Journal{"correct tile_3"});
    }
}

TEST_F(SwapBase, APieceThatMayNotBeExchangedTakesTheSelection)
{
    auto game = Open("partswap", "classes", "");
    ASSERT_NE(game, nullptr);
    const std::vector<std::string> before = Arrangement(*game);
    Piece* first = game->pieces[0];
    // Searches for a piece the first may not be exchanged with, and keeps the last one found, so
    // the test does not depend on which classes the list holds.
    Piece* other = nullptr;
    for (Piece* piece : game->pieces)
        if (!game->CanSwapPieces(first, piece))
            other = piece;
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(Click(*game, first->item), 1);
    EXPECT_EQ(Click(*game, other->item), 1);
    EXPECT_EQ(game->held, other);
    EXPECT_EQ(Arrangement(*game), before);
}

TEST_F(SwapBase, LockCorrectMakesCorrectItemsInactiveOnceReported)
{
    auto game = Open("pictureswap", "tiles", "LockCorrect");
    ASSERT_NE(game, nullptr);
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    // With holdSwaps set the exchange stays in the air until Land is called. It has to be set
    // before the clicks, or the moves would run as usual and the waiting state could not be seen.
    anim->holdSwaps = true;
    EXPECT_EQ(Click(*game, Tile(1)), 1);
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    Frame(*game, {0.0f, 0.0f});
    // The pieces are already in their new places here, but locking comes with the report and not
    // with the exchange.
    EXPECT_TRUE(Tile(1)->Active) << "the report waits for the exchange";
    anim->Land();
    Settle(*game);
    EXPECT_FALSE(Tile(1)->Active);
    EXPECT_FALSE(Tile(2)->Active);
    // The item has become inactive, yet a press on it is still taken by the game and does not fall
    // through to something else.
    EXPECT_EQ(Click(*game, Tile(1)), hom::HOMMinigameBase::kClickSwallowed);
    int32_t flags = 0;
    ASSERT_TRUE(game->GetItemState(Tile(1), flags));
    // Only the one bit is compared, so other flags in the state do not disturb the check.
    EXPECT_EQ(flags & hom::HOMMinigameBase::kItemDone, hom::HOMMinigameBase::kItemDone);
}

TEST_F(SwapBase, AReportWaitsForAnIdleItemAndOnlyAFramesFirstCorrectPieceSounds)
{
    auto game = Open("test_soundswap", "tiles", "");
    ASSERT_NE(game, nullptr);
    auto* sounded = dynamic_cast<SoundedSwap*>(game.get());
    ASSERT_NE(sounded, nullptr);
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    anim->holdSwaps = true;
    EXPECT_EQ(Click(*game, Tile(1)), 1);
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    for (int i = 0; i < 5; ++i)
        Frame(*game, {0.0f, 0.0f});
    EXPECT_TRUE(sounded->sounded.empty()) << "both items still move";
    // One count for each of the two moving items; after landing and one frame it is back at 0.
    EXPECT_EQ(game->busyCount, 2);
    anim->Land();
    Frame(*game, {0.0f, 0.0f});
    // Both items become idle in the same frame and both are reported in it, but only the first may
    // sound. Otherwise one exchange would play the sound twice.
    EXPECT_EQ(sounded->sounded, (std::vector<std::string>{"tile_1 sounds", "tile_2 silent"}));
    EXPECT_EQ(game->busyCount, 0);
}

TEST_F(SwapBase, TheDragOffsetEasesInOverTheFirstFifteenHundredths)
{
    auto game = Open("pictureswap", "tiles", "DragItems");
    ASSERT_NE(game, nullptr);
    // Offset and time are set by hand, so the function is checked without running a drag.
    game->dragOffset = {0.2f, -0.1f};
    struct Case {
        float time;
        float share;
    };
    // The share follows dragTime / 0.15 at the points tested: 0.075 gives one half and so an
    // offset of (0.1, -0.05). Times before 0 and after 0.15 stay at none and at the full offset.
    for (const Case& c : {Case{-1.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.075f, 0.5f}, Case{0.15f, 1.0f}, Case{2.0f, 1.0f}}) {
        game->dragTime = c.time;
        const math::Vec2 offset = game->GetDragOffsetNow();
        EXPECT_NEAR(offset.x, 0.2f * c.share, 1e-5f) << c.time;
        EXPECT_NEAR(offset.y, -0.1f * c.share, 1e-5f) << c.time;
    }
}

TEST_F(SwapBase, ACarriedPieceFollowsThePointerAndTheOtherGoesWhereItWasPicked)
{
    auto game = Open("pictureswap", "tiles", "DragItems");
    ASSERT_NE(game, nullptr);
    const math::Vec2 firstAt = Tile(1)->pos;
    const math::Vec2 secondAt = Tile(2)->pos;
    const math::Vec2 from = CentreOf(Tile(1));
    // A frame with the button up comes first so that the next one is a new press; the piece is
    // taken up at that change.
    Frame(*game, from, Up);
    Frame(*game, from, Down);
    EXPECT_EQ(game->held, PieceNamed(*game, "tile_1")) << "pressed, the piece is held";
    const math::Vec2 to = from + math::Vec2(0.05f, 0.2f);
    // A small step while the button is down begins the drag before the pointer jumps to its goal.
    Frame(*game, from + math::Vec2(0.01f, 0.0f));
    // Resting at the goal for some frames lets the eased offset reach its full size. Compared
    // earlier, the tile would not yet be exactly the pointer's way, 0.05 and 0.2, from its start.
    for (int i = 0; i < 20; ++i)
        Frame(*game, to);
    EXPECT_TRUE(game->dragStarted);
    EXPECT_NEAR(Tile(1)->pos.x, firstAt.x + 0.05f, 1e-4f) << "carried with the pointer";
    EXPECT_NEAR(Tile(1)->pos.y, firstAt.y + 0.2f, 1e-4f);
    EXPECT_EQ(Tile(1)->layer, game->dragLayer) << "on the carrying layer";
    // Over the second tile and down: an exchange.
    const math::Vec2 over = CentreOf(Tile(2));
    for (int i = 0; i < 3; ++i)
        Frame(*game, over);
    Frame(*game, over, Up);
    Settle(*game);
    // The second tile goes to where the first was picked up, not to where the pointer left it. The
    // drag layer and position of the carried tile are only for showing.
    EXPECT_TRUE(Same(Tile(1)->pos, secondAt));
    EXPECT_TRUE(Same(Tile(2)->pos, firstAt));
    EXPECT_FALSE(game->dragStarted);
    EXPECT_EQ(Arrangement(*game), Home());
}

TEST_F(SwapBase, AHintTurnsAPieceThatIsOnlyTurnedElseExchangesItHome)
{
    {
        SCOPED_TRACE("only turned");
        auto game = Open("pictureswap", "loose", "EnableRotate");
        ASSERT_NE(game, nullptr);
        // Each round of the loop below brings pieces[i] onto place i by exchanging it with the
        // piece standing there. Pieces settled in earlier rounds stand on lower places and are not
        // touched again, so one pass is enough.
        Unturn(*game);
        // Everything home, one piece turned: it is the only candidate.
        for (size_t i = 0; i < game->pieces.size(); ++i)
            for (Piece* standing : game->pieces)
                if (standing->place == static_cast<int32_t>(i) && standing != game->pieces[i])
                    game->SwapPair(game->pieces[i], standing);
        ASSERT_EQ(Arrangement(*game), Home());
        Piece* fourth = PieceNamed(*game, "tile_4");
        fourth->rotation = 2;
        // The rotation was written straight into the piece; this call carries it over to the item
        // on the screen, from which the hint then turns it.
        game->UpdatePieceDisplay(fourth);
        EXPECT_EQ(game->ShowHint(0), 2);
        EXPECT_TRUE(FramesUntil(*game, [&] { return game->AllPiecesCorrect() && !game->IsBusy(); }));
        EXPECT_EQ(fourth->rotation, 0);
        // The turn may end at a full 360 and not at 0; the remainder makes the two equal.
        EXPECT_NEAR(std::fmod(Tile(4)->rotation, 360.0f), 0.0f, 0.01f);
        Settle(*game);
        EXPECT_EQ(minikit::RecordingItemAnim::Of(*game)->Heard("correct"), minikit::Journal{"correct tile_4"})
            << "reported once, when it is right";
    }
    {
        SCOPED_TRACE("on another's home");
        auto game = Open("pictureswap", "tiles", "");
        ASSERT_NE(game, nullptr);
        // Tiles 1 and 2 stand on each other's home, so the one exchange of this hint puts both
        // right and solves the picture.
        EXPECT_EQ(game->ShowHint(0), 2);
        EXPECT_TRUE(FramesUntil(*game, [&] { return game->AllPiecesCorrect() && !game->IsBusy(); }));
        EXPECT_EQ(Arrangement(*game), Home());
        EXPECT_EQ(game->ShowHint(0), 0) << "nothing left to hint";
    }
}

TEST_F(SwapBase, ASkipSolvesEverythingAndTheRoundEnds)
{
    auto game = Open("pictureswap", "loose", "EnableRotate");
    ASSERT_NE(game, nullptr);
    // The test would prove nothing if the deal came out solved, so that is ruled out first.
    ASSERT_FALSE(game->AllPiecesCorrect()) << "the seeded deal";
    game->Complete();
    EXPECT_TRUE(game->solving);
    // While the automatic solve runs the game refuses to close, and closing is allowed again only
    // after it.
    EXPECT_FALSE(game->CanClose());
    bool complete = false;
    // The answer is latched: once the round has been complete, IsRoundComplete is not asked again.
    EXPECT_TRUE(FramesUntil(*game, [&] { return complete = complete || game->IsRoundComplete(); }));
    EXPECT_TRUE(game->AllPiecesCorrect()) << "every piece home and unturned";
    EXPECT_FALSE(game->solving);
    EXPECT_TRUE(game->IsEndEffectDone()) << "the skip fast-forwards the end effect";
    EXPECT_TRUE(game->done);
    EXPECT_TRUE(game->solved) << "a skip ends in a win";
}

TEST_F(SwapBase, ResetRestoresTheDeal)
{
    auto game = Open("pictureswap", "loose", "EnableRotate,EnableReset");
    ASSERT_NE(game, nullptr);
    // Places and turns are both written down, as a reset has to bring back the two together.
    const std::vector<std::string> dealt = Arrangement(*game);
    std::vector<int32_t> turns;
    for (const Piece* piece : game->pieces)
        turns.push_back(piece->rotation);
    EXPECT_TRUE(game->CanReset());
    // Three exchanges and a turn.
    for (int32_t n : {1, 5, 9}) {
        EXPECT_EQ(Click(*game, Tile(n)), 1);
        // The pairs are 1 with 2, 5 with 6 and 9 with 2, since there is no tile 10. The last pair
        // reuses tile 2, so the exchanges build on one another and cannot cancel out.
        EXPECT_EQ(Click(*game, Tile(n == 9 ? 2 : n + 1)), 1);
    }
    // The first press selects tile 7 and the second turns it by a step, so the reset also has a
    // changed rotation to undo.
    EXPECT_EQ(Click(*game, Tile(7)), 1);
    EXPECT_EQ(Click(*game, Tile(7)), 1);
    Settle(*game);
    // Makes sure there is something to restore; otherwise the comparison after the reset would
    // hold even if it did nothing.
    ASSERT_NE(Arrangement(*game), dealt);
    game->Reset(nullptr);
    EXPECT_EQ(Arrangement(*game), dealt);
    for (size_t i = 0; i < game->pieces.size(); ++i)
        EXPECT_EQ(game->pieces[i]->rotation, turns[i]) << i;
}

TEST_F(SwapBase, SolvingLocksThePiecesAndEndsWithTheEndEffect)
{
    // The last argument is added to the minigame's row as text, hence its leading comma.
    auto game = Open("pictureswap", "tiles", "", ", ClickContinue = 1");
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    EXPECT_EQ(Click(*game, Tile(1)), 1);
    Settle(*game);
    EXPECT_FALSE(game->IsRoundComplete()) << "solved, the end effect runs";
    EXPECT_TRUE(game->solved);
    EXPECT_TRUE(game->IsEndEffectActive(false));
    for (const hom::HOMItem* tile : tiles)
        EXPECT_FALSE(tile->Active);
    EXPECT_EQ(minikit::RecordingItemAnim::Of(*game)->Heard("hide").size(), 9u);
    // The answer is 0, not the swallowed answer a locked piece gives during play: a solved game
    // takes no part in clicks.
    EXPECT_EQ(Click(*game, Tile(3)), 0) << "done, no more clicks";
    game->FinishEndEffect(true);
    // The round becomes complete only when the end effect is over, which the test forces here
    // instead of running frames.
    EXPECT_TRUE(game->IsRoundComplete());
}

TEST_F(SwapBase, AlignmentKeepsTheBottomEdgesOfExchangedItemsLevel)
{
    hom::HOMItem* small = AddPiece("small", 100, 650, 50);
    // Both bottom edges lie at 700 pixels: 650 + 50 for the small item and 600 + 100 for the tall
    // one.
    hom::HOMItem* tall = AddPiece("tall", 300, 600, 100);
    homkit::ReadRows<hom::ItemListData>(
        "ItemList = { { Name = 'sizes', Item = 'small', Params = 'Swap[tall]' }, { Name = 'sizes', Item = 'tall' } }");
    struct Case {
        const char* parameters;
        float smallTop; // pixels
        float tallTop;
    };
    // With Alignment[1] each item keeps its bottom at 700, so its top stays as it was. Without it
    // the tops are exchanged, and the small one ends at 600 + 50 = 650, the tall one at 650 + 100
    // = 750.
    for (const Case& c : {Case{"Alignment[1]", 650.0f, 600.0f}, Case{"", 600.0f, 650.0f}}) {
        SCOPED_TRACE(c.parameters);
        // The start swap exchanges the two as the game opens.
        auto game = Open("pictureswap", "sizes", c.parameters);
        ASSERT_NE(game, nullptr);
        // Positions are stored as shares of a 1366 x 768 screen. The second case expects the same
        // x values as the first, so both items must stand at their own places again when it opens.
        EXPECT_NEAR(small->pos.x * 1366.0f, 300.0f, 0.01f);
        EXPECT_NEAR(small->pos.y * 768.0f, c.smallTop, 0.01f);
        EXPECT_NEAR(tall->pos.x * 1366.0f, 100.0f, 0.01f);
        EXPECT_NEAR(tall->pos.y * 768.0f, c.tallTop, 0.01f);
    }
}

TEST_F(SwapBase, BadDataIsLoggedAndLeftOut)
{
    auto missing = Open("pictureswap", "no_such_list", "");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.Contains("Warning! Could not find itemlist no_such_list for minigame swap !!!", util::MSG_BADDATA));
    EXPECT_TRUE(missing->pieces.empty());
    // With no pieces there is none that is wrong, so the answer is true; a caller must not read it
    // as a picture that was solved.
    EXPECT_TRUE(missing->AllPiecesCorrect());
    missing->Close();
    missing.reset(); // its row goes when the next rows are read

    homkit::ReadRows<hom::ItemListData>(R"(
ItemList = {
  { Name = "holes", Item = "tile_1", Params = "Swap[nobody]" },
  { Name = "holes", Item = "ghost" },
  { Name = "holes", Item = "tile_2" },
}
)");
    auto holes = Open("pictureswap", "holes", "EnableRotate[100000]");
    ASSERT_NE(holes, nullptr);
    EXPECT_TRUE(log.Contains("Warning: Item ghost does not exist in room!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Could not find swap target: nobody", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("EnableRotate 100000 kept to 360 steps", util::MSG_BADDATA));
    // The ghost is left out as it has no item. tile_1 stays although its swap target was not
    // found: a bad target costs the start swap, not the piece.
    EXPECT_EQ(holes->pieces.size(), 2u);
    EXPECT_EQ(holes->rotationSteps, 360);
    // A null and the same piece twice are passed on purpose. Both are logged and the call returns,
    // so a wrong set does not stop the game.
    holes->CyclePieces({holes->pieces[0], nullptr, holes->pieces[0]});
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL));
    EXPECT_TRUE(log.Contains("duplicated item in swap set detected and ignored: tile_1", util::MSG_ERROR));
}

} // namespace
