#pragma once
// What the audio layer asks of the application around it: the player's
// saved settings, the game window's state and the interface's version
// tags. The application installs its own; until then the default answers
// as if there were no save store, the window were active and no version
// tag were set.
#include <string>

namespace audio {

class AudioHost {
public:
    virtual ~AudioHost() = default;

    // The sound, music and voice volumes kept in the save store (0 to 100);
    // false while there is no save store.
    virtual bool GetSavedVolumes(float& sfx, float& music, float& voice) const;
    // The current language's name kept in the save store; false while there
    // is no save store.
    virtual bool GetSavedLanguage(std::string& language) const;
    // The game window has focus and is not minimised.
    virtual bool IsWindowActive() const { return true; }
    // Whether one of the version tags listed in the text (separated by ",",
    // ";", "|" or "+") holds; "!tag" holds while the tag is not set.
    virtual bool HasAnyVersionTag(const std::string& tags) const;

    // The installed host, else the default.
    static AudioHost& Current();
    // Not owned; null goes back to the default.
    static void Install(AudioHost* host);
};

} // namespace audio
