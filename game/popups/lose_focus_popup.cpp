/*
 * Registers the notice with the engine only when it is first needed and passes its showing and
 * hiding to the overlay manager.
 */
#include "game/popups/lose_focus_popup.h"

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "hom/overlays/hom_popup_manager.h"

gameflow::UIPopup* LoseFocusPopup::Get()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // A popup already known under its name is returned as it is, so the callback and the modal
    // flag are set once per registration.
    if (gameflow::UIPopup* known = popups.FindPopup(kName, false, false))
        return known;
    gameflow::UIPopup* popup = popups.RegisterPopup(kLayout, "");
    if (!popup || !popup->root) {
        LOG_MSG(util::MSG_ERROR, "lose_focus_popup") << "The notice " << kLayout << " does not load";
        return nullptr;
    }
    popup->root->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) { OnClick(); });
    // The panels beneath stop while it shows.
    popup->modal = true;
    return popup;
}

void LoseFocusPopup::Show()
{
    // The free check comes first: while another popup is open the request is dropped, not kept for
    // later, and nothing gets registered.
    if (HOMPopupManager::Get().IsPopupFree() && Get())
        HOMPopupManager::Get().ShowUIPopup(kName, false, false);
}

void LoseFocusPopup::OnClick() { HOMPopupManager::Get().HideUIPopup(kName, false); }
