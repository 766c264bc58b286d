#pragma once
// The frame timeline that the cutscene editors embed: under the scrub
// slider of the panel "editor_timeline" one row per edited object (a
// particle group, an interface element), each drawing that object's
// timeline over a window of frames. It keeps the current frame, scrubs,
// steps and jumps between keys, selects and reorders rows, and picks,
// drags, shifts and deletes keys with the mouse. Every change of the
// current frame goes to the owner's frame callback, which moves its entry
// there. A plain member of its owner, driven by the owner's frame and
// input; positions are screen fractions, keys virtual-key codes. Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/math/vector.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UISliderBase;
class UIWidget;
} // namespace ui

namespace cutscene {

class CutsceneTimelineEditor {
public:
    using FrameCallback = void (*)(int32_t frame, void* user);
    // How a row hands its timeline the place to draw and hit-test.
    using RowLayout = TimelineView;

    static constexpr const char* kPanelName = "editor_timeline";
    static constexpr const char* kPanelFile = "framework/editor_timeline.ui";
    // Rows drawn at once; the window starts one row above the selection.
    static constexpr int32_t kVisibleRows = 6;

    struct Row {
        CutsceneTimeline* timeline = nullptr; // not owned
        RowLayout layout;
        TimelineKeyDrag pick; // the picked key while the button is down
        void* owner = nullptr;
        math::Vec2 rectMin{0.0f, 0.0f}; // the name column, where a click selects
        math::Vec2 rectMax{0.0f, 0.0f};
        std::string name;
        bool greyed = false;
    };

    CutsceneTimelineEditor();
    virtual ~CutsceneTimelineEditor();
    CutsceneTimelineEditor(const CutsceneTimelineEditor&) = delete;
    CutsceneTimelineEditor& operator=(const CutsceneTimelineEditor&) = delete;

    virtual void Render();
    virtual void Tick();
    virtual void OnKeyHeld(int32_t /*key*/) {}
    virtual void OnKeyDown(int32_t key);
    // Button 0 is the left, 1 the right one.
    virtual void OnMouseDown(int32_t button, const math::Vec2& position);
    virtual void OnMouseUp(int32_t button, const math::Vec2& position);
    virtual void OnMouseHeld(int32_t button, const math::Vec2& position);
    virtual void OnMouseMove(const math::Vec2& /*from*/, const math::Vec2& /*to*/) {}
    virtual void OnWheel(int32_t /*steps*/, const math::Vec2& /*position*/) {}

    // Nothing for a null timeline.
    void AddRow(const std::string& name, CutsceneTimeline* timeline, void* owner);
    void RemoveRow(const CutsceneTimeline* timeline);
    void ClearRows();
    // By name without regard to case; none (-1) when no row has it.
    void SelectRowByName(const std::string& name);
    Row* GetSelectedRow();
    void ClearKeySelections();
    Row* FindRowAt(const math::Vec2& point);
    // Clamped to the frame window; the owner hears it, the slider follows.
    void SetFrame(int32_t frame);
    void SetFrameCallback(FrameCallback callback, void* user)
    {
        frameCallback_ = callback;
        frameUser_ = user;
    }
    void SetPropertyFilter(const std::string& filter) { propertyFilter = filter; }

    const std::vector<std::unique_ptr<Row>>& Rows() const { return rows_; }
    int32_t GetFirstFrame() const { return firstFrame; }
    int32_t GetCurrentFrame() const { return currentFrame; }
    ui::UIWidget* GetPanel() const { return panel_; }

    // Written by the owner before each key: row keys wait while it is set.
    bool ownerHasBrush = false;
    bool expandSelectedRow = true;
    int32_t firstFrame = 0;
    int32_t windowLength = 90;
    int32_t currentFrame = 1;
    int32_t firstVisibleRow = 0;
    int32_t selectedRow = 0;
    std::string propertyFilter; // names joined by ", "
    bool rowsReordered = false;

private:
    void OnScrub(int32_t event, ui::UIWidget* widget);
    void OnScrollUp(int32_t event, ui::UIWidget* widget);
    void OnScrollDown(int32_t event, ui::UIWidget* widget);
    void JumpToKey(int32_t direction);
    void NotifyFrame(int32_t frame);
    void UpdateSlider();
    // The row keys (Up, Down, X); true when the key was one of them.
    bool OnRowKey(int32_t key);

    std::vector<std::unique_ptr<Row>> rows_;
    ui::UIWidget* arrowUp_ = nullptr;
    ui::UIWidget* arrowDown_ = nullptr;
    ui::UIWidget* panel_ = nullptr;
    ui::UIWidget* scrubText_ = nullptr;
    ui::UIWidget* slider_ = nullptr;
    ui::WidgetRefs refs_;
    FrameCallback frameCallback_ = nullptr;
    void* frameUser_ = nullptr;
    math::Vec2 panelPos_{0.0f, 0.0f};
    math::Vec2 panelMax_{0.0f, 0.0f};
};

} // namespace cutscene
