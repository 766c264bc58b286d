/*
 * Runs the bonus menu from layout load to opened viewer. Loading reads the content tables, then
 * registers the viewers, then connects the buttons. A button release goes through a static
 * forwarder to a virtual handler, and the handlers meet in OpenContent, which checks permission
 * and the kind's enabled flag before it shows a popup. Global flags set around a replay decide
 * whether showing the menu also opens a list on top.
 */
#include "hom/bonus/hom_ce_bonus_ui.h"

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/input/modifier_keys.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_concept_art_ui.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/bonus/hom_ce_minigame_list_ui.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/bonus/hom_ce_soundtrack_ui.h"
#include "hom/bonus/hom_ce_wallpapers_ui.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/developer_policy.h"

namespace hom {

namespace {

// Adapts a member function to the plain callback the widget takes. The call through the member
// pointer is still virtual, so a derived menu's override of a handler runs. The pointer passed as
// self must be a HOMCEBonusUI*, as the cast from void* cannot check it.
template <void (HOMCEBonusUI::*Step)()> void Forward(void* self, int32_t, ui::UIWidget*)
{
    (static_cast<HOMCEBonusUI*>(self)->*Step)();
}

struct MenuButton {
    const char* widget;
    ui::UIWidget::EventCallback::Function forward;
};

const MenuButton kButtons[] = {
    {"guide_btn", &Forward<&HOMCEBonusUI::OnGuideButton>},
    {"wallpaper_btn", &Forward<&HOMCEBonusUI::OnWallpaperButton>},
    {"conceptart_btn", &Forward<&HOMCEBonusUI::OnConceptArtButton>},
    {"soundtrack_btn", &Forward<&HOMCEBonusUI::OnSoundtrackButton>},
    {"cutscene_btn", &Forward<&HOMCEBonusUI::OnCutsceneButton>},
    {"minigame_btn", &Forward<&HOMCEBonusUI::OnMinigameButton>},
};

} // namespace

void HOMCEBonusUI::OnLoaded(ui::UIWidget* root)
{
    if (!root)
        return;
    // The menu may come up while the screen changes back from a replay.
    if (popup)
        popup->showDuringTransition = true;
    HOMCECurrencyManager::Get().LoadContentTables();
    RegisterViewers();
    // A layout may omit buttons: a name that is not found is skipped and the others still work.
    for (const MenuButton& button : kButtons)
        if (ui::UIWidget* widget = root->FindChild(button.widget))
            widget->SetEventCallback(ui::kEventLmbRelease, this, button.forward);
}

void HOMCEBonusUI::RegisterViewers()
{
    // The guide opens through OpenGuide and has no popup here whose loading could enable its kind,
    // so its flag is set directly.
    BonusContentEnumerator::Get().SetKindEnabled(kBonusGuide, IsGuideEnabled());
    HOMPopupContainer& container = HOMPopupContainer::Get();
    container.Register(CreateWallpaperList());
    container.Register(CreateWallpaperViewer());
    container.Register(CreateConceptArtList());
    container.Register(CreateConceptArtViewer());
    container.Register(CreateSoundtrackPlayer());
    container.Register(CreateMinigameList());
    container.Register(CreatePurchasePopup());
    CreateCutsceneList();
}

HOMUIPopup* HOMCEBonusUI::CreateWallpaperList() { return new HOMCEWallpapersUI; }
HOMUIPopup* HOMCEBonusUI::CreateWallpaperViewer() { return new HOMCEWallpaperPopupUI; }
HOMUIPopup* HOMCEBonusUI::CreateConceptArtList() { return new HOMCEConceptArtUI; }
HOMUIPopup* HOMCEBonusUI::CreateConceptArtViewer() { return new HOMCEConceptArtPopupUI; }
HOMUIPopup* HOMCEBonusUI::CreateSoundtrackPlayer() { return new HOMCESoundtrackUI; }
HOMUIPopup* HOMCEBonusUI::CreateMinigameList() { return new HOMCEMinigameListUI; }
HOMUIPopup* HOMCEBonusUI::CreatePurchasePopup() { return new HOMCEPurchaseUI; }

bool HOMCEBonusUI::OnShow(const std::string& /*text*/, void* /*object*/)
{
    HOMCECurrencyManager::Get().ResetBalances();
    return true;
}

void HOMCEBonusUI::Show(const std::string& text, void* object)
{
    // The menu goes up first, so that a list reopened by OnBeforeShow is shown after it.
    HOMCEPopupBase::Show(text, object);
    OnBeforeShow();
}

void HOMCEBonusUI::OnBeforeShow()
{
    if (g_bonusReturningFromReplay && ReopensListAfterReplay()) {
        const BonusContentEnumerator& kinds = BonusContentEnumerator::Get();
        // Cutscenes first: a flag left from both lists reopens this one.
        if (kinds.IsKindEnabled(kBonusCutscenes) && g_bonusCutsceneReplayStarted)
            HOMPopupContainer::Get().Show(kCutsceneList, "", nullptr);
        else if (kinds.IsKindEnabled(kBonusMinigames) && g_bonusMinigameReplayStarted)
            HOMPopupContainer::Get().Show(kMinigameList, "", nullptr);
    }
    // Cleared even when no list was reopened, so that a later ordinary opening of the menu is not
    // taken for a return from a replay. The two flags for started replays are left as they are.
    g_bonusReturningFromReplay = false;
}

void HOMCEBonusUI::OpenContent(int32_t kindId, const char* popupName, const std::string& text)
{
    // CanOpenContent comes first and may show its message even for a kind that is disabled.
    if (!CanOpenContent(kindId, true) || !BonusContentEnumerator::Get().IsKindEnabled(kindId))
        return;
    // The guide's handler passes a null popup name, so this branch must keep it away from Show.
    if (kindId == kBonusGuide)
        OpenGuide();
    else
        HOMPopupContainer::Get().Show(popupName, text, nullptr);
}

// Evaluated when the button is released, so Control has to be down at that moment. Without a
// policy object the text is empty.
std::string HOMCEBonusUI::ListText()
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode() && input::IsCtrlDown() ? kCheatText : "";
}

void HOMCEBonusUI::OnGuideButton() { OpenContent(kBonusGuide, nullptr, ""); }
void HOMCEBonusUI::OnWallpaperButton() { OpenContent(kBonusWallpapers, kWallpaperList, ""); }
void HOMCEBonusUI::OnConceptArtButton() { OpenContent(kBonusConceptArt, kConceptArtList, ""); }
void HOMCEBonusUI::OnSoundtrackButton() { OpenContent(kBonusSoundtrack, kSoundtrackPlayer, ""); }
void HOMCEBonusUI::OnCutsceneButton() { OpenContent(kBonusCutscenes, kCutsceneList, ListText()); }
void HOMCEBonusUI::OnMinigameButton() { OpenContent(kBonusMinigames, kMinigameList, ListText()); }

bool HOMCEBonusUI::ShowMessage(const std::string& textKey, const std::string& titleKey)
{
    // ShowPrompt takes the title before the text, the reverse of this method's own parameters. The
    // result is true when a prompt came up.
    return ShowPrompt(titleKey, textKey, kOkText, {}, false, true) != nullptr;
}

} // namespace hom
