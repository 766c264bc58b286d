/*
 * Serves the names of the music tracks and sound events from two fixed arrays. The counts come
 * from the same arrays, so an index from 0 up to the count minus one always finds a name.
 */
#include "game/wyr_audio_data.h"

#include <array>

namespace {

constexpr std::array<const char*, 1> kMusic = {"theme"};
constexpr std::array<const char*, 5> kSounds = {"button_press", "button_over", "button_rollover", "screen_transition",
                                                "textbox_new_text"};

// An index outside the array gives an empty string instead of an error: with five sounds, 4 gives
// "textbox_new_text", while 5 and -1 give "".
template <size_t N> std::string NameAt(const std::array<const char*, N>& names, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? names[static_cast<size_t>(index)] : "";
}

} // namespace

int32_t WyrAudioData::GetMusicCount() const { return static_cast<int32_t>(kMusic.size()); }
int32_t WyrAudioData::GetSoundCount() const { return static_cast<int32_t>(kSounds.size()); }
std::string WyrAudioData::GetMusicName(int32_t index) const { return NameAt(kMusic, index); }
std::string WyrAudioData::GetSoundName(int32_t index) const { return NameAt(kSounds, index); }
