/*
 * Plays sounds, music and voice lines through the BASS library once Init has opened a device and
 * set enabled_; without it the playing calls return 0. Samples are addressed by id, and their
 * library handle may be 0 until PlayableHandle loads the data again. Current music sits in
 * musicChannel_, music on its way out in fadingChannel_, the voice line in voiceChannel_. Tick
 * must run regularly to move the fades and collect an ended voice line. While paused_ is set,
 * StopChannel and SetChannelPosition queue their work in pending_ and Resume carries it out.
 */
#include "engine/audio/bass_audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_bank.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "platform/bass/bass.h"

namespace audio {
namespace {

// Volume settings are percentages while the library takes 0 to 1, so a setting of 80 becomes 0.8.
constexpr float kPercent = 0.01f;

bool SameName(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

bool IsRunning(const math::Counter& counter) { return counter.remaining >= 0.0f; }

// Any negative value reads as not running in IsRunning; 0 would still count as running.
void Stop(math::Counter& counter) { counter.remaining = -1.0f; }

} // namespace

BassAudio& BassAudio::Get()
{
    // Construction opens no device, so the object stays disabled until Init succeeds.
    static BassAudio instance;
    return instance;
}

BassAudio::~BassAudio() = default;

// ---- Device -----------------------------------------------------------------

void BassAudio::Init(const std::string& bankFile, bool precache)
{
    // On failure enabled_ stays false, and the base Init that loads the bank is not reached.
    if (!bass::Init(bass::kDefaultDevice, kFrequency)) {
        LOG_MSG(util::MSG_WARNING, "bass_audio") << "Unable to load BASS sound system!";
        return;
    }
    LogDevices();
    // Has to be set before Audio::Init, because LoadSample refuses to load anything while the
    // object is disabled, and precaching the bank would get no samples.
    enabled_ = true;
    paused_ = false;
    Audio::Init(bankFile, precache);
    fadeOut_.duration = fadeIn_.duration = kDefaultFadeSeconds;
    Stop(fadeOut_);
    Stop(fadeIn_);
}

void BassAudio::LogDevices() const
{
    const char* line = "------------------------------------------";
    LOG_MSG(util::MSG_INIT, "bass_audio") << line;
    LOG_MSG(util::MSG_INIT, "bass_audio") << "AUDIO INFORMATION";
    LOG_MSG(util::MSG_INIT, "bass_audio") << line;
    // The device count is not asked for: the first index without information ends the list. Index
    // 0 is logged as "Device 1".
    for (int32_t n = 0;; ++n) {
        const std::optional<bass::DeviceInfo> info = bass::GetDeviceInfo(n);
        if (!info)
            break;
        std::string status = info->enabled ? "enabled" : "disabled";
        if (info->isDefault)
            status += ", default";
        if (info->initialized)
            status += ", initialized";
        LOG_MSG(util::MSG_INIT, "bass_audio") << "Device " << n + 1 << ":";
        LOG_MSG(util::MSG_INIT, "bass_audio") << " - Name   : " << (info->name.empty() ? "invalid" : info->name);
        LOG_MSG(util::MSG_INIT, "bass_audio") << " - Driver : " << (info->driver.empty() ? "no driver" : info->driver);
        LOG_MSG(util::MSG_INIT, "bass_audio") << " - Status : " << status;
    }
}

void BassAudio::Shutdown()
{
    if (!enabled_)
        return;
    bass::Free();
    enabled_ = false;
    paused_ = false;
    // Every handle died with the device; a later start loads the samples
    // anew rather than keep dead ones.
    musicChannel_ = fadingChannel_ = voiceChannel_ = 0;
    // Queued stops and seeks name channels that no longer exist, and Resume after a new Init must
    // not apply them.
    pending_.clear();
    ForgetSamples();
}

void BassAudio::Pause()
{
    if (!enabled_)
        return;
    bass::Pause();
    paused_ = true;
}

void BassAudio::Resume()
{
    if (!enabled_)
        return;
    bass::Start();
    // Cleared before the replay, since StopChannel and SetChannelPosition would otherwise put each
    // operation back in the queue.
    paused_ = false;
    std::vector<PendingOp> pending;
    // The queue is emptied first, so the loop walks a list that the calls it makes cannot change.
    pending.swap(pending_);
    for (const PendingOp& op : pending) {
        if (op.kind == PendingOp::kStop)
            StopChannel(op.channel);
        else
            SetChannelPosition(op.channel, op.seconds);
    }
}

void BassAudio::Tick(float dt)
{
    if (!enabled_)
        return;
    // Streams that stopped on damaged data, told on this thread: the
    // library finds them on its mixing thread.
    for (const std::string& line : bass::TakeReports())
        LOG_MSG(util::MSG_ERROR, "bass_audio") << line;
    // Reports are taken even during a pause, but the fades stand still and continue from the same
    // point after Resume.
    if (paused_)
        return;
    if (IsRunning(fadeOut_)) {
        fadeOut_.Advance(dt);
        // The outgoing music is freed here, at the end of its fade. The counter may also run with
        // no channel left, in which case Release(0) does nothing.
        if (fadeOut_.IsExpired()) {
            Release(fadingChannel_);
            fadingChannel_ = 0;
        } else if (fadingChannel_) {
            // The old music keeps its own factor but follows the current volume setting. A quarter
            // into the fade, with factor 1 and setting 80, the level is 0.75 * 1 * 80 * 0.01 =
            // 0.6.
            bass::ChannelSetVolume(fadingChannel_,
                                   (1.0f - fadeOut_.GetProgress()) * fadingFactor_ * musicVolume_ * kPercent);
        }
    }
    if (IsRunning(fadeIn_)) {
        fadeIn_.Advance(dt);
        // The step that ends the fade sets the full volume.
        const float f = fadeIn_.IsExpired() ? 1.0f : fadeIn_.GetProgress();
        if (musicChannel_)
            bass::ChannelSetVolume(musicChannel_, musicFactor_ * musicVolume_ * f * kPercent);
    }
    // A voice line that ended by itself is freed here, after which the voice position and length
    // read 0. Ended music is not collected this way: its handle stays until other music or a stop
    // replaces it.
    if (voiceChannel_ && !IsChannelActive(voiceChannel_)) {
        Release(voiceChannel_);
        voiceChannel_ = 0;
    }
}

// ---- Channels ---------------------------------------------------------------

void BassAudio::Release(uint32_t channel)
{
    if (!channel)
        return;
    // The kind decides which library call frees the handle. No information means there is nothing
    // more to free.
    const std::optional<bass::ChannelInfo> info = bass::ChannelGetInfo(channel);
    bass::ChannelStop(channel);
    if (!info)
        return;
    // Sample channels belong to their sample; streams and tracker music are
    // freed here, whatever kind of music they were.
    if (info->kind == bass::ChannelKind::FileStream || info->kind == bass::ChannelKind::PushStream)
        bass::StreamFree(channel);
    else if (info->kind == bass::ChannelKind::Music)
        bass::MusicFree(channel);
}

bool BassAudio::IsChannelActive(uint32_t channel)
{
    if (!enabled_ || !channel)
        return false;
    // Anything but Stopped counts as active, so a channel that is merely paused still does.
    return bass::ChannelIsActive(channel) != bass::ChannelState::Stopped;
}

BassAudio::PendingOp* BassAudio::FindPending(uint32_t channel)
{
    const auto it = std::find_if(pending_.begin(), pending_.end(),
                                 [channel](const PendingOp& op) { return op.channel == channel; });
    return it == pending_.end() ? nullptr : &*it;
}

// Music and voice handles are freed and their members cleared, so later calls don't use a dead
// handle. Other channels are only stopped; if it is the fading music, Tick frees it when the fade
// ends.
void BassAudio::StopChannel(uint32_t channel)
{
    if (!enabled_ || !channel)
        return;
    if (paused_) {
        // The stop takes effect when output resumes; it replaces a seek.
        if (PendingOp* op = FindPending(channel)) {
            if (op->kind == PendingOp::kStop)
                return;
            // FindPending returns a pointer, so its offset from the start of the vector gives the
            // iterator to erase: the entry at index 2 becomes begin() + 2. Erasing first keeps one
            // entry per channel.
            pending_.erase(pending_.begin() + (op - pending_.data()));
        }
        pending_.push_back({channel, PendingOp::kStop, 0.0f});
        return;
    }
    // A channel that has already ended is left as it is; for a voice line, Tick does the freeing.
    if (!IsChannelActive(channel))
        return;
    if (channel == musicChannel_) {
        Release(musicChannel_);
        musicChannel_ = 0;
    } else if (channel == voiceChannel_) {
        Release(voiceChannel_);
        voiceChannel_ = 0;
    } else {
        bass::ChannelStop(channel);
    }
}

// Scales the given volume by the factor and setting of the group the channel belongs to. For the
// voice channel with factor 0.5, setting 80 and volume 1 the level is 0.4. The value is not
// stored, so on the music channel the next fade step or ApplyMusicVolume overwrites it.
void BassAudio::SetChannelVolume(uint32_t channel, float volume)
{
    if (!enabled_ || !channel)
        return;
    float level = kSoundFactor * sfxVolume_;
    if (channel == musicChannel_)
        level = musicFactor_ * musicVolume_;
    else if (channel == voiceChannel_)
        level = voiceFactor_ * voiceVolume_;
    bass::ChannelSetVolume(channel, level * volume * kPercent);
}

void BassAudio::SetChannelPitch(uint32_t channel, float factor)
{
    if (!enabled_ || !channel)
        return;
    const std::optional<bass::ChannelInfo> info = bass::ChannelGetInfo(channel);
    const std::optional<bass::OutputInfo> output = bass::GetOutputInfo();
    if (!info || !output)
        return;
    // The sign of the factor is dropped: 44100 Hz with a factor of -1.5 gives 66150 Hz. The result
    // is then held to the range the output reports, so a factor of 0 ends at its minimum
    // frequency.
    const double wanted = std::trunc(info->frequency * std::fabs(static_cast<double>(factor)));
    const double rate = std::clamp(wanted, static_cast<double>(output->minFrequency),
                                   static_cast<double>(output->maxFrequency));
    bass::ChannelSetFrequency(channel, static_cast<float>(rate));
}

float BassAudio::GetChannelLevel(uint32_t channel)
{
    if (!enabled_ || !channel)
        return 0.0f;
    const std::optional<bass::Level> level = bass::ChannelGetLevel(channel);
    if (!level)
        return 0.0f;
    // The library's level is a 16-bit value, 32768 being full scale.
    const float scaled = std::clamp(level->left, 0.0f, 1.0f) * 32768.0f;
    // Only the left side is measured, and it is rounded down to a step of 1/32768. A level of
    // 0.00002 scales to about 0.66 and so reads as 0.
    return static_cast<float>(static_cast<uint32_t>(scaled)) / 32768.0f;
}

// ---- Positions ----------------------------------------------------------------

float BassAudio::Seconds(uint32_t channel, uint64_t bytes)
{
    // A failed conversion reads as 0 seconds, the same as the start of the channel.
    return static_cast<float>(bass::ChannelBytesToSeconds(channel, bytes).value_or(0.0));
}

float BassAudio::LengthSeconds(uint32_t channel)
{
    const std::optional<uint64_t> length = channel ? bass::ChannelGetLength(channel) : std::nullopt;
    return length ? Seconds(channel, *length) : 0.0f;
}

float BassAudio::PositionSeconds(uint32_t channel)
{
    const std::optional<uint64_t> position = channel ? bass::ChannelGetPosition(channel) : std::nullopt;
    return position ? Seconds(channel, *position) : 0.0f;
}

int32_t BassAudio::PositionBytes(uint32_t channel)
{
    const uint64_t position = channel ? bass::ChannelGetPosition(channel).value_or(0) : 0;
    // Keeps the low 32 bits, so positions from 2 GiB up read as negative numbers. The byte setters
    // cast back through uint32_t: 3000000000 reads as -1294967296 and is restored to 3000000000
    // when set.
    return static_cast<int32_t>(static_cast<uint32_t>(position));
}

void BassAudio::Seek(uint32_t channel, float seconds)
{
    const std::optional<uint64_t> length = channel ? bass::ChannelGetLength(channel) : std::nullopt;
    if (!length)
        return;
    const double lengthSeconds = bass::ChannelBytesToSeconds(channel, *length).value_or(0.0);
    if (lengthSeconds <= 0.0)
        return;
    // In a 10 second channel a target of 12 becomes 10 and a target of -1 becomes 0. The byte
    // value is limited again below, as the conversion from seconds may round past the end.
    const double target = std::clamp(static_cast<double>(seconds), 0.0, lengthSeconds);
    const std::optional<uint64_t> bytes = bass::ChannelSecondsToBytes(channel, target);
    if (bytes)
        bass::ChannelSetPosition(channel, std::min(*bytes, *length));
}

float BassAudio::GetMusicPosition() { return enabled_ ? PositionSeconds(musicChannel_) : 0.0f; }
float BassAudio::GetMusicLength() { return enabled_ ? LengthSeconds(musicChannel_) : 0.0f; }
int32_t BassAudio::GetMusicPositionBytes() { return enabled_ ? PositionBytes(musicChannel_) : 0; }

void BassAudio::SetMusicPosition(float seconds)
{
    if (enabled_)
        Seek(musicChannel_, seconds);
}

void BassAudio::SetMusicPositionBytes(int32_t bytes)
{
    // Unlike the setter in seconds, this does not limit the position to the length. Neither of
    // them uses the pending queue, so they act at once even during a pause.
    if (enabled_ && musicChannel_)
        bass::ChannelSetPosition(musicChannel_, static_cast<uint32_t>(bytes));
}

// Voice positions exist only for a voice line on its channel.
float BassAudio::GetVoicePosition() { return enabled_ ? PositionSeconds(voiceChannel_) : 0.0f; }
float BassAudio::GetVoiceLength() { return enabled_ ? LengthSeconds(voiceChannel_) : 0.0f; }
int32_t BassAudio::GetVoicePositionBytes() { return enabled_ ? PositionBytes(voiceChannel_) : 0; }

void BassAudio::SetVoicePosition(float seconds)
{
    if (enabled_)
        Seek(voiceChannel_, seconds);
}

void BassAudio::SetVoicePositionBytes(int32_t bytes)
{
    if (enabled_ && voiceChannel_)
        bass::ChannelSetPosition(voiceChannel_, static_cast<uint32_t>(bytes));
}

float BassAudio::GetChannelLength(uint32_t channel) { return enabled_ ? LengthSeconds(channel) : 0.0f; }
float BassAudio::GetChannelPosition(uint32_t channel) { return enabled_ ? PositionSeconds(channel) : 0.0f; }

void BassAudio::SetChannelPosition(uint32_t channel, float seconds)
{
    if (!enabled_ || !channel)
        return;
    if (paused_) {
        // A pending stop wins; a pending seek takes the new target.
        if (PendingOp* op = FindPending(channel)) {
            if (op->kind == PendingOp::kSeek)
                op->seconds = seconds;
            return;
        }
        // The target is stored as given; Seek limits it to the channel's length when Resume
        // carries it out.
        pending_.push_back({channel, PendingOp::kSeek, seconds});
        return;
    }
    Seek(channel, seconds);
}

// ---- Samples ------------------------------------------------------------------

uint32_t BassAudio::LoadSample(vfs::FileData& data, bool loop)
{
    if (!enabled_)
        return 0;
    const bass::Handle handle = bass::SampleLoad(data.Data(), data.Size(), kMaxPlaybacks, loop);
    if (!handle)
        return 0;
    // When AddSample does not take the new handle nothing else would free it. The id is then
    // looked up by name, whichever handle the sample ended up with.
    if (!AddSample(data.Name(), loop, handle))
        bass::SampleFree(handle);
    return SampleId(data.Name());
}

bool BassAudio::ReloadSample(Sample& sample)
{
    vfs::FileData data;
    if (!vfs::VFS::Instance().ReadFile(sample.name, data))
        return false;
    // Uses the loop flag stored with the sample, so reloaded data plays the way it was first
    // loaded.
    sample.handle = bass::SampleLoad(data.Data(), data.Size(), kMaxPlaybacks, sample.loop);
    return sample.handle != 0;
}

uint32_t BassAudio::PlayableHandle(uint32_t sampleId)
{
    Sample* sample = FindSample(sampleId);
    if (!sample)
        return 0;
    // An id outlives its data: FreeSampleData leaves handle 0 and the next use reads the file
    // again. After a failed load the handle is still 0, so each later call tries once more.
    if (!sample->handle)
        ReloadSample(*sample);
    return sample->handle;
}

uint32_t BassAudio::PlaySample(uint32_t sampleId, float volume)
{
    // Tested before the handle is looked up, so an inaudible sound never causes a file read.
    if (!enabled_ || volume * sfxVolume_ <= kSilentVolume)
        return 0;
    const uint32_t handle = PlayableHandle(sampleId);
    const bass::Handle channel = handle ? bass::SampleGetChannel(handle) : 0;
    if (!channel)
        return 0;
    // The volume is set before playback starts, so the sound does not begin at the wrong level.
    bass::ChannelSetVolume(channel, kSoundFactor * sfxVolume_ * volume * kPercent);
    bass::ChannelPlay(channel, true);
    return channel;
}

uint32_t BassAudio::GetSampleLength(uint32_t sampleId)
{
    if (!enabled_)
        return 0;
    // Asking for the length may load released data from its file.
    const uint32_t handle = PlayableHandle(sampleId);
    const std::optional<bass::SampleInfo> info = handle ? bass::SampleGetInfo(handle) : std::nullopt;
    return info ? static_cast<uint32_t>(info->length) : 0;
}

bool BassAudio::IsSamplePlaying(const Sample& sample)
{
    if (!sample.handle)
        return false;
    const std::vector<bass::Handle> channels = bass::SampleGetChannels(sample.handle);
    return std::any_of(channels.begin(), channels.end(), [this](bass::Handle c) { return IsChannelActive(c); });
}

void BassAudio::FreeSampleData(Sample& sample)
{
    // Freeing a sample in the library also ends its channels, so one that is still heard is
    // skipped and keeps its data until a later call.
    if (!sample.handle || IsSamplePlaying(sample))
        return;
    bass::SampleFree(sample.handle);
    sample.handle = 0;
}

void BassAudio::FreeIdleSamples()
{
    if (!enabled_)
        return;
    for (const auto& item : Samples())
        FreeSampleData(*item.value);
}

void BassAudio::FreeBankSamples(const std::string& name, bool force)
{
    if (!enabled_ || !bank_)
        return;
    // With force the bank names more samples, but FreeSampleData still keeps those that are
    // playing.
    for (uint32_t id : bank_->ReleasableSamples(name, force)) {
        if (Sample* sample = FindSample(id))
            FreeSampleData(*sample);
    }
}

// ---- Music --------------------------------------------------------------------

void BassAudio::ApplyMusicVolume()
{
    if (!musicChannel_)
        return;
    // Right after a fade-in starts the progress is 0, so new music begins silent and Tick raises
    // it.
    const float f = IsRunning(fadeIn_) ? fadeIn_.GetProgress() : 1.0f;
    bass::ChannelSetVolume(musicChannel_, musicFactor_ * musicVolume_ * f * kPercent);
}

void BassAudio::SetMusicVolume(int32_t volume)
{
    // The base call comes first because ApplyMusicVolume reads musicVolume_. Music that is fading
    // out picks up the new setting in the next Tick that advances the fade.
    Audio::SetMusicVolume(volume);
    if (enabled_)
        ApplyMusicVolume();
}

uint32_t BassAudio::PlayMusic(const std::string& file, float volume, bool loop)
{
    if (!enabled_)
        return 0;
    // Asking for the music that already plays lets it run on without a restart; the new volume and
    // loop arguments are ignored.
    if (IsChannelActive(musicChannel_) && SameName(musicName_, file))
        return musicChannel_;
    if (file.empty())
        return 0;
    musicFactor_ = volume;
    // With music turned down to silence nothing is opened, and whatever occupies the channel is
    // left there.
    if (musicVolume_ <= kSilentVolume)
        return 0;

    // The music that played, whether a stream or tracker music, stops and
    // is freed before the new one is opened.
    if (musicChannel_)
        StopMusicChannels();
    const std::string extension = vfs::GetExtension(file);
    const bool streamed = extension == "ogg" || extension == "mp3" || extension == "wav";
    musicChannel_ = streamed ? StartStreamedMusic(file, loop) : StartTrackerMusic(file, loop);
    // Stored even when the start failed. That does no harm, as the name is compared only while
    // musicChannel_ is active.
    musicName_ = file;
    return musicChannel_;
}

uint32_t BassAudio::StartStreamedMusic(const std::string& file, bool loop)
{
    // Content names stay inside the program folder.
    if (!vfs::CheckDiskPath(file))
        return 0;
    const bass::Handle stream = bass::StreamCreateFile(file, loop);
    if (!stream) {
        LOG_MSG(util::MSG_WARNING, "bass_audio") << "Unable to play music file " << file;
        return 0;
    }
    // Set before the caller assigns it, because ApplyMusicVolume works on musicChannel_ and must
    // run before playback starts.
    musicChannel_ = stream;
    ApplyMusicVolume(); // a running fade-in starts from silence
    bass::ChannelPlay(stream, false);
    return stream;
}

uint32_t BassAudio::StartTrackerMusic(const std::string& file, bool loop)
{
    vfs::FileData data;
    // Tracker music is read through the VFS, while streamed music is opened by its disk path.
    if (!vfs::VFS::Instance().ReadFile(file, data))
        return 0;
    const bass::Handle music = bass::MusicLoad(data.Data(), data.Size(), loop);
    if (!music)
        return 0;
    LOG_MSG(util::MSG_COMMENT, "bass_audio") << "Playing music " << file;
    musicChannel_ = music;
    ApplyMusicVolume();
    bass::ChannelPlay(music, true);
    return music;
}

uint32_t BassAudio::PlayMusicSample(uint32_t sampleId, float volume, bool loop)
{
    if (!enabled_)
        return 0;
    musicFactor_ = volume;
    if (musicVolume_ <= kSilentVolume)
        return 0;
    // For a sample channel Release only stops it, leaving the sample's data loaded. Music that is
    // fading out is not touched and finishes its fade.
    Release(musicChannel_);
    musicChannel_ = 0;
    // Without this, a PlayMusic call for the previous file would take the active sample channel
    // for that file and start nothing.
    musicName_.clear();

    const uint32_t handle = PlayableHandle(sampleId);
    const bass::Handle channel = handle ? bass::SampleGetChannel(handle) : 0;
    if (!channel)
        return 0;
    musicChannel_ = channel;
    ApplyMusicVolume();
    bass::ChannelPlay(channel, true);
    // Looping is set on this channel alone, so the sample's own loop flag stays as loaded.
    if (loop)
        bass::ChannelSetLooping(channel, true);
    return channel;
}

// Moves the current music to fadingChannel_ and starts the new file through PlayMusic, with Tick
// driving both volumes. With fadeOut 2 and fadeIn 1, the new music reaches full volume after one
// second while the old one is halfway down.
uint32_t BassAudio::CrossFadeMusic(const std::string& file, float fadeOut, float fadeIn, float volume, bool loop)
{
    if (!enabled_)
        return 0;
    // With nothing to fade out and no fade-in wanted, this is a plain start.
    if (!musicChannel_ && fadeIn <= 0.0f)
        return PlayMusic(file, volume, loop);
    if (IsChannelActive(musicChannel_) && SameName(musicName_, file))
        return musicChannel_;

    // Only one piece can fade out at a time, so an older one still fading is cut off here.
    Release(fadingChannel_);
    fadingChannel_ = 0;
    if (musicChannel_ && fadeOut > 0.0f) {
        fadingChannel_ = musicChannel_;
        // Saved now because PlayMusic overwrites musicFactor_ with the new volume.
        fadingFactor_ = musicFactor_;
        fadeOut_.Start(fadeOut);
        // PlayMusic calls StopMusicChannels when it finds a music channel, which would free the
        // fading music and stop both fades. Clearing the member avoids that.
        musicChannel_ = 0;
    }
    // Without a fade-out the current music stays and PlayMusic replaces it
    // at once, which also cancels the fade-in.
    if (fadeIn > 0.0f)
        fadeIn_.Start(fadeIn);
    PlayMusic(file, volume, loop);
    // If the new music did not start, the fade-in must not linger, or music started later would
    // begin part-way through it.
    if (!musicChannel_ && fadeIn_.duration > 0.0f)
        Stop(fadeIn_);
    return musicChannel_;
}

void BassAudio::StopMusicChannels()
{
    if (!enabled_)
        return;
    Release(musicChannel_);
    musicChannel_ = 0;
    Release(fadingChannel_);
    fadingChannel_ = 0;
    // Both counters end with their channels, so the next music starts at full volume unless it
    // asks for a fade.
    Stop(fadeOut_);
    Stop(fadeIn_);
}

// ---- Voice --------------------------------------------------------------------

uint32_t BassAudio::PlayVoice(const std::string& file, float volume)
{
    if (!enabled_ || file.empty() || voiceVolume_ <= kSilentVolume)
        return 0;
    // Repeating the line that is playing, in any letter case, returns its channel without starting
    // over or changing its volume.
    if (IsChannelActive(voiceChannel_) && SameName(voiceName_, file))
        return voiceChannel_;
    // Another line, or a line that has ended but was not collected yet.
    Release(voiceChannel_);
    // Cleared before the new file is opened, so a failed open leaves no freed handle behind.
    voiceChannel_ = 0;

    voiceFactor_ = volume;
    voiceName_ = file;
    // A path refused by the check is treated like a file that does not open: the result is 0 and
    // no voice plays.
    const bass::Handle stream = vfs::CheckDiskPath(file) ? bass::StreamCreateFile(file, false) : 0;
    if (!stream)
        return 0;
    voiceChannel_ = stream;
    bass::ChannelSetVolume(stream, voiceVolume_ * volume * kPercent);
    bass::ChannelPlay(stream, false);
    return stream;
}

} // namespace audio
