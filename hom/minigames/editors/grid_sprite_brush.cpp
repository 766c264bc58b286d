#include "hom/minigames/editors/grid_sprite_brush.h"

#include "editor/editor_spriteset.h"
#include "engine/util/string_utils.h"
#include "hom/minigames/editors/hom_minigame_grid_editor.h"
#include "hom/minigames/kinds/grid/hom_minigame_grid.h"

GridSpriteBrush::GridSpriteBrush(HOMMinigameGridEditor& editor, const std::string& brushName, int32_t kind)
    : EditorBrush(&editor, brushName, std::string()), owner(editor), kindIndex(kind)
{
    editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(this, "Sprites");
    // The minigame may name several lists, separated by "|" or ",".
    const std::string lists = owner.grid.GetSpriteListFile();
    size_t start = 0;
    while (start <= lists.size()) {
        const size_t end = lists.find_first_of("|,", start);
        const std::string list = util::TrimLeft(util::TrimRight(lists.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (!list.empty() && panel)
            panel->LoadSpriteScript(list, false);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// A refused sprite leaves the kind's picture as it was; the minigame says why.
void GridSpriteBrush::OnEntrySelected(const std::string& entry)
{
    owner.grid.SetStateSprite(kindIndex, entry);
    done = true;
}
