#pragma once
// The first state of the program ("loading"): the screen "ui/loading.ui",
// the boot pages, then the preload of what "infos/spritelist.lua" lists
// (sprite sets, skins, bipeds, sprite binaries, scripts, masks, the
// soft-body cache) while the progress bar moves, then the application's
// registration of the game's states, then completion. The game's own
// loading state derives from it and decides when to leave.
//
// Phases: 0 constructed, 1 boot pages, 2 preloading, 3 and 4 one tick
// each, 5 hand-over to the application (passed in the same tick), 6
// complete. Preloading runs one worker thread per entry and one at a time
// while the main thread ticks and draws the screen; the worker touches no
// widget: the bar follows the unit count on the main thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/ui_state.h"
#include "engine/math/counter.h"

namespace ui { class UIProgress; }
namespace util { class Thread; }

namespace gameflow {

class BootLoader;

class LoadingState : public UIState {
public:
    enum EntryKind : int32_t {
        kSpriteSet = 0,
        kSkins = 1,
        kBipeds = 2,
        kSpriteBin = 3,
        kScripts = 4,
        kParticles = 5, // counts as a unit and loads nothing
        kMasks = 6,
        kSoftbodyCache = 7,
    };
    struct LoadEntry {
        std::string name;
        int32_t kind;
        bool operator==(const LoadEntry&) const = default;
    };

    static constexpr const char* kLayout = "ui/loading.ui";
    static constexpr const char* kSpriteList = "infos/spritelist.lua";
    static constexpr const char* kBootSprites = "distro/sprites.lua";
    // In the save folder: the units the last run counted.
    static constexpr const char* kUnitFile = "loading.lua";
    static constexpr const char* kProgressName = "LoadingProgress";
    static constexpr const char* kDisclaimerName = "Disclaimer_txt";
    // The screen is redrawn from the progress hook at most this often while
    // the application registers its states.
    static constexpr double kRedrawInterval = 0.1;
    // A preload tick waits at most this long, looking this often, for the
    // entry in work to finish, so that the next one starts in the same tick.
    static constexpr std::chrono::microseconds kChainWait{4000};
    static constexpr std::chrono::microseconds kChainPoll{100};

    explicit LoadingState(camera::FbCamera* camera);
    // Waits for the entry in work, then goes.
    ~LoadingState() override;

    // --- UIState ---------------------------------------------------------------------

    void OnEnter() override;
    void OnExit() override;
    void Tick(float dt) override;
    // The boot loader's frame while the pages run.
    bool Render() override;
    void Prepare() override {}
    bool AllowsOptions() const override { return false; }
    bool RenderBehindUI() override;
    bool RenderOverUI() override;
    std::string GetKind() const override { return "loading_state"; }

    // --- Operations the game's loading state may change, with their answers ---------

    virtual bool AllowsBootSkip() const { return true; }
    virtual bool NeedsDeviceForBootPages() const { return true; }
    // Becomes the sprite set's loadOnDemand before its loads.
    virtual bool SpriteSetSwitch() const { return true; }
    virtual int32_t DefaultUnitTotal() const { return 1000; }
    // Positive: the screen fades in from black over this many seconds.
    virtual float PreloadFadeTime() const { return -1.0f; }
    // The collector's-edition content is present.
    virtual bool HasExtraContent() const;
    virtual bool ShowsDisclaimer() const { return true; }
    // Whether the unit count of the last run ("loading.lua") sets the total.
    virtual bool UsesUnitFile() const { return false; }
    // The application registers its states (phases 3 to 5).
    virtual bool IsHandingOver() const { return phase >= 3 && phase <= 5; }
    virtual bool ShowsPanelDuringBootPages() const { return false; }
    virtual bool UsesWorkerThread() const { return true; }
    virtual bool TicksWithoutFocus() const { return true; }
    virtual bool ShouldPreload(const std::string& /*name*/, int32_t /*kind*/) const { return true; }

    // Waits for the entry in work; the worker is never interrupted.
    virtual void ShutdownWorkers();
    virtual void SetupUI();
    // The application registers the game's states, then one unit.
    virtual void OnLoaded();
    // Phase steps: true when the phase is over.
    virtual bool RunBootLoader();
    virtual bool WaitPreload(float dt);
    // Joins a finished worker and starts the next entry (loads it here
    // without worker threads); false while the worker is busy and after the
    // last entry.
    bool StartNextEntry();
    virtual bool StepPhase3() { return true; }
    virtual bool StepPhase4() { return true; }
    virtual void RenderBootLoader();
    virtual void RenderPanels();
    virtual void RenderBehindPreload() {}
    virtual void RenderBehindPhase4() {}
    // Phase entries.
    virtual void CreateBootLoader();
    virtual void LoadSpriteList();
    virtual void OnEnterPhase3() {}
    virtual void OnEnterPhase4() {}
    virtual void OnLoadingComplete();

    // The progress hook: one unit. From the worker only the count moves;
    // the bar follows on the main thread.
    static void AdvanceProgress(void* state);

    // The entries of the list file, as the phase-2 entry reads them.
    void ReadSpriteList(const std::string& file);
    // Loads one entry by its kind.
    void LoadEntryNow(const LoadEntry& entry);
    int32_t UnitsDone() const { return unitsDone.load(); }

    int32_t phase = 0;
    std::vector<LoadEntry> entries;
    int32_t currentEntry = -1;
    ui::UIWidget* loadingPanel = nullptr;   // the state's first panel
    ui::UIWidget* disclaimerText = nullptr;
    ui::UIProgress* progressBar = nullptr;
    math::Counter preloadFade;
    std::atomic<int32_t> unitsDone{0};
    int32_t unitsTotal = 1;
    std::unique_ptr<BootLoader> bootLoader;
    std::unique_ptr<util::Thread> worker;
    std::atomic<bool> workerBusy{false};

private:
    // phase + 1 (at most 6) and the new phase's entry.
    void Advance();
    int32_t ReadUnitTotal() const;
    void WriteUnitFile() const;
    // The bar at units done / units total.
    void ShowProgress();
    static uint32_t WorkerBody(util::Thread* thread);
    static void RenderPanelsCallback(void* state);

    double lastRedraw_ = -1.0;
};

} // namespace gameflow
