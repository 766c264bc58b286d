#pragma once
// The item kinds of critters: "environment" (ambient critter simulations)
// and "critter" (one animal or figure of "infos/critter.lua").
namespace hom {

class HOMItemFactory;

void RegisterCritterKinds(HOMItemFactory& factory);

} // namespace hom
