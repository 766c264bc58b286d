#include "engine/audio/sound_bank.h"

namespace audio {
namespace {

SoundBank::Creator& InstalledCreator()
{
    static SoundBank::Creator creator = nullptr;
    return creator;
}

} // namespace

void SoundBank::Install(Creator creator) { InstalledCreator() = creator; }

std::unique_ptr<SoundBank> SoundBank::Create(Audio& owner)
{
    const Creator creator = InstalledCreator();
    return creator ? creator(owner) : nullptr;
}

} // namespace audio
