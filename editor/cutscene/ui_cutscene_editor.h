#pragma once
// The editor that an interface cutscene entry opens: a plugin of the
// editor framework without a host, over the entry, with the frame timeline
// (cutscene_timeline_editor.h) under it, one row per element. N makes an
// element ("GROUP_1", "GROUP_2", ... for the program run); X locks or
// unlocks the element under the pointer (a locked one cannot stay
// current and its row is greyed); a left press on an element makes it
// current, a right press on an element or on its row asks "Delete UI
// Group?" and deletes it on yes. S shows or hides the entry's panel behind
// the pictures, Z switches the half-size view. L, 1, 2 and 3 start the
// brushes (ui_cutscene_brushes.h): the panel to animate, the element's
// widget, place, size, rotation and sound, its colour keys, and the copy
// of another element's animation. Every change of the timeline's frame
// seeks the entry there. F9 and F10 save and load the entry in the folder
// "cutscenes". The entry hands it its frame and input. Main thread only.
#include <cstdint>
#include <string>

#include "editor/cutscene/timeline_entry_editor.h"
#include "engine/math/vector.h"

namespace cutscene {

class UICutscene;
class UICutsceneElement;

class UICutsceneEditor : public TimelineEntryEditor {
public:
    static constexpr const char* kDeleteQuestion = "Delete UI Group?";
    static constexpr int32_t kNewElementKey = 'N';
    static constexpr int32_t kShowPanelKey = 'S';
    static constexpr int32_t kZoomKey = 'Z';
    static constexpr int32_t kLockKey = 'X';

    explicit UICutsceneEditor(UICutscene* entry);
    ~UICutsceneEditor() override;

    // --- What the entry hands over -------------------------------------------
    void Tick(float dt) override;
    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    // The entry dropped its elements: rows, current element, brush and an
    // open question go.
    void OnEntryCleared() override;
    void OnEntryLoaded() override { AttachEntry(entry_); }

    // The entry becomes the edited one: a row per element, the first
    // element current.
    void AttachEntry(UICutscene* entry);
    void NewElement();
    void DeleteCurrentElement();
    // The selected row takes the current element's name.
    void RenameCurrentRow();

    UICutscene* GetEntry() const { return entry_; }

    UICutsceneElement* currentElement = nullptr; // of the entry; null for none

private:
    static void OnFrameChanged(int32_t frame, void* editor);
    // The current brush hears the frame.
    void TellBrushFrame(int32_t frame);
    // The question's yes: the element, when the entry still holds it.
    void DeleteElement(UICutsceneElement* element);
    bool HasElement(const UICutsceneElement* element) const;
    void AskDelete(UICutsceneElement* element);
    // The element named like the selected row, when the selection moved.
    void FollowSelectedRow(int32_t rowBefore);
    UICutsceneElement* ElementOfRow(const CutsceneTimelineEditor::Row* row) const;

    UICutscene* entry_; // not owned: the entry owns the editor
};

} // namespace cutscene
