#pragma once
// Registers the item kinds that live with the base item under their factory
// keys: the engine-object kinds and the marker kinds.
namespace hom {

class HOMItemFactory;

void RegisterSceneCoreKinds(HOMItemFactory& factory);

} // namespace hom
