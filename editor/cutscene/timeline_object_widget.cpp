/*
 * Draws one video object's row and turns presses on it into seeking, dragging, editing or removal.
 * OnPress starts a drag by setting draggedKey here and the dragging flag on the shared timeline;
 * Tick then moves the key after the cursor, and OnRelease makes the last move and clears both.
 * Without a drag, OnRelease decides by button, modifier and place what happens to the object or
 * the key under the pointer.
 */
#include "editor/cutscene/timeline_object_widget.h"

#include "editor/cutscene/video_editor.h"
#include "editor/cutscene/video_timeline.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/input/mouse.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kNameX = 0.001f;
constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;

VideoEditor* EditorOf(const TimelineObjectWidget& row) { return row.timeline ? row.timeline->GetEditor() : nullptr; }

} // namespace

TimelineObjectWidget::TimelineObjectWidget(ui::UIWidget* parent, const std::string& name) : UIWidget(parent, name) {}

uint32_t TimelineObjectWidget::RowColour() const
{
    // Disabled is tested first, so a disabled object keeps the locked colour even while it is
    // selected.
    if (object && !object->enabled)
        return kLocked;
    if (object && video && object == video->selectedObject)
        return kSelected;
    return kRed;
}

VidKeyframe* TimelineObjectWidget::FindKeyAt(const math::Vec2& point) const
{
    if (!object || !timeline)
        return nullptr;
    // The last argument differs from the one in DragKeyTo: here the frame is not asked to be kept
    // on the bar, so a point beside it need not hit an end key.
    const int32_t frame = timeline->FrameUnderPoint(*this, point, false);
    for (const auto& key : object->sequence.Keys())
        if (key->frame == frame)
            return key.get();
    return nullptr;
}

void TimelineObjectWidget::DragKeyTo(const math::Vec2& point)
{
    if (!object || !timeline || !draggedKey)
        return;
    const int32_t frame = timeline->FrameUnderPoint(*this, point, true);
    // Two keys never end up sharing a frame through a drag. With keys on 10 and 20, dragging the
    // first over 20 leaves it at its last free frame, say 19, until the pointer reaches 21.
    for (const auto& key : object->sequence.Keys())
        if (key.get() != draggedKey && key->frame == frame)
            return;
    draggedKey->frame = frame;
    // The frame was changed directly in the key, so the sequence has to be rebuilt to take account
    // of it.
    object->sequence.Rebuild();
}

bool TimelineObjectWidget::Tick(float dt)
{
    const bool shown = UIWidget::Tick(dt);
    // The drag reads the cursor each tick, so it goes on when the pointer leaves the row.
    if (draggedKey)
        DragKeyTo(input::Mouse::Instance().GetCursorPos(0));
    return shown;
}

bool TimelineObjectWidget::Render(bool /*force*/)
{
    VideoEditor* editor = EditorOf(*this);
    if (!editor || !video || editor->IsPanelShowing())
        return false;
    const uint32_t colour = RowColour();
    const math::Vec2 pos = GetPos();
    const math::Vec2 size = GetSize();
    dd::DdMan& debug = dd::DdMan::Instance();
    debug.AddBox2D(pos, pos + size, colour, false);
    if (!object)
        return true;
    if (Font* font = FontManager::Get().GetDefaultFont())
        font->DrawText(object->name, math::Vec2(kNameX, pos.y), math::Vec2(1.0f, 1.0f), Font::kMeasureFlags, kWhite);
    // The view length divided by the frame length is the number of frames in view: with 100 of
    // them, a row 0.8 wide gets ticks 0.008 wide.
    const float frameWidth = size.x / (timeline->viewLength / VideoTimeline::kFrame);
    for (const auto& key : object->sequence.Keys()) {
        // The key's place as a share of the visible span: a key at time 3 in a view from 2 with
        // length 4 gives 0.25, a quarter along the bar. Keys outside 0 to 1 are not drawn.
        const float u =
            (static_cast<float>(key->frame) * VideoTimeline::kFrame - timeline->viewStart) / timeline->viewLength;
        if (u < 0.0f || u > 1.0f)
            continue;
        const math::Vec2 from(pos.x + u * size.x, pos.y);
        debug.AddBox2D(from, from + math::Vec2(frameWidth, size.y), colour, true);
    }
    return true;
}

bool TimelineObjectWidget::OnPress(const math::Vec2& pos, int32_t button)
{
    if (!ContainsPoint(pos))
        return false;
    // A press within the row counts as taken even when it starts no drag. The dragging flag
    // belongs to the timeline, so one row's drag keeps the others from starting theirs.
    if (!timeline || !input::IsShiftDown() || button != kLeft || timeline->dragging || !object || !object->enabled)
        return true;
    video->selectedObject = object;
    if (VidKeyframe* key = FindKeyAt(pos)) {
        // Seeks to the key's frame first, then ends the current brush so that it does not act
        // during the drag.
        timeline->SeekFrame(key->frame);
        draggedKey = key;
        if (VideoEditor* editor = EditorOf(*this))
            editor->SetBrush(nullptr);
        timeline->dragging = true;
    }
    return true;
}

bool TimelineObjectWidget::OnRelease(const math::Vec2& pos, int32_t button)
{
    VideoEditor* editor = EditorOf(*this);
    if (!timeline || !video)
        return false;
    // Handled before the place is tested, because a drag may end anywhere on the screen. The
    // return also keeps the release from opening the object's brush.
    if (draggedKey) {
        if (video->selectedObject && object) {
            DragKeyTo(pos);
            object->sequence.Rebuild();
        }
        draggedKey = nullptr;
        timeline->dragging = false;
        return false;
    }
    const math::Vec2 min = GetPos();
    const math::Vec2 max = GetPos() + GetSize();
    const bool inRow = ContainsPoint(pos);
    if (!inRow) {
        // The name field runs from kNameX to the bar's left edge: with a bar starting at 0.2, a
        // release at x 0.1 within the row's height is on the name. A disabled object can still be
        // reached here, unlike on the bar.
        const bool onName = pos.y >= min.y && pos.y <= max.y && pos.x >= kNameX && pos.x <= min.x;
        if (onName && object && editor && !editor->GetBrush()) {
            if (button == kLeft)
                editor->EditObject(object);
            else if (button == kRight)
                object->dead = 1;
        }
        return false;
    }
    if (!editor || !object || !object->enabled)
        return false;
    if (button == kRight) {
        if (editor->GetBrush())
            return false;
        if (input::IsCtrlDown()) {
            // The selection and this row's pointer are cleared along with marking the object dead,
            // so neither goes on referring to it. The object is not destroyed here.
            if (video->selectedObject == object)
                video->selectedObject = nullptr;
            object->dead = 1;
            object = nullptr;
        } else if (VidKeyframe* key = FindKeyAt(pos)) {
            object->sequence.RemoveKey(key);
        }
        return false;
    }
    if (button == kLeft) {
        video->selectedObject = object;
        if (VidKeyframe* key = FindKeyAt(pos))
            timeline->SeekFrame(key->frame);
        // Both calls below get the same object, even if EditObject leads to a change of the row's
        // pointer.
        VidObjBase* picked = object;
        editor->EditObject(picked);
        editor->SetFollowUp(VideoEditor::kKeyframeFollowUp, picked);
    }
    return false;
}

} // namespace cutscene
