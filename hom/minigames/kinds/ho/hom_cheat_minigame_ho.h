#pragma once
// The developer's cheat copy of a hidden-object scene: a copy of the
// scene's minigame row ("CHEAT_" + its name) that asks for 999 items, opened
// in place of the scene with a full-screen list of everything to find. The
// copy starts afresh each time (its saved state is erased when the cheat
// starts); stopping it (its menu entry, Ctrl+A) reopens the scene it
// replaced. Nothing is written to the data files. Main thread only.
//
// idle -> Start: the scene closes -> its close opens the copy -> RequestStop:
// the copy closes -> its close reopens the scene -> idle. A copy that closes
// without a stop request (all found) leaves the scene closed.
#include <string>

#include "hom/minigames/ui/hom_minigame_ho_ui.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMMinigameBase;
class HOMMinigameHO;
struct MinigameInfo;

class HOMCheatHO {
public:
    static constexpr const char* kPanelName = "__cheat_ho_panel_";
    static constexpr const char* kUIType = "cheat_ho";
    static constexpr const char* kNamePrefix = "CHEAT_";
    static constexpr int32_t kItemCount = 999;

    // Made on first use, gone at exit.
    static HOMCheatHO& Get();

    HOMCheatHO(const HOMCheatHO&) = delete;
    HOMCheatHO& operator=(const HOMCheatHO&) = delete;

    // Asks the scene to close and opens its copy once it has; nothing
    // changes while a copy is open or about to open.
    void Start(HOMMinigameHO* scene);
    // Closes the copy; the scene it replaced opens again.
    void RequestStop();
    // The minigame stack's closed-minigame notification.
    void OnMinigameClosed(HOMMinigameBase* minigame);
    // The copy's row, added to the minigame table the first time; null when
    // the row is null.
    const MinigameInfo* MakeCheatData(const MinigameInfo* row);
    // The UI manager's panel kPanelName, built hidden the first time: a
    // full-screen panel with the hidden-object list. Null when it cannot be made.
    ui::UIWidget* BuildPanel();

    ui::UIWidget* panel = nullptr;
    // The open copy, or null.
    HOMMinigameHO* cheatScene = nullptr;
    // The copy's row while the cheat runs, or null.
    const MinigameInfo* cheatData = nullptr;
    // The row name of the scene the copy replaced.
    std::string replacedName;
    bool stopRequested = false;

private:
    HOMCheatHO();
    ~HOMCheatHO();

    static void Closed(HOMMinigameBase* minigame, HOMMinigameBase* second, void* self, void* user);
};

// The copy's interface: the hidden-object list on the cheat panel, which it
// shows in front of every other panel while the copy plays.
class HOMCheatMinigameHOUI : public HOMHOUI {
public:
    using HOMHOUI::HOMHOUI;

    void Setup() override;
    void Close() override;
};

} // namespace hom
