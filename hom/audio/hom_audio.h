#pragma once
// The hidden-object layer's sound database, read once from the sound bank
// list (sounds/soundbank.lua), the sound map and the music files on disk:
// one-shot sounds, loops, music tracks and stings, plus the music sets, named
// groups of tracks and stings that a room or an action picks as a whole.
// The audio layer owns it once it has been handed over; the only state that
// changes afterwards is the current music set and its track.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_data.h"
#include "engine/num/named_set.h"

namespace audio {
class AudioManager;
}

namespace hom {

class HOMAudio : public audio::AudioData {
public:
    struct SOUND_MAP {
        std::string Name;
        int32_t index = 0; // its place in its kind's list
        bool unique = false;
        bool interrupt = false;
    };
    struct MUSIC_SET {
        std::string Name;
        std::vector<std::string> stings;
        std::vector<std::string> tracks;
    };

    static constexpr const char* kSoundMapFile = "infos/soundmap.lua";
    static constexpr const char* kThemeTrack = "theme_main";
    static constexpr const char* kLoadingTrack = "theme_loading";

    // Reads the lists; `layer` plays the music sets and tracks chosen later.
    HOMAudio(const std::string& soundMapFile, audio::AudioManager& layer);
    ~HOMAudio() override;
    HOMAudio(const HOMAudio&) = delete;
    HOMAudio& operator=(const HOMAudio&) = delete;

    int32_t GetDefaultMusic() const override { return themeTrack_ < 0 ? 0 : themeTrack_; }
    int32_t GetStartMusic() const override { return loadingTrack_ < 0 ? GetDefaultMusic() : loadingTrack_; }
    // The other folders, the bank file, the fades and the streaming (the
    // next track chosen when one ends, samples loaded on first use) keep
    // the audio layer's defaults.
    std::string GetMusicFolder() const override { return "music/"; }
    bool IsSoundUnique(int32_t index) const override;
    bool IsSoundInterrupting(int32_t index) const override;

    int32_t GetMusicCount() const override { return static_cast<int32_t>(musicList_.size()); }
    int32_t GetStingCount() const override { return static_cast<int32_t>(stingList_.size()); }
    int32_t GetSoundCount() const override { return static_cast<int32_t>(soundList_.size()); }
    int32_t GetLoopCount() const override { return static_cast<int32_t>(loopList_.size()); }
    std::string GetMusicName(int32_t index) const override { return NameAt(musicList_, index); }
    std::string GetStingName(int32_t index) const override { return NameAt(stingList_, index); }
    std::string GetSoundName(int32_t index) const override { return NameAt(soundList_, index); }
    std::string GetLoopName(int32_t index) const override { return NameAt(loopList_, index); }

    // The next track of the current music set, in turn; without one the
    // index stays (the same track plays again).
    void NextMusic(int32_t& index) override;
    bool IsPausingSting(int32_t index) const override;

    int32_t FindMusic(const std::string& name) const override { return IndexIn(music_, name); }
    int32_t FindSting(const std::string& name) const override { return IndexIn(stings_, name); }
    int32_t FindSound(const std::string& name) const override { return IndexIn(sounds_, name); }
    int32_t FindLoop(const std::string& name) const override { return IndexIn(loops_, name); }

    // Makes the set current and starts it: a random sting, then a random
    // track that waits for the sting. Nothing when it already is current,
    // unless forced; an unknown or empty name clears the set and leaves the
    // music as it is.
    void SelectMusicSet(const std::string& name, bool force);
    // One track, after the sting when there is one; an empty track plays the
    // sting alone, or without one stops the music.
    void PlayMusic(const std::string& track, const std::string& sting);

    const MUSIC_SET* GetCurrentSet() const { return currentSet_; }
    const MUSIC_SET* FindMusicSet(const std::string& name) const { return musicSets_.Find(name); }

private:
    using SoundList = std::vector<std::unique_ptr<SOUND_MAP>>;
    using SoundSet = num::NamedSet<SOUND_MAP*>;

    static std::string NameAt(const SoundList& list, int32_t index);
    static int32_t IndexIn(const SoundSet& set, const std::string& name);
    static SOUND_MAP* Append(SoundList& list, SoundSet& set, const std::string& name);
    const SOUND_MAP* SoundAt(int32_t index) const;

    void ReadBankList(std::vector<std::string>& bank) const;
    // Sorts the bank's names into loops and one-shot sounds and adds the
    // tracks, stings and sets; false, with nothing added, when the file does
    // not load.
    bool ReadSoundMap(const std::string& file, std::vector<std::string>& bank, std::vector<std::string>& unmapped);
    void AddToSets(const std::string& sets, const std::string& name, bool sting);

    audio::AudioManager& layer_;
    // The lists own the entries; the sets find them by name (the first of a
    // repeated name).
    SoundList soundList_, loopList_, musicList_, stingList_;
    SoundSet sounds_{false, true, false};
    SoundSet loops_{false, true, false};
    SoundSet music_{false, true, false};
    SoundSet stings_{false, true, false};
    num::NamedSet<MUSIC_SET*> musicSets_{true, true, false};
    MUSIC_SET* currentSet_ = nullptr;
    int32_t currentIndex_ = 0;
    std::vector<std::string> pausingStings_;
    int32_t themeTrack_ = -1;
    int32_t loadingTrack_ = -1;
};

} // namespace hom
