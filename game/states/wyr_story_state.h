#pragma once
// The demo's story screen: plays the pages of "storyboard/intro.lua" in
// the story panel, with the panel's buttons turning the pages, and fades
// back to the main menu once the story has finished. The panel comes and
// goes through the story panel animation the game installs.
#include <memory>

#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/gameflow/ui_state.h"

class WyrStoryState : public gameflow::UIState {
public:
    static constexpr const char* kStoryFile = "storyboard/intro.lua";
    static constexpr const char* kFirstPage = "dawn";
    static constexpr const char* kNextState = "mainmenu";
    static constexpr const char* kBlankPage = "storyboard/blank.png";

    explicit WyrStoryState(camera::FbCamera* camera);

    void OnEnter() override;
    void OnExit() override;
    void Tick(float dt) override;
    // The pages behind the story panel.
    bool RenderBehindUI() override;

    gameflow::Storyboard* GetStoryboard() const { return story_.get(); }

private:
    void OnNext(int32_t event, ui::UIWidget* widget);
    void OnPrev(int32_t event, ui::UIWidget* widget);
    void OnSkip(int32_t event, ui::UIWidget* widget);

    std::unique_ptr<gameflow::Storyboard> story_;
    bool leaving_ = false;
};
