/*
 * Runs the action kinds that show hints, tooltips, prompts and popups, each driven by the text
 * columns of its table row. Most kinds do their work in Execute and set done there, so they end at
 * once, even when the row is refused. Two stay open: the widget hint lasts until Tick or a widget
 * event finds its target or effect gone, and the yes/no question lasts until an answer arrives.
 * Both hand a raw pointer to themselves to a longer-lived UI object, so their destructors take it
 * back. RegisterHintPopupActionKinds ties the kind names to the classes.
 */
#include "hom/checkpoint/hint_popup_actions.h"

#include <string>
#include <vector>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "engine/util/utf.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";
constexpr const char* kDefaultWidgetEffect = "vfx_hint";
// The name Withdraw hides the question by; it has to match the popup that ShowYesNo opens.
constexpr const char* kYesNoPopup = "yesno";
constexpr int32_t kDefaultTooltipPriority = -1;

// Seconds from the row's text; empty: the policy object's message time.
float MessageSeconds(const std::string& text)
{
    // Whole seconds only, since the text is read as an integer. A present but unreadable text
    // gives 0, not the policy's time, which is for an empty column.
    if (!text.empty())
        return static_cast<float>(ToIntOrDefault(text, 0));
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    return policy ? policy->GetLongDelay() : HOMAction::kDefaultDuration;
}

void ClearTooltip(HOMRoom* room) { room->ShowText("", 0.0f, kClearTooltipPriority); }

} // namespace

// --- Item hints and hint messages ---------------------------------------------------------------------

void HOMActionItemHint::Execute()
{
    if (!room) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid room to hint item!";
        return;
    }
    std::vector<HOMItem*> hinted;
    if (row->Var1.empty()) {
        if (item)
            hinted.push_back(item);
    } else {
        // Var1 may list several items, so "key;lamp|rope" gives three names. A name the room lacks
        // is logged and skipped, and the others are still hinted.
        for (const std::string& name : util::Tokenize(row->Var1, ",;|")) {
            if (HOMItem* found = FindItemByName(room->items, name))
                hinted.push_back(found);
            else
                LOG_MSG(util::MSG_BADDATA, kLog) << room->GetName() << ": could not find in room: " << name;
        }
    }
    if (hinted.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid item to hint!";
        return;
    }
    // One item and several items go through different room calls; the list is known not to be
    // empty here.
    if (variant) {
        if (hinted.size() == 1)
            room->HintItemAlt(hinted.front());
        else
            room->HintItemsAlt(hinted);
        StoryActionLinks::Current().TellTutorialItem(item);
    } else if (hinted.size() == 1) {
        room->HintItem(hinted.front(), 0);
    } else {
        room->HintItems(hinted);
    }
    done = true;
}

void HOMActionShowHint::Execute()
{
    done = true;
    if (Refused(!item, *row, " Show hint need a valid item!"))
        return;
    if (Refused(!room, *row, " Show hint need a valid room!"))
        return;
    // An item without a hintID shows nothing and logs nothing; the action has still ended.
    if (item->info && !item->info->hintID.empty())
        room->ShowMessageKey(item->info->hintID, MessageSeconds(row->Var1), ToIntOrDefault(row->Var2, 0), 0);
}

// --- Hints on a widget ------------------------------------------------------------------------------

HOMActionHintWidget::~HOMActionHintWidget()
{
    // The subscription holds a raw pointer to this action, so it must not outlive it. At shutdown
    // the UI manager may go first, hence the test before Get.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void HOMActionHintWidget::Execute()
{
    // Whatever cannot be hinted ends the action at once.
    auto refuse = [this](const std::string& message) {
        // Used for a bad row as well as for a widget that is missing or hidden right now; setting
        // done keeps the action from waiting on a hint that never started.
        LOG_MSG(util::MSG_BADDATA, kLog) << row->Name << message;
        done = true;
    };
    if (row->Var1.empty() || row->Var2.empty())
        return refuse(" HINT_WIDGET action needs Var1 for panel name AND Var2 for widget name!");
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* foundPanel = manager.FindPanel(row->Var1);
    if (!foundPanel)
        return refuse(" HINT_WIDGET cannot find panel " + row->Var1 + "!");
    ui::UIWidget* foundWidget = foundPanel->FindChild(row->Var2);
    if (!foundWidget)
        return refuse(" HINT_WIDGET cannot find widget " + row->Var2 + "!");
    if (!foundWidget->IsVisible())
        return refuse(" HINT_WIDGET - invisible widget " + row->Var2 + "!");
    // Stored before subscribing, because OnWidgetDestroyed compares the destroyed widget with
    // these two pointers.
    panel = foundPanel;
    widget = foundWidget;
    effect = PopupActionLinks::Current().StartWidgetEffect(row->Var3.empty() ? kDefaultWidgetEffect : row->Var3,
                                                           widget);
    // Without an effect there is nothing to watch over, and Tick ends the action through its test
    // of effect. With one, done stays unset here and the hint runs on.
    if (effect)
        manager.widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
    if (variant)
        StoryActionLinks::Current().TellTutorialWidget(widget);
}

// Called for widgets that have nothing to do with this hint too, so it filters first. Losing
// either the panel or the widget ends the hint, and both pointers are cleared so that Tick never
// touches a destroyed widget. The effect is left for OnComplete to remove.
void HOMActionHintWidget::OnWidgetDestroyed(ui::UIWidget* gone, void* self, void*)
{
    auto* action = static_cast<HOMActionHintWidget*>(self);
    if (gone != action->widget && gone != action->panel)
        return;
    action->widget = nullptr;
    action->panel = nullptr;
    action->done = true;
}

void HOMActionHintWidget::Tick(float dt)
{
    // Only the delay runs: the hint lasts as long as what it shows.
    if (!started) {
        if (delayTimer.remaining >= 0.0f)
            delayTimer.Advance(dt);
        return;
    }
    // The order matters: the null tests come before the IsVisible calls, and a zero effect is
    // never passed to EffectRuns.
    if (!panel || !widget || !effect || !panel->IsVisible() || !widget->IsVisible() ||
        !PopupActionLinks::Current().EffectRuns(effect))
        done = true;
}

bool HOMActionHintWidget::OnComplete()
{
    if (effect)
        PopupActionLinks::Current().RemoveEffect(effect);
    // Zeroed so that a second call does not remove the same effect again.
    effect = 0;
    return false;
}

// --- Teleport hints and tooltips --------------------------------------------------------------------

void HOMActionTeleportHint::Execute()
{
    done = true;
    if (!HasVar1(*row, "Teleport Hint needs at least Var1 set!!"))
        return;
    if (!HOMTeleportHint::ShowFromHintData(WithParameters(row->Var1, row->Var2), nullptr))
        LOG_MSG(util::MSG_WARNING, kLog) << row->Name << "Unable to activate teleport hint at this time";
}

void HOMActionSetTooltip::Execute()
{
    done = true;
    if (Refused(!room, *row, " Set tooltip needs a valid room!"))
        return;
    if (!HasVar1(*row, " Set tooltip need at least Var1 set!"))
        return;
    // FORCE_TOOLTIP empties the room's text at the clearing priority first, then shows its own
    // text at the row's priority like the plain kind.
    if (variant)
        ClearTooltip(room);
    // An empty Var3 gives -1, "5" gives 5, and text that is no number gives 0, so an empty column
    // and a bad one differ.
    const int32_t priority = row->Var3.empty() ? kDefaultTooltipPriority : ToIntOrDefault(row->Var3, 0);
    room->ShowText(row->Var1, MessageSeconds(row->Var2), priority);
}

void HOMActionClearTooltip::Execute()
{
    done = true;
    if (room)
        ClearTooltip(room);
}

// --- The engine's prompt and question ---------------------------------------------------------------

void HOMActionStartPrompt::Execute()
{
    done = true;
    const std::string& text = row->Var1;
    if (Refused(text.empty(), *row, " Start Prompt requires at least Var1 set!!"))
        return;
    std::string message = text;
    std::string title;
    // The title sits in brackets after the message: "Go on?[Exit]" has open 6 and close 11, giving
    // the message "Go on?" and the title "Exit". The first '[' pairs with the last ']', so inner
    // brackets stay in the title, and text after the last ']' is dropped. Without such a pair the
    // whole text is the message and the title is empty.
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        message = text.substr(0, open);
        title = text.substr(open + 1, close - open - 1);
    }
    gameflow::UIPopupManager::Get().ShowPrompt(util::Utf8ToWide(title), util::Utf8ToWide(message), u"OK_TXT",
                                               gameflow::UIPopupManager::Callback(), false, true, true);
}

// The popup manager may still hold callbacks pointing at this action, so they are withdrawn before
// it goes.
HOMActionStartYesNo::~HOMActionStartYesNo() { Withdraw(); }

void HOMActionStartYesNo::Execute()
{
    if (row->Var1.empty()) {
        done = true;
        ReportRow(*row, " Start Prompt requires at least Var1 set!!");
        return;
    }
    const gameflow::UIPopupManager::Callback yes{this, &OnYes};
    const gameflow::UIPopupManager::Callback no{this, &OnNo};
    // open records that a question of this action is on screen; Withdraw does nothing without it.
    // done stays unset until Answer runs.
    if (gameflow::UIPopupManager::Get().ShowYesNo(util::Utf8ToWide(row->Var1), yes, no, false, u"YES_TXT", u"NO_TXT",
                                                  true, true))
        open = 1;
}

void HOMActionStartYesNo::OnYes(void* self, int32_t, ui::UIWidget*)
{
    auto* action = static_cast<HOMActionStartYesNo*>(self);
    // Var2 names the action set for yes, Var3 the one for no.
    action->Answer(action->row->Var2);
}

void HOMActionStartYesNo::OnNo(void* self, int32_t, ui::UIWidget*)
{
    auto* action = static_cast<HOMActionStartYesNo*>(self);
    action->Answer(action->row->Var3);
}

void HOMActionStartYesNo::Answer(const std::string& set)
{
    // Cleared before the set runs, so a later Withdraw leaves the popups alone: by then the
    // question is answered and another one may be showing.
    open = 0;
    if (!set.empty()) {
        // The item takes the set when there is one, and the room only otherwise. An empty name
        // means that this answer just closes the question.
        if (item)
            item->RunAction(set);
        else if (room)
            room->RunNamedActions(set, false, "", false);
    }
    done = true;
}

bool HOMActionStartYesNo::OnComplete()
{
    Withdraw();
    return false;
}

// Shared by OnComplete and the destructor; open makes the second call harmless.
void HOMActionStartYesNo::Withdraw()
{
    if (!open)
        return;
    open = 0;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // Only callbacks that point at this action are emptied, so another owner's stay in place. This
    // comes before HidePopup, so that hiding cannot call back into this action through them.
    for (gameflow::UIPopupManager::Callback* answer : {&popups.yesCallback, &popups.noCallback})
        if (answer->object == this)
            *answer = gameflow::UIPopupManager::Callback();
    popups.HidePopup(kYesNoPopup, gameflow::FlowCallback(), false);
}

// --- Hidden-object popups ---------------------------------------------------------------------------

void HOMActionStartGenPopup::Execute()
{
    done = true;
    if (!HasVar1(*row, " start gen popup requires at least VAR1 set!!"))
        return;
    PopupActionLinks::Current().ShowPopup(row->Var1, row->Var2);
}

void HOMActionRewardPopup::Execute()
{
    done = true;
    if (Refused(!room, *row, " Reward popup needs a valid room!"))
        return;
    if (!HasVar1(*row, " Reward popup needs at least Var1 set!"))
        return;
    // A Var2 that gives no number counts as 1, so "3" asks for three and an empty column for one;
    // "0" or "-2" is reported and no reward is shown.
    const int32_t count = ToIntOrDefault(row->Var2, 1);
    if (count < 1) {
        util::ReportDataProblem({ActionData::kFile, row->Name}, "Var2", row->Var2, "is no count of 1 or more; the reward is refused");
        return;
    }
    VideoActionLinks::Current().ShowReward(room, row->Var1, row->Var3, count);
}

// Kinds that share a class differ only in the number given to MakeKind, as with HINT_ITEM (0) and
// HINT_ITEM_TUTORIAL (1). The quoted names are what rows refer to, so renaming one here means
// changing the tables too.
void RegisterHintPopupActionKinds()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("HINT_ITEM", &MakeKind<HOMActionItemHint, uint8_t{0}>, true);
    factory.RegisterAction("HINT_ITEM_TUTORIAL", &MakeKind<HOMActionItemHint, uint8_t{1}>, true);
    factory.RegisterAction("SHOW_HINT", &MakeKind<HOMActionShowHint>, true);
    factory.RegisterAction("HINT_WIDGET", &MakeKind<HOMActionHintWidget, uint8_t{0}>, true);
    factory.RegisterAction("HINT_WIDGET_TUTORIAL", &MakeKind<HOMActionHintWidget, uint8_t{1}>, true);
    factory.RegisterAction("TELEPORT_HINT", &MakeKind<HOMActionTeleportHint>, true);
    factory.RegisterAction("SET_TOOLTIP", &MakeKind<HOMActionSetTooltip, uint8_t{0}>, true);
    factory.RegisterAction("FORCE_TOOLTIP", &MakeKind<HOMActionSetTooltip, uint8_t{1}>, true);
    factory.RegisterAction("CLEAR_TOOLTIP", &MakeKind<HOMActionClearTooltip>, true);
    factory.RegisterAction("START_PROMPT", &MakeKind<HOMActionStartPrompt>, true);
    factory.RegisterAction("START_YESNO", &MakeKind<HOMActionStartYesNo>, true);
    factory.RegisterAction("START_GENPOPUP", &MakeKind<HOMActionStartGenPopup>, true);
    factory.RegisterAction("ADD_REWARD", &MakeKind<HOMActionRewardPopup>, true);
}

} // namespace hom
