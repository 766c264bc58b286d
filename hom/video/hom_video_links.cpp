/*
 * Connects the video actions and the minigames' hint videos to the two ways a video runs: as a
 * game state of its own, or as an overlay pushed on the popup stack. Each overlay started here
 * goes through PushVideoOverlay, and InstallVideoLinks puts both link objects in place or takes
 * them out.
 */
#include "hom/video/hom_video_links.h"

#include "engine/gameflow/game_flow_manager.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/minigame_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/video/hom_video_overlay.h"
#include "hom/video/hom_video_state.h"

namespace hom {

namespace {

// Runs from the overlay's destructor, thus at deletion and not already at Close.
void HintVideoClosed(HOMVideoOverlay* overlay, HOMMinigameBase* minigame)
{
    if (minigame)
        minigame->HintVideoEnded(overlay);
}

} // namespace

HOMVideoActionLinks& HOMVideoActionLinks::Get()
{
    static HOMVideoActionLinks links;
    return links;
}

bool HOMVideoActionLinks::PlayVideo(const std::string& name, const std::string& returnState)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    auto* state = dynamic_cast<HOMVideoState*>(policy ? policy->GetVideoState() : nullptr);
    if (!state) {
        LogUnavailable("A video state is", "play video '" + name + "'");
        return false;
    }
    if (!state->PlayVideo(name))
        return false;
    // Set only once the state has accepted the video, and before the switch, so that a refused
    // video leaves the old return state alone.
    state->returnState = returnState;
    gameflow::GameFlowManager::Get().ChangeState("", state->name, "", {});
    return true;
}

bool HOMVideoActionLinks::StartVideoOverlay(HOMRoom* room, const std::string& name, const std::string& type)
{
    return PushVideoOverlay(room, name, type) != nullptr;
}

HOMVideoOverlay* PushVideoOverlay(HOMRoom* room, const std::string& name, const std::string& type,
                                  HOMMinigameBase* minigame)
{
    // Owned here until it is pushed. On a failed load no callback is set yet, so deleting it tells
    // the minigame nothing.
    auto* overlay = new HOMVideoOverlay();
    if (!overlay->Load(name, type)) {
        delete overlay;
        return nullptr;
    }
    overlay->EmbedInRoom(room);
    if (minigame)
        overlay->SetCloseCallback(&HintVideoClosed, minigame);
    HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
    return overlay;
}

HOMVideoOverlay* StartMinigameHintVideo(HOMMinigameBase& minigame, const std::string& video, const std::string& type)
{
    return PushVideoOverlay(minigame.room, video, type, &minigame);
}

void CloseMinigameHintVideo(HOMVideoOverlay* overlay)
{
    if (!overlay)
        return;
    // The minigame closing it forgets it at once and may be gone before the
    // stack deletes the overlay: no call back to it.
    overlay->SetCloseCallback(nullptr, nullptr);
    overlay->Close("");
}

namespace {

class HOMHintVideos : public MinigameHintVideos {
public:
    HOMVideoOverlay* Start(HOMMinigameBase& minigame, const std::string& video, const std::string& type) override
    {
        return StartMinigameHintVideo(minigame, video, type);
    }
    void Close(HOMVideoOverlay* overlay) override { CloseMinigameHintVideo(overlay); }
};

} // namespace

void InstallVideoLinks(bool install)
{
    // Static because Install is handed its address, which must stay valid after this function
    // returns.
    static HOMHintVideos hintVideos;
    VideoActionLinks::Install(install ? &HOMVideoActionLinks::Get() : nullptr);
    MinigameHintVideos::Install(install ? &hintVideos : nullptr);
}

} // namespace hom
