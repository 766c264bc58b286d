/*
 * Answers the audio layer and edge scrolling by reading the application's store and window handler
 * afresh on each call. The constructor installs the object as the current host for both and the
 * destructor withdraws it. Nothing is cached here, and a missing store or handler yields false.
 */
#include "engine/app/game_application_views.h"

#include "engine/rms/game_rms.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/app/window_handler.h"
#include "engine/dx9/window_resolution.h"

GameApp::Views::Views(GameApp& application)
    : app_(application)
{
    audio::AudioHost::Install(this);
    math::Scrolling::Display::Install(this);
}

GameApp::Views::~Views()
{
    // Withdraws just its own registration: an object installed since then stays in place.
    if (&audio::AudioHost::Current() == this)
        audio::AudioHost::Install(nullptr);
    if (&math::Scrolling::Display::Current() == this)
        math::Scrolling::Display::Install(nullptr);
}

bool GameApp::Views::GetSavedVolumes(float& sfx, float& music, float& voice) const
{
    // The output is left untouched on false, so the caller's own values survive.
    if (!app_.rms)
        return false;
    sfx = app_.rms->GetSoundVolume();
    music = app_.rms->GetMusicVolume();
    voice = app_.rms->GetVoiceVolume();
    return true;
}

bool GameApp::Views::GetSavedLanguage(std::string& language) const
{
    if (!app_.rms)
        return false;
    language = app_.rms->GetLanguage();
    return true;
}

bool GameApp::Views::HasAnyVersionTag(const std::string& tags) const
{
    return UIVersionReplacer::Get().HasAnyTag(tags);
}

bool GameApp::Views::IsWindowActive() const
{
    return app_.handler && app_.handler->focused && !app_.handler->minimised;
}

// The display mode in force, not the design: a full-screen mode of that
// shape gets its cursor remapped.
bool GameApp::Views::IsExtremeAspect() const
{
    const WindowHandler* handler = app_.handler.get();
    // The height test guards the division; 2560 x 1080 gives about 2.37.
    return handler && handler->windowHeight > 0 &&
           IsWideAspect(static_cast<float>(handler->windowWidth) / static_cast<float>(handler->windowHeight));
}

bool GameApp::Views::IsPortraitDesktop() const { return app_.handler && app_.handler->portraitAtStart; }
