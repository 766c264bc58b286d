// The demo's rooms as a player meets them: the time to load the hall (the
// play state entered from the main menu at once, its room loaded with every
// layer), then frames per second, CPU time and draw calls per frame while
// it idles with its inventory bar, every frame drawn (a still room would
// leave most frames out, which says nothing of what drawing it costs);
// then the same for each further room (with its draw calls and CPU time
// as multiples of the hall's),
// entered as a door enters it, with the time of the change of room: until
// the new room stands (the old one saved and released, the new one loaded
// under the room transition) and until the transition is over, and the
// frames of the transition once the new room stands. Last, in the study,
// the chest's hidden-object scene opened: its idle frames, then the frames
// while every item still to find flies to the list. Beside them, the floors:
// an empty frame and one full-window picture per frame, drawn by the same
// renderer.
//
//   bench room                FRAMES (300) idle frames are timed per room,
//                             and per floor
#include <SDL2/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/rooms/hom_room.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/peer_compare.h"
#include "tools/bench/screen_floors.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

// The rooms after the first (data/infos/room.lua): the close-ups and the
// minigames' boards among them, the dark attic, and the study last, where
// the chest's scene is opened.
constexpr const char* kNextRooms[] = {"garden",    "gallery",    "cabinet",    "chest_inside",
                                      "attic",     "chest_lock", "desk_cards", "study"};
constexpr size_t kRoomCount = 1 + sizeof(kNextRooms) / sizeof(kNextRooms[0]);
constexpr const char* kScene = "chest_search";

class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu: // waiting for the interactive menu, then into the hall
            if (Flow().GetCurrentStateName() != WyrMainMenuState::kName || Flow().IsChanging() ||
                gameflow::UIPopupManager::Get().GetTopPopup())
                break;
            EnterFirstRoom();
            break;
        case kIdle:
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            PrintBesideHall(idle_.Print());
            bench::DrawEveryFrame(false);
            if (room_ + 1 == kRoomCount) {
                OpenScene();
                break;
            }
            ChangeRoom(kNextRooms[room_]);
            break;
        case kWaitingForPlay:
            ChangeRoom(waitingRoom_);
            break;
        case kChanging:
            TickChange();
            break;
        case kSceneOpening: { // the scene's overlay comes in
            if (!SceneStill())
                break;
            sceneIdle_ = bench::FrameStretch{"room", "chest_search open idle"};
            sceneIdle_.Start();
            phase_ = kSceneIdle;
            break;
        }
        case kSceneIdle:
            sceneIdle_.Count();
            if (sceneIdle_.frames < idleFrames_)
                break;
            sceneIdle_.Print();
            flight_ = bench::FrameStretch{"room", "chest_search items in flight"};
            flight_.Start();
            phase_ = kFlight;
            break;
        case kFlight:
            TickFlight();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

private:
    enum Phase { kMenu, kIdle, kWaitingForPlay, kChanging, kSceneOpening, kSceneIdle, kFlight, kDone, kFailed };

    static WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    void EnterFirstRoom()
    {
        const double start = bench::Seconds(CLOCK_MONOTONIC);
        Flow().JumpToState(WyrGameState::kName);
        const double seconds = bench::Seconds(CLOCK_MONOTONIC) - start;
        WyrGameState* play = Play();
        if (!play || !play->currentRoom) {
            Fail("the play state has no room");
            return;
        }
        std::printf("room %s load: %.3f s\n", WyrGameState::kFirstRoom, seconds);
        target_ = WyrGameState::kFirstRoom;
        StartIdle();
    }

    // As a door's GO_ROOM asks for it: the change starts on the next tick.
    // While a state of its own plays (a clip the room started), the change
    // waits for the play state to come back.
    void ChangeRoom(const char* name)
    {
        if (!Play()) {
            waitingRoom_ = name;
            phase_ = kWaitingForPlay;
            return;
        }
        target_ = name;
        ++room_;
        swap_ = -1.0;
        changeStart_ = bench::Seconds(CLOCK_MONOTONIC);
        Play()->SetNextRoom(name, 0.0f, true);
        phase_ = kChanging;
    }

    // The room changes under its transition. The frame that loads the new
    // room is left out of the transition's frames.
    void TickChange()
    {
        WyrGameState* play = Play();
        // A state of its own (a clip) may play on a room's first entry.
        if (!play)
            return;
        const double now = bench::Seconds(CLOCK_MONOTONIC);
        if (swap_ >= 0.0)
            transition_.Count();
        else if (play->currentRoom && play->currentRoom->GetName() == target_) {
            swap_ = now - changeStart_;
            transitionName_ = "transition into " + target_;
            transition_ = bench::FrameStretch{"room", transitionName_.c_str()};
            transition_.Start();
        }
        if (swap_ < 0.0 || play->IsRoomChangePending())
            return;
        std::printf("room change to %s: %.3f s until it stands, %.3f s with its transition\n", target_.c_str(), swap_,
                    now - changeStart_);
        transition_.Print();
        StartIdle();
    }

    // A room's idle draws and CPU time per frame as multiples of the hall's,
    // the first room's.
    void PrintBesideHall(double cpuMs)
    {
        const double draws = double(idle_.glDraws) / idle_.frames;
        if (room_ == 0) {
            hallCpuMs_ = cpuMs;
            hallDraws_ = draws;
        }
        std::printf("room %s beside the hall: drawcalls=%.1f (hall %.1f, x%.2f) cpu_ms/frame=%.2f (hall %.2f, x%.2f) "
                    "drawn=%u/%u\n",
                    target_.c_str(), draws, hallDraws_, hallDraws_ > 0 ? draws / hallDraws_ : 0.0, cpuMs, hallCpuMs_,
                    hallCpuMs_ > 0 ? cpuMs / hallCpuMs_ : 0.0, idle_.drawnFrames, idle_.frames);
    }

    void StartIdle()
    {
        idleName_ = target_ + " idle";
        idle_ = bench::FrameStretch{"room", idleName_.c_str()};
        bench::DrawEveryFrame(true);
        idle_.Start();
        phase_ = kIdle;
    }

    // The scene started as the chest's front starts it.
    void OpenScene()
    {
        WyrGameState* play = Play();
        if (!play || !hom::MinigameActionLinks::Current().StartMinigame(play->currentRoom, kScene, "", "")) {
            Fail("the chest's scene did not open");
            return;
        }
        phase_ = kSceneOpening;
    }

    static hom::HOMMinigameHO* Scene()
    {
        auto* scene = dynamic_cast<hom::HOMMinigameHO*>(hom::HOMMinigameEventHub::Get().FindByName(kScene));
        return scene && scene->holder && scene->holder->started ? scene : nullptr;
    }

    // The scene runs and nothing around it moves.
    static bool SceneStill()
    {
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        const gameflow::UIPopup* top = popups.GetTopPopup();
        return Scene() && !Flow().IsTransitionRunning() && !(top && popups.IsRootMoving(top)) &&
               !hom::HOMItemTransitionManager::Get().IsBusy();
    }

    // Every item still to find clicked, one a frame with its release the
    // next, as a hand clicks; the frames counted until the last has landed.
    void TickFlight()
    {
        flight_.Count();
        if (release_) {
            Click(releaseAt_, false);
            release_ = false;
            return;
        }
        if (hom::HOMMinigameHO* scene = Scene()) {
            for (const hom::HOItemEntry& entry : scene->items) {
                if (entry.found || !entry.item || !entry.item->IsVisible() || Clicked(entry.item))
                    continue;
                clicked_.push_back(entry.item);
                releaseAt_ = entry.item->GetCenter(true);
                Click(releaseAt_, true);
                release_ = true;
                return;
            }
        }
        if (clicked_.empty()) {
            Fail("the scene has nothing to find");
            return;
        }
        if (hom::HOMItemTransitionManager::Get().IsBusy() && flight_.frames < 100000)
            return;
        flight_.Print();
        phase_ = kDone;
        bench::QuitGame();
    }

    bool Clicked(const hom::HOMItem* item) const
    {
        for (const hom::HOMItem* done : clicked_)
            if (done == item)
                return true;
        return false;
    }

    // A left button at the place (screen fractions), after the pointer moved there.
    static void Click(const math::Vec2& at, bool down)
    {
        const int32_t x = static_cast<int32_t>(at.x * bench::kBenchWidth);
        const int32_t y = static_cast<int32_t>(at.y * bench::kBenchHeight);
        SDL_Event e{};
        if (down) {
            e.type = SDL_MOUSEMOTION;
            e.motion.x = x;
            e.motion.y = y;
            SDL_PushEvent(&e);
            e = SDL_Event{};
        }
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "room: %s\n", why);
        phase_ = kFailed;
        bench::QuitGame();
    }

    uint32_t idleFrames_;
    int phase_ = kMenu;
    size_t room_ = 0;
    std::string target_;
    const char* waitingRoom_ = nullptr;
    double hallCpuMs_ = 0, hallDraws_ = 0;
    std::string idleName_, transitionName_;
    double changeStart_ = 0.0, swap_ = -1.0;
    bench::FrameStretch idle_{"room", ""};
    bench::FrameStretch transition_{"room", ""};
    bench::FrameStretch sceneIdle_{"room", ""};
    bench::FrameStretch flight_{"room", ""};
    std::vector<const hom::HOMItem*> clicked_;
    math::Vec2 releaseAt_{};
    bool release_ = false;
};

int RunRoom(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    Meter meter(frames);
    const int code = bench::RunGameMetered(
        "room", meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    const bool floors = bench::MeasureScreenFloors("room", frames).has_value();
    return code != 0 ? code : (floors ? 0 : 1);
}

const bench::Registrar kRoom("room",
                             "the demo's rooms: load or change time, idle frames with the inventory bar, the "
                             "transitions, the chest's hidden-object scene open and its items in flight, beside the "
                             "floors",
                             &RunRoom);

} // namespace
