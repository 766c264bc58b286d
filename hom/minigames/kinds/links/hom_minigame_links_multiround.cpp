/*
 * Plays a link game as a series of rounds, each with its own layout. DropNode notices a solved
 * round and AdvanceRound counts it and starts the fade-out; Tick waits for fades and animations,
 * then StartNextRound builds the next layout and fades it in. The round counts from zero and
 * equals roundCount once all are solved, while nextRoundPending covers the gap between two rounds.
 */
#include "hom/minigames/kinds/links/hom_minigame_links_multiround.h"

#include <algorithm>

#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/links/hom_item_links.h"
#include "hom/minigames/minigame_links.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMMinigameLinksMultiRound::HOMMinigameLinksMultiRound(HOMRoom* playRoom) : HOMMinigameLinksBase(playRoom)
{
    fade.duration = kFadeSeconds;
    fade.remaining = -1.0f;
}

void HOMMinigameLinksMultiRound::ReadSettings()
{
    HOMMinigameLinksBase::ReadSettings();
    // Known before the links base restores a saved round.
    roundCount = data && data->Rounds > 0 ? data->Rounds : 1;
    fadeNodes = GetCustomFlag("FadeNodes");
}

bool HOMMinigameLinksMultiRound::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameLinksBase::SetData(row);
    // Serves a restored later round, whose SetupNodes leaves the lines at alpha 0 for this fade to
    // bring in. Round 0 cancels it there.
    fade.Restart();
    fadingOut = false;
    return unbounded;
}

bool HOMMinigameLinksMultiRound::IsRoundInRange(int32_t first, int32_t last)
{
    // A range without a valid start or end fits every round. Otherwise 2 to 3 fits when round is 1
    // or 2.
    if (first <= 0 || last < first)
        return true;
    return first <= round + 1 && round + 1 <= last;
}

bool HOMMinigameLinksMultiRound::IsBusy()
{
    // The fade after the last round does not count as busy.
    return nextRoundPending || HOMMinigameLinksBase::IsBusy() || (round < roundCount && FadeRunning());
}

bool HOMMinigameLinksMultiRound::IsRoundComplete()
{
    // The links base would take the end of a won round's effect for the
    // end of the game, which the holder would then finish.
    if (!done && round < roundCount)
        return false;
    return HOMMinigameLinksBase::IsRoundComplete();
}

std::string HOMMinigameLinksMultiRound::RoundLayout(int32_t index) const
{
    if (!data)
        return std::string();
    // With Layout "knot", index 0 gives "knot" and index 1 gives "knot_2".
    return index <= 0 ? data->Layout : data->Layout + "_" + std::to_string(index + 1);
}

void HOMMinigameLinksMultiRound::OnComplete()
{
    // Moves past the last round and drops a pending one, so Tick sets up nothing more.
    round = roundCount;
    nextRoundPending = false;
    if (!done)
        Solve();
}

void HOMMinigameLinksMultiRound::SetupNodes(bool restored)
{
    HOMMinigameLinksBase::SetupNodes(restored);
    ShowRoundItems(round);
    if (round == 0) {
        fade.remaining = -1.0f;
        SetLinksAlpha(1.0f, fadeNodes);
    } else {
        // The running fade brings the new lines in.
        SetLinksAlpha(0.0f, fadeNodes);
    }
}

void HOMMinigameLinksMultiRound::DropNode(LINK_NODE* node)
{
    HOMMinigameLinksBase::DropNode(node);
    // The pending flag stops items that arrive late from advancing the round twice.
    if (round < roundCount && !nextRoundPending && IsRoundSolved())
        AdvanceRound();
}

void HOMMinigameLinksMultiRound::AdvanceRound()
{
    ++round;
    // With three rounds, solving the second makes round 2 and leaves one pending; solving the
    // third makes it 3 and leaves none.
    nextRoundPending = round < roundCount;
    if (nextRoundPending && !fadeNodes)
        for (LINK_NODE* node : nodes)
            PlayEndAnimation(node->item);
    fade.Restart();
    fadingOut = true;
    if (!nextRoundPending)
        return; // IsSolved holds now: the links base solves the game.
    if (data && !data->WinRoundFX.empty())
        StartRoundEndEffect();
    OnRoundSolved(false, true);
}

void HOMMinigameLinksMultiRound::Tick(float dt)
{
    HOMMinigameLinksBase::Tick(dt);
    if (FadeRunning()) {
        fade.Tick(dt);
        if (fade.IsExpired()) {
            if (linksItem)
                SetLinksAlpha(fadingOut ? 0.0f : 1.0f, fadeNodes);
            fadingOut = false;
            if (round >= roundCount && linksItem) {
                linksItem->TempInvisible = true;
                linksItem->RefreshVisibility(true);
            }
        } else {
            const float progress = fade.GetProgress();
            SetLinksAlpha(fadingOut ? 1.0f - progress : progress, fadeNodes);
        }
    }
    // The old nodes must finish fading and moving, since StartNextRound deletes them.
    if (!nextRoundPending || FadeRunning())
        return;
    if (itemAnim) {
        if (itemAnim->IsBusy())
            return;
        for (LINK_NODE* node : nodes)
            if (node->item && (node->item->IsBusy() || itemAnim->IsAnimatingItem(node->item, 0)))
                return;
    }
    StartNextRound();
}

void HOMMinigameLinksMultiRound::StartNextRound()
{
    nextRoundPending = false;
    // Clears while the old layout is still loaded, because its items are removed through it.
    ClearAll();
    LoadLayout(RoundLayout(round));
    SetupNodes(false);
    fade.Restart();
    fadingOut = false;
    if (holder)
        MinigameLinks::Current().ShowRoundItems(holder, round);
}

} // namespace hom
