/*
 * Shows a list of named timelines as rows under a scrub slider and lets the user move through
 * frames, select and reorder rows, and drag or remove keys. Slider, keys and paging all meet in
 * currentFrame, which is shown relative to a window starting at firstFrame and windowLength frames
 * long; the owner hears of changes through the frame callback. Render computes each drawn row's
 * layout and name rectangle, and the mouse handlers test against what it last stored. A drag
 * starts in OnMouseDown, continues in OnMouseHeld and ends in OnMouseUp, with its state in the
 * selected row's pick.
 */
#include "editor/cutscene/cutscene_timeline_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/hash_string.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_slider.h"
#include "platform/win32/virtual_keys.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF787878u;
constexpr uint32_t kFrameMarker = 0x64FFFF00u;
constexpr int32_t kKeyO = 'O';
constexpr int32_t kKeyP = 'P';
constexpr int32_t kKeyX = 'X';
constexpr int32_t kWindowStep = 5;
constexpr int32_t kMinWindow = 10;
constexpr int32_t kMaxWindow = 300;
constexpr int32_t kPageFrames = 30;
constexpr int32_t kLastPageStart = 300;
constexpr float kNamePixels = 10.0f;
constexpr float kRowGapPixels = 2.0f;
constexpr float kNameColumnPixels = 100.0f;

// Gives null both for a null widget and for one that is no slider, so callers need a single test.
ui::UISliderBase* AsSlider(ui::UIWidget* widget) { return dynamic_cast<ui::UISliderBase*>(widget); }

} // namespace

CutsceneTimelineEditor::CutsceneTimelineEditor()
{
    ui::UIManager& manager = ui::UIManager::Get();
    panel_ = manager.FindPanel(kPanelName);
    if (!panel_)
        panel_ = manager.LoadPanel(kPanelFile);
    refs_.Watch(&panel_);
    // Without the panel no child is looked up and no callback is set; later uses test their widget
    // first.
    if (!panel_)
        return;
    panel_->SetVisible(true);
    panelPos_ = panel_->GetPos();
    // Taken once, at construction; Render draws no row that starts below this bottom edge.
    panelMax_ = panel_->GetPos() + panel_->GetSize();
    slider_ = panel_->FindChild("scrub");
    // A child of that name that is not a slider counts as missing, and Render then draws nothing.
    if (!AsSlider(slider_))
        slider_ = nullptr;
    arrowUp_ = panel_->FindChild("ArrowUp");
    arrowDown_ = panel_->FindChild("ArrowDown");
    scrubText_ = panel_->FindChild("ScrubTxt");
    for (ui::UIWidget** slot : {&slider_, &arrowUp_, &arrowDown_, &scrubText_})
        refs_.Watch(slot);
    if (slider_)
        slider_->SetEventCallback<&CutsceneTimelineEditor::OnScrub>(ui::kEventSliderChange, this);
    if (arrowUp_)
        arrowUp_->SetEventCallback<&CutsceneTimelineEditor::OnScrollUp>(ui::kEventLmbRelease, this);
    if (arrowDown_)
        arrowDown_->SetEventCallback<&CutsceneTimelineEditor::OnScrollDown>(ui::kEventLmbRelease, this);
}

CutsceneTimelineEditor::~CutsceneTimelineEditor()
{
    // The widgets stay with the interface: nothing may call back into a
    // timeline that is gone.
    if (slider_)
        slider_->SetEventCallback(ui::kEventSliderChange, nullptr, nullptr);
    if (arrowUp_)
        arrowUp_->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    if (arrowDown_)
        arrowDown_->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

// --- Rows --------------------------------------------------------------------------------------

void CutsceneTimelineEditor::AddRow(const std::string& name, CutsceneTimeline* timeline, void* owner)
{
    // Rows never hold a null timeline, which is why the other methods use row->timeline untested.
    // The pointer is a bare one: the timeline has to live until its row is removed.
    if (!timeline)
        return;
    auto row = std::make_unique<Row>();
    row->timeline = timeline;
    // Starting values only; Render overwrites the width, the height and the collapsed flag when it
    // lays the row out.
    row->layout.width = 0.9f;
    row->layout.height = 0.02f;
    row->layout.collapsed = true;
    // A frame of -1 marks a pick that holds no key.
    row->pick.startFrame = row->pick.currentFrame = -1;
    row->owner = owner;
    row->name = name;
    rows_.push_back(std::move(row));
}

void CutsceneTimelineEditor::RemoveRow(const CutsceneTimeline* timeline)
{
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [timeline](const auto& row) { return row->timeline == timeline; });
    if (found != rows_.end())
        rows_.erase(found);
}

void CutsceneTimelineEditor::ClearRows() { rows_.clear(); }

void CutsceneTimelineEditor::SelectRowByName(const std::string& name)
{
    // Names are compared by hash, and the first match wins. With no match the selection stays at
    // -1, which GetSelectedRow reports as null.
    const uint32_t wanted = num::HashString(name, true);
    selectedRow = -1;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (num::HashString(rows_[i]->name, true) == wanted) {
            selectedRow = static_cast<int32_t>(i);
            return;
        }
}

CutsceneTimelineEditor::Row* CutsceneTimelineEditor::GetSelectedRow()
{
    // RemoveRow and ClearRows leave selectedRow alone, so it may point past the end by now.
    if (selectedRow < 0 || selectedRow >= static_cast<int32_t>(rows_.size()))
        return nullptr;
    return rows_[static_cast<size_t>(selectedRow)].get();
}

void CutsceneTimelineEditor::ClearKeySelections()
{
    for (const auto& row : rows_) {
        row->pick = TimelineKeyDrag();
        row->pick.startFrame = row->pick.currentFrame = -1;
    }
}

// Tests the name column at the left, as Render last placed it, with the edges included. The key
// area to its right does not count.
CutsceneTimelineEditor::Row* CutsceneTimelineEditor::FindRowAt(const math::Vec2& point)
{
    for (const auto& row : rows_)
        if (point.x >= row->rectMin.x && point.x <= row->rectMax.x && point.y >= row->rectMin.y &&
            point.y <= row->rectMax.y)
            return row.get();
    return nullptr;
}

// --- Frames ------------------------------------------------------------------------------------

void CutsceneTimelineEditor::NotifyFrame(int32_t frame)
{
    if (frameCallback_)
        frameCallback_(frame, frameUser_);
}

void CutsceneTimelineEditor::UpdateSlider()
{
    // The slider holds the position within the window as a fraction: frame 45 in a window of 60
    // starting at 30 gives 0.25.
    if (ui::UISliderBase* slider = AsSlider(slider_))
        slider->SetValue(static_cast<float>(currentFrame - firstFrame) / static_cast<float>(windowLength));
}

void CutsceneTimelineEditor::SetFrame(int32_t frame)
{
    // Keeps the frame inside the visible window, both ends included: 30..90 for a start of 30 and
    // a length of 60. The max keeps the upper bound from dropping below the lower one, which
    // std::clamp does not allow.
    currentFrame = std::clamp(frame, firstFrame, firstFrame + std::max(windowLength, 0));
    NotifyFrame(currentFrame);
    UpdateSlider();
}

void CutsceneTimelineEditor::OnScrub(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    ui::UISliderBase* slider = AsSlider(slider_);
    if (!slider)
        return;
    // The reverse of UpdateSlider, rounded to the nearest frame: 0.25 of 60 is 15, plus a start of
    // 30 gives 45.
    const int32_t frame =
        static_cast<int32_t>(std::floor(static_cast<float>(windowLength) * slider->GetValue() + 0.5f)) + firstFrame;
    // The callback runs before currentFrame changes here, unlike in SetFrame, so it has to rely on
    // the frame it is passed.
    NotifyFrame(frame);
    currentFrame = frame;
}

void CutsceneTimelineEditor::OnScrollUp(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (firstVisibleRow > 0)
        --firstVisibleRow;
}

void CutsceneTimelineEditor::OnScrollDown(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (firstVisibleRow < static_cast<int32_t>(rows_.size()) - 5)
        ++firstVisibleRow;
}

void CutsceneTimelineEditor::JumpToKey(int32_t direction)
{
    int32_t found = -1;
    // Rows are asked in list order and the first to report a frame decides, even if a later row
    // has a nearer key. The filter is the one Render last parsed.
    for (const auto& row : rows_) {
        found = row->timeline->FindNearestKeyFrame(currentFrame, direction, row->layout.filter);
        if (found >= 0)
            break;
    }
    // The key handler's SetFrame tells the owner and moves the slider.
    currentFrame = std::clamp(found, firstFrame, firstFrame + std::max(windowLength, 0));
}

// --- Frame and drawing -------------------------------------------------------------------------

void CutsceneTimelineEditor::Tick()
{
    if (ui::UISliderBase* slider = AsSlider(slider_)) {
        const Row* row = GetSelectedRow();
        // While a key of the selected row is being dragged the slider takes no input, so the same
        // drag cannot scrub as well.
        slider->inputEnabled = !row || !row->pick.active;
    }
    if (scrubText_) {
        char text[64];
        std::snprintf(text, sizeof text, "%i..%i : %i", firstFrame, firstFrame + windowLength, currentFrame);
        scrubText_->SetText(text);
    }
}

void CutsceneTimelineEditor::Render()
{
    Font* font = FontManager::Get().GetDefaultFont();
    if (!slider_ || !font)
        return;
    FontManager& fonts = FontManager::Get();
    dd::DdMan& debug = dd::DdMan::Instance();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (!propertyFilter.empty())
        fonts.Printf(math::Vec2(0.0f, 0.0f), "Editing property %s", propertyFilter.c_str());
    // One line of text plus one pixel, in screen fractions.
    const float line = font->LineHeight() + screen.invHeight;
    const math::Vec2 sliderPos = slider_->GetPos();
    const math::Vec2 sliderSize = slider_->GetSize();
    float y = sliderPos.y + sliderSize.y / 2.0f;

    const auto count = static_cast<int32_t>(rows_.size());
    // The list starts one row above the selected one, so that its predecessor stays in view:
    // selection 4 starts at row 3, no selection (-1) at row 0.
    firstVisibleRow = std::clamp(selectedRow - 1, 0, count);
    const int32_t last = std::min(count, firstVisibleRow + kVisibleRows);
    for (int32_t i = firstVisibleRow; i < last; ++i) {
        Row& row = *rows_[static_cast<size_t>(i)];
        RowLayout& layout = row.layout;
        // Parsed again for each drawn row, so a change of propertyFilter takes effect with the
        // next drawing.
        util::ParseHashedNameList(layout.filter, propertyFilter);
        layout.origin = math::Vec2(sliderPos.x, y);
        layout.firstVisibleFrame = firstFrame;
        layout.visibleFrameSpan = windowLength;
        layout.emptyHeight = line;
        row.rectMin = math::Vec2(0.0f, y);
        const bool expanded = i == selectedRow && expandSelectedRow;
        layout.collapsed = !expanded;
        layout.width = sliderSize.x;
        if (expanded) {
            // An expanded row's name moves down a line, and its height covers one line for each
            // track.
            row.rectMin.y += line;
            layout.height = line * static_cast<float>(row.timeline->Tracks().size());
        } else {
            layout.height = line;
        }
        y += line;
        layout.labelOrigin = math::Vec2(kNamePixels * screen.invWidth, y + line / 2.0f);
        layout.bounds = math::Vec4(layout.origin.x, layout.origin.y, layout.origin.x + layout.width,
                                   layout.origin.y + line);
        // A row starting below the panel still gets its layout and rectangle; only its keys and
        // name are left out.
        if (y < panelMax_.y) {
            row.timeline->Render(layout);
            const std::string name = (i == selectedRow ? ">" : "") + row.name;
            font->DrawText(name, row.rectMin, math::Vec2(1.0f, 1.0f), Font::kMeasureFlags, row.greyed ? kGrey : kWhite);
        }
        y = layout.bounds.w + kRowGapPixels * screen.invHeight;
        row.rectMax = math::Vec2(kNameColumnPixels * screen.invWidth, y);
        debug.AddLine2D(math::Vec2(0.0f, y), math::Vec2(1.0f, y), kWhite);
        if (i == 0) {
            math::Vec2 min, max;
            // Row 0 supplies the horizontal extent of the current frame; the marker then runs from
            // the slider's top to the bottom of the screen.
            row.timeline->GetKeyRect(currentFrame, 1, layout, min, max);
            debug.AddBox2D(math::Vec2(min.x, sliderPos.y), math::Vec2(max.x, 1.0f), kFrameMarker, true);
        }
    }
}

// --- Mouse -------------------------------------------------------------------------------------

void CutsceneTimelineEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = *rows_[i];
        // Keys are tried before the row's name, and the first row hit ends the search.
        if (row.timeline->PickKey(position, row.layout, row.pick)) {
            if (button == 1) {
                row.pick.track->RemoveKey(row.pick.startFrame);
                // The pick still refers to the key just removed, so it is reset at once.
                row.pick = TimelineKeyDrag();
                row.pick.startFrame = row.pick.currentFrame = -1;
            } else {
                // OnMouseHeld and OnMouseUp look only at the selected row, so the drag depends on
                // this selection.
                selectedRow = static_cast<int32_t>(i);
            }
            return;
        }
        row.pick.startFrame = row.pick.currentFrame = -1;
        if (position.x >= row.rectMin.x && position.x <= row.rectMax.x && position.y >= row.rectMin.y &&
            position.y <= row.rectMax.y) {
            // Other buttons on a name end the search without changing the selection.
            if (button == 0)
                selectedRow = static_cast<int32_t>(i);
            return;
        }
    }
}

void CutsceneTimelineEditor::OnMouseHeld(int32_t /*button*/, const math::Vec2& position)
{
    Row* row = GetSelectedRow();
    if (row && row->pick.active)
        row->timeline->DragKey(position, row->layout, row->pick);
}

void CutsceneTimelineEditor::OnMouseUp(int32_t /*button*/, const math::Vec2& position)
{
    Row* row = GetSelectedRow();
    if (!row || !row->pick.active)
        return;
    row->timeline->DropKey(position, row->layout, row->pick);
    // Cleared only after DropKey, which still needs the picked frames.
    row->pick.startFrame = row->pick.currentFrame = -1;
}

// --- Keys --------------------------------------------------------------------------------------

bool CutsceneTimelineEditor::OnRowKey(int32_t key)
{
    const auto count = static_cast<int32_t>(rows_.size());
    switch (key) {
    case platform::VK_UP:
        if (count >= 2 && selectedRow > 0) {
            if (input::IsCtrlDown()) {
                // Swaps the owning pointers, so the Row objects stay where they are in memory. The
                // selection then moves along: with row 2 selected, rows 2 and 1 change places and
                // selectedRow becomes 1, still the same row.
                std::swap(rows_[static_cast<size_t>(selectedRow)], rows_[static_cast<size_t>(selectedRow - 1)]);
                rowsReordered = true;
            }
            // Done before the selection moves, as a drag left active on the old row would no
            // longer be reached by OnMouseUp.
            ClearKeySelections();
            --selectedRow;
        }
        // The key counts as handled even when the selection is at the end and nothing moved.
        return true;
    case platform::VK_DOWN:
        if (count >= 2 && selectedRow >= 0 && selectedRow < count - 1) {
            if (input::IsCtrlDown()) {
                std::swap(rows_[static_cast<size_t>(selectedRow)], rows_[static_cast<size_t>(selectedRow + 1)]);
                rowsReordered = true;
            }
            ClearKeySelections();
            ++selectedRow;
        }
        return true;
    case kKeyX:
        windowLength += input::IsCtrlDown() ? -kWindowStep : kWindowStep;
        return true;
    default:
        return false;
    }
}

void CutsceneTimelineEditor::OnKeyDown(int32_t key)
{
    // A handled row key ends here, without SetFrame or its callback. While the owner has a brush,
    // the row keys do nothing in this editor.
    if (!ownerHasBrush && OnRowKey(key))
        return;
    switch (key) {
    case platform::VK_PRIOR: JumpToKey(-1); break;
    case platform::VK_NEXT: JumpToKey(1); break;
    case platform::VK_LEFT:
        if (currentFrame > 0)
            --currentFrame;
        break;
    case platform::VK_RIGHT: ++currentFrame; break;
    // Pages back 30 frames without going below 0: 45 becomes 15, while 30 and 20 both become 0.
    case kKeyO: firstFrame = firstFrame > kPageFrames ? firstFrame - kPageFrames : 0; break;
    case kKeyP:
        // The start is tested before the step: 270 still moves to 300, and 300 stays.
        if (firstFrame < kLastPageStart)
            firstFrame += kPageFrames;
        break;
    default: return;
    }
    windowLength = std::clamp(windowLength, kMinWindow, kMaxWindow);
    if (firstVisibleRow > selectedRow)
        firstVisibleRow = std::max(selectedRow, 0);
    else if (selectedRow - firstVisibleRow > kVisibleRows - 1)
        firstVisibleRow = selectedRow - (kVisibleRows - 1);
    // Paging comes through here too, so the frame is pulled into the new window and reported:
    // frame 10 becomes 30 when the window start moves from 0 to 30.
    SetFrame(currentFrame);
}

} // namespace cutscene
