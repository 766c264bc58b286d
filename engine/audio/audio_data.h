#pragma once
// The sound database the audio manager plays from: four lists (music
// tracks, stings, sound events and loops) with a few flags per entry, the
// folders and file names it finds them in, and the choice of the next
// track. The hidden-object layer supplies the implementation; the defaults
// here are what a database answers that does not say otherwise. Indexes are
// positions in the lists, -1 meaning none.
#include <cstdint>
#include <string>

namespace audio {

class AudioData {
public:
    virtual ~AudioData() = default;

    // The track to start when asked for the default.
    virtual int32_t GetDefaultMusic() const { return 0; }
    // The track to start at Init.
    virtual int32_t GetStartMusic() const { return GetDefaultMusic(); }
    virtual std::string GetSoundFolder() const { return "sounds/"; }
    virtual std::string GetMusicFolder() const { return GetSoundFolder(); }
    // Empty for none.
    virtual std::string GetExtraMusicFolder() const { return ""; }
    virtual std::string GetVoiceFolder() const { return "vo/"; }
    virtual std::string GetBankFile() const { return "soundbank.lua"; }
    // Of the music files.
    virtual std::string GetFileExtension() const { return ".ogg"; }
    virtual std::string GetVoiceExtension() const { return GetFileExtension(); }
    // Seconds.
    virtual float GetMusicFadeIn() const { return 2.0f; }
    virtual float GetMusicFadeOut() const { return 2.0f; }
    virtual bool IsMusicLooped(int32_t /*index*/) const { return false; }
    // Load the music and sting samples at Init.
    virtual bool PrecacheMusic() const { return false; }
    // Load the sound bank's cacheable samples at Init.
    virtual bool ShouldPrecacheSFX() const { return false; }
    // A sound event that is not queued again while it plays.
    virtual bool IsSoundUnique(int32_t /*index*/) const { return false; }
    // A sound event that stops its previous playbacks when played again.
    virtual bool IsSoundInterrupting(int32_t /*index*/) const { return false; }

    virtual int32_t GetMusicCount() const = 0;
    virtual int32_t GetStingCount() const = 0;
    virtual int32_t GetSoundCount() const = 0;
    virtual int32_t GetLoopCount() const = 0;
    // Empty for an index out of range.
    virtual std::string GetMusicName(int32_t index) const = 0;
    virtual std::string GetStingName(int32_t index) const = 0;
    virtual std::string GetSoundName(int32_t index) const = 0;
    virtual std::string GetLoopName(int32_t index) const = 0;

    // Replaces the index by the track to play next.
    virtual void NextMusic(int32_t& /*index*/) {}
    // Called when a sting has ended, with the current track.
    virtual void AfterSting(int32_t& /*index*/) {}
    // A sting after which the music resumes where it was.
    virtual bool IsPausingSting(int32_t /*index*/) const { return false; }

    // The entry's index, -1 when absent; names ignore case.
    virtual int32_t FindMusic(const std::string& name) const;
    virtual int32_t FindSting(const std::string& name) const;
    virtual int32_t FindSound(const std::string& name) const;
    virtual int32_t FindLoop(const std::string& name) const;
};

} // namespace audio
