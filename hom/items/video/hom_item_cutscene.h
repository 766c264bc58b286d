#pragma once
// Two bridges between rooms and actor cutscenes. The "cutscene" item plays
// an actor cutscene ("cutscenes/<name>.lua") as a room item and answers its
// cues: with no target on itself, with the room's name through the room's
// named action lists, otherwise through the room item of that name. The
// cutscene element "roomitem" lets a cutscene drive an item of the current
// room as one of its actors: the actor's name is the item's, moves move the
// item, animations set its image and hit tests go to it. The cutscene item
// binds its elements to their items when it first plays after loading, so
// that items read after it in the room are found. The element forgets its item when the item leaves the
// room or dies, and its room when the room is released; the cutscene item
// whose cutscene made such elements deletes them with the cutscene.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/effect_entries.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemCutscene : public HOMItem {
public:
    explicit HOMItemCutscene(HOMRoom* room);
    ~HOMItemCutscene() override;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "cutscene"; }
    void* GetKindData() override { return cutscene.get(); }
    bool CountsForRoomBounds() override { return false; }

    // A cue of the cutscene.
    void OnCue(const std::string& action, const std::string& target);

    std::unique_ptr<ui::ActorCutscene> cutscene;

private:
    static void Cue(const std::string& action, const std::string& target, void* self);
    // Binds each room-item element without an item to the item of this
    // room named like its actor.
    void BindElements();

    bool elementsBound_ = false;
};

class HOMCutsceneItem : public ui::CutsceneElement {
public:
    explicit HOMCutsceneItem(ui::ActorCutscene* owner);
    ~HOMCutsceneItem() override;

    void Update(float dt) override;
    void Render(const math::Vec2&, float) override {}
    // Binds the item of that name and takes its position.
    void SetTarget(const std::string& name) override;
    // Moves the bound item there too.
    void SetPosition(const math::Vec2& value) override;
    bool HitTest(const math::Vec2& point) override;
    bool IsSelfUpdating() const override { return true; }
    void SetAnimation(const std::string& name) override;

    // The elements of a cutscene, for its owner to delete with it.
    static std::vector<HOMCutsceneItem*> OfCutscene(const ui::ActorCutscene* cutscene);

    HOMRoom* room = nullptr;
    HOMItem* item = nullptr;

private:
    static void OnRoomReleased(HOMRoom* released, void* self, void* user);
    static void OnItemGone(HOMItem* gone, void* self, void* user);
};

// Adds "roomitem" to the cutscene element kinds unless the key is taken.
void RegisterRoomItemElement();

} // namespace hom
