// The tangram at play: a click turns a piece a step and a drag moves it, a
// drop while the piece still turns is placed when the turn ends, hints send
// loose or misplaced pieces home, scattering over too few waypoints is
// logged, the skip fills the figure, later rounds load their own files,
// and the tangram file is written as read.
#include <cmath>

#include "engine/util/log.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/tangram/tangram_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tngkit;

// Plays whole tangram boards that exist just in memory. A test puts its grid, tangram and waypoint
// files first, because OpenTangram creates the game from its table row and opens it at once. It
// then feeds pointer frames, taps, hints or the skip, and reads the state of the pieces and of the
// figure's places. An empty waypoint list keeps the pieces on their solved places; a test that
// needs them scattered gives points. Complaints about the data land in the fixture's log.
class TangramPlayTest : public TangramTest {};

TEST_F(TangramPlayTest, AClickUnderFourPixelsTurnsAStepAndALongerOneMoves)
{
    // One piece of two squares whose centres lie 40 pixels apart, the width of a square, so they
    // touch.
    PutSquares({{{600, 300}, {640, 300}}});
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    ASSERT_EQ(game->pieces.size(), 1u);
    hom::TngPiece* piece = game->pieces[0];
    EXPECT_EQ(game->familyCode, 13);
    EXPECT_TRUE(log.Contains("No valid waypoints found to randomize tangram pieces in layout tng_lay!"));

    // Pressed on its first square, moved 3 pixels, let go: a turn, and the
    // piece does not move.
    const math::Vec2 at = piece->elements[0]->world;
    // A click takes three frames: press, move, release. Whether it was a turn or a move depends on
    // how far the pointer went in between, here 3 pixels against a limit of four.
    Frame(*game, at, Down);
    Frame(*game, at + Px(3.0f, 0.0f));
    Frame(*game, at + Px(3.0f, 0.0f), Up);
    EXPECT_EQ(piece->setRotation, 1);
    // The grid divides a full turn into 4 steps, so one step is 360 / 4 = 90 degrees.
    EXPECT_FLOAT_EQ(piece->rotation, 90.0f);
    EXPECT_EQ(game->dragged, nullptr);

    // Moved 6 pixels: a move, no turn.
    const math::Vec2 before = piece->pos;
    Frame(*game, at, Down);
    Frame(*game, at + Px(6.0f, 0.0f));
    Frame(*game, at + Px(6.0f, 0.0f), Up);
    EXPECT_EQ(piece->setRotation, 1);
    // The piece follows the pointer by the same 6 pixels; the tolerance of 0.0001 of the screen
    // width is about 0.14 pixels.
    EXPECT_NEAR(piece->pos.x, (before + Px(6.0f, 0.0f)).x, 0.0001f);
}

// Before the tangram takes a click on the piece under the pointer, the row's
// rules may refuse it or take it, and locked item input or a click on no item
// is not the tangram's.
TEST_F(TangramPlayTest, AClickFirstPassesTheRulesTheLockAndTheItem)
{
    PutSquares({{{600, 300}}});
    PutWaypoints("tng_lay", {});
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        // The rules are columns of the table row, so every check opens a game of its own.
        auto game = OpenTangram(c.RulesColumn());
        ASSERT_EQ(game->pieces.size(), 1u);
        hom::TngPiece* piece = game->pieces[0];
        // A frame with the pointer over the square sets hovered, which the click below depends on.
        // Without it a refusal could come from the missing piece instead of the rule under test.
        Frame(*game, piece->elements[0]->world);
        ASSERT_EQ(game->hovered, piece);
        // A null item plays the click that hits no item, although the pointer still hovers over
        // the piece.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? piece : nullptr); }), c.answer);
    }
}

TEST_F(TangramPlayTest, ADropWhileThePieceTurnsIsPlacedWhenTheTurnEnds)
{
    PutSquares({{{600, 300}}, {{700, 300}}});
    PutWaypoints("tng_lay", {});
    // The extra text is appended inside the row's braces, hence the leading comma. The fixture's
    // constructor has registered the animation under this name.
    auto game = OpenTangram(", ItemAnim = 'test_turn'");
    TurnAnim* anim = TurnAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    hom::TngPiece* piece = game->pieces[0];
    // The skip sends the piece home and has the animation turn it upright.
    game->OnComplete();
    // The piece is not placed while its turn is held. Placing waits for the animation's arrival
    // event, which End sends after setting the final angle.
    EXPECT_FALSE(piece->placed);
    anim->End();
    ASSERT_TRUE(piece->placed);

    // A tap picks the piece up and lets it go where it was, so the drop comes while the turn it
    // started is still running.
    Tap(*game, piece);
    // The pointer leads into the animation's list of turns, which End empties, so it must not be
    // read after the next End.
    const float* target = anim->Target(piece);
    ASSERT_NE(target, nullptr) << "the animation turns it";
    EXPECT_FLOAT_EQ(*target, 90.0f);
    EXPECT_FALSE(piece->placed) << "picked up, it left its place";
    EXPECT_FLOAT_EQ(piece->rotation, 0.0f) << "the animation turns it from where it stood";
    EXPECT_TRUE(game->figure->GetPlace(0)->occupants.empty());

    anim->End();
    EXPECT_EQ(piece->setRotation, 1);
    // The place asks for a turn of 0 and the piece now stands at 90 degrees. It fits all the same,
    // because the square base looks alike after every quarter turn.
    EXPECT_TRUE(piece->placed) << "placed when the turn ended";
    EXPECT_EQ(game->figure->GetPlace(0)->occupants.size(), 1u);
}

TEST_F(TangramPlayTest, HintsPickLooseOrFarPiecesAndNoneWhenAllAreHome)
{
    // Two equal squares 100 pixels apart, so that either can fill the other's place.
    PutSquares({{{600, 300}}, {{700, 300}}});
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    hom::TngPiece* a = game->pieces[0];
    hom::TngPiece* b = game->pieces[1];
    game->OnComplete();
    EXPECT_EQ(game->ShowHint(0), 0) << "every piece is placed at home";

    // The two squares exchanged: each is placed, a hundred pixels from home.
    game->figure->Release(a);
    // Both pieces leave the figure before either one is moved, so neither place still counts its
    // old occupant when the other piece comes in.
    game->figure->Release(b);
    const math::Vec2 homeA = a->home;
    a->SetPos(b->home, true);
    b->SetPos(homeA, true);
    // TryPlace tells by its result whether the piece found a place; the piece's own flag is set
    // from it by hand.
    a->placed = game->figure->TryPlace(a);
    b->placed = game->figure->TryPlace(b);
    ASSERT_TRUE(a->placed && b->placed);
    ASSERT_TRUE(game->IsSolved()) << "the figure is filled all the same";
    EXPECT_EQ(game->ShowHint(0), 2);
    // Which of the two goes first is left open, so the test counts the pieces at home. Comparing
    // floats exactly works because a piece sent home gets the very value of its home.
    const int home = (a->pos.x == a->home.x) + (b->pos.x == b->home.x);
    EXPECT_EQ(home, 1) << "one of them went home";
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->ShowHint(0), 0);

    // A loose piece at home, turned, is sent home unturned.
    game->figure->Release(a);
    // Position and home still agree here. The cleared flag and the wrong turn of 3 steps, 270
    // degrees, are what the hint has to put right.
    a->placed = false;
    a->SetRotationSteps(3);
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(a->setRotation, 0);
    EXPECT_TRUE(a->placed);
}

TEST_F(TangramPlayTest, ScatteringOverTooFewWaypointsNamesThePiecesAndLeavesTheRest)
{
    PutSquares({{{600, 300}}, {{640, 300}}, {{680, 300}}});
    PutWaypoints("tng_lay", {{200, 600}});
    auto game = OpenTangram();
    ASSERT_EQ(game->pieces.size(), 3u);
    // The message names the number of pieces, 3, and comes once for the board, not once for each
    // piece left without a waypoint.
    EXPECT_EQ(log.Count("Not enough waypoints in layout tng_lay, need at least 3", util::MSG_BADDATA), 1)
        << log.All();
    // The single waypoint goes to the first piece, compared in pixels; the two others stay where
    // the solved figure has them.
    EXPECT_NEAR(CentrePx(*game->pieces[0]).x, 200.0f, 0.01f);
    EXPECT_NEAR(CentrePx(*game->pieces[0]).y, 600.0f, 0.01f);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(game->pieces[i]->pos.x, game->pieces[i]->home.x, 0.00001f) << "solved place kept";
}

TEST_F(TangramPlayTest, TheSkipFillsTheFigureAndTheRoundEnds)
{
    PutSquares({{{600, 300}, {640, 300}}, {{680, 300}}});
    // As many waypoints as pieces, both away from the figure, so the board starts unsolved and the
    // skip has something to do.
    PutWaypoints("tng_lay", {{200, 600}, {400, 600}});
    auto game = OpenTangram();
    EXPECT_FALSE(game->IsSolved());
    EXPECT_FALSE(game->IsRoundComplete());
    game->OnComplete();
    for (const hom::TngPiece* piece : game->pieces)
        EXPECT_TRUE(piece->placed);
    EXPECT_TRUE(game->IsSolved());
    // Called for its effect and not for its answer: once the figure is filled, this is the step
    // after which done and solved are expected to be set.
    game->IsRoundComplete();
    EXPECT_TRUE(game->done);
    EXPECT_TRUE(game->solved);
}

TEST_F(TangramPlayTest, TheSecondRoundLoadsBothFilesOfItsNumber)
{
    PutSquares({{{600, 300}}});
    PutSquares({{{600, 300}}, {{640, 300}}}, "tangram/shape_002.lua");
    PutWaypoints("tng_lay", {});
    PutWaypoints("tng_lay_002", {{300, 500}, {500, 500}});
    // The holder counts rounds from 0, so 1 means the second round, while TangramFile below takes
    // the round counted from 1.
    pieceLinks.rounds[minikit::Holder(1)] = 1;
    auto game = OpenTangram(", Rounds = 2", minikit::Holder(1));
    EXPECT_EQ(game->TangramFile(1), "tangram/shape.lua");
    EXPECT_EQ(game->TangramFile(2), "tangram/shape_002.lua");
    EXPECT_GT(files.Reads("tangram/shape_002.lua"), 0);
    EXPECT_GT(files.Reads("layouts/tng_lay_002.lua"), 0);
    // No read of the first file shows that the round's own file is loaded directly, not on top of
    // the first. The two pieces below agree, since the first file has one.
    EXPECT_EQ(files.Reads("tangram/shape.lua"), 0);
    EXPECT_EQ(game->pieces.size(), 2u);
    EXPECT_EQ(game->pieces[0]->name, "tng_piece001");
    EXPECT_EQ(game->pieces[1]->name, "tng_piece002");
}

TEST_F(TangramPlayTest, TheTablesPicturesGiveEachBaseItsLooks)
{
    // Replaces the row from the fixture's constructor, which names no pictures. The bar separates
    // the sets, and they go to the bases in the order of the grid: red to the square, blue to the
    // wedge.
    homkit::ReadRows<hom::TangramData>("TangramData = { { Name = 'shape', File = 'shape', "
                                       "OverlayImageSet = 'twice', ColorImageSet = 'red | blue' } }");
    files.Put("tangram/two.lua", GridText(4, {{"square", 1}, {"wedge", 4}}));
    files.Put("tangram/shape.lua", TangramText("tangram/two.lua", {{{600, 300}, {640, 300, 0, 1}}}));
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    const hom::TngElementBase* square = game->grid->GetBase(0);
    const hom::TngElementBase* wedge = game->grid->GetBase(1);
    ASSERT_TRUE(square && wedge);
    EXPECT_EQ(square->sprites[0].name, "red_001");
    // Slots count from 0 and picture names from 001, so slot 11 shows red_012.
    EXPECT_EQ(square->sprites[11].name, "red_012");
    EXPECT_EQ(wedge->sprites[5].name, "blue_006");
    EXPECT_EQ(square->sprites[hom::TngElementBase::kOverlay].name, "twice");
    EXPECT_FALSE(wedge->sprites[hom::TngElementBase::kOverlay].HasImage()) << "one overlay for the first base only";
    for (const int32_t tinted : {12, 14, 15})
        EXPECT_FALSE(square->sprites[tinted].HasImage()) << tinted << " is always a tint";
}

TEST_F(TangramPlayTest, AMissingFileLeavesNoPiecesAndIsLogged)
{
    // The layout is there and just the tangram file is absent, so the logged line can come from
    // nothing else.
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    EXPECT_TRUE(game->pieces.empty());
    EXPECT_TRUE(log.Contains("Cannot load layout.", util::MSG_BADDATA));
    // A board without pieces must not pass as solved merely because no place is left unfilled.
    EXPECT_FALSE(game->IsSolved());
    EXPECT_EQ(game->ShowHint(0), 0);
}

// Designer values that the game could not use: each is one bad-data line
// naming the file, the row, the field and the value; the round opens with
// what is left and can still be finished, or refuses to open when it has
// no grid.
TEST_F(TangramPlayTest, BadValuesOfTheFileAreNamedOnceAndTheRoundCanStillBeFinished)
{
    struct Case {
        const char* what;
        std::string grid;   // the tangram's Grid
        std::string centre; // the first piece's Pos
        std::string extra;  // a second element of the first piece
        std::string line;   // the one line
        size_t pieces;      // 0: the round does not open
        size_t elements;    // of the first piece left
    };
    const std::string grid = "tangram/squares.lua", centre = "{ 0.5, 0.4 }";
    // Rows in the messages count from 1, so Pieces[1].Elements[2] is the extra element of the
    // first piece. A bad base or position drops that element, leaving 1, whereas a turn of 1e10 is
    // capped and keeps both. A bad Pos of the piece itself drops the piece, and the 1 element then
    // counted belongs to the second piece.
    const Case cases[] = {
        {"a place of no base", grid, centre, "{ Pos = { 0.03, 0 }, Idx = -1 }",
         "tangram/shape.lua row Pieces[1].Elements[2]: Idx = -1 names no base of the grid tangram/squares.lua, the "
         "element is left out",
         2, 1},
        {"an index past the bases", grid, centre, "{ Pos = { 0.03, 0 }, Idx = 1 }",
         "tangram/shape.lua row Pieces[1].Elements[2]: Idx = 1 names no base", 2, 1},
        {"a turn beyond any count", grid, centre, "{ Pos = { 0.03, 0 }, Rotation = 1e10 }",
         "tangram/shape.lua row Pieces[1].Elements[2]: Rotation = 1e+10 is out of range, 16777216 is used", 2, 2},
        {"an element at NaN", grid, centre, "{ Pos = { 0/0, 0.03 } }",
         "tangram/shape.lua row Pieces[1].Elements[2]: Pos = nan, 0.03 is not finite, the element is left out", 2, 1},
        {"an element at infinity", grid, centre, "{ Pos = { 0.03, 1/0 } }",
         "tangram/shape.lua row Pieces[1].Elements[2]: Pos = 0.03, inf is not finite, the element is left out", 2, 1},
        {"a piece at NaN", grid, "{ 0/0, 1/0 }", "",
         "tangram/shape.lua row Pieces[1]: Pos = nan, inf is not finite, the set is left empty", 1, 1},
        {"the tangram named as its own grid", "tangram/shape.lua", centre, "",
         "tangram/shape.lua row Tangram: Grid = \"tangram/shape.lua\" is no grid file", 0, 0},
    };
    files.Put(grid, GridText(4, {{"square", 1}}));
    // Enough waypoints for both pieces: too few would log a bad-data line of their own and upset
    // the counts, and none would leave the figure solved from the start.
    PutWaypoints("tng_lay", {{200, 600}, {400, 600}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case writes its tangram under the same file name, so a cached state would bring
        // back the previous case's file.
        script::StateCache::Instance().Clear(true);
        const auto piece = [](const std::string& at, const std::string& elements) {
            return "{ Image = '', Pos = " + at + ", SpriteOffset = { 0, 0 }, Elements = { " + elements + " } }";
        };
        const std::string first = "{ Pos = { 0, 0 }, Rotation = 0, Idx = 0 }" + (c.extra.empty() ? "" : ", " + c.extra);
        files.Put("tangram/shape.lua", "Tangram = { Grid = '" + c.grid + "', Layout = { Image = '', Pos = { 0.5, 0.5 } }, " +
                                           "Pieces = { " + piece(c.centre, first) + ", " +
                                           piece("{ 0.5, 0.6 }", "{ Pos = { 0, 0 } }") + " } }");
        log.Clear();
        auto game = OpenTangram();
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << log.All();
        // The empty text matches any line, so this counts all bad-data lines: the one expected,
        // plus the failed load when the grid is unusable.
        EXPECT_EQ(log.Count("", util::MSG_BADDATA), c.pieces ? 1 : 2) << log.All();
        if (!c.pieces) {
            EXPECT_TRUE(game->pieces.empty());
            EXPECT_TRUE(log.Contains("Cannot load layout.", util::MSG_BADDATA));
            continue;
        }
        ASSERT_EQ(game->pieces.size(), c.pieces);
        EXPECT_EQ(game->pieces[0]->elements.size(), c.elements);
        for (const hom::TngPiece* p : game->pieces)
            for (const hom::TngElement* e : p->elements)
                EXPECT_TRUE(e->base && std::isfinite(e->world.x) && std::isfinite(e->world.y));
        EXPECT_FALSE(game->IsSolved());
        game->OnComplete();
        EXPECT_TRUE(game->IsSolved()) << "every place can be filled";
    }
}

TEST_F(TangramPlayTest, TheTangramFileIsWrittenAsRead)
{
    // The piece was given with its centre on the first square, at 600 pixels, but is written with
    // its centre between the two: 620 / 1366 = 0.453880, with the squares 20 / 1366 = 0.014641 to
    // either side. The layout moves in the same way, and its SpriteOffset takes up the difference,
    // 0.5 - 0.453880 = 0.046120, so the picture stays in place.
    const std::string golden = R"(Tangram =
{
   Grid = "tangram/squares.lua",
   Layout =
   {
      Image = "",
      Pos = { 0.453880, 0.390625 },
      SpriteOffset = { 0.046120, 0.109375 },
   },
   Pieces =
   {
      {
         Image = "",
         Pos = { 0.453880, 0.390625 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            {
               Pos = { -0.014641, 0.000000 },
               Rotation = 0,
               Idx = 0,
            },
            {
               Pos = { 0.014641, 0.000000 },
               Rotation = 1,
               Idx = 0,
            },
         },
      },
   },
}
)";
    // The second square has a turn of 1. It looks the same as 0 on screen, yet the file must keep
    // the number.
    PutSquares({{{600, 300}, {640, 300, 1}}});
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    game->OnComplete();
    testkit::TempDir dir;
    ASSERT_TRUE(game->Save(dir.Join("out.lua")));
    EXPECT_EQ(dir.ReadFile("out.lua"), golden);
    files.Put("tangram/again.lua", golden);
    // Loading into the open game has to replace its piece; a piece added to the old one would show
    // up as a second entry in the next save.
    ASSERT_TRUE(game->Load("tangram/again.lua"));
    ASSERT_TRUE(game->Save(dir.Join("again.lua")));
    EXPECT_EQ(dir.ReadFile("again.lua"), golden);
}

} // namespace
