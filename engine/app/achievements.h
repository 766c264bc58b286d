#pragma once
// The base of the game's achievement store: the names of the achievement
// screen's widgets, its scrolling step, three switches the achievement
// logic reads, and whether the player can be notified of what is earned.
// The game derives from it and the application owns one instance.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

class Achievements {
public:
    Achievements() = default;
    virtual ~Achievements() = default;
    Achievements(const Achievements&) = delete;
    Achievements& operator=(const Achievements&) = delete;

    // The first switch passes its value on to the second.
    virtual void SetFirstSwitch(bool on)
    {
        firstSwitch = on;
        SetSecondSwitch(on);
    }
    virtual void SetSecondSwitch(bool on) { secondSwitch = on; }
    virtual void SetThirdSwitch(bool on) { thirdSwitch = on; }

    // Formats of the numbered rows of the achievement screen (two-digit
    // row numbers) and names of its single widgets.
    virtual std::string GetHeaderWidgetFormat() const { return "achievement_header%.2d"; }
    virtual std::string GetBodyWidgetFormat() const { return "achievement_body%.2d"; }
    virtual std::string GetProgressWidgetFormat() const { return "achievement_progress%.2d"; }
    virtual std::string GetIconWidgetFormat() const { return "achievement_icon%.2d"; }
    virtual std::string GetHeaderWidgetName() const { return "achievement_header"; }
    virtual std::string GetBodyWidgetName() const { return "achievement_body"; }
    virtual std::string GetProgressWidgetName() const { return "achievement_progress"; }
    virtual std::string GetIconWidgetName() const { return "achievement_icon"; }
    virtual std::string GetRewardIconWidgetName() const { return "achievement_reward_icon"; }
    virtual std::string GetRewardAmountWidgetName() const { return "achievement_reward_amount"; }
    virtual std::string GetRewardClaimWidgetName() const { return "achievement_reward_claim"; }
    virtual std::string GetFbWidgetName() const { return "achievement_fb"; }
    virtual std::string GetTweetWidgetName() const { return "achievement_tweet"; }
    // Rows the achievement list moves per page step.
    virtual int32_t GetScrollStep() const { return 1; }
    virtual std::string GetListWidgetName() const { return "scrolllist"; }
    // Widget events of the achievement screen.
    virtual void OnWidgetEvent(int32_t /*event*/, ui::UIWidget* /*widget*/) {}

    // Whether the game can tell the player about earned achievements; the
    // settings screen hides its notifications box when not.
    virtual bool HasNotifications() const { return true; }
    // The player's choice, copied in from the save store by the settings screen.
    void SetNotificationsOn(bool on) { notificationsOn = on; }
    bool AreNotificationsOn() const { return notificationsOn; }

    // The first two switches start on, the third off.
    bool firstSwitch = true;
    bool secondSwitch = true;
    bool thirdSwitch = false;
    bool notificationsOn = false;
};
