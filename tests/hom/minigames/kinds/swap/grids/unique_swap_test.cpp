// The unique-cell swap: pieces on a grid carry group values, and a piece is
// correct when neither its column nor its row repeats a value. Any such
// arrangement wins, a repeat unflags its lines, fixed cells hold groups
// without a piece, NoEmptySwap keeps pieces without groups in place, and a
// skip always ends the game.
#include <functional>
#include <map>

#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swap_unique.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"

namespace {

using swapkit::Piece;

// latin: the kit's 3 x 3 tiles, home a latin square of three colours
// (column c, row r: colour (c + r) mod 3 + 1). fixed: the same without
// tile_8, whose cell (col 2, row 3) is a fixed clue of colour 1.
constexpr const char* kUniqueLists = R"(
ItemList = {
  { Name = "latin", Item = "tile_1", Params = "groups[colour[1]]" },
  { Name = "latin", Item = "tile_2", Params = "groups[colour[2]]" },
  { Name = "latin", Item = "tile_3", Params = "groups[colour[3]]" },
  { Name = "latin", Item = "tile_4", Params = "groups[colour[2]]" },
  { Name = "latin", Item = "tile_5", Params = "groups[colour[3]]" },
  { Name = "latin", Item = "tile_6", Params = "groups[colour[1]]" },
  { Name = "latin", Item = "tile_7", Params = "groups[colour[3]]" },
  { Name = "latin", Item = "tile_8", Params = "groups[colour[1]]" },
  { Name = "latin", Item = "tile_9", Params = "groups[colour[2]]" },
  { Name = "fixed", Item = "tile_1", Params = "groups[colour[1]]" },
  { Name = "fixed", Item = "tile_2", Params = "groups[colour[2]]" },
  { Name = "fixed", Item = "tile_3", Params = "groups[colour[3]]" },
  { Name = "fixed", Item = "tile_4", Params = "groups[colour[2]]" },
  { Name = "fixed", Item = "tile_5", Params = "groups[colour[3]]" },
  { Name = "fixed", Item = "tile_6", Params = "groups[colour[1]]" },
  { Name = "fixed", Item = "tile_7", Params = "groups[colour[3]]" },
  { Name = "fixed", Item = "clue", IsStatic = true, Params = "col[2],row[3],groups[colour[1]]" },
  { Name = "fixed", Item = "tile_9", Params = "groups[colour[2]]" },
  { Name = "fixed", Item = "bad_clue", IsStatic = true, Params = "row[1],groups[colour[3]]" },
  { Name = "same", Item = "tile_1", Params = "groups[Colour[1]]" },
  { Name = "same", Item = "tile_2", Params = "groups[colour[1]]" },
  { Name = "same", Item = "tile_3", Params = "groups[colour[2]]" },
  { Name = "apart", Item = "tile_1", Params = "groups[Colour[1]]" },
  { Name = "apart", Item = "tile_2", Params = "groups[colour[3]]" },
  { Name = "apart", Item = "tile_3", Params = "groups[colour[2]]" },
  { Name = "empty", Item = "tile_1" },
  { Name = "empty", Item = "tile_2" },
  { Name = "empty", Item = "tile_3", Params = "groups[colour[1]]" },
  { Name = "bare", Item = "tile_1" },
  { Name = "bare", Item = "tile_2" },
  { Name = "stuck", Item = "tile_1", Params = "groups[colour[1]]" },
  { Name = "stuck", Item = "tile_2" },
  { Name = "stuck", Item = "tile_3", Params = "groups[colour[2]]" },
  { Name = "plain", Item = "tile_1" },
  { Name = "plain", Item = "tile_2" },
  { Name = "plain", Item = "tile_3" },
}
)";

// Fixture for the unique-cell tests. It loads the lists above, opens games already cast to the
// unique swap, and finds pieces by the grid cell they stand on, so a test can speak of columns and
// rows instead of place numbers.
class UniqueSwap : public swapkit::SwapTest {
protected:
    UniqueSwap() { homkit::ReadRows<hom::ItemListData>(kUniqueLists); }

    // Ownership passes through release into the returned pointer. A null result stands both for a
    // game that did not open and for one of another kind, so tests check it before use.
    std::unique_ptr<hom::HOMMinigameSwapUnique> OpenUnique(const std::string& list, const std::string& parameters)
    {
        std::unique_ptr<hom::HOMMinigameSwapBase> game = Open("uniqueswap", list, parameters);
        return std::unique_ptr<hom::HOMMinigameSwapUnique>(dynamic_cast<hom::HOMMinigameSwapUnique*>(game.release()));
    }
    // The grid is asked by item, so the piece must have one; PieceAt tests for that before
    // calling.
    static const hom::GridCell* CellOf(const hom::HOMMinigameSwapUnique& game, const Piece* piece)
    {
        return game.grid->FindCellOfItem(piece->item);
    }
    // Column and row count from 0. Pieces without an item are skipped, so a fixed cell yields
    // null. The cell is looked up anew on each call: after an exchange the same call returns the
    // other piece, while a pointer kept from before still names the piece that moved.
    static Piece* PieceAt(const hom::HOMMinigameSwapUnique& game, int32_t column, int32_t row)
    {
        for (Piece* piece : game.pieces)
            if (const hom::GridCell* cell = piece->item ? CellOf(game, piece) : nullptr;
                cell && cell->column == column && cell->row == row)
                return piece;
        return nullptr;
    }
    // The cast is unchecked: it holds only for pieces of a unique swap, whose records are
    // UNIQUEPIECE_INFO.
    static bool Unique(const Piece* piece) { return static_cast<const hom::UNIQUEPIECE_INFO*>(piece)->unique; }
    // The player exchanges pieces until each cell shows the colour asked for.
    void Arrange(hom::HOMMinigameSwapUnique& game, const std::map<std::string, int>& colours,
                 const std::function<int(int32_t, int32_t)>& wanted)
    {
        // Cells are settled in reading order; at = 5 is column 2, row 1. Later steps exchange only
        // with cells further on, so a settled cell is not disturbed again.
        for (int32_t at = 0; at < 9; ++at) {
            Piece* here = PieceAt(game, at % 3, at / 3);
            ASSERT_NE(here, nullptr) << at;
            if (colours.at(here->item->name) == wanted(at % 3, at / 3))
                continue;
            // With three pieces of each colour and a wanted pattern that uses each colour three
            // times, a wrong cell has a partner further on: some later cell must hold the wanted
            // colour without needing it. A pattern with other counts could end the search with no
            // exchange made.
            for (int32_t later = at + 1; later < 9; ++later) {
                Piece* there = PieceAt(game, later % 3, later / 3);
                // Take a piece of the wanted colour, but not one that already suits its own cell,
                // or fixing this cell would spoil that one.
                if (colours.at(there->item->name) != wanted(at % 3, at / 3) ||
                    colours.at(there->item->name) == wanted(later % 3, later / 3))
                    continue;
                // The first click selects and the second exchanges. A failed ASSERT leaves only
                // this helper, and the calling test runs on.
                ASSERT_EQ(Click(game, here->item), 1);
                ASSERT_EQ(Click(game, there->item), 1);
                // Stop here, since the piece held in here has now left the cell being settled.
                break;
            }
        }
    }
    // Colour by item name, repeating the "latin" rows by hand. The two must change together, or
    // Arrange builds a different pattern from the one the game judges. The "fixed" list uses the
    // same colours without tile_8.
    const std::map<std::string, int> latin{{"tile_1", 1}, {"tile_2", 2}, {"tile_3", 3}, {"tile_4", 2}, {"tile_5", 3},
                                           {"tile_6", 1}, {"tile_7", 3}, {"tile_8", 1}, {"tile_9", 2}};
};

TEST_F(UniqueSwap, AnyArrangementWithOneColourOfEachPerLineWinsAndShowsItsSuffix)
{
    auto game = OpenUnique("latin", "CustomWidth[3],CustomHeight[3],CorrectPostcat[\\'_ok\\']");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->grid->Width, 3);
    ASSERT_EQ(game->grid->Height, 3);
    // Another latin square than the home one: (c + 2r) mod 3 + 1.
    Arrange(*game, latin, [](int32_t c, int32_t r) { return (c + 2 * r) % 3 + 1; });
    // Row 1 now shows colours 3, 1, 2 where the home square has 2, 3, 1, and row 2 differs
    // likewise, so the pieces cannot all be on their home places.
    int32_t offHome = 0;
    for (size_t i = 0; i < game->pieces.size(); ++i)
        offHome += game->pieces[i]->place != static_cast<int32_t>(i);
    EXPECT_GT(offHome, 0) << "the win does not ask for the home places";
    EXPECT_TRUE(FramesUntil(*game, [&] {
        // The return value is dropped and done is read instead, so the wait lasts until the game
        // itself is marked finished.
        game->IsRoundComplete();
        return game->done;
    }));
    for (const Piece* piece : game->pieces) {
        EXPECT_TRUE(Unique(piece)) << piece->item->name;
        EXPECT_EQ(piece->item->image, piece->item->name + "_ok") << "the plain image with the suffix";
    }
    // The exchanges by click must also have gone through on the grid without a complaint.
    EXPECT_EQ(log.Count("Itemgrid cannot swap"), 0) << log.All();
}

TEST_F(UniqueSwap, ARepeatedColourUnflagsItsRowUntilItLeaves)
{
    auto game = OpenUnique("latin", "CustomWidth[3],CustomHeight[3],CorrectPostcat[\\'_ok\\']");
    ASSERT_NE(game, nullptr);
    Arrange(*game, latin, [](int32_t c, int32_t r) { return (c + r) % 3 + 1; });
    ASSERT_TRUE(Unique(PieceAt(*game, 1, 0)));
    // The top two of the first column change rows: each row now holds a colour twice.
    Piece* top = PieceAt(*game, 0, 0);
    // Colours 1 and 2 trade rows: the top row becomes 2, 2, 3 and the next 1, 3, 1, while the
    // first column still holds each colour once. Only the rows are at fault.
    Piece* below = PieceAt(*game, 0, 1);
    ASSERT_EQ(Click(*game, top->item), 1);
    ASSERT_EQ(Click(*game, below->item), 1);
    for (int32_t c = 0; c < 3; ++c) {
        // The whole row loses its flag, also the colour 3 at the end of the top row, which is not
        // itself repeated.
        EXPECT_FALSE(Unique(PieceAt(*game, c, 0))) << c;
        EXPECT_FALSE(Unique(PieceAt(*game, c, 1))) << c;
        // Losing the flag also takes the suffix off the image again.
        EXPECT_EQ(PieceAt(*game, c, 0)->item->image, PieceAt(*game, c, 0)->item->name);
    }
    // This piece shares the second column with two unflagged ones, yet that column still reads 2,
    // 3, 1. A flag depends on the cell's own two lines, not on its neighbours' flags.
    EXPECT_TRUE(Unique(PieceAt(*game, 1, 2))) << "the third row holds each colour once";
    ASSERT_EQ(Click(*game, below->item), 1);
    ASSERT_EQ(Click(*game, top->item), 1);
    for (int32_t c = 0; c < 3; ++c)
        EXPECT_TRUE(Unique(PieceAt(*game, c, 0))) << c;
}

TEST_F(UniqueSwap, AFixedCellHoldsItsGroupsWithoutAPiece)
{
    auto game = OpenUnique("fixed", "CustomWidth[3],CustomHeight[3]");
    ASSERT_NE(game, nullptr);
    // The one complaint is for bad_clue, which gives a row but no column.
    EXPECT_EQ(log.Messages(util::MSG_BADDATA).size(), 1u) << log.All();
    EXPECT_TRUE(log.Contains("Need valid col and row parameters for static items!"));
    // The list counts columns and rows from 1 and GetCell from 0, so col[2],row[3] is cell (1, 2).
    const hom::GridCell* clue = game->grid->GetCell(1, 2);
    ASSERT_NE(clue, nullptr);
    EXPECT_EQ(clue->item, nullptr);
    EXPECT_TRUE(clue->reserved);
    ASSERT_EQ(clue->properties.size(), 1u);
    EXPECT_EQ(clue->properties[0].value, 1);
    size_t placeholders = 0;
    for (Piece* piece : game->pieces)
        if (!piece->item) {
            ++placeholders;
            // A piece without an item has to count as correct, or it would keep the board from
            // being won.
            EXPECT_TRUE(game->IsPieceCorrect(piece, -1));
        }
    // Both static entries leave such a piece behind, the rejected bad_clue as well as the clue.
    EXPECT_EQ(placeholders, 2u);
    // The eight pieces home around the clue: every line holds each colour once.
    std::map<std::string, int> colours = latin;
    // tile_8 is not in this list, and its colour is supplied by the clue instead.
    colours.erase("tile_8");
    // The same pass as Arrange, written out because Arrange insists on a piece in every cell. Here
    // cell 7 (column 1, row 2) is the clue and must be stepped over, both as the cell to settle
    // and as a partner.
    for (int32_t at = 0; at < 9; ++at) {
        const int want = (at % 3 + at / 3) % 3 + 1;
        Piece* here = PieceAt(*game, at % 3, at / 3);
        if (!here || colours.at(here->item->name) == want)
            continue;
        for (int32_t later = at + 1; later < 9; ++later)
            if (Piece* there = PieceAt(*game, later % 3, later / 3);
                there && colours.at(there->item->name) == want &&
                colours.at(there->item->name) != (later % 3 + later / 3) % 3 + 1) {
                ASSERT_EQ(Click(*game, here->item), 1);
                ASSERT_EQ(Click(*game, there->item), 1);
                break;
            }
    }
    EXPECT_TRUE(Unique(PieceAt(*game, 1, 0)));
    // Colour 1 brought into the clue's column: it repeats the clue there.
    Piece* one = PieceAt(*game, 0, 0);
    Piece* two = PieceAt(*game, 1, 0);
    ASSERT_EQ(Click(*game, one->item), 1);
    ASSERT_EQ(Click(*game, two->item), 1);
    EXPECT_FALSE(Unique(one)) << "colour 1 twice in the second column";
    EXPECT_FALSE(game->grid->GetCell(1, 2)->correct) << "a fixed cell is never unique itself";
    EXPECT_EQ(PieceAt(*game, 1, 2), nullptr) << "no piece stands on the clue";
}

TEST_F(UniqueSwap, CategoriesMatchWhateverTheirLetterCase)
{
    // In "same" the values 1 and 1 clash only if "Colour" and "colour" are one category. "apart"
    // has the same mix of cases with values 1, 3 and 2, which shows that the spelling alone is no
    // repeat.
    for (const auto& [list, unique] : {std::pair<const char*, bool>{"same", false}, {"apart", true}}) {
        SCOPED_TRACE(list);
        auto game = OpenUnique(list, "");
        ASSERT_NE(game, nullptr);
        // One exchange comes first, so the flags read below are those after a player's move.
        ASSERT_EQ(Click(*game, Tile(1)), 1);
        ASSERT_EQ(Click(*game, Tile(3)), 1);
        for (const Piece* piece : game->pieces)
            EXPECT_EQ(Unique(piece), unique) << piece->item->name;
        game->Close();
    }
}

TEST_F(UniqueSwap, NoEmptySwapKeepsTwoPiecesWithoutGroupsApart)
{
    // Two pieces without groups only: the deal cannot exchange them.
    auto bare = OpenUnique("bare", "NoEmptySwap");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(Arrangement(*bare), (std::vector<std::string>{"tile_1", "tile_2"}));
    bare->Close();
    // The next game reads the minigame table again, which frees the row this one holds.
    bare.reset();

    auto game = OpenUnique("empty", "NoEmptySwap");
    ASSERT_NE(game, nullptr);
    Piece* first = PieceNamed(*game, "tile_1");
    Piece* second = PieceNamed(*game, "tile_2");
    Piece* third = PieceNamed(*game, "tile_3");
    // Whether a piece has groups is read from its list entry, not from where it stands.
    const auto groupsOf = [](const Piece* piece) { return piece->entry->params.find("groups") != std::string::npos; };
    // Picks the two pieces without groups whichever of the three they are. With the list as it
    // stands, a is tile_1 and b is tile_2.
    Piece* a = !groupsOf(first) ? first : second;
    Piece* b = a == first ? (!groupsOf(second) ? second : third) : (!groupsOf(third) ? third : first);
    ASSERT_FALSE(groupsOf(a));
    ASSERT_FALSE(groupsOf(b));
    EXPECT_FALSE(game->CanSwapPieces(a, b));
    const std::vector<std::string> before = Arrangement(*game);
    ASSERT_EQ(Click(*game, a->item), 1);
    // The second click also answers 1 although nothing is exchanged, so only comparing the
    // arrangements shows the refusal.
    ASSERT_EQ(Click(*game, b->item), 1) << "the selection moves";
    EXPECT_EQ(Arrangement(*game), before);
    Piece* grouped = groupsOf(first) ? first : groupsOf(second) ? second : third;
    // One piece with groups is enough, whichever side of the pair it is on.
    EXPECT_TRUE(game->CanSwapPieces(a, grouped));
    EXPECT_TRUE(game->CanSwapPieces(grouped, b));
}

TEST_F(UniqueSwap, ASkipAlwaysEnds)
{
    struct Case {
        const char* list;
        const char* what;
    };
    for (const Case& c : {Case{"stuck", "a grouped piece on a later plain piece's home, and back"},
                          Case{"plain", "no groups at all"}, Case{"latin", "the whole square"}}) {
        SCOPED_TRACE(c.what);
        auto game = OpenUnique(c.list, "");
        ASSERT_NE(game, nullptr);
        // Home first, then the first two exchanged: the first plain place holds a grouped piece.
        for (size_t i = 0; i < game->pieces.size(); ++i)
            for (size_t j = i + 1; j < game->pieces.size(); ++j)
                if (game->pieces[j]->place == static_cast<int32_t>(i))
                    game->SwapPair(game->pieces[i], game->pieces[j]);
        // The loops above bring piece i to place i in order. Pieces before i are already home, so
        // whoever stands on place i has a higher index, and searching from i + 1 is enough.
        // SwapPair is called directly, with no click involved.
        game->SwapPair(game->pieces[0], game->pieces[1]);
        // The skip starts from this known board instead of the random deal, so the awkward case
        // comes up on every run.
        game->Complete();
        bool complete = false;
        // The result is latched: once a call has answered true, the round is not asked again.
        EXPECT_TRUE(FramesUntil(*game, [&] { return complete = complete || game->IsRoundComplete(); }));
        EXPECT_FALSE(game->solving);
        EXPECT_TRUE(game->CanClose());
        game->Close();
    }
    // Checked once after the loop, so it covers all three lists.
    EXPECT_EQ(log.Count("the solve finds no exchange"), 0) << log.All();
}

} // namespace

namespace {

TEST_F(UniqueSwap, AHintClicksAPieceAndThePieceOnItsHomeIntoAnExchange)
{
    auto game = OpenUnique("latin", "CustomWidth[3],CustomHeight[3]");
    ASSERT_NE(game, nullptr);
    // Home, then the first two exchanged: only they are off home and not unique.
    for (size_t i = 0; i < game->pieces.size(); ++i)
        for (size_t j = i + 1; j < game->pieces.size(); ++j)
            if (game->pieces[j]->place == static_cast<int32_t>(i))
                game->SwapPair(game->pieces[i], game->pieces[j]);
    // The top row keeps its three colours as 2, 1, 3, but the first column becomes 2, 2, 3 and the
    // second 1, 3, 1. The columns take the flags away.
    game->SwapPair(game->pieces[0], game->pieces[1]);
    ASSERT_FALSE(Unique(game->pieces[0]));
    ASSERT_FALSE(Unique(game->pieces[1]));
    EXPECT_EQ(game->ShowHint(0), 2);
    // The hint does not exchange the pieces at once: it leaves automators that play over the
    // following frames, and the board can be judged only when they are gone.
    ASSERT_FALSE(game->automators.empty());
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->automators.empty(); }));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(game->pieces[i]->place, static_cast<int32_t>(i)) << "the hint's clicks exchanged them home";
        EXPECT_TRUE(Unique(game->pieces[i]));
    }
}

} // namespace
