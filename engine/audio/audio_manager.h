#pragma once
// The game's audio director, on the audio object and a sound database:
// - sound events by name: the requests of one frame are merged into one
//   playback, as loud as the loudest request, with the number of requests
//   as the sound bank's level; a short cool-down keeps an event from
//   stacking while it plays;
// - loops held by reference count and restarted whenever their sound ends;
// - music tracks, the next chosen by the database when one ends, and
//   stings, of which the pausing kind lets the track resume where it was;
// - voice lines from voice files found on disk, or as sound events;
// - music and voice names mapped to the files found in their folders.
// Every operation does nothing while there is no database (before Init,
// after Clear or a failed Init). Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/voice_lines.h"
#include "engine/math/counter.h"
#include "engine/num/named_set.h"

namespace audio {

class Audio;
class AudioData;

class AudioManager : public VoiceLines {
public:
    struct VO_DATA {
        std::string name; // the file's base name
        std::string path; // as found
    };
    struct MUSIC_MAP {
        std::string name;
        std::string path;
    };

    // Sounds are on while the integer sound volume is at least this, music
    // while the integer music volume is.
    static constexpr int32_t kVolumeThreshold = 5;
    // Seconds before a started track may count as ended.
    static constexpr float kNextTrackDelay = 1.0f;
    // Seconds after a playback during which a playing event is not queued
    // again.
    static constexpr float kSoundCoolDown = 0.5f;

    // The process's manager on the process's audio object, made on first
    // use; it serves the voice-over player while it exists.
    static AudioManager& Get();
    // Whether the process's manager exists.
    static bool Exists();

    // The process uses Get(); a manager of its own serves tests.
    explicit AudioManager(Audio& audio);
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Starts the audio object with the database's sound bank and builds the
    // lists; with `startMusic` the database's start track plays. False, with
    // the manager cleared, when the audio object does not start. An owned
    // database is deleted by Clear.
    bool Init(AudioData* database, bool ownsDatabase, bool startMusic);
    // Lets go of the database and everything built from it; the music map
    // stays.
    void Clear();
    // Once per frame; nothing while the window is inactive or the audio
    // object is paused.
    void Tick(float dt);
    AudioData* GetDatabase() const { return database_; }
    // The audio object it plays on.
    Audio& GetAudio() const { return audio_; }

    // Sound events. A request waits for the next Tick unless immediate.
    void PlaySound(const std::string& name, bool immediate) override;
    // A volume of 0 or less does nothing.
    void PlaySoundAtVolume(const std::string& name, float volume, bool immediate);
    bool HasSound(const std::string& name) const;
    // Pending, or a playback not yet found ended by Tick.
    bool IsSoundPlaying(const std::string& name) const override;
    // Seconds into the latest playback.
    float GetSoundPosition(const std::string& name) const override;
    void StopSound(const std::string& name) override;
    void StopAllSounds();
    // Every playback of the event at its start volume times `volume`.
    void SetSoundVolume(const std::string& name, float volume);

    // Loops.
    void AcquireLoop(const std::string& name);
    // With `all` every holder lets go at once.
    void ReleaseLoop(const std::string& name, bool all);
    // Scales the playing loop for now; a restart plays it at its own volume.
    void SetLoopVolume(const std::string& name, float volume);
    void MuteLoops(bool mute);
    void RestoreLoopVolumes();

    // Voice lines.
    bool HasDatabase() const override { return database_ != nullptr; }
    // True when the line plays (or already played).
    bool PlayVoice(const std::string& name, float volume) override;
    bool IsVoicePlaying() const override;
    void StopVoice() override;
    // A streamed voice file of that name was found.
    bool HasVoice(const std::string& name) const override;
    uint32_t GetVoiceChannel() const override { return voiceChannel_; }

    // Music. Selects the track of that name; with `play` (and music on) it
    // starts now.
    void SetMusicMap(const std::string& name, bool play);
    // Plays the sting of that name.
    void PlayMusic(const std::string& name);
    // Only while no music is active.
    void StartMusic(bool useDefault);
    // Music stays active with no current track.
    void StopMusic(bool immediate);
    // Leaves the active state.
    void StopMusicNow();
    void RestartMusic(bool immediate);
    bool IsMusicPlaying() const;
    // The manager's own fades over `seconds`; 0 or less turns them off.
    void SetMusicFade(float seconds, bool fadeIn, bool fadeOut);
    void SeekMusic(float seconds);

    int32_t GetCurrentMusic() const { return currentMusic_; }
    int32_t GetTrackCount() const { return trackCount_; }
    uint32_t GetMusicChannel() const { return musicChannel_; }
    bool IsStingPlaying() const { return stingPlaying_; }
    bool IsMusicActive() const { return musicActive_; }
    const num::NamedSet<MUSIC_MAP*>& GetMusicMap() const { return musicMap_; }
    const num::NamedSet<VO_DATA*>& GetVoiceMap() const { return voiceMap_; }

private:
    struct SoundEvent {
        int32_t count = 0; // requests since the last flush
        float volume = 1.0f;
        float coolDown = 0.0f;
        bool unique = false;
        bool interrupting = false;
        // (channel, the volume it started with)
        std::vector<std::pair<uint32_t, float>> channels;
    };
    struct Loop {
        uint32_t channel = 0;
        int32_t holders = 0;
        float volume = 1.0f;
    };

    AudioManager(Audio& audio, bool processWide);

    void PlayMusicAt(int32_t index, bool immediate);
    void StartTrack(int32_t index);
    void PlayStingAt(int32_t index);
    void NextTrack(bool musicOn);
    void TickMusicFade(float dt);
    void StopMusicFade() { musicFade_.remaining = -1.0f; }
    void QueueSound(int32_t index, bool immediate, float volume);
    void FlushSounds();
    void PruneSounds(float dt);
    void TickLoops(bool soundsOn);
    // Stops the event's playbacks (and the voice line among them).
    void StopEventChannels(SoundEvent& event);
    // The record's index, -1 when the database lacks the name.
    int32_t SoundIndex(const std::string& name) const;
    int32_t LoopIndex(const std::string& name) const;
    std::string ResolveMusicPath(const std::string& name) const;
    void BuildMusicMap();
    void EnumerateVoiceFiles();
    bool SoundsOn() const;
    bool MusicOn() const;

    Audio& audio_;
    bool processWide_ = false;
    AudioData* database_ = nullptr;
    std::vector<uint32_t> musicSamples_;
    std::vector<uint32_t> stingSamples_;
    uint32_t musicChannel_ = 0;
    int32_t currentMusic_ = -1;
    int32_t trackCount_ = 0;
    float nextTrackDelay_ = 0.0f;
    float soundCoolDown_ = kSoundCoolDown;
    bool stingPlaying_ = false;
    bool resumePending_ = false;
    bool musicActive_ = false;
    bool precacheMusic_ = false;
    bool precacheBank_ = false;
    // Byte position of the track a pausing sting interrupted; 0 none.
    uint32_t savedPosition_ = 0;
    // Running while remaining is 0 or more.
    math::Counter musicFade_;
    bool fadeIn_ = false;
    bool fadeOut_ = false;
    // The track to start when the fade-out ends; -1 none.
    int32_t pendingMusic_ = -1;
    // 1 fading in, -1 fading out, 0 none.
    int32_t fadeDirection_ = 0;
    // One per sound event and per loop of the database.
    std::vector<SoundEvent> sounds_;
    std::vector<Loop> loops_;
    num::NamedSet<VO_DATA*> voiceMap_{true, true, false};
    // The voice file playing; null when the line is a sound event.
    VO_DATA* voiceRecord_ = nullptr;
    uint32_t voiceChannel_ = 0;
    num::NamedSet<MUSIC_MAP*> musicMap_{true, true, false};
    bool ownsDatabase_ = false;
    bool soundsQueued_ = false;
    bool soundsDirty_ = false;
    bool loopsDirty_ = false;
};

} // namespace audio
