#include "hom/minigames/kinds/swap/grids/swap_links_sprite_brush.h"

#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks.h"
#include "hom/minigames/kinds/swap/grids/hom_minigame_swaplinks_editor.h"

namespace hom {

SwapLinksSpriteBrush::SwapLinksSpriteBrush(HOMMinigameSwaplinksEditor& editor, const std::string& brushName,
                                           int32_t type)
    : EditorBrush(&editor, brushName, std::string()), owner(editor), nodeType(type)
{
    for (const std::string& entries : owner.spriteSets)
        owner.OpenSpriteSetPanel(this, entries);
}

void SwapLinksSpriteBrush::OnSpriteChosen(const std::string& sprite)
{
    owner.game.SetNodeSprite(nodeType, sprite);
    done = true;
}

} // namespace hom
