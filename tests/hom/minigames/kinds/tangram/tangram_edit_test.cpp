// The tangram's hooks for its editor, called as the editor calls them: the
// set being edited moves round the figure and the pieces, pieces are made
// from selected grid instances and instances taken away again, a chosen
// grid file replaces the puzzle, and the editor opens
// through the maker the tools install and closes the minigame with it.
#include "engine/util/log.h"
#include "hom/minigames/kinds/tangram/tangram_editors.h"
#include "tests/hom/minigames/kinds/tangram/tangram_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace tngkit;

// Calls the editing hooks of an opened two-square tangram without the real editor windows. The
// fixture writes a lattice grid and a puzzle, opens and completes the minigame, then empties the
// global table of editor makers; tests that need an editor install a maker returning one of the
// fakes. Selections are made on the grid's lattice instances, which must be built first, and the
// selected elements are then passed to the minigame to make pieces or take them away. The fixture
// puts the program's makers back at the end.
class FakeEditor : public hom::HOMMinigameEditorBase {
public:
    using HOMMinigameEditorBase::HOMMinigameEditorBase;
};

hom::HOMMinigameEditorBase* MakeEditor(hom::HOMMinigameTangram& game) { return new FakeEditor(&game); }

class FakeGridEditor : public hom::TngGridEditor {};

// Neither argument is used, so the test can start the grid editor with a null minigame editor.
hom::TngGridEditor* MakeGridEditor(hom::HOMMinigameEditorBase*, hom::TngGrid&) { return new FakeGridEditor; }

class TangramEditTest : public TangramTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Declared after the scratch folder because it needs its path; members are destroyed in
    // reverse, so this one goes while the folder still exists.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    TangramEditTest()
    {
        // A lattice seed at the first square's place, 40 pixels a step.
        files.Put("tangram/squares.lua", "TangramGrid = { RotationCount = 4, ElementBases = { { Image = 'square', "
                                         "RotationCount = 1 } }, Elements = { { ElementBase = 0, Pos = " +
                                             Vec(Px(600, 300)) + ", Displacements = { { x = " +
                                             std::to_string(40.0f / 1366.0f) + " } } } } }");
        files.Put("tangram/shape.lua", TangramText("tangram/squares.lua", {{{600, 300}}, {{640, 300}}}));
        PutWaypoints("tng_lay", {});
        game = OpenTangram();
        game->OnComplete();
        // The hooks alone: the program's editors stand aside until the end.
        hom::SetTngEditorMakers({});
    }
    // The makers are global, so emptied or fake ones would otherwise reach the tests that run
    // next.
    ~TangramEditTest() override { hom::SetTngEditorMakers(installed); }

    // Initialised before the constructor's body empties the makers, so it holds the ones the
    // program had installed.
    const hom::TngEditorMakers installed = hom::GetTngEditorMakers();
    std::unique_ptr<hom::HOMMinigameTangram> game;
};

TEST_F(TangramEditTest, TheEditedSetGoesRoundTheFigureAndThePieces)
{
    hom::TngElementSet* figure = game->figure;
    // Null asks for the next set in the round, starting at the figure when none is being edited;
    // passing a set selects that one directly.
    game->SelectEditTarget(nullptr);
    EXPECT_EQ(game->editTarget, figure);
    EXPECT_TRUE(figure->editMark);
    game->SelectEditTarget(nullptr);
    EXPECT_EQ(game->editTarget, game->pieces[0]);
    EXPECT_FALSE(figure->editMark);
    game->SelectEditTarget(nullptr);
    EXPECT_EQ(game->editTarget, game->pieces[1]);
    game->SelectEditTarget(nullptr);
    EXPECT_EQ(game->editTarget, figure) << "after the last piece, the figure";
    game->SelectEditTarget(figure);
    EXPECT_EQ(game->editTarget, figure);
    EXPECT_TRUE(figure->editMark) << "selecting it again changes nothing";
}

TEST_F(TangramEditTest, APieceIsMadeOfSelectedInstancesAndTakenAwayWithThem)
{
    // Clicks select among the lattice instances, so these have to exist before the first toggle.
    game->grid->BuildInstances();
    ASSERT_GE(game->grid->instances.size(), 3u);
    // The instances at 640 and 680 pixels: the second square's place and one beyond.
    game->ToggleSelectAt(Px(640, 300), false);
    game->ToggleSelectAt(Px(680, 300), false);
    std::vector<hom::TngElement*> chosen;
    game->GetSelectedInstances(chosen);
    ASSERT_EQ(chosen.size(), 2u);

    game->CreatePieceFromInstances(chosen);
    // One piece went and one came, so the count is still 2 and the new piece stands at index 1.
    ASSERT_EQ(game->pieces.size(), 2u) << "the second square lost its element and went";
    hom::TngPiece* made = game->pieces[1];
    EXPECT_EQ(game->editTarget, made);
    EXPECT_TRUE(made->editMark);
    EXPECT_EQ(made->GetElementCount(), 2);
    EXPECT_EQ(made->colourIndex, 1);
    // The figure had places at 600 and 640; the new piece shares 640 and adds one at 680.
    EXPECT_EQ(game->figure->GetElementCount(), 3);
    // Halfway between the two instances, 640 and 680.
    EXPECT_NEAR(CentrePx(*made).x, 660.0f, 0.01f);

    // The same instances also take their places out of the figure, which drops from 3 elements to
    // 1.
    game->RemoveInstances(chosen);
    EXPECT_EQ(game->pieces.size(), 1u) << "the emptied piece is deleted";
    EXPECT_EQ(game->figure->GetElementCount(), 1);
    EXPECT_EQ(game->editTarget, nullptr) << "not editing: nothing is selected for it";

    game->RefreshGrid();
    // Emptied first, so that nothing from the earlier selection is counted after the refresh.
    chosen.clear();
    game->GetSelectedInstances(chosen);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(TangramEditTest, WithAGridEditorTheLatticeFollowsChangesAndKeepsItsSelection)
{
    hom::TngGrid& grid = *game->grid;
    grid.StartGridEditor(nullptr);
    EXPECT_EQ(grid.gridEditor, nullptr);
    EXPECT_TRUE(log.Contains("No tangram grid editor in this program", util::MSG_WARNING));

    hom::TngEditorMakers makers;
    makers.grid = &MakeGridEditor;
    hom::SetTngEditorMakers(makers);
    grid.StartGridEditor(nullptr);
    ASSERT_NE(grid.gridEditor, nullptr);
    // The tick builds the lattice and clears the dirty flag; until then the instances can't be
    // relied on.
    grid.EditorTick();
    const size_t built = grid.instances.size();
    ASSERT_GT(built, 2u);
    EXPECT_FALSE(grid.dirty);

    grid.ToggleInstanceAt(Px(640, 300), false);
    // The grid isn't dirty here, and a tick in that state must leave the selected instance as it
    // is.
    grid.EditorTick();
    std::vector<hom::TngElement*> chosen;
    grid.GetSelectedInstances(chosen);
    EXPECT_EQ(chosen.size(), 1u) << "the selection outlives the tick";

    // This just marks the grid dirty. The lattice shrinks to the seed at the next tick, which is
    // why the count is checked after it.
    grid.ClearDisplacements(grid.elements.front());
    EXPECT_TRUE(grid.dirty);
    grid.EditorTick();
    EXPECT_EQ(grid.instances.size(), 1u) << "without displacements the seed stands alone";
    // A closing plugin forgets itself from the grid and goes.
    std::unique_ptr<hom::TngGridEditor> closing(grid.gridEditor);
    // The local pointer deletes the plugin when the test ends, so the grid has to drop its own
    // pointer before that.
    grid.DetachEditor();
    EXPECT_EQ(grid.gridEditor, nullptr);
}

TEST_F(TangramEditTest, TheChosenGridFileReplacesTheGridAndThePuzzle)
{
    EXPECT_FALSE(game->LoadChosenGrid("")) << "cancelled";
    EXPECT_EQ(game->pieces.size(), 2u) << "a cancel keeps the puzzle";

    files.Put("tangram/other.lua", GridText(8, {{"square", 2}, {"wedge", 8}}));
    // The full path with backslashes is cut down to the game's own form, tangram/other.lua, as the
    // file name shows.
    EXPECT_TRUE(game->LoadChosenGrid("C:\\game\\tangram\\other.lua"));
    EXPECT_EQ(game->grid->fileName, "tangram/other.lua");
    EXPECT_EQ(game->grid->BaseCount(), 2);
    EXPECT_EQ(game->grid->RotationCount(), 8);
    // The old puzzle goes with its grid: no pieces and no figure are left until a puzzle is loaded
    // or made.
    EXPECT_TRUE(game->pieces.empty());
    EXPECT_EQ(game->figure, nullptr);
}

TEST_F(TangramEditTest, TheEditorOpensThroughItsMakerAndClosesTheMinigame)
{
    game->StartEditor(true);
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_TRUE(log.Contains("No tangram editor in this program", util::MSG_WARNING));

    hom::TngEditorMakers makers;
    makers.tangram = &MakeEditor;
    hom::SetTngEditorMakers(makers);
    game->StartEditor(true);
    ASSERT_NE(game->editor, nullptr);
    EXPECT_TRUE(game->IsEditing());
    // Opening the editor loads the round again, so the figure and the pieces are fetched anew from
    // the game.
    ASSERT_NE(game->figure, nullptr);
    EXPECT_TRUE(game->figure->showGrid);
    EXPECT_EQ(game->pieces.size(), 2u) << "the round's file, loaded again";
    EXPECT_EQ(game->editTarget, game->figure);
    EXPECT_FALSE(game->grid->instances.empty()) << "the lattice is built for the editor";

    game->OnEditorClosed();
    EXPECT_TRUE(game->closing);
    // Closing marks the editor finished but doesn't delete it in this call, so it can still be
    // read here.
    EXPECT_TRUE(game->editor->finished);
    EXPECT_FALSE(game->figure->editMark);
}

} // namespace
