#pragma once
// The particle cutscene entry ("PartCutscene"): groups of recycled
// particles (particle_cutscene_group.h) whose emitters, shapes, colours and
// textures are keyed frame by frame, read from and written to a cutscene
// file, with the particle cutscene editor opened on it. The file:
//
//   ParticleCutscene =
//   {
//      Settings = { Looping = false, NativeWidth = 1366, NativeHeight = 768 },
//      Particles = { { Name = "sparks", MaxC = 100, ... }, ... },
//   }
//
// Vec2 key values are authored for the file's native size (the screen size
// when it was written) and scaled to the screen when read. The groups'
// timelines move with the entry's time while it is neither paused nor
// being edited; their particles fly on every tick regardless.
//
// Without an editor open the keys L, P and R toggle looping, toggle the
// pause and go back to time 0. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/cutscene/vfx_entry.h"

namespace cutscene {

class EntryEditor;

class ParticleSystem : public VFXEntry {
public:
    static constexpr const char* kKind = "PartCutscene";
    // Groups a file may hold; more are left out with a log line.
    static constexpr int32_t kMaxGroups = 32;

    static void Register(VFXEntryFactory& factory);

    ParticleSystem();
    ~ParticleSystem() override;

    // Drops every group; time 0, looping set.
    bool Clear() override;
    // The timelines advance unless paused or edited (force advances them
    // anyway); the particles always move.
    void Tick(float dt, bool force) override;
    void Render(const math::Vec2& position, float scale) override;
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Write(script::WriteLua& writer) override;
    // False when the file has no ParticleCutscene table.
    bool Read(luaplus::State& state) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnMouseUp(int32_t button, const math::Vec2& position) override;
    void OnClick(int32_t button, const math::Vec2& position) override;
    void OnMouseMove(const math::Vec2& position, const math::Vec2& delta) override;
    void OnWheel(int32_t delta) override;
    void OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    // Every group's timeline restarts at the frame of the time.
    void SetTime(float seconds) override;
    bool IsEditing() const override { return editor_ != nullptr; }
    void ToggleEditor() override;
    void Restart() override {}
    void Stop() override {}
    void ResetState() override;
    void Unload() override {}
    void Rewind() override;
    bool HitTest(const math::Vec2&, bool) override { return false; }
    void GetKindName(std::string& out) const override { out = kKind; }
    // Every group's keys at the frame, the time left as it is.
    virtual void GoToFrame(int32_t frame);

    // --- For the editor ----------------------------------------------------
    // The first group whose source holds the point; null when none does.
    ParticleCutsceneGroup* FindGroupAt(const math::Vec2& point) const;
    // Deletes the group.
    void RemoveGroup(ParticleCutsceneGroup* group);
    // Appends the group; the answer is the group.
    ParticleCutsceneGroup* AddGroup(std::unique_ptr<ParticleCutsceneGroup> group);
    const std::vector<std::unique_ptr<ParticleCutsceneGroup>>& Groups() const { return groups_; }
    EntryEditor* GetEditor() const { return editor_.get(); }

    // Screen fractions the groups' emitter offsets count from.
    math::Vec2 position{0.5f, 0.5f};

private:
    std::unique_ptr<EntryEditor> editor_;
    std::vector<std::unique_ptr<ParticleCutsceneGroup>> groups_;
};

} // namespace cutscene
