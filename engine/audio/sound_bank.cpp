/*
 * Holds the process-wide function that makes sound banks; Install replaces it for later Create
 * calls and leaves existing banks as they are.
 */
#include "engine/audio/sound_bank.h"

#include "engine/audio/audio_set.h"

namespace audio {
namespace {

SoundBank::Creator& InstalledCreator()
{
    static SoundBank::Creator creator = &AudioSet::Create;
    return creator;
}

} // namespace

void SoundBank::Install(Creator creator) { InstalledCreator() = creator ? creator : &AudioSet::Create; }

std::unique_ptr<SoundBank> SoundBank::Create(Audio& owner)
{
    return InstalledCreator()(owner);
}

} // namespace audio
