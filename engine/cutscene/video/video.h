#pragma once
// The video entry ("video"): a short animated scene of video objects
// (vidobj_base.h), each following its own keys on one clock of 30 frames
// a second. It plays item animations, overlays, boot and story videos,
// hint videos and the bonus area's replays. The file holds two tables:
//
//   VideoSettings = {
//      NativeWidth = 1366, NativeHeight = 768, -- the size positions were
//                                               -- authored for (default:
//                                               -- the screen's)
//      Looping = false, CanSkip = false,
//      DisableMask = false,  -- mask objects draw directly, no mask target
//      ContainAudio = false, -- long trigger sounds stop with the video
//      TotalMin = { 0, 0 }, TotalMax = { 1, 1 }, -- screen area it covers
//      MaskMin = { 0, 0 }, MaskMax = { 1, 1 },   -- area of the mask target
//      AbsoluteRes = false,  -- positions are used as they stand
//   }
//   VideoObjects = { { Type = "sprite", ... }, ... }
//
// Playback steps by at least 1/120 second: shorter frame times gather
// until they reach it. Keys reached fire their events through the trigger
// callback and play their sounds; at the end the finish event fires (on
// every later advancing tick too, unless the video loops). A skip plays on
// in 1/30-second steps to the next key, with events and without sounds.
// Objects that may be masked are drawn into a render target from the
// graphics' pool, cut by the mask objects' alpha, and the target is drawn
// in their place; it is drawn again only when the frame, the place or
// scale, or the skip changed. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry.h"
#include "engine/num/notify_event.h"

class ImageCache;

namespace audio {
class VOLipSync;
}

namespace cutscene {

class EntryEditor;
class VidObjBase;
class VideoClip;
struct VidKeyframe;

class Video : public VFXEntry {
public:
    // Called by OnTriggerEvent with the object, its key and the user data.
    using TriggerCallback = int32_t (*)(VidObjBase* object, const VidKeyframe* key, void* user);

    static constexpr const char* kKind = "video";
    // The shortest step playback takes.
    static constexpr float kStep = 1.0f / 120.0f;
    // Trigger sounds longer than this stop with the video when it contains
    // its audio.
    static constexpr float kLongSound = 3.0f;
    // More objects than a file could mean are cut to this.
    static constexpr int32_t kMaxObjects = 512;
    // The bounds of a save step through the frames, every object at each:
    // a long video of many objects is stepped through with a stride that
    // keeps the objects times frames visited to about this many.
    static constexpr int64_t kMaxBoundsWork = int64_t{1} << 15;

    static void Register(VFXEntryFactory& factory);

    Video();
    ~Video() override;

    // --- The entry contract ---------------------------------------------------
    bool Clear() override;
    void Tick(float dt, bool force) override;
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Write(script::WriteLua& writer) override;
    bool Read(luaplus::State& state) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnWheel(int32_t delta) override;
    // Without an editor: P pauses, R plays again from 0, Z shows the design
    // frame at half size in the editor.
    void OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    // Held to 0 .. the larger of 30 seconds and the video's length.
    void SetTime(float seconds) override;
    bool IsEditing() const override { return editor_ != nullptr; }
    void ToggleEditor() override;
    void Restart() override;
    void Stop() override;
    void ResetState() override;
    void Unload() override;
    void Rewind() override;
    bool HitTest(const math::Vec2& position, bool all) override;
    void GetKindName(std::string& out) const override { out = kKind; }
    void Layout(const math::Vec2& position, float scale) override;

    // --- The scene ----------------------------------------------------------
    // Calls the trigger callback; 0 without one.
    int32_t OnTriggerEvent(VidObjBase* object, const VidKeyframe* key);
    // Sorts the objects by ID, recounts the frames and applies every
    // object's keys at the current time.
    void PrepareObjects(bool events, bool sounds, bool setVisualTime);
    // A file position in screen fractions: content authored for another
    // size is scaled about the screen centre, unless absolute.
    math::Vec2 ToDesignCoords(const math::Vec2& point) const;
    void PlayTriggerSound(VidObjBase* object, const VidKeyframe* key);
    // Stops every tracked sound.
    void StopSounds() override;
    // The first object of that name (case matters), or null.
    VidObjBase* FindObject(const std::string& name) const;
    // "object[extra]" connects that object's visual to the voice line;
    // without an object name every visual is disconnected.
    void SetVoice(const std::string& spec, audio::VOLipSync* source, const std::string& voiceName);
    // The box of every object now, widening the mask rectangle when given;
    // its size.
    math::Vec2 GetCurrentBounds(math::Vec2* maskMin, math::Vec2* maskMax);
    // Steps through every frame for the area the scene covers.
    void ComputeTotalBounds(math::Vec2& totalMin, math::Vec2& totalMax, math::Vec2* maskMin, math::Vec2* maskMax);
    // Every object under the point, the last first.
    void HitTestObjects(const math::Vec2& point, std::vector<VidObjBase*>& out) const;
    // Swap the object's ID with the one before (after) it in the list.
    void MoveObjectBackward(VidObjBase* object);
    void MoveObjectForward(VidObjBase* object);
    // Takes the object; while the objects are walked it joins afterwards.
    void AddObject(VidObjBase* object);
    // The smallest ID from 0 up that no object has.
    int32_t NextFreeID() const;
    // One past the last key's frame over every object; 0 without keys.
    int32_t KeyedFrameCount() const;
    const std::vector<std::unique_ptr<VidObjBase>>& Objects() const { return objects_; }
    ImageCache* GetMaskTarget() const { return maskTarget_; }
    EntryEditor* GetEditor() const { return editor_.get(); }
    // The video as the game flow's screens and items play it.
    VideoClip& Clip() { return *clip_; }

    VidObjBase* selectedObject = nullptr;
    TriggerCallback triggerCallback = nullptr;
    void* triggerUser = nullptr;
    math::Vec2 maskRenderPosition{0.0f, 0.0f};
    float maskRenderScale = 1.0f;
    uint8_t absoluteRes = 0;
    math::Vec2 maskExtent{1.0f, 1.0f}; // used share of the mask target
    uint8_t hasMask = 0;
    uint8_t disableMask = 0;
    uint8_t loadedDisableMask = 0;
    uint8_t maskDirty = 0;
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{0.0f, 0.0f};
    math::Vec2 totalMin{0.0f, 0.0f};
    math::Vec2 totalMax{1.0f, 1.0f};
    math::Vec2 maskMin{0.0f, 0.0f};
    math::Vec2 maskMax{1.0f, 1.0f};
    std::vector<uint32_t> sounds; // tracked trigger sounds
    uint8_t containAudio = 0;
    uint8_t loadedContainAudio = 0;
    num::NotifyEvent<Video> finishEvent;
    float accumulator = 0.0f; // frame time not yet played
    uint8_t renderTargetsAvailable = 0;
    uint8_t scanningBounds = 0;
    uint8_t drawingMask = 0;
    uint8_t loading = 0;
    uint8_t restarting = 0;
    uint8_t editorOverview = 0;

private:
    // Walks the objects; additions made meanwhile join when it ends.
    template <typename Visit> void ForEachObject(Visit visit);
    void ApplyKeysToAll(bool events, bool sounds, bool* anyKey);
    void FreeMaskTarget();
    void KeepMaskTarget(bool force, int32_t frameBefore);
    void DrawMaskQuad();
    void ResetAreas();

    std::vector<std::unique_ptr<VidObjBase>> objects_;
    std::vector<std::unique_ptr<VidObjBase>> pending_;
    int32_t walking_ = 0;
    ImageCache* maskTarget_ = nullptr;
    std::unique_ptr<EntryEditor> editor_;
    std::unique_ptr<VideoClip> clip_;
};

} // namespace cutscene
