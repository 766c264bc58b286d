/*
 * Takes a boot page through fade-in, stay and fade-out, with a sound on a timer of its own. The
 * phases share no counter: the first timer still running is the current phase, and Tick, GetFade
 * and BeginFadeOut all go by that. The loader applies the page's record before the first tick.
 */
#include "engine/gameflow/loading/boot_loader_state.h"

#include "engine/audio/audio.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/transitions/screen_quad.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {

constexpr float kDefaultPhase = 1.0f;

} // namespace

BootLoaderState* BootLoaderState::Create(const std::string& kind, BootLoader* owner)
{
    BootLoaderState* state = GetFactory().Create(kind, owner);
    if (!state) {
        LOG_MSG(util::MSG_ERROR, "boot_loader_state") << "unable to create Visual object object " << kind;
        return nullptr;
    }
    state->typeName = kind;
    return state;
}

BootLoaderState::BootLoaderState(BootLoader* owner) : loader(owner)
{
    fadeIn.Start(kDefaultPhase);
    stay.Start(kDefaultPhase);
    fadeOut.Start(kDefaultPhase);
}

BootLoaderState::~BootLoaderState()
{
    // Channel 0 means no sound was started; otherwise the sound ends with its page.
    if (soundChannel != 0)
        GameFlowManager::Get().GetAudio().StopChannel(soundChannel);
}

void BootLoaderState::SetTimes(float stayTime, float fadeInTime, float fadeOutTime)
{
    stay.Start(stayTime);
    fadeIn.Start(fadeInTime);
    fadeOut.Start(fadeOutTime);
}

void BootLoaderState::SetSound(const std::string& name, float delay)
{
    soundName = name;
    // A negative delay starts the sound as the fade-in ends, so SetTimes must run before this.
    soundDelay.Start(delay >= 0.0f ? delay : fadeIn.duration);
}

void BootLoaderState::Tick(float dt)
{
    // One phase moves per tick and leftover time is not carried over. The page is done one tick
    // after the fade-out has run out.
    if (Running(fadeIn))
        fadeIn.Tick(dt);
    else if (Running(stay))
        stay.Tick(dt);
    else if (!Running(fadeOut))
        done = true;
    else
        fadeOut.Tick(dt);

    if (!soundName.empty() && Running(soundDelay)) {
        soundDelay.Tick(dt);
        if (!Running(soundDelay))
            soundChannel = GameFlowManager::Get().GetAudio().PlaySound(soundName, 1.0f);
    }
}

float BootLoaderState::GetFade() const
{
    if (Running(fadeIn))
        return fadeIn.GetProgress();
    if (!Running(stay))
        return 1.0f - fadeOut.GetProgress();
    return 1.0f;
}

void BootLoaderState::RenderCovered()
{
    Render();
    DrawBlackOver(1.0f);
}

void BootLoaderState::BeginFadeOut()
{
    // Starts the fade-out at the brightness reached: 30% into the fade-in, a 2 second fade-out has
    // 0.6 seconds left. This must be read before the fade-in is run out.
    if (Running(fadeIn))
        fadeOut.remaining = fadeIn.GetProgress() * fadeOut.duration;
    RunOut(fadeIn);
    RunOut(stay);
}

bool BootLoaderState::Skip()
{
    if (!allowSkip)
        return false;
    BeginFadeOut();
    return true;
}

void BootLoaderState::ApplyPage(const BootPage* record)
{
    page = record;
    if (!record)
        return;
    // A negative time keeps the present length, such as a clip's own.
    SetTimes(record->stayTime >= 0.0f ? record->stayTime : stay.duration,
             record->fadeIn >= 0.0f ? record->fadeIn : fadeIn.duration,
             record->fadeOut >= 0.0f ? record->fadeOut : fadeOut.duration);
    SetSound(record->sound, record->soundTime);
    allowSkip = record->allowSkip;
    playDuringFadeIn = record->playDuringFadeIn;
    fullscreen = record->fullscreen;
}

} // namespace gameflow
