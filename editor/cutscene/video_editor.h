#pragma once
// The editor that a video cutscene entry opens: a plugin of the editor
// framework without a host, over the video, with the timeline and object
// panels beside it (video_timeline.h), which it owns and which close with
// it. Key 1 starts the creation brush; a left release on an object, a row
// or S gives that object the keyframe brush; a right click that no brush
// takes removes the object under the pointer. Brushes chain through the
// follow-up brush, and every finished brush leaves an undo step under
// "cutscene_auto". The video hands it its frame and input; key presses go
// to the timeline first, and X toggles the row under the pointer. F9 and
// F10 save and load the video in the folder "cutscenes". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_plugin.h"
#include "engine/cutscene/entry_editor.h"
#include "engine/math/vector.h"

namespace cutscene {

class Video;
class VideoTimeline;
class VidObjBase;

class VideoEditor : public editor::EditorPlugin, public EntryEditor {
public:
    static constexpr const char* kAutosavePrefix = "cutscene_auto";
    static constexpr int32_t kCreateKey = '1';
    enum FollowUp : int32_t { kNoFollowUp = 0, kColourFollowUp = 1, kKeyframeFollowUp = 2 };

    explicit VideoEditor(Video* video);
    ~VideoEditor() override;

    // --- What the video hands over -------------------------------------------
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    bool OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override { EditorMain::OnKeyHeld(key); }
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t delta) override { EditorMain::OnWheel(delta); }
    bool TakesScreen() const override { return HasOpenPanel(); }
    void OnEntryCleared() override;

    // --- The framework's hooks -----------------------------------------------
    // Empty: the held-key counter is not restarted.
    void Activate() override {}
    void Deactivate() override {}
    void OnBrushFinished() override;
    bool OnEditorRightClick(const math::Vec2& position) override { return OnRightClick(position); }
    bool ConfirmSave(const std::string& path) override;
    void AfterSave() override;
    void AfterLoad() override;

    // The keyframe brush for the object becomes current.
    void EditObject(VidObjBase* object);
    // An object under the pointer is marked for removal: true.
    bool OnRightClick(const math::Vec2& position);
    // The first editable object under the screen point; none while the
    // video's object picking is off.
    VidObjBase* FindObjectAt(const math::Vec2& screen) const;
    math::Vec2 ToScenePoint(const math::Vec2& screen) const;
    // A brush asks for the next one and marks itself done.
    void SetFollowUp(FollowUp kind, VidObjBase* object)
    {
        followUp = kind;
        followUpObject = object;
    }

    Video* GetVideo() const { return video_; }
    VideoTimeline* GetTimeline() const { return timeline_.get(); }

    FollowUp followUp = kNoFollowUp;
    VidObjBase* followUpObject = nullptr; // not owned
    bool objectPicking = true;

private:
    // What the objects show now, keyed or not. Writing the video steps it
    // through every frame and leaves each object at its keyed values: an
    // undo step or a save would otherwise throw away the edits not yet
    // keyed (a colour just picked, a position just dragged).
    struct LiveState {
        VidObjBase* object;
        math::Vec2 position;
        float rotation;
        math::Vec2 scale;
        uint32_t colour;
        uint8_t visible;
        uint8_t flipped;
        uint8_t additive;
        std::string image;
    };
    void KeepLiveState();
    // Only when the objects were written meanwhile and not replaced.
    void RestoreLiveState();

    Video* video_; // not owned: the video owns the editor
    std::unique_ptr<VideoTimeline> timeline_;
    std::vector<LiveState> live_;
    int32_t liveUndoIndex_ = -1;
    bool liveSaved_ = false;
    bool objectsReplaced_ = false;
};

} // namespace cutscene
