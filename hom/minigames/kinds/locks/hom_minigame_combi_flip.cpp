/*
 * Makes one click step a switch and the switches around it. Set-up stores a neighbour list for
 * each switch with an item, and StepSwitch sends a full click to every entry of the clicked
 * switch's list. Those clicks come back into StepSwitch, so a flag lowered for their duration ends
 * the chain after one level. The lists hold plain pointers into the lock's switches and are valid
 * for as long as those switches exist.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_flip.h"

#include "engine/dd/dd_man.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_combi_flip";
constexpr uint32_t kLinkColour = 0xFF00FFFFu;
// The first probe lies 0.6 item sizes out; three more follow, each a
// further 1.4 / 3 sizes out, so the last lies 2 sizes out.
constexpr float kFirstProbe = 0.6f;
constexpr float kProbeStep = 1.4f / 3.0f;
constexpr int32_t kProbes = 4;

} // namespace

void RegisterCombiFlip(HOMMinigameFactory& factory)
{
    factory.Register("combi_flip", &MakeMinigame<HOMMinigameCombiFlip>, true);
}

// An automated click would take the neighbours along, so a hint sets its switch directly instead.
HOMMinigameCombiFlip::HOMMinigameCombiFlip(HOMRoom* room) : HOMMinigameCombi(room) { hintByClicks = false; }

HOMMinigameCombiFlip::~HOMMinigameCombiFlip() = default;

HOMMinigameCombiFlip::AdjacentItems HOMMinigameCombiFlip::FindNeighbours(const CombiSwitchInfo& info) const
{
    AdjacentItems found;
    const math::Vec2 centre = info.item->GetCenter(true);
    const math::Vec2 size = info.item->size;
    const math::Vec2 directions[] = {{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    for (const math::Vec2& direction : directions) {
        CombiSwitchInfo* hit = nullptr;
        // Probes run outwards and stop at the first hit, so the nearest switch wins; within one
        // probe the order of the switches decides.
        for (int32_t probe = 0; probe < kProbes && !hit; ++probe) {
            const float distance = kFirstProbe + kProbeStep * static_cast<float>(probe);
            // Distances scale with this item's own size: 100 wide and centred at x 500, it probes
            // to the right at 560, about 607, about 653 and 700. With unequal sizes, one switch
            // may therefore list another that does not list it.
            const math::Vec2 point = centre + math::Vec2(direction.x * size.x, direction.y * size.y) * distance;
            for (const auto& other : switches)
                if (other.get() != &info && other->item && other->item->HitTestForced(point)) {
                    hit = other.get();
                    break;
                }
        }
        if (hit)
            found.push_back(hit);
    }
    return found;
}

void HOMMinigameCombiFlip::SetupSwitches()
{
    // Emptied before the base's set-up, so that no list can point at a switch of an earlier one.
    neighbours.clear();
    HOMMinigameCombi::SetupSwitches();
    // Runs after the base's set-up, since each search needs the complete set of switches.
    for (const auto& info : switches)
        if (info->item)
            neighbours[info.get()] = FindNeighbours(*info);
}

void HOMMinigameCombiFlip::StepSwitch(CombiSwitchInfo* info, bool odd, bool reverse)
{
    HOMMinigameCombi::StepSwitch(info, odd, reverse);
    if (!flipNeighbours)
        return;
    const auto list = neighbours.find(info);
    if (!info || !info->item || list == neighbours.end()) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    const util::ScopedRestore<bool> single(flipNeighbours, false);
    for (CombiSwitchInfo* neighbour : list->second) {
        HOMGameItem click(neighbour->item);
        // A whole click, so LockCorrect applies to the neighbour as well. The neighbours' events
        // come before that of the clicked switch, which its own click raises after this method
        // returns.
        OnItemClick(&click);
    }
}

int32_t HOMMinigameCombiFlip::ShowHint(int32_t value)
{
    const util::ScopedRestore<bool> single(flipNeighbours, false);
    return HOMMinigameCombi::ShowHint(value);
}

int32_t HOMMinigameCombiFlip::RenderOverlay(const math::Vec2& offset, float scale)
{
    const int32_t result = HOMMinigameCombi::RenderOverlay(offset, scale);
    if (!PlayView::Current().DrawsDebug())
        return result;
    for (const auto& [info, list] : neighbours) {
        // Keys and neighbours all have items: set-up and the search both leave out switches
        // without one.
        const math::Vec2 from = info->item->GetCenter(true);
        for (const CombiSwitchInfo* neighbour : list) {
            const math::Vec2 to = from + (neighbour->item->GetCenter(true) - from) * 0.7f;
            dd::DdMan::Instance().AddLine2D(from * scale + offset, to * scale + offset, kLinkColour);
        }
    }
    return result;
}

} // namespace hom
