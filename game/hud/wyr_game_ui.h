#pragma once
// The game's heads-up display: the play screen ("ui/game_screen.ui",
// panel "game_screen") of whichever play state is entered, the play
// state's own or the bonus minigame replay's. It slides its eleven panels
// in and out, runs the hint button and its recharging orbs, the map,
// locket and journal buttons, the tips shown while the pointer rests on a
// button, the minigame instructions and the NPC hint with its voice line,
// starts the locket, map and help tutorials once the scene is quiet and
// keeps the hint statistics and keywords of the achievements. While a story
// is told, or an open overlay hides the display, its bars go out of the
// way and come back after. Every part
// works with whatever subset of the named widgets the layout holds. While
// a minigame is replayed the buttons that lead to the player's progress
// are hidden. The play state makes it with itself; it answers the play
// state's questions through WyrHudLink. Main thread only.
//
// The companion stands by the hint button (under "HintElsin", else under
// the hint button), and the goal notice fills the goals panel and shows the
// new-goal banner; the goals button slides the goals panel in for a while
// and out again.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "game/hud/hint_orbs.h"
#include "game/hud/hud_panel.h"
#include "game/hud/hud_tip.h"
#include "game/hud/wyr_hud_link.h"
#include "hom/game_state/hom_game_ui.h"

namespace audio {
class VOHelper;
}
namespace hom {
struct ChapterInfo;
struct ItemInfo;
struct TeleportHintInfo;
class HOMMinigameBase;
class HOMRoom;
}
namespace ui {
class UIWidget;
}
class GoalNotice;
class WyrElsinWidget;

class WyrGameUI : public hom::HOMGameUI, public WyrHudLink {
public:
    static constexpr const char* kScreenPanel = "game_screen";
    static constexpr int32_t kPanelCount = 11;
    static constexpr int32_t kNoPanel = 13;
    enum Panel : int32_t {
        kTopPanel = 0,
        kBottomPanel = 1,
        kGuidePanel = 2,
        kInventoryPanel = 3,
        kFirstFlexPanel = 4,
        kLastFlexPanel = 6,
        kGoalsPanel = 7,
        kGlobalHintPanel = 8,
        kInstructionsPanel = 9,
        kNpcHintPanel = 10,
    };
    // The play-screen widgets.
    static constexpr const char* kMenuButton = "MenuBtn";
    static constexpr const char* kGuideButton = "GuideBtn";
    static constexpr const char* kJournalButton = "JournalBtn";
    static constexpr const char* kMapButton = "MapBtn";
    static constexpr const char* kLocketButton = "LocketBtn";
    static constexpr const char* kHintButton = "HintBtn";
    static constexpr const char* kInstructionsButton = "InstructionsBtn";
    static constexpr const char* kGoalsButton = "GoalsBtn";
    static constexpr const char* kInventoryToggle = "btn_toggle_inv";
    static constexpr const char* kTooltipPanel = "panel_tooltip";
    static constexpr const char* kTooltipText = "tooltip_text";
    static constexpr const char* kTipPanel = "panel_invtip";
    static constexpr const char* kTipText = "invtip_text";
    static constexpr const char* kInstructionsText = "instructions_txt";
    static constexpr const char* kNpcHintText = "npchint_text";
    static constexpr const char* kNpcPortrait = "npchint_portrait";
    static constexpr const char* kGlobalHintText = "globalhint_text";
    static constexpr const char* kHintProgress = "hint_progress";
    static constexpr const char* kHintBackground = "HintBtn_bg";
    // The texts.
    static constexpr const char* kNoHintsText = "NO_HINTS_HERE";
    static constexpr const char* kMapTip = "MAP_TXT";
    static constexpr const char* kLocketTip = "LOCKET_TXT";
    static constexpr const char* kInventoryTip = "inventory_txt";
    static constexpr const char* kStoryBitsTip = "storybits_txt";
    // The tips of the buttons down the screen's right edge.
    static constexpr const char* kMenuTip = "MENU_TXT";
    static constexpr const char* kJournalTip = "JOURNAL_TXT";
    static constexpr const char* kGoalsTip = "GOALS_TXT";
    static constexpr const char* kGuideTip = "GUIDE_TXT";
    static constexpr const char* kHelpTip = "HELP_TXT";
    static constexpr const char* kNoHelpText = "no_specific_help_txt";
    // The popup the menu button opens.
    static constexpr const char* kPausePopup = "pause";
    // The achievement keyword of a chapter played through without a hint.
    static constexpr const char* kNoHintChapter = "achiev_nohint_chapter";
    // The minigame the locket button opens and closes.
    static constexpr const char* kLocketGame = "locket_game";
    // Save variables.
    static constexpr int32_t kTutorialStageVar = 2;
    static constexpr int32_t kMapVar = 7;
    static constexpr int32_t kBonusMapVar = 31;
    static constexpr int32_t kLocketVar = 8;
    static constexpr int32_t kTutorialsOnVar = 9;
    static constexpr int32_t kLocketTutorialVar = 10;
    static constexpr int32_t kMapTutorialVar = 11;
    static constexpr int32_t kFirstMapPressVar = 12;
    static constexpr int32_t kLocketGlowVar = 13;
    static constexpr int32_t kHelpTutorialVar = 16;
    static constexpr int32_t kChapterHintsVar = 17;
    static constexpr int32_t kTotalHintsVar = 18;
    static constexpr int32_t kSkippedStoriesVar = 19;
    static constexpr int32_t kTrackedMinigameVar = 21;
    static constexpr int32_t kTrackedHintsVar = 22;
    static constexpr int32_t kHintLookVar = 30;
    static constexpr int32_t kLocketLookVar = 32;
    // The tooltip priority of a global hint.
    static constexpr int32_t kGlobalHintPriority = 1;
    // The hint button's result for a hint given.
    static constexpr int32_t kHintGiven = 1;
    // The minigame family of close-ups, and the hidden-object families.
    static constexpr int32_t kCloseUpFamily = 2;
    static constexpr int32_t kHidObjFamily = 1;
    static constexpr int32_t kHidObjFamily2 = 19;

    // The display of the current play state; null when there is none.
    static WyrGameUI* Get();
    // "" for an index outside 0..10.
    static const char* GetPanelName(int32_t index);

    WyrGameUI();
    ~WyrGameUI() override;

    // Takes the entered state's screen and sets the display up for play.
    void OnEnter() override;
    void Update(float dt) override;
    void OnExit() override;
    // Binds the widgets of the active hidden-object state's screen; with
    // no active state the screen bound stays.
    void Load() override;
    // Binds the widgets of the screen (null for none), once per screen.
    void BindScreen(ui::UIWidget* screen);

    // --- The display link --------------------------------------------------------
    void EnsureDisplay() override {}
    bool IsPanelSliding() const override;
    bool ShowGlobalHint(const std::string& textKey) override;
    void ClearGoalNotice() override;

    // --- Panels --------------------------------------------------------------------
    void ShowPanel(int32_t index);
    void HidePanel(int32_t index);
    void ShowOnlyPanel(int32_t index);
    int32_t FindPanelIndex(const ui::UIWidget* widget) const;
    ui::UIWidget* TakeFlexPanel();
    void ReleaseFlexPanel(const ui::UIWidget* widget);
    math::Vec2 GetPanelOffset(int32_t index) const;
    // HudPanel::State; hidden for an index outside 0..10.
    int32_t GetPanelState(int32_t index) const;

    // --- Tips -------------------------------------------------------------------------
    void ShowTooltip(const std::u16string& text, float duration, int32_t priority);
    void ShowTooltipKey(const std::string& textKey, float duration, int32_t priority);
    bool IsTooltipShown() const { return !tooltip_.text.empty(); }
    const HudTip& Tooltip() const { return tooltip_; }
    // The name of the inventory's item under the pointer, centred on its
    // slot when the bar shows it; the tip of a button, centred on the
    // button. The two share "panel_invtip": the newer drops the other, and
    // null (or an empty key) clears only a tip of its own kind. The same
    // item, or button and key, again keeps the tip another second.
    void ShowInventoryTip(const hom::ItemInfo* info);
    void ShowWidgetTip(ui::UIWidget* widget, const std::string& textKey);
    const HudTip& InventoryTip() const { return invTip_; }
    const hom::ItemInfo* TipItem() const { return tipItem_; }
    const std::string& WidgetTipKey() const { return tipKey_; }

    // --- Instructions and NPC hint ------------------------------------------------------
    void ShowInstructionsButton(bool show);
    void ShowInstructions(const std::u16string& text);
    void ShowInstructionsKey(const std::string& key);
    void ShowNpcHint(const std::string& text, const std::string& portraitImage);
    // The NPC hint's voice-line player; null while none plays.
    const audio::VOHelper* VoiceLine() const { return voice_.get(); }

    // --- Button refreshes -------------------------------------------------------------
    void UpdateMapButton(bool silent);
    void UpdateLocketButton(bool silent);
    void UpdateJournalButton(bool quiet);
    void UpdateMapButtonGlow();
    // The locket's glow follows its request count once the bottom bar is
    // still.
    void RequestLocketGlowRefresh() { locketGlowRefresh_ = true; }
    void UpdateHintButtonLook();
    // The companion's hint effect shows exactly while a companion sits by the button.
    void UpdateHintCatFx();
    bool GetMapButtonPos(bool centre, math::Vec2& pos) const { return ButtonPos(mapBtn_, centre, pos); }
    bool GetLocketButtonPos(bool centre, math::Vec2& pos) const { return ButtonPos(locketBtn_, centre, pos); }
    bool GetJournalButtonPos(bool centre, math::Vec2& pos) const { return ButtonPos(journalBtn_, centre, pos); }

    // --- Hints -------------------------------------------------------------------------
    bool IsHintReady() const { return orbs_.IsReady(); }
    const HintOrbs& Orbs() const { return orbs_; }
    bool HintsEnabled() const { return hintsEnabled_; }

    // --- Handlers (public for the layout's buttons and the events) -------------------
    void OnHintButton();
    void OnMapButton();
    void OnLocketButton();
    void OnJournalButton();
    void OnInstructionsClick(ui::UIWidget* widget);
    void OnNpcHintClick();
    // The pause popup when the game has one; else back to the menu, as the
    // Escape key leads.
    void OnMenuButton();
    void OnGoalsButton();
    // A chapter starting completes the one before it (none before the
    // first chapter of the table).
    void OnChapterStarting(const hom::ChapterInfo& chapter);
    // The player took the teleport hint: the area of its room counts as
    // visited.
    void OnTeleportHint(const hom::TeleportHintInfo& hint);
    void OnMinigameStarted(hom::HOMMinigameBase* minigame);
    // A minigame's holder finished it: won (solved and done) it counts.
    void OnMinigameCompleted(hom::HOMMinigameBase* minigame);
    void OnMinigameOpened(hom::HOMMinigameBase* minigame);
    void OnMinigameRemoved(hom::HOMMinigameBase* minigame);
    // A story told: the top and bottom bars leave while it plays and come
    // back after; a story the player skipped is counted.
    void OnStoryStarted();
    void OnStoryClosed();
    void OnStorySkipped();

    // The journal closed or was written in: its button looks again at what
    // is new once the bottom bar is still and no cinematic bars show.
    void RequestJournalRefresh() { journalRefresh_ = true; }
    bool IsJournalRefreshPending() const { return journalRefresh_; }

    // The timers of the goals panel, the instructions and the NPC hint.
    const math::Counter& GoalsCounter() const { return goalsCounter_; }
    const math::Counter& HelpCounter() const { return helpCounter_; }
    const math::Counter& NpcCounter() const { return npcCounter_; }

    // The screen taken at the last entering.
    ui::UIWidget* GetScreen() const { return screen_; }
    // Tutorial bytes, for the play state's questions.
    bool mapTutorialPending = false;
    bool locketTutorialPending = false;
    bool helpTutorialPending = false;
    bool helpTutorialActive = false;

private:
    static bool ButtonPos(const ui::UIWidget* button, bool centre, math::Vec2& pos);

    void BindWidgets();
    void HideProgressButtons();
    void UpdateTooltip(float dt);
    void UpdateHoverTips(float dt);
    void ClearInventoryTip();
    // The text on "invtip_text", the panel fitted round it and its left
    // edge placed so that it is centred on `centreX` (screen fraction), at
    // the panel's own height; a button that reaches up to that height or
    // above has the tip beside it instead, towards the screen's middle. The
    // tip stays on the screen.
    void ShowTipText(const std::u16string& text, const float* centreX, const ui::UIWidget* button);
    // While an open overlay hides the display its bars and the help and
    // NPC panels leave; afterwards the bars come back.
    void FollowOverlays(bool hidden);
    void TickPanels(float dt);
    void TickHintMeter(float hudDt);
    void TickGoals(float hudDt);
    void TickTutorials(float dt);
    bool SceneIsQuiet(const ui::UIWidget* button, bool wantsMinigame) const;
    void TryStartLocketTutorial();
    void TryStartMapTutorial();
    void TryStartHelpTutorial();
    void PlayVoiceLine();
    void DropVoiceLine();
    void Subscribe();
    void Unsubscribe();

    ui::UIWidget* screen_ = nullptr;
    std::array<HudPanel, kPanelCount> panels_{};
    ui::UIWidget* tooltipPanel_ = nullptr;
    ui::UIWidget* tooltipText_ = nullptr;
    HudTip tooltip_;
    ui::UIWidget* tipPanel_ = nullptr;
    ui::UIWidget* tipText_ = nullptr;
    HudTip invTip_;
    const hom::ItemInfo* tipItem_ = nullptr;
    const ui::UIWidget* tipWidget_ = nullptr;
    std::string tipKey_;
    ui::UIWidget* journalBtn_ = nullptr;
    ui::UIWidget* journalImage_ = nullptr;
    ui::UIWidget* journalFx_ = nullptr;
    ui::UIWidget* journalOpen_ = nullptr;
    bool journalRefresh_ = false;
    bool locketGlowRefresh_ = false;
    bool journalOpening_ = false;
    ui::UIWidget* mapBtn_ = nullptr;
    ui::UIWidget* mapFx_ = nullptr;
    ui::UIWidget* locketBtn_ = nullptr;
    ui::UIWidget* locketFx_ = nullptr;
    ui::UIWidget* toggleInv_ = nullptr;
    ui::UIWidget* hintBtn_ = nullptr;
    ui::UIWidget* hintProgress_ = nullptr;
    ui::UIWidget* hintBg_ = nullptr;
    ui::UIWidget* hintFx_[3] = {nullptr, nullptr, nullptr};
    HintOrbs orbs_;
    bool hintsEnabled_ = true;
    ui::UIWidget* instructionsBtn_ = nullptr;
    ui::UIWidget* instructionsText_ = nullptr;
    ui::UIWidget* npcText_ = nullptr;
    ui::UIWidget* npcPortrait_ = nullptr;
    ui::UIWidget* globalHintText_ = nullptr;
    ui::UIWidget* menuBtn_ = nullptr;
    ui::UIWidget* goalsBtn_ = nullptr;
    ui::UIWidget* guideBtn_ = nullptr;
    ui::UIWidget* helpBtn_ = nullptr;
    // The tip panel's height on the screen and its text's size, as laid out.
    float tipRowY_ = 0.0f;
    math::Vec2 tipTextSize_;
    math::Counter goalsCounter_;
    math::Counter retry_;
    math::Counter helpCounter_;
    math::Counter npcCounter_;
    // By name: the room object may be gone, and another take its place.
    std::string locketRoom_;
    std::unique_ptr<audio::VOHelper> voice_;
    bool subscribed_ = false;

    // --- The companion and the goal notice ----------------------------------------------
public:
    static constexpr const char* kElsinHolder = "HintElsin";
    static constexpr const char* kNoHintAction = "nohint";
    // The screen's companion widget (null before a screen is bound).
    static WyrElsinWidget* GetElsinWidget();
    GoalNotice* GetGoalNotice() const { return goalNotice_.get(); }

private:
    static void OnGoalChanged(void* self);
    void BindCompanionAndGoals();
    void EnterCompanionAndGoals();
    void TickCompanionAndGoals(float hudDt, bool cinematic);
    void ReleaseGoalCallbacks();

    std::unique_ptr<GoalNotice> goalNotice_;
    bool goalsRefresh_ = false;
};
