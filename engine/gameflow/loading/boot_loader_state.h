#pragma once
// The base of one boot page: a logo or a video that fades in, stays and
// fades out, optionally with a sound started after a delay, and that the
// player may cut short. Its kinds ("sprite", "video", "theora") draw the
// page and are made by kind name. A boot page is no game state: the boot
// loader runs one at a time. Main thread only.
#include <cstdint>
#include <string>

#include "engine/gameflow/loading/boot_page.h"
#include "engine/math/counter.h"
#include "engine/num/meta_factory.h"

namespace gameflow {

class BootLoader;
class BootLoaderState;

// Page kinds by name (case ignored), made with their boot loader.
using BootStateFactory = num::MetaFactory1<BootLoaderState, BootLoader*>;

class BootLoaderState {
public:
    // The kinds' factory with "sprite", "video" and "theora" registered.
    static BootStateFactory& GetFactory();
    // A page of the kind, or null (logged) for a kind nobody registered.
    static BootLoaderState* Create(const std::string& kind, BootLoader* loader);

    explicit BootLoaderState(BootLoader* owner);
    // Stops the page's sound.
    virtual ~BootLoaderState();
    BootLoaderState(const BootLoaderState&) = delete;
    BootLoaderState& operator=(const BootLoaderState&) = delete;

    // --- Virtual operations, in slot order ------------------------------------

    // Each phase's duration and remaining time, in seconds.
    virtual void SetTimes(float stayTime, float fadeInTime, float fadeOutTime);
    // The kinds also load the image or video.
    virtual void SetImage(const std::string& name) { image = name; }
    // A negative delay waits for the fade-in's length.
    virtual void SetSound(const std::string& name, float delay);
    virtual void Render() = 0;
    // One phase advances per call; the sound starts when its delay runs out.
    virtual void Tick(float dt);
    // Whether the page's picture or video is there.
    virtual bool IsLoaded() const { return true; }
    virtual void OnBegin() {}
    virtual void OnEnd() {}

    // --- Plain operations ---------------------------------------------------------

    // 0..1: rising through the fade-in, 1 while the page stays, falling
    // through the fade-out.
    float GetFade() const;
    // The page as its first frame draws it, then wholly covered in black.
    void RenderCovered();
    // Goes to the fade-out from the current fade level.
    void BeginFadeOut();
    // False while skipping is not allowed.
    bool Skip();
    // The page's times (its own where the record's are negative), sound and
    // switches; a null record only forgets the last one.
    void ApplyPage(const BootPage* record);

    math::Counter fadeIn;
    math::Counter stay;
    math::Counter fadeOut;
    math::Counter soundDelay;
    std::string image;
    std::string typeName;
    std::string soundName;
    uint32_t soundChannel = 0;
    bool allowSkip = true;
    bool playDuringFadeIn = false;
    bool fullscreen = false;
    bool done = false;
    BootLoader* const loader;
    const BootPage* page = nullptr;

protected:
    // A counter runs while its remaining time is not below 0.
    static bool Running(const math::Counter& counter) { return !counter.IsExpired(); }
    // Makes a counter have run out.
    static void RunOut(math::Counter& counter) { counter.remaining = -1.0f; }
};

} // namespace gameflow
