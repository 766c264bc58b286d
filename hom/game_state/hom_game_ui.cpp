#include "hom/game_state/hom_game_ui.h"

namespace hom {

namespace {

HOMGameUI* g_current = nullptr;

} // namespace

HOMGameUI* HOMGameUI::Get() { return g_current; }

HOMGameUI::HOMGameUI() { g_current = this; }

// Whichever display goes, none is current afterwards: the game makes its
// new display after destroying the old one.
HOMGameUI::~HOMGameUI() { g_current = nullptr; }

} // namespace hom
