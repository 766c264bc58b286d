#pragma once
// The simplest kind of cutscene element: one image or sprite set, drawn in
// the sprite's own colour. Main thread only.
#include <string>

#include "engine/cutscene/actors/cutscene_element.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace cutscene {

class CutsceneDecal : public CutsceneElement {
public:
    explicit CutsceneDecal(ui::ActorCutscene* owner);

    // A sprite whose picture is a plain image completes a cycle at every
    // update.
    void Update(float dt) override;
    // Alpha and mirroring are not applied.
    void Render(const math::Vec2& origin, float viewScale) override;
    // Both show the sprite or image of that name; an unknown name shows
    // nothing.
    void Load(const std::string& name) override;
    void SetAnimation(const std::string& name) override;
    void ReloadImages() override;

    ui::UISprite sprite;
};

} // namespace cutscene
