// The demo's rooms as a player meets them: the time to load the hall (the
// play state entered from the main menu at once, its room loaded with every
// layer), then frames per second, CPU time and draw calls per frame while
// it idles with its inventory bar; then the same for the study, the garden
// and the gallery, each entered as a door enters it, with the time of the
// change of room: until the new room stands (the old one saved and released, the new
// one loaded under the room transition) and until the transition is over.
//
//   bench room                FRAMES (300) idle frames are timed per room
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_popup_manager.h"
#include "game/wyr_app.h"
#include "game/wyr_play_state.h"
#include "hom/rooms/hom_room.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

// The rooms after the first, in the order the doors lead.
constexpr const char* kNextRooms[] = {"study", "garden", "gallery"};
constexpr size_t kRoomCount = 1 + sizeof(kNextRooms) / sizeof(kNextRooms[0]);

class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu: // waiting for the interactive menu, then into the hall
            if (Flow().GetCurrentStateName() != WyrApp::kMainMenuState || Flow().IsChanging() ||
                gameflow::UIPopupManager::Get().GetTopPopup())
                break;
            EnterFirstRoom();
            break;
        case kIdle:
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idle_.Print();
            if (room_ + 1 == kRoomCount) {
                phase_ = kDone;
                bench::QuitGame();
                break;
            }
            ChangeRoom(kNextRooms[room_]);
            break;
        case kChanging: { // the room changes under its transition
            WyrPlayState* play = Play();
            if (!play) {
                Fail("the play state was left");
                break;
            }
            const double now = bench::Seconds(CLOCK_MONOTONIC);
            if (swap_ < 0.0 && play->currentRoom && play->currentRoom->GetName() == target_)
                swap_ = now - changeStart_;
            if (swap_ < 0.0 || play->IsRoomChangePending())
                break;
            std::printf("room change to %s: %.3f s until it stands, %.3f s with its transition\n", target_.c_str(),
                        swap_, now - changeStart_);
            StartIdle();
            break;
        }
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

private:
    enum Phase { kMenu, kIdle, kChanging, kDone };

    static WyrPlayState* Play() { return dynamic_cast<WyrPlayState*>(Flow().GetCurrentState()); }

    void EnterFirstRoom()
    {
        const double start = bench::Seconds(CLOCK_MONOTONIC);
        Flow().JumpToState(WyrPlayState::kName);
        const double seconds = bench::Seconds(CLOCK_MONOTONIC) - start;
        WyrPlayState* play = Play();
        if (!play || !play->currentRoom) {
            Fail("the play state has no room");
            return;
        }
        std::printf("room %s load: %.3f s\n", WyrPlayState::kFirstRoom, seconds);
        target_ = WyrPlayState::kFirstRoom;
        StartIdle();
    }

    // As a door's GO_ROOM asks for it: the change starts on the next tick.
    void ChangeRoom(const char* name)
    {
        target_ = name;
        ++room_;
        swap_ = -1.0;
        changeStart_ = bench::Seconds(CLOCK_MONOTONIC);
        Play()->SetNextRoom(name, 0.0f, true);
        phase_ = kChanging;
    }

    void StartIdle()
    {
        idleName_ = target_ + " idle";
        idle_ = bench::FrameStretch{"room", idleName_.c_str()};
        idle_.Start();
        phase_ = kIdle;
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "room: %s\n", why);
        phase_ = kDone + 1;
        bench::QuitGame();
    }

    uint32_t idleFrames_;
    int phase_ = kMenu;
    size_t room_ = 0;
    std::string target_;
    std::string idleName_;
    double changeStart_ = 0.0, swap_ = -1.0;
    bench::FrameStretch idle_{"room", ""};
};

int RunRoom(const std::vector<std::string>&)
{
    Meter meter(bench::FramesToTime(300));
    return bench::RunGameMetered("room", meter,
                                 [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
}

const bench::Registrar kRoom("room",
                             "the demo's hall, study, garden and gallery: load or change time, idle frames with the inventory bar",
                             &RunRoom);

} // namespace
