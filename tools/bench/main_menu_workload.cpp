// The demo game's main menu, started as a player starts it (boot pages and
// loading not skipped): the time from start to the interactive menu, then
// frames per second, CPU time and draw calls per frame while the menu idles
// and while the settings popup animates in over it; the processor cores the
// idle menu keeps busy over ten seconds of the real frame loop (its sleeps
// included), and the frames drawn a second, three times: with its idle clip
// playing, with the clip's picture standing (its stream paused), and with
// nothing moving (the corner's clips standing too), all moving again for the
// popup; then the floors those frames are compared with, an empty frame and
// one full-window picture per frame drawn by the same renderer.
//
//   bench mainmenu            FRAMES (300) idle frames and floor frames are timed
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "platform/d3d9/device.h"
#include "game/states/wyr_main_menu_state.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/screen_floors.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

bool FrameDrawn()
{
    auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
    return graphics && graphics->Device() && graphics->Device()->SentGlDraws() > 0;
}

// Every playing video stream's picture stands where it is; the streams
// paused here.
std::vector<TheoraStream*> PauseStreams()
{
    std::vector<TheoraStream*> paused;
    if (Graphics* graphics = Graphics::Get())
        for (TheoraStream* stream : graphics->videoStreams)
            if (stream->HoldsClip() && !stream->IsPaused()) {
                stream->SetPaused(true);
                paused.push_back(stream);
            }
    return paused;
}

// A video widget with a set of clips: the one it plays stands at its last
// frame and no other follows while the set is put aside in `kept`.
void PutSetAside(ui::UIWidget* widget, std::vector<std::string>& kept)
{
    auto* video = dynamic_cast<ui::UIVideoWidget*>(widget);
    if (!video)
        return;
    kept.swap(video->animSet.names);
    video->animSet.names.clear();
    video->SkipToEnd();
}

// The set put aside comes back: its next clip follows after its pause.
void TakeSetBack(ui::UIWidget* widget, std::vector<std::string>& kept)
{
    if (auto* video = dynamic_cast<ui::UIVideoWidget*>(widget); video && !kept.empty())
        video->animSet.names.swap(kept);
}

// The menu's cores while it rests as a player leaves it.
struct Rest {
    const char* what;
    double wall = 0, cpu = 0;
    uint32_t frames = 0, drawn = 0;

    void Start()
    {
        wall = bench::Seconds(CLOCK_MONOTONIC);
        cpu = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
        frames = drawn = 0;
    }
    // True once the rest has lasted its time, and printed.
    bool Count(double seconds)
    {
        ++frames;
        drawn += FrameDrawn() ? 1 : 0;
        const double passed = bench::Seconds(CLOCK_MONOTONIC) - wall;
        if (passed < seconds)
            return false;
        const double used = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
        std::printf("mainmenu idle %s for %.0f s: cores=%.3f fps=%.1f drawn/s=%.1f\n", what, passed, used / passed,
                    frames / passed, drawn / passed);
        return true;
    }
};

// Runs the flow as the program does and measures around it, frame by frame.
class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kWaiting: // waiting for the interactive menu
            if (Flow().GetCurrentStateName() == WyrMainMenuState::kName && !Flow().IsChanging() &&
                !gameflow::UIPopupManager::Get().GetTopPopup()) {
                std::printf("mainmenu start to interactive menu: %.2f s\n", bench::Seconds(CLOCK_MONOTONIC) - start_);
                idle_.Start();
                phase_ = kIdle;
            }
            break;
        case kIdle: // the menu idles
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idleCpuMs = idle_.Print();
            playing_.Start();
            phase_ = kResting;
            break;
        case kResting: // the menu rests as a player leaves it
            if (!playing_.Count(kRestSeconds))
                break;
            pausedStreams_ = PauseStreams();
            standing_.Start();
            phase_ = kStanding;
            break;
        case kStanding: // its idle clip's picture stands
            if (!standing_.Count(kRestSeconds))
                break;
            if (WyrMainMenuState* menu = Menu())
                PutSetAside(menu->FindWidget(kCorner), cornerClips_);
            still_.Start();
            phase_ = kStill;
            break;
        case kStill: { // and the corner's too
            if (!still_.Count(kRestSeconds))
                break;
            for (TheoraStream* stream : pausedStreams_)
                stream->SetPaused(false);
            if (WyrMainMenuState* menu = Menu())
                TakeSetBack(menu->FindWidget(kCorner), cornerClips_);
            if (GameApp* app = GameApp::Get(); app && app->settings)
                app->settings->ShowSettingsScreen();
            popup_.Start();
            phase_ = kPopup;
            break;
        }
        case kPopup: { // the popup animates in
            gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
            const gameflow::UIPopup* top = popups.GetTopPopup();
            popup_.Count();
            if (top && popups.IsRootMoving(top) && popup_.frames < 100000)
                break;
            popupCpuMs = popup_.Print();
            phase_ = kDone;
            bench::QuitGame();
            break;
        }
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

    double idleCpuMs = 0, popupCpuMs = 0;

private:
    enum Phase { kWaiting, kIdle, kResting, kStanding, kStill, kPopup, kDone };
    static constexpr double kRestSeconds = 10.0;
    // The menu's corner decoration, a set of clips with pauses between them.
    static constexpr const char* kCorner = "MenuCorner";

    static WyrMainMenuState* Menu()
    {
        return dynamic_cast<WyrMainMenuState*>(Flow().Find(WyrMainMenuState::kName));
    }

    const double start_ = bench::Seconds(CLOCK_MONOTONIC);
    uint32_t idleFrames_;
    int phase_ = kWaiting;
    Rest playing_{"with its clip playing"};
    Rest standing_{"with its clip standing"};
    Rest still_{"with nothing moving"};
    std::vector<TheoraStream*> pausedStreams_;
    std::vector<std::string> cornerClips_;
    bench::FrameStretch idle_{"mainmenu", "idle"};
    bench::FrameStretch popup_{"mainmenu", "popup animating"};
};

int RunMainMenu(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    Meter meter(frames);
    const int code = bench::RunGameMetered(
        "mainmenu", meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    if (code != 0)
        return code;
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors("mainmenu", frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios("mainmenu", "idle", meter.idleCpuMs, *floors);
    bench::PrintFloorRatios("mainmenu", "popup animating", meter.popupCpuMs, *floors);
    return 0;
}

const bench::Registrar kMainMenu("mainmenu",
                                 "the demo game's main menu: time to interactive, idle and popup frames, beside their floors",
                                 &RunMainMenu);

} // namespace
