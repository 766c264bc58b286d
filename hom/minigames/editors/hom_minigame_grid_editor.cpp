/*
 * Edits a grid minigame's layout in place: the shared base class turns arrows, clicks and wheel
 * steps into calls on the minigame, and the two derived constructors add their help text and
 * sprite keys. Each sprite key is registered with a factory that makes a brush for one item kind,
 * and the brush hands the chosen sprite to the minigame. The editor holds the minigame by
 * reference, so the minigame must outlive it.
 */
#include "hom/minigames/editors/hom_minigame_grid_editor.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_main.h"
#include "hom/minigames/editors/editor_help_text.h"
#include "hom/minigames/editors/grid_sprite_brush.h"
#include "hom/minigames/grids/hom_minigame_item_gridset.h"
#include "hom/minigames/kinds/grid/hom_minigame_fillgrid.h"
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"
#include "hom/minigames/kinds/grid/hom_minigame_picross.h"
#include "platform/win32/virtual_keys.h"

namespace {

// One row of a derived editor's key table: the brush's name, the key that starts it and the item
// kind whose sprite it sets.
struct SpriteKey {
    const char* name;
    int32_t key;
    int32_t kind;
};

template <class Brush> void RegisterSpriteBrush(HOMMinigameGridEditor& editor, const SpriteKey& entry)
{
    const std::string name = entry.name;
    const int32_t kind = entry.kind;
    // Name and kind are captured by value, because the row belongs to a temporary list in the
    // constructor that is gone by the time a key is pressed. The cast holds since the factory is
    // registered on a grid editor only.
    editor.RegisterBrush(name, entry.key, [name, kind](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<Brush>(static_cast<HOMMinigameGridEditor&>(owner), name, kind);
    });
}

// "<format with the sprite name>" of the minigame's current sprite.
std::string SpriteLine(HOMMinigameGrid& grid, const char* format, int32_t kind)
{
    char line[512];
    // Output longer than 511 characters is cut to fit the buffer and still ends in a terminator.
    std::snprintf(line, sizeof line, format, grid.GetStateSprite(kind).c_str());
    return line;
}

} // namespace

// The minigame must not be null, as it is dereferenced here to bind the reference.
HOMMinigameGridEditor::HOMMinigameGridEditor(HOMMinigameGrid* minigame, const std::string& autosavePrefix)
    : HOMMinigameEditorBase(minigame, autosavePrefix), grid(*minigame)
{
    editorName = autosavePrefix;
    defaultExtension = "lua";
    dialogFolder = "layouts";
}

// The brushes may still point into the editor.
HOMMinigameGridEditor::~HOMMinigameGridEditor() { SetBrush(nullptr); }

void HOMMinigameGridEditor::Render(const math::Vec2& view, float scale)
{
    // The base draws first, so the item animation comes out on top of it.
    HOMMinigameEditorBase::Render(view, scale);
    grid.ForwardToItemAnim(view, scale);
}

bool HOMMinigameGridEditor::OnKeyDown(int32_t key)
{
    const bool spacing = editor::IsCtrlHeld();
    math::Vec2 p(0.0f, 0.0f);
    // The same arrow arithmetic serves both modes: p starts as the spacing while Ctrl is held and
    // as the grid's offset otherwise.
    if (grid.grid)
        p = spacing ? grid.GetGridSpacing() : grid.grid->Offset;
    bool moved = true;
    switch (key) {
    case platform::VK_LEFT: p.x -= kStep; break;
    case platform::VK_UP: p.y -= kStep; break;
    case platform::VK_RIGHT: p.x += kStep; break;
    case platform::VK_DOWN: p.y += kStep; break;
    default: moved = false; break;
    }
    // The threshold also catches rounding: stepping 0.001 down by 0.001 may leave a tiny remainder
    // instead of 0, and 0.0005 would go to -0.0005; both become 0.
    if (moved && spacing) {
        // No negative spacing: items of a grid never overlap.
        if (p.x < kSmallestSpacing)
            p.x = 0.0f;
        if (p.y < kSmallestSpacing)
            p.y = 0.0f;
        // The grid's own setter refuses a spacing of 0, which a layout file
        // may hold and the editor must reach: the spacing is set and the
        // cells are laid out again through the cell size.
        if (grid.grid) {
            grid.grid->Spacing = p;
            grid.grid->SetCellSize(grid.grid->cellSize);
        }
    } else if (moved) {
        grid.SetGridOffset(p);
    }
    return HOMMinigameEditorBase::OnKeyDown(key);
}

void HOMMinigameGridEditor::OnWheel(int32_t steps, const math::Vec2& position)
{
    HOMMinigameEditorBase::OnWheel(steps, position);
    // Tested after the base call, so a wheel event that finishes the editor there no longer
    // changes the grid.
    if (finished || steps == 0)
        return;
    // Only the direction counts: 3 steps move the item one layer up, just as 1 does, and -2 moves
    // it one down.
    grid.ShiftCellLayer(position, steps > 0 ? 1 : -1);
}

bool HOMMinigameGridEditor::OnEditorRightClick(const math::Vec2& position) { return grid.RemoveCellAt(position); }

bool HOMMinigameGridEditor::OnLeftClickNoBrush(const math::Vec2& position)
{
    // Adding is tried only when cycling returns false, so one click never both changes an item and
    // adds another.
    return grid.CycleCellAt(position) || grid.AddCellAt(position);
}

namespace hom {

HOMMinigameFillGridEditor::HOMMinigameFillGridEditor(HOMMinigameFillGrid* minigame)
    : HOMMinigameGridEditor(minigame, "fillgrid_autosave")
{
    std::vector<std::string> lines{"Editor Help [H]:",
                                   "(ARROWS): move grid",
                                   "(CTRL + ARROWS): adjust space between items",
                                   "(LMB): add item change item type",
                                   "(RMB): delete item",
                                   "(E): set sprite for unfilled items",
                                   "(F): set sprite for filled items",
                                   "(B): set sprite for block items",
                                   "(A): set sprite for arrows",
                                   "(F9): Save",
                                   "(F10): Load"};
    helpText = PadHelpLines(lines) + SpriteLine(grid, "Unfilled item sprite: %s\n", HOMMinigameFillGrid::kFree) +
               SpriteLine(grid, "Filled item sprite: %s\n", HOMMinigameFillGrid::kFill) +
               SpriteLine(grid, "Block item sprite: %s\n", HOMMinigameFillGrid::kBlock);
    // The last number of each row is the kind passed to SetStateSprite, so it must agree with the
    // minigame's own numbering.
    for (const SpriteKey& entry : {SpriteKey{"SetSpriteFree", 'E', 0}, SpriteKey{"SetSpriteFill", 'F', 1},
                                   SpriteKey{"SetSpriteBlock", 'B', 2}, SpriteKey{"SetSpriteArrow", 'A', 3}})
        RegisterSpriteBrush<FillGridSpriteBrush>(*this, entry);
}

HOMMinigamePicrossEditor::HOMMinigamePicrossEditor(HOMMinigamePicross* minigame)
    : HOMMinigameGridEditor(minigame, "picross_autosave")
{
    helpText = PadHelpLines({"Editor Help [H]:",
                             "(ARROWS): move grid",
                             "(CTRL+ARROWS): change spacing between items",
                             "(LMB): add item or change item type",
                             "(RMB): delete item",
                             "(E): set sprite for empty items (optional)",
                             "(F): set sprite for filled items (required)",
                             "(B): set sprite for block items (optional)",
                             "(F9): Save",
                             "(F10): Load",
                             "Do set filled sprite (F) before adding items!"});
    // The first two kinds are swapped against the fill grid: here E sets kind 1 and F kind 0,
    // there E sets 0 and F sets 1. Rows copied from one editor to the other would therefore change
    // the wrong picture.
    for (const SpriteKey& entry :
         {SpriteKey{"SetSpriteFree", 'E', 1}, SpriteKey{"SetSpriteFill", 'F', 0}, SpriteKey{"SetSpriteBlock", 'B', 2}})
        RegisterSpriteBrush<PicrossSpriteBrush>(*this, entry);
}

} // namespace hom
