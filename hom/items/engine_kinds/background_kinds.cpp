/*
 * Lends scenes of the background scene cache to room items through the SceneBackground interface.
 * AcquireBackgroundScene takes a scene from the cache and wraps it, the wrapper passes calls on to
 * it, and deleting the wrapper returns the scene.
 */
#include "hom/items/engine_kinds/background_kinds.h"

#include <memory>

#include "engine/background/bg_scene.h"
#include "engine/background/bg_scene_cache.h"

namespace hom {

namespace {

// Pointer positions are screen fractions; the scene finds the element
// under them at its view and zoom.
class CachedBackground : public SceneBackground {
public:
    explicit CachedBackground(std::unique_ptr<background::BGScene> scene) : scene_(std::move(scene)) {}
    // Moves the scene back to the cache instead of letting the unique_ptr destroy it.
    ~CachedBackground() override { background::BGSceneCache::Get().Release(std::move(scene_)); }

    std::string GetName() const override { return scene_->GetPath(); }
    void Tick(float dt) override { scene_->Tick(dt); }
    void SetViewPos(const math::Vec2& offset) override { scene_->SetViewPos(offset); }
    void Render(float scale) override { scene_->Render(scale); }
    void RenderFront(float scale) override { scene_->RenderFront(scale); }
    bool HitTest(const math::Vec2& point) override { return scene_->PickElement(point) != nullptr; }
    void Click(const math::Vec2& point) override { scene_->ClickElement(point); }
    bool IsEditing() const override { return scene_->IsEditorOpen(); }
    void* Object() override { return scene_.get(); }

private:
    std::unique_ptr<background::BGScene> scene_;
};

} // namespace

SceneBackground* AcquireBackgroundScene(const std::string& file)
{
    std::unique_ptr<background::BGScene> scene = background::BGSceneCache::Get().Acquire(file);
    // The wrapper's methods use scene_ unchecked, so a scene that could not be acquired must never
    // be wrapped.
    return scene ? new CachedBackground(std::move(scene)) : nullptr;
}

// The virtual destructor does the actual return to the cache; a null pointer is harmless to
// delete.
void ReleaseBackgroundScene(SceneBackground* scene) { delete scene; }

} // namespace hom
