#pragma once
// The achievement store: turns the game's events (keywords set or dropped,
// counters changed, timers started and stopped) into unlocked achievements
// through the rules of the trigger table, queues a notification for each
// unlock, and keeps its keywords, counters, timers and unlocked levels per
// profile for the save file. It also shows the notification popup and the
// achievements screen. The application makes one through its factory; a
// game derives from it to change the answers below. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/achievement_tables.h"
#include "engine/rms/keywords.h"
#include "engine/ui/ui_widget.h"

class GameRMS;
namespace gameflow { class UIPopup; }
namespace ui { class UIScrollList; }
namespace util { class AbstractFile; }
namespace vfs { class FileData; }

class Achievements {
public:
    // The bytes 00 'h' 'c' 'a': the low byte is the section's version.
    static constexpr uint32_t kSaveTag = 0x61636800;
    static constexpr uint32_t kSaveVersion = 0;
    static constexpr uint32_t kSaveEndMarker = 0x0156773C;
    static constexpr const char* kPopupFile = "ui/achievement.ui";
    static constexpr const char* kScreenFile = "ui/show_achievement.ui";
    static constexpr const char* kCloseWidget = "achievement_close";

    // The widgets of one row of the achievements screen; any may be null.
    struct Row {
        ui::UIWidget* header = nullptr;
        ui::UIWidget* body = nullptr;
        ui::UIWidget* progress = nullptr;
        ui::UIWidget* icon = nullptr;
        ui::UIWidget* rewardIcon = nullptr;
        ui::UIWidget* rewardAmount = nullptr;
        ui::UIWidget* rewardClaim = nullptr;
        ui::UIWidget* shareFb = nullptr;
        ui::UIWidget* shareTweet = nullptr;
    };

    // The stores follow the store's profiles. Null tables: the program's
    // own, read on first use.
    explicit Achievements(const GameRMS& store, AchievementData* table = nullptr,
                          AchievementTriggerData* triggerTable = nullptr);
    virtual ~Achievements();
    Achievements(const Achievements&) = delete;
    Achievements& operator=(const Achievements&) = delete;

    // --- Virtual operations ---------------------------------------------------------

    virtual bool IsNotificationBlocked() const { return false; }
    virtual bool CanShowNotification() const { return true; }
    // Once per frame: creates the popup, counts the running timers' whole
    // seconds and shows the next notification.
    virtual void Tick(float seconds);
    virtual void ShowNextNotification();
    virtual void Unlock(AchievementInfo* achievement, int32_t level);
    // A name the trigger table unlocks without an achievement record.
    virtual void UnlockHidden(const std::string& name);
    virtual bool LoadGlobal(vfs::FileData& buffer);
    virtual bool SaveGlobal(util::AbstractFile& file);
    virtual bool LoadProfile(vfs::FileData& buffer, int32_t index);
    virtual bool SaveProfile(util::AbstractFile& file, int32_t index);
    virtual void ClearProfile(int32_t index);
    virtual void DeleteProfile(int32_t index);
    virtual void ClearAll();
    virtual void DumpKeywords() const;
    // Keywords, counters and timers in the current profile's set (else the
    // global set); passes the value on to SetTriggeredPerProfile.
    virtual void SetProfileMode(bool on);
    virtual void SetTriggeredPerProfile(bool on) { triggeredPerProfile = on; }
    virtual void SetHiddenPerProfile(bool on) { hiddenPerProfile = on; }
    virtual void CreatePopup();
    // Formats of the numbered rows (two-digit row numbers) and names of the
    // widgets of a list row and of the notification.
    virtual std::string GetRowHeaderFormat() const { return "achievement_header%.2d"; }
    virtual std::string GetRowBodyFormat() const { return "achievement_body%.2d"; }
    virtual std::string GetRowProgressFormat() const { return "achievement_progress%.2d"; }
    virtual std::string GetRowIconFormat() const { return "achievement_icon%.2d"; }
    virtual std::string GetHeaderWidgetName() const { return "achievement_header"; }
    virtual std::string GetBodyWidgetName() const { return "achievement_body"; }
    virtual std::string GetProgressWidgetName() const { return "achievement_progress"; }
    virtual std::string GetIconWidgetName() const { return "achievement_icon"; }
    virtual std::string GetRewardIconWidgetName() const { return "achievement_reward_icon"; }
    virtual std::string GetRewardAmountWidgetName() const { return "achievement_reward_amount"; }
    virtual std::string GetRewardClaimWidgetName() const { return "achievement_reward_claim"; }
    virtual std::string GetShareFbWidgetName() const { return "achievement_fb"; }
    virtual std::string GetShareTweetWidgetName() const { return "achievement_tweet"; }
    // Rows the fixed-row list moves per scroll.
    virtual int32_t GetScrollStep() const { return 1; }
    // The fixed rows are counted by their icons rather than their headers.
    virtual bool RowsFollowIcons() const { return false; }
    // One progress text summing every counter instead of one per counter.
    virtual bool UsesSingleProgressText() const { return false; }
    virtual std::string GetScrollListName() const { return "scrolllist"; }
    virtual void RefreshList();
    virtual bool ShowsLockedIcons() const { return false; }
    virtual bool ShowsLockedBodies() const { return false; }
    virtual bool ClampsProgress() const { return true; }
    // "current/target " per counter of the achievement's triggers; the
    // fraction done, or -1 when it has no counters to show.
    virtual void GetProgressText(std::string& text, const AchievementInfo* achievement, float* fraction);
    virtual void GetProgressTextOnly(std::string& text, const AchievementInfo* achievement)
    {
        GetProgressText(text, achievement, nullptr);
    }
    virtual void FormatProgress(std::string& text, const AchievementInfo* achievement,
                                const AchievementTriggerInfo* trigger, int32_t current, int32_t target,
                                bool perCounter);
    virtual int32_t GetTriggeredLevel(const AchievementInfo* achievement, std::string* suffix);
    // Empty below level 2, else "_" and the level.
    virtual void GetLevelSuffix(std::string& text, int32_t level, const AchievementInfo* achievement);
    virtual void FillPopup(AchievementInfo* achievement);
    virtual void ShowPopup();
    // A hidden achievement only once triggered.
    virtual bool IsVisible(const AchievementInfo* achievement);
    virtual void OnShareFb(AchievementInfo* /*achievement*/) {}
    virtual void OnShareTweet(AchievementInfo* /*achievement*/) {}
    virtual std::string GetRewardText() const { return ""; }
    virtual void FillRow(Row& row, AchievementInfo* achievement);
    virtual void OnListRowEvent(int32_t /*first*/, int32_t /*second*/) {}

    // Whether the game can tell the player about earned achievements; the
    // settings screen hides its notifications box when not.
    virtual bool HasNotifications() const { return true; }

    // --- Events; each returns at once while disabled ----------------------------------

    void SetKeyword(const std::string& name);
    void DropKeyword(const std::string& name);
    void SetCounter(const std::string& name, int32_t value);
    void IncCounter(const std::string& name);
    // Never below 0.
    void DecCounter(const std::string& name);
    // A stopped timer runs on from its value (from 1 with restart); a
    // running one restarts only with restart.
    void StartTimer(const std::string& name, bool restart);
    // Unless discarded, the last value stays testable as a stopped timer.
    void StopTimer(const std::string& name, bool discard);
    // Every condition of every trigger made true: a developer's aid.
    void ForceAllTriggers();

    // --- Queries --------------------------------------------------------------------

    bool IsTriggered(const std::string& name, int32_t level) const;
    int32_t GetCounter(const std::string& name) const;
    // The keyword has reached the count.
    bool TestKeyword(const std::string& name, int32_t count = 1) const;
    float GetTimerValue(const std::string& name) const;

    // --- The screens ------------------------------------------------------------------

    // The achievements screen, registered on the first call.
    void OpenScreen();
    void ScrollUp();
    void ScrollDown();

    // The player's choice, copied in from the save store by the settings screen.
    void SetNotificationsOn(bool on) { notificationsOn = on; }
    bool AreNotificationsOn() const { return notificationsOn; }

    AchievementData& Table() const;
    AchievementTriggerData& TriggerTable() const;

    // --- State ------------------------------------------------------------------------

    Keywords keywords;
    Keywords counters;
    Keywords timers;
    Keywords stoppedTimers;
    Keywords triggered;
    Keywords hiddenTriggered;
    bool profileMode = true;
    bool triggeredPerProfile = true;
    bool hiddenPerProfile = false;
    bool disabled = false;
    bool notificationsOn = true;
    bool suspended = false;
    // Sorted by ascending priority: the last one shows first.
    std::vector<AchievementInfo*> pendingNotifications;
    float timerAccumulator = 0.0f;
    AchievementEvent unlocked;
    AchievementEvent shown;
    gameflow::UIPopup* popup = nullptr; // the popup manager's
    gameflow::UIPopup* screen = nullptr;
    ui::UIScrollList* scrollList = nullptr;
    std::vector<Row> rows;
    ui::UIWidget* scrollUpButton = nullptr;
    ui::UIWidget* scrollDownButton = nullptr;
    int32_t scrollOffset = 0;

private:
    // Where each store is read and written: the current profile's set or
    // the global set.
    bool KeywordsInProfile() const { return profileMode; }
    bool TriggeredInProfile() const { return profileMode && triggeredPerProfile; }
    bool HiddenInProfile() const { return profileMode && (hiddenPerProfile || triggeredPerProfile); }
    static int32_t Level(const Keywords& store, const std::string& name, bool inProfile);
    static void Store(Keywords& store, const std::string& name, int32_t value, bool inProfile);
    // Running value above 0, else stopped value above 0.
    bool TimerExists(const std::string& name, int32_t& value) const;

    template <typename Mentions> void EvaluateWhere(const Mentions& mentions);
    void EvaluateTrigger(const AchievementTriggerInfo& trigger);
    void EvaluateAchievementMentions(const std::string& name);
    void EvaluateKeywordMentions(const std::string& name);
    void EvaluateCounterMentions(const std::string& name, int32_t value);
    void EvaluateTimerMentions(const std::string& name, int32_t value);
    void CountTimerSecond();
    void SetUpScreen();
    void BuildFixedRows(ui::UIWidget* root);
    static void BuildListItem(ui::UIScrollList* list, ui::UIWidget* item, void* value, void* user);
    static void SetPopupOptions(gameflow::UIPopup* registered);

    AchievementData* table_;
    AchievementTriggerData* triggerTable_;
};
