#pragma once
// One boot page as "distro/distro.lua" lists it. A negative time means the
// page object's own value.
#include <string>

namespace gameflow {

struct BootPage {
    std::string kind = "sprite"; // "Type"
    std::string image;           // image, sprite-set or video name
    std::string sound;
    float stayTime = -1.0f;
    float fadeIn = -1.0f;
    float fadeOut = -1.0f;
    float soundTime = -1.0f; // seconds before the sound; negative: the fade-in's length
    bool allowSkip = true;
    bool playDuringFadeIn = false;
    bool fullscreen = false;
};

} // namespace gameflow
