#pragma once
// Sections of a save file that a store's readers passed over while the rest
// of the file loaded: a damaged minigame record, a profile's chunk that
// could not be read. Counted for each store from the start of its last
// parse; a load that dropped anything keeps the file as save path + ".bad"
// (as it does for profiles it skipped whole), and the player is to be told.
#include <cstdint>

class GameRMS;

namespace rms {

void NoteDroppedSection(const GameRMS& store);
int32_t GetDroppedSections(const GameRMS& store);
// The store's last load left profiles or sections out.
bool LeftDataOut(const GameRMS& store);
void ForgetDroppedSections(const GameRMS& store);

} // namespace rms
