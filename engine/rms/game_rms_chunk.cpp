/*
 * Builds the shared chunk factory on the first call to Factory.
 */
#include "engine/rms/game_rms_chunk.h"

num::MetaFactory0<GameRMSChunk>& GameRMSChunk::Factory()
{
    static num::MetaFactory0<GameRMSChunk> factory;
    return factory;
}
