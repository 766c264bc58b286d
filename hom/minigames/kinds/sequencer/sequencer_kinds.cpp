/*
 * Registers the family's three kinds under the keys "musicnotes", "password" and "itemstates", so
 * the factory can create each one by name through its own MakeMinigame instance.
 */
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_itemstates.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_musicnotes.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"
#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"

namespace hom {

void RegisterSequencerKinds(HOMMinigameFactory& factory)
{
    factory.Register("musicnotes", &MakeMinigame<HOMMinigameMusicNotes>, true);
    factory.Register("password", &MakeMinigame<HOMMinigamePassword>, true);
    factory.Register("itemstates", &MakeMinigame<HOMMinigameItemStates>, true);
}

} // namespace hom
