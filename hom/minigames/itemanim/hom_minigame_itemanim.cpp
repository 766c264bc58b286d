#include "hom/minigames/hom_minigame_itemanim.h"

#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

HOMMinigameItemAnim::HOMMinigameItemAnim(HOMMinigameBase* minigame) : owner(minigame)
{
    const HOMSysOpt* policy = HOMSysOpt::Get();
    enabled = policy && policy->itemAnimsEnabled;
}

bool HOMMinigameItemAnim::OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool flagA, bool flagB, WaypointInfo* waypointA,
                                            WaypointInfo* waypointB, math::Vec2 offsetA, math::Vec2 offsetB,
                                            int32_t valueA, int32_t valueB)
{
    if (!a || !b || !waypointA || !waypointB)
        return false;
    const math::Vec2 targetA = GetAlignedTopLeft(waypointA->Alignment, waypointA->GetPos(), a->size) + offsetA;
    const math::Vec2 targetB = GetAlignedTopLeft(waypointB->Alignment, waypointB->GetPos(), b->size) + offsetB;
    return OnSwap(a, b, flagA, flagB, targetA, targetB, valueA, valueB);
}

bool HOMMinigameItemAnim::OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2 targetA, math::Vec2 targetB, int32_t,
                                 int32_t)
{
    if (!enabled || !a || !b)
        return false;
    a->SetPos(targetA, true);
    b->SetPos(targetB, true);
    return true;
}

bool HOMMinigameItemAnim::OnChange(HOMItem* item, const std::string& image, int32_t, int32_t)
{
    if (!enabled || !item || image.empty())
        return false;
    item->SetImage(image);
    return true;
}

bool HOMMinigameItemAnim::OnToggle(HOMItem* item, const std::string& image, bool, int32_t valueA, int32_t valueB)
{
    return OnChange(item, image, valueA, valueB);
}

} // namespace hom
