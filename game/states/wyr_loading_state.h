#pragma once
// The game's loading screen: the engine's loading state, with the bar
// measured against the units the last start counted (53 on the first
// start) and the screen fading in over a second as preloading begins. Its
// text panel ("panel_loadingtext") slides up and its bar panel
// ("panel_loadingbar") down once loading is complete; when both are out of
// sight the main menu follows directly. Either panel may be missing from
// the layout. Once the game's states exist it prepares the intro from its
// screen as last drawn and hands it to the menu, which plays it.
#include <memory>

#include "engine/gameflow/loading/loading_state.h"

namespace ui {
class UIStdSlidingPanel;
class UIWidget;
} // namespace ui

class WyrLoadTransition;

class WyrLoadingState : public gameflow::LoadingState {
public:
    static constexpr const char* kTextPanel = "panel_loadingtext";
    static constexpr const char* kBarPanel = "panel_loadingbar";
    static constexpr float kSlideTime = 0.33f;
    static constexpr int32_t kDefaultUnits = 53;

    explicit WyrLoadingState(camera::FbCamera* camera);
    ~WyrLoadingState() override;

    // Once loading is complete: the panels' slide, then the main menu.
    void Tick(float dt) override;
    int32_t DefaultUnitTotal() const override { return kDefaultUnits; }
    float PreloadFadeTime() const override { return 1.0f; }
    bool UsesUnitFile() const override { return true; }
    // The engine's screen, with both panels put in their shown place.
    void SetupUI() override;
    // Both panels start sliding out.
    void OnLoadingComplete() override;
    // The application's states, then the intro handed to the menu.
    void OnLoaded() override;
    // Lasts while the application has steps of its hand-over to do ahead
    // of it, one a frame (GameApp::PrepareOnLoaded), then one frame more in
    // which the intro takes its render targets.
    bool StepPhase3() override;
    // The hand-over's tick only: in phase 3 the main loop runs and draws
    // every frame, so the progress hook need not redraw the screen then.
    bool IsHandingOver() const override { return phase == 4 || phase == 5; }

    // Null when the layout has no such panel, and after the hand-over.
    ui::UIStdSlidingPanel* TextPanel() const { return textPanel_.get(); }
    ui::UIStdSlidingPanel* BarPanel() const { return barPanel_.get(); }
    bool HandedOver() const { return handedOver_; }
    // The intro made ahead of the hand-over; null before and after.
    const WyrLoadTransition* PreparedIntro() const { return intro_.get(); }

private:
    // A panel on the root's child of that name, shown, sliding towards the
    // side when it goes; null without the child.
    std::unique_ptr<ui::UIStdSlidingPanel> AttachPanel(const char* name, int32_t side);

    std::unique_ptr<ui::UIStdSlidingPanel> textPanel_;
    std::unique_ptr<ui::UIStdSlidingPanel> barPanel_;
    bool handedOver_ = false;
    bool appPrepared_ = false;
    // Made in phase 3, set up and handed to the menu in the hand-over.
    std::unique_ptr<WyrLoadTransition> intro_;
};
