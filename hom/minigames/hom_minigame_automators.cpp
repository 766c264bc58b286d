/*
 * Runs the two automators, which play by clicking items through the minigame or by sliding pieces
 * to their targets. The minigame's queue ticks them and sees from done when one has finished. The
 * clicker keeps its next item at the front of its list, and the slider moves all its pieces side
 * by side.
 */
#include "hom/minigames/hom_minigame_automators.h"

#include <algorithm>

#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_base.h"

namespace hom {

HOMMinigameAutomateClicks* HOMMinigameAutomateClicks::Create(HOMMinigameBase* minigame,
                                                             const std::vector<HOMItem*>& items, float interval,
                                                             bool immediate)
{
    auto* automator = new HOMMinigameAutomateClicks(minigame);
    automator->items = items;
    automator->countdown.Start(interval > 0.0f ? interval : kDefaultInterval);
    automator->immediate = immediate;
    return automator;
}

void HOMMinigameAutomateClicks::Tick(float dt)
{
    if (items.empty()) {
        done = true;
        return;
    }
    if (HOMInteractionManager::Get().IsLocked(HOMInteractionManager::kLockItems))
        return;
    countdown.Advance(dt);
    for (;;) {
        // ClickFirst sets done when it empties the list, so this test also keeps it from reaching
        // for a front item that is not there. Without immediate, its restart of the countdown ends
        // the loop after one click.
        if (done || (!immediate && !countdown.IsExpired()))
            return;
        if (!ClickFirst())
            break;
    }
    // The item clicked next waits a whole interval.
    countdown.Restart();
}

bool HOMMinigameAutomateClicks::ClickFirst()
{
    HOMGameItem record(items.front());
    // IsBusy reports false during the call, so the minigame does not turn away its own automator's
    // click.
    clicking = true;
    const int32_t result = minigame->OnItemClick(&record);
    clicking = false;
    if (result == HOMMinigameBase::kClickSwallowed)
        return false;
    // With maxRetries at 3, the first three refusals keep the item; the fourth falls through and
    // drops it as if it had been clicked.
    if (result <= 0 && failures++ < maxRetries)
        return false;
    failures = 0;
    items.erase(items.begin());
    if (items.empty())
        done = true;
    else
        countdown.Restart();
    return true;
}

std::unique_ptr<HOMMinigameAutomateJigsaw::PieceMove> HOMMinigameAutomateJigsaw::MoveTo(HOMItem* item,
                                                                                      const math::Vec2& target)
{
    auto move = std::make_unique<PieceMove>();
    move->item = item;
    move->start = item->GetPos(true);
    move->target = target;
    return move;
}

HOMMinigameAutomateJigsaw* HOMMinigameAutomateJigsaw::Create(HOMMinigameBase* minigame,
                                                             std::vector<std::unique_ptr<PieceMove>> moves)
{
    auto* automator = new HOMMinigameAutomateJigsaw(minigame);
    for (std::unique_ptr<PieceMove>& move : moves) {
        const math::Vec2 way = move->target - move->start;
        // Pieces 0.5 away take 0.25 seconds, and those 2 away would take 4 but are held to 3.
        const float distance = way.x * way.x + way.y * way.y;
        move->countdown.Start(std::min(distance, kMaxDuration));
    }
    automator->pieces = std::move(moves);
    return automator;
}

void HOMMinigameAutomateJigsaw::Tick(float dt)
{
    if (!started)
        return;
    bool running = false;
    for (const std::unique_ptr<PieceMove>& move : pieces) {
        move->countdown.Advance(dt);
        if (move->countdown.IsExpired()) {
            // Setting the target itself leaves no rounding from the last step.
            if (move->item)
                move->item->SetPos(move->target, true);
            continue;
        }
        running = true;
        if (move->item)
            move->item->SetPos(move->start + (move->target - move->start) * move->countdown.GetProgress(), true);
    }
    if (!running)
        done = true;
}

bool HOMMinigameAutomateJigsaw::IsItemBusy(HOMItem* item)
{
    return item && std::any_of(pieces.begin(), pieces.end(), [item](const std::unique_ptr<PieceMove>& move) {
               return move->item == item && !move->countdown.IsExpired();
           });
}

} // namespace hom
