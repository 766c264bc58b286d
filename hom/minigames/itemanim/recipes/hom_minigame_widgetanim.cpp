/*
 * Keeps one running sum per widget name and shows the sums in the room's widget and indicator
 * items. Start builds the named sums from the minigame's data set, gathers the target items and
 * shows zeros. Piece events then only set a dirty flag, which Tick turns into one Update once the
 * minigame is no longer busy. Update adds up the sums from the state of the pieces and hands them
 * to Show.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_widgetanim.h"

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/itemanim/minigame_widget_item_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "widget_anim";

} // namespace

void RegisterWidgetItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("widgetanim", &MakeItemAnim<HOMMinigameWidgetAnim>, false);
}

void HOMMinigameWidgetAnim::Start()
{
    if (owner && owner->data) {
        set = MinigameWidgetItemData::Get().Find(owner->data->Name);
        if (!set) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "No widget item data found for minigame: " << owner->data->Name;
            finished = true;
            return;
        }
        // Several pieces may feed the same widget, so a name gets its sum only the first time it
        // is met.
        for (const MinigameWidgetItem& piece : set->items)
            for (const MinigameWidgetContribution& part : piece.contributions)
                if (!valuesByName.Has(part.Widget)) {
                    auto* made = new WidgetValues{part.Widget, 0.0f};
                    valuesByName.Add(part.Widget, made);
                    values.push_back(made);
                }
    }
    HOMRoom* room = owner ? owner->room : nullptr;
    if (!room) {
        // Without a room there are no targets, so this only sets the sums to zero.
        Update(true);
        return;
    }
    for (const char* kind : {"widget", "indicatorset"}) {
        std::vector<HOMItem*> found;
        room->FindItemsByKind(kind, found, false);
        for (HOMItem* item : found)
            targets.emplace_back(item, kind[0] == 'i');
    }
    if (targets.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No widget items or indicatorset items were found in minigame room: "
                                         << room->name;
        finished = true;
        return;
    }
    Update(true);
}

void HOMMinigameWidgetAnim::Stop()
{
    // The plain list only borrows the entries of the named set, so it is emptied before the set
    // lets go of them.
    values.clear();
    valuesByName.Clear();
}

void HOMMinigameWidgetAnim::Tick(float)
{
    // The flag stays set while the minigame is busy, so the change is shown later instead of being
    // lost, and several events in between cost one update.
    if (!dirty || (owner && owner->IsBusy()))
        return;
    dirty = false;
    Update(false);
}

void HOMMinigameWidgetAnim::Update(bool reset)
{
    // Sums are rebuilt from zero and never adjusted, so the order of events or a missed one cannot
    // make them drift.
    for (WidgetValues* value : values)
        value->sum = 0.0f;
    if (!reset && set && owner) {
        std::vector<HOMItem*> pieces;
        owner->GetItems(pieces, -1, false, 0);
        for (HOMItem* piece : pieces) {
            const MinigameWidgetItem* entry = set->Find(piece->name);
            int32_t state = 0;
            if (!entry || !owner->GetItemState(piece, state))
                continue;
            const bool correct = state & HOMMinigameBase::kItemDone;
            const bool selected = state & HOMMinigameBase::kItemSelected;
            for (const MinigameWidgetContribution& part : entry->contributions) {
                // A contribution counts once however many of its conditions hold: with OnSelection
                // and OnCorrect both set and a Value of 5, a piece that is selected and correct
                // adds 5, not 10.
                if (!((part.OnWrong && !correct) || (part.OnSelection && selected) || (part.OnCorrect && correct)))
                    continue;
                if (WidgetValues* value = valuesByName.Find(part.Widget))
                    value->sum += part.Value;
                else
                    LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            }
        }
    }
    Show(reset);
}

void HOMMinigameWidgetAnim::Show(bool reset)
{
    for (const auto& [item, indicatorSet] : targets) {
        if (indicatorSet) {
            for (const WidgetValues* value : values)
                static_cast<HOMItemIndicatorSet*>(item)->SetValue(value->name, value->sum, reset);
            continue;
        }
        ui::UIWidget* panel = static_cast<HOMItemWidget*>(item)->panel;
        if (!panel)
            continue;
        // Text shows whole numbers, 2.9 as 2 and -2.9 as -2, while indicator sets above get the
        // unrounded sum.
        for (const WidgetValues* value : values)
            if (ui::UIWidget* child = panel->FindChild(value->name))
                child->SetText(util::IntToString(static_cast<int32_t>(value->sum), false));
    }
}

void HOMMinigameWidgetAnim::ForgetItem(HOMItem*, int32_t) { Mark(); }

} // namespace hom
