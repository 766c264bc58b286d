#pragma once
// Voice-over lines, one player per speaker or scene. Only one line plays in
// the whole program: starting a line on one player stops the current
// player's line first. A line whose name is a voice file found on disk
// streams on the audio object's voice channel; any other name is played as
// the sound event of that name. Lines go through the audio manager
// (VoiceLines). Main thread only.
#include <string>

namespace audio {

class VOHelper {
public:
    VOHelper() = default;
    // Stops the line when this player is the current one.
    ~VOHelper();
    VOHelper(const VOHelper&) = delete;
    VOHelper& operator=(const VOHelper&) = delete;

    // Starts the line; false (with a warning) for an empty name or a line
    // that cannot be played, leaving the player idle.
    bool Play(const std::string& name);
    // Only when this player is the current one.
    void Stop();
    // Once per frame: notices the end of the line and reads its position.
    // Nothing while the audio object is paused.
    void Update();
    // Pausing stops a streamed line and remembers it with its position;
    // resuming plays it again from there, unless all audio is paused.
    void SetPaused(bool pause);
    bool IsPlaying() const;

    const std::string& GetName() const { return name_; }
    float GetPosition() const { return position_; }
    bool IsStreamed() const { return streamed_; }
    bool IsPaused() const { return paused_; }

    // The player whose line plays now, or null.
    static VOHelper* Current();
    // Whether the current line has that name (ignoring case).
    static bool IsCurrentLine(const std::string& name);
    // The output level of the current line's voice channel, 0 to 1; 0
    // without a current streamed line.
    static float GetCurrentLevel();

private:
    void Reset();
    // Whether this player's line still sounds.
    bool LinePlays() const;

    std::string name_;
    float position_ = 0.0f;
    bool streamed_ = false;
    bool paused_ = false;
};

} // namespace audio
