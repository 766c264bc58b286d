/*
 * Ties the elements of one cutscene entry to the rows of a frame timeline, and routes ticks,
 * drawing and input between the framework, the current brush, the timeline and the entry. Keys and
 * presses are offered to the framework or the brush first and to the timeline afterwards. Rows are
 * matched to elements by name, while currentElement, the rows and the brushes hold raw pointers to
 * elements the entry owns, so a deletion lets go of the brush and the row before the entry drops
 * the element. A frame change returns through a callback that seeks the entry, then informs the
 * brush.
 */
#include "editor/cutscene/ui_cutscene_editor.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <memory>
#include <vector>

#include "editor/cutscene/ui_cutscene_brushes.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene_element.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

constexpr const char* kHelp = "UI CUTSCENE EDITOR\n\t\t\t\t\t\t\t\nN : New Widget\t\t\t\t\nL : Load the UI panel\t\t\n"
                              "S : Show/Hide the actual ui\nZ : Zoom screen\t\t\t\n\t\t\t\t\t\t\t\n"
                              "1 : Setup widget data \n2 : Setup widget Color keys\n3 : Clona animation\n";
bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

// The downcast is unchecked: it relies on the factory being registered with a UICutsceneEditor, as
// the constructor below does.
template <typename Brush> editor::EditorMain::BrushCreate Make()
{
    return [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<Brush>(static_cast<UICutsceneEditor&>(owner));
    };
}

// Elements named by the editor count on through the whole run.
int32_t elementCounter = 1;
// The timeline frame the last tick saw, for the run; none before the first.
int32_t lastSeenFrame = INT_MIN;

// The brush's element, whatever kind of brush it is.
const UICutsceneElement* BrushElement(const editor::EditorBrush* brush)
{
    if (const auto* own = dynamic_cast<const UICutsceneBrush*>(brush))
        return own->GetElement();
    // UIColorBrush derives from the colour picker and not from UICutsceneBrush, so it needs a cast
    // of its own. A null brush fails both casts and ends at the null below.
    if (const auto* colour = dynamic_cast<const UIColorBrush*>(brush))
        return colour->GetElement();
    return nullptr;
}

} // namespace

UICutsceneEditor::UICutsceneEditor(UICutscene* entry) : TimelineEntryEditor(entry), entry_(entry)
{
    editorName = "ui cutscene";
    dialogFolder = "cutscenes";
    repeatHeldPress = false;
    helpText = kHelp;
    RegisterBrush("UISetUIBrush", 'L', Make<UISetUIBrush>());
    RegisterBrush("UIEditWidgetBrush", '1', Make<UIEditWidgetBrush>());
    RegisterBrush("UIColorBrush", '2', Make<UIColorBrush>());
    RegisterBrush("UICutsceneCloneAnim", '3', Make<UICutsceneCloneAnim>());
    AttachEntry(entry_);
    // The entry's time as a whole frame, rounded up.
    timeline_.SetFrame(entry_->GetCurrentFrame());
}

UICutsceneEditor::~UICutsceneEditor()
{
    // The brushes edit the elements and own panels: they go first.
    question_.Cancel();
    SetBrush(nullptr);
    ClosePanel();
    Deactivate();
}

// Also runs after a load, so it rebuilds the rows from nothing. Each row borrows the element's own
// timeline by address and carries the element as its owner, so a row must not be used once its
// element is gone.
void UICutsceneEditor::AttachEntry(UICutscene* entry)
{
    entry_ = entry;
    timeline_.SetFrameCallback(&UICutsceneEditor::OnFrameChanged, this);
    timeline_.ClearRows();
    for (const auto& element : entry_->Elements())
        timeline_.AddRow(element->name, &element->timeline, element.get());
    currentElement = entry_->Elements().empty() ? nullptr : entry_->Elements().front().get();
}

void UICutsceneEditor::OnEntryCleared()
{
    // The question's action captured a pointer to an element that the entry has now dropped.
    question_.Cancel();
    timeline_.ClearRows();
    currentElement = nullptr;
    SetBrush(nullptr);
}

void UICutsceneEditor::OnFrameChanged(int32_t frame, void* user)
{
    // The pointer is the editor that AttachEntry registered with the callback. With a
    // frameDuration of 0.04, frame 25 sets the time 1.0.
    auto* self = static_cast<UICutsceneEditor*>(user);
    self->entry_->SetTime(static_cast<float>(frame) * self->entry_->frameDuration);
    // The time's frame may fall a rounding short of the frame itself.
    self->entry_->GoToFrame(frame);
    self->TellBrushFrame(frame);
}

void UICutsceneEditor::TellBrushFrame(int32_t frame)
{
    // The cast fails for no brush and for UIColorBrush, which has no OnFrame, so neither is told.
    if (auto* brush = dynamic_cast<UICutsceneBrush*>(GetBrush()))
        brush->OnFrame(frame);
}

// --- Elements ------------------------------------------------------------------------------

void UICutsceneEditor::NewElement()
{
    // A file holds no more elements than this: one more would be lost on
    // the next load.
    if (entry_->Elements().size() >= static_cast<size_t>(UICutscene::kMaxElements)) {
        LOG_MSG(util::MSG_WARNING, "ui_cutscene_editor")
            << "A UI cutscene holds at most " << UICutscene::kMaxElements << " elements";
        return;
    }
    UICutsceneElement* element = entry_->AddElement(std::make_unique<UICutsceneElement>(entry_));
    char name[32];
    // The longest int32_t takes 11 characters, so the name needs at most 18 bytes with its
    // terminator and fits the buffer.
    std::snprintf(name, sizeof name, "GROUP_%i", elementCounter++);
    element->SetName(name);
    timeline_.AddRow(element->name, &element->timeline, element);
    // The new row is the last one; selecting it keeps the timeline's selection and currentElement
    // on the same element.
    timeline_.selectedRow = static_cast<int32_t>(timeline_.Rows().size()) - 1;
    currentElement = element;
}

// Compares addresses without reading through the pointer, so it can be asked about an element that
// may already be destroyed. Null gives false.
bool UICutsceneEditor::HasElement(const UICutsceneElement* element) const
{
    const auto& elements = entry_->Elements();
    return element &&
           std::any_of(elements.begin(), elements.end(), [element](const auto& e) { return e.get() == element; });
}

void UICutsceneEditor::DeleteCurrentElement()
{
    if (!currentElement)
        return;
    // A brush still holding the element goes with it.
    if (BrushElement(GetBrush()) == currentElement)
        SetBrush(nullptr);
    // The row is found by the address of the element's timeline, so it has to go while the element
    // still exists.
    timeline_.RemoveRow(&currentElement->timeline);
    timeline_.ClearKeySelections();
    entry_->RemoveElement(currentElement);
    currentElement = nullptr;
    timeline_.selectedRow = -1;
}

void UICutsceneEditor::DeleteElement(UICutsceneElement* element)
{
    // Time passes between the question and its answer; an element removed meanwhile is no longer
    // in the entry and the yes does nothing.
    if (!HasElement(element))
        return;
    currentElement = element;
    DeleteCurrentElement();
}

void UICutsceneEditor::AskDelete(UICutsceneElement* element)
{
    // The element becomes current as soon as the question is put, and stays current if the answer
    // is no.
    currentElement = element;
    question_.Ask(kDeleteQuestion, [this, element] { DeleteElement(element); });
}

void UICutsceneEditor::RenameCurrentRow()
{
    CutsceneTimelineEditor::Row* row = timeline_.GetSelectedRow();
    if (!currentElement || !row)
        return;
    // ElementOfRow finds elements by the row's name, so a row that kept the old name would no
    // longer lead to its element.
    row->name = currentElement->name;
    timeline_.SelectRowByName(row->name);
}

UICutsceneElement* UICutsceneEditor::ElementOfRow(const CutsceneTimelineEditor::Row* row) const
{
    return row ? entry_->FindElementByName(row->name) : nullptr;
}

void UICutsceneEditor::FollowSelectedRow(int32_t rowBefore)
{
    if (timeline_.selectedRow == rowBefore)
        return;
    // A selection that leads to no element, such as a cleared one, leaves the current element as
    // it was.
    if (UICutsceneElement* element = ElementOfRow(timeline_.GetSelectedRow()))
        currentElement = element;
}

// --- Frame ---------------------------------------------------------------------------------

void UICutsceneEditor::Tick(float dt)
{
    // A lock toggled by key takes effect here: the element stops being current before the
    // framework and the timeline run.
    if (currentElement && currentElement->locked)
        currentElement = nullptr;
    TickFrameworkAndTimeline(dt);
    if (timeline_.rowsReordered) {
        std::vector<std::string> names;
        for (const auto& row : timeline_.Rows())
            names.push_back(row->name);
        // The timeline has only reordered its rows; the entry's elements are put in the same order
        // by name, and the flag is cleared so this happens once per reordering.
        entry_->OrderElements(names);
        timeline_.rowsReordered = false;
    }
    const int32_t frame = timeline_.GetCurrentFrame();
    // The first tick of the run has no earlier frame to compare with and only records one.
    if (lastSeenFrame != INT_MIN && frame != lastSeenFrame)
        TellBrushFrame(frame);
    lastSeenFrame = frame;
}

void UICutsceneEditor::Render(const math::Vec2& view, float zoom)
{
    EditorMain::Render(view, zoom);
    for (const auto& row : timeline_.Rows()) {
        const auto* element = static_cast<const UICutsceneElement*>(row->owner);
        // HasElement comes first so that the owner is read only when the entry still holds it.
        row->greyed = HasElement(element) && element->locked;
    }
    timeline_.Render();
    // Every outline is drawn: the drawing places the corners that the
    // pointer's hit test uses.
    for (const auto& element : entry_->Elements())
        element->RenderDebug(view, zoom);
}

// --- Keys ----------------------------------------------------------------------------------

bool UICutsceneEditor::OnKeyDown(int32_t key)
{
    bool handled = EditorMain::OnKeyDown(key);
    // While text is being typed, letters such as N or X must not make or lock elements, nor reach
    // the timeline.
    if (TextHasFocus())
        return handled;
    // Asked after the framework has had the key, so a key that has just started a brush is already
    // seen as belonging to it.
    if (!GetBrush()) {
        switch (key) {
        case kNewElementKey: NewElement(); handled = true; break;
        case kShowPanelKey: entry_->showPanel = !entry_->showPanel; handled = true; break;
        case kZoomKey: entry_->zoomedPreview = !entry_->zoomedPreview; handled = true; break;
        case kLockKey: {
            // The hit test's corners are screen points, as the pointer is.
            UICutsceneElement* element = entry_->FindElementAt(lastMouse);
            // A locked element can also be unlocked from its row, when the pointer is over no
            // element.
            if (!element)
                element = ElementOfRow(timeline_.FindRowAt(lastMouse));
            if (element)
                element->locked = !element->locked;
            handled = true;
            break;
        }
        default: break;
        }
    }
    const int32_t rowBefore = timeline_.selectedRow;
    // The timeline has to know about the brush before it gets the key. What it does with the key
    // does not change the returned value.
    timeline_.ownerHasBrush = GetBrush() != nullptr;
    timeline_.OnKeyDown(key);
    FollowSelectedRow(rowBefore);
    return handled;
}

// --- Pointer -------------------------------------------------------------------------------

void UICutsceneEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    // The order decides who gets a press: the brush, then the timeline panel, then the elements in
    // the view, so a press on the panel never picks an element behind it.
    if (PressTakenByBrush(button, position))
        return;
    if (InTimelinePanel(position)) {
        // A right press in the panel stops here even when it hits no row, so the timeline does not
        // get it.
        if (button == 1) {
            if (UICutsceneElement* element = ElementOfRow(timeline_.FindRowAt(position)))
                AskDelete(element);
            return;
        }
        const int32_t rowBefore = timeline_.selectedRow;
        timeline_.OnMouseDown(button, position);
        FollowSelectedRow(rowBefore);
        return;
    }
    UICutsceneElement* element = entry_->FindElementAt(position);
    if (!element)
        return;
    if (button == 1) {
        AskDelete(element);
        return;
    }
    currentElement = element;
    timeline_.SelectRowByName(element->name);
}

} // namespace cutscene
