// The physical-puzzle minigame over puzzle items of the room: which items
// it collects, the win only once every puzzle is solved and no piece is in
// the player's hand, the hint that solves one piece, the skip that solves
// them all, a room without puzzles, and the editor reached through the
// maker the developer tools install.
#include <memory>
#include <string>

#include "engine/puzzle/puzobj_base.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_editor.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/minigames/kinds/physical/hom_minigame_puzzlebase.h"
#include "hom/minigames/kinds/physical/puzzle_minigame_editor.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using hom::HOMMinigamePuzzleBase;

// One pickup at (0.3, 0.3) that belongs in the volume up and to the right.
constexpr const char* kOne = R"(
Volumes = { { ID = 0, Volumes = { { Min = { 0.45, 0.05 }, Max = { 0.55, 0.25 } } } } }
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.3, 0.3 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
}
)";

// Two pickups, each belonging in a volume of its own.
constexpr const char* kTwo = R"(
Volumes = {
  { ID = 0, Volumes = { { Min = { 0.05, 0.65 }, Max = { 0.15, 0.85 } } } },
  { ID = 1, Volumes = { { Min = { 0.85, 0.65 }, Max = { 0.95, 0.85 } } } },
}
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.4, 0.7 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
  { Type = "pickup", Pos = { 0.6, 0.7 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 1, Correct = 1 } } },
}
)";

// The first row names the recording animation, whose journal the tests read for shows and hides.
// The second names a list that is not there.
constexpr const char* kRows = R"(
Minigames = {
  { Name = "puzzles", Type = "puzzle", ItemAnim = "test_record" },
  { Name = "lost_list", Type = "puzzle", ItemList = "no_such_list" },
}
)";

// A room item that calls its kind "Puzzle" and carries a puzzle.
class CapitalPuzzleItem : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    // Differs from the collected kind only in its capital letter, which shows that the comparison
    // heeds case.
    std::string GetKindName() const override { return "Puzzle"; }
    // Hands out a real puzzle, so the kind's name is the only thing that can keep the item out.
    void* GetKindData() override { return &puzzle; }
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    puzzle::Puzzle puzzle;
};

// Tests add their puzzles before they call Open, because the game has gathered its entries by the
// time Open returns.
class PuzzleMinigame : public minikit::PieceTest {
protected:
    PuzzleMinigame()
    {
        files.Put("puzzle/one.lua", kOne);
        files.Put("puzzle/two.lua", kTwo);
        // The hooks alone: the program's editor stands aside until the end.
        hom::SetPuzzleMinigameEditorMaker({});
    }
    ~PuzzleMinigame() override { hom::SetPuzzleMinigameEditorMaker(installed); }

    // A member initialiser runs before the constructor's body, so this keeps the maker as it was
    // before the body clears it. The destructor puts it back for whatever test runs next.
    const hom::PuzzleMinigameEditorMaker installed = hom::GetPuzzleMinigameEditorMaker();

    // The file is given without folder and extension: "one" stands for puzzle/one.lua.
    hom::HOMItemPuzzle* AddPuzzle(const std::string& name, const std::string& file)
    {
        auto* item = new hom::HOMItemPuzzle(&room);
        item->Init(name, "", 0, 0, 1366, 768, 10, file);
        room.AddItem(item);
        return item;
    }
    // A null game is handed back unopened, so that the test's own ASSERT reports it.
    std::unique_ptr<HOMMinigamePuzzleBase> Open(const std::string& name = "puzzles")
    {
        auto game = MakeKind<HOMMinigamePuzzleBase>(kRows, name);
        if (game)
            game->Open();
        return game;
    }
    // Ticks until the round is over; false when it is not within the frames.
    bool Completes(HOMMinigamePuzzleBase& game)
    {
        // At most 60 frames, each asking before it ticks, so a round that is already over costs no
        // tick.
        for (int32_t i = 0; i < 60; ++i) {
            if (game.IsRoundComplete())
                return true;
            // The end effect can be started by the IsRoundComplete call just above. Marking it
            // finished here, after that call, spares the test its running time.
            if (game.winEndEffect)
                game.winEndEffect->finished = true;
            game.Tick(kFrame);
        }
        return false;
    }
    // The pointer at the point, the button as asked, and a tick of the puzzle items and the game.
    void PuzzleFrame(HOMMinigamePuzzleBase& game, const math::Vec2& point, Button button = Keep)
    {
        // The pointer and button are set first, so the puzzle items already see them when they get
        // their own tick.
        Frame(game, point, button);
        for (hom::PUZZLE_ENTRY* entry : game.entries)
            entry->item->Tick(kFrame);
    }
    static int32_t CorrectCount(hom::HOMItemPuzzle* item)
    {
        // A solved board_one counts 1 and a solved board_two counts 2, as their files hold one and
        // two pickups.
        int32_t count = 0;
        for (uint32_t i = 0; i < item->puzzle->objects.Count(); ++i)
            count += item->puzzle->objects[i]->IsCorrect() ? 1 : 0;
        return count;
    }

    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(PuzzleMinigame, ItCollectsTheItemsOfTheKindPuzzleOnlyAndShowsThem)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    // Switched off before the game opens, so that the check for Active below proves the game
    // turned it on.
    one->SetActive(false);
    auto* capital = new CapitalPuzzleItem(&room);
    capital->Init("board_capital", "", 0, 0, 10, 10, 5, "");
    room.AddItem(capital);
    hom::HOMItemPuzzle* two = AddPuzzle("board_two", "two");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->familyCode, 15);
    ASSERT_EQ(game->entries.size(), 2u) << "the item of the kind \"Puzzle\" stays out";
    EXPECT_EQ(game->entries[0]->item, one);
    EXPECT_EQ(game->entries[1]->item, two);
    // An item found by searching the room comes without a pointer; the call of AddPuzzleItem
    // further down supplies one.
    EXPECT_EQ(game->entries[0]->pointer, nullptr);
    EXPECT_TRUE(one->Active) << "a collected puzzle is made active";
    ASSERT_NE(minikit::RecordingItemAnim::Last(), nullptr);
    EXPECT_EQ(minikit::RecordingItemAnim::Last()->Heard("show"),
              (minikit::Journal{"show board_one", "show board_two"}));

    // A listed item takes the pointer only.
    int marker = 0;
    // The call passes false, yet the entry is still active afterwards and the list keeps its two
    // entries: for an item already listed, only the pointer changes.
    game->AddPuzzleItem(one, &marker, false);
    EXPECT_EQ(game->entries.size(), 2u);
    EXPECT_EQ(game->entries[0]->pointer, &marker);
    EXPECT_TRUE(game->entries[0]->active);
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(PuzzleMinigame, TwoPuzzlesAreSolvedOnlyTogether)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    hom::HOMItemPuzzle* two = AddPuzzle("board_two", "two");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->IsRoundComplete());
    ASSERT_TRUE(one->puzzle->SolveAll());
    ASSERT_TRUE(one->IsSolved());
    // Asking is part of the step under test: the same call, once both puzzles are solved, sets
    // solved and starts the hiding. Here it must do neither.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_FALSE(game->done) << "the second puzzle still waits";
    ASSERT_TRUE(two->puzzle->SolveAll());
    // This call notices the win but still answers false; the round counts as complete only when
    // the effect has finished.
    EXPECT_FALSE(game->IsRoundComplete()) << "the end effect plays first";
    EXPECT_TRUE(game->solved);
    EXPECT_EQ(minikit::RecordingItemAnim::Last()->Heard("hide"),
              (minikit::Journal{"hide board_one +", "hide board_two +"}));
    EXPECT_TRUE(Completes(*game));
}

TEST_F(PuzzleMinigame, AHintSolvesOnePieceOfTheFirstUnsolvedPuzzle)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    hom::HOMItemPuzzle* two = AddPuzzle("board_two", "two");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    // Solved beforehand, so the hint has to pass over the first puzzle and reach the second.
    ASSERT_TRUE(one->puzzle->SolveAll());
    ASSERT_EQ(CorrectCount(two), 0);
    EXPECT_EQ(game->ShowHint(0), 1);
    EXPECT_EQ(CorrectCount(one), 1);
    EXPECT_EQ(CorrectCount(two), 1) << "exactly one piece";
    EXPECT_TRUE(two->puzzle->objects[0]->IsCorrect()) << "the first one not yet correct";
    // The second puzzle has two pieces: the first hint places one, this one places the other, and
    // the third finds none left and returns 0.
    EXPECT_EQ(game->ShowHint(0), 1);
    EXPECT_EQ(game->ShowHint(0), 0) << "nothing is left to hint";
}

TEST_F(PuzzleMinigame, APieceInThePlayersHandKeepsTheRoundOpenUntilItIsLetGo)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(one->puzzle->SolveAll());
    // Read after SolveAll, so this is the place where the piece belongs and no longer its start at
    // (0.3, 0.3).
    const math::Vec2 piece = one->puzzle->objects[0]->pos;
    // A frame with the button up comes first, so that the next one is a fresh press.
    PuzzleFrame(*game, piece, Up);
    PuzzleFrame(*game, piece, Down);
    // The button stays down by default. The move of 0.001 is enough to take the piece up and too
    // small to carry it out of its volume, as the two checks below confirm.
    PuzzleFrame(*game, piece + math::Vec2(0.001f, 0.0f));
    ASSERT_NE(one->puzzle->held, nullptr) << "the piece is in the hand";
    ASSERT_TRUE(one->IsSolved()) << "and still where it belongs";
    // Solved and held at once: the hand alone must keep the round open, and done must not be set
    // early.
    EXPECT_FALSE(game->IsRoundComplete());
    EXPECT_FALSE(game->done);
    // Let go at the same point, so the piece stays correct and only the hand changes.
    PuzzleFrame(*game, piece + math::Vec2(0.001f, 0.0f), Up);
    ASSERT_EQ(one->puzzle->held, nullptr);
    EXPECT_TRUE(Completes(*game));
    EXPECT_TRUE(game->solved);
}

TEST_F(PuzzleMinigame, TheSkipSolvesEveryPuzzle)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    hom::HOMItemPuzzle* two = AddPuzzle("board_two", "two");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    // The skip solves the puzzles themselves; the round then ends on the usual way, through
    // IsRoundComplete and the end effect.
    game->Complete();
    EXPECT_TRUE(one->IsSolved());
    EXPECT_TRUE(two->IsSolved());
    EXPECT_TRUE(Completes(*game));
    EXPECT_TRUE(game->solved);
}

TEST_F(PuzzleMinigame, ARoomWithoutPuzzlesIsLoggedAndCompletesAtOnce)
{
    // The row names an unknown list and no puzzle was added to the room, so both searches come up
    // empty and each logs its own message. With no entry left unsolved, the round can complete.
    auto game = Open("lost_list");
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.Contains("Warning! Could not find itemlist no_such_list for minigame lost_list !!!",
                             util::MSG_BADDATA))
        << log.All();
    EXPECT_TRUE(log.Contains("Warning!!! No puzzle objects found in room of minigame lost_list !!!", util::MSG_BADDATA))
        << log.All();
    EXPECT_TRUE(game->entries.empty());
    EXPECT_TRUE(Completes(*game));
    EXPECT_TRUE(game->solved);
}

// The tools' editor as a test stands it in: it notes the puzzle editor it hosts.
class HostEditor : public hom::HOMMinigameEditorBase {
public:
    using HOMMinigameEditorBase::HOMMinigameEditorBase;
    // Static because MakeHost is a plain function with no fixture to write to. The values outlive
    // a test, so the count is reset before it is used.
    static inline puzzle::PuzzleEditorLink* hosted = nullptr;
    static inline int made = 0;
};

hom::HOMMinigameEditorBase* MakeHost(HOMMinigamePuzzleBase& minigame, puzzle::PuzzleEditorLink* puzzleEditor)
{
    ++HostEditor::made;
    HostEditor::hosted = puzzleEditor;
    return new HostEditor(&minigame);
}

// A puzzle editor of the tools that draws and ticks nothing.
class StillEditor : public puzzle::PuzzleEditorLink {
public:
    void Update(float) override {}
    void Render(const math::Vec2&, float) override {}
};

TEST_F(PuzzleMinigame, TheEditorHostsThePuzzleEditorOfTheFirstPuzzle)
{
    hom::HOMItemPuzzle* one = AddPuzzle("board_one", "one");
    AddPuzzle("board_two", "two");
    auto game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->HasEditor());
    // The fixture has cleared the maker, so this first attempt leaves the editor null and logs a
    // warning.
    game->OpenEditor(true);
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_TRUE(log.Contains("Minigame puzzles: no puzzle editor in this program", util::MSG_WARNING)) << log.All();

    auto* puzzleEditor = new StillEditor; // the puzzle's own from now on
    // Set before the editor is opened, since the first puzzle's editor is the one passed to the
    // maker.
    one->puzzle->editor = puzzleEditor;
    HostEditor::made = 0;
    hom::SetPuzzleMinigameEditorMaker({&MakeHost});
    game->OpenEditor(true);
    ASSERT_NE(game->editor, nullptr);
    EXPECT_EQ(HostEditor::made, 1);
    EXPECT_EQ(HostEditor::hosted, puzzleEditor);
    game->OpenEditor(true);
    EXPECT_EQ(HostEditor::made, 1) << "one editor at a time";

    game->OpenEditor(false);
    // The checks for the removed editors come after a tick. From then on puzzleEditor points to a
    // deleted object and must not be used.
    game->Tick(kFrame);
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_EQ(one->puzzle->editor, nullptr) << "the puzzle deleted its editor";
}

} // namespace
