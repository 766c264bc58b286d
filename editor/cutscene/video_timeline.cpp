/*
 * Connects the timeline and object panels to the video: the slider and keys change the time, and
 * the panel entries change the selected object. A time change runs through RefreshFrame, which
 * puts keyed objects at their values for that time and then refills the entries. Entry callbacks
 * write into the object and set shownObject to null, which makes the next Tick load the entries
 * afresh. Scrolling code just changes firstRow or viewStart and leaves the limits to RefreshList
 * and RefreshFrame. The widgets can outlive the timeline, so its destructor must detach from them.
 */
#include "editor/cutscene/video_timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "editor/cutscene/timeline_object_widget.h"
#include "editor/cutscene/video_editor.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/easing.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_slider.h"
#include "platform/win32/virtual_keys.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// Rows are placed by this step from the top of the panel; being larger than kRowHeight it leaves a
// gap of 0.01 between them.
constexpr float kRowStep = 0.04f;
constexpr float kRowHeight = 0.03f;
constexpr float kLabelPixels = 5.0f;
constexpr int32_t kKeyE = 'E';
constexpr int32_t kKeyF = 'F';
constexpr int32_t kKeyO = 'O';
constexpr int32_t kKeyP = 'P';
constexpr int32_t kKeyS = 'S';
constexpr int32_t kNumpadPlus = 107;
constexpr int32_t kNumpadMinus = 109;
// An easing kind packs two numbers: the curve in the low 12 bits and the mode in the four bits
// above. 0x2003 is curve 3 in mode 2.
constexpr int32_t kModeShift = 12;
constexpr int32_t kCurveMask = 0xFFF;
constexpr int32_t kModes = 4;
constexpr int32_t kCurves = math::EASE_CURVE_COUNT;
// Indexed by easingProperty just like VidKeyframe::easing, so the order must match that array and
// there must be a label for each of its kEasings places.
constexpr const char* kEasingLabels[] = {"pos: ", "rot: ", "scl: ", "clr: "};

constexpr const char* kHelp =
    "Timeline tools\n1          : Create a new object\n2          : Setup UI elements\n3          : Show / Hide "
    "UI\nLEFT/RIGHT : Advance one frame. \nPGUP/PGDN\t: advance to next/prev keyframe\nO/P\t\t: Scroll the "
    "timeline's starting point in time\nHOME/END\t: scroll the the objects up/down\n+/-\t\t: move selected widget "
    "up/down in sort priority\nS\t\t\t: set selected object as brush\nF\t\t\t: Create a KEYFRAME with the "
    "currently selected item\nX\t\t\t: Enable/Disable the timeline you are mouse-over (so it's no longer "
    "selected)\nSHIFT+LMB\t: Drag/Drop frames around\nRMB\t\t: Delete frame (+CTRL : delete OBJECT)\nE\t\t\t: "
    "Change easing function\nSHIFT+E\t: Change easing mode\nCTRL+E\t\t: Switch easing type\n";

// The leading decimal integer of the entry's text; 0 without one.
int32_t NumberOf(const ui::UIWidget* widget)
{
    // Parsing stops at the first character that doesn't fit: "12px" gives 12, "-5" gives -5, and
    // "px" or an empty text gives 0.
    return widget ? static_cast<int32_t>(std::strtol(widget->GetText().c_str(), nullptr, 10)) : 0;
}

void SetNumber(ui::UIWidget* widget, int32_t value)
{
    if (!widget)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "%i", value);
    widget->SetText(text);
}

void ShowWidget(ui::UIWidget* widget, bool shown)
{
    if (widget)
        widget->SetVisible(shown);
}

void SetChecked(ui::UIWidget* widget, bool on)
{
    // A null widget, or one that is no check box, fails the cast and is left alone.
    if (auto* box = dynamic_cast<ui::UICheckBox*>(widget))
        box->SetChecked(on);
}

bool IsChecked(ui::UIWidget* widget)
{
    auto* box = dynamic_cast<ui::UICheckBox*>(widget);
    return box && box->IsChecked();
}

ui::UIWidget* FindOrLoad(const char* name, const char* file)
{
    // A panel left by an earlier timeline is used again; the destructor hides panels rather than
    // removing them. The file is loaded only when no panel has the name.
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* panel = manager.FindPanel(name);
    return panel ? panel : manager.LoadPanel(file);
}

} // namespace

// The panels are looked up first because the refresh calls write into their widgets. A missing
// panel or widget is tolerated, as later uses test for null.
VideoTimeline::VideoTimeline(Video* video, VideoEditor* editor) : video_(video), editor_(editor)
{
    FindObjectPanel();
    FindTimelinePanel();
    if (timelinePanel_)
        timelinePanel_->SetVisible(true);
    RefreshList();
    RefreshFrame();
    help_ = kHelp;
}

VideoTimeline::~VideoTimeline()
{
    // The widgets stay with the interface: nothing may call into a panel
    // that is gone.
    for (ui::UIWidget* widget : {nameEntry_, xEntry_, yEntry_, rotEntry_, scaleXEntry_, scaleYEntry_, imageEntry_,
                                 soundEntry_, eventEntry_})
        if (widget)
            widget->SetEventCallback(ui::kEventTextEnter, nullptr, nullptr);
    // These widgets were given a release callback, unlike the text entries above, so they must be
    // cleared under that event.
    for (ui::UIWidget* widget :
         {resetButton_, visibleBox_, flippedBox_, additiveBox_, clickableBox_, canMaskBox_, isMaskBox_, arrowUp_,
          arrowDown_})
        if (widget)
            widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    if (scrub_)
        scrub_->SetEventCallback(ui::kEventSliderChange, nullptr, nullptr);
    // Rows call back through their own pointers instead of a registered callback, so those are cut
    // one by one, along with the object and key they may have been dragging.
    for (int32_t i = 0; i < kRows; ++i)
        if (TimelineObjectWidget* row = GetRow(i)) {
            row->timeline = nullptr;
            row->object = nullptr;
            row->draggedKey = nullptr;
        }
    ShowWidget(objectPanel_, false);
    ShowWidget(timelinePanel_, false);
}

void VideoTimeline::FindObjectPanel()
{
    objectPanel_ = FindOrLoad(kObjectPanel, kObjectPanelFile);
    // The watch list gets the address of the member, not its value, so the pointer can be looked
    // after while the timeline lives.
    refs_.Watch(&objectPanel_);
    if (!objectPanel_)
        return;
    objectPanel_->SetVisible(true);
    // Pairs each member with the name of its child widget, so one loop can look up and watch them.
    // A new entry needs a line here, and one in the destructor if it gets a callback.
    const struct {
        ui::UIWidget** slot;
        const char* name;
    } widgets[] = {{&nameEntry_, "NameEntry"},   {&xEntry_, "XEntry"},           {&yEntry_, "YEntry"},
                   {&rotEntry_, "RotEntry"},     {&scaleXEntry_, "ScaleXEntry"}, {&scaleYEntry_, "ScaleYEntry"},
                   {&imageEntry_, "ImageEntry"}, {&resetButton_, "ResetBtn"},    {&soundEntry_, "SFXEntry"},
                   {&eventEntry_, "EventEntry"}, {&easingEntry_, "EasingEntry"}, {&visibleBox_, "VisibleEntry"},
                   {&flippedBox_, "FlippedEntry"}, {&additiveBox_, "AdditiveEntry"},
                   {&clickableBox_, "ClickableEntry"}, {&canMaskBox_, "CanMaskEntry"}, {&isMaskBox_, "IsMaskEntry"}};
    for (const auto& widget : widgets) {
        *widget.slot = objectPanel_->FindChild(widget.name);
        refs_.Watch(widget.slot);
    }
    // A child with the right name but another type is dropped, so no check callback is attached to
    // it. The slots stay watched, as their addresses don't change.
    for (ui::UIWidget** box : {&visibleBox_, &flippedBox_, &additiveBox_, &clickableBox_, &canMaskBox_, &isMaskBox_})
        if (!dynamic_cast<ui::UICheckBox*>(*box))
            *box = nullptr;
    // The callback gets this as a plain pointer, which each small function below casts back to
    // VideoTimeline. Missing widgets are skipped.
    const auto onText = [this](ui::UIWidget* widget, auto method) {
        if (widget)
            widget->SetEventCallback(ui::kEventTextEnter, this, method);
    };
    onText(nameEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnName(e, w); });
    onText(xEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnX(e, w); });
    onText(yEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnY(e, w); });
    onText(rotEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnRot(e, w); });
    onText(scaleXEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnScaleX(e, w); });
    onText(scaleYEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnScaleY(e, w); });
    onText(imageEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnImage(e, w); });
    onText(soundEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnSound(e, w); });
    onText(eventEntry_, [](void* o, int32_t e, ui::UIWidget* w) { static_cast<VideoTimeline*>(o)->OnEvent(e, w); });
    if (resetButton_)
        resetButton_->SetEventCallback<&VideoTimeline::OnReset>(ui::kEventLmbRelease, this);
    // All six boxes share one handler, which tells them apart by comparing widget pointers.
    for (ui::UIWidget* box : {visibleBox_, flippedBox_, additiveBox_, clickableBox_, canMaskBox_, isMaskBox_})
        if (box)
            box->SetEventCallback<&VideoTimeline::OnCheck>(ui::kEventLmbRelease, this);
}

void VideoTimeline::FindTimelinePanel()
{
    timelinePanel_ = FindOrLoad(kTimelinePanel, kTimelinePanelFile);
    refs_.Watch(&timelinePanel_);
    if (!timelinePanel_)
        return;
    timelinePanel_->SetVisible(true);
    panelPos_ = timelinePanel_->GetPos();
    // Kept for Render, where the height sets the length of the line that marks the current time.
    panelSize_ = timelinePanel_->GetSize();
    scrub_ = timelinePanel_->FindChild("scrub");
    // Rows take their place and width from the slider, so without a proper one no rows are set up
    // either.
    if (!dynamic_cast<ui::UISliderBase*>(scrub_))
        scrub_ = nullptr;
    refs_.Watch(&scrub_);
    if (scrub_) {
        scrub_->SetEventCallback<&VideoTimeline::OnScrub>(ui::kEventSliderChange, this);
        for (int32_t i = 0; i < kRows; ++i) {
            // Row names count from 1: i = 0 looks for "TIMELINE_1". Rows that are already in the
            // panel are used again and only missing ones are made.
            auto* row = dynamic_cast<TimelineObjectWidget*>(timelinePanel_->FindChildFormat("TIMELINE_%i", i + 1));
            if (!row) {
                char name[32];
                std::snprintf(name, sizeof name, "TIMELINE_%i", i + 1);
                row = new TimelineObjectWidget(nullptr, name);
                row->Init(name, math::Vec2(0.0f, 0.0f), math::Vec2(0.0f, 0.0f));
                // The panel takes over the row when it accepts it. On refusal the row is still
                // ours, so it is deleted and the slot is skipped.
                if (!timelinePanel_->AddChild(row)) {
                    delete row;
                    continue;
                }
            }
            row->timeline = this;
            row->video = video_;
            // Row 0 sits at 0.04 and row 2 at 0.12. Sharing the slider's left edge and width makes
            // a time fall on the same x in the slider and in the rows.
            row->SetLocalPos(math::Vec2(scrub_->GetLocalPos().x, kRowStep * static_cast<float>(i + 1)));
            row->SetSize(math::Vec2(scrub_->GetSize().x, kRowHeight));
            rows_[i] = row;
            refs_.Watch(&rows_[i]);
        }
    }
    // Looked up even when there is no slider, as they don't depend on it.
    arrowUp_ = timelinePanel_->FindChild("ArrowUp");
    arrowDown_ = timelinePanel_->FindChild("ArrowDown");
    scrubText_ = timelinePanel_->FindChild("ScrubTxt");
    for (ui::UIWidget** slot : {&arrowUp_, &arrowDown_, &scrubText_})
        refs_.Watch(slot);
    if (arrowUp_)
        arrowUp_->SetEventCallback<&VideoTimeline::OnArrowUp>(ui::kEventLmbRelease, this);
    if (arrowDown_)
        arrowDown_->SetEventCallback<&VideoTimeline::OnArrowDown>(ui::kEventLmbRelease, this);
}

TimelineObjectWidget* VideoTimeline::GetRow(int32_t i) const
{
    // The static cast relies on rows_ being filled with nothing but TimelineObjectWidget. An index
    // out of range gives null like an empty slot, so callers need one test.
    return i >= 0 && i < kRows ? static_cast<TimelineObjectWidget*>(rows_[i]) : nullptr;
}

VidObjBase* VideoTimeline::Selected() const { return video_->selectedObject; }

// The cast cuts off the fraction, so a time within a frame counts as that frame.
int32_t VideoTimeline::FrameAt(float seconds) { return static_cast<int32_t>(seconds / kFrame); }

int32_t VideoTimeline::FrameUnderPoint(const TimelineObjectWidget& row, const math::Vec2& point, bool clamp) const
{
    // Turns the point into a fraction of the row and then into a time in the view. For a row at x
    // 0.2 with width 0.5, a point at 0.45 is halfway; with viewStart 5 and viewLength 10 that is
    // 10 seconds, then divided by kFrame. A zero width counts as the left edge, and without clamp
    // a point outside the row gives a frame outside the view.
    const float width = row.GetSize().x;
    float along = width != 0.0f ? (point.x - row.GetPos().x) / width : 0.0f;
    if (clamp)
        along = std::clamp(along, 0.0f, 1.0f);
    return static_cast<int32_t>((viewLength * along + viewStart) / kFrame);
}

void VideoTimeline::SeekFrame(int32_t frame)
{
    // The time must be set first, as RefreshFrame reads the video's time and current frame.
    video_->SetTime(static_cast<float>(frame) * video_->frameDuration);
    RefreshFrame();
}

// --- Refreshing --------------------------------------------------------------------------------

void VideoTimeline::Tick()
{
    if (!editor_)
        return;
    // Runs on each tick because rows hold raw object pointers and the video's list may have
    // changed since the last one.
    RefreshList();
    // The entries are reloaded on a change only. Doing it on each tick would take the text focus
    // away while a value is being typed.
    if (video_->selectedObject != shownObject) {
        shownObject = video_->selectedObject;
        RefreshEntries();
    }
}

void VideoTimeline::RefreshList()
{
    const auto count = static_cast<int32_t>(video_->Objects().size());
    if (firstRow < 0)
        firstRow = 0;
    // Keeps the window of rows inside the list: with kRows + 4 objects the last possible firstRow
    // is 4, and with fewer than kRows it is 0. Callers can therefore step firstRow by one without
    // testing it.
    firstRow = std::min(firstRow, count < kRows ? 0 : count - kRows);
    for (int32_t k = 0; k < kRows; ++k) {
        TimelineObjectWidget* row = GetRow(k);
        if (!row)
            continue;
        const int32_t index = firstRow + k;
        // Rows past the end of the list get null, which also clears pointers to objects that have
        // gone.
        row->object = index < count ? video_->Objects()[static_cast<size_t>(index)].get() : nullptr;
    }
}

void VideoTimeline::RefreshFrame()
{
    const int32_t frame = video_->GetCurrentFrame();
    if (scrubText_) {
        char text[32];
        std::snprintf(text, sizeof text, "Frame: %i", frame);
        scrubText_->SetText(text);
    }
    // Limits the view after O and P have moved it. The inner max keeps the upper bound from
    // falling below 0, since std::clamp needs its bounds in order.
    viewStart = std::clamp(viewStart, 0.0f, std::max(kLongestTime - viewLength, 0.0f));
    // During a drag the objects and entries stay as they are; the frame text and the slider are
    // still updated.
    if (!dragging) {
        for (const auto& object : video_->Objects()) {
            VidKeyframeSequence& sequence = object->sequence;
            // An object without keyframes has nothing to follow and keeps its present values. For
            // the others, edits not stored in a keyframe are overwritten below.
            if (sequence.Keys().empty())
                continue;
            object->position = sequence.GetPosition(video_->time);
            object->rotation = sequence.GetRotation(video_->time);
            object->scale = sequence.GetScale(video_->time);
            object->colour = sequence.GetColour(video_->time);
            // Image and flags can't be blended, so they are copied whole from the keyframe that
            // FindKey gives; without one they stay as they were.
            if (const VidKeyframe* key = sequence.FindKey(frame)) {
                object->SetImage(key->image);
                object->visible = key->visible;
                object->flipped = key->flipped;
                object->additive = key->additive;
            }
        }
        RefreshEntries();
    }
    // The slider works in fractions of the view: time 7 with viewStart 5 and viewLength 10 gives
    // 0.2. OnScrub does the reverse.
    if (auto* slider = dynamic_cast<ui::UISliderBase*>(scrub_))
        slider->SetValue((video_->time - viewStart) / viewLength);
}

void VideoTimeline::RefreshEntries()
{
    VidObjBase* object = Selected();
    // Without a selected object that has a visual the old texts remain.
    if (!object || !object->visual || !editor_ || !objectPanel_)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (nameEntry_)
        nameEntry_->SetText(object->name);
    SetNumber(rotEntry_, static_cast<int32_t>(object->rotation));
    // Scale is shown in whole percent, so 1.5 appears as 150. The conversion cuts off fractions
    // here and in the rotation, where 45.9 appears as 45.
    const math::Vec2 scale = object->GetScale();
    SetNumber(scaleXEntry_, static_cast<int32_t>(scale.x * 100.0f));
    SetNumber(scaleYEntry_, static_cast<int32_t>(scale.y * 100.0f));
    if (imageEntry_)
        imageEntry_->SetText(object->visual->name);
    // Positions are fractions of the screen and are shown in pixels: 0.25 on a width of 1920
    // appears as 480. OnX and OnY divide by the same sizes.
    const math::Vec2 shown = object->GetScreenPos();
    SetNumber(xEntry_, static_cast<int32_t>(shown.x * static_cast<float>(screen.width)));
    SetNumber(yEntry_, static_cast<int32_t>(shown.y * static_cast<float>(screen.height)));
    SetChecked(visibleBox_, object->visible != 0);
    SetChecked(flippedBox_, object->flipped != 0);
    SetChecked(additiveBox_, object->additive != 0);
    SetChecked(clickableBox_, object->canClick != 0);
    SetChecked(canMaskBox_, object->canMask != 0);
    SetChecked(isMaskBox_, object->visual->mask != 0);
    const VidKeyframe* key = object->GetKeyAtCurrentFrame();
    if (key) {
        if (soundEntry_)
            soundEntry_->SetText(key->triggerSound);
        if (eventEntry_)
            eventEntry_->SetText(key->triggerEvent);
        // Limits the index before it is used for both the label and the easing array.
        const int32_t property = std::clamp(easingProperty, 0, VidKeyframe::kEasings - 1);
        if (easingEntry_)
            easingEntry_->SetText(std::string(kEasingLabels[property]) +
                                  math::EaseToString(key->easing[property].kind, " (", ")"));
    }
    // These six widgets are shown only when a keyframe exists at the current frame. The clickable
    // and mask boxes stay visible, as their values belong to the object or its visual.
    for (ui::UIWidget* widget : {soundEntry_, eventEntry_, easingEntry_, visibleBox_, flippedBox_, additiveBox_})
        ShowWidget(widget, key != nullptr);
    // Refilling the entries ends text entry, so a refresh while someone is typing takes the focus
    // from them.
    ui::UIManager::Get().SetTextFocus(nullptr);
}

void VideoTimeline::ToggleRowAtPoint(const math::Vec2& point)
{
    for (int32_t i = 0; i < kRows; ++i) {
        TimelineObjectWidget* row = GetRow(i);
        // Empty rows are skipped. The loop doesn't stop at the first hit, so each filled row
        // containing the point is toggled.
        if (!row || !row->object || !row->ContainsPoint(point))
            continue;
        row->object->enabled = row->object->enabled ? 0 : 1;
        // The selection is dropped whichever way the object was switched.
        if (row->object == video_->selectedObject)
            video_->selectedObject = nullptr;
    }
}

// --- Entries -----------------------------------------------------------------------------------

void VideoTimeline::OnName(int32_t, ui::UIWidget* widget)
{
    if (VidObjBase* object = Selected())
        object->name = widget->GetText();
    // Differs from the selected object, so the next Tick refills the entries and shows what the
    // object really took. The other handlers use the same trick.
    shownObject = nullptr;
}

void VideoTimeline::OnX(int32_t, ui::UIWidget* widget)
{
    // Pixels become a fraction of the width: 480 on 1920 gives 0.25. The other axis is filled in
    // from GetScreenPos, which is also what the Y entry shows.
    if (VidObjBase* object = Selected())
        object->position = math::Vec2(static_cast<float>(NumberOf(widget)) / static_cast<float>(math::GetScreenMetrics().width),
                                      object->GetScreenPos().y);
    shownObject = nullptr;
}

void VideoTimeline::OnY(int32_t, ui::UIWidget* widget)
{
    if (VidObjBase* object = Selected())
        object->position = math::Vec2(object->GetScreenPos().x,
                                      static_cast<float>(NumberOf(widget)) / static_cast<float>(math::GetScreenMetrics().height));
    shownObject = nullptr;
}

void VideoTimeline::OnRot(int32_t, ui::UIWidget* widget)
{
    if (VidObjBase* object = Selected())
        object->rotation = static_cast<float>(NumberOf(widget));
    shownObject = nullptr;
}

void VideoTimeline::OnScaleX(int32_t, ui::UIWidget* widget)
{
    VidObjBase* object = Selected();
    if (!object)
        return;
    const int32_t number = NumberOf(widget);
    // Percentages below 2, including the 0 from text without a number, are refused so that the
    // scale can't reach zero or turn negative. The early return leaves shownObject alone, so the
    // rejected text stays in the entry.
    if (number < 2)
        return;
    object->scale = math::Vec2(static_cast<float>(number) / 100.0f, object->GetScale().y);
    shownObject = nullptr;
}

void VideoTimeline::OnScaleY(int32_t, ui::UIWidget* widget)
{
    VidObjBase* object = Selected();
    if (!object)
        return;
    const int32_t number = NumberOf(widget);
    // Same limit as for the X scale; an accepted 150 becomes 1.5.
    if (number < 2)
        return;
    object->scale = math::Vec2(object->GetScale().x, static_cast<float>(number) / 100.0f);
    shownObject = nullptr;
}

void VideoTimeline::OnImage(int32_t, ui::UIWidget* widget)
{
    if (VidObjBase* object = Selected())
        object->SetImage(widget->GetText());
    shownObject = nullptr;
}

void VideoTimeline::OnSound(int32_t, ui::UIWidget* widget)
{
    ui::UIManager::Get().SetTextFocus(nullptr);
    // The sound goes into the keyframe at the current frame. If there is none, nothing is stored.
    if (VidObjBase* object = Selected())
        if (VidKeyframe* key = object->GetKeyAtCurrentFrame())
            key->triggerSound = widget->GetText();
    shownObject = nullptr;
}

void VideoTimeline::OnEvent(int32_t, ui::UIWidget* widget)
{
    ui::UIManager::Get().SetTextFocus(nullptr);
    if (VidObjBase* object = Selected())
        if (VidKeyframe* key = object->GetKeyAtCurrentFrame())
            key->triggerEvent = widget->GetText();
    shownObject = nullptr;
}

void VideoTimeline::OnReset(int32_t, ui::UIWidget*)
{
    // No visual kind has a reset of its own: the entries are shown again.
    shownObject = nullptr;
}

void VideoTimeline::OnCheck(int32_t, ui::UIWidget* widget)
{
    VidObjBase* object = Selected();
    if (object) {
        // The box's present state is copied, not toggled, so object and box can't drift apart.
        const uint8_t on = IsChecked(widget) ? 1 : 0;
        if (widget == visibleBox_)
            object->visible = on;
        else if (widget == flippedBox_)
            object->flipped = on;
        else if (widget == additiveBox_)
            object->additive = on;
        else if (widget == clickableBox_)
            object->canClick = on;
        else if (widget == canMaskBox_)
            object->canMask = on;
        else if (widget == isMaskBox_ && object->visual)
            object->visual->mask = on;
    }
    shownObject = nullptr;
}

void VideoTimeline::OnScrub(int32_t, ui::UIWidget* widget)
{
    const auto* slider = dynamic_cast<ui::UISliderBase*>(widget);
    if (!slider)
        return;
    // The slider's fraction becomes a time in the view: 0.2 with viewStart 5 and viewLength 10
    // gives 5 + 2 = 7.
    video_->SetTime(viewStart + slider->GetValue() * viewLength);
    RefreshFrame();
}

void VideoTimeline::OnArrowUp(int32_t, ui::UIWidget*)
{
    // Moves on to later objects in the list; RefreshList stops it at the last full window.
    ++firstRow;
    RefreshList();
}

void VideoTimeline::OnArrowDown(int32_t, ui::UIWidget*)
{
    --firstRow;
    RefreshList();
}

// --- Keys --------------------------------------------------------------------------------------

void VideoTimeline::OnEasingKey()
{
    VidObjBase* object = Selected();
    VidKeyframe* key = object ? object->GetKeyAtCurrentFrame() : nullptr;
    if (key) {
        // Ctrl is tested before Shift, so with both held the property changes and the keyframe
        // stays untouched. The property runs through kEasings values and starts again at 0.
        if (input::IsCtrlDown()) {
            easingProperty = (easingProperty + 1) % VidKeyframe::kEasings;
        } else {
            // A reference into the keyframe, so the assignments below change the key itself.
            int32_t& kind = key->easing[std::clamp(easingProperty, 0, VidKeyframe::kEasings - 1)].kind;
            const int32_t curve = kind & kCurveMask;
            const int32_t mode = (kind >> kModeShift) & 0xF;
            // Shift changes the mode and keeps the curve, the plain key does the opposite, and
            // both wrap: Shift turns 0x3005 into 0x0005, as mode 3 is followed by 0, while E alone
            // turns it into 0x3006 if that curve exists.
            if (input::IsShiftDown())
                kind = curve | (((mode + 1) % kModes) << kModeShift);
            else
                kind = ((curve + 1) % kCurves) | (mode << kModeShift);
            // The sequence has to take up the changed easing before it is next asked for values.
            object->sequence.Rebuild();
        }
    }
    RefreshEntries();
}

bool VideoTimeline::OnKeyDown(int32_t key)
{
    // While a text entry is active the keys belong to it, and false tells the caller that none was
    // taken.
    if (ui::UIManager::Get().IsTextInputActive())
        return false;
    VidObjBase* object = Selected();
    const int32_t frame = video_->GetCurrentFrame();
    switch (key) {
    case platform::VK_PRIOR:
        if (object) {
            // Searching from frame - 1 keeps a keyframe at the current frame from being found
            // again, which would leave the time where it is.
            if (const VidKeyframe* before = object->sequence.FindKey(frame - 1))
                video_->SetTime(static_cast<float>(before->frame) * video_->frameDuration);
            RefreshFrame();
        }
        break;
    case platform::VK_NEXT:
        // Without a later keyframe the time doesn't move.
        if (object)
            if (const VidKeyframe* after = object->sequence.FindNextKey(frame))
                SeekFrame(after->frame);
        break;
    case platform::VK_END:
        // Scrolls like the down arrow, with RefreshList stopping it at the first row.
        --firstRow;
        RefreshList();
        break;
    case platform::VK_HOME:
        ++firstRow;
        RefreshList();
        break;
    case platform::VK_LEFT: SeekFrame(frame - 1); break;
    case platform::VK_RIGHT: SeekFrame(frame + 1); break;
    case kKeyE: OnEasingKey(); break;
    case kKeyF:
        // With a brush current F is left to it, since the editor passes the same key on to the
        // framework afterwards. Storing here as well would record the keyframe twice.
        if (object && !editor_->GetBrush()) {
            object->StoreKey(frame);
            RefreshEntries();
        }
        break;
    case kKeyO:
        // Shifts the view by one second; RefreshFrame keeps it within its limits and moves the
        // slider to match.
        viewStart -= 1.0f;
        RefreshFrame();
        break;
    case kKeyP:
        viewStart += 1.0f;
        RefreshFrame();
        break;
    case kKeyS:
        if (object)
            editor_->EditObject(object);
        break;
    case kNumpadPlus:
        if (object)
            video_->MoveObjectBackward(object);
        break;
    case kNumpadMinus:
        if (object)
            video_->MoveObjectForward(object);
        break;
    default: break;
    }
    // Unknown keys count as taken too. The caller still offers the key to the framework, so this
    // result doesn't block it.
    return true;
}

// --- Drawing -----------------------------------------------------------------------------------

void VideoTimeline::Render()
{
    const bool editing = editor_ != nullptr;
    // Visibility is set on every draw, so the object panel appears and disappears with the
    // selection.
    ShowWidget(timelinePanel_, editing);
    ShowWidget(objectPanel_, editing && video_->selectedObject);
    ui::UIManager& manager = ui::UIManager::Get();
    // Labels, time line and help are drawn on top of the widgets, so they are left out while
    // another editor panel shows or the interface is off.
    if (!manager.enabled || !editing || editor_->IsPanelShowing())
        return;
    FontManager& fonts = FontManager::Get();
    if (scrub_) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 pos = scrub_->GetPos();
        const math::Vec2 size = scrub_->GetSize();
        // Multiplying by invHeight turns the pixel gap into a screen fraction, so the labels keep
        // the same distance at any resolution.
        const float above = pos.y - kLabelPixels * screen.invHeight;
        fonts.Printf(math::Vec2(pos.x, above), "%i", FrameAt(viewStart));
        fonts.Printf(math::Vec2(pos.x + size.x, above), "%i", FrameAt(viewStart + viewLength));
        // Uses the same fraction as the slider: with pos.x 0.1, width 0.8, time 7, viewStart 5 and
        // viewLength 10 the line stands at 0.1 + 0.8 * 0.2 = 0.26. It isn't clamped, so a time
        // outside the view draws beyond the slider's ends.
        const float x = pos.x + size.x * (video_->time - viewStart) / viewLength;
        dd::DdMan::Instance().AddLine2D(math::Vec2(x, pos.y), math::Vec2(x, pos.y + panelSize_.y), kWhite);
    }
    // The text is passed as an argument to "%s", so a percent sign in it is printed and not read
    // as a format.
    if (editor_->showHelp)
        fonts.Printf(math::Vec2(0.51f, 0.6f), "%s", help_.c_str());
}

} // namespace cutscene
