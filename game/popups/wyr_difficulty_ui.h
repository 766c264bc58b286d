#pragma once
// The difficulty choice, the popup "difficulty" ("ui/difficulty.ui"): three
// buttons, a line that describes the level under the pointer and, in the
// collector's edition, a box that keeps the achievements on. Opened with
// "change" from the settings it only changes the profile's level, counting
// the changes and keeping the level the player began on; opened for a new
// game it sets the level and the achievements switch and starts the game.
// The policy object makes it; the popup container owns it. Main thread only.
#include <cstdint>
#include <string>

#include "engine/ui/widget_refs.h"
#include "hom/overlays/hom_popup_container.h"

class WyrDifficultyUI : public hom::HOMUIPopup {
public:
    static constexpr const char* kName = "difficulty";
    static constexpr const char* kChangeArgument = "change";
    // The profile's integer variables.
    static constexpr int32_t kDifficultyVar = 1;
    static constexpr int32_t kAchievementsOffVar = 29;
    static constexpr int32_t kChangeCountVar = 35;
    static constexpr int32_t kFirstDifficultyVar = 36;

    WyrDifficultyUI();

    std::string GetName() const override { return kName; }
    std::string GetCloseButtonName() const override { return "diff_cancel"; }
    // It opens over the settings too, which hold the front while they show.
    bool TakesFocus() override { return true; }
    void OnLoaded(ui::UIWidget* root) override;
    bool OnShow(const std::string& text, void* object) override;
    // The description of the button under the pointer.
    void Tick(float dt) override;

    void OnEasy() { Choose(0); }
    void OnNormal() { Choose(1); }
    void OnHard() { Choose(2); }
    // The achievements follow variable 29 in the collector's edition; then
    // the menu's start clip runs before play, or play starts at once.
    static void StartNewGame();

    ui::UIWidget* easy = nullptr;
    ui::UIWidget* normal = nullptr;
    ui::UIWidget* hard = nullptr;
    ui::UIWidget* description = nullptr;
    ui::UIWidget* achievementsBox = nullptr;
    bool changeMode = false;

private:
    void Choose(int32_t difficulty);
    ui::WidgetRefs widgetRefs_;
};
