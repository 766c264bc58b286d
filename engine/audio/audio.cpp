#include "engine/audio/audio.h"

#include "engine/audio/sound_bank.h"
#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"

namespace audio {

Audio::Audio()
    : samples_(true, true, false)
    , brokenSamples_(true, true, false)
{
}

// The tables and the bank go with the object; the library is not called.
Audio::~Audio() = default;

uint32_t Audio::SampleId(const std::string& name) { return num::HashString(name, true); }

void Audio::Init(const std::string& bankFile, bool precache)
{
    bankFile_ = bankFile;
    if (bankFile.empty())
        return;
    bank_ = SoundBank::Create(*this);
    bank_->Load(bankFile, precache);
}

uint32_t Audio::GetSample(const std::string& name, bool loop)
{
    if (!enabled_)
        return 0;
    const uint32_t id = SampleId(name);
    if (samples_.FindByKey(id))
        return id;
    if (brokenSamples_.Has(name))
        return 0;

    vfs::FileData data;
    uint32_t loaded = 0;
    if (vfs::VFS::Instance().ReadFile(name, data)) {
        // An archive names its entries by their short key; the sample keeps
        // the name it is asked for, so the next lookup finds it.
        data.SetName(name);
        loaded = LoadSample(data, loop);
    }
    if (loaded == 0)
        brokenSamples_.Add(name, new BrokenSamples);
    return loaded;
}

bool Audio::AddSample(const std::string& name, bool loop, uint32_t handle)
{
    auto sample = std::make_unique<Sample>();
    sample->loop = loop;
    sample->handle = handle;
    sample->id = SampleId(name);
    sample->name = name;
    if (!samples_.AddByKey(sample->id, sample.get()))
        return false;
    sample.release(); // the table owns it now
    return true;
}

void Audio::ForgetSamples()
{
    samples_.Clear();
    brokenSamples_.Clear();
}

void Audio::StopMusic()
{
    if (enabled_)
        StopMusicChannels();
}

uint32_t Audio::PlaySound(const std::string& name, float volume) { return PlaySoundAtLevel(name, volume, -1); }

uint32_t Audio::PlaySoundAtLevel(const std::string& name, float volume, int32_t level)
{
    if (!enabled_ || paused_)
        return 0;
    // A bank sound shadows a sample file of the same name; a name the bank
    // lacks, or a broken variant, falls through to the file. A variant that
    // did not start (no channel free) plays nothing: the sound's name is no
    // file.
    if (bank_) {
        const int32_t channel = bank_->Play(name, level);
        if (channel != -1)
            return channel > 0 ? static_cast<uint32_t>(channel) : 0;
    }
    const uint32_t id = GetSample(name, false);
    return id ? PlaySample(id, volume) : 0;
}

uint32_t Audio::CrossFadeMusic(const std::string& file, float /*fadeOut*/, float /*fadeIn*/, float volume, bool loop)
{
    return PlayMusic(file, volume, loop);
}

uint32_t Audio::PlayVoice(const std::string& file, float volume) { return PlaySound(file, volume); }

void Audio::StopSound(uint32_t channel) { StopChannel(channel); }

void Audio::SetSfxVolume(int32_t volume) { sfxVolume_ = static_cast<float>(volume); }
void Audio::SetMusicVolume(int32_t volume) { musicVolume_ = static_cast<float>(volume); }
void Audio::SetVoiceVolume(int32_t volume) { voiceVolume_ = static_cast<float>(volume); }

void Audio::PreloadBank()
{
    if (bank_)
        bank_->PreloadAll();
}

void Audio::ForgetLocalizedSamples()
{
    if (bank_)
        bank_->ForgetLocalizedSamples();
}

void Audio::GetBankStats(int32_t& count, int32_t& bytes) const
{
    count = 0;
    bytes = 0;
    if (bank_)
        bank_->GetStats(count, bytes);
}

} // namespace audio
