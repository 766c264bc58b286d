// The policy object's base answers about scene items.
#include "hom/items/hom_item.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

void HOMScenePolicy::OnItemDone(HOMItem* item) { MarkItemDone(item); }

void MarkItemDone(HOMItem* item)
{
    item->SetActive(false);
    item->SetHintEnabled(false);
    item->SetSparkleEnabled(false);
    item->SetGlowEnabled(false);
    item->SetGlowing(false, false, false, std::string());
}

} // namespace hom
