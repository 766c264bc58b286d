// The swap-links editor over the running minigame: its brushes and help,
// the clicks that add, retype, turn, lock and delete tiles, the wheel's
// layers, the arrows that move the grid, the sprite brushes with the block
// sprite that sizes the cells, and a layout saved, read back and reloaded
// when the editor closes, all in a working folder of the test's own.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/ui_selection.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"
#include "hom/minigames/kinds/swap/grids/swap_links_sprite_brush.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/minigames/kinds/swap/swap_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using hom::HOMMinigameSwapLinks;
using hom::HOMMinigameSwaplinksEditor;

// Two block tiles side by side; only the block type has a sprite.
constexpr const char* kBlocks = R"(
Grid = {
  Width = 2, Height = 1, Offset = { 0.2, 0.3 }, Spacing = { 0.0, 0.0 },
  block = "pipe_block",
  Items = {
    { Node = "block", X = 0, Y = 0, Rot = 0, Layer = 5 },
    { Node = "block", X = 1, Y = 0, Rot = 0, Layer = 5 },
  },
}
)";

// Modifier keys as the system reports them; none at the end.
class HeldModifiers {
public:
    // SDL_SetModState replaces the whole state, so the modifier given here is the only one that
    // counts as held.
    explicit HeldModifiers(SDL_Keymod mod) { SDL_SetModState(mod); }
    // Runs at the end of the scope, also when an ASSERT returns early, so a later click is a plain
    // one again.
    ~HeldModifiers() { SDL_SetModState(KMOD_NONE); }
    // A copy's destructor would clear the keys while the first object is still in scope.
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
};

// Opens the game on real files in a temporary folder, so that what the editor saves can be read
// back as text. Every test goes through OpenEditor first; At and TileAt read game->gridset and
// need an open game.
class SwapLinksEditor : public swapkit::SwapTest {
protected:
    SwapLinksEditor()
    {
        // The name is the row's name and the round counted from one, so the first round of "pipes"
        // reads this file.
        folder.WriteFile("layouts/pipes_001.lua", kBlocks);
        // The script the editor lists in its spriteSets. If it were absent, the check for "Unable
        // to load Script" would fail.
        folder.WriteFile("swap/sprites.lua", "Sprites = { { Name = 'pipe_block' }, { Name = 'pipe_big' } }");
        // Twice the kit's side, and one too thin to size a cell.
        sprites.FindInstance("pipe_big")->uvMax = math::Vec2(2.0f, 2.0f);
        // The width is tiny but not zero, so a test for zero alone would let this sprite through.
        sprites.FindInstance("pipe_sliver")->uvMax = math::Vec2(0.000001f, 1.0f);
    }

    // The row "pipes" made at its first round, opened, and its editor opened.
    HOMMinigameSwaplinksEditor* OpenEditor(const std::string& parameters = "")
    {
        // The parameters land inside a Lua string in single quotes, so they must not contain that
        // quote themselves.
        game = MakeKind<HOMMinigameSwapLinks>("Minigames = { { Name = 'pipes', Type = 'linkswap', Parameters = '" +
                                                  parameters + "' } }",
                                              "pipes");
        // ASSERT macros need a function returning void, so failure comes back as null and each
        // test asserts on the pointer.
        if (!game)
            return nullptr;
        // Only the address matters: an int stands behind it, so it must never be used as a real
        // holder. It is set before Open because the layout's path depends on the holder's round,
        // and without a holder there is no path.
        game->holder = reinterpret_cast<hom::HOMMinigameHolder*>(&holderStandIn);
        game->Open();
        game->OpenEditor(true);
        // Null both when no editor was opened and when it is of another class.
        auto* editor = dynamic_cast<HOMMinigameSwaplinksEditor*>(game->editor);
        // A frame passes: the press that opened the editor no longer holds its keys.
        if (editor)
            editor->Tick(kFrame);
        return editor;
    }
    // The middle of the cell.
    math::Vec2 At(int32_t column, int32_t row) const
    {
        // Worked out from the live grid, so the points follow it when it is moved or its cells
        // change size. At(2, 0) is the offset plus 2.5 pitches across and half a pitch down. The
        // cell need not exist, which is how the tests aim at places outside the grid.
        const hom::HOMItemSwapGridset& grid = *game->gridset;
        return grid.Offset + math::Vec2(grid.pitch.x * (static_cast<float>(column) + 0.5f),
                                        grid.pitch.y * (static_cast<float>(row) + 0.5f));
    }
    hom::SWAPLINKPIECE_INFO* TileAt(int32_t column, int32_t row) const
    {
        // The cast is unchecked and relies on this game's grid holding link tiles only. An empty
        // place stays null through the cast.
        return static_cast<hom::SWAPLINKPIECE_INFO*>(game->gridset->GetItemAt(At(column, row)));
    }
    // The brush of the key picks the sprite; the editor drops it on its tick.
    void PickSprite(HOMMinigameSwaplinksEditor& editor, int32_t key, const std::string& sprite)
    {
        // A failed ASSERT leaves this helper only; the calling test runs on.
        ASSERT_TRUE(editor.OnKeyDown(key));
        ASSERT_NE(editor.GetBrush(), nullptr);
        editor.GetBrush()->OnSpriteChosen(sprite);
        // Choosing a sprite does not remove the brush by itself; without this tick the next check
        // would still find it.
        editor.Tick(kFrame);
        EXPECT_EQ(editor.GetBrush(), nullptr) << "a brush that is done is dropped";
    }

    // Declared before the working folder, which takes its path, and therefore destroyed after it.
    testkit::TempDir folder;
    testkit::WorkingFolder working{folder.Path()};
    hom::HOMSysOpt policy;
    // Declared after the folders and the policy, so the game is destroyed while they still exist.
    std::unique_ptr<HOMMinigameSwapLinks> game;
    int holderStandIn = 0;
};

// No sprite is chosen here, so each key has to replace the brush left by the key before it.
TEST_F(SwapLinksEditor, NineSpriteBrushesOnTheirKeysAndTheHelpInOrder)
{
    HOMMinigameSwaplinksEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->editorName, "swap_autosave");
    EXPECT_EQ(editor->dialogFolder, "layouts");
    EXPECT_EQ(editor->spriteSets, std::vector<std::string>{"swap/sprites.lua"});
    struct Brush {
        int32_t key;
        const char* name;
        int32_t type;
    };
    // Windows key codes for letters and digits equal the upper-case characters. A lower-case 'i'
    // would be 0x69, the code of the numeric pad's 9.
    for (const Brush& b : {Brush{'I', "SetSpriteLine", HOMMinigameSwapLinks::kLine},
                           Brush{'L', "SetSpriteTurn", HOMMinigameSwapLinks::kTurn},
                           Brush{'T', "SetSpriteTCross", HOMMinigameSwapLinks::kTCross},
                           Brush{'X', "SetSpriteCross", HOMMinigameSwapLinks::kCross},
                           Brush{'B', "SetSpriteBlock", HOMMinigameSwapLinks::kBlock},
                           Brush{'S', "SetSpriteStart", HOMMinigameSwapLinks::kStart},
                           Brush{'O', "SetSpriteStop", HOMMinigameSwapLinks::kStop},
                           Brush{'1', "SetSpriteCustom1", HOMMinigameSwapLinks::kCustom1},
                           Brush{'2', "SetSpriteCustom2", HOMMinigameSwapLinks::kCustom2}}) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(editor->OnKeyDown(b.key));
        // The cast fails for a brush of another class, so this checks the kind of brush as well as
        // its presence.
        const auto* brush = dynamic_cast<const hom::SwapLinksSpriteBrush*>(editor->GetBrush());
        ASSERT_NE(brush, nullptr);
        EXPECT_EQ(brush->name, b.name);
        EXPECT_EQ(brush->nodeType, b.type);
    }
    ASSERT_NE(editor->GetPanel(), nullptr) << "each brush opens the sprite panel";
    EXPECT_EQ(editor->GetPanel()->GetTitle(), "Sprites");
    EXPECT_FALSE(log.Contains("Unable to load Script")) << "the editor's sprite script is read: " << log.All();

    std::vector<std::string> lines;
    size_t start = 0;
    // Collects only lines that end in a newline; text after the last newline would not reach the
    // list.
    for (size_t end = editor->helpText.find('\n'); end != std::string::npos;
         start = end + 1, end = editor->helpText.find('\n', start)) {
        std::string line = editor->helpText.substr(start, end - start);
        EXPECT_EQ(line.back(), '\t') << line;
        // Cuts after the last character that is not a tab: "(F9): Save" followed by tabs keeps its
        // 10 characters. For a line of tabs alone, npos + 1 wraps to 0 and the whole line is
        // erased.
        line.erase(line.find_last_not_of('\t') + 1);
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Editor Help [H]:",
                                               "(ARROWS): move grid",
                                               "(LMB): add item or change item type",
                                               "(CTRL+LMB): rotate items",
                                               "(ALT+LMB): lock/unlock items",
                                               "(RMB): delete item",
                                               "(I): set sprite for line items(up+down)",
                                               "(L): set sprite for turn items (up+right)",
                                               "(T): set sprite for T-cross items (left+down+right)",
                                               "(X): set sprite for cross items (left+up+right+down)",
                                               "(B): set sprite for block items",
                                               "(S): set sprite for start item (up)",
                                               "(O): set sprite for stop item (up)",
                                               "(1): set sprite for custom item 1",
                                               "(2): set sprite for custom item 2",
                                               "(F9): Save",
                                               "(F10): Load",
                                               "Do set block sprite (B) before adding items!"}));
}

TEST_F(SwapLinksEditor, ClicksAddRetypeTurnLockAndDeleteTiles)
{
    HOMMinigameSwaplinksEditor* editor = OpenEditor("UseLockSprite");
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(game->pieces.size(), 2u) << "the round's layout as its file has it";
    // An item's position is its cell's corner while At gives the middle, hence the half pitch
    // taken off: 1.5 - 0.5 is one pitch from the offset, which is column 1.
    EXPECT_EQ(TileAt(1, 0)->item->pos.x, At(1, 0).x - game->gridset->pitch.x * 0.5f) << "not dealt";

    // A click on an empty cell adds a block tile, the grid growing to it.
    ASSERT_TRUE(editor->OnClickNoBrush(At(2, 0)));
    // The file's Width = 2 covers columns 0 and 1, so column 2 did not exist before the click.
    ASSERT_EQ(game->pieces.size(), 3u);
    hom::SWAPLINKPIECE_INFO* added = TileAt(2, 0);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->type, HOMMinigameSwapLinks::kBlock);
    EXPECT_EQ(added->item->image, "pipe_block");

    // Only the block has a sprite: a click keeps it a block.
    EXPECT_TRUE(editor->OnClickNoBrush(At(2, 0)));
    // The search for the next type passes over those without a sprite and comes back round to the
    // block. The click still counts as handled.
    EXPECT_EQ(added->type, HOMMinigameSwapLinks::kBlock);
    EXPECT_TRUE(added->item->IsVisible());
    EXPECT_EQ(game->pieces.size(), 3u);
    // With a line sprite the next click makes it a line.
    PickSprite(*editor, 'I', "pipe_line");
    EXPECT_TRUE(editor->OnClickNoBrush(At(2, 0)));
    // The tile is retyped in place, so the pointer taken when it was added stays good through the
    // steps below.
    EXPECT_EQ(added->type, HOMMinigameSwapLinks::kLine);
    EXPECT_EQ(added->item->image, "pipe_line");

    {
        HeldModifiers ctrl(KMOD_LCTRL);
        EXPECT_TRUE(editor->OnClickNoBrush(At(2, 0)));
        EXPECT_EQ(added->rotation, 1) << "Ctrl turns it";
        EXPECT_EQ(added->type, HOMMinigameSwapLinks::kLine);
        // A plain click on an empty cell would add a tile. With Ctrl held it must do nothing, so
        // the count stays at three.
        EXPECT_FALSE(editor->OnClickNoBrush(At(5, 0))) << "nothing to turn there";
        EXPECT_EQ(game->pieces.size(), 3u);
    }
    {
        HeldModifiers alt(KMOD_LALT);
        // The same click locks and unlocks. Locking changes the picture and the item's Active flag
        // together, and the second click must restore both.
        EXPECT_TRUE(editor->OnClickNoBrush(At(2, 0)));
        EXPECT_TRUE(added->locked);
        EXPECT_EQ(added->item->image, "pipe_line_lock");
        EXPECT_FALSE(added->item->Active);
        EXPECT_TRUE(editor->OnClickNoBrush(At(2, 0)));
        EXPECT_FALSE(added->locked);
        EXPECT_EQ(added->item->image, "pipe_line");
        EXPECT_TRUE(added->item->Active);
    }

    // The wheel moves the tile under the pointer a layer up or down.
    const int32_t layer = added->item->layer;
    editor->OnWheel(1, At(2, 0));
    EXPECT_EQ(added->item->layer, layer + 1);
    editor->OnWheel(-1, At(2, 0));
    // Two steps down from layer + 1 end at layer - 1, which shows that the wheel can go below the
    // starting layer.
    editor->OnWheel(-1, At(2, 0));
    EXPECT_EQ(added->item->layer, layer - 1);
    // There is no tile at this point; the call only has to pass without harm.
    editor->OnWheel(1, At(6, 6));

    // A right click deletes the tile; a second finds none.
    EXPECT_TRUE(editor->OnRightClick(At(2, 0)));
    EXPECT_EQ(game->pieces.size(), 2u);
    EXPECT_EQ(TileAt(2, 0), nullptr);
    EXPECT_FALSE(editor->OnRightClick(At(2, 0)));
    EXPECT_EQ(log.Messages(util::MSG_FATAL).size(), 0u) << log.All();
}

TEST_F(SwapLinksEditor, TheBlockSpriteSizesTheCellsAndTheArrowsMoveTheGrid)
{
    HOMMinigameSwaplinksEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // The item is kept by pointer because the cells change size below; the same tile is followed
    // wherever it goes.
    hom::HOMItem* right = TileAt(1, 0)->item;
    // A copy, not a reference, so it still holds the old size after the brush has changed the
    // grid.
    const math::Vec2 cell = game->gridset->cellSize;

    PickSprite(*editor, 'B', "pipe_big");
    EXPECT_FLOAT_EQ(game->gridset->cellSize.x, 2.0f * cell.x) << "the new sprite's size";
    EXPECT_FLOAT_EQ(game->gridset->cellSize.y, 2.0f * cell.y);
    // Column 1 starts one pitch right of the offset and row 0 at the offset itself, so this fails
    // if the cells grow but the tiles stay put.
    EXPECT_FLOAT_EQ(right->pos.x, game->gridset->Offset.x + game->gridset->pitch.x) << "re-placed at once";
    EXPECT_FLOAT_EQ(right->pos.y, game->gridset->Offset.y);
    EXPECT_EQ(right->image, "pipe_big");

    const math::Vec2 sized = game->gridset->cellSize;
    // The brush ends as usual even though its sprite is refused; PickSprite checks that too.
    PickSprite(*editor, 'B', "pipe_sliver");
    EXPECT_EQ(game->gridset->cellSize.x, sized.x) << "a sprite too thin changes nothing";
    EXPECT_EQ(game->gridset->cellSize.y, sized.y);
    EXPECT_TRUE(log.Contains("Invalid sprite pipe_sliver", util::MSG_BADDATA)) << log.All();

    struct Arrow {
        int32_t key;
        math::Vec2 step;
    };
    // One press moves the grid by 0.001, with y growing downwards. The four presses cancel out,
    // but each is measured from where the one before left the grid.
    for (const Arrow& a : {Arrow{platform::VK_RIGHT, {0.001f, 0.0f}}, Arrow{platform::VK_DOWN, {0.0f, 0.001f}},
                           Arrow{platform::VK_LEFT, {-0.001f, 0.0f}}, Arrow{platform::VK_UP, {0.0f, -0.001f}}}) {
        SCOPED_TRACE(a.key);
        const math::Vec2 offset = game->gridset->Offset;
        const math::Vec2 before = right->pos;
        editor->OnKeyDown(a.key);
        // The tolerance is a thousandth of the step: wide enough for float rounding, far too
        // narrow to miss a press that did nothing.
        EXPECT_NEAR(game->gridset->Offset.x, offset.x + a.step.x, 1e-6f);
        EXPECT_NEAR(game->gridset->Offset.y, offset.y + a.step.y, 1e-6f);
        EXPECT_NEAR(right->pos.x, before.x + a.step.x, 1e-6f) << "the tiles move with it";
        EXPECT_NEAR(right->pos.y, before.y + a.step.y, 1e-6f);
    }
}

TEST_F(SwapLinksEditor, ALayoutSavedReadsBackEqualAndClosingReloadsTheSavedFile)
{
    HOMMinigameSwaplinksEditor* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    // The sprite comes before the clicks, because a type without one is skipped when a tile is
    // retyped.
    PickSprite(*editor, 'L', "pipe_turn");
    // The first click adds a block at the empty cell; the second moves it on to the turn, the only
    // other type with a sprite.
    ASSERT_TRUE(editor->OnClickNoBrush(At(0, 1)));
    ASSERT_TRUE(editor->OnClickNoBrush(At(0, 1)));
    editor->OnKeyDown(platform::VK_RIGHT);
    // This is the round's own file, the one that closing the editor reads again. The relative path
    // ends up in the test's folder because that is the working folder.
    ASSERT_TRUE(game->Save("layouts/pipes_001.lua"));
    const std::string saved = folder.ReadFile("layouts/pipes_001.lua");
    EXPECT_NE(saved.find("turn = \"pipe_turn\""), std::string::npos) << saved;
    ASSERT_TRUE(game->Load("layouts/pipes_001.lua"));
    // A second name keeps the round's file as it was for the reload below.
    ASSERT_TRUE(game->Save("again.lua"));
    EXPECT_EQ(folder.ReadFile("again.lua"), saved) << "read back equal";

    // What is not saved goes when the editor closes on its key.
    ASSERT_TRUE(editor->OnClickNoBrush(At(1, 1)));
    // Two blocks from the file, the saved turn, and this tile, which is in no file.
    ASSERT_EQ(game->pieces.size(), 4u);
    // The key goes to the editor, but the game closes it on its next tick, so the tick is needed
    // before anything is checked. The editor pointer is not used after that.
    editor->OnKeyDown(policy.GetMinigameEditorKey());
    game->Tick(kFrame);
    EXPECT_EQ(game->editor, nullptr);
    ASSERT_EQ(game->pieces.size(), 3u) << "the saved layout again";
    ASSERT_NE(TileAt(0, 1), nullptr);
    EXPECT_EQ(TileAt(0, 1)->type, HOMMinigameSwapLinks::kTurn);
    EXPECT_EQ(TileAt(1, 1), nullptr);
    // The file's 0.2 plus one arrow press of 0.001, made before the save and so kept.
    EXPECT_NEAR(game->gridset->Offset.x, 0.201f, 1e-6f);
    EXPECT_EQ(log.Messages(util::MSG_ERROR).size(), 0u) << log.All();
}

} // namespace
