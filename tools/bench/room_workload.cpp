// The demo's first room, entered from the main menu as the play button
// enters it: the time to load the hall (the play state entered at once, its
// room loaded with every layer), then frames per second, CPU time and draw
// calls per frame while the hall idles with its inventory bar.
//
//   bench room                FRAMES (300) idle frames are timed
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_popup_manager.h"
#include "game/wyr_app.h"
#include "game/wyr_play_state.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case 0: { // waiting for the interactive menu, then into the hall
            if (Flow().GetCurrentStateName() != WyrApp::kMainMenuState || Flow().IsChanging() ||
                gameflow::UIPopupManager::Get().GetTopPopup())
                break;
            const double start = bench::Seconds(CLOCK_MONOTONIC);
            Flow().JumpToState(WyrPlayState::kName);
            const double seconds = bench::Seconds(CLOCK_MONOTONIC) - start;
            auto* play = dynamic_cast<WyrPlayState*>(Flow().GetCurrentState());
            if (!play || !play->currentRoom) {
                std::fprintf(stderr, "room: the play state has no room\n");
                bench::QuitGame();
                break;
            }
            std::printf("room %s load: %.3f s\n", WyrPlayState::kFirstRoom, seconds);
            idle_.Start();
            phase_ = 1;
            break;
        }
        case 1: // the hall idles
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idle_.Print();
            phase_ = 2;
            bench::QuitGame();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == 2; }

private:
    uint32_t idleFrames_;
    int phase_ = 0;
    bench::FrameStretch idle_{"room", "hall idle"};
};

int RunRoom(const std::vector<std::string>&)
{
    Meter meter(bench::FramesToTime(300));
    return bench::RunGameMetered("room", meter,
                                 [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
}

const bench::Registrar kRoom("room", "the demo's hall: time to load it, idle frames with the inventory bar", &RunRoom);

} // namespace
