#pragma once
// One row of the video timeline: the name of a video object and its
// keyframes as ticks along the row's bar. A Shift+left press on a tick
// drags that keyframe along the bar; a left release selects the object and
// gives the editor its keyframe brush; a right release deletes the tick
// under the pointer, or with Ctrl the object. A press to the left of the
// bar, on the name, picks or removes the object. Main thread only.
#include <cstdint>

#include "engine/ui/ui_widget.h"

namespace cutscene {

class VideoTimeline;
class Video;
class VidObjBase;
struct VidKeyframe;

class TimelineObjectWidget : public ui::UIWidget {
public:
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kSelected = 0xFF96FF96u;
    static constexpr uint32_t kLocked = 0xFF323232u;

    explicit TimelineObjectWidget(ui::UIWidget* parent = nullptr, const std::string& name = "");

    bool Tick(float dt) override;
    bool Render(bool force) override;
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    bool OnRelease(const math::Vec2& pos, int32_t button) override;

    // The keyframe of the row's object on the frame under the point.
    VidKeyframe* FindKeyAt(const math::Vec2& point) const;
    // Moves the dragged keyframe to the frame under the point (kept on the
    // bar) unless another keyframe of the object holds that frame.
    void DragKeyTo(const math::Vec2& point);
    uint32_t RowColour() const;

    VidObjBase* object = nullptr;        // not owned
    VideoTimeline* timeline = nullptr;   // not owned
    VidKeyframe* draggedKey = nullptr;   // one of the object's keyframes
    Video* video = nullptr;              // not owned
};

} // namespace cutscene
