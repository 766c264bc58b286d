#pragma once
// The editor that the snow entry opens: the editor framework over the
// entry, which saves and loads it through the file dialogs (F9, F10) in the
// folder "cutscenes" and hands it the framework's keys and pointer input.
// Main thread only.
#include <cstdint>

#include "editor/editor_main.h"
#include "engine/cutscene/entry_editor.h"

namespace cutscene {

class VFXSnowLayer;

class VFXSnowEditor : public editor::EditorMain, public EntryEditor {
public:
    // host: the editor that opened it, null when the entry did.
    VFXSnowEditor(editor::EditorMain* host, VFXSnowLayer* entry);

    void Tick(float dt) override { EditorMain::Tick(dt); }
    void Render(const math::Vec2& position, float scale) override { EditorMain::Render(position, scale); }
    bool OnKeyDown(int32_t key) override { return EditorMain::OnKeyDown(key); }
    void OnKeyHeld(int32_t key) override { EditorMain::OnKeyHeld(key); }
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnWheel(int32_t delta) override { EditorMain::OnWheel(delta); }
    bool TakesScreen() const override { return HasOpenPanel(); }
    void OnEntryCleared() override { SetBrush(nullptr); }

    VFXSnowLayer* GetEntry() const { return entry_; }
    editor::EditorMain* GetHost() const { return host_; }

private:
    editor::EditorMain* host_; // not owned
    VFXSnowLayer* entry_;      // not owned
};

} // namespace cutscene
