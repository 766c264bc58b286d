#pragma once
// How the actions and the minigames reach the videos: the play-video action
// hands its video to the policy object's video state and switches to it;
// the start-video-overlay action and a minigame's hint video push a video
// overlay over a room. The policy object installs the links at its data
// stage and takes them out at shut-down.
#include <string>

#include "hom/actions/kinds/overlay_action_links.h"

namespace hom {

class HOMMinigameBase;
class HOMRoom;
class HOMVideoOverlay;

class HOMVideoActionLinks : public VideoActionLinks {
public:
    static HOMVideoActionLinks& Get();

    bool PlayVideo(const std::string& name, const std::string& returnState) override;
    bool StartVideoOverlay(HOMRoom* room, const std::string& name, const std::string& type) override;
};

// A video overlay loaded with the type, embedded in the room when given and
// pushed, blocking, without animation or backdrop; with a minigame, the
// minigame hears of its end. Null (nothing pushed) when it does not load.
HOMVideoOverlay* PushVideoOverlay(HOMRoom* room, const std::string& name, const std::string& type,
                                  HOMMinigameBase* minigame = nullptr);
// The minigame's hint video over its room; the overlay tells the minigame
// when it ends.
HOMVideoOverlay* StartMinigameHintVideo(HOMMinigameBase& minigame, const std::string& video, const std::string& type);
// Closes it without telling the minigame, which has let go of it.
void CloseMinigameHintVideo(HOMVideoOverlay* overlay);

void InstallVideoLinks(bool install);

} // namespace hom
