#pragma once
// The bonus menu "bonus_ce": six buttons, each opening the viewer of one
// kind of bonus content (or the strategy guide). Loading its layout reads
// the bonus tables and creates and registers the viewers and the purchase
// popup, which enables their kinds. After a replayed cutscene or minigame
// the menu reopens the list the replay was started from. The game derives
// its own menu from it.
#include <cstdint>
#include <string>

#include "hom/bonus/hom_ce_popup_base.h"

namespace hom {

class HOMCEBonusUI : public HOMCEPopupBase {
public:
    static constexpr const char* kName = "bonus_ce";
    static constexpr const char* kWallpaperList = "wallpaper_ce";
    static constexpr const char* kConceptArtList = "concept_art_ce";
    static constexpr const char* kSoundtrackPlayer = "soundtrack_ce";
    static constexpr const char* kCutsceneList = "cutscene_list";
    static constexpr const char* kMinigameList = "minigame_list";
    // The text a list is shown with to list every entry as open.
    static constexpr const char* kCheatText = "cheat";

    std::string GetName() const override { return kName; }
    void OnLoaded(ui::UIWidget* root) override;
    // The cached currency balances are read again.
    bool OnShow(const std::string& text, void* object) override;
    // Shows the menu, then reopens the list a replay came from.
    void Show(const std::string& text, void* object) override;
    virtual void OnBeforeShow();

    // The viewers, each registered with the popup container as the layout
    // loads; null for a kind this menu has no viewer for.
    virtual HOMUIPopup* CreateWallpaperList();
    virtual HOMUIPopup* CreateWallpaperViewer();
    virtual HOMUIPopup* CreateConceptArtList();
    virtual HOMUIPopup* CreateConceptArtViewer();
    virtual HOMUIPopup* CreateSoundtrackPlayer();
    virtual HOMUIPopup* CreateMinigameList();
    virtual HOMUIPopup* CreatePurchasePopup();
    // The game registers its cutscene list here.
    virtual void CreateCutsceneList() {}

    virtual void OnGuideButton();
    virtual void OnWallpaperButton();
    virtual void OnConceptArtButton();
    virtual void OnSoundtrackButton();
    virtual void OnCutsceneButton();
    virtual void OnMinigameButton();
    virtual void RegisterViewers();

    virtual bool CanAccessContent(bool /*showMessage*/) { return true; }
    virtual bool CanOpenContent(int32_t /*kindId*/, bool /*showMessage*/) { return true; }
    virtual bool ShowMessage(const std::string& textKey, const std::string& titleKey);
    virtual bool IsGuideEnabled() { return false; }
    virtual bool ReopensListAfterReplay() { return false; }
    virtual void OpenGuide() {}

private:
    // Opens kind k: the guide, or the named popup with the text.
    void OpenContent(int32_t kindId, const char* popupName, const std::string& text);
    // "cheat" while developer mode is on and Control is held.
    static std::string ListText();
};

} // namespace hom
