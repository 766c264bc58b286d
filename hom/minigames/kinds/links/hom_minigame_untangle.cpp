/*
 * Runs a puzzle of linked nodes that is won once no two links cross, and can animate the nodes to
 * a stored solution. A hint or a skip calls StartSolution, which loads the round's solution
 * layout, records where the nodes stand and starts a counter; Tick then blends the nodes between
 * those places and the solution. While that counter runs, idling, resetting and winning the round
 * are refused. The node list must keep its size and order from StartSolution until the counter
 * expires, because the recorded positions are matched by index.
 */
#include "hom/minigames/kinds/links/hom_minigame_untangle.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_untangle.cpp";

} // namespace

void RegisterUntangle(HOMMinigameFactory& factory)
{
    factory.Register("untangle", &MakeMinigame<HOMMinigameUntangle>, true);
}

HOMMinigameUntangle::HOMMinigameUntangle(HOMRoom* playRoom) : HOMMinigameLinksMultiRound(playRoom)
{
    // Below zero means stopped, so SolutionRunning is false until a hint or skip starts the
    // counter.
    solution.remaining = -1.0f;
}

HOMMinigameUntangle::~HOMMinigameUntangle() { DeleteSolutionLayout(); }

void HOMMinigameUntangle::DeleteSolutionLayout()
{
    if (!solutionLayout)
        return;
    solutionLayout->Clear();
    delete solutionLayout;
    // Null makes SolutionLayout load again on the next request, which is how a later round gets
    // its own solution.
    solutionLayout = nullptr;
}

void HOMMinigameUntangle::ReadSettings()
{
    HOMMinigameLinksMultiRound::ReadSettings();
    // Written with any value, 0 included, these switch on.
    disableHint = GetCustomValue("DisableHint", -1.0f) >= 0.0f;
    useLayoutHint = GetCustomValue("UseLayoutHint", -1.0f) >= 0.0f;
}

// Without a row, or with Rounds at 0 or less, one round is assumed and just 0 is accepted. With
// Rounds at 3, the values 0 to 2 pass and 3 is refused.
bool HOMMinigameUntangle::RestoreValue(int32_t value)
{
    // The round comes from the player's profile: one the row no longer has
    // would load a layout that does not exist.
    const int32_t rounds = data && data->Rounds > 0 ? data->Rounds : 1;
    if (value < 0 || value >= rounds) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Stored round " << value << " of minigame " << GetName()
                                         << " is outside 0 to " << rounds - 1 << "; the puzzle starts afresh";
        return false;
    }
    round = value;
    StartNextRound();
    return true;
}

bool HOMMinigameUntangle::IsIdle() { return !SolutionRunning() && HOMMinigameLinksMultiRound::IsIdle(); }

// A reset during the animation would be undone by the next Tick, which places the nodes from
// startPositions again.
bool HOMMinigameUntangle::CanReset() { return !SolutionRunning() && SupportsReset() && !IsEndEffectActive(false); }

bool HOMMinigameUntangle::IsSolved()
{
    if (solved && !SolutionRunning())
        return true;
    return HOMMinigameLinksMultiRound::IsSolved();
}

bool HOMMinigameUntangle::IsRoundSolved()
{
    // The solved places have no crossings, so a hint passing through them would win the round
    // without this test. Fewer than two links never count as solved.
    if (SolutionRunning() || links.size() < 2)
        return false;
    for (size_t i = 0; i < links.size(); ++i)
        for (size_t j = i + 1; j < links.size(); ++j)
            if (LinksCross(links[i], links[j], nullptr))
                return false;
    return true;
}

float HOMMinigameUntangle::HintWeight(float p)
{
    // Distance from the middle gives a flat top: p 0.125 gives 0.375 * 4 - 1 = 0.5 and so weight
    // 0.5, p 0.25 gives weight 1, and p 0 or 1 gives weight 0.
    return 1.0f - std::clamp(std::fabs(p - 0.5f) * 4.0f - 1.0f, 0.0f, 1.0f);
}

HOMLayout* HOMMinigameUntangle::SolutionLayout()
{
    if (solutionLayout || !layout || !room)
        return solutionLayout;
    const std::string path = "layouts/" + vfs::GetBaseName(layout->path) + "_solution.lua";
    auto* loaded = new HOMLayout(room, false);
    if (!loaded->Load(path)) {
        delete loaded;
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to load layout " << path << " for minigame hint!!!";
        return nullptr;
    }
    solutionLayout = loaded;
    return solutionLayout;
}

bool HOMMinigameUntangle::StartSolution(float seconds)
{
    if (!SolutionLayout())
        return false;
    startPositions.clear();
    // A node without an item still gets an entry, so index i means the same node in both lists.
    for (const LINK_NODE* node : nodes)
        startPositions.push_back(node->item ? node->item->GetPos(true) : math::Vec2(0.0f, 0.0f));
    solution.Start(seconds);
    return true;
}

int32_t HOMMinigameUntangle::ShowHint(int32_t /*value*/)
{
    if (disableHint)
        return 0;
    if (!useLayoutHint) {
        for (size_t i = 0; i < links.size(); ++i)
            for (size_t j = i + 1; j < links.size(); ++j)
                if (links[i]->a && links[i]->a->item && LinksCross(links[i], links[j], nullptr)) {
                    if (room)
                        room->HintItem(links[i]->a->item, 0);
                    return 2;
                }
        return 0;
    }
    if (SolutionRunning() || !StartSolution(kHintSeconds))
        return 0;
    return 2;
}

void HOMMinigameUntangle::OnComplete()
{
    // A hint on its way takes the skip over: the nodes then end on the solution.
    if (SolutionRunning())
        return;
    // Without a usable solution layout the skip completes at once through the base.
    if (!useLayoutHint || !StartSolution(kSkipSeconds))
        HOMMinigameLinksMultiRound::OnComplete();
}

void HOMMinigameUntangle::Tick(float dt)
{
    HOMMinigameLinksMultiRound::Tick(dt);
    if (!SolutionRunning())
        return;
    solution.Tick(dt);
    const float p = solution.GetProgress();
    // A skip travels to the solution once; a hint goes there and back.
    const bool once = solved || skipped;
    const float w = once ? p : HintWeight(p);
    if (nodes.size() != startPositions.size()) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        // Stopping the counter keeps the index loop below from reading past startPositions.
        solution.remaining = -1.0f;
        return;
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        LINK_NODE* node = nodes[i];
        if (!node->item || !node->slot || !solutionLayout)
            continue;
        // The solution waypoint is found by the UID of the slot the node occupies.
        const WaypointInfo* target = solutionLayout->FindWaypointByUID(node->slot->UID);
        if (!target)
            continue;
        const math::Vec2 to = AlignedPos(target, node->item->size);
        node->item->SetPos(startPositions[i] + (to - startPositions[i]) * w, true);
        UpdateLinks(LinesFor(node));
    }
    // The base is called directly: this class's own OnComplete would find the counter stopped and
    // start the journey again.
    if (!SolutionRunning() && once)
        HOMMinigameLinksMultiRound::OnComplete();
}

void HOMMinigameUntangle::OnRoundSolved(bool isLastRound, bool playSound)
{
    HOMMinigameLinksMultiRound::OnRoundSolved(isLastRound, playSound);
    // The next round has a solution of its own.
    if (playSound)
        DeleteSolutionLayout();
}

void HOMMinigameUntangle::Reset(const MinigameResetItem* record)
{
    for (LINK_NODE* node : nodes)
        if (node->item && node->home)
            node->item->SetPos(AlignedPos(node->home, node->item->size), true);
    UpdateLinks(nullptr);
    HOMMinigameLinksMultiRound::Reset(record);
}

} // namespace hom
