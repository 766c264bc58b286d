#pragma once
// The editor that a particle cutscene entry opens: a plugin of the editor
// framework without a host, over the entry, with the frame timeline
// (cutscene_timeline_editor.h) under it, one row per group. N makes a
// group ("GROUP_1", "GROUP_2", ... for the program run); a left press on a
// group in the scene makes it current, a right press asks "Delete Particle
// Group?" and deletes it on yes. Keys 1 to 5 and F start the group brushes
// (particle_brushes.h), which write keys of the current group's tracks at
// the timeline's current frame; M logs the texture memory. Every change of
// the timeline's frame seeks the entry there. F9 and F10 save and load the
// entry in the folder "cutscenes". The entry hands it its frame and input;
// while the left button is held the press repeats every frame for the
// brushes that record. Main thread only.
#include <cstdint>
#include <string>

#include "editor/cutscene/timeline_entry_editor.h"
#include "engine/math/vector.h"

namespace cutscene {

class ParticleCutsceneGroup;
class ParticleSystem;

class ParticleEditor : public TimelineEntryEditor {
public:
    static constexpr const char* kDeleteQuestion = "Delete Particle Group?";
    static constexpr int32_t kNewGroupKey = 'N';
    static constexpr int32_t kTextureMemoryKey = 'M';

    explicit ParticleEditor(ParticleSystem* system);
    ~ParticleEditor() override;

    // --- What the entry hands over -------------------------------------------
    void Tick(float dt) override;
    void Render(const math::Vec2& view, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    void OnMouseDown(int32_t button, const math::Vec2& position) override;
    void OnEntryCleared() override { OnSystemCleared(); }
    void OnEntryLoaded() override { AttachSystem(); }

    // Rows for the system's groups, the first group current.
    void AttachSystem();
    // The system dropped its groups: rows, current group, brush and an
    // open question go.
    void OnSystemCleared();
    void NewGroup();
    void DeleteCurrentGroup();
    // The screen point in the entry's scene.
    math::Vec2 ToScenePoint(const math::Vec2& screen) const;

    ParticleSystem* GetSystem() const { return system_; }

    ParticleCutsceneGroup* currentGroup = nullptr; // of the system; null for none

private:
    static void OnFrameChanged(int32_t frame, void* editor);
    // The question's yes: the group, when the system still holds it.
    void DeleteGroup(ParticleCutsceneGroup* group);
    bool HasGroup(const ParticleCutsceneGroup* group) const;

    ParticleSystem* system_; // not owned: the entry owns the editor
};

} // namespace cutscene
