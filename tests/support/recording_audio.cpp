/*
 * Stands in for a sound backend: it writes control calls down as text and keeps channels as plain
 * records instead of playing anything. Several operations also go on to the Audio base class,
 * which may call back into the overrides here. Starting a sound yields a new channel id, or 0 when
 * nothing starts. musicChannel_ and voiceChannel_ name the current music and voice, while ended
 * channels keep their records in channels_. State queries such as IsChannelActive leave no entry
 * in the log.
 */
#include "tests/support/recording_audio.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <initializer_list>

#include "engine/vfs/file_data.h"

namespace testkit {
namespace {

std::string Text(float value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}
std::string Text(bool value) { return value ? "true" : "false"; }
std::string Text(int32_t value) { return std::to_string(value); }
std::string Text(uint32_t value) { return std::to_string(value); }

// "Op(a, b, c)"
std::string Call(const std::string& op, std::initializer_list<std::string> args = {})
{
    std::string text = op + "(";
    bool first = true;
    for (const std::string& arg : args) {
        if (!first)
            text += ", ";
        text += arg;
        first = false;
    }
    return text + ")";
}

} // namespace

void RecordingAudio::Init(const std::string& bankFile, bool precache)
{
    // Recorded ahead of the failure switch, so a test can count failed attempts as well. A failed
    // Init leaves enabled_ as it was and does not reach the base class.
    Record(Call("Init", {bankFile, Text(precache)}));
    if (initFails)
        return;
    // Set before the base Init, so that an override reached from there already finds the audio
    // enabled.
    enabled_ = true;
    paused_ = false;
    Audio::Init(bankFile, precache);
}

void RecordingAudio::Shutdown()
{
    Record(Call("Shutdown"));
    // The channel records stay, but with enabled_ false IsChannelActive answers false, and level,
    // position and length read as 0.
    enabled_ = false;
}

uint32_t RecordingAudio::GetSample(const std::string& name, bool loop)
{
    Record(Call("GetSample", {name, Text(loop)}));
    return Audio::GetSample(name, loop);
}

void RecordingAudio::StopMusic()
{
    Record(Call("StopMusic"));
    Audio::StopMusic();
}

uint32_t RecordingAudio::NewChannel(const std::string& kind, const std::string& name, float volume, bool loop)
{
    // Ids count upwards, so an old id goes on naming its own ended record instead of a newer
    // sound.
    const uint32_t channel = nextChannel_++;
    ChannelRecord& record = channels_[channel];
    record.kind = kind;
    record.name = name;
    record.volume = volume;
    record.loop = loop;
    // Music and voice have one current channel each, and a new one ends the one before. If music
    // plays on channel 3 and the next id is 4, channel 3 turns inactive and musicChannel_ becomes
    // 4. Channels of kind "sample" may overlap freely.
    if (kind == "music") {
        End(musicChannel_);
        musicChannel_ = channel;
    } else if (kind == "voice") {
        End(voiceChannel_);
        voiceChannel_ = channel;
    }
    return channel;
}

uint32_t RecordingAudio::PlayMusic(const std::string& file, float volume, bool loop)
{
    Record(Call("PlayMusic", {file, Text(volume), Text(loop)}));
    return StartMusic(file, volume, loop);
}

// The part shared by PlayMusic and CrossFadeMusic. It records nothing itself, so that each of them
// leaves just its own entry.
uint32_t RecordingAudio::StartMusic(const std::string& file, float volume, bool loop)
{
    if (!enabled_ || file.empty())
        return 0;
    // The order matters here. The factor is kept even when the music volume is silent, but the
    // name is not, and music already current carries on. A file listed in failNames does become
    // musicName_, and the current music is ended and forgotten.
    musicFactor_ = volume;
    if (musicVolume_ <= kSilentVolume)
        return 0;
    musicName_ = file;
    if (failNames.count(file)) {
        Forget(musicChannel_);
        return 0;
    }
    return NewChannel("music", file, volume, loop);
}

uint32_t RecordingAudio::PlayMusicSample(uint32_t sampleId, float volume, bool loop)
{
    Record(Call("PlayMusicSample", {Text(sampleId), Text(volume), Text(loop)}));
    if (!enabled_)
        return 0;
    musicFactor_ = volume;
    if (musicVolume_ <= kSilentVolume)
        return 0;
    // Music started from a sample has no file name to remember. An unknown sample id ends the
    // current music, just as a failing file does.
    musicName_.clear();
    const audio::Sample* sample = FindSample(sampleId);
    if (!sample) {
        Forget(musicChannel_);
        return 0;
    }
    return NewChannel("music", sample->name, volume, loop);
}

uint32_t RecordingAudio::CrossFadeMusic(const std::string& file, float fadeOut, float fadeIn, float volume, bool loop)
{
    Record(Call("CrossFadeMusic", {file, Text(fadeOut), Text(fadeIn), Text(volume), Text(loop)}));
    if (!enabled_)
        return 0;
    // An empty name is a request to stop the music, whereas PlayMusic ignores one. The fade times
    // appear only in the recorded text; the change of channel is immediate.
    if (file.empty()) {
        Forget(musicChannel_);
        return 0;
    }
    return StartMusic(file, volume, loop);
}

uint32_t RecordingAudio::PlaySound(const std::string& name, float volume)
{
    Record(Call("PlaySound", {name, Text(volume)}));
    // Recorded as PlaySound only, not also as the PlaySoundAtLevel it makes.
    const size_t at = calls.size();
    const uint32_t channel = Audio::PlaySound(name, volume);
    // Exactly one entry is removed, the first that the base call added. If PlaySound itself was
    // recorded at index 4, at is 5, and entries from 6 on remain. The base call must therefore
    // have recorded at least one.
    calls.erase(calls.begin() + static_cast<std::ptrdiff_t>(at));
    return channel;
}

uint32_t RecordingAudio::PlaySoundAtLevel(const std::string& name, float volume, int32_t level)
{
    Record(Call("PlaySoundAtLevel", {name, Text(volume), Text(level)}));
    return Audio::PlaySoundAtLevel(name, volume, level);
}

uint32_t RecordingAudio::LoadSample(vfs::FileData& data, bool loop)
{
    Record(Call("LoadSample", {data.Name(), Text(loop)}));
    if (!enabled_ || failNames.count(data.Name()))
        return 0;
    // The sample has to be added before its id can be looked up by name. The length kept for
    // GetSampleLength is the size of the file data in bytes.
    AddSample(data.Name(), loop, nextSampleHandle_++);
    const uint32_t id = SampleId(data.Name());
    sampleLengths_[id] = data.Size();
    return id;
}

uint32_t RecordingAudio::PlaySample(uint32_t sampleId, float volume)
{
    Record(Call("PlaySample", {Text(sampleId), Text(volume)}));
    const audio::Sample* sample = FindSample(sampleId);
    // Silence is judged by the product with the effects volume, yet the record keeps the caller's
    // own value. With 0.5 for both, 0.25 is tested and 0.5 is stored.
    if (!enabled_ || volume * sfxVolume_ <= kSilentVolume || !sample)
        return 0;
    return NewChannel("sample", sample->name, volume, sample->loop);
}

uint32_t RecordingAudio::PlayVoice(const std::string& file, float volume)
{
    Record(Call("PlayVoice", {file, Text(volume)}));
    // These refusals leave a voice that is already current alone, while a failing file below ends
    // and forgets it.
    if (!enabled_ || file.empty() || voiceVolume_ <= kSilentVolume)
        return 0;
    if (failNames.count(file)) {
        Forget(voiceChannel_);
        return 0;
    }
    return NewChannel("voice", file, volume, false);
}

void RecordingAudio::SetChannelPitch(uint32_t channel, float factor)
{
    Record(Call("SetChannelPitch", {Text(channel), Text(factor)}));
    if (ChannelRecord* record = Find(channel))
        record->pitch = factor;
}

void RecordingAudio::SetChannelVolume(uint32_t channel, float volume)
{
    Record(Call("SetChannelVolume", {Text(channel), Text(volume)}));
    if (ChannelRecord* record = Find(channel))
        record->volume = volume;
}

bool RecordingAudio::IsChannelActive(uint32_t channel)
{
    const ChannelRecord* record = enabled_ ? Find(channel) : nullptr;
    return record && record->active;
}

void RecordingAudio::StopChannel(uint32_t channel)
{
    Record(Call("StopChannel", {Text(channel)}));
    Forget(channel);
}

void RecordingAudio::StopSound(uint32_t channel)
{
    Record(Call("StopSound", {Text(channel)}));
    Forget(channel);
}

void RecordingAudio::StopMusicChannels()
{
    Record(Call("StopMusicChannels"));
    Forget(musicChannel_);
}

void RecordingAudio::Pause()
{
    Record(Call("Pause"));
    // Pausing has no effect while the audio is disabled: paused_ then becomes false.
    paused_ = enabled_;
}

void RecordingAudio::Resume()
{
    Record(Call("Resume"));
    paused_ = false;
}

uint32_t RecordingAudio::GetSampleLength(uint32_t sampleId)
{
    // In bytes, as LoadSample stored it; 0 for an unknown id or while disabled.
    const auto it = sampleLengths_.find(sampleId);
    return enabled_ && it != sampleLengths_.end() ? it->second : 0;
}

void RecordingAudio::SetSfxVolume(int32_t volume)
{
    Record(Call("SetSfxVolume", {Text(volume)}));
    Audio::SetSfxVolume(volume);
}

void RecordingAudio::SetMusicVolume(int32_t volume)
{
    Record(Call("SetMusicVolume", {Text(volume)}));
    Audio::SetMusicVolume(volume);
}

void RecordingAudio::SetVoiceVolume(int32_t volume)
{
    Record(Call("SetVoiceVolume", {Text(volume)}));
    Audio::SetVoiceVolume(volume);
}

void RecordingAudio::SetMusicPosition(float seconds)
{
    Record(Call("SetMusicPosition", {Text(seconds)}));
    Place(musicChannel_, seconds);
}

void RecordingAudio::SetMusicPositionBytes(int32_t bytes)
{
    Record(Call("SetMusicPositionBytes", {Text(bytes)}));
    // Bytes are turned into seconds, the unit of position. The result is stored directly and does
    // not pass through the clamp in Place.
    if (ChannelRecord* record = Find(musicChannel_))
        record->position = static_cast<float>(bytes) / kBytesPerSecond;
}

void RecordingAudio::SetVoicePosition(float seconds)
{
    Record(Call("SetVoicePosition", {Text(seconds)}));
    Place(voiceChannel_, seconds);
}

void RecordingAudio::SetVoicePositionBytes(int32_t bytes)
{
    Record(Call("SetVoicePositionBytes", {Text(bytes)}));
    if (ChannelRecord* record = Find(voiceChannel_))
        record->position = static_cast<float>(bytes) / kBytesPerSecond;
}

void RecordingAudio::SetChannelPosition(uint32_t channel, float seconds)
{
    Record(Call("SetChannelPosition", {Text(channel), Text(seconds)}));
    Place(channel, seconds);
}

void RecordingAudio::Place(uint32_t channel, float seconds)
{
    // With a length of 10, a request for 12 lands on 10 and one for -1 on 0. An unknown channel is
    // ignored.
    if (ChannelRecord* record = Find(channel))
        record->position = std::clamp(seconds, 0.0f, record->length);
}

float RecordingAudio::GetChannelLevel(uint32_t channel)
{
    const ChannelRecord* record = enabled_ ? Find(channel) : nullptr;
    return record ? record->level : 0.0f;
}

// Only the request is noted; samples and their ids stay usable.
void RecordingAudio::FreeIdleSamples() { Record(Call("FreeIdleSamples")); }

void RecordingAudio::FreeBankSamples(const std::string& name, bool force)
{
    Record(Call("FreeBankSamples", {name, Text(force)}));
}

float RecordingAudio::Position(uint32_t channel)
{
    const ChannelRecord* record = enabled_ ? Find(channel) : nullptr;
    return record ? record->position : 0.0f;
}

float RecordingAudio::Length(uint32_t channel)
{
    const ChannelRecord* record = enabled_ ? Find(channel) : nullptr;
    return record ? record->length : 0.0f;
}

RecordingAudio::ChannelRecord* RecordingAudio::Find(uint32_t channel)
{
    const auto it = channels_.find(channel);
    return it == channels_.end() ? nullptr : &it->second;
}

void RecordingAudio::End(uint32_t channel)
{
    // The record is kept, so a test can still read the name, volume or pitch of a sound that has
    // ended. An id without a record is ignored.
    if (ChannelRecord* record = Find(channel))
        record->active = false;
}

void RecordingAudio::Forget(uint32_t channel)
{
    // Ends the channel and also clears whichever current id names it, so later position calls for
    // music or voice no longer reach it. The parameter is a copy, so Forget(musicChannel_) still
    // compares the old id after the member is cleared.
    End(channel);
    if (channel == musicChannel_)
        musicChannel_ = 0;
    if (channel == voiceChannel_)
        voiceChannel_ = 0;
}

int RecordingAudio::Count(const std::string& prefix) const
{
    // The prefix can include the bracket to tell similar names apart: "PlaySound(" counts
    // PlaySound alone, while "PlaySound" counts PlaySoundAtLevel too. An empty prefix counts every
    // call.
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.compare(0, prefix.size(), prefix) == 0;
    }));
}

bool RecordingAudio::Has(const std::string& call) const
{
    // Unlike Count, this needs the whole text to match, arguments included.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

} // namespace testkit
