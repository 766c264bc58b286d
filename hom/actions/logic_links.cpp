/*
 * Gives the default answers of LogicLinks that need the popup classes or HOMItemPuzzle, which
 * keeps those headers out of logic_links.h.
 */
#include "hom/actions/logic_links.h"

#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/items/kinds/hom_item_puzzle.h"

namespace hom {

int32_t LogicLinks::CountOpenPopups() { return gameflow::PopupLink::Current().CountOpen(); }

bool LogicLinks::IsPuzzleSolved(HOMItem* item)
{
    // The cast gives null for a null item and for other item types; both count as unsolved.
    auto* puzzleItem = dynamic_cast<HOMItemPuzzle*>(item);
    return puzzleItem && puzzleItem->IsSolved();
}

bool LogicLinks::IsPopupShown(const std::string& name)
{
    const gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(name, false, false);
    return popup && popup->IsVisible() && !popup->root->HasMovers();
}

} // namespace hom
