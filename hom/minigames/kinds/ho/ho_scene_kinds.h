#pragma once
// The hidden-object scene kinds under their minigame factory keys.
namespace hom {

class HOMMinigameFactory;

// "ho_normal", "ho_slave", "ho_sequence", "ho_reverse", "ho_reverse_uiset".
// The external-group, pair, tabbed and inventory scenes register theirs from
// their own sources.
void RegisterHOSceneKinds(HOMMinigameFactory& factory);

} // namespace hom
