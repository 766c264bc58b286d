#pragma once
// Registers the item kinds of the item behaviours under their factory keys:
// the click zone, the effect item, animated flocks, the zoom lens, texts,
// colour mixes, eyes and scrolling layers. The policy object does once its
// data is loaded.
namespace hom {

class HOMItemFactory;

void RegisterBehaviourKinds(HOMItemFactory& factory);

} // namespace hom
