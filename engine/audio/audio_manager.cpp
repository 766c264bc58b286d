/*
 * Turns requests by name into channels of the Audio object: queued sound events, counted loops,
 * one voice line and one music track with stings and fades. Init binds the database and sizes the
 * lists that its indexes address; before that, and after Clear, name lookups answer -1. Many calls
 * only record what is wanted, and Tick carries it on: it moves fades, starts the next track,
 * restarts ended loops, plays the queued sounds and drops finished channels. A stored channel of 0
 * means none, and other handles are checked against what the backend reports as active.
 */
#include "engine/audio/audio_manager.h"

#include <algorithm>
#include <cstddef>

#include "engine/audio/audio.h"
#include "engine/audio/audio_data.h"
#include "engine/audio/audio_host.h"
#include "engine/audio/bass_audio.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace audio {
namespace {

// Lets Exists answer without calling Get, which would construct the manager.
bool g_exists = false;

// Saved settings come from the user's folder: anything outside 0..100
// (or not a number) is held to the range before it becomes an integer.
int32_t VolumeSetting(float volume)
{
    // A NaN fails both comparisons and so ends as 0, never reaching the integer cast. 250 becomes
    // 100, -3 becomes 0, and 42.9 is cut to 42.
    if (volume >= 100.0f)
        return 100;
    return volume > 0.0f ? static_cast<int32_t>(volume) : 0;
}

// A negative count from a database becomes 0; cast to size_t as it is, it would ask the lists in
// Init for an enormous size.
int32_t CountOf(int32_t count) { return count > 0 ? count : 0; }

} // namespace

AudioManager& AudioManager::Get()
{
    static AudioManager manager(BassAudio::Get(), true);
    return manager;
}

bool AudioManager::Exists() { return g_exists; }

AudioManager::AudioManager(Audio& audio)
    : AudioManager(audio, false)
{
}

AudioManager::AudioManager(Audio& audio, bool processWide)
    : audio_(audio)
    , processWide_(processWide)
{
    musicFade_.duration = 1.0f;
    StopMusicFade();
    if (processWide_) {
        g_exists = true;
        VoiceLines::Install(this);
    }
}

AudioManager::~AudioManager()
{
    // Only the process-wide manager registers itself, so only it withdraws. The check against
    // Current leaves another voice-line provider in place if one was installed since.
    if (processWide_) {
        g_exists = false;
        if (&VoiceLines::Current() == this)
            VoiceLines::Install(nullptr);
    }
    Clear();
}

bool AudioManager::Init(AudioData* database, bool ownsDatabase, bool startMusic)
{
    musicActive_ = startMusic;
    if (!database)
        return false;
    // Passing the same database again must not go through Clear, which would delete an owned
    // database just before it is used below.
    if (database_ && database_ != database)
        Clear();

    database_ = database;
    ownsDatabase_ = ownsDatabase;
    precacheMusic_ = database->PrecacheMusic();
    precacheBank_ = database->ShouldPrecacheSFX();
    const int32_t musicCount = CountOf(database->GetMusicCount());
    const int32_t stingCount = CountOf(database->GetStingCount());
    const int32_t soundCount = CountOf(database->GetSoundCount());
    const int32_t loopCount = CountOf(database->GetLoopCount());

    audio_.Init(database->GetSoundFolder() + database->GetBankFile(), precacheBank_);
    // With ownsDatabase true, Clear deletes the database here, so after a false result the caller
    // must not use that pointer again. A null database returns earlier and leaves the previous one
    // bound.
    if (!audio_.IsEnabled()) {
        LOG_MSG(util::MSG_WARNING, "audio_manager")
            << "Audio failed to initialize; skipping audio manager precache sequence";
        Clear();
        return false;
    }

    float sfx = 0.0f;
    float music = 0.0f;
    float voice = 0.0f;
    // Without a save store the volumes already set in the audio object stay as they are.
    if (AudioHost::Current().GetSavedVolumes(sfx, music, voice)) {
        audio_.SetMusicVolume(VolumeSetting(music));
        audio_.SetSfxVolume(VolumeSetting(sfx));
        audio_.SetVoiceVolume(VolumeSetting(voice));
    }
    LOG_MSG(util::MSG_INIT, "audio_manager") << "Audio Manager Init";

    // The map has to be filled before the precache below, because ResolveMusicPath looks in it
    // first to turn a name into a path.
    BuildMusicMap();
    musicSamples_.clear();
    stingSamples_.clear();
    // Each list position equals the database index. A sample that fails to load is still pushed,
    // as 0, so later entries keep their places; StartTrack and PlayStingAt then go by the file
    // path for that entry.
    if (precacheMusic_) {
        for (int32_t i = 0; i < musicCount; ++i)
            musicSamples_.push_back(
                audio_.GetSample(ResolveMusicPath(database->GetMusicName(i)), database->IsMusicLooped(i)));
        for (int32_t i = 0; i < stingCount; ++i)
            stingSamples_.push_back(audio_.GetSample(ResolveMusicPath(database->GetStingName(i)), false));
    }

    // Fresh entries forget the channels, counts and cool-downs of an earlier Init. The list sizes
    // are also the upper bounds that SoundIndex and LoopIndex check against.
    sounds_.assign(static_cast<size_t>(soundCount), SoundEvent{});
    for (int32_t i = 0; i < soundCount; ++i) {
        sounds_[i].unique = database->IsSoundUnique(i);
        sounds_[i].interrupting = database->IsSoundInterrupting(i);
    }
    loops_.assign(static_cast<size_t>(loopCount), Loop{});

    // When the backend does not stream from files, no voice files are entered here, and PlayVoice
    // turns to sound events for names it has no record of.
    if (audio_.StreamsFromFiles())
        EnumerateVoiceFiles();

    if (musicCount > 0 && musicActive_) {
        const int32_t index = database->GetStartMusic();
        if (index != -1) {
            // The track is started before currentMusic_ is set: PlayMusicAt compares the two, and
            // with equal indexes it would pass over the fade-in.
            PlayMusicAt(index, false);
            currentMusic_ = index;
            trackCount_ = 1;
        }
    }
    LOG_MSG(util::MSG_INIT, "audio_manager") << "Audio Manager Cache Complete";
    return true;
}

// Sends nothing to audio_: channels that still play go on, and only their handles are forgotten,
// so stop them beforehand if they should fall silent. Resetting ownsDatabase_ and the pointer lets
// Clear run twice without a second delete. voiceRecord_ points at a record of voiceMap_ and must
// be dropped with it.
void AudioManager::Clear()
{
    if (ownsDatabase_)
        delete database_;
    database_ = nullptr;
    ownsDatabase_ = false;
    musicSamples_.clear();
    stingSamples_.clear();
    sounds_.clear();
    loops_.clear();
    voiceMap_.Clear();
    voiceRecord_ = nullptr;
    voiceChannel_ = 0;
}

// The volume is cut to a whole number before the comparison, so a fraction just below the
// threshold does not count as reaching it.
bool AudioManager::SoundsOn() const { return static_cast<int32_t>(audio_.GetSfxVolume()) >= kVolumeThreshold; }

bool AudioManager::MusicOn() const { return static_cast<int32_t>(audio_.GetMusicVolume()) >= kVolumeThreshold; }

void AudioManager::Tick(float dt)
{
    // While the window is inactive or the output paused, everything below stands still: delays,
    // fades and cool-downs do not run down, and silent music is not taken for ended.
    if (!database_ || !AudioHost::Current().IsWindowActive() || audio_.IsPaused())
        return;
    const bool soundsOn = SoundsOn();

    if (musicActive_) {
        // Every track or sting start sets this delay, and until it has run out a silent channel is
        // not treated as the end of the music. A file that fails to start is therefore not tried
        // again on each Tick.
        if (nextTrackDelay_ > 0.0f)
            nextTrackDelay_ -= dt;
        if (nextTrackDelay_ <= 0.0f && !IsMusicPlaying())
            NextTrack(MusicOn());
        else
            TickMusicFade(dt);
    } else {
        trackCount_ = 0;
        musicChannel_ = 0;
    }

    TickLoops(soundsOn);
    if (voiceChannel_ && !audio_.IsChannelActive(voiceChannel_))
        voiceChannel_ = 0;
    // Flushing comes before pruning, so a sound started here has its channel and cool-down looked
    // at in the same Tick.
    FlushSounds();
    PruneSounds(dt);
}

// ---- Sound events ----

int32_t AudioManager::SoundIndex(const std::string& name) const
{
    const int32_t index = database_ ? database_->FindSound(name) : -1;
    // FindSound can be overridden and may answer beyond the list, so its index is checked against
    // sounds_ before anyone uses it as a subscript.
    return index >= 0 && index < static_cast<int32_t>(sounds_.size()) ? index : -1;
}

void AudioManager::PlaySound(const std::string& name, bool immediate) { PlaySoundAtVolume(name, 1.0f, immediate); }

void AudioManager::PlaySoundAtVolume(const std::string& name, float volume, bool immediate)
{
    // A silent request is dropped before it is queued, so it neither raises the count that picks
    // the bank variant nor interrupts a running playback.
    if (volume <= 0.0f)
        return;
    const int32_t index = SoundIndex(name);
    if (index != -1)
        QueueSound(index, immediate, volume);
}

void AudioManager::QueueSound(int32_t index, bool immediate, float volume)
{
    SoundEvent& event = sounds_[index];
    // An immediate request passes both checks. For the others, unique events and cooling-down
    // events are refused only while they hold a channel; an event that is merely queued has none
    // yet, so further requests before the flush are still counted.
    if (!immediate && !event.channels.empty()
        && (event.unique || (soundCoolDown_ > 0.0f && event.coolDown > 0.0f)))
        return;
    if (event.interrupting && !event.channels.empty())
        StopEventChannels(event);

    ++event.count;
    // The first request after a flush replaces the old volume, later ones can only raise it.
    // Requests at 0.4, 0.9 and 0.6 leave a count of 3 and a volume of 0.9, and FlushSounds plays
    // one sound at level 3.
    event.volume = event.count == 1 ? volume : std::max(volume, event.volume);
    soundsQueued_ = true;
    // This flushes the whole queue, so other events waiting for the next Tick start now as well.
    if (immediate)
        FlushSounds();
}

// The requests of one event since the last flush play once, as loud as the
// loudest, and the bank picks its variant by how many there were.
void AudioManager::FlushSounds()
{
    if (!soundsQueued_)
        return;
    soundsQueued_ = false;
    // Wakes PruneSounds, which otherwise returns at once and would leave ended channels in the
    // lists.
    soundsDirty_ = true;
    for (size_t i = 0; i < sounds_.size(); ++i) {
        SoundEvent& event = sounds_[i];
        if (event.count <= 0)
            continue;
        const uint32_t channel =
            audio_.PlaySoundAtLevel(database_->GetSoundName(static_cast<int32_t>(i)), event.volume, event.count);
        // The count is cleared even when no channel was started: a sound that could not play is
        // dropped, not retried on a later Tick.
        event.count = 0;
        event.coolDown = soundCoolDown_;
        if (channel)
            event.channels.emplace_back(channel, event.volume);
    }
}

void AudioManager::PruneSounds(float dt)
{
    if (!soundsDirty_)
        return;
    // The flag is raised again below as long as an event holds a channel or is cooling down. Once
    // a full pass finds neither, later Ticks skip the scan.
    soundsDirty_ = false;
    for (SoundEvent& event : sounds_) {
        if (!event.channels.empty()) {
            soundsDirty_ = true;
            // Walking from the back keeps the remaining positions valid, as an erase only shifts
            // elements that were already visited.
            for (size_t i = event.channels.size(); i-- > 0;)
                if (!audio_.IsChannelActive(event.channels[i].first))
                    event.channels.erase(event.channels.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (event.coolDown > 0.0f) {
            soundsDirty_ = true;
            event.coolDown -= dt;
        }
    }
}

void AudioManager::StopEventChannels(SoundEvent& event)
{
    // A voice line can be playing as a sound event. If its channel is among these, StopVoice
    // clears the voice state too, so that voiceChannel_ does not keep a stopped handle.
    for (const auto& [channel, volume] : event.channels) {
        if (voiceChannel_ && channel == voiceChannel_) {
            StopVoice();
            break;
        }
    }
    for (const auto& [channel, volume] : event.channels)
        if (audio_.IsChannelActive(channel))
            audio_.StopChannel(channel);
    event.channels.clear();
}

bool AudioManager::HasSound(const std::string& name) const { return SoundIndex(name) != -1; }

bool AudioManager::IsSoundPlaying(const std::string& name) const
{
    const int32_t index = SoundIndex(name);
    // A queued request counts as playing, so the answer is true straight after PlaySound, before
    // any channel exists. A finished sound keeps counting until PruneSounds removes its channel.
    return index != -1 && (sounds_[index].count > 0 || !sounds_[index].channels.empty());
}

float AudioManager::GetSoundPosition(const std::string& name) const
{
    const int32_t index = SoundIndex(name);
    if (index == -1 || sounds_[index].channels.empty())
        return 0.0f;
    // Channels are appended as they start, so the last one is the newest playback.
    return audio_.GetChannelPosition(sounds_[index].channels.back().first);
}

void AudioManager::StopSound(const std::string& name)
{
    const int32_t index = SoundIndex(name);
    if (index == -1)
        return;
    StopEventChannels(sounds_[index]);
    soundsDirty_ = true;
}

void AudioManager::StopAllSounds()
{
    if (!database_)
        return;
    for (SoundEvent& event : sounds_)
        StopEventChannels(event);
    StopVoice();
}

void AudioManager::SetSoundVolume(const std::string& name, float volume)
{
    const int32_t index = SoundIndex(name);
    if (index == -1)
        return;
    for (const auto& [channel, startVolume] : sounds_[index].channels)
        audio_.SetChannelVolume(channel, startVolume * volume);
}

// ---- Loops ----

int32_t AudioManager::LoopIndex(const std::string& name) const
{
    const int32_t index = database_ ? database_->FindLoop(name) : -1;
    return index >= 0 && index < static_cast<int32_t>(loops_.size()) ? index : -1;
}

// Counts holders, so several callers can share one channel: after two calls, one ReleaseLoop
// leaves the loop playing and the second stops it. The holder is counted even when no channel
// could be started.
void AudioManager::AcquireLoop(const std::string& name)
{
    const int32_t index = LoopIndex(name);
    if (index == -1)
        return;
    loopsDirty_ = true;
    Loop& loop = loops_[index];
    ++loop.holders;
    if (!loop.channel) {
        loop.volume = 1.0f;
        loop.channel = audio_.PlaySound(database_->GetLoopName(index), loop.volume);
    }
}

void AudioManager::ReleaseLoop(const std::string& name, bool all)
{
    const int32_t index = LoopIndex(name);
    if (index == -1)
        return;
    loopsDirty_ = true;
    Loop& loop = loops_[index];
    // Releasing more often than acquiring stops at zero; a negative count would swallow later
    // acquires.
    if (all)
        loop.holders = 0;
    else if (loop.holders > 0)
        --loop.holders;
    if (loop.holders < 1 && loop.channel) {
        audio_.StopChannel(loop.channel);
        loop.channel = 0;
    }
}

void AudioManager::SetLoopVolume(const std::string& name, float volume)
{
    const int32_t index = LoopIndex(name);
    if (index == -1)
        return;
    loopsDirty_ = true;
    const Loop& loop = loops_[index];
    if (loop.channel)
        audio_.SetChannelVolume(loop.channel, loop.volume * volume);
}

void AudioManager::MuteLoops(bool mute)
{
    if (!database_)
        return;
    loopsDirty_ = true;
    for (const Loop& loop : loops_)
        if (loop.channel)
            audio_.SetChannelVolume(loop.channel, loop.volume * (mute ? 0.0f : 1.0f));
}

void AudioManager::RestoreLoopVolumes()
{
    if (!database_)
        return;
    loopsDirty_ = true;
    for (const Loop& loop : loops_)
        if (loop.channel)
            audio_.SetChannelVolume(loop.channel, loop.volume);
}

// Loops are plain sounds, started again whenever they end.
void AudioManager::TickLoops(bool soundsOn)
{
    if (!loopsDirty_)
        return;
    loopsDirty_ = false;
    for (size_t i = 0; i < loops_.size(); ++i) {
        Loop& loop = loops_[i];
        const std::string name = database_->GetLoopName(static_cast<int32_t>(i));
        if (loop.channel) {
            loopsDirty_ = true;
            // An ended loop is started again at loop.volume. With sounds off its channel becomes
            // 0, while the holders stay counted.
            if (!audio_.IsChannelActive(loop.channel))
                loop.channel = soundsOn ? audio_.PlaySound(name, loop.volume) : 0;
        } else if (loop.holders > 0 && soundsOn) {
            loop.channel = audio_.PlaySound(name, loop.volume);
        }
    }
}

// ---- Voice lines ----

bool AudioManager::PlayVoice(const std::string& name, float volume)
{
    if (!database_)
        return false;
    if (voiceChannel_) {
        // Asking for the line that is already the voice counts as success and does not restart it.
        // With a record the names are compared without case; without one the voice came from a
        // sound event, recognised by finding voiceChannel_ among that event's channels.
        if (voiceRecord_) {
            if (util::ToLower(voiceRecord_->name) == util::ToLower(name))
                return true;
        } else {
            const int32_t index = SoundIndex(name);
            if (index != -1)
                for (const auto& [channel, startVolume] : sounds_[index].channels)
                    if (channel == voiceChannel_)
                        return true;
        }
        StopVoice();
    }

    voiceRecord_ = voiceMap_.Find(name);
    if (voiceRecord_) {
        voiceChannel_ = audio_.PlayVoice(voiceRecord_->path, volume);
        // A line that has a voice file but fails to start returns false here; the sound event of
        // the same name is not tried.
        if (!voiceChannel_)
            voiceRecord_ = nullptr;
        return voiceChannel_ != 0;
    }

    // A line without a voice file is the sound event of that name; it
    // starts now so that its channel becomes the voice channel.
    const int32_t index = SoundIndex(name);
    if (index != -1) {
        QueueSound(index, true, volume);
        const auto& channels = sounds_[index].channels;
        voiceChannel_ = channels.empty() ? 0 : channels.back().first;
    }
    // StopVoice, or a channel that was already 0, has left nothing set at this point, so a name
    // with neither voice file nor sound event answers false.
    return voiceChannel_ != 0;
}

bool AudioManager::IsVoicePlaying() const { return voiceChannel_ && audio_.IsChannelActive(voiceChannel_); }

// voiceRecord_ has meaning only while voiceChannel_ is set: Tick clears just the channel when a
// line ends, and PlayVoice looks at the old record only behind a non-zero channel.
void AudioManager::StopVoice()
{
    if (voiceChannel_)
        audio_.StopChannel(voiceChannel_);
    voiceChannel_ = 0;
    voiceRecord_ = nullptr;
}

bool AudioManager::HasVoice(const std::string& name) const { return voiceMap_.Has(name); }

// ---- Music ----

bool AudioManager::IsMusicPlaying() const
{
    return musicActive_ && musicChannel_ && audio_.IsChannelActive(musicChannel_);
}

void AudioManager::SetMusicMap(const std::string& name, bool play)
{
    const int32_t index = database_ ? database_->FindMusic(name) : -1;
    if (index == -1 || index == currentMusic_)
        return;
    // Setting the index first makes PlayMusicAt see an unchanged track and start it directly,
    // without a manager fade. With play false, music already running goes on to its end, and
    // NextTrack then hands this index to the database to choose from.
    currentMusic_ = index;
    trackCount_ = 0;
    musicActive_ = true;
    if (play && MusicOn()) {
        trackCount_ = 1;
        stingPlaying_ = false;
        PlayMusicAt(currentMusic_, false);
    }
}

void AudioManager::PlayMusic(const std::string& name)
{
    // The name is looked up among the stings, not the tracks; tracks are chosen through
    // SetMusicMap.
    const int32_t index = database_ ? database_->FindSting(name) : -1;
    if (index != -1)
        PlayStingAt(index);
}

void AudioManager::StartMusic(bool useDefault)
{
    if (!database_ || musicActive_)
        return;
    const int32_t index = useDefault || currentMusic_ == -1 ? database_->GetDefaultMusic() : currentMusic_;
    if (index == -1)
        return;
    PlayMusicAt(index, false);
    currentMusic_ = index;
    trackCount_ = 1;
    musicActive_ = true;
}

void AudioManager::PlayMusicAt(int32_t index, bool immediate)
{
    // A fade needs a different track, a fade direction switched on and no resume waiting; in every
    // other case StartTrack runs at once.
    if (!immediate && !resumePending_ && index != currentMusic_ && (fadeIn_ || fadeOut_)) {
        if (currentMusic_ == -1) {
            // StartTrack cancels any fade, so the fade-in is set up only after it. The channel is
            // silenced first and TickMusicFade then raises it.
            PlayMusicAt(index, true);
            if (fadeIn_) {
                if (musicChannel_)
                    audio_.SetChannelVolume(musicChannel_, 0.0f);
                musicFade_.Restart();
                pendingMusic_ = -1;
                fadeDirection_ = 1;
            }
        } else if (fadeOut_) {
            // The track changes when the fade-out ends.
            if (musicFade_.IsExpired())
                musicFade_.Restart();
            pendingMusic_ = index;
            fadeDirection_ = -1;
        } else {
            PlayMusicAt(index, true);
        }
    } else {
        StartTrack(index);
    }
    // StartTrack reads resumePending_ and savedPosition_ to seek, so they may be cleared only
    // after it has run. Each saved position is used once.
    resumePending_ = false;
    musicActive_ = true;
    savedPosition_ = 0;
}

void AudioManager::StartTrack(int32_t index)
{
    const bool looped = database_->IsMusicLooped(index);
    const bool hasSample = index >= 0 && index < static_cast<int32_t>(musicSamples_.size()) && musicSamples_[index];
    if (hasSample) {
        // A start from a sample does not resume.
        musicChannel_ = audio_.PlayMusicSample(musicSamples_[index], 1.0f, looped);
    } else {
        const std::string path = ResolveMusicPath(database_->GetMusicName(index));
        musicChannel_ = audio_.IsAvailable() ? audio_.CrossFadeMusic(path, database_->GetMusicFadeOut(),
                                                                     database_->GetMusicFadeIn(), 1.0f, looped)
                                             : audio_.PlayMusic(path, 1.0f, looped);
        // A position of 0 means none was saved. The seek needs the new channel, so it follows the
        // start.
        if (resumePending_ && savedPosition_ != 0 && musicChannel_)
            audio_.SetMusicPositionBytes(static_cast<int32_t>(savedPosition_));
    }
    nextTrackDelay_ = kNextTrackDelay;
    pendingMusic_ = -1;
    fadeDirection_ = 0;
    StopMusicFade();
}

// The old music fades out over the fade-out time and the sting starts at
// full volume.
void AudioManager::PlayStingAt(int32_t index)
{
    // The position has to be read before the sting takes the place of the music; NextTrack uses it
    // once the sting has ended.
    if (musicChannel_ && database_->IsPausingSting(index))
        savedPosition_ = static_cast<uint32_t>(audio_.GetMusicPositionBytes());

    uint32_t channel = 0;
    if (index < static_cast<int32_t>(stingSamples_.size()) && stingSamples_[index]) {
        channel = audio_.PlayMusicSample(stingSamples_[index], 1.0f, false);
    } else {
        const std::string path = ResolveMusicPath(database_->GetStingName(index));
        channel = audio_.IsAvailable() ? audio_.CrossFadeMusic(path, database_->GetMusicFadeOut(), -1.0f, 1.0f, false)
                                       : audio_.PlayMusic(path, 1.0f, false);
    }
    musicChannel_ = channel;
    // If the sting did not start, musicChannel_ is 0 and stingPlaying_ keeps its value, so Tick
    // finds no music after the delay and goes on to NextTrack.
    if (channel) {
        trackCount_ = 0;
        stingPlaying_ = true;
        resumePending_ = false;
    }
    nextTrackDelay_ = kNextTrackDelay;
    pendingMusic_ = -1;
    fadeDirection_ = 0;
    StopMusicFade();
}

// The music has ended: after a sting the next Tick starts the track again;
// otherwise the database picks the next track, unless a pausing sting left
// a position to resume at.
void AudioManager::NextTrack(bool musicOn)
{
    if (stingPlaying_) {
        database_->AfterSting(currentMusic_);
        stingPlaying_ = false;
        // Picked up by the following Tick. With a saved position of 48000 NextMusic is skipped and
        // the track is started and moved to byte 48000; with 0 the database picks the track.
        resumePending_ = true;
        return;
    }
    if (musicOn && currentMusic_ != -1) {
        ++trackCount_;
        if (!(resumePending_ && savedPosition_ != 0))
            database_->NextMusic(currentMusic_);
        PlayMusicAt(currentMusic_, true);
        return;
    }
    // With the volume below the threshold Tick comes back here each time, so music starts again
    // once the volume is raised.
    trackCount_ = 0;
    musicChannel_ = 0;
}

void AudioManager::TickMusicFade(float dt)
{
    // A negative remaining time marks that no fade is running.
    if (musicFade_.remaining < 0.0f)
        return;
    musicFade_.Advance(dt);
    if (musicFade_.IsExpired()) {
        if (pendingMusic_ == -1) {
            if (fadeDirection_ == 1 && musicChannel_) {
                // The last step may have stopped short of the end, so full volume is set
                // explicitly.
                audio_.SetChannelVolume(musicChannel_, 1.0f);
            } else if (fadeDirection_ == -1) {
                if (musicChannel_)
                    audio_.StopChannel(musicChannel_);
                musicChannel_ = 0;
            }
        } else {
            // The waiting track starts only now, when the old one has faded out.
            PlayMusicAt(pendingMusic_, !fadeIn_);
        }
        pendingMusic_ = -1;
        fadeDirection_ = 0;
        return;
    }
    if (!musicChannel_)
        return;
    // At a progress of 0.25 a fade-in sets volume 0.25 and a fade-out 0.75.
    if (fadeDirection_ == 1)
        audio_.SetChannelVolume(musicChannel_, musicFade_.GetProgress());
    else if (fadeDirection_ == -1)
        audio_.SetChannelVolume(musicChannel_, 1.0f - musicFade_.GetProgress());
}

void AudioManager::StopMusic(bool immediate)
{
    if (!database_ || !musicActive_ || currentMusic_ == -1)
        return;
    if (!immediate && fadeOut_) {
        // Tick stops the channel when the fade ends.
        if (musicFade_.IsExpired())
            musicFade_.Restart();
        fadeDirection_ = -1;
    } else {
        if (!immediate && audio_.IsAvailable())
            audio_.CrossFadeMusic("", database_->GetMusicFadeOut(), -1.0f, 1.0f, false);
        else if (musicChannel_)
            audio_.StopChannel(musicChannel_);
        musicChannel_ = 0;
        StopMusicFade();
        fadeDirection_ = 0;
    }
    // Without a waiting track, TickMusicFade stops the channel at the end of the fade instead of
    // starting another. musicActive_ stays true so that Tick keeps running the fade, and
    // currentMusic_ at -1 keeps NextTrack from starting anything.
    pendingMusic_ = -1;
    currentMusic_ = -1;
    trackCount_ = 0;
    stingPlaying_ = false;
}

// Unlike StopMusic this keeps currentMusic_ and clears musicActive_, so StartMusic(false) can play
// the same track again from its beginning.
void AudioManager::StopMusicNow()
{
    if (!database_)
        return;
    if (IsMusicPlaying())
        audio_.StopMusicChannels();
    musicChannel_ = 0;
    stingPlaying_ = false;
    resumePending_ = false;
    musicActive_ = false;
}

void AudioManager::RestartMusic(bool immediate)
{
    if (database_ && currentMusic_ != -1)
        PlayMusicAt(currentMusic_, immediate);
}

// Called before Init as well: the fades belong to the manager, not to the
// database.
void AudioManager::SetMusicFade(float seconds, bool fadeIn, bool fadeOut)
{
    if (seconds > 0.0f) {
        musicFade_.duration = seconds;
        fadeIn_ = fadeIn;
        fadeOut_ = fadeOut;
    } else {
        fadeIn_ = false;
        fadeOut_ = false;
    }
    // A running fade is dropped together with the track change waiting for it. A time of zero or
    // less switches both fades off but keeps the old duration.
    StopMusicFade();
    fadeDirection_ = 0;
    pendingMusic_ = -1;
}

void AudioManager::SeekMusic(float seconds)
{
    if (database_)
        audio_.SetMusicPosition(seconds);
}

// ---- Files on disk ----

std::string AudioManager::ResolveMusicPath(const std::string& name) const
{
    if (const MUSIC_MAP* record = musicMap_.Find(name))
        return record->path;
    // With the default folder and extension, a name "theme" that the scan did not find becomes
    // "sounds/theme.ogg". This needs a bound database.
    return database_->GetMusicFolder() + name + database_->GetFileExtension();
}

// Disk scans, not the archives: music is streamed from files. The first
// file of a name wins.
void AudioManager::BuildMusicMap()
{
    const std::string folder = database_->GetMusicFolder();
    const std::string pattern = "*" + database_->GetFileExtension();
    util::FileList files;
    files.Scan(folder + pattern);
    files.Scan("ce_" + folder + pattern);
    const std::string extra = database_->GetExtraMusicFolder();
    if (!extra.empty())
        files.Scan(extra + pattern);

    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        const std::string name = files.GetBaseName(i);
        if (!musicMap_.Has(name))
            musicMap_.Add(name, new MUSIC_MAP{name, files.GetPath(i)});
    }
}

// A later folder overrides an earlier one.
void AudioManager::EnumerateVoiceFiles()
{
    LOG_MSG(util::MSG_COMMENT, "audio_manager") << "Enumerating streamed VO files...";
    const std::string folder = database_->GetVoiceFolder();
    const std::string pattern = "*" + database_->GetVoiceExtension();
    util::FileList files;
    files.Scan(folder + pattern);
    files.Scan("ce_" + folder + pattern);
    files.Scan("distro/" + pattern);

    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        const std::string name = files.GetBaseName(i);
        const std::string path = files.GetPath(i);
        const char* change = "    + replaced ";
        if (VO_DATA* record = voiceMap_.Find(name)) {
            // Only the path changes and the record stays the same object, so a voiceRecord_
            // pointing at it remains valid.
            record->path = path;
        } else {
            voiceMap_.Add(name, new VO_DATA{name, path});
            change = "    + added ";
        }
        LOG_MSG(util::MSG_COMMENT, "audio_manager") << change << name << " (" << path << ", "
                                                    << files.GetFileSize(i) << ") successfully!!";
    }
    LOG_MSG(util::MSG_COMMENT, "audio_manager") << "Added " << voiceMap_.Count() << " files!!";
}

} // namespace audio
