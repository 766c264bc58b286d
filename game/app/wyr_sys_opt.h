#pragma once
// The game's policy object. Besides the layer's stages it reads the design
// tables by the time loading is done (a share at a time ahead of it), so
// that the first room does not wait on them and a broken table shows in
// the log at start-up. It is also the engine console's command table from
// its registration stage to its last stage; unless developer mode is on,
// only "debug" and "notify" act.
#include <optional>

#include "game/app/wyr_table_warm_up.h"
#include "hom/startup/hom_console.h"
#include "hom/sys_opt/hom_sys_opt.h"

class WyrSysOpt : public hom::HOMSysOpt, public hom::HOMConsole {
public:
    static constexpr const char* kCursorScript = "scripts/cursors.lua";
    static constexpr const char* kDebugMenuKey = "DevMenu";
    // The rule every hidden-object scene plays with: wrong clicks shade it.
    static constexpr const char* kClickPenaltyRule = "click_penalty";
    static constexpr const char* kHintTimeTunable = "SHOW_HINT_TIME";
    static constexpr float kDefaultHintTime = 4.0f;
    // The instruction of a minigame stays up this long as it opens, and
    // this long when asked for again.
    static constexpr float kOpeningInstructionTime = 1.0f;
    static constexpr float kInstructionTime = 4.0f;

    // The game's minigames let their item animations carry swaps and image
    // changes: an animation built while this object lives moves the pieces
    // itself instead of leaving them to the minigame.
    WyrSysOpt() { itemAnimsEnabled = true; }

    // Journals on, the framework's first stage, then the game's own minigame save kind;
    // every change of the player's progress is saved from here on, so that a
    // crash or a dead battery loses nothing of the game.
    void Init() override;
    // The framework's last stage; the save level back to its default.
    void Shutdown() override;
    // The built-in cursors, then the game's own from its cursor script.
    void LoadData() override;
    // The framework's registrations, the game's own, then the design
    // tables not read ahead yet.
    void OnDataLoaded() override;
    // The next share of the design tables, read ahead of the hand-over; the
    // number read.
    size_t ReadTableShare() { return tables_.ReadShare(); }
    // An item taken from the inventory bar combines with another one in the
    // bar when it is dropped on that one's slot: the hall's key is made so.
    bool AllowsCarriedCombination() override { return true; }
    // A room wider than the screen (the garden) pans with a drag of the
    // pointer; a short click in it still clicks.
    bool UsesTouchScroll() override { return true; }
    // In a development run (the configuration's DevMenu) and in developer
    // mode Ctrl+D opens the developer menu in a room.
    bool UsesDebugMenu() override;
    // The framework's scripts and tables, then the game's collectibles.
    void ReloadScripts() override;
    bool LogsDeveloperMessages() override { return false; }
    // With nothing left to hint in the room, the hint button leads the
    // player towards the room the due checkpoint points at.
    bool UsesCheckpointHint() override { return true; }
    // The hidden-object lists colour what cannot be reached now.
    bool ColorUnavailableEntries() override { return true; }
    bool HintSlaveHODefault() override { return true; }
    // A room or a chapter whose row names a subgame takes the player's
    // profile into that subgame's progress.
    bool SwitchesSubgames() override { return true; }
    // A picture or part swap left half done comes back as it was left.
    bool SavesSwapMinigames() override { return true; }
    hom::HOMActiveHint* CreateActiveHint(hom::HOMGameState* state) override;
    // The game's tutorial, with its highlight; records that start on their
    // own arm the tutorial trigger of the state that starts a tutorial.
    hom::HOMTutorial* CreateTutorial(hom::HOMGameState* state) override;
    bool UsesTutorialTrigger() override { return true; }
    // The journal screen with its story, goals and characters tabs.
    hom::HOMJournalUI* CreateJournalUI() override;
    bool HasJournalGoalsTab() override { return true; }

    // The game's editors, developer keys and developer-only branches stay
    // closed for players whatever a profile's cheat mode says; they open in
    // developer mode (the application's setting, for the people who make
    // the content), which also brings the developer menu.
    bool IsDeveloperMode() override;
    // Hidden-object scenes play with the click penalty even when their row
    // names no rules, once the rule's kind is registered.
    void GetDefaultMinigameRules(hom::HOMMinigameBase* minigame, std::vector<std::string>& rules) override;
    // The searched leave button: the two framework names, then "ho_leave_4"
    // and "ho_leave_5". The numbered kinds are the framework's.
    ui::UIWidget* FindLeaveButton(ui::UIWidget* panel, int32_t kind) override;
    // The row's instruction, in the text of the player's difficulty when
    // the string table holds one ("KEY_2" on hard), on the room's message line.
    void ShowMinigameHint(hom::HOMMinigameBase* minigame, bool opening) override;
    // The hint message time: the tunable SHOW_HINT_TIME, read at the first
    // ask and kept for the rest of the run.
    float GetLongDelay() override;
    // Inventory slots of single items show no count.
    bool HidesSingleCount() override { return true; }
    bool GuideUsesCheckpoints() override { return false; }
    std::string GetFoundTransition() override { return "found_edgefx"; }
    // The game's room, inventory and carried item (game/rooms).
    hom::HOMRoom* CreateRoom() override;
    hom::HOMInventory* CreateInventory() override;
    hom::HOMDragItem* CreateDragItem() override;

private:
    // The game's registrations of stage 3, family by family; a family whose
    // kinds are not part of the game yet registers nothing.
    static void RegisterActionKinds();
    void CreatePopups();
    static void RegisterMinigameKinds();
    static void RegisterFlexModules();
    static void RegisterMinigameScreens();
    static void RegisterMinigameRules();
    static void RegisterItemAnimations();
    static void RegisterRoomTransitions();

    std::optional<float> hintMessageTime_;
    WyrTableWarmUp tables_;
};
