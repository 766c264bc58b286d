#pragma once
// The snow entry ("SnowVFX"): one engine snow effect (layers of falling
// flakes at different depths under one gusting wind) read from and written
// to a cutscene file, with the snow editor opened on it. The file holds one
// table:
//
//   SnowVFX =
//   {
//      Speed = 1.0,          -- held to 0..1, passed to every layer
//      PreInit = true,       -- layers start filled with flakes
//      WindDir = { x, y },   -- wind towards it, mean strength its length
//      WindRand = 0,         -- gusts turn by up to this share of 180 degrees
//      WindBaseForce = 0.1,  -- written for reference; follows from WindDir
//      Layers =
//      {
//         { Max = 100, Texture = "snow/flake.png", Distance = { 0.5, 1.0 } },
//      },
//   }
//
// Nothing is applied unless the table has Layers. A layer without a
// texture is skipped; Max below 1 gives the snow's default count; the
// distance range is put in order and each end held to 0.3..1.
// Speed, pause and forced ticks play no part: the snow never ends.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/cutscene/vfx_entry.h"

namespace vfx {
class VFXSnow;
}

namespace cutscene {

class EntryEditor;

class VFXSnowLayer : public VFXEntry {
public:
    static constexpr const char* kKind = "SnowVFX";
    // More layers or flakes per layer than a file could mean are cut to these.
    static constexpr int32_t kMaxLayers = 32;
    static constexpr int32_t kMaxFlakes = 20000;

    static void Register(VFXEntryFactory& factory);

    VFXSnowLayer();
    ~VFXSnowLayer() override;

    // An open editor stays open and is told the content went, since its
    // own load clears the entry while it runs.
    bool Clear() override;
    void Tick(float dt, bool force) override;
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2&, float) override {}
    // False when there is no snow effect or the writer failed.
    bool Write(script::WriteLua& writer) override;
    bool Read(luaplus::State& state) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnWheel(int32_t delta) override;
    void OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    void SetTime(float) override {}
    bool IsEditing() const override { return editor_ != nullptr; }
    void ToggleEditor() override;
    void Restart() override {}
    void Stop() override {}
    void ResetState() override {}
    void Unload() override {}
    void Rewind() override {}
    bool HitTest(const math::Vec2&, bool) override { return false; }
    void GetKindName(std::string& out) const override { out = kKind; }

    vfx::VFXSnow* GetSnow() const { return snow_.get(); }
    EntryEditor* GetEditor() const { return editor_.get(); }

private:
    std::unique_ptr<EntryEditor> editor_;
    std::unique_ptr<vfx::VFXSnow> snow_;
};

} // namespace cutscene
