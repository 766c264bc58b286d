#pragma once
// The game state that plays one video over the whole screen (intro and
// story videos, and any video an action asks for), without a room. It shows
// the video's subtitles line by line, offers a skip button, silences the
// music while it runs, shows the video's story summary when the player
// skips one that has a row in "infos/story_summary.lua", and then switches
// back to the state named as next. The game registers it as "video"; the
// play-video action hands it the video and the state to return to.
#include <memory>
#include <string>

#include "hom/game_state/hom_game_state.h"

class HOMVideoWrapper;

namespace cutscene {
class CutsceneSubtitle;
}

namespace ui {
class UIWidget;
}

class HOMVideoState : public hom::HOMGameState {
public:
    static constexpr const char* kStateName = "video";
    static constexpr const char* kSubtitlesWidget = "subtitles_text";
    static constexpr const char* kSkipWidget = "skip_btn";
    static constexpr const char* kAreaWidget = "video_area";
    static constexpr const char* kSummaryPopup = "story_summary";

    HOMVideoState(const std::string& stateName, camera::FbCamera* camera, const std::string& file);
    ~HOMVideoState() override;

    void OnEnter() override;
    void OnExit() override;
    void RenderWorld() override;
    std::string GetName() const override { return stateName; }
    bool GoToRoom(const std::string& /*name*/) override { return false; }
    void OnTick(float dt, bool flag) override;
    bool TicksAchievements() override { return false; }
    bool CanSave() override { return false; }
    bool UsesCutsceneBars() override { return false; }
    bool TracksCheckpoints() override { return false; }
    bool WatchesPrerequisites() override { return false; }
    bool UsesAmbientSFX() override { return false; }

    // "name" or "name[kind]"; true when the video started.
    virtual bool PlayVideo(const std::string& specification);
    virtual void OnSkipEvent(int32_t event);
    virtual void GoToNextState();
    virtual void LoadUI();
    // Opens the story-summary popup of the video; false without a row.
    virtual bool ShowStorySummary();
    virtual void OnVideoStarted() {}
    virtual bool FadesMusic() { return true; }
    virtual bool HasSubtitles() { return subtitlesWidget != nullptr; }

    std::unique_ptr<HOMVideoWrapper> wrapper;
    ui::UIWidget* subtitlesWidget = nullptr;
    ui::UIWidget* skipWidget = nullptr;
    ui::UIWidget* videoArea = nullptr;
    float time = -1.0f;
    bool done = false;
    bool skipped = false;
    bool uiPending = true;
    bool endRequested = false;
    bool summaryShown = false;
    std::string videoName;
    // The state the video returns to; the play-video action sets it.
    std::string returnState;
    // The video's lines of "infos/subtitles.lua" in the subtitles widget;
    // made at the first video with that widget.
    std::unique_ptr<cutscene::CutsceneSubtitle> subtitles;

private:
    // The wrapper goes, and the subtitles stop.
    void ReleaseWrapper();
    // The video is over: the finished notice and the switch back.
    void Finish();
    static void OnSkipButton(void* state, int32_t event, ui::UIWidget* widget);
};
