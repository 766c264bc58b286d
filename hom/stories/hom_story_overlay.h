#pragma once
// A story played over a room: the overlay "story" of the overlay stack
// runs the story manager's story from its reference ("name" or
// "name[kind]"), at once or, behind a backdrop, once the backdrop is ready
// (unless told to start at once), and closes when the story is over. Its
// room is suspended from the set-up until the close, which resumes it and
// brings the room's music back. The room's named action list given at the
// set-up runs once the story is over, and after a skipped story's summary
// popup has closed. Any key stops the story (no summary then); a click
// anywhere turns a page that shows no right button, at most every 0.5 s.
#include <string>

#include "hom/overlays/hom_overlay.h"

namespace hom {

class HOMRoom;

class HOMStoryOverlay : public HOMOverlay {
public:
    static constexpr const char* kName = "story";

    explicit HOMStoryOverlay(HOMRoom* room);
    // Stops the story it started, deletes the story object, runs the
    // actions that have not run.
    ~HOMStoryOverlay() override;

    bool IsFullscreen() override { return true; }
    bool IsSeeThrough() override;
    bool ReplacesSameType() override { return true; }
    bool CanDelete() override { return true; }
    bool HoldsScripts() override { return true; }
    // Not while the summary popup is up.
    bool ReadyToClose() override { return !summaryShown; }
    bool ShowsHUDControls() override { return false; }
    bool RunsUnderModalPopup() override { return false; }
    bool WantsFront() override { return false; }
    bool ShowsHUD() override { return false; }
    bool AllowsRoomSounds() override { return false; }
    // The overlay's own animations play; the caller's are not used.
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    void TickFrozen() override;
    void Render(const math::Vec2& offset, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    bool OnClick(const math::Vec2& pos, int32_t flag) override;
    // The story panel covers the screen: a release over it is a click
    // anywhere too.
    bool OnPanelClick(const math::Vec2& pos, int32_t flag) override { return OnClick(pos, flag); }
    int32_t Hint(int32_t) override { return 3; }

    // The story, the room's action list to run afterwards and the open and
    // close animations ("open,close"); the room is suspended. True.
    bool Setup(const std::string& reference, const std::string& afterActions, const std::string& animations);

    HOMRoom* room = nullptr; // not owned
    std::string reference;
    std::string actions;
    std::string openAnimation;
    std::string closeAnimation;
    bool started = false;
    bool deferredStart = false;
    bool summaryShown = false;
    bool actionsDone = false;
    bool zeroTick = false;
    bool startAtOnce = false;

private:
    void StartStory();
    void RunActions();
    static void OnRoomReleased(HOMRoom* released, void* self, void* user);

    // The stack asks again while the backdrop fades out; the story stops
    // and the room resumes once.
    bool closeHandled_ = false;
};

} // namespace hom
