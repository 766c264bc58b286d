#pragma once
// The kinds that talk to the player: item hints (HINT_ITEM,
// HINT_ITEM_TUTORIAL), hint messages (SHOW_HINT), hints on an interface
// widget (HINT_WIDGET, HINT_WIDGET_TUTORIAL), teleport hints
// (TELEPORT_HINT), tooltips (SET_TOOLTIP, FORCE_TOOLTIP, CLEAR_TOOLTIP),
// the engine's prompt and yes/no question (START_PROMPT, START_YESNO),
// hidden-object popups (START_GENPOPUP) and the reward popup (ADD_REWARD).
// A widget hint runs until its widget or its effect goes away, a question
// until it is answered or the action is gone; the others finish in Execute.
#include <cstdint>

#include "hom/actions/core/hom_action.h"

namespace ui {
class UIWidget;
}

namespace hom {

// Var1: the items of the room to hint (",;|"-separated; empty: the
// action's item). variant, the tutorial key: the room's tutorial hints
// are used and the running tutorial step is told.
class HOMActionItemHint : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
    bool IsBlocking() const override { return false; }
};

// The action's item's hint message for Var1 seconds (empty: the default
// message time), with the integer Var2.
class HOMActionShowHint : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: a top-level panel; Var2: a widget under it; Var3: the effect shown
// over the widget (empty: "vfx_hint"). Runs, without timers, until the
// panel, the widget or the effect goes or is hidden; its effect goes with it.
// variant: the tutorial key, which tells the running tutorial step.
class HOMActionHintWidget : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    ~HOMActionHintWidget() override;
    void Execute() override;
    void Tick(float dt) override;
    bool OnComplete() override;
    bool IsBlocking() const override { return false; }
    bool IsWidgetHint() const override { return true; }

    int32_t effect = 0;
    ui::UIWidget* widget = nullptr;
    ui::UIWidget* panel = nullptr;

private:
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
};

// Var1: the target room (or room terms); Var2: its items.
class HOMActionTeleportHint : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the text; Var2: seconds (empty: the default message time); Var3:
// the priority (empty: -1). variant: FORCE_TOOLTIP, which first takes away
// any tooltip.
class HOMActionSetTooltip : public HOMVariantAction<uint8_t> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

class HOMActionClearTooltip : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the message with its title in brackets: "message[title]".
class HOMActionStartPrompt : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the question; Var2 and Var3: the action sets run on yes and on no,
// on the action's item, else in its room. An answer reaches the action only
// while it lives: completing or deleting it unanswered takes the question
// away.
class HOMActionStartYesNo : public HOMAction {
public:
    using HOMAction::HOMAction;
    ~HOMActionStartYesNo() override;
    void Execute() override;
    bool OnComplete() override;

    // The question is on screen, unanswered.
    uint8_t open = 0;

private:
    static void OnYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnNo(void* self, int32_t event, ui::UIWidget* widget);
    void Answer(const std::string& set);
    // Hides the open question and withdraws its answers.
    void Withdraw();
};

// Var1: the popup; Var2: its value.
class HOMActionStartGenPopup : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Var1: the reward; Var2: the count (empty: 1); Var3 goes to the popup.
class HOMActionRewardPopup : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// Registers the keys above with the action factory.
void RegisterHintPopupActionKinds();

} // namespace hom
