/*
 * Fills the notice with the message and picture of one area at each show, then hands it to the
 * overlay manager. Show goes through Get, which registers the popup and wires its buttons when the
 * engine does not know it yet. Both button handlers hide the notice, and one of them then asks for
 * the map.
 */
#include "game/popups/map_unlock_popup.h"

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "game/states/wyr_map_state.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/hom_popup_manager.h"

gameflow::UIPopup* MapUnlockPopup::Get()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    if (gameflow::UIPopup* known = popups.FindPopup(kName, false, false))
        return known;
    gameflow::UIPopup* popup = popups.RegisterPopup(kLayout, "");
    if (!popup || !popup->root) {
        LOG_MSG(util::MSG_ERROR, "map_unlock_popup") << "The notice " << kLayout << " does not load";
        return nullptr;
    }
    // Each button is looked up by itself, so a layout that lacks one still gives a usable popup.
    if (ui::UIWidget* go = popup->root->FindChild("gomap_btn"))
        go->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) { OnGoMap(); });
    if (ui::UIWidget* cancel = popup->root->FindChild("cancel_btn"))
        cancel->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) { OnCancel(); });
    return popup;
}

void MapUnlockPopup::Show(const std::string& area, const std::string& text)
{
    gameflow::UIPopup* popup = Get();
    // Get has already logged the failed load, so this leaves quietly.
    if (!popup)
        return;
    if (ui::UIWidget* message = popup->root->FindChild("message_txt"))
        message->SetText(text);
    if (ui::UIWidget* icon = popup->root->FindChild("map_icon")) {
        const hom::MapAreaInfo* info = area.empty() ? nullptr : hom::HOMMapAreaData::Get().Find(area);
        // The image is set even when no area was found, because the popup is reused and would
        // otherwise keep the picture of the notice before.
        icon->SetImage(0, info ? info->Icon : std::string());
    }
    HOMPopupManager::Get().ShowUIPopup(kName, false, false);
}

void MapUnlockPopup::OnGoMap()
{
    HOMPopupManager::Get().HideUIPopup(kName, false);
    // The notice itself holds the room busy until it has gone, which the
    // map's guarded opening would refuse: the request waits for it instead.
    WyrMapState::RequestMap(true);
}

void MapUnlockPopup::OnCancel() { HOMPopupManager::Get().HideUIPopup(kName, false); }
