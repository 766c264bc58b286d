#include "hom/items/engine_kinds/character_kinds.h"

#include "engine/cutscene/cutscene_character.h"

namespace hom {

namespace {

// The item's image names the character's animation; a click on the
// character is the item event, which asks the item to run the clicked
// animation's OnClick action when it names one.
class CutsceneSceneCharacter : public SceneCharacter {
public:
    CutsceneSceneCharacter() : character_(nullptr) {}
    ~CutsceneSceneCharacter() override { character_.GetNotifyEvent(kClicked).Unsubscribe(this); }

    void Load(const std::string& name) override { character_.Load(name); }
    void SetImage(const std::string& name) override { character_.SetAnimation(name); }
    void Update(float dt) override { character_.Update(dt); }
    math::Vec2 GetSize() const override { return character_.size; }

    void Draw(const math::Vec2& at, const math::Vec2& offset, float scale) override
    {
        character_.SetPosition(at);
        character_.Render(offset, scale);
    }

    bool HitTest(const math::Vec2& point) override { return character_.HitTest(point); }
    void Click(const math::Vec2&) override { character_.OnClick(); }

    void SetItemEventCallback(ItemEventCallback callback, void* user) override
    {
        callback_ = callback;
        user_ = user;
        character_.GetNotifyEvent(kClicked).Subscribe(this, &OnClicked, nullptr);
    }

    void* Object() override { return &character_; }

private:
    static constexpr int32_t kClicked = cutscene::CutsceneCharacter::kClicked;

    static void OnClicked(cutscene::CharAnim* clicked, void* subscriber, void*)
    {
        auto* self = static_cast<CutsceneSceneCharacter*>(subscriber);
        if (self->callback_ && clicked)
            self->callback_(self->user_, clicked->OnClick, !clicked->OnClick.empty());
    }

    cutscene::CutsceneCharacter character_;
    ItemEventCallback callback_ = nullptr;
    void* user_ = nullptr;
};

} // namespace

SceneCharacter* CreateCutsceneCharacter() { return new CutsceneSceneCharacter(); }

} // namespace hom
