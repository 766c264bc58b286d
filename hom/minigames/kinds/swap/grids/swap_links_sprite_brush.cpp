#include "hom/minigames/kinds/swap/grids/swap_links_sprite_brush.h"

#include "editor/editor_spriteset.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"

namespace hom {

SwapLinksSpriteBrush::SwapLinksSpriteBrush(HOMMinigameSwaplinksEditor& editor, const std::string& brushName,
                                           int32_t type)
    : EditorBrush(&editor, brushName, std::string()), owner(editor), nodeType(type)
{
    // The panel offers the sprites the editor's sprite scripts list; the
    // name picked is the picture the tile type takes.
    editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(this, "Sprites");
    for (const std::string& script : owner.spriteSets)
        panel->LoadSpriteScript(script, false);
}

void SwapLinksSpriteBrush::OnSpriteChosen(const std::string& sprite)
{
    owner.game.SetNodeSprite(nodeType, sprite);
    done = true;
}

} // namespace hom
