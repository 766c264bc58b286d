#pragma once
// What the audio layer and edge scrolling ask of the application, answered
// from it and its store and window handler while the application lives.
#include "engine/app/game_application.h"
#include "engine/audio/audio_host.h"
#include "engine/math/scrolling.h"

class GameApp::Views : public audio::AudioHost, public math::Scrolling::Display {
public:
    explicit Views(GameApp& application);
    ~Views() override;
    Views(const Views&) = delete;
    Views& operator=(const Views&) = delete;

    // audio::AudioHost
    bool GetSavedVolumes(float& sfx, float& music, float& voice) const override;
    bool GetSavedLanguage(std::string& language) const override;
    bool IsWindowActive() const override;
    // The program's version tags pick the sound variants.
    bool HasAnyVersionTag(const std::string& tags) const override;

    // math::Scrolling::Display
    bool IsFullScreen() const override { return app_.fullscreen; }
    bool IsExtremeAspect() const override;
    bool IsPortraitDesktop() const override;

private:
    GameApp& app_;
};
