// The drop base at play: the selection, clicks and drops, the put-back of
// a hidden source, hints, the reset, the win and the skip, the progress
// handed to the interface and the drawing of the held source.
#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_automators.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/minigames/kinds/drop/hom_minigame_dropbase.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {


// Takes the draw's remainder by the list's length, so a draw of 7 on three entries gives index 1.
// The list must not be empty, as the remainder by zero is undefined; ShowHint tests its lists
// before it calls this.
template <typename T> T* Pick(const std::vector<T*>& list)
{
    return list[static_cast<size_t>(math::CrtRand()) % list.size()];
}

} // namespace

// --- Selection ------------------------------------------------------------------------------------

void HOMMinigameDropBase::SetHeldHidden(DROP_ITEMSET* source, bool hidden)
{
    // A null source is accepted, so SelectSource can pass the old and the new selection without
    // testing either.
    if (!source || !source->item)
        return;
    source->item->TempInvisible = hidden;
    source->item->RefreshVisibility(false);
}

void HOMMinigameDropBase::SelectSource(DROP_ITEMSET* record)
{
    // The old source is shown before the new one is hidden. With this order, selecting the source
    // already held leaves it hidden, and a null record just puts the old one back.
    if (hideSelected)
        SetHeldHidden(selected, false);
    selected = record;
    if (hideSelected)
        SetHeldHidden(selected, true);
}

void HOMMinigameDropBase::Tick(float dt)
{
    // The win lets go of the held source; the end effect hides the pieces.
    if (IsEndEffectActive(false))
        selected = nullptr;
    HOMMinigameBase::Tick(dt);
}

// --- Clicks and drops -------------------------------------------------------------------------------

int32_t HOMMinigameDropBase::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // A negative answer from the prelude means the click is still open; zero or more is the final
    // answer and goes straight back to the caller.
    if (const int32_t answer = ClickPrelude(item, {}); answer >= 0)
        return answer;
    DROP_ITEMSET* record = RecordOf(item);
    if (!record)
        return 0;
    // Sources are tested first, so a click on another source while one is held swaps the selection
    // and drops nothing.
    if (record->isSource) {
        SelectSource(record);
    } else if (selected) {
        // With lockCorrect a solved target ignores further drops. Without it the target is judged
        // again and can lose its solved state.
        if (!(lockCorrect && record->correct)) {
            // A copy: the drop's reports may change the selection.
            const std::string value = selected->value;
            // The value is shown before it is judged, so a wrong value stays visible on the
            // target. The selection is not cleared here, and the same source can serve several
            // targets in a row.
            ApplyValue(record, value);
            DropOnTarget(record, value);
        }
    } else {
        OnTargetClicked(record);
    }
    UpdateProgress();
    return 1;
}

void HOMMinigameDropBase::DropOnTarget(DROP_ITEMSET* target, const std::string& value)
{
    if (!target)
        return;
    // The flag is overwritten on each drop: a target that wants "red" and was solved turns
    // unsolved when "blue" lands on it.
    target->correct = MatchesValue(target, value);
    if (target->correct) {
        OnItemCorrectSimple(target->item, true);
        if (itemAnim && target->item)
            itemAnim->OnReveal(target->item, 0);
    } else {
        OnItemWrong(target->item);
    }
}

int32_t HOMMinigameDropBase::OnItemDrop(HOMGameItem* /*dropped*/)
{
    if (keepCursor)
        return 0;
    SelectSource(nullptr);
    return 1;
}

void HOMMinigameDropBase::OnMisclick()
{
    // No end effect is finished here: a click beside the pieces leaves the win alone.
    if (rules)
        rules->OnMisclick();
    if (!hideSelected)
        return;
    const math::Vec2 pointer = PlayView::ScreenToView(input::Mouse::Instance().GetCursorPos(0));
    for (DROP_ITEMSET* record : records) {
        HOMItem* item = record->item;
        // TempInvisible on an item that is otherwise Visible marks a source hidden because it is
        // held; other records are passed over.
        if (!record->isSource || !item || !item->Visible || !item->TempInvisible)
            continue;
        // The item is shown just for the hit test. A miss hides it again below, so the loop leaves
        // it as it found it.
        item->TempInvisible = false;
        item->RefreshVisibility(false);
        if (item->HitTest(pointer)) {
            // Put back where it came from.
            SelectSource(nullptr);
            return;
        }
        item->TempInvisible = true;
        item->RefreshVisibility(false);
    }
}

// --- Hints ---------------------------------------------------------------------------------------------

int32_t HOMMinigameDropBase::ShowHint(int32_t /*value*/)
{
    // Returns 0 when no hint can be given and 2 when one was. A running end effect or a busy board
    // refuses it before anything is changed.
    if (IsEndEffectActive(false) || IsBusy())
        return 0;
    std::vector<DROP_ITEMSET*> sources;
    std::vector<DROP_ITEMSET*> targets;
    for (DROP_ITEMSET* record : records) {
        if (!record->item)
            continue;
        // Solved targets are left out, so a hint is not spent on a piece that already shows its
        // goal.
        if (record->isSource)
            sources.push_back(record);
        else if (!record->correct)
            targets.push_back(record);
    }
    if (sources.empty() || targets.empty())
        return 0;
    // A held source is preferred, so the hint carries on with what the player has in hand.
    DROP_ITEMSET* source = selected ? selected : Pick(sources);
    std::vector<DROP_ITEMSET*> matching;
    for (DROP_ITEMSET* target : targets)
        if (MatchesValue(target, source->value))
            matching.push_back(target);
    DROP_ITEMSET* target = nullptr;
    if (!matching.empty()) {
        target = Pick(matching);
    } else {
        // No open target wants the chosen source. If "red" is held while the open targets want
        // "blue" and "green", the first target in record order that some source can satisfy is
        // taken, together with that source.
        for (DROP_ITEMSET* candidate : targets) {
            for (DROP_ITEMSET* other : sources)
                if (MatchesValue(candidate, other->value)) {
                    target = candidate;
                    source = other;
                    break;
                }
            if (target)
                break;
        }
    }
    if (!target)
        return 0;
    // In this mode the pair is just pointed out; the selection and the target stay as they are.
    if (highlightHint) {
        if (room) {
            room->HintItem(target->item, 0);
            room->HintItem(source->item, 0);
        }
        return 2;
    }
    // The source has to be selected before the automated click arrives, because OnItemClick
    // applies the value of the selection at that moment.
    if (selected != source) {
        SelectSource(source);
        UpdateProgress();
    }
    // The drop is played for the player through the minigame's own click.
    AddAutomator(HOMMinigameAutomateClicks::Create(this, {target->item}, 0.0f, false));
    if (room)
        room->HintItems({target->item});
    return 2;
}

// --- Reset, win and skip -----------------------------------------------------------------------------

void HOMMinigameDropBase::Reset(const MinigameResetItem* record)
{
    if (IsEndEffectActive(false) || IsBusy())
        return;
    // Letting go through SelectSource also shows a source that was hidden while held.
    SelectSource(nullptr);
    for (DROP_ITEMSET* target : records) {
        if (target->isSource || !target->item)
            continue;
        ApplyValue(target, target->initial);
        // Judged after ApplyValue, which sets the current value. A target whose start value equals
        // its goal therefore begins solved.
        target->correct = MatchesValue(target, target->current);
        if (itemAnim)
            itemAnim->OnReveal(target->item, 0);
    }
    HOMMinigameBase::Reset(record);
}

bool HOMMinigameDropBase::IsRoundComplete()
{
    if (!data)
        return true;
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!done) {
        // A game left without targets by its data is broken, not won.
        int32_t targets = 0;
        for (const DROP_ITEMSET* record : records) {
            // A target without a room item cannot be clicked, so it neither blocks the win nor
            // counts towards it.
            if (record->isSource || !record->item)
                continue;
            if (!record->correct)
                return false;
            ++targets;
        }
        if (targets == 0)
            return false;
        Solve();
    }
    return EndWonRound([this] {
        for (const DROP_ITEMSET* record : records)
            PlayEndAnimation(record->item);
    });
}

void HOMMinigameDropBase::OnComplete()
{
    // A skip during the end effect just finishes the effect; the targets are not gone through
    // again.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    SelectSource(nullptr);
    for (DROP_ITEMSET* target : records) {
        // Targets already solved are passed over, so they are not reported a second time. Once the
        // rest are set, IsRoundComplete finds them all correct and starts the win.
        if (target->isSource || !target->item || target->correct)
            continue;
        ApplyValue(target, target->value);
        target->correct = true;
        OnItemCorrectSimple(target->item, true);
        if (itemAnim)
            itemAnim->OnReveal(target->item, 0);
    }
}

// --- Queries and the interface ---------------------------------------------------------------------

bool HOMMinigameDropBase::GetItemState(HOMItem* item, int32_t& flags)
{
    // Bits are added to the caller's flags and none are cleared. For an item without a record the
    // flags stay untouched and the answer is false.
    const DROP_ITEMSET* record = RecordOf(item);
    if (!record)
        return false;
    if (record->isSource)
        flags |= kItemClickable;
    else if (record->correct)
        flags |= kItemDone;
    if (record == selected)
        flags |= kItemSelected;
    return true;
}

void HOMMinigameDropBase::UpdateProgress()
{
    // Both callbacks get an index into records, so the list must keep its order and size during
    // the call.
    ShowPieceRecords(
        records, *this, WithoutItemList::kProgressChanged,
        [this](int32_t index, HOMMinigameBase&) { return records[static_cast<size_t>(index)]->isSource; },
        [this](int32_t index, HOListEntry& entry, HOMMinigameBase&) {
            entry.found = records[static_cast<size_t>(index)]->correct;
        });
}

void HOMMinigameDropBase::RenderMain(const math::Vec2& offset, float scale)
{
    // The base draws first, so the held source lies on top of the scene.
    HOMMinigameBase::RenderMain(offset, scale);
    if (selected)
        RenderSelected(selected, offset, scale);
}

} // namespace hom
