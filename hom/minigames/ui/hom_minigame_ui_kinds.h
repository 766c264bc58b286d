#pragma once
// The classic minigame interfaces under their factory keys.
namespace hom {

class HOMMinigameUIFactory;

// "default", "ui_generic", "ui_ho", "ui_hosprite", "ui_horeverse",
// "ui_simonsays", "ui_zoom", "ui_ho_zoom", "ui_counter", "ui_ho_counter".
void RegisterClassicMinigameUIs(HOMMinigameUIFactory& factory);

} // namespace hom
