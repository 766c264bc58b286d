// The tangram editor over a running tangram, opened as the holder opens it
// and driven through the engine's keyboard and mouse: N steps through the
// layout and the pieces, E opens the grid's editor, whose wheel changes an
// element's rotation count to the next one dividing the grid's, a copy
// dragged with Ctrl snaps to its element's row, diagonal or column, and E
// there gives the keys back to the tangram editor.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/editors/tng_editor.h"
#include "hom/minigames/editors/tng_grid_editor.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/minigames/editors/editors_kit.h"
#include "tests/hom/minigames/kinds/tangram/tangram_kit.h"

namespace {

using editorkit::Key;
using editorkit::kF1;
using hom::TngGridEditorPlugin;
using namespace tngkit;

class TangramEditorTest : public TangramTest {
protected:
    TangramEditorTest()
    {
        // Eight steps a turn; one square element at (600, 300) with a copy 40
        // pixels to its right; the square alike at every fourth step... of 8.
        files.Put("tangram/squares.lua", "TangramGrid = { RotationCount = 8, ElementBases = { { Image = 'square', "
                                         "RotationCount = 4 } }, Elements = { { ElementBase = 0, Pos = " +
                                             Vec(Px(600, 300)) + ", Displacements = { { x = " +
                                             std::to_string(40.0f / 1366.0f) + " } } } } }");
        files.Put("tangram/shape.lua", TangramText("tangram/squares.lua", {{{600, 300}}, {{640, 300}}}));
        PutWaypoints("tng_lay", {});
        game = OpenTangram();
    }

    // The editor as the holder opens it on the editor key.
    hom::TngEditor* OpenEditor()
    {
        game->OpenEditor(true);
        Key(kF1);
        return dynamic_cast<hom::TngEditor*>(game->editor);
    }
    // The grid's editor, opened with E in the tangram editor.
    TngGridEditorPlugin* OpenGridEditor()
    {
        hom::TngEditor* editor = OpenEditor();
        if (!editor)
            return nullptr;
        Key('E');
        return editor->GridEditor();
    }
    // The pointer there, and a frame for the editors to see it.
    void PointAt(const math::Vec2& point)
    {
        input::Mouse::Instance().Move(point);
        game->editor->Tick(kFrame);
    }

    editorkit::EditorScope scope;
    hom::HOMSysOpt policy;
    std::unique_ptr<hom::HOMMinigameTangram> game;
};

TEST_F(TangramEditorTest, NStepsFromTheLayoutThroughThePiecesBackToTheLayout)
{
    ASSERT_TRUE(game);
    hom::TngEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->dialogFolder, "tangram");
    ASSERT_EQ(game->pieces.size(), 2u);
    EXPECT_EQ(game->editTarget, game->figure);
    std::vector<const void*> seen;
    for (int i = 0; i < 3; ++i) {
        Key('N');
        seen.push_back(game->editTarget);
    }
    EXPECT_EQ(seen, (std::vector<const void*>{game->pieces[0], game->pieces[1], game->figure}));
    Key('V');
    EXPECT_TRUE(editor->showLayout);
}

TEST_F(TangramEditorTest, TheWheelStepsAnElementsRotationCountToTheNextDivisorOfTheGrids)
{
    ASSERT_TRUE(game);
    hom::TngEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Key('E');
    TngGridEditorPlugin* grid = editor->GridEditor();
    ASSERT_NE(grid, nullptr) << "E opens the grid's editor";
    EXPECT_TRUE(editor->gridEdited);
    ASSERT_EQ(grid->views.size(), 2u) << "the element and its copy";
    ASSERT_EQ(game->grid->RotationCount(), 8);
    hom::TngElementBase* base = game->grid->GetBase(0);
    ASSERT_NE(base, nullptr);
    PointAt(Px(600, 300));
    ASSERT_NE(grid->hovered, nullptr) << "the element is under the pointer";

    struct Case {
        int32_t from;
        int32_t step;
        int32_t to;
    };
    for (const Case& c : {Case{4, 1, 8}, Case{4, -1, 2}, Case{1, -1, 1}, Case{8, 1, 8}}) {
        SCOPED_TRACE(std::to_string(c.from) + (c.step > 0 ? " up" : " down"));
        ASSERT_TRUE(base->SetSymmetry(c.from));
        input::Mouse::Instance().Wheel(c.step);
        EXPECT_EQ(base->symmetry, c.to);
    }
    // Nothing under the pointer: the grid's own count.
    PointAt({0.95f, 0.95f});
    input::Mouse::Instance().Wheel(1);
    EXPECT_EQ(game->grid->RotationCount(), 9);

    Key('E');
    editor->Tick(kFrame);
    EXPECT_EQ(editor->GridEditor(), nullptr) << "E in the grid's editor stops editing the grid";
    EXPECT_EQ(game->grid->gridEditor, nullptr);
}

TEST_F(TangramEditorTest, ACopyDraggedWithCtrlSnapsToItsElementsRowDiagonalOrColumn)
{
    const math::Vec2 o(0.4f, 0.4f);
    const float r = 0.1f;
    const auto at = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.0f;
        return o + math::Vec2(r * std::cos(a), r * std::sin(a));
    };
    const math::Vec2 flat = TngGridEditorPlugin::AlignToAnchor(o, at(20.0f));
    EXPECT_EQ(flat.y, o.y) << "20 degrees: horizontal";
    EXPECT_EQ(flat.x, at(20.0f).x);
    const math::Vec2 slanted = TngGridEditorPlugin::AlignToAnchor(o, at(30.0f));
    EXPECT_FLOAT_EQ(slanted.y, o.y + (at(30.0f).x - o.x)) << "30 degrees: diagonal";
    const math::Vec2 steep = TngGridEditorPlugin::AlignToAnchor(o, at(50.0f));
    EXPECT_EQ(steep.x, o.x) << "50 degrees: vertical";
    EXPECT_EQ(steep.y, at(50.0f).y);

    // Through the editor: the copy 40 pixels right of its element, dragged
    // with Ctrl to 20 degrees below the element's row, keeps to that row.
    ASSERT_TRUE(game);
    hom::TngEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    Key('E');
    TngGridEditorPlugin* grid = editor->GridEditor();
    ASSERT_NE(grid, nullptr);
    const math::Vec2 element = Px(600, 300);
    PointAt(element + math::Vec2(40.0f / 1366.0f, 0.0f));
    ASSERT_NE(grid->hovered, nullptr);
    ASSERT_NE(grid->hovered->anchor, nullptr) << "the copy is under the pointer";
    input::Mouse::Instance().ButtonDown(0);
    editorkit::HeldModifiers ctrl(KMOD_LCTRL);
    const math::Vec2 target = element + math::Vec2(0.08f * std::cos(0.349f), 0.08f * std::sin(0.349f));
    PointAt(target);
    input::Mouse::Instance().ButtonUp(0);
    hom::TngGridElement* seed = game->grid->elements.front();
    ASSERT_EQ(seed->displacements.size(), 1u);
    EXPECT_NEAR(seed->displacements[0].x, target.x - element.x, 1e-5f);
    EXPECT_NEAR(seed->displacements[0].y, 0.0f, 1e-5f);
}

TEST_F(TangramEditorTest, AHeldArrowMovesTheElementUnderThePointerAStepAFrameTheFirstArrowWinning)
{
    ASSERT_TRUE(game);
    TngGridEditorPlugin* grid = OpenGridEditor();
    ASSERT_NE(grid, nullptr);
    const float s = TngGridEditorPlugin::kArrowStep;
    struct Case {
        const char* name;
        std::vector<int32_t> held;
        math::Vec2 moved;
    };
    const Case cases[] = {
        {"right", {platform::VK_RIGHT}, {s, 0.0f}},
        {"up", {platform::VK_UP}, {0.0f, -s}},
        {"down", {platform::VK_DOWN}, {0.0f, s}},
        {"left and right", {platform::VK_LEFT, platform::VK_RIGHT}, {-s, 0.0f}},
        {"down and up", {platform::VK_DOWN, platform::VK_UP}, {0.0f, -s}},
        {"none", {}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAt(Px(600, 300));
        ASSERT_NE(grid->hovered, nullptr);
        TngGridEditorPlugin::View* view = grid->hovered;
        const math::Vec2 before = view->sprite.pos;
        for (int32_t key : c.held)
            input::Keyboard::Instance().KeyDown(key);
        PointAt(Px(600, 300));
        for (int32_t key : c.held)
            input::Keyboard::Instance().KeyUp(key);
        EXPECT_NEAR(view->sprite.pos.x - before.x, c.moved.x, 1e-6f);
        EXPECT_NEAR(view->sprite.pos.y - before.y, c.moved.y, 1e-6f);
    }
}

TEST_F(TangramEditorTest, APieceMadeFromASelectionIsSavedWithF9AndReadBackByTheTangram)
{
    ASSERT_TRUE(game);
    hom::TngEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(game->pieces.size(), 2u);
    // The lattice point one step beyond the second square becomes a piece.
    editorkit::ClickAt(Px(680, 300));
    std::vector<hom::TngElement*> chosen;
    game->GetSelectedInstances(chosen);
    ASSERT_EQ(chosen.size(), 1u) << "the click selected the lattice point";
    Key('1');
    ASSERT_EQ(game->pieces.size(), 3u);
    EXPECT_EQ(game->editTarget, game->pieces[2]);

    editorkit::AnsweringDialog dialog;
    ASSERT_TRUE(scope.folder.WriteFile("tangram/.keep", ""));
    dialog.answer = "tangram/edited.lua";
    Key(platform::VK_F1 + 8);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].folder, "tangram");
    const std::string saved = scope.folder.ReadFile("tangram/edited.lua");
    ASSERT_FALSE(saved.empty());

    files.Put("tangram/edited.lua", saved);
    ASSERT_TRUE(game->Load("tangram/edited.lua"));
    EXPECT_EQ(game->pieces.size(), 3u);
    ASSERT_NE(game->figure, nullptr);
    EXPECT_EQ(game->figure->GetElementCount(), 3);
}

// G asks for the grid file in the file dialog, in the tangram folder; the
// chosen one replaces the grid and the puzzle, a cancel keeps both.
TEST_F(TangramEditorTest, GChoosesTheGridFileInTheFileDialog)
{
    ASSERT_TRUE(game);
    ASSERT_NE(OpenEditor(), nullptr);
    editorkit::AnsweringDialog dialog;
    Key('G');
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].title, "Select grid");
    EXPECT_EQ(dialog.asked[0].extension, "lua");
    EXPECT_EQ(dialog.asked[0].folder, "tangram");
    EXPECT_FALSE(dialog.asked[0].save);
    EXPECT_EQ(game->pieces.size(), 2u) << "a cancel keeps the puzzle";

    files.Put("tangram/other.lua", GridText(8, {{"square", 2}, {"wedge", 8}}));
    dialog.answer = "C:\\game\\tangram\\other.lua";
    Key('G');
    ASSERT_NE(game->grid, nullptr);
    EXPECT_EQ(game->grid->fileName, "tangram/other.lua");
    EXPECT_EQ(game->grid->BaseCount(), 2);
    EXPECT_TRUE(game->pieces.empty());
}

} // namespace
