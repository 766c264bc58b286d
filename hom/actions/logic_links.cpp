#include "hom/actions/logic_links.h"

#include "engine/gameflow/popup_link.h"
#include "engine/gameflow/ui_popup.h"
#include "engine/gameflow/ui_popup_manager.h"

namespace hom {

int32_t LogicLinks::CountOpenPopups() { return gameflow::PopupLink::Current().CountOpen(); }

bool LogicLinks::IsPopupShown(const std::string& name)
{
    const gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(name, false, false);
    return popup && popup->IsVisible() && !popup->root->HasMovers();
}

} // namespace hom
