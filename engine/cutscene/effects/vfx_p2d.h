#pragma once
// The 2D particle emitter entry ("P2DVFX"): one 2D particle system and one
// emitter that makes every group of it emit inside a rectangle, either
// continuously or in bursts. The file holds the system's own tables, as a
// .p2d file has them, followed by one table:
//
//   VFXP2DEmitter =
//   {
//      Type = "continuous",    -- "follow", "burst" or "continuous" (case
//                              -- ignored); any other name is kept as
//                              -- "unknown" and emits as continuous does
//      GenTimeLim = 2.0,       -- seconds between emissions; below 0: none
//      GenMin = { x, y },      -- the rectangle, from the system's position
//      GenMax = { x, y },
//   }
//
// A new entry, and a file without that table, has a continuous emitter
// with a period of 0.01 s and an empty rectangle; a table without
// GenTimeLim gives 2 s. A period of 0 emits once per tick. "E" steps the
// emitter type: follow -> burst (2 s) -> continuous (0.01 s) -> follow.
// Speed, pause and forced ticks play no part: the entry never ends.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/cutscene/vfx_entry.h"

namespace luaplus {
class Value;
}
namespace part2d {
class Part2DEmitter;
class Part2DSystem;
} // namespace part2d

namespace cutscene {

class EntryEditor;

class VFXP2D : public VFXEntry {
public:
    static constexpr const char* kKind = "P2DVFX";
    static constexpr const char* kEmitterTable = "VFXP2DEmitter";
    // The period a new emitter has, and the one a file without it gives.
    static constexpr float kNewPeriod = 0.01f;
    static constexpr float kFilePeriod = 2.0f;
    // The key that steps the emitter type (its virtual-key number).
    static constexpr int32_t kCycleKey = 'E';

    static void Register(VFXEntryFactory& factory);

    // "follow", "burst", "continuous", else "unknown".
    static const char* TypeName(int32_t type);
    // The code of a name (case ignored); 4 for a name of no type.
    static int32_t TypeOfName(const std::string& name);

    VFXP2D();
    ~VFXP2D() override;

    // An empty system and a new continuous emitter on it; the editor goes.
    bool Clear() override;
    // With an editor open only the editor; otherwise the system, then the
    // emitter, whose type is shown as a line of queued text.
    void Tick(float dt, bool force) override;
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2&, float) override {}
    // False without a system or when the writer failed.
    bool Write(script::WriteLua& writer) override;
    // False without a system or an emitter.
    bool Read(luaplus::State& state) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnWheel(int32_t delta) override;
    // Forwarded to an open editor; otherwise "E" steps the emitter type.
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

    // follow -> burst (period 2 s) -> continuous (period 0.01 s) -> follow
    // (period kept); another code stays as it is.
    void CycleEmitterType();

    part2d::Part2DSystem* GetSystem() const { return system_.get(); }
    part2d::Part2DEmitter* GetEmitter() const { return emitter_.get(); }
    EntryEditor* GetEditor() const { return editor_.get(); }

private:
    void ReadEmitter(const luaplus::Value& table);

    std::unique_ptr<EntryEditor> editor_;
    std::unique_ptr<part2d::Part2DSystem> system_;
    std::unique_ptr<part2d::Part2DEmitter> emitter_;
};

} // namespace cutscene
