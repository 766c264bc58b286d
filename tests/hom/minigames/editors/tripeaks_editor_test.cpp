// The card-table editor over a running tripeaks game, opened as the holder
// opens it and driven through the engine's keyboard and mouse: the wrapper
// takes the table's editor (the game ends), C gives a card brush whose
// layer stays within the table's layers, a held button places again, F9
// saves the board and F10 loads it back equal with the wrapper on the
// table's new editor, and closing deals a new game. The decoration and
// transient brushes on the table's editor: the quarter turns and the
// decal layer and stroke.
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "hom/minigames/editors/hom_tripeaks_edit_wrapper.h"
#include "hom/minigames/editors/hom_tripeaks_editor.h"
#include "hom/minigames/editors/table_editor_brushes.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tabletop/table_deco.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/minigames/editors/editors_kit.h"
#include "tests/hom/minigames/kinds/tabletop/tripeaks_kit.h"

namespace {

using editorkit::Key;
using editorkit::kF1;
using hom::HOMTripeaksEditWrapper;
using hom::HOMTripeaksTable;

// Every tile as (layer, column, row).
std::set<std::tuple<int32_t, int32_t, int32_t>> Tiles(const HOMTripeaksTable& table)
{
    // The key uses the layer's own LayerID, not the loop index, and a set ignores the order tiles
    // were added, so two boards compare equal when they fill the same places. A brush's preview
    // sits in the table as a tile too and is counted until it is taken out.
    std::set<std::tuple<int32_t, int32_t, int32_t>> out;
    for (int32_t l = 0; l < table.LayerCount(); ++l) {
        const tabletop::TableLayer* layer = table.GetLayer(l);
        for (int32_t r = 0; r < layer->Height(); ++r)
            for (int32_t c = 0; c < layer->Width(); ++c)
                if (layer->TileAt(c, r))
                    out.insert({layer->LayerID, c, r});
    }
    return out;
}

// The scope supplies the folder boards are saved in. Both members are built before a test opens
// its game, so the game runs under them from the start.
class TripeaksEditorTest : public peakskit::TripeaksTest {
protected:
    // The wrapper as the holder opens it on the editor key, the opening
    // press heard and released.
    HOMTripeaksEditWrapper* OpenEditor(hom::HOMMinigameTripeaks& game)
    {
        // The game opens the editor first and then the key is sent, so the wrapper has to swallow
        // this one press; the next F1 a test sends is the one that closes. The cast gives null for
        // an editor of another class, which is why the tests assert the result before using it.
        game.OpenEditor(true);
        Key(kF1);
        return dynamic_cast<HOMTripeaksEditWrapper*>(game.editor);
    }
    // A point in the middle of the half-cell (column, row) of layer 0.
    static math::Vec2 CellPoint(const HOMTripeaksTable& table, int32_t column, int32_t row)
    {
        // Columns and rows count half cells, so the middle of one lies a quarter of a cell in:
        // with cells 0.2 wide, a half cell is 0.1 and its middle 0.05. A point on the corner
        // itself could round into the neighbour.
        return table.CellToPoint(column, row) + table.cellSize * 0.25f;
    }
    tabletop::TileBrush* CardBrush(hom::HOMTripeaksEditor& editor)
    {
        // Null when no brush is in hand or when it is of another kind.
        return dynamic_cast<tabletop::TileBrush*>(editor.GetBrush());
    }

    editorkit::EditorScope scope;
    hom::HOMSysOpt policy;
};

TEST_F(TripeaksEditorTest, TheWrapperTakesTheTablesEditorAndClosingDealsANewGame)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksTable& table = Table(*game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->helpText, "Tripeaks Editor (experimental)\n-----------------------------");
    ASSERT_NE(wrapper->tableEditor, nullptr);
    // The table owns its editor through a smart pointer and the wrapper holds a plain pointer to
    // the same object, so the two must agree whenever the table replaces its editor.
    EXPECT_EQ(wrapper->tableEditor, table.editor.get());
    EXPECT_FALSE(wrapper->finished) << "the opening press did not close it";
    EXPECT_EQ(table.bag, nullptr) << "the running game ended";
    EXPECT_EQ(table.deck, nullptr);
    EXPECT_TRUE(table.pile.empty());
    // These four tiles of the kit's layout are the base for the counts in the later tests.
    EXPECT_EQ(Tiles(table).size(), 4u) << "the layout stays";

    // This is the second F1, the one that closes. A frame is stepped before the checks, and the
    // deal it starts is then run until the table is idle.
    Key(kF1);
    Step(*game, Rest());
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_EQ(table.editor, nullptr);
    EXPECT_NE(table.bag, nullptr) << "a new game is dealt";
    EXPECT_TRUE(UntilIdle(*game));
}

TEST_F(TripeaksEditorTest, TheCardLayerStaysWithinTheTablesLayersAndAHeldButtonPlacesAgain)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksTable& table = Table(*game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->tableEditor, nullptr);
    input::Mouse& mouse = input::Mouse::Instance();
    // This place has to be free of the layout's own tiles, or a placed card would not raise the
    // count by one.
    const math::Vec2 free = CellPoint(table, 20, 10);
    mouse.Move(free);
    Key('C');
    tabletop::TileBrush* brush = CardBrush(*wrapper->tableEditor);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->name, "card");
    EXPECT_EQ(brush->value, 1);
    EXPECT_EQ(brush->layer, 0);

    mouse.Wheel(-1);
    EXPECT_EQ(brush->layer, 0) << "not below 0";
    // The count is read before the wheel turns, so the limit is measured against the table as it
    // was. With 2 layers the loop gives 5 notches: the second reaches layer 2, one past the last
    // index 1, and the other three change nothing.
    const int32_t layers = table.LayerCount();
    for (int i = 0; i < layers + 3; ++i)
        mouse.Wheel(1);
    EXPECT_EQ(brush->layer, layers) << "up to the next new layer and no further";
    // Just as many notches lead back to 0, which shows that the surplus notches above were dropped
    // and not stored up.
    for (int i = 0; i < layers; ++i)
        mouse.Wheel(-1);
    EXPECT_EQ(brush->layer, 0);

    // The preview is a tile in the table, so it comes out before each count and goes back in
    // afterwards to leave the brush ready for the next click.
    brush->TakePreviewOut();
    const size_t before = Tiles(table).size();
    brush->PutPreviewIn();
    mouse.ButtonDown(0);
    tabletop::TableTile* placed = table.GetLayer(0)->TileAt(20, 10);
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, brush->inTable) << "a real card, not the preview";
    // Taken away under the held button, the card is placed again next frame.
    ASSERT_TRUE(table.RemoveTile(placed));
    // RemoveTile only detaches the tile, so the test now owns it. It is deleted after the removal,
    // or the table would still point at freed memory.
    delete placed;
    // No second press is sent: the mouse's own update repeats the click for the button still held.
    mouse.Update(kFrame);
    EXPECT_NE(table.GetLayer(0)->TileAt(20, 10), nullptr);
    mouse.ButtonUp(0);
    // A tile found at the place could be the preview, so the count without it decides: the first
    // card is gone and its replacement is there, one more than before.
    brush->TakePreviewOut();
    EXPECT_EQ(Tiles(table).size(), before + 1);
    brush->PutPreviewIn();
}

// The brushes' right clicks come on the button's release, which the wrapper
// hands the table's editor: a card placed is taken off again.
TEST_F(TripeaksEditorTest, ARightClickTakesTheCardUnderTheCardBrushOffTheTable)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksTable& table = Table(*game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->tableEditor, nullptr);
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Move(CellPoint(table, 20, 10));
    Key('C');
    tabletop::TileBrush* brush = CardBrush(*wrapper->tableEditor);
    ASSERT_NE(brush, nullptr);
    brush->TakePreviewOut();
    const size_t before = Tiles(table).size();
    brush->PutPreviewIn();
    mouse.ButtonDown(0);
    // The left button is released before the right click, because a button still held would place
    // the card again on the next update.
    mouse.ButtonUp(0);
    brush->TakePreviewOut();
    ASSERT_EQ(Tiles(table).size(), before + 1);
    brush->PutPreviewIn();
    mouse.ButtonDown(1);
    mouse.ButtonUp(1);
    // The same pointer is expected, so the click neither dropped the brush nor made a new one.
    EXPECT_EQ(CardBrush(*wrapper->tableEditor), brush) << "the brush stays in hand";
    brush->TakePreviewOut();
    EXPECT_EQ(Tiles(table).size(), before) << "the right click took the card off";
    brush->PutPreviewIn();
}

TEST_F(TripeaksEditorTest, ABoardSavedWithF9ReadsBackEqualAndAfterF10TheWrapperWorksOnTheNewEditor)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksTable& table = Table(*game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->tableEditor, nullptr);
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Move(CellPoint(table, 20, 10));
    Key('C');
    mouse.ButtonDown(0);
    mouse.ButtonUp(0);
    mouse.Move(CellPoint(table, 24, 10));
    mouse.ButtonDown(0);
    mouse.ButtonUp(0);
    Step(*game, CellPoint(table, 24, 10));

    // Stands in for the file dialog: it records each request in asked and hands back answer as the
    // chosen path.
    editorkit::AnsweringDialog dialog;
    // Writing a file in it makes the levels folder exist on disk, which the save needs: a path in
    // a folder that is not there fails to write.
    ASSERT_TRUE(scope.folder.WriteFile("levels/.keep", ""));
    dialog.answer = "levels/edited.lua";
    // Function key codes are consecutive, so F1 plus 8 is F9.
    Key(platform::VK_F1 + 8);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_TRUE(dialog.asked[0].save);
    EXPECT_EQ(dialog.asked[0].folder, "levels");
    EXPECT_EQ(dialog.asked[0].extension, "lua");
    EXPECT_EQ(wrapper->tableEditor->GetBrush(), nullptr) << "the preview is not saved with the board";
    const auto edited = Tiles(table);
    // Four tiles of the layout plus the two cards placed at columns 20 and 24. No preview is among
    // them, since the save has put the brush away.
    EXPECT_EQ(edited.size(), 6u);
    const std::string saved = scope.folder.ReadFile("levels/edited.lua");
    ASSERT_FALSE(saved.empty());

    // The save goes to the folder on disk, while the load reads from the script source, so the
    // text is handed across before F10.
    files.Put("levels/edited.lua", saved);
    hom::HOMTripeaksEditor* first = wrapper->tableEditor;
    // A brush is in hand again when the load starts. Its preview must not survive into the loaded
    // board, or the comparison with the six saved tiles would fail.
    Key('C');
    // The load replaces the editor while that editor's own key handler is still running. The old
    // one waits in retiredEditor until the handler has returned, since deleting it earlier would
    // free the object under the running call.
    Key(platform::VK_F10);
    ASSERT_EQ(dialog.asked.size(), 2u);
    EXPECT_FALSE(dialog.asked[1].save);
    ASSERT_NE(wrapper->tableEditor, nullptr);
    // The check is against the editor the table owns now. A new object may be given the old one's
    // address, so comparing with the earlier pointer would prove nothing.
    EXPECT_EQ(wrapper->tableEditor, table.editor.get()) << "the wrapper took the table's new editor";
    EXPECT_EQ(table.retiredEditor, nullptr) << "the old one went once its handler had returned";
    (void)first;
    EXPECT_EQ(Tiles(table), edited) << "the board read back equal";

    // The new editor works: another card, then the whole sequence closes.
    mouse.Move(CellPoint(table, 28, 10));
    Key('C');
    mouse.ButtonDown(0);
    mouse.ButtonUp(0);
    EXPECT_NE(table.GetLayer(0)->TileAt(28, 10), nullptr);
    Key(kF1);
    Step(*game, Rest());
    EXPECT_EQ(game->editor, nullptr);
    EXPECT_EQ(table.editor, nullptr);
}

TEST_F(TripeaksEditorTest, ABoardThatCannotBeWrittenIsLoggedAndTheEditStays)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksTable& table = Table(*game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    input::Mouse::Instance().Move(CellPoint(table, 20, 10));
    Key('C');
    input::Mouse::Instance().ButtonDown(0);
    input::Mouse::Instance().ButtonUp(0);
    // The mouse still rests on the place just filled, so a preview there has the same layer,
    // column and row as the card. The set is therefore the same whether or not a brush is in hand.
    const auto edited = Tiles(table);
    editorkit::AnsweringDialog dialog;
    // This folder is never created, so opening the file for writing fails.
    dialog.answer = "no_such_folder/edited.lua";
    Key(platform::VK_F1 + 8);
    EXPECT_TRUE(log.Contains("Unable to save board to no_such_folder/edited.lua", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(Tiles(table), edited);
    EXPECT_EQ(wrapper->tableEditor, table.editor.get());
    // A cancelled dialog does nothing.
    dialog.answer = "";
    Key(platform::VK_F10);
    EXPECT_EQ(Tiles(table), edited);
}

TEST_F(TripeaksEditorTest, DecorationsTurnInQuarterStepsAndTheDecalLayerAndStrokeStayInBounds)
{
    auto game = Open();
    ASSERT_TRUE(game);
    HOMTripeaksEditWrapper* wrapper = OpenEditor(*game);
    ASSERT_NE(wrapper, nullptr);
    ASSERT_NE(wrapper->tableEditor, nullptr);
    hom::HOMTripeaksEditor& editor = *wrapper->tableEditor;

    editor.StartDecoBrush("deco");
    auto* deco = dynamic_cast<tabletop::DecoBrush*>(editor.GetBrush());
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(deco->layer, 5);
    std::vector<int32_t> turns;
    for (int i = 0; i < 4; ++i) {
        // The key handler is called directly, one quarter turn for each call.
        editor.OnKeyHeld(platform::VK_RIGHT);
        turns.push_back(deco->preview->GetRotation());
    }
    for (int i = 0; i < 3; ++i) {
        editor.OnKeyHeld(platform::VK_LEFT);
        turns.push_back(deco->preview->GetRotation());
    }
    // Rotations run from 0 to 3 and wrap at both ends: four steps right from 0 give 1, 2, 3, 0,
    // and three steps left then give 3, 2, 1.
    EXPECT_EQ(turns, (std::vector<int32_t>{1, 2, 3, 0, 3, 2, 1}));
    // The arrows ended on 1. The results fit an amount that is added and lands on the opposite end
    // when it runs out: 1 + 5 is past 3 and gives 0, then 0 - 5 is below 0 and gives 3. A plain
    // remainder would have given 2 for the first.
    deco->OnWheel(5);
    EXPECT_EQ(deco->preview->GetRotation(), 0) << "a notch up";
    deco->OnWheel(-5);
    EXPECT_EQ(deco->preview->GetRotation(), 3) << "a notch down";

    // The decal brush takes the deco brush's place in the editor, so the deco pointer is not used
    // from here on.
    editor.StartTransientBrush("decal");
    auto* decal = dynamic_cast<tabletop::TableTransientBrush*>(editor.GetBrush());
    ASSERT_NE(decal, nullptr);
    EXPECT_EQ(decal->layer, 5);
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Wheel(1);
    EXPECT_EQ(decal->layer, 10) << "the wrapper hands the wheel on: 5 per notch";
    // Naming the class in the call bypasses virtual dispatch, so the base handler runs directly,
    // without the mouse and the wrapper.
    editor.EditorMain::OnWheel(1, editor.lastMouse);
    EXPECT_EQ(decal->layer, 15) << "5 per notch";
    editor.OnKeyHeld(platform::VK_LEFT);
    EXPECT_EQ(decal->layer, 14) << "1 per arrow";
    // From 14, seventeen notches reach 99 and the next would reach 104, so it stops at 100. Going
    // down, twenty notches reach 0 and the last ten change nothing.
    for (int i = 0; i < 30; ++i)
        editor.EditorMain::OnWheel(1, editor.lastMouse);
    EXPECT_EQ(decal->layer, 100);
    for (int i = 0; i < 30; ++i)
        editor.EditorMain::OnWheel(-1, editor.lastMouse);
    EXPECT_EQ(decal->layer, 0);

    // A stroke released within 0.00125 of its start has no length.
    decal->SetPosition({0.5f, 0.5f});
    // Place works as a switch: the first call starts the stroke at the current position and the
    // second ends it.
    decal->Place();
    ASSERT_TRUE(decal->drawing);
    // An offset of 0.0008 on both axes is a distance of about 0.00113, inside the limit. The
    // position is then set to the start itself, so the exact comparison of floats holds.
    decal->SetPosition(math::Vec2(0.5f, 0.5f) + math::Vec2(0.0008f, 0.0008f));
    EXPECT_EQ(decal->position.x, decal->start.x);
    EXPECT_EQ(decal->position.y, decal->start.y);
    decal->Place();
    EXPECT_FALSE(decal->drawing);
}

} // namespace
