#pragma once
// The letterbox bars of the scenes the player watches rather than plays:
// while a room item plays a scene that has a row in the scene table, it
// stands as a request on the bars' list; the bars then fade in a black band
// at the top and at the bottom of the screen, show the newest request's
// texts in them once nearly shown, and may let a key or a click ask the
// pending videos to run to their end.
//
// While requests are pending the bars take the player's input away
// (interaction locks 0 to 3), and may hide the interface and the system
// cursor or show a cursor of their own; an engine popup that shows meanwhile
// gets the interface, the cursor and lock 0 back while it is visible. Once
// the last request has gone and the close delay has run out the bars fade
// out and give everything back.
//
// One instance, reached through Get. The in-game state resets, ticks and
// draws it and asks it about keys and releases while requests are pending.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/notify_event.h"
#include "engine/render/screen_vertex.h"
#include "hom/items/video/video_skip_flags.h"

namespace ui {
class UIText;
}

namespace hom {

class HOMItem;
struct NonInteractiveScenesInfo;

class HOMCutsceneBars {
public:
    struct Request {
        const NonInteractiveScenesInfo* scene = nullptr; // may be null
        HOMItem* requester = nullptr;
    };

    static HOMCutsceneBars& Get();

    HOMCutsceneBars();
    ~HOMCutsceneBars();
    HOMCutsceneBars(const HOMCutsceneBars&) = delete;
    HOMCutsceneBars& operator=(const HOMCutsceneBars&) = delete;

    // Appended as the newest request, unless the requester is listed
    // already; the first request makes the bars active and fires Started. A
    // scene with a top or bottom text makes that band's text element when
    // there is none yet.
    void Add(HOMItem* requester, const NonInteractiveScenesInfo* scene);
    // The last request gone fires ScenesEnded.
    void Remove(const HOMItem* requester);
    // No request; full: also hidden at once, every lock, the interface and
    // the cursor given back, Closed fired.
    void Reset(bool full = true);
    // The fade level rises by fadeRate x dt while requests are pending; once
    // the list is empty and holdTime has run out (not while an overlay
    // animates) it falls twice as fast.
    void Update(float dt);
    // On: interaction locks 1 to 3 and 0 held, the cursor hidden when asked;
    // off: all given back.
    void SetActive(bool on);

    // The bands at the fade level, and above 0.95 the newest request's texts.
    void Render();
    // Every pending video item whose player may skip, or every one when
    // forced, is asked to run to its end.
    void SkipVideos(bool force);
    // True when the settings take the key; the videos are asked to skip
    // only while the bands are fully shown.
    bool OnKey(uint32_t key);
    bool OnClick();

    bool HasRequests() const { return !requests.empty(); }
    bool IsShown() const { return fadeLevel > 0.0f; }

    std::vector<Request> requests; // oldest first
    float barHeight = 0.15f;       // of the screen's height, each band
    bool drawBars = true;
    uint32_t skipKey = 0; // 0: none
    bool anyKeySkips = false;
    bool clickSkips = false;
    bool forceSkip = false; // what OnKey and OnClick pass to SkipVideos
    float fadeRate = 1.0f;  // per second
    float holdTime = 0.0f;  // seconds shown on after the last request
    float fadeLevel = 0.0f; // 0 hidden, 1 fully shown
    std::string cursorName;   // shown during scenes unless the cursor is hidden
    bool hideInterface = true; // once nearly fully shown
    bool hideCursor = false;
    bool interfaceHidden = false; // by the bars
    bool cursorHidden = false;    // by the bars
    bool active = false;          // locks 1 to 3 held
    bool inputLocked = false;     // lock 0 held
    num::NotifyEvent<HOMCutsceneBars> Started;
    num::NotifyEvent<HOMCutsceneBars> Opened;
    num::NotifyEvent<HOMCutsceneBars> ScenesEnded;
    num::NotifyEvent<HOMCutsceneBars> Closed;
    std::unique_ptr<ui::UIText> topText;
    std::unique_ptr<ui::UIText> bottomText;

private:
    void ShowInterface();
    void HideCursor();
    void ShowCursor();
    void LockInput();
    void UnlockInput();
    // An engine popup is visible: it gets the interface, cursor and lock 0.
    void StepBack();
    // The videos are asked to skip when requests are pending and the bands
    // are fully shown.
    void SkipWhenShown();
    float holdLeft_ = 0.0f;
    ScreenVertex vertices_[12];
};

} // namespace hom
