/*
 * Wraps a cutscene character for use as a room item and turns its notify events into plain
 * callbacks. Clicks go to the single item callback, finished animations to any number of watchers.
 * The adapter subscribes under its own address for clicks and under each listener's address for
 * finished animations, and the same address is needed to unsubscribe.
 */
#include "hom/items/engine_kinds/character_kinds.h"

#include <map>

#include "engine/cutscene/actors/cutscene_character.h"

namespace hom {

namespace {

// The item's image names the character's animation; a click on the
// character is the item event, which asks the item to run the clicked
// animation's OnClick action when it names one; watchers hear of every
// animation that has run out.
class CutsceneSceneCharacter : public SceneCharacter {
public:
    CutsceneSceneCharacter() : character_(nullptr) {}
    ~CutsceneSceneCharacter() override
    {
        // The subscriptions hold plain pointers, so they are removed before the object goes.
        // character_ is still intact here, since members are destroyed after the destructor body.
        character_.GetNotifyEvent(kClicked).Unsubscribe(this);
        for (const auto& [listener, callback] : watchers_)
            character_.GetNotifyEvent(kFinished).Unsubscribe(listener);
    }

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
        // Here the adapter itself is the subscriber. In WatchFinished the listener is the
        // subscriber and the adapter travels as the extra argument, so OnFinished can reach
        // watchers_.
        character_.GetNotifyEvent(kClicked).Subscribe(this, &OnClicked, nullptr);
    }

    void* Object() override { return &character_; }

    bool WatchFinished(void* listener, FinishedCallback callback) override
    {
        if (!listener || !callback)
            return false;
        // Watching again with the same listener replaces its callback, as the map holds one per
        // listener.
        watchers_[listener] = callback;
        character_.GetNotifyEvent(kFinished).Subscribe(listener, &OnFinished, this);
        return true;
    }

    void UnwatchFinished(void* listener) override
    {
        // erase returns 0 for a listener that is not being watched, and the event is then left
        // alone.
        if (watchers_.erase(listener))
            character_.GetNotifyEvent(kFinished).Unsubscribe(listener);
    }

private:
    static constexpr int32_t kClicked = cutscene::CutsceneCharacter::kClicked;
    static constexpr int32_t kFinished = cutscene::CutsceneCharacter::kFinished;

    static void OnFinished(cutscene::CharAnim*, void* listener, void* self)
    {
        const auto& watchers = static_cast<CutsceneSceneCharacter*>(self)->watchers_;
        // Only a listener still in the map is called. Nothing touches the map after the call, so a
        // callback may unwatch its own listener.
        if (const auto found = watchers.find(listener); found != watchers.end())
            found->second(listener);
    }

    static void OnClicked(cutscene::CharAnim* clicked, void* subscriber, void*)
    {
        auto* self = static_cast<CutsceneSceneCharacter*>(subscriber);
        // A clicked animation without an OnClick action is still reported, with an empty name and
        // run set to false.
        if (self->callback_ && clicked)
            self->callback_(self->user_, clicked->OnClick, !clicked->OnClick.empty());
    }

    cutscene::CutsceneCharacter character_;
    ItemEventCallback callback_ = nullptr;
    void* user_ = nullptr;
    std::map<void*, FinishedCallback> watchers_;
};

} // namespace

SceneCharacter* CreateCutsceneCharacter() { return new CutsceneSceneCharacter(); }

} // namespace hom
