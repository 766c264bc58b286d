/*
 * Ties the kind names "environment" and "critter" to the functions that make their items, for the
 * factory passed in.
 */
#include "hom/environment/critters/critter_kinds.h"

#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/environment/critters/hom_item_critter.h"
#include "hom/items/hom_item_factory.h"

namespace hom {

void RegisterCritterKinds(HOMItemFactory& factory)
{
    factory.AddKind("environment", &MakeItemKind<HOMEnvCritterItem>);
    factory.AddKind("critter", &MakeItemKind<HOMItemCritter>);
}

} // namespace hom
