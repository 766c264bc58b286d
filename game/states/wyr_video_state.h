#pragma once
// The game's full-screen video state, "video" on "ui/video_screen.ui". Entered
// without a video of its own it plays the teaser of the edition the player
// has ("teaser_survey_ce" in the collector's edition, else
// "teaser_survey_se"), and once the teaser has played the program ends. A
// video handed over by the play-video action, with a state to return to,
// leads back to that state as the framework's video state does.
#include <string>

#include "hom/video/hom_video_state.h"

class WyrVideoState : public HOMVideoState {
public:
    static constexpr const char* kScreenFile = "ui/video_screen.ui";
    static constexpr const char* kCollectorsTeaser = "teaser_survey_ce";
    static constexpr const char* kStandardTeaser = "teaser_survey_se";
    // Appended to a name the default player refuses: the cutscene-video kind.
    static constexpr const char* kRetryKind = "[video]";
    static constexpr const char* kTransition = "fade";

    explicit WyrVideoState(camera::FbCamera* camera);

    void OnEnter() override;
    std::string GetStateTransitionName() override { return kTransition; }
    // Back to the asking state when there is one; else the program ends.
    void GoToNextState() override;

    // Plays the name, or, when it is refused, the name as a cutscene video.
    bool PlayWithRetry(const std::string& name);
    // The teaser for the application's edition.
    static std::string TeaserName();
};
