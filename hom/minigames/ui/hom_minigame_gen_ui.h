#pragma once
// The generic minigame panel ("default", "ui_generic"): close, skip and
// reset buttons, a progress bar and the active area that bounds the play
// area; every classic interface derives from it. A panel that is off screen
// when the interface binds it (one loaded for the minigame alone) is shown
// while the interface serves its minigame and hidden again when it closes. The panel that also shows
// the minigame's messages in a prompt ("ui_simonsays"). Widgets are found
// by the names the policy object gives; a missing one disables only what
// it serves. Main thread only.
#include "engine/ui/ui_widget.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/ui/minigame_confirm.h"

namespace ui {
class UIProgress;
}

namespace hom {

class HOMGenUI : public HOMMinigameUIBase {
public:
    HOMGenUI(HOMRoom* room, ui::UIWidget* panel);

    void Init() override;
    void Setup() override;
    void Close() override;
    void SetControlsLocked(bool locked) override;
    void OnItemCorrect(HOMItem* item) override;
    void OnItemWrong(HOMItem* item) override;

    virtual void ConfirmClose();
    virtual bool CanSkip() { return true; }
    virtual void ConfirmSkip();
    // At once, to the minigame's progress.
    virtual void UpdateProgressBar();

    // The buttons' handlers (left-button release).
    void OnCloseClicked(int32_t event, ui::UIWidget* widget);
    void OnSkipClicked(int32_t event, ui::UIWidget* widget);
    void OnResetClicked(int32_t event, ui::UIWidget* widget);

    ui::UIWidget* closeButton = nullptr;
    ui::UIWidget* skipButton = nullptr;
    ui::UIWidget* resetButton = nullptr;
    ui::UIWidget* playPanel = nullptr;
    ui::UIWidget* activeArea = nullptr;
    ui::UIProgress* progressBar = nullptr;

private:
    static void CloseConfirmed(void* self);
    static void SkipConfirmed(void* self);
    void CloseNow();
    void SkipNow();

    HOMMinigameConfirm confirm_;
    bool showsPanel_ = false;
};

class HOMSimonSaysUI : public HOMGenUI {
public:
    using HOMGenUI::HOMGenUI;
    bool ShowsMessages() override { return true; }
    // The engine's prompt: the caption, the text and an "OK_TXT" button.
    void ShowMessage(const std::u16string& text, const std::u16string& caption) override;
};

} // namespace hom
