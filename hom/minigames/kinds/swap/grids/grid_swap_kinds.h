#pragma once
// The swap kinds on grids and cut pictures: the unique-cell swap, the
// automatic picture swaps and the swap links, each registering its keys
// from its own source.
namespace hom {

class HOMMinigameFactory;

void RegisterGridSwapKinds(HOMMinigameFactory& factory);

} // namespace hom
