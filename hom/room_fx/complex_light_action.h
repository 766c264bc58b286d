#pragma once
// COMPLEX_LIGHT runs a light puzzle in its room (Var1: the puzzle in
// "infos/complex_lights.lua"): the room is darkened by a "lightscene" room
// effect, and lights come on over chosen items as their conditions hold
// (a keyword expression, or the item being visible), optionally with a
// cursor of the puzzle's own. Once its end keyword holds, the darkness
// fades away over FadeOutTime and the action finishes.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "hom/actions/core/hom_action.h"

namespace vfx {
class VFXLightScene;
class VFXLightObj;
} // namespace vfx

namespace hom {

class HOMRoomFX;

struct ComplexLightEntry {
    vfx::VFXLightObj* Light = nullptr; // owned by the scene
    HOMItem* Item = nullptr;
    std::string Keyword;
    std::string Image;
};

class HOMComplexLight : public HOMAction {
public:
    HOMComplexLight(HOMItem* item, ActionInfo* row, HOMRoom* room);
    ~HOMComplexLight() override;

    void Execute() override;
    // The puzzle's own step; the base's timers do not run, so the action
    // ends only when it sets done.
    void Tick(float dt) override;
    bool OnComplete() override;
    bool IsBlocking() const override { return false; }
    bool IsSourceDriven() const override { return true; }

    std::vector<std::unique_ptr<ComplexLightEntry>> Lights;
    vfx::VFXLightScene* Scene = nullptr;
    std::string LightCursor;
    std::string KeywordDone;
    math::Counter FadeTimer;
    bool Fading = false;
    bool CursorSet = false;
    bool PersistentCursor = false;
    bool ToggleLights = false;

private:
    static void OnItemDeleted(HOMItem* item, void* self, void* user);
    static void OnRoomAcquired(HOMRoom* entered, void* self, void* user);

    bool Setup(const std::string& name);
    // The room effect still holds the scene.
    bool SceneAlive() const;
    bool Holds(const std::string& expression) const;
    void DropEntries();
    void RestoreCursor();

    HOMRoomFX* effect_ = nullptr;
};

// Registers COMPLEX_LIGHT with the action factory.
void RegisterComplexLightAction();

} // namespace hom
