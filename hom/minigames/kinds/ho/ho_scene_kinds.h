#pragma once
// The hidden-object scene kinds under their minigame factory keys.
namespace hom {

class HOMMinigameFactory;

// "ho_normal", "ho_slave", "ho_sequence", "ho_reverse", "ho_reverse_uiset".
// "ho_tabbed" and "ho_inv" register from their own sources.
void RegisterHOSceneKinds(HOMMinigameFactory& factory);

} // namespace hom
