#pragma once
// The running-effect item kinds: "graphfx", "lightning" and "smoke".
namespace hom {

class HOMItemFactory;

void RegisterEffectItemKinds(HOMItemFactory& factory);

} // namespace hom
