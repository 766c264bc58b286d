/*
 * Shows a minigame's progress on widgets of its panel. SetupCounter looks the widgets up and keeps
 * them in counterWidgets, UpdateCounter reads the done and total counts, and ShowCount draws them
 * in the way the first widget's kind asks for. Later changes go through updatePending: TickCounter
 * waits until CanUpdateCounter agrees and then updates once.
 */
#include "hom/minigames/ui/hom_minigame_counter_ui.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_roller.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

void HOMCounterObj::SetupCounter(HOMMinigameUIBase* ui, bool updateNow)
{
    // Stored before UpdateCounter runs, which reaches the minigame through it.
    counterUI = ui;
    ui::UIWidget* panel = ui ? ui->panel : nullptr;
    if (!panel)
        return;
    std::string name = "minigame_counter";
    if (ui->minigame)
        name = subCounter ? ui->minigame->GetCustomString("SubCounterWidget", "minigame_subcounter")
                          : ui->minigame->GetCustomString("CounterWidget", name);
    counterWidgets.clear();
    // The named widget is tried first and its children only when it is refused; the first child
    // accepted ends the search, so at most one child starts the counter.
    if (ui::UIWidget* named = panel->FindChild(name); named && !AddCounterWidget(panel, named)) {
        std::vector<ui::UIWidget*> children;
        named->GetChildren(children, false);
        for (ui::UIWidget* child : children)
            if (AddCounterWidget(panel, child))
                break;
    }
    if (counterWidgets.empty())
        LOG_MSG(util::MSG_WARNING, "hom_minigame_ui")
            << "Could not find any counters in panel '" << panel->GetName() << "' to setup!!";
    else if (updateNow)
        UpdateCounter(true);
}

bool HOMCounterObj::AddCounterWidget(ui::UIWidget* panel, ui::UIWidget* widget)
{
    if (!widget || !AcceptsCounterWidget(widget))
        return false;
    switch (widget->GetKind()) {
    case kSliderWidgetKind:
    case kVerSliderWidgetKind:
        static_cast<ui::UISliderBase*>(widget)->inputEnabled = false;
        counterWidgets.push_back(widget);
        return true;
    case ui::UIProgress::kKind:
    case ui::UIDialWidget::kKind:
        counterWidgets.push_back(widget);
        return true;
    case ui::UIRollerWidget::kKind: {
        counterWidgets.push_back(widget);
        // A name ending in digits starts a group: prefix1, prefix2, ...
        const std::string& name = widget->GetName();
        // Finds where the trailing digits begin but keeps at least one character as prefix: roll9
        // splits into roll and 9, and 123 into 1 and 23.
        size_t digits = name.size();
        while (digits > 1 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
            --digits;
        if (name.size() > 1 && digits < name.size()) {
            const std::string prefix = name.substr(0, digits);
            int32_t first = 0;
            if (std::from_chars(name.data() + digits, name.data() + name.size(), first).ec != std::errc()) {
                util::ReportDataProblem({panel->GetName(), name}, "roller number", name.substr(digits),
                                        "is too large to start a group; the roller counts alone");
                return true;
            }
            // The 64-bit counter lets the loop end after INT32_MAX without overflowing. Numbers
            // are written without leading zeros, so roll01 is followed by roll2; the first gap
            // ends the group.
            for (int64_t n = int64_t{first} + 1; n <= INT32_MAX; ++n) {
                ui::UIWidget* next = panel->FindChild(prefix + std::to_string(n));
                if (!next)
                    break;
                counterWidgets.push_back(next);
            }
        }
        return true;
    }
    default:
        return false;
    }
}

void HOMCounterObj::UpdateCounter(bool immediate)
{
    HOMMinigameBase* minigame = counterUI ? counterUI->minigame : nullptr;
    if (counterWidgets.empty() || !minigame)
        return;
    int32_t done = 0;
    int32_t total = 0;
    // A sub counter takes what the minigame reports for counterName; the ratio is needed for the
    // call and not used.
    if (subCounter) {
        float ratio = 0.0f;
        minigame->GetExtraProgress(ratio, &done, &total, counterName);
    } else {
        minigame->GetProgress(&done, &total);
    }
    if (showRemaining)
        ShowCount(total - done, total, immediate);
    else
        ShowCount(done, total, immediate);
}

void HOMCounterObj::ShowCount(int32_t value, int32_t total, bool immediate)
{
    if (counterWidgets.empty())
        return;
    // A total of 0 gives the fraction 0 instead of a division by zero; 3 of 12 gives 0.25.
    const float fraction = total > 0 ? static_cast<float>(value) / static_cast<float>(total) : 0.0f;
    ui::UIWidget* first = counterWidgets.front();
    switch (first->GetKind()) {
    case ui::UIProgress::kKind:
        static_cast<ui::UIProgress*>(first)->SetValue(fraction, immediate);
        break;
    case kSliderWidgetKind:
    case kVerSliderWidgetKind:
        static_cast<ui::UISliderBase*>(first)->SetValue(fraction);
        break;
    case ui::UIDialWidget::kKind:
        static_cast<ui::UIDialWidget*>(first)->SetValue(fraction, immediate);
        break;
    case ui::UIRollerWidget::kKind: {
        // The last roller shows the units, the one before it the tens, ...
        int32_t rest = value < 0 ? 0 : value;
        // Three rollers show 47 as 0, 4, 7 and 1234 as 2, 3, 4, since digits beyond the rollers
        // are dropped. A widget in the group that is no roller still uses up its decimal place.
        for (auto it = counterWidgets.rbegin(); it != counterWidgets.rend(); ++it) {
            if ((*it)->GetKind() == ui::UIRollerWidget::kKind)
                static_cast<ui::UIRollerWidget*>(*it)->RollTo(rest % 10, immediate);
            rest /= 10;
        }
        break;
    }
    default:
        break;
    }
}

bool HOMCounterObj::CanUpdateCounter()
{
    if (counterUI && counterUI->BlocksInput())
        return false;
    if (counterUI && counterUI->minigame && counterUI->minigame->IsBusy())
        return false;
    return !HOMItemTransitionManager::Get().IsBusy();
}

void HOMCounterObj::TickCounter(float /*dt*/)
{
    if (updatePending && CanUpdateCounter()) {
        // Several changes made while something was busy end in this one update, which reads the
        // counts as they are now.
        updatePending = false;
        UpdateCounter(false);
    }
}

} // namespace hom
