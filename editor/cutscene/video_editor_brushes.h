#pragma once
// The video editor's brushes. The creation brush lists the video-object
// kinds and makes one at the pointer; the keyframe brush moves, turns,
// scales and dresses one object and records its keyframes; the colour
// brush picks its colour. Each hands over to the next through the editor's
// follow-up brush. Main thread only.
#include <string>
#include <vector>

#include "editor/color_picker_brush.h"
#include "editor/editor_brush.h"

namespace cutscene {

class VideoEditor;
class Video;
class VidObjBase;

class VidObjectBrush : public editor::EditorBrush {
public:
    VidObjectBrush(VideoEditor& owner, const std::string& brushName, const std::string& help, VidObjBase* target);

    VideoEditor& GetVideoEditor() const;
    Video* GetVideo() const;

    VidObjBase* object; // not owned
};

// Opens the list "Objects" of the object kinds when made.
class VidCreateObjectBrush : public VidObjectBrush {
public:
    explicit VidCreateObjectBrush(VideoEditor& owner);

    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    // Makes an object of the kind at the pointer; an unknown kind is logged
    // and the brush stays.
    void OnEntrySelected(const std::string& kind) override;
};

class VidSetKeyframeBrush : public VidObjectBrush {
public:
    VidSetKeyframeBrush(VideoEditor& owner, VidObjBase* target);
    // An object without keyframes gets one at the current frame.
    ~VidSetKeyframeBrush() override;

    void Render(const math::Vec2& view, float zoom) override;
    void OnVerticalStep(int32_t step) override;
    bool OnKeyDown(int32_t key) override;
    void OnShiftDrag(const math::Vec2& delta) override;
    void OnEntrySelected(const std::string& name) override;

    bool movingAll = false;
    std::vector<math::Vec2> savedPositions;
    math::Vec2 moveStart{0.0f, 0.0f};

private:
    void OpenChooser();
};

class VidSetColorBrush : public editor::ColorPickerBrush {
public:
    VidSetColorBrush(VideoEditor& owner, VidObjBase* target);

    bool OnKeyDown(int32_t key) override;
    void OnColorPicked(float r, float g, float b, float a) override;
    void OnColorChanged(float r, float g, float b, float a) override;

    VidObjBase* object; // not owned

private:
    VideoEditor& owner_;
};

} // namespace cutscene
