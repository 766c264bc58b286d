// The minigame editors' base and the grid editors, opened over a running
// fill grid or picture grid as the holder opens them and driven through
// the engine's keyboard and mouse: the press that opened the editor, the
// console, the arrows and spacing, clicks that add, retype and delete
// items, the sprite brushes, and a layout saved with F9 that the minigame
// reads back when the editor closes.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/ui_selection.h"
#include "engine/console/console.h"
#include "hom/minigames/editors/grid_sprite_brush.h"
#include "hom/minigames/editors/hom_minigame_grid_editor.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/minigames/editors/editors_kit.h"
#include "tests/hom/minigames/kinds/grid/grid_kit.h"

namespace {

using editorkit::ClickAt;
using editorkit::Key;
using editorkit::kF1;
using hom::HOMMinigameFillGrid;
using hom::HOMMinigamePicross;

// Opens a grid editor over a live minigame and checks the game's own grid, cells and sprites after
// sending input. Keys and clicks go to the shared input managers, whose listeners pass them to the
// editor, which changes the game directly. Closing takes two steps: a key marks the editor
// finished, and the game's next tick deletes it, so a pointer to the editor must not be used after
// that tick. OpenEditor leaves the editor key down, and the tests release it before they send
// other keys.
class GridEditorTest : public gridkit::GridTest {
protected:
    // The editor as the holder opens it on the editor key: the press that
    // opened it reaches its listener as well.
    template <typename Game> HOMMinigameGridEditor* OpenEditor(Game& game)
    {
        // The editor must exist before the key goes down, or its listener would miss the press.
        // The cast gives null when no grid editor was opened, which the callers check for.
        game.OpenEditor(true);
        input::Keyboard::Instance().KeyDown(kF1);
        return dynamic_cast<HOMMinigameGridEditor*>(game.editor);
    }
    // The cell must hold an item; for an empty cell the tests work out the point from a neighbour.
    static math::Vec2 Centre(const HOMMinigameGrid& game, int32_t column, int32_t row)
    {
        return At<HOMMinigameGrid::CellRecord>(game, column, row)->item->GetCenter(true);
    }

    editorkit::EditorScope scope;
    hom::HOMSysOpt policy;
};

TEST_F(GridEditorTest, TheOpeningPressDoesNotCloseTheEditorAReleaseOrAFrameLetsTheNextOne)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    ASSERT_NE(OpenEditor(*game), nullptr);
    game->Tick(kFrame);
    ASSERT_NE(game->editor, nullptr) << "the opening press did not close it";
    input::Keyboard::Instance().KeyUp(kF1);
    Key(kF1);
    // Only marked so far: the editor object still exists here, and the tick below removes it.
    EXPECT_TRUE(game->editor->finished);
    game->Tick(kFrame);
    EXPECT_EQ(game->editor, nullptr) << "the minigame deletes a closing editor on its tick";

    // Without a release: a frame ends the opening press's hold on the keys.
    game->OpenEditor(true);
    // No key goes down this time, so justActivated is still set until the tick clears the way for
    // the next press.
    ASSERT_NE(game->editor, nullptr);
    EXPECT_TRUE(game->editor->justActivated);
    game->Tick(kFrame);
    Key(kF1);
    game->Tick(kFrame);
    EXPECT_EQ(game->editor, nullptr);
}

TEST_F(GridEditorTest, NoKeyReachesTheEditorWhileTheConsoleIsOpen)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    HOMMinigameGridEditor* editor = OpenEditor(*game);
    ASSERT_NE(editor, nullptr);
    input::Keyboard::Instance().KeyUp(kF1);
    console::Console::Instance().open = true;
    Key('E');
    Key(kF1);
    // The console is shared by all tests, so it is closed again before anything is checked.
    console::Console::Instance().open = false;
    EXPECT_EQ(editor->GetBrush(), nullptr);
    EXPECT_FALSE(editor->finished);
    // The same key as before, now with an effect, which shows that it was the console that held it
    // back.
    Key('E');
    EXPECT_NE(dynamic_cast<hom::FillGridSpriteBrush*>(editor->GetBrush()), nullptr);
}

TEST_F(GridEditorTest, ArrowsMoveTheGridAndWithCtrlTheSpacingWhichNeverGoesBelowZero)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    ASSERT_NE(OpenEditor(*game), nullptr);
    input::Keyboard::Instance().KeyUp(kF1);
    // A copy, since the presses below change the grid's own offset.
    const math::Vec2 offset = game->grid->Offset;
    Key(platform::VK_LEFT);
    Key(platform::VK_DOWN);
    EXPECT_NEAR(game->grid->Offset.x, offset.x - 0.001f, 1e-6f);
    // Y grows downwards, so Down adds to it.
    EXPECT_NEAR(game->grid->Offset.y, offset.y + 0.001f, 1e-6f);

    // Half of one 0.001 step: Left would give -0.0005 and must stop at 0, while Down takes y from
    // 0.0005 to 0.0015.
    game->SetGridSpacing({0.0005f, 0.0005f});
    {
        // Ctrl lasts to the end of this block.
        editorkit::HeldModifiers ctrl(KMOD_LCTRL);
        Key(platform::VK_LEFT);
        EXPECT_EQ(game->GetGridSpacing().x, 0.0f) << "not -0.0005";
        EXPECT_NEAR(game->GetGridSpacing().y, 0.0005f, 1e-7f);
        Key(platform::VK_DOWN);
        EXPECT_NEAR(game->GetGridSpacing().y, 0.0015f, 1e-6f);
    }
    EXPECT_NEAR(game->grid->Offset.x, offset.x - 0.001f, 1e-6f) << "Ctrl moved the spacing only";
}

TEST_F(GridEditorTest, ClicksCycleAnItemThroughItsThreeKindsAddItemsRightClicksDeleteAndTheWheelMovesLayers)
{
    // Two columns and one row: a free item, then an empty cell.
    auto game = OpenFill({". "});
    ASSERT_TRUE(game);
    ASSERT_NE(OpenEditor(*game), nullptr);
    const math::Vec2 first = Centre(*game, 0, 0);
    // The item starts as free, so the third click brings it back to where it began.
    for (const int32_t kind : {HOMMinigameFillGrid::kFill, HOMMinigameFillGrid::kBlock, HOMMinigameFillGrid::kFree}) {
        ClickAt(first);
        EXPECT_EQ(Fill(*game, 0, 0)->state, kind);
    }
    // The empty cell next to it gets an item of the first kind.
    const math::Vec2 second = first + math::Vec2(gridkit::CellSize().x, 0.0f);
    ClickAt(second);
    ASSERT_NE(Fill(*game, 1, 0), nullptr);
    EXPECT_EQ(Fill(*game, 1, 0)->state, HOMMinigameFillGrid::kFree);
    ClickAt(second, 1);
    EXPECT_EQ(Fill(*game, 1, 0), nullptr);
    // The cell was emptied by the click before; this one must not reach over to the neighbour
    // either.
    ClickAt(second, 1);
    EXPECT_NE(Fill(*game, 0, 0), nullptr) << "a right click on an empty cell deletes nothing";
    // The wheel moves the item under the pointer a layer.
    const int32_t layer = Fill(*game, 0, 0)->item->layer;
    // The pointer still rests on the empty cell, and the wheel acts on what lies under it.
    input::Mouse::Instance().Move(first);
    input::Mouse::Instance().Wheel(1);
    EXPECT_EQ(Fill(*game, 0, 0)->item->layer, layer + 1);
    input::Mouse::Instance().Wheel(-1);
    // Two steps down after one up end one below the start, so the layer moves both ways from its
    // original value.
    input::Mouse::Instance().Wheel(-1);
    EXPECT_EQ(Fill(*game, 0, 0)->item->layer, layer - 1);
    // Slightly negative distances from the corner: a division that truncates towards zero would
    // take them for column 0, row 0.
    ClickAt(game->grid->Offset - math::Vec2(0.01f, 0.01f));
    EXPECT_EQ(game->cells.size(), 1u) << "a click before the grid's corner adds nothing";
    const math::Vec2 step = gridkit::CellSize();
    // Column 2, where only 0 and 1 exist; the next click is on row 1, where only 0 exists.
    ClickAt(first + math::Vec2(step.x * 2.0f, 0.0f));
    ClickAt(first + math::Vec2(0.0f, step.y));
    EXPECT_EQ(game->cells.size(), 1u) << "nor one past the grid's right or bottom edge";
    // The outside clicks must not have enlarged the grid to make room for an item.
    EXPECT_EQ(game->grid->Width, 2);
    EXPECT_EQ(game->grid->Height, 1);
}

TEST_F(GridEditorTest, ThePictureGridEditorsBrushesSetEmptyOnEAndFilledOnF)
{
    auto game = OpenPicross({"o."});
    ASSERT_TRUE(game);
    HOMMinigameGridEditor* editor = OpenEditor(*game);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->editorName, "picross_autosave");
    EXPECT_EQ(editor::EditorMain::AutosavePrefix(), "picross_autosave") << "its undo steps are its own";
    // Its first step, numbered on from the run's earlier editors.
    char first[64];
    // The index is that of the next step, so the last one written is one lower: with an index of 5
    // the name ends in _004. The path is relative and lies in the test's working folder.
    std::snprintf(first, sizeof first, "autosave/picross_autosave_%03i", editor::EditorMain::UndoIndex() - 1);
    EXPECT_TRUE(std::filesystem::exists(first)) << first;
    EXPECT_EQ(editor->dialogFolder, "layouts");
    input::Keyboard::Instance().KeyUp(kF1);
    struct Case {
        int32_t key;
        int32_t kind;
        const char* sprite;
    };
    for (const Case& c : {Case{'E', HOMMinigamePicross::kFree, "cell_empty2"},
                          Case{'F', HOMMinigamePicross::kFill, "cell_fill2"}}) {
        SCOPED_TRACE(c.sprite);
        Key(c.key);
        auto* brush = dynamic_cast<hom::PicrossSpriteBrush*>(editor->GetBrush());
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->kindIndex, c.kind);
        ASSERT_NE(editor->GetPanel(), nullptr);
        EXPECT_EQ(editor->GetPanel()->GetTitle(), "Sprites");
        // Chooses the entry directly, without a click in the panel. The brush is gone after the
        // tick below, so it is not used again.
        brush->OnEntrySelected(c.sprite);
        game->Tick(kFrame);
        EXPECT_EQ(editor->GetBrush(), nullptr) << "the brush ends with the choice";
        EXPECT_EQ(game->GetStateSprite(c.kind), c.sprite);
    }
    // A filled picture that does not load is refused; the brush ends anyway.
    Key('F');
    ASSERT_NE(editor->GetBrush(), nullptr);
    editor->GetBrush()->OnEntrySelected("missing");
    game->Tick(kFrame);
    EXPECT_EQ(editor->GetBrush(), nullptr);
    // Still the sprite chosen in the last round of the loop above, so this part depends on running
    // after it.
    EXPECT_EQ(game->GetStateSprite(HOMMinigamePicross::kFill), "cell_fill2");
}

TEST_F(GridEditorTest, TheFillGridEditorsHelpNamesTheCurrentSprites)
{
    // One cell of each kind: free, filled and block.
    auto game = OpenFill({".o#"});
    ASSERT_TRUE(game);
    HOMMinigameGridEditor* editor = OpenEditor(*game);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->editorName, "fillgrid_autosave");
    EXPECT_EQ(editor::EditorMain::AutosavePrefix(), "fillgrid_autosave");
    EXPECT_NE(editor->helpText.find("(A): set sprite for arrows"), std::string::npos);
    // Searched as one piece, so the three lines must follow each other in this order.
    EXPECT_NE(editor->helpText.find("Unfilled item sprite: cell_free\nFilled item sprite: cell_fill\n"
                                    "Block item sprite: cell_block\n"),
              std::string::npos)
        << editor->helpText;
}

TEST_F(GridEditorTest, ALayoutSavedWithF9IsWhatTheMinigameReadsBackAfterTheEditorCloses)
{
    auto game = OpenFill({".."});
    ASSERT_TRUE(game);
    ASSERT_NE(OpenEditor(*game), nullptr);
    input::Keyboard::Instance().KeyUp(kF1);
    // Two clicks take the cell from free through filled to block, a state that the starting layout
    // does not have.
    ClickAt(Centre(*game, 1, 0));
    ClickAt(Centre(*game, 1, 0));
    ASSERT_EQ(Fill(*game, 1, 0)->state, HOMMinigameFillGrid::kBlock);

    editorkit::AnsweringDialog dialog;
    // Writing a file into it creates the layouts folder, so the save has somewhere to go.
    ASSERT_TRUE(scope.folder.WriteFile("layouts/.keep", ""));
    dialog.answer = "layouts/floor_1.lua";
    // Eight keys after F1 is F9.
    Key(platform::VK_F1 + 8);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_TRUE(dialog.asked[0].save);
    EXPECT_EQ(dialog.asked[0].folder, "layouts");
    EXPECT_EQ(dialog.asked[0].extension, "lua");
    const std::string saved = scope.folder.ReadFile("layouts/floor_1.lua");
    ASSERT_FALSE(saved.empty());

    // The minigame reads its layout file again when the editor closes.
    files.Put("layouts/floor_1.lua", saved);
    Key(kF1);
    game->Tick(kFrame);
    ASSERT_EQ(game->editor, nullptr);
    ASSERT_NE(Fill(*game, 1, 0), nullptr);
    // The starting layout has a free cell here, so a block can only have come from the saved file.
    EXPECT_EQ(Fill(*game, 1, 0)->state, HOMMinigameFillGrid::kBlock);
    EXPECT_EQ(Fill(*game, 0, 0)->state, HOMMinigameFillGrid::kFree);
}

} // namespace
