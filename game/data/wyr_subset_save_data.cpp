/*
 * Ties the game's kind to the framework's subset record: the factory function builds the game's
 * class, while the base class's own functions read and write the payload.
 */
#include "game/data/wyr_subset_save_data.h"

namespace {

hom::AbstractMinigameSave* Create(const hom::HOMMinigameSaveData::MINIGAME_SAVE& entry, hom::MinigameReadFn read,
                                  hom::MinigameWriteFn write)
{
    return new WyrSubsetSaveData(entry.key, read, write);
}

} // namespace

void WyrSubsetSaveData::Register()
{
    hom::HOMMinigameSaveData::Instance().Register(kKind, &Create, &HOSubsetSaveData::ReadPayload,
                                                  &HOSubsetSaveData::WritePayload, false);
}
