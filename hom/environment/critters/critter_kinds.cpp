#include "hom/environment/critters/critter_kinds.h"

#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/environment/critters/hom_item_critter.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

namespace {

template <typename Kind> HOMItem* Make(HOMRoom* room) { return new Kind(room); }

} // namespace

void RegisterCritterKinds(HOMItemFactory& factory)
{
    factory.AddKind("environment", &Make<HOMEnvCritterItem>);
    factory.AddKind("critter", &Make<HOMItemCritter>);
}

} // namespace hom
