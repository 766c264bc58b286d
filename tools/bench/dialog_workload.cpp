// A dialog of three characters as the game plays it in the demo's hall: the
// dialog overlay with its panel, bubble, title and options, and the keeper,
// Wren and a third character (the keeper's pictures under a name of its
// own) standing in three places. The demo's dialogs have two places and
// two characters, so the workload packs its own dialog settings, scene and
// character into an archive mounted ahead of the game's: the game finds
// those files there, and everything else in its own archive. The figures:
// the frames while the dialog opens and its characters come in, then CPU
// time, draw calls and frames per second while it waits for an answer,
// every frame drawn. Beside them, the floors: an empty frame and one
// full-window picture per frame, drawn by the same renderer.
//
//   bench dialog              FRAMES (300) waiting frames are timed, and
//                             per floor
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/vfs/vfs.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/dialogs/dialog_runtime.h"
#include "hom/dialogs/hom_dialog.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/scratch_folder.h"
#include "tools/bench/screen_floors.h"

namespace {

constexpr const char* kWorkload = "dialog";
constexpr const char* kScene = "bench_three_talk";
constexpr int32_t kCharacters = 3;
// Frames the hall may take to settle, and the dialog to open.
constexpr uint32_t kSettleFrames = 3000;

// The demo's dialog settings with a third place between the two.
constexpr const char* kDialogData = R"(DialogData = {
    Panel = "dialog", TextBubble = "dialog_bubble", TextTitle = "dialog_title", UIAnimation = "slide_down",
    SlotC = 3, Slot1 = { 0.2, 0.86 }, Slot2 = { 0.5, 0.86 }, Slot3 = { 0.8, 0.86 },
    OptionWidget = "dialog_option", OptionC = 3, HideOptions = true, DelayedVO = true,
}
)";

constexpr const char* kDialogScene = R"(DialogScene = {
    { Name = "bench_three_talk", Slot1 = "keeper", Slot2 = "bench_guest", Slot3 = "wren",
      Animation1 = "idle", Animation2 = "idle", Animation3 = "idle", Priority2 = 1,
      TextTitle = "Keeper", TextBubble = "The three of us have waited here long enough. Shall we light the lamps?",
      OptionText1 = "Let us go.", OptionAction1 = "_end",
      OptionText2 = "Not yet.", OptionAction2 = "_end",
      OptionText3 = "Who is your friend?", OptionAction3 = "_end" },
}
)";

constexpr const char* kGuest = R"(Character = {
   Animations = { "idle", "idle_talk" },
   Idle = { "idle" },
}

idle = { Layers = { { ElementID = "body", Frames = "character/keeper.png" } } }
idle_talk = { Layers = { { ElementID = "body", Frames = "character/keeper_talk.png" } } }
)";

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu: // into the hall once the menu stands
            if (Flow().GetCurrentStateName() != WyrMainMenuState::kName || Flow().IsChanging() ||
                gameflow::UIPopupManager::Get().GetTopPopup())
                break;
            Flow().JumpToState(WyrGameState::kName);
            phase_ = kSettling;
            break;
        case kSettling:
            TickSettling();
            break;
        case kOpening:
            TickOpening();
            break;
        case kWaiting:
            waiting_.Count();
            if (waiting_.frames < idleFrames_)
                break;
            idleCpuMs_ = waiting_.Print();
            phase_ = kDone;
            bench::QuitGame();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }
    double IdleCpuMs() const { return idleCpuMs_; }

private:
    enum Phase { kMenu, kSettling, kOpening, kWaiting, kDone, kFailed };

    static WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    // Nothing moves in or out: no change of room or state, no popup
    // sliding.
    static bool Still()
    {
        WyrGameState* play = Play();
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        const gameflow::UIPopup* top = popups.GetTopPopup();
        return play && play->currentRoom && !play->IsRoomChangePending() && !Flow().IsTransitionRunning() &&
               !(top && popups.IsRootMoving(top));
    }

    // Once the hall stands, the dialog as the START_DIALOG action starts it.
    void TickSettling()
    {
        if (++frames_ > kSettleFrames) {
            Fail("the hall did not settle");
            return;
        }
        if (!Still())
            return;
        const cutscene::DialogScene* scene = cutscene::DialogSceneData::Get().FindScene(kScene);
        int32_t cast = 0;
        for (int32_t i = 0; scene && i < cutscene::kDialogPlaces; ++i)
            cast += scene->slotNames[i].empty() ? 0 : 1;
        if (cast != kCharacters) {
            Fail("the dialog scene of three characters was not read from the workload's archive");
            return;
        }
        hom::StoryActionLinks::Current().StartDialog(Play()->currentRoom, kScene, "", "", nullptr);
        bench::DrawEveryFrame(true);
        frames_ = 0;
        opening_ = bench::FrameStretch{kWorkload, "three characters opening"};
        opening_.Start();
        phase_ = kOpening;
    }

    // The overlay is pushed, and it and its panel come in; the characters
    // enter.
    void TickOpening()
    {
        opening_.Count();
        const bool open = hom::StoryActionLinks::Current().IsDialogOpen(kScene);
        if (!open && opened_) {
            Fail("the dialog closed by itself");
            return;
        }
        opened_ = open;
        auto* overlay = dynamic_cast<hom::HOMDialog*>(HOMPopupManager::Get().FindOverlay(kScene, -1, nullptr));
        // Its opening animation over, with the characters on stage.
        const bool shown = overlay && !overlay->IsBusy() && overlay->dialog && !overlay->dialog->ShowsNoOptions();
        if (!open || !shown || !Still()) {
            if (++frames_ > kSettleFrames)
                Fail(open ? "the dialog did not settle" : "the dialog did not open");
            return;
        }
        opening_.Print();
        waiting_ = bench::FrameStretch{kWorkload, "three characters waiting for an answer"};
        waiting_.Start();
        phase_ = kWaiting;
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "%s: %s\n", kWorkload, why);
        phase_ = kFailed;
        bench::QuitGame();
    }

    uint32_t idleFrames_;
    int phase_ = kMenu;
    uint32_t frames_ = 0;
    double idleCpuMs_ = 0.0;
    bool opened_ = false;
    bench::FrameStretch opening_{kWorkload, ""};
    bench::FrameStretch waiting_{kWorkload, ""};
};

// The workload's files packed and mounted ahead of the game's archive;
// off the search list again when it goes.
class OwnArchive {
public:
    OwnArchive()
    {
        bench::WorkingScratch scratch(kWorkload);
        if (!scratch.Write("content/dialog/dialog_data.lua", kDialogData) ||
            !scratch.Write("content/dialog/dialog_scene.lua", kDialogScene) ||
            !scratch.Write("content/character/bench_guest.lua", kGuest) ||
            !bench::PackWithArcTool(std::filesystem::path(scratch.folder) / "content", path_))
            return;
        mounted_ = vfs::VFS::Instance().Mount(path_.string(), 0);
    }
    ~OwnArchive()
    {
        if (mounted_)
            vfs::VFS::Instance().Unmount(mounted_);
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    OwnArchive(const OwnArchive&) = delete;
    OwnArchive& operator=(const OwnArchive&) = delete;

    bool Mounted() const { return mounted_ != nullptr; }

private:
    const std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("quillfen-bench-dialog-" + std::to_string(getpid()) + ".arc");
    vfs::Archive* mounted_ = nullptr;
};

int RunDialog(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    int code = 1;
    Meter meter(frames);
    {
        OwnArchive archive;
        if (!archive.Mounted()) {
            std::fprintf(stderr, "%s: the workload's dialog files could not be packed and mounted\n", kWorkload);
            return 1;
        }
        code = bench::RunGameMetered(
            kWorkload, meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    }
    if (code != 0)
        return code;
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors(kWorkload, frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios(kWorkload, "three characters waiting", meter.IdleCpuMs(), *floors);
    return 0;
}

const bench::Registrar kDialog("dialog", "a dialog of three characters in the hall, beside the floors", &RunDialog);

} // namespace
