/*
 * Plays one voice line at a time across all players, each line either a streamed voice file or a
 * sound event. The shared `current` pointer names the player that owns the line, and streamed_
 * decides which calls of VoiceLines serve it. Play takes ownership, while Stop, or Update on
 * finding the line ended, gives it up; pausing stops the line and resuming plays it again from the
 * remembered position.
 */
#include "engine/audio/audio_vohelper.h"

#include "engine/audio/bass_audio.h"
#include "engine/audio/voice_lines.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace audio {
namespace {

// The player whose line plays; null when none.
VOHelper* current = nullptr;

} // namespace

VOHelper::~VOHelper()
{
    // Without this `current` would point at a destroyed player.
    if (current == this)
        Stop();
}

void VOHelper::Reset()
{
    name_.clear();
    position_ = 0.0f;
    streamed_ = false;
    paused_ = false;
}

bool VOHelper::LinePlays() const
{
    const VoiceLines& lines = VoiceLines::Current();
    return streamed_ ? lines.IsVoicePlaying() : lines.IsSoundPlaying(name_);
}

bool VOHelper::Play(const std::string& name)
{
    if (name.empty())
        return false;
    if (current && current->LinePlays()) {
        LOG_MSG(util::MSG_WARNING, "audio_vohelper") << "Another VO is currently playing... stopping it first!!";
        current->Stop();
    }
    Reset();
    name_ = name;

    VoiceLines& lines = VoiceLines::Current();
    // A voice file takes precedence over an event of the same name; if it fails to play, the event
    // is not tried.
    if (lines.HasVoice(name)) {
        streamed_ = lines.PlayVoice(name, 1.0f);
        if (streamed_) {
            current = this;
            return true;
        }
        LOG_MSG(util::MSG_WARNING, "audio_vohelper") << "Failed to play VO file '" << name << "' !!";
        name_.clear();
        return false;
    }
    if (lines.HasDatabase()) {
        lines.PlaySound(name, true);
        // PlaySound returns nothing, so this query is what shows whether the line started.
        if (lines.IsSoundPlaying(name)) {
            current = this;
            return true;
        }
    }
    LOG_MSG(util::MSG_WARNING, "audio_vohelper") << "Failed to play VO as event '" << name << "' !!";
    name_.clear();
    return false;
}

void VOHelper::Stop()
{
    if (current != this)
        return;
    VoiceLines& lines = VoiceLines::Current();
    if (streamed_)
        lines.StopVoice();
    else
        lines.StopSound(name_);
    Reset();
    current = nullptr;
}

void VOHelper::Update()
{
    if (BassAudio::Get().IsPaused() || current != this)
        return;
    if (!LinePlays()) {
        Reset();
        current = nullptr;
        return;
    }
    position_ = streamed_ ? BassAudio::Get().GetVoicePosition() : VoiceLines::Current().GetSoundPosition(name_);
}

void VOHelper::SetPaused(bool pause)
{
    if (pause) {
        if (current != this || !streamed_ || paused_)
            return;
        // Copied first because Stop clears both through Reset; for the same reason paused_ is set
        // after it.
        const std::string name = name_;
        const float position = position_;
        Stop(); // no player is current while the line is paused
        name_ = name;
        position_ = position;
        paused_ = true;
        return;
    }
    // While the audio object is paused the request is ignored and paused_ stays set, so a later
    // call can still resume.
    if (!paused_ || BassAudio::Get().IsPaused())
        return;
    // Play resets name_ and position_ before it uses its argument, so passing name_ itself would
    // hand it an emptied string.
    const std::string name = name_;
    const float position = position_;
    if (Play(name) && streamed_ && position > 0.0f)
        BassAudio::Get().SetVoicePosition(position);
}

bool VOHelper::IsPlaying() const { return current == this && LinePlays(); }

VOHelper* VOHelper::Current() { return current; }

bool VOHelper::IsCurrentLine(const std::string& name)
{
    return current && !current->name_.empty() && util::ToLower(current->name_) == util::ToLower(name);
}

float VOHelper::GetCurrentLevel()
{
    if (!current || current->paused_)
        return 0.0f;
    const uint32_t channel = VoiceLines::Current().GetVoiceChannel();
    return channel ? BassAudio::Get().GetChannelLevel(channel) : 0.0f;
}

} // namespace audio
