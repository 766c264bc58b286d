/*
 * Stands in for the popup manager with plain interface panels. RegisterPopup loads a panel hidden
 * and records its name in popups_, and the other popup methods reach panels through FindPopup,
 * which accepts recorded names only. Buttons bound by AddTransitionWidget come back through the
 * static OnTransitionWidget, which hides the popup and then changes the game state.
 */
#include "engine/app/settings_link.h"

#include <algorithm>

#include "engine/app/absent_service.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"

namespace app {

namespace {

bool SameName(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

} // namespace

ui::UIWidget* SettingsLink::RegisterPopup(const std::string& layout, const std::string& /*closeWidget*/)
{
    ui::UIWidget* root = ui::UIManager::Get().LoadPanel(layout);
    if (!root)
        return nullptr;
    root->SetVisible(false);
    const std::string& name = root->GetName();
    // The recorded name is the root widget's own, not the layout's file name. Registering
    // "Options" and later "OPTIONS" leaves one entry, since case is ignored.
    if (std::none_of(popups_.begin(), popups_.end(), [&](const std::string& known) { return SameName(known, name); }))
        popups_.push_back(name);
    return root;
}

// A panel has no layers or back key; a modal one keeps the pointer from
// the panels below it.
void SettingsLink::SetPopupOptions(const std::string& popup, const PopupOptions& options)
{
    if (ui::UIWidget* root = FindPopup(popup, false))
        root->blockAll = options.modal;
}

ui::UIWidget* SettingsLink::ShowPopup(const std::string& popup)
{
    ui::UIWidget* root = FindPopup(popup, true);
    if (root)
        root->SetVisible(true);
    return root;
}

void SettingsLink::HidePopup(const std::string& popup)
{
    if (ui::UIWidget* root = FindPopup(popup, false))
        root->SetVisible(false);
}

// A panel the interface manager knows but that was never registered here is not returned. A
// registered name can still give null when the manager no longer finds the panel.
ui::UIWidget* SettingsLink::FindPopup(const std::string& popup, bool bringToFront)
{
    if (std::none_of(popups_.begin(), popups_.end(), [&](const std::string& known) { return SameName(known, popup); }))
        return nullptr;
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* root = manager.FindPanel(popup);
    if (root && bringToFront)
        manager.BringToFront(root);
    return root;
}

void SettingsLink::AddTransitionWidget(const std::string& popup, const std::string& widget, const std::string& state)
{
    ui::UIWidget* root = FindPopup(popup, false);
    ui::UIWidget* button = root ? root->FindChild(widget) : nullptr;
    if (!button)
        return;
    // The button keeps a raw pointer to this record. Holding each record by unique_ptr keeps its
    // address fixed when the vector grows; storing the records by value would break the earlier
    // buttons.
    transitions_.push_back(std::make_unique<Transition>(Transition{this, popup, state}));
    button->SetEventCallback(ui::kEventLmbRelease, transitions_.back().get(), &SettingsLink::OnTransitionWidget);
}

void SettingsLink::OnTransitionWidget(void* transition, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const auto* change = static_cast<const Transition*>(transition);
    change->link->HidePopup(change->popup);
    gameflow::GameFlowManager::Get().ChangeState("", change->state, "", {});
}

void SettingsLink::SwitchLanguage(const std::string& language)
{
    NoteServiceAbsent("language switch");
    // The name is stored in lower case, "German" as "german"; without a save store nothing is
    // written.
    if (GameRMS* store = GameApp::GetRMS())
        store->SetLanguage(util::ToLower(language));
}

} // namespace app
