// The path and trigger swaps: exchanges along the layout's paths (a random
// one of a piece's paths, a trigger item's own path, the options the path
// swap turns off) and the trigger entries that name their paths; trigger
// pieces that exchange two fixed places, the entries they read and the
// hints they give only when asked; and the checks every swap kind's click
// passes first.
#include <set>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/swap/hom_minigame_pathswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_triggerswap.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/drawing/drawing_kit.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using swapkit::Piece;

// "paths" mixes six plain pieces with trigger entries, of which only the lever's is fully valid.
// In "trig" the plain words name places, and the bracketed entries refer to those names.
// "untriggered" has names but nothing to exchange them. The order of the rows matters, as tests
// rely on place numbers and on the lever being read first.
constexpr const char* kPathLists = R"(
ItemList = {
  { Name = "paths", Item = "tile_1" },
  { Name = "paths", Item = "tile_2" },
  { Name = "paths", Item = "tile_3" },
  { Name = "paths", Item = "tile_4" },
  { Name = "paths", Item = "tile_5" },
  { Name = "paths", Item = "tile_6" },
  { Name = "paths", Item = "lever", CustomData = "trigger[12,13]" },
  { Name = "paths", Item = "knob", CustomData = "trigger[1]" },
  { Name = "paths", Item = "ghost", CustomData = "trigger[99]" },
  { Name = "paths", Item = "bare", CustomData = "trigger[]" },
  { Name = "paths", Item = "apart", CustomData = "trigger[2|6]" },
  { Name = "paths", Item = "lost", CustomData = "trigger[2;1]" },
  { Name = "trig", Item = "tile_1", CustomData = "left" },
  { Name = "trig", Item = "tile_2", CustomData = "right" },
  { Name = "trig", Item = "tile_3", CustomData = "mid" },
  { Name = "trig", Item = "tile_4", CustomData = "trig[left,right]" },
  { Name = "trig", Item = "tile_5", CustomData = "TRIGGER[mid,right]" },
  { Name = "trig", Item = "tile_6", CustomData = "trig[left]" },
  { Name = "trig", Item = "tile_7", CustomData = "trig[left,nobody]" },
  { Name = "trig", Item = "tile_8" },
  { Name = "untriggered", Item = "tile_1", CustomData = "left" },
  { Name = "untriggered", Item = "tile_2", CustomData = "right" },
}
)";

// Waypoints on the centres of tiles 1, 2, 4, 5 and 6 and off the grid;
// paths 1-2, 1-4 and 5-6 (through 12 and 13).
const std::vector<drawkit::Spot> kSpots = {{1, 450, 200}, {2, 550, 200}, {4, 450, 300}, {5, 550, 300},
                                           {6, 650, 300}, {10, 380, 250}, {12, 580, 520}, {13, 620, 520}};

// Fixture for the path and trigger tests. It keeps a layout script in memory and puts a lever in
// the room. Pieces are found by what stands under a point, since paths are laid out in coordinates
// and not in place numbers.
class PathSwaps : public swapkit::SwapTest {
protected:
    PathSwaps()
    {
        homkit::ReadRows<hom::ItemListData>(kPathLists);
        // The script has to be in place before a game opens with Layout = 'paths'. The third path
        // runs 5, 12, 13, 6, so its ends are joined by way of two points off the tiles.
        files.Put("layouts/paths.lua", drawkit::LayoutText(kSpots, {}, {{1, 2}, {1, 10, 4}, {5, 12, 13, 6}}, {}));
        // Only the lever is added here; the other trigger items, such as knob and lost, are not.
        lever = AddPiece("lever", 100, 600, 40);
    }

    std::unique_ptr<hom::HOMMinigameSwapBase> OpenPaths(const std::string& parameters)
    {
        // The last argument adds the layout column to the minigame's row; tests that call Open
        // directly can leave it out.
        return Open("pathswap", "paths", parameters, ", Layout = 'paths'");
    }
    // The piece whose item holds the waypoint's centre.
    static Piece* At(hom::HOMMinigameSwapBase& game, float x, float y)
    {
        // Hit-tests the items where they are now, so the same point gives another piece after an
        // exchange, and null if nothing covers it.
        for (Piece* piece : game.pieces)
            if (piece->item->HitTest(drawkit::Px(x, y)))
                return piece;
        return nullptr;
    }

    testkit::MemoryScriptSource files;
    hom::HOMItem* lever = nullptr;
};

TEST_F(PathSwaps, TriggerEntriesNameOnePathAndMakeNoPiece)
{
    auto game = OpenPaths("");
    auto* paths = dynamic_cast<hom::HOMMinigamePathSwap*>(game.get());
    ASSERT_NE(paths, nullptr);
    EXPECT_FALSE(game->SupportsReset());
    // Twelve entries, six of them triggers, leave six pieces.
    EXPECT_EQ(game->pieces.size(), 6u);
    ASSERT_EQ(paths->paths.size(), 3u) << "one record a path";
    // The lever's path comes last in the layout but first here, because the trigger entries are
    // read before the remaining paths are added.
    EXPECT_EQ(paths->paths[0]->trigger, lever) << "read first, with its trigger";
    EXPECT_EQ(paths->paths[0]->path->points.size(), 4u);
    // In order: waypoint 1 lies on two paths, 99 is not in the layout and so leaves knob's
    // neighbour ghost without any waypoint, bare lists none, and 2 and 6 lie on different paths.
    // Waypoints 2 and 1 do name one path, but the item lost is not in the room.
    for (const char* line : {"Waypoint UID list 1 belongs to more than one path!!",
                             "Waypoint UID 99 does not exist in minigame layout!!",
                             "No valid waypoints were found for trigger path!!",
                             "Trigger needs a list of waypoint UIDs!!",
                             "Waypoint UID list 2|6 does not belong to a path!!",
                             "Could not find trigger item 'lost' in room!!"})
        EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
    EXPECT_EQ(paths->paths[1]->trigger, nullptr) << "the path of the missing trigger item";
}

TEST_F(PathSwaps, APieceWithTwoPathsTakesARandomOneEachPress)
{
    auto game = OpenPaths("");
    ASSERT_NE(game, nullptr);
    std::set<std::string> ends;
    // If both paths are equally likely, sixteen presses miss one of them about once in 32768 runs
    // (2 × 1/2^16).
    for (int press = 0; press < 16; ++press) {
        // Looked up again on each pass, as every press sends the piece away and brings another to
        // this waypoint.
        Piece* pressed = At(*game, 450, 200);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(Click(*game, pressed->item), 1);
        if (At(*game, 550, 200) == pressed)
            ends.insert("2");
        else if (At(*game, 450, 300) == pressed)
            ends.insert("4");
        else
            ADD_FAILURE() << "the piece left its paths";
    }
    EXPECT_EQ(ends, (std::set<std::string>{"2", "4"}));
    EXPECT_EQ(Click(*game, Tile(3)), hom::HOMMinigameBase::kClickSwallowed) << "a piece on no path";
    EXPECT_EQ(game->held, nullptr) << "a press never selects";
    // Waypoints 5 and 6 are the ends of one path, and the points between them do not stand in the
    // way.
    EXPECT_TRUE(game->CanSwapPieces(At(*game, 550, 300), At(*game, 650, 300)));
    // Each of these two can exchange with waypoint 1, but sharing a neighbour does not join them.
    EXPECT_FALSE(game->CanSwapPieces(At(*game, 550, 200), At(*game, 450, 300))) << "no path joins them";
}

TEST_F(PathSwaps, TriggerOnlyLeavesPiecesAloneAndTriggersExchangeTheirPathsEnds)
{
    for (const char* parameters : {"", "TriggerOnly"}) {
        SCOPED_TRACE(parameters);
        auto game = OpenPaths(parameters);
        ASSERT_NE(game, nullptr);
        const bool only = parameters[0] != 0;
        Piece* five = At(*game, 550, 300);
        Piece* six = At(*game, 650, 300);
        // With TriggerOnly the press answers 0 and the piece stays; otherwise it goes straight to
        // the other end of its path.
        EXPECT_EQ(Click(*game, five->item), only ? 0 : 1);
        EXPECT_EQ(At(*game, 550, 300), only ? five : six);
        // Read again because the first press may have changed who stands here. The lever must move
        // whoever it is, in both modes.
        Piece* now = At(*game, 550, 300);
        EXPECT_EQ(Click(*game, lever), 1);
        EXPECT_NE(At(*game, 550, 300), now) << "the lever's path exchanged its ends";
        game->Close();
    }
}

TEST_F(PathSwaps, RotationLockingAndDraggingAreOffWhateverTheDataSays)
{
    // Each option is named in the data, so a value that is off below was turned off by the game
    // and is not merely unset.
    auto game = OpenPaths("EnableRotate[4],LockCorrect,DisableToggle,DragItems,DragTopmost");
    ASSERT_NE(game, nullptr);
    // -1 stands for no rotation, although the data asks for four steps.
    EXPECT_EQ(game->rotationSteps, -1);
    EXPECT_FALSE(game->lockCorrect);
    EXPECT_FALSE(game->disableToggle);
    EXPECT_FALSE(game->dragItems);
    EXPECT_FALSE(game->dragTopmost);
    EXPECT_EQ(game->dragSession, 0);
    for (const Piece* piece : game->pieces)
        EXPECT_EQ(piece->rotation, 0);
}

TEST_F(PathSwaps, WithoutALayoutThereArePiecesButNoPaths)
{
    auto game = Open("pathswap", "paths", "");
    auto* paths = dynamic_cast<hom::HOMMinigamePathSwap*>(game.get());
    ASSERT_NE(paths, nullptr);
    EXPECT_TRUE(log.Contains("Warning: pathswap minigame 'swap' requires a valid layout!!", util::MSG_BADDATA));
    EXPECT_TRUE(paths->paths.empty());
    // With no paths a press is swallowed, just like a press on a piece that lies on no path.
    EXPECT_EQ(Click(*game, Tile(1)), hom::HOMMinigameBase::kClickSwallowed);
}

// Reuses the lists of the path fixture and also its layout, which the path swap needs in the last
// test.
class TriggerSwaps : public PathSwaps {};

TEST_F(TriggerSwaps, ATriggerExchangesItsTwoPlacesAndTwicePutsThemBack)
{
    auto game = Open("triggerswap", "trig", "LockCorrect,DragItems,EnableReset");
    auto* trigger = dynamic_cast<hom::HOMMinigameTriggerSwap*>(game.get());
    ASSERT_NE(trigger, nullptr);
    EXPECT_FALSE(game->SupportsReset());
    EXPECT_FALSE(game->lockCorrect);
    EXPECT_FALSE(game->dragItems);
    // Four entries have the trigger form, but tile_6 names one place and tile_7 names one that
    // does not exist, so two remain.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    // The names resolve to the home places of the entries that carry them: left is 0, right 1 and
    // mid 2. Both "trig" and the upper-case "TRIGGER" are accepted.
    EXPECT_EQ(trigger->triggers[0].placeA, 0);
    EXPECT_EQ(trigger->triggers[0].placeB, 1);
    EXPECT_EQ(trigger->triggers[1].placeA, 2);
    for (const char* line : {"Warning! Trigger item tile_6 contains invalid CustomData!!!",
                             "Warning! Trigger item tile_7 contains incorrect CustomData!!!",
                             "Warning! ItemList entry tile_8does not have any CustomData assigned!!!"})
        EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
    // Only the triggers can be picked; the pieces they move cannot.
    EXPECT_FALSE(game->CanPickPiece(PieceNamed(*game, "tile_1")));
    EXPECT_TRUE(game->CanPickPiece(PieceNamed(*game, "tile_4")));
    EXPECT_EQ(Click(*game, Tile(1)), 0) << "pieces are not pressed";

    const std::vector<std::string> dealt = Arrangement(*game);
    EXPECT_EQ(Click(*game, Tile(4)), 1);
    std::vector<std::string> once = dealt;
    // A trigger belongs to two places, not two pieces: whoever the deal put on places 0 and 1
    // changes over.
    std::swap(once[0], once[1]);
    EXPECT_EQ(Arrangement(*game), once);
    EXPECT_EQ(Click(*game, Tile(4)), 1);
    EXPECT_EQ(Arrangement(*game), dealt);
    for (int n : {4, 5, 6, 7, 8})
        EXPECT_EQ(PieceNamed(*game, "tile_" + std::to_string(n))->place, n - 1) << "triggers stay home";
}

TEST_F(TriggerSwaps, HintsOnlyWithEnableHint)
{
    for (const char* parameters : {"", "EnableHint"}) {
        SCOPED_TRACE(parameters);
        auto game = Open("triggerswap", "trig", parameters);
        ASSERT_NE(game, nullptr);
        // Should the deal come out solved, one press of tile_4 exchanges places 0 and 1 and
        // unsolves it, so a missing hint cannot be blamed on a finished board.
        if (game->AllPiecesCorrect()) {
            EXPECT_EQ(Click(*game, Tile(4)), 1);
        }
        ASSERT_FALSE(game->AllPiecesCorrect());
        EXPECT_EQ(game->ShowHint(0), parameters[0] ? 2 : 0);
        game->Close();
    }
    auto none = Open("triggerswap", "untriggered", "");
    EXPECT_TRUE(log.Contains("Warning! No triggers found in minigame swap !!!", util::MSG_BADDATA));
    // Pieces move only through triggers here, so without one the deal has no exchange to make.
    EXPECT_EQ(Arrangement(*none), Home(2)) << "nothing dealt";
}

// Before a swap kind looks at a click, the row's rules may refuse it or take
// it, and locked item input or a click on no item leaves the board alone;
// the same click otherwise moves or selects a piece.
TEST_F(TriggerSwaps, EveryKindsClickFirstPassesTheRulesTheLockAndTheItem)
{
    // One row for each kind, with the tile whose click does something there. For the trigger swap
    // that is tile_4, as a press on tile_1 is ignored even without any rule.
    struct Kind {
        const char* type;
        const char* list;
        const char* layout;
        int32_t tile;
    };
    const Kind kinds[] = {{"pictureswap", "untriggered", "", 1}, {"pathswap", "paths", ", Layout = 'paths'", 1},
                          {"triggerswap", "trig", "", 4}};
    for (const Kind& kind : kinds)
        for (const clickkit::Check& c : clickkit::kChecks) {
            SCOPED_TRACE(std::string(kind.type) + ": " + c.what);
            // The layout and the rules are both extra columns of the same row, so they are simply
            // joined.
            auto game = Open(kind.type, kind.list, "", kind.layout + c.RulesColumn());
            ASSERT_NE(game, nullptr);
            const std::vector<std::string> dealt = Arrangement(*game);
            EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? Tile(kind.tile) : nullptr); }),
                      c.answer);
            // Either sign counts as play: the picture swap's first click only selects, which shows
            // in held, while the other two exchange at once and hold nothing.
            EXPECT_EQ(Arrangement(*game) != dealt || game->held, c.Played());
            game->Close();
        }
}

} // namespace
