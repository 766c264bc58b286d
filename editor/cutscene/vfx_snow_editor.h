#pragma once
// The editor that the snow entry opens: a plugin of the editor framework
// without a host, over the entry. Key 1 edits the layers
// (SnowEditLayerBrush), key 2 the wind (SnowEditWindBrush). F9 and F10
// save and load the entry in the folder "cutscenes"; the entry hands it its
// frame and input. Main thread only.
#include <cstdint>

#include "editor/editor_plugin.h"
#include "engine/cutscene/entry_editor.h"

namespace cutscene {

class VFXSnowLayer;

class VFXSnowEditor : public editor::EditorPlugin, public EntryEditor {
public:
    static constexpr int32_t kLayerKey = '1';
    static constexpr int32_t kWindKey = '2';

    // host: the editor that opened it, null when the entry did.
    VFXSnowEditor(editor::EditorMain* host, VFXSnowLayer* entry);
    ~VFXSnowEditor() override;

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
    // The brushes hold the old effect's layers: they go.
    void OnEntryCleared() override { SetBrush(nullptr); }

    // Empty: the framework's held-key counter is not restarted.
    void Activate() override {}

    VFXSnowLayer* GetEntry() const { return entry_; }
    // The left button went down over the scene and is not up again.
    bool IsLeftHeld() const { return leftHeld_; }

private:
    VFXSnowLayer* entry_; // not owned
    bool leftHeld_ = false;
};

} // namespace cutscene
