#pragma once
// The goals panel's content and the new-goal banner of the play screen:
// the active goal set's title and its goals with a tick for each one done,
// and, when a new goal becomes current, a banner that fades in over its
// first quarter, stops at 40 % of its life for the hold time
// ("FLOAT_GOAL_TIME"), and fades out over its second half. The play-screen
// display owns it, refreshes it when the goals change and ticks it every
// frame. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"

namespace hom {
struct GoalInfo;
}
namespace ui {
class UIScrollList;
class UIWidget;
}

class GoalNotice {
public:
    static constexpr const char* kSetTitle = "goal_set_title";
    static constexpr const char* kGoalList = "goal_list";
    static constexpr const char* kBanner = "title_scroll";
    static constexpr const char* kBannerHeader = "title_scroll_header";
    static constexpr const char* kBannerText = "title_scroll_text";
    static constexpr const char* kGoalCompleted = "goal_completed";
    static constexpr const char* kGoalDesc = "goal_desc";
    static constexpr const char* kNoGoalsText = "NO_GOALS_TXT";
    // The text animation of the banner's header and text.
    static constexpr const char* kDropAnimation = "drop";
    static constexpr const char* kDropParameters = "time[0.1]";
    static constexpr float kDisplayTime = 10.0f;
    static constexpr float kDelayTime = 0.5f;
    // Set once a banner has shown: in the main game, in the bonus chapter.
    static constexpr int32_t kShownVar = 33;
    static constexpr int32_t kBonusShownVar = 34;

    // The text key a goal shows under.
    static std::string GoalText(const hom::GoalInfo& goal);

    // Binds the widgets under the root (any may be missing) and hides the
    // banner.
    explicit GoalNotice(ui::UIWidget* root);

    // Reads the goal manager's active set again; a new current goal is
    // announced when one was known before, or when no banner has ever
    // shown in this profile.
    void Refresh();
    // The next refresh takes the active goal as new.
    void ForgetCurrentGoal() { currentGoal_ = nullptr; }
    // Idle lets a waiting banner's delay run; blocked hides the banner
    // while it lasts and stops everything.
    void Tick(float dt, bool idle, bool blocked);
    // Drops a waiting banner and hides the one showing.
    void Reset();

    bool IsBannerLive() const { return !display_.IsExpired(); }
    const math::Counter& DisplayTimer() const { return display_; }
    const math::Counter& HoldTimer() const { return hold_; }
    const math::Counter& DelayTimer() const { return delay_; }
    const std::string& PendingText() const { return pending_; }
    const hom::GoalInfo* CurrentGoal() const { return currentGoal_; }
    ui::UIWidget* Banner() const { return banner_; }
    ui::UIWidget* BannerHeader() const { return header_; }
    ui::UIWidget* BannerText() const { return text_; }

private:
    static void FillItem(ui::UIScrollList* list, ui::UIWidget* slot, void* value, void* user);
    // An empty text hides the banner.
    void ShowBanner(const std::string& text);
    void SetBlocked(bool blocked);
    void Animate(float dt);
    void RevealText();

    ui::UIWidget* root_ = nullptr;
    ui::UIWidget* setTitle_ = nullptr;
    ui::UIScrollList* goalList_ = nullptr;
    ui::UIWidget* banner_ = nullptr;
    ui::UIWidget* header_ = nullptr;
    ui::UIWidget* text_ = nullptr;
    const hom::GoalInfo* currentGoal_ = nullptr;
    math::Counter display_;
    math::Counter delay_;
    math::Counter hold_;
    std::string pending_;
    bool blocked_ = false;
};
