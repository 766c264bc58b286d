// The scale swaps: weights read from group|weight, the two balance rules,
// the exchange rule between pans, the deal (its length, its re-deals, its
// end when nothing may be exchanged), the tilt an indicator shows, the
// shares a widget or an indicator set shows, and the pans that sink.
#include <algorithm>
#include <string>

#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_slider.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/swap/hom_minigame_movescaleswap.h"
#include "hom/minigames/kinds/swap/hom_minigame_scaleindicatorswap.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using swapkit::Piece;

// weights: three places on the left pan (1, 2, 6), one on the right (3);
// level at 6 a pan, or at the data's 9 and 3. twins: always level.
// onepan: every piece in one pan (names differ in case only). odd (7 in
// all) and no_pair (no two of 1, 1, 1, 5 make 4) can never level.
constexpr const char* kScaleLists = R"(
ItemList = {
  { Name = "weights", Item = "tile_1", CustomData = "left|1" },
  { Name = "weights", Item = "tile_2", CustomData = "left|2" },
  { Name = "weights", Item = "tile_3", CustomData = "left|6" },
  { Name = "weights", Item = "tile_4", CustomData = "right|3" },
  { Name = "twins", Item = "tile_1", CustomData = "a|1" },
  { Name = "twins", Item = "tile_2", CustomData = "b|1" },
  { Name = "onepan", Item = "tile_1", CustomData = "a|1" },
  { Name = "onepan", Item = "tile_2", CustomData = "A|2" },
  { Name = "onepan", Item = "tile_3", CustomData = "a|3" },
  { Name = "odd", Item = "tile_1", CustomData = "left|1" },
  { Name = "odd", Item = "tile_2", CustomData = "left|2" },
  { Name = "odd", Item = "tile_3", CustomData = "right|4" },
  { Name = "no_pair", Item = "tile_1", CustomData = "a|1" },
  { Name = "no_pair", Item = "tile_2", CustomData = "a|1" },
  { Name = "no_pair", Item = "tile_3", CustomData = "b|1" },
  { Name = "no_pair", Item = "tile_4", CustomData = "b|5" },
  { Name = "three_pans", Item = "tile_1", CustomData = "a|1" },
  { Name = "three_pans", Item = "tile_2", CustomData = "b|1" },
  { Name = "three_pans", Item = "tile_3", CustomData = "c|1" },
  { Name = "three_pans", Item = "beam" },
  { Name = "broken", Item = "tile_1", CustomData = "a|1" },
  { Name = "broken", Item = "tile_2", CustomData = "b|heavy" },
  { Name = "broken", Item = "tile_3", CustomData = "|4" },
  { Name = "broken", Item = "tile_4" },
  { Name = "needle", Item = "tile_1", CustomData = "left|4" },
  { Name = "needle", Item = "tile_2", CustomData = "right|2" },
  { Name = "needle", Item = "beam" },
  { Name = "needle", Item = "spare" },
  { Name = "gauge", Item = "tile_1", CustomData = "left|4" },
  { Name = "gauge", Item = "tile_2", CustomData = "right|2" },
  { Name = "gauge", Item = "meter" },
  { Name = "empty_pan", Item = "tile_1", CustomData = "left|0" },
  { Name = "empty_pan", Item = "tile_2", CustomData = "right|4" },
  { Name = "empty_pan", Item = "beam" },
  { Name = "pans", Item = "tile_1", CustomData = "a|1" },
  { Name = "pans", Item = "tile_2", CustomData = "b|3" },
  { Name = "pans", Item = "gauges" },
  { Name = "sink", Item = "tile_1", CustomData = "b|5" },
  { Name = "sink", Item = "tile_2", CustomData = "a|0" },
  { Name = "sink", Item = "plate", CustomData = "platform[a]" },
  { Name = "sink", Item = "no_plate", CustomData = "platform[b]" },
}
)";

// The child names a and b are the group names of the list "pans", and the panel name is that of
// its gauges row. One child is a Progress and the other a Slider, so
// ManyPansShowTheirShareOfTheWeight covers both widget kinds; it casts them statically, so a
// change of either Type must be made there too.
constexpr const char* kGaugePanel = R"(
Panel = { Name = "gauges", Pos = { 0, 0 }, Size = { 0.1, 0.1 },
  Children = {
    { Name = "a", Type = "Progress", Pos = { 0, 0 }, Size = { 0.05, 0.05 } },
    { Name = "b", Type = "Slider", Pos = { 0.05, 0 }, Size = { 0.05, 0.05 } },
  } }
)";
// Loaded for the meter item of the list "gauge". The one child is named indicator, and the test of
// the shown value requires the item to have found its gauge before it reads a value.
constexpr const char* kMeterPanel = R"(
Panel = { Name = "meter", Pos = { 0, 0 }, Size = { 0.1, 0.1 },
  Children = { { Name = "indicator", Type = "Progress", Pos = { 0, 0 }, Size = { 0.05, 0.05 } } } }
)";

// A scale swap that writes down its deal: the groups of every exchanged
// pair, and the exchanges made before each balance question.
class CountingScale : public hom::HOMMinigameScaleSwap {
public:
    using HOMMinigameScaleSwap::HOMMinigameScaleSwap;
    // Only exchanges made while arranging is set are counted, so a player's clicks leave dealt and
    // withinGroup alone. The groups are looked up before the base exchange runs, while neither
    // piece has moved yet.
    void SwapPair(Piece* a, Piece* b) override
    {
        if (arranging) {
            ++dealt;
            const auto* groupA = GroupOf(IndexOfPiece(a));
            const auto* groupB = GroupOf(IndexOfPiece(b));
            // The first half of the test keeps two pieces without a group from counting as a pair
            // of one pan: both lookups would give null and compare equal.
            if (groupA && groupA == groupB)
                ++withinGroup;
        }
        HOMMinigameScaleSwap::SwapPair(a, b);
    }
    // The deal asks this question after its exchanges, so the count since the last question is the
    // length of one deal. It is stored and set back to zero before answering. Two pieces that
    // always level therefore leave 20, 19, 18 and so on down to 1 in deals.
    bool IsBalancedEnough() override
    {
        deals.push_back(dealt);
        dealt = 0;
        // With neverBalanced set the base is not asked at all. The answer "not balanced" ends the
        // dealing after the first deal, which leaves one entry in deals.
        return !neverBalanced && HOMMinigameScaleSwap::IsBalancedEnough();
    }
    // Set it between making the game and opening it: the deal runs inside Open, so a later change
    // has no effect on it.
    bool neverBalanced = false;
    // Exchanges of the deal now running; it returns to zero at each balance question.
    int dealt = 0;
    // Dealt exchanges whose two pieces stood in the same pan, summed over the deals of one
    // opening. It is never set back.
    int withinGroup = 0;
    std::vector<int> deals;
};

// Adds the scale lists, the counting kind and the two panels to the common swap fixture, so each
// test can open a game by its type key and list name alone.
class ScaleSwaps : public swapkit::SwapTest {
protected:
    // The rows and the type must be there before a test opens a game, as the game is made from a
    // row that names both. The member files is built before this body runs, so it can already take
    // the two panels.
    ScaleSwaps()
    {
        homkit::ReadRows<hom::ItemListData>(kScaleLists);
        hom::HOMMinigameFactory::Instance().Register("test_countscale", &minikit::Make<CountingScale>, true);
        files.Put("ui/gauges.ui", kGaugePanel);
        files.Put("ui/meter.ui", kMeterPanel);
    }

    // The piece moved onto the place by exchanging it with the one there.
    static void PutOn(hom::HOMMinigameSwapBase& game, Piece* piece, int32_t place)
    {
        // At most one exchange happens. Once the two have changed places the piece itself stands
        // on the place, and the second condition skips it. A piece already there is left alone.
        // SwapPair is called directly, without asking CanSwapPieces, so this also moves a piece
        // within its own pan.
        for (Piece* other : game.pieces)
            if (other->place == place && other != piece)
                game.SwapPair(piece, other);
    }
    static int32_t Weight(const hom::HOMMinigameScaleSwap& game, const char* group)
    {
        // An unknown group gives -1, which no pan in these lists can weigh, so a misspelt name is
        // not mistaken for an empty pan of weight 0.
        const hom::SCALEGROUPSWAP_INFO* found = game.groups.Find(group);
        return found ? found->currentWeight : -1;
    }
    template <typename Kind> Kind* As(std::unique_ptr<hom::HOMMinigameSwapBase>& game)
    {
        // Null both when the game is of another kind and when there is no game, so one ASSERT_NE
        // on the result covers a failed Open as well.
        return dynamic_cast<Kind*>(game.get());
    }

    testkit::MemoryScriptSource files;
};

TEST_F(ScaleSwaps, EachKeyMakesItsKindWithoutReset)
{
    // The three flags say which of the derived classes the made game must also be; a false flag is
    // checked as well, as a cast that has to fail.
    struct Case {
        const char* type;
        bool indicator, multi, move;
    };
    // The last case sets multi and move together: a moving scale is also a multi scale, so both
    // casts succeed for it.
    for (const Case& c : {Case{"scaleswap", false, false, false}, Case{"scaleindswap", true, false, false},
                          Case{"multiscaleswap", false, true, false}, Case{"movescaleswap", false, true, true}}) {
        SCOPED_TRACE(c.type);
        // EnableReset is passed on purpose. The scale kinds answer false to SupportsReset even
        // when the data asks for a reset.
        auto game = Open(c.type, "weights", "EnableReset");
        ASSERT_NE(As<hom::HOMMinigameScaleSwap>(game), nullptr);
        EXPECT_EQ(game->familyCode, 5);
        EXPECT_FALSE(game->SupportsReset());
        EXPECT_EQ(As<hom::HOMMinigameScaleIndicatorSwap>(game) != nullptr, c.indicator);
        EXPECT_EQ(As<hom::HOMMinigameMultiScaleSwap>(game) != nullptr, c.multi);
        EXPECT_EQ(As<hom::HOMMinigameMoveScaleSwap>(game) != nullptr, c.move);
        game->Close();
    }
}

TEST_F(ScaleSwaps, WeightsBalanceAtEqualPansOrEachAtItsOwnTarget)
{
    struct Case {
        const char* parameters;
        const char* onTheRight; // the piece the pans balance with
        const char* unbalanced;
    };
    // Either list of parameters makes the other's solution wrong. The pieces weigh 12 together:
    // equal pans need the 6 alone on the right against 1 + 2 + 3, while UnbalancedGroups needs the
    // 3 there against 1 + 2 + 6. So the two named pieces trade roles between the cases.
    for (const Case& c : {Case{"", "tile_3", "tile_4"}, Case{"UnbalancedGroups", "tile_4", "tile_3"}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Open("scaleswap", "weights", c.parameters);
        auto* scale = As<hom::HOMMinigameScaleSwap>(game);
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->weights, (std::vector<int32_t>{1, 2, 6, 3}));
        // The targets 9 and 3 are the weights the pans hold by the data. They are filled in for
        // both cases, also where the balance is judged by equal pans.
        EXPECT_EQ(scale->groups.Find("LEFT")->targetWeight, 9) << "names ignore case";
        EXPECT_EQ(scale->groups.Find("right")->targetWeight, 3);

        // Place 3 counts from zero and is the one place of the right pan. Setting it by hand makes
        // the start independent of how the deal came out: 9 against 3 in the first case, 6 against
        // 6 in the second, each wrong under its own rule.
        PutOn(*game, PieceNamed(*game, c.unbalanced), 3);
        EXPECT_FALSE(scale->balanced);
        // Correctness belongs to the whole scale, not to a piece: even a piece on its own place is
        // wrong while the pans are. The const_cast is needed because IsPieceCorrect takes a
        // pointer to a non-const piece.
        for (const Piece* piece : game->pieces)
            EXPECT_FALSE(game->IsPieceCorrect(const_cast<Piece*>(piece), -1));
        // The player's exchange between the pans levels them.
        EXPECT_EQ(Click(*game, PieceNamed(*game, c.unbalanced)->item), 1);
        // The first click selected the piece on the right; this one picks a piece of the left pan
        // and exchanges the two. Crossing pans needs no SameGroupSwap.
        EXPECT_EQ(Click(*game, PieceNamed(*game, c.onTheRight)->item), 1);
        EXPECT_EQ(Weight(*scale, "right"), c.parameters[0] ? 3 : 6);
        EXPECT_TRUE(scale->balanced);
        for (Piece* piece : game->pieces)
            EXPECT_TRUE(game->IsPieceCorrect(piece, -1)) << "every piece is correct once the pans balance";
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
        // Winning and the end of the round are two things. The round still answers false here
        // although the next line finds solved set.
        EXPECT_FALSE(game->IsRoundComplete());
        EXPECT_TRUE(game->solved);
        game->Close();
    }
}

TEST_F(ScaleSwaps, WeightsThatCanNeverLevelArePlayedToThePansTheyStartIn)
{
    struct Case {
        const char* list;
        bool never;
    };
    // Exchanges keep the number of pieces in each pan. For no_pair, half of 8 is 4, but two of its
    // pieces weigh 2 or 6. For odd, 7 has no whole half. The other two lists can level: 6 against
    // 1 + 2 + 3, and 1 against 1.
    for (const Case& c : {Case{"odd", true}, Case{"no_pair", true}, Case{"weights", false}, Case{"twins", false}}) {
        SCOPED_TRACE(c.list);
        // The log is shared by the cases, and the message is counted, not just looked for. Without
        // clearing it a line of an earlier case could be counted again.
        log.Clear();
        auto game = Open("scaleswap", c.list, "");
        auto* scale = As<hom::HOMMinigameScaleSwap>(game);
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(log.Count("infos/itemlist.lua, item list " + std::string(c.list) +
                                ": the weights of swap can never balance in its 2 groups; each group is to hold the "
                                "weight its pieces start with",
                            util::MSG_BADDATA),
                  c.never ? 1 : 0)
            << log.All();
        // The game turns this setting on by itself, as no parameter was given. The pans of odd
        // then aim at 3 and 4, those of no_pair at 2 and 6.
        EXPECT_EQ(scale->unbalancedGroups, c.never);
        if (!c.never) {
            game->Close();
            continue;
        }
        // The skip brings every weight to its place by the data: that wins.
        game->OnComplete();
        // The skip works over several frames, so the balance may be read only once solving has
        // gone back to false.
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->solving; }));
        EXPECT_TRUE(scale->balanced);
        EXPECT_FALSE(game->IsRoundComplete());
        EXPECT_TRUE(game->solved);
        game->Close();
    }
}

TEST_F(ScaleSwaps, PiecesOfOnePanExchangeOnlyWithSameGroupSwap)
{
    for (const char* parameters : {"", "SameGroupSwap"}) {
        SCOPED_TRACE(parameters);
        // MakeKind hands over the concrete class, so withinGroup and GroupOf can be read directly.
        // It does not open the game; that is the separate call below, and the deal happens in it.
        auto game = MakeKind<CountingScale>("Minigames = { { Name = 'swap', Type = 'test_countscale', ItemList = "
                                            "'weights', Parameters = '" +
                                                std::string(parameters) + "' } }",
                                            "swap");
        ASSERT_NE(game, nullptr);
        game->Open();
        const bool same = parameters[0] != 0;
        // Checked in one direction only. With SameGroupSwap the deal may pick pairs of one pan,
        // but nothing says how often, so no number is expected then.
        if (!same) {
            EXPECT_EQ(game->withinGroup, 0) << "nor does the deal";
        }
        // Two pieces on the left pan.
        Piece* first = nullptr;
        Piece* second = nullptr;
        // The first match goes to first and each later one to second. The left pan has three
        // places, so second ends as the last of its three pieces, which is enough for a pair.
        for (Piece* piece : game->pieces)
            if (game->GroupOf(game->IndexOfPiece(piece)) == game->groups.Find("left"))
                (first ? second : first) = piece;
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(game->CanSwapPieces(first, second), same);
        // A piece is no partner for itself, with or without SameGroupSwap.
        EXPECT_FALSE(game->CanSwapPieces(first, first));
        const int32_t before = first->place;
        EXPECT_EQ(Click(*game, first->item), 1);
        EXPECT_EQ(Click(*game, second->item), 1);
        // The same two clicks end in one of two ways. An allowed pair changes places; a refused
        // pair stays where it is and the second piece becomes the held one.
        EXPECT_EQ(first->place != before, same);
        EXPECT_EQ(game->held == second, !same) << "the selection moves instead";
        game->Close();
    }
}

TEST_F(ScaleSwaps, TheDealIsTwentyExchangesOrHalfTheManyPieces)
{
    // Two pieces of weight 1 among weightless ones, told never to come out
    // balanced: one deal, of its length alone.
    std::string rows = "ItemList = {\n";
    // Odd numbers go to pan a and even ones to b. Only the first two pieces weigh anything, one in
    // each pan, so the pans could level at 1 and 1. The rows of the three lists come mixed; the
    // Name in each row tells them apart.
    for (int i = 1; i <= 50; ++i)
        for (int count : {39, 40, 50})
            if (i <= count)
                rows += "  { Name = 'many_" + std::to_string(count) + "', Item = 'w_" + std::to_string(i) +
                        "', CustomData = '" + (i % 2 ? "a" : "b") + "|" + (i <= 2 ? "1" : "0") + "' },\n";
    homkit::ReadRows<hom::ItemListData>(rows + "}");
    // Ten by five gives the 50 items that the longest list names; the shorter lists use the first
    // 39 or 40 of them.
    AddGrid("w", 10, 5, 20, 20, 10);
    struct Case {
        int pieces, exchanges;
    };
    // The length is the larger of 20 and half the pieces: 39 and 40 pieces stay at 20, and 50
    // pieces give 25. The cases stand on both sides of the point where half the pieces takes over.
    for (const Case& c : {Case{39, 20}, Case{40, 20}, Case{50, 25}}) {
        SCOPED_TRACE(c.pieces);
        auto game = MakeKind<CountingScale>("Minigames = { { Name = 'swap', Type = 'test_countscale', ItemList = "
                                            "'many_" +
                                                std::to_string(c.pieces) + "' } }",
                                            "swap");
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->pieces.size(), static_cast<size_t>(c.pieces));
        game->neverBalanced = true;
        game->Open();
        // Comparing the whole vector checks two things, the length of the deal and that there was
        // only one.
        EXPECT_EQ(game->deals, (std::vector<int>{c.exchanges}));
        game->Close();
    }
}

TEST_F(ScaleSwaps, ABalancedDealIsDealtAgainOneExchangeShorter)
{
    auto game = MakeKind<CountingScale>("Minigames = { { Name = 'swap', Type = 'test_countscale', ItemList = "
                                        "'twins' } }",
                                        "swap");
    ASSERT_NE(game, nullptr);
    game->Open();
    std::vector<int> expected;
    // Both pieces weigh 1, so each deal comes out level and is dealt again. The lengths run 20,
    // 19, down to 1, which makes 20 entries; a deal of length 0 is never put to the balance
    // question.
    for (int n = 20; n >= 1; --n)
        expected.push_back(n);
    EXPECT_EQ(game->deals, expected) << "and dealing ends once a deal would be empty";
    // The dealing stops here because its length runs out. The message about missing pairs belongs
    // to the other way to stop, shown in the next test.
    EXPECT_FALSE(log.Contains("no pair", util::MSG_BADDATA));
}

TEST_F(ScaleSwaps, ADealWithNoPairToExchangeEndsAndSaysSo)
{
    auto game = Open("scaleswap", "onepan", "");
    ASSERT_NE(game, nullptr);
    // The names a, A and a make one pan, and without SameGroupSwap no pair inside it may be
    // exchanged. The deal has to notice this and give up, or it would look for a pair without end.
    EXPECT_EQ(Arrangement(*game), Home(3)) << "nothing was dealt";
    EXPECT_TRUE(log.Contains("infos/minigames.lua, minigame swap: no pair of its 3 pieces may be exchanged; the "
                             "deal keeps its 0 exchanges",
                             util::MSG_BADDATA));
}

TEST_F(ScaleSwaps, BrokenWeightsWeighNothingAndStayOutOfExchanges)
{
    auto game = Open("scaleswap", "broken", "");
    auto* scale = As<hom::HOMMinigameScaleSwap>(game);
    ASSERT_NE(scale, nullptr);
    // Three entries for four rows: tile_4 has no CustomData and makes no piece. The word heavy
    // reads as 0, and tile_3 weighs 0 although its text holds a 4, because the group before the
    // bar is missing.
    EXPECT_EQ(scale->weights, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_TRUE(log.Contains("Warning: List item tile_2 contains invalid weight heavy for scaleswap.",
                             util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Warning: List item tile_3 does not contain proper CustomData for scaleswap.",
                             util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Warning: List item tile_4 does not contain CustomData; excluding from groupswap game!",
                             util::MSG_BADDATA));
    // A piece without a group still exists and keeps its place, the third, counted from zero. It
    // just cannot be exchanged, so neither the deal nor a player can move it.
    Piece* groupless = PieceNamed(*game, "tile_3");
    EXPECT_EQ(groupless->place, 2) << "never dealt";
    EXPECT_FALSE(game->CanSwapPieces(groupless, PieceNamed(*game, "tile_1")));
}

TEST_F(ScaleSwaps, HintsAndTheSkipBringWeightsToTheirPlacesByTheData)
{
    auto game = Open("scaleswap", "weights", "UnbalancedGroups");
    auto* scale = As<hom::HOMMinigameScaleSwap>(game);
    ASSERT_NE(scale, nullptr);
    // Not balanced means that the 3 is not on the right pan, as it is the only piece of that
    // weight. So at least tile_4 is away from its home place.
    ASSERT_FALSE(scale->balanced) << "a balanced deal is dealt again";
    // A hint looks at the home places, not at the balance: it answers, and
    // the game's own correctness is the balance again afterwards.
    const int32_t hint = game->ShowHint(0);
    EXPECT_TRUE(hint == 0 || hint == 2) << hint;
    // The hint judges pieces by their places and must switch that off again before it returns. If
    // hintMode stayed set, correctness would go on being judged by places.
    EXPECT_FALSE(scale->hintMode);
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsBusy(); }));
    game->OnComplete();
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->solving; }));
    // Stricter than the balance: the three pieces on the left would level in any order, but the
    // skip puts each on the very place the data gives it.
    EXPECT_EQ(Arrangement(*game), Home(4));
    EXPECT_TRUE(scale->balanced);
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_TRUE(game->solved);
}

// The tilt the beam kinds (the needle here, the game's own scale) share:
// toward the heavier pan, level at equal pans, none for an empty pan or a
// scale of other than two pans.
TEST_F(ScaleSwaps, TwoPansTiltTowardTheHeavierAndNoOtherScaleTilts)
{
    {
        auto game = Open("scaleswap", "weights", "");
        auto* scale = As<hom::HOMMinigameScaleSwap>(game);
        ASSERT_NE(scale, nullptr);
        PutOn(*game, PieceNamed(*game, "tile_4"), 3);
        ASSERT_EQ(Weight(*scale, "left"), 9);
        // The tilt is an optional value, so its presence is asserted before it is read. The amount
        // is the difference over the heavier pan, (9 - 3) / 9, times the full angle; it is
        // negative when the first pan, here left, is the heavier.
        ASSERT_TRUE(scale->TwoGroupTilt(90.0f));
        EXPECT_FLOAT_EQ(*scale->TwoGroupTilt(90.0f), -60.0f) << "9 against 3: two thirds of the full tilt";
        EXPECT_FLOAT_EQ(*scale->TwoGroupTilt(30.0f), -20.0f);
        PutOn(*game, PieceNamed(*game, "tile_3"), 3);
        ASSERT_EQ(Weight(*scale, "left"), 6);
        // Level is a tilt of 0, which is not the same as no tilt. If there were none, value_or
        // would give -1 and the check would fail cleanly.
        EXPECT_FLOAT_EQ(scale->TwoGroupTilt(90.0f).value_or(-1.0f), 0.0f) << "level";
        game->Close();
    }
    // onepan makes a single group. In empty_pan one piece weighs 0, so whichever way the two lie
    // one pan is empty. Only pans, with 1 and 3, has two loaded pans and thus a tilt.
    for (const char* list : {"onepan", "empty_pan", "pans"}) {
        SCOPED_TRACE(list);
        auto game = Open("scaleindswap", list, "");
        auto* scale = As<hom::HOMMinigameScaleSwap>(game);
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->TwoGroupTilt(90.0f).has_value(), std::string(list) == "pans");
        game->Close();
    }
}

TEST_F(ScaleSwaps, TheIndicatorShowsTheTiltAsATurnOrAValue)
{
    // The beam has to be in the room before the game opens, since its row is matched with a room
    // item by name. As a row without CustomData it becomes the indicator and not a piece.
    AddPiece("beam", 100, 600, 40);
    {
        SCOPED_TRACE("a turned beam");
        auto game = Open("scaleindswap", "needle", "AngleOffset[10]");
        auto* scale = As<hom::HOMMinigameScaleIndicatorSwap>(game);
        ASSERT_NE(scale, nullptr);
        EXPECT_EQ(scale->indicator, room.FindItem("beam", false, nullptr));
        EXPECT_TRUE(log.Contains("Warning: List item spare does not contain CustomData; only one such item can be in "
                                 "kv2 scaleswap!",
                                 util::MSG_BADDATA));
        // The order of the groups fixes the sign of the tilt, so the angles below hold only while
        // left comes first.
        ASSERT_STREQ((*scale->groups.begin()).value->name.c_str(), "left");
        // 4 and 2 never level, so the pans play to the weights they start
        // with: twenty exchanges of the two pieces come back to those, and
        // the deal of nineteen leaves the left pan 2, the right 4.
        EXPECT_EQ(Weight(*scale, "left"), 2);
        // (4 - 2) / 4 of 90 degrees is 45, positive because the second pan is the heavier. The
        // offset of 10 is not in the target; it is added only in what the item shows.
        EXPECT_FLOAT_EQ(scale->tilt.target, 45.0f);
        EXPECT_FLOAT_EQ(scale->indicator->rotation, 55.0f) << "shown at once at the deal";
        // The exchange tilts the other way, at 45 degrees a second.
        EXPECT_EQ(Click(*game, Tile(1)), 1);
        EXPECT_EQ(Click(*game, Tile(2)), 1);
        // Now the left pan is the heavier and the tilt is -45, kept as 315 in the range of a full
        // turn.
        EXPECT_FLOAT_EQ(scale->tilt.target, 315.0f);
        Frame(*game, {0.0f, 0.0f}, Keep, 0.5f);
        // Half a second at 45 degrees a second is 22.5, so 55 falls to 32.5: the beam goes the
        // short way down through zero, not up through 180.
        EXPECT_NEAR(scale->indicator->rotation, 32.5f, 0.01f);
        Frame(*game, {0.0f, 0.0f}, Keep, 1.5f);
        // A further 67.5 degrees lead to -35, which is 325, and that is the target 315 plus the
        // offset 10. The whole way of 90 degrees takes the two seconds exactly.
        EXPECT_NEAR(scale->indicator->rotation, 325.0f, 0.01f);
        game->Close();
    }
    {
        SCOPED_TRACE("a value");
        auto* meter = new hom::HOMItemIndicator(&room);
        meter->Init("meter", "", 100, 600, 40, 40, 10, "");
        room.AddItem(meter);
        struct Case {
            const char* parameters;
            float value;
        };
        // gauge has the weights of needle and is dealt alike, 2 on the left and 4 on the right.
        // ReverseIndicator shows the rest to one: 1 - 0.25 = 0.75.
        for (const Case& c : {Case{"", 0.25f}, Case{"ReverseIndicator", 0.75f}}) {
            SCOPED_TRACE(c.parameters);
            auto game = Open("scaleindswap", "gauge", c.parameters);
            auto* scale = As<hom::HOMMinigameScaleIndicatorSwap>(game);
            ASSERT_NE(scale, nullptr);
            EXPECT_TRUE(scale->valueMode);
            ASSERT_NE(meter->gauge, nullptr);
            EXPECT_NEAR(meter->GetValue(), c.value, 1e-5f) << "weights 2 and 4 tilt 45 degrees";
            EXPECT_FLOAT_EQ(meter->rotation, 0.0f) << "turned only with ForceRotate";
            game->Close();
        }
    }
}

TEST_F(ScaleSwaps, ANeedleOverThreePansIsNamedOnceAndNeverMoves)
{
    hom::HOMItem* beam = AddPiece("beam", 100, 600, 40);
    auto game = Open("scaleindswap", "three_pans", "");
    auto* scale = As<hom::HOMMinigameScaleIndicatorSwap>(game);
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->groups.Count(), 3u);
    // The deal's exchanges and the player's are many; the line is one.
    EXPECT_EQ(Click(*game, Tile(1)), 1);
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    // A full second would be enough to see a beam turn at 45 degrees a second, so the zero
    // rotation below means no movement, not a slow one.
    Frame(*game, {0.0f, 0.0f}, Keep, 1.0f);
    EXPECT_EQ(log.Count("There should be exactly two groups for scaleswap.", util::MSG_BADDATA), 1) << log.All();
    EXPECT_TRUE(log.Contains("infos/itemlist.lua, item list three_pans makes 3 groups.", util::MSG_BADDATA));
    EXPECT_FLOAT_EQ(scale->tilt.target, 0.0f);
    EXPECT_FLOAT_EQ(beam->rotation, 0.0f);
}

TEST_F(ScaleSwaps, AnEmptyPanLeavesTheIndicatorWhereItIs)
{
    hom::HOMItem* beam = AddPiece("beam", 100, 600, 40);
    auto game = Open("scaleindswap", "empty_pan", "");
    auto* scale = As<hom::HOMMinigameScaleIndicatorSwap>(game);
    ASSERT_NE(scale, nullptr);
    // The tilt has no value here, and the target keeps its starting 0. The clicks that follow
    // carry the weight of 4 to the other pan, which only changes which of the two is empty.
    EXPECT_FLOAT_EQ(scale->tilt.target, 0.0f);
    EXPECT_EQ(Click(*game, Tile(1)), 1);
    EXPECT_EQ(Click(*game, Tile(2)), 1);
    Frame(*game, {0.0f, 0.0f}, Keep, 1.0f);
    EXPECT_FLOAT_EQ(beam->rotation, 0.0f);
}

TEST_F(ScaleSwaps, ManyPansShowTheirShareOfTheWeight)
{
    // The divisor of each pan's weight; a value above 1 shows as full.
    struct Case {
        const char* parameters;
        float a, b;
    };
    // Plain, the divisor is the weight of all pans, 1 + 3 = 4, or else the MaxWeight given. With
    // Normalize it is twice the pan's own target, 2 for a and 6 for b, so a pan at its target
    // shows half. In the last case Normalize wins over MaxWeight.
    for (const Case& c : {Case{"", 4.0f, 4.0f}, Case{"MaxWeight[10]", 10.0f, 10.0f},
                          Case{"UnbalancedGroups,Normalize", 2.0f, 6.0f},
                          Case{"UnbalancedGroups,Normalize,MaxWeight[10]", 2.0f, 6.0f}}) {
        SCOPED_TRACE(c.parameters);
        // Each case starts from an empty room. Clearing removes the grid of the fixture too, so
        // tiles must be filled again before a game is opened; the old pointers are not to be used.
        room.Clear();
        tiles = AddGrid("tile", 3, 3, 400, 150, 100);
        auto* set = new hom::HOMItemIndicatorSet(&room);
        set->Init("gauges", "", 100, 600, 40, 40, 10, "");
        room.AddItem(set);
        auto game = Open("multiscaleswap", "pans", c.parameters);
        auto* scale = As<hom::HOMMinigameMultiScaleSwap>(game);
        ASSERT_NE(scale, nullptr);
        EXPECT_TRUE(scale->sameGroupSwap) << "always on";
        EXPECT_EQ(scale->totalWeight, 4);
        ASSERT_NE(set->panel, nullptr);
        auto* a = static_cast<ui::UIProgress*>(set->panel->FindChild("a"));
        auto* b = static_cast<ui::UISliderBase*>(set->panel->FindChild("b"));
        ASSERT_NE(b, nullptr);
        // The values change once the pieces have arrived.
        EXPECT_TRUE(FramesUntil(*game, [&] { return !scale->updatePending; }));
        // The expected share comes from the weights as they lie now, not from fixed numbers. The
        // limit matters with Normalize: a pan a holding the 3 would reach 3 / 2 and shows 1.
        EXPECT_NEAR(a->GetValue(false), std::min(1.0f, static_cast<float>(Weight(*scale, "a")) / c.a), 1e-5f);
        EXPECT_NEAR(b->GetValue(), std::min(1.0f, static_cast<float>(Weight(*scale, "b")) / c.b), 1e-5f);
        EXPECT_EQ(Weight(*scale, "a") + Weight(*scale, "b"), 4);
        game->Close();
    }
    EXPECT_TRUE(log.Contains("MaxWeight and Normalize parameters do not work together!!", util::MSG_BADDATA));
}

TEST_F(ScaleSwaps, APanHoldingAllTheWeightSinksWithItsPlatform)
{
    hom::HOMItem* plate = AddPiece("plate", 100, 600, 40);
    auto game = Open("movescaleswap", "sink", "MaxShift[0.2],ShiftTime[1]");
    auto* scale = As<hom::HOMMinigameMoveScaleSwap>(game);
    ASSERT_NE(scale, nullptr);
    EXPECT_TRUE(log.Contains("Could not find platform item 'no_plate' in room!!", util::MSG_BADDATA));
    ASSERT_EQ(game->pieces.size(), 2u) << "platforms make no pieces";
    // The data puts the 5 into b, and the deal has brought it over to a. This matters because
    // plate belongs to a, while the platform of b is the one missing from the room.
    EXPECT_EQ(Weight(*scale, "a"), 5);
    // Taken before the first frame, while the shift has not moved anything, so the later
    // differences measure the shift alone.
    const math::Vec2 heavy = Tile(1)->pos;
    const math::Vec2 light = Tile(2)->pos;
    const math::Vec2 platform = plate->pos;
    EXPECT_TRUE(game->IsBusy());
    Frame(*game, {0.0f, 0.0f}, Keep, 0.5f);
    // Pan a holds 5 of 5, so it goes down by the full MaxShift of 0.2. At 0.5 of a ShiftTime of 1
    // that is 0.1, and the platform moves by the same amount as the piece on it.
    EXPECT_NEAR(Tile(1)->pos.y - heavy.y, 0.1f, 1e-4f) << "half way at half the time";
    EXPECT_NEAR(plate->pos.y - platform.y, 0.1f, 1e-4f);
    EXPECT_TRUE(game->IsBusy());
    // This carries the time to 1.1, past the end of the shift. The distance must stop at 0.2 and
    // not run on to 0.22.
    Frame(*game, {0.0f, 0.0f}, Keep, 0.6f);
    EXPECT_NEAR(Tile(1)->pos.y - heavy.y, 0.2f, 1e-4f);
    EXPECT_NEAR(plate->pos.y - platform.y, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Tile(1)->pos.x, heavy.x);
    EXPECT_TRUE(swapkit::SwapTest::Same(Tile(2)->pos, light)) << "a weightless pan stays";
    Frame(*game, {0.0f, 0.0f}, Keep, kFrame);
    EXPECT_FALSE(game->IsBusy());
}

} // namespace
