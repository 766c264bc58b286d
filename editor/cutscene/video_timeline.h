#pragma once
// The two panels beside a video cutscene while it is edited: the timeline
// "editor_timeline" with one row per video object (its keyframes as ticks
// along a bar of time), the scrub slider and the frame text; and the object
// panel "editor_videobj" with the selected object's values and those of its
// keyframe at the current frame. It works on the video's data directly.
// The rows are TimelineObjectWidget children of the timeline panel; the
// widgets belong to the interface, the panel only points at them. Time
// runs in frames of 1/30 second; positions are screen fractions. Main
// thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UICheckBox;
class UIWidget;
} // namespace ui

namespace cutscene {

class TimelineObjectWidget;
class VideoEditor;
class Video;
class VidObjBase;
struct VidKeyframe;

class VideoTimeline {
public:
    static constexpr int32_t kRows = 4;
    static constexpr float kFrame = 0.033333335f;
    // The longest time a video is sought to.
    static constexpr float kLongestTime = 30.0f;
    static constexpr const char* kObjectPanel = "editor_videobj";
    static constexpr const char* kObjectPanelFile = "framework/editor_videobj.ui";
    static constexpr const char* kTimelinePanel = "editor_timeline";
    static constexpr const char* kTimelinePanelFile = "framework/editor_timeline.ui";

    VideoTimeline(Video* video, VideoEditor* editor);
    // Hides both panels; their widgets stay with the interface.
    ~VideoTimeline();
    VideoTimeline(const VideoTimeline&) = delete;
    VideoTimeline& operator=(const VideoTimeline&) = delete;

    void Tick();
    void Render();
    // False while an entry has the text focus; every other key counts as
    // handled.
    bool OnKeyDown(int32_t key);
    void RefreshList();
    void RefreshFrame();
    void RefreshEntries();
    void ToggleRowAtPoint(const math::Vec2& point);

    // The frame of a time and the time of a frame on the 1/30 clock.
    static int32_t FrameAt(float seconds);
    // The row's frame under the point; clamped to the bar when asked.
    int32_t FrameUnderPoint(const TimelineObjectWidget& row, const math::Vec2& point, bool clamp) const;
    // Seeks the video to the frame and refreshes.
    void SeekFrame(int32_t frame);

    Video* GetVideo() const { return video_; }
    VideoEditor* GetEditor() const { return editor_; }
    TimelineObjectWidget* GetRow(int32_t i) const;
    ui::UIWidget* GetObjectPanel() const { return objectPanel_; }
    ui::UIWidget* GetTimelinePanel() const { return timelinePanel_; }
    const std::string& GetHelp() const { return help_; }

    float viewStart = 0.0f;  // seconds at the left end of the rows
    float viewLength = 3.0f; // seconds the rows show
    int32_t firstRow = 0;
    int32_t easingProperty = 0; // 0 position, 1 rotation, 2 scale, 3 colour
    VidObjBase* shownObject = nullptr;
    bool dragging = false;

private:
    void FindObjectPanel();
    void FindTimelinePanel();
    VidObjBase* Selected() const;
    // Each callback acts on the selected object and then lets the next
    // tick show the entries again.
    void OnName(int32_t event, ui::UIWidget* widget);
    void OnX(int32_t event, ui::UIWidget* widget);
    void OnY(int32_t event, ui::UIWidget* widget);
    void OnRot(int32_t event, ui::UIWidget* widget);
    void OnScaleX(int32_t event, ui::UIWidget* widget);
    void OnScaleY(int32_t event, ui::UIWidget* widget);
    void OnImage(int32_t event, ui::UIWidget* widget);
    void OnSound(int32_t event, ui::UIWidget* widget);
    void OnEvent(int32_t event, ui::UIWidget* widget);
    void OnReset(int32_t event, ui::UIWidget* widget);
    void OnCheck(int32_t event, ui::UIWidget* widget);
    void OnScrub(int32_t event, ui::UIWidget* widget);
    void OnArrowUp(int32_t event, ui::UIWidget* widget);
    void OnArrowDown(int32_t event, ui::UIWidget* widget);
    void OnEasingKey();

    Video* video_;        // not owned
    VideoEditor* editor_; // not owned: the editor owns the panel
    math::Vec2 panelPos_{0.0f, 0.0f};
    math::Vec2 panelSize_{0.0f, 0.0f};
    ui::UIWidget* timelinePanel_ = nullptr;
    ui::UIWidget* scrubText_ = nullptr;
    ui::UIWidget* scrub_ = nullptr;
    ui::UIWidget* arrowUp_ = nullptr;
    ui::UIWidget* arrowDown_ = nullptr;
    ui::UIWidget* rows_[kRows] = {}; // TimelineObjectWidget rows
    ui::UIWidget* objectPanel_ = nullptr;
    ui::UIWidget* nameEntry_ = nullptr;
    ui::UIWidget* xEntry_ = nullptr;
    ui::UIWidget* yEntry_ = nullptr;
    ui::UIWidget* rotEntry_ = nullptr;
    ui::UIWidget* scaleXEntry_ = nullptr;
    ui::UIWidget* scaleYEntry_ = nullptr;
    ui::UIWidget* imageEntry_ = nullptr;
    ui::UIWidget* resetButton_ = nullptr;
    ui::UIWidget* soundEntry_ = nullptr;
    ui::UIWidget* eventEntry_ = nullptr;
    ui::UIWidget* easingEntry_ = nullptr;
    ui::UIWidget* visibleBox_ = nullptr;
    ui::UIWidget* flippedBox_ = nullptr;
    ui::UIWidget* additiveBox_ = nullptr;
    ui::UIWidget* clickableBox_ = nullptr;
    ui::UIWidget* canMaskBox_ = nullptr;
    ui::UIWidget* isMaskBox_ = nullptr;
    ui::WidgetRefs refs_;
    std::string help_;
};

} // namespace cutscene
