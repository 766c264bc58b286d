#pragma once
// The video widget: plays a keyframed cutscene video entry inside a screen.
// A clip per mouse state makes a button that moves when the pointer is over
// it or presses it; a set of clips makes a decoration that idles through
// them in random order; a one-shot play shows the widget and hides it again
// when the clip ends. Entries come from the cutscene entry caches (through
// ui::EffectEntrySource) and go back to them; the widget never deletes one.
// It fires clip_started whenever it takes up a clip and clip_ended in the
// tick in which a clip reaches its end. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_video_anim_set.h"

namespace ui {

class EffectEntry;

class UIVideoWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 9;
    // Clips for mouse states 0 (normal), 1 (over) and 2 (pressed).
    static constexpr int32_t kStateCount = 3;

    explicit UIVideoWidget(UIWidget* parent = nullptr, const std::string& name = "");
    // Gives the entry back to the caches.
    ~UIVideoWidget() override;

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    // The base keys, then Video, VideoMouseOver, VideoMouseClick, Looping,
    // RenderAtPos, AnimSet and SetDelay; then takes up the normal clip.
    bool Load(const luaplus::Value& table) override;
    // Follows the mouse state's clip while shown in the tree, then advances
    // the clip, ends one-shot plays and starts the idle set's next clip.
    bool Tick(float dt) override;
    // Without an entry: takes up the shown clip and makes its first frame.
    void UpdateSprites(bool recursive) override;
    // The base drawing, the clip over it, and the children again over the clip.
    bool Render(bool force) override;
    // The clip's images go, then the base's cache.
    void InvalidateCache(bool release) override;
    // After a change of display mode: the clip taken up again at its frame
    // while shown, given back while hidden; then the children.
    void ResetInput() override;
    // A mouse state with a clip counts as having an image.
    bool HasStateImage(int32_t index) const override;
    // Takes up its clip at its first tick or UpdateSprites.
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // A state outside 0..2 is a programming error: logged, nothing changes.
    // The same name in any letter case changes nothing; a new one clears
    // the state's failure mark and, for the shown state, takes the clip up.
    void SetVideoName(const std::string& name, int32_t state);
    // SetVideoName for the three states in order.
    void SetVideo(const std::string& name);
    // Empty for a state outside 0..2.
    std::string GetVideoName(int32_t state) const;
    void SetLooping(bool loop);
    bool IsLooping() const { return looping; }
    // Back to time 0 with the clip's objects reset.
    void Rewind();
    // The clip's last frame.
    void SkipToEnd();
    void FreeVideoImages();
    // No entry, or its current frame has reached its frame count.
    bool IsFinished() const;
    // The over or the pressed clip is named.
    bool HasStateVideos() const;
    // Shows the widget and plays its clip once from the start, then hides
    // it. Nothing without an entry, or while a one-shot play runs unless
    // forced.
    void PlayOnce(bool force);
    // Keeps drawing the clip where the widget stands now, wherever the
    // widget moves afterwards; off draws it with the widget again.
    void SetPinned(bool on);

    EffectEntry* video = nullptr;
    std::string videoNames[kStateCount];
    bool loadFailed[kStateCount] = {false, false, false};
    VideoAnimSet animSet;
    bool renderAtPos = false; // the clip at its own coordinates, not moved to the widget
    bool pinned = false;
    math::Vec2 pinnedPos{0.0f, 0.0f};
    bool looping = false;
    bool playingOnce = false;

private:
    // The state whose clip shows: the mouse state while it has a clip of
    // its own, else the normal state.
    int32_t ShownState() const;
    // Gives the entry back and acquires the state's clip, unless its name
    // is empty or failed before; fires clip_started when one is taken up.
    void TakeUpClip(int32_t state);
    void ReleaseVideo();
    void AdvanceClip(float dt);
    void LoadAnimSet(const luaplus::Value& table);

    // The name the entry was taken up for: what the state's name is
    // compared with.
    std::string playingName_;
};

} // namespace ui
