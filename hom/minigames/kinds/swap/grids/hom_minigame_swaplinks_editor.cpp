/*
 * Translates keys, clicks and the wheel into calls on the running minigame, which owns the pieces,
 * the grid set and the sprites; the editor holds no layout of its own. The constructor registers
 * one sprite brush per node type. A left press goes to the active brush or, without one, to
 * OnClickNoBrush, which turns, locks, retypes or adds a tile. A right press deletes the tile even
 * while a brush is active.
 */
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"

#include <array>
#include <string>
#include <vector>

#include "engine/input/modifier_keys.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/editors/editor_help_text.h"
#include "hom/minigames/grids/hom_item_swap_gridset.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/swap/grids/swap_links_sprite_brush.h"
#include "hom/rooms/hom_room.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// The key is a Windows virtual-key code, which for letters and digits equals the capital letter's
// or digit's ASCII value; a lowercase 'i' would name another key.
struct SpriteBrushKey {
    const char* name;
    int32_t key;
    int32_t type;
};
constexpr std::array<SpriteBrushKey, 9> kSpriteBrushes{{
    {"SetSpriteLine", 'I', HOMMinigameSwapLinks::kLine},
    {"SetSpriteTurn", 'L', HOMMinigameSwapLinks::kTurn},
    {"SetSpriteTCross", 'T', HOMMinigameSwapLinks::kTCross},
    {"SetSpriteCross", 'X', HOMMinigameSwapLinks::kCross},
    {"SetSpriteBlock", 'B', HOMMinigameSwapLinks::kBlock},
    {"SetSpriteStart", 'S', HOMMinigameSwapLinks::kStart},
    {"SetSpriteStop", 'O', HOMMinigameSwapLinks::kStop},
    {"SetSpriteCustom1", '1', HOMMinigameSwapLinks::kCustom1},
    {"SetSpriteCustom2", '2', HOMMinigameSwapLinks::kCustom2},
}};

// These lines repeat the keys of kSpriteBrushes by hand, so both must change together. The block
// sprite comes first because it sets the cell size, and new tiles are made in that size.
const std::vector<std::string> kHelpLines{
    "Editor Help [H]:",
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
    "Do set block sprite (B) before adding items!",
};

} // namespace

HOMMinigameSwaplinksEditor::HOMMinigameSwaplinksEditor(HOMMinigameSwapLinks* minigame)
    : HOMMinigameEditorBase(minigame), game(*minigame)
{
    editorName = "swap_autosave";
    dialogFolder = "layouts";
    helpText = PadHelpLines(kHelpLines);
    spriteSets = {"swap/sprites.lua"};
    for (const SpriteBrushKey& brush : kSpriteBrushes) {
        const std::string name = brush.name;
        const int32_t type = brush.type;
        // The factory outlives this loop step, so it keeps its own copies of name and type.
        RegisterBrush(name, brush.key, [name, type](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
            return std::make_unique<SwapLinksSpriteBrush>(static_cast<HOMMinigameSwaplinksEditor&>(owner), name, type);
        });
    }
}

// Done here because game and spriteSets still exist in this body, but no longer when the base
// destructor runs.
HOMMinigameSwaplinksEditor::~HOMMinigameSwaplinksEditor()
{
    // The brush may still point into the editor.
    SetBrush(nullptr);
}

void HOMMinigameSwaplinksEditor::Render(const math::Vec2& offset, float scale)
{
    EditorMain::Render(offset, scale);
    game.RenderDebugPass(offset, scale);
}

// The arrows act before the base's checks, as in the grid editors.
bool HOMMinigameSwaplinksEditor::OnKeyDown(int32_t key)
{
    // Works on a copy of the offset, so SetOffset runs only when an arrow has changed it. The key
    // goes on to the base in any case.
    if (HOMItemSwapGridset* grid = game.gridset.get()) {
        math::Vec2 offset = grid->Offset;
        switch (key) {
        case platform::VK_LEFT: offset.x -= kGridStep; break;
        case platform::VK_UP: offset.y -= kGridStep; break;
        case platform::VK_RIGHT: offset.x += kGridStep; break;
        case platform::VK_DOWN: offset.y += kGridStep; break;
        default: break;
        }
        if (offset.x != grid->Offset.x || offset.y != grid->Offset.y)
            grid->SetOffset(offset);
    }
    return HOMMinigameEditorBase::OnKeyDown(key);
}

void HOMMinigameSwaplinksEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (!finished)
        OnPress(button, position);
}

void HOMMinigameSwaplinksEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (!finished && button == 0)
        OnLeftUp(position);
}

void HOMMinigameSwaplinksEditor::OnPress(int32_t button, const math::Vec2& point)
{
    if (button == 1) {
        OnRightClick(point);
        return;
    }
    if (button != 0)
        return;
    OnLeftDown(point);
    if (GetBrush())
        OnLeftClick(point);
    else
        OnClickNoBrush(point);
}

// Ctrl is tested before Alt, so both together turn the tile. The turn calls RotatePiece directly
// and does not ask CanPickPiece, so locked tiles turn too. In the plain click AddNodeAt is reached
// only when no tile was there to retype.
bool HOMMinigameSwaplinksEditor::OnClickNoBrush(const math::Vec2& point)
{
    if (input::IsCtrlDown()) {
        auto* piece = game.gridset ? static_cast<SWAPPIECE_INFO*>(game.gridset->GetItemAt(point)) : nullptr;
        if (!piece)
            return false;
        game.RotatePiece(piece);
        return true;
    }
    if (input::IsAltDown())
        return game.ToggleLockAt(point);
    return game.CycleNodeTypeAt(point) || game.AddNodeAt(point);
}

bool HOMMinigameSwaplinksEditor::OnRightClick(const math::Vec2& point)
{
    // A brush hears the click as well; the tile under the point goes.
    EditorMain::OnRightClick(point);
    return game.RemoveNodeAt(point);
}

void HOMMinigameSwaplinksEditor::OnWheel(int32_t delta, const math::Vec2& point)
{
    if (finished)
        return;
    EditorMain::OnWheel(delta);
    const auto* piece = game.gridset ? static_cast<const SWAPPIECE_INFO*>(game.gridset->GetItemAt(point)) : nullptr;
    if (!piece || !piece->item)
        return;
    // One layer per wheel event, however large delta is; Save writes the layer with the tile.
    piece->item->SetLayer(piece->item->layer + (delta > 0 ? 1 : -1), true);
    if (game.room)
        game.room->SortItems(true);
}

} // namespace hom
