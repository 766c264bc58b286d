#pragma once
// The interface cutscene ("uianim", kind name "UIAnim"): pictures of the
// widgets of one panel, each moved, sized, turned and tinted by the
// timeline of an element (ui_cutscene_element.h). Panels play these as
// their intro and exit effects. The file holds one table:
//
//   UICutscene =
//   {
//      Settings = { UIFile = "ui/settings.ui", NativeWidth = 1366, NativeHeight = 768 },
//      Elements = { { Name = "frame", Widget = "Frame", WithChildren = true, Timeline = { ... } }, ... },
//   }
//
// The panel is kept hidden; the pictures are taken into the texture atlas
// (ui_cutscene_holder.h). Vec2 keys are authored for the native size
// (default: the current screen) and scaled to the screen when read. The
// cutscene lasts until the last key of its elements; it is loaded paused
// and runs once started. It needs render targets: without them it reads
// nothing and draws nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/effects/ui_cutscene_element.h"
#include "engine/cutscene/vfx_entry.h"

namespace cutscene {

class FileKeyBudget;

class EntryEditor;
class UICutsceneHolder;

class UICutscene : public VFXEntry {
public:
    static constexpr const char* kKey = "uianim";
    static constexpr const char* kKind = "UIAnim";
    static constexpr const char* kLogSource = "ui_cutscene";
    // Elements a file may hold; the rest are left out with a log line.
    static constexpr int32_t kMaxElements = 256;
    // Native sizes outside 1..this many pixels are refused.
    static constexpr int32_t kMaxNativeSize = 100000;
    // Keys with effect while no editor is open (virtual-key numbers).
    static constexpr int32_t kLoopKey = 'L';
    static constexpr int32_t kPauseKey = 'P';
    static constexpr int32_t kRestartKey = 'R';

    static void Register(VFXEntryFactory& factory);

    UICutscene();
    ~UICutscene() override;

    // Deletes the elements (their pictures go back), then time 0, paused
    // and looping, and no frames.
    bool Clear() override;
    // The atlas first; then, when forced or while no editor is open and it
    // is not paused, the time and the elements advance.
    void Tick(float dt, bool force) override;
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Write(script::WriteLua& writer) override;
    // False, logged, without render targets or without a UICutscene table.
    bool Read(luaplus::State& state) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnWheel(int32_t delta) override;
    // To an open editor; otherwise "L" loops, "P" pauses, "R" restarts.
    void OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    void SetTime(float seconds) override;
    bool IsEditing() const override { return editor_ != nullptr; }
    void ToggleEditor() override;
    void Refresh() override;
    void Restart() override { SetTime(0.0f); }
    // The pictures go back to the atlas.
    void Stop() override;
    // The run-time flags as loaded; the pictures are taken again (the
    // panel too, after an Unload).
    void ResetState() override;
    // The pictures go back and the panel is let go.
    void Unload() override;
    void Rewind() override;
    bool HitTest(const math::Vec2&, bool) override { return false; }
    void GetKindName(std::string& out) const override { out = kKind; }
    // A panel's intro or exit: played from the start, not paused.
    void Start() override;

    // --- Added by this kind ------------------------------------------------
    virtual void GoToFrame(int32_t frame);
    // Time 0; the frame count is the last key frame of every element.
    virtual void UpdateFrameCount();

    // A new holder on the panel of the file; every element takes its
    // picture again.
    void SetUIFile(const std::string& file);
    // The holder saw the panel or one of its widgets destroyed.
    void OnPanelWidgetDestroyed();

    // For the editor.
    UICutsceneElement* FindElementAt(const math::Vec2& point) const;
    UICutsceneElement* FindElementByName(const std::string& name) const;
    UICutsceneElement* FindElementByTimeline(const CutsceneTimeline* timeline) const;
    void RemoveElement(UICutsceneElement* element);
    // Appended to the list; answers the element.
    UICutsceneElement* AddElement(std::unique_ptr<UICutsceneElement> element);
    // The list in the order of the names, each name keeping the first
    // element that bears it; the others are deleted.
    void OrderElements(const std::vector<std::string>& names);

    UICutsceneHolder* GetHolder() const { return holder_.get(); }
    const std::vector<std::unique_ptr<UICutsceneElement>>& Elements() const { return elements_; }
    EntryEditor* GetEditor() const { return editor_.get(); }

    bool showPanel = true;      // the editor view draws the panel behind
    bool zoomedPreview = false; // the editor view shows everything at half size
    // While the file is read: the keys its elements may still take.
    FileKeyBudget* readingKeys = nullptr;

private:
    void ReadSettings(const luaplus::Value& settings);

    std::unique_ptr<EntryEditor> editor_;
    std::vector<std::unique_ptr<UICutsceneElement>> elements_;
    std::unique_ptr<UICutsceneHolder> holder_;
    std::string uiFile_; // the panel's file, to take it again after an Unload
};

} // namespace cutscene
