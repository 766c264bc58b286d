#pragma once
// A character of the character files drawn as a cutscene element: it plays
// one named animation at a time, made of layers of sprite frames (or, for
// biped characters, one of the animation's skeletal animations), starts a
// random "Idle" animation whenever none plays, talks with a random "Talk"
// animation or with lip-synced mouth layers that follow the voice line now
// playing, and reacts to clicks. Two observer lists hear of it: list 0 of
// every animation that has run out, list 1 of every click (with the
// animation clicked, null when none played).
//
// The playback state of an animation's layers lives in the shared character
// record (character_data.h). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/actors/cutscene_element.h"
#include "engine/num/notify_event.h"

namespace bones {
class Biped;
}

namespace cutscene {

class CutsceneCharacter : public CutsceneElement {
public:
    enum Event : int32_t { kFinished = 0, kClicked = 1 };

    explicit CutsceneCharacter(ui::ActorCutscene* owner);
    ~CutsceneCharacter() override;

    // List 1 for index 1, list 0 for any other index.
    num::NotifyEvent<CharAnim>& GetNotifyEvent(int32_t index);

    void Update(float dt) override;
    void Render(const math::Vec2& origin, float viewScale) override;
    // Binds to the record of that name (none: the character stays unloaded);
    // the next update starts an idle animation.
    void Load(const std::string& name) override;
    // Pixel-precise over every layer, visible or not.
    bool HitTest(const math::Vec2& point) override;
    // An unknown name changes nothing.
    void SetAnimation(const std::string& name) override;
    // Chooses what follows: a talk animation while talking, `NextAnim`, a
    // restart while the talk flag is set, or an idle one.
    void OnAnimationFinished() override;
    void Talk(bool on) override;
    // The record's "Talk" set has a member.
    bool CanTalk() const override;
    void SetPartVisible(const std::string& part, bool visible) override;
    bool IsPartVisible(const std::string& part) const override;
    bool HitTestPart(const math::Vec2& point, std::string* part) override;
    void ReloadImages() override;
    // Tells the clicked list, then switches to the animation's `OnClickAnim`.
    virtual void OnClick();

    // Made by Load for characters whose record says IsBiped; else null.
    bones::Biped* GetBiped() const { return biped_.get(); }

    CharData* data = nullptr;   // the set's record, not owned
    CharAnim* current = nullptr; // an animation of the record, not owned
    bool talking = false;
    bool hasLipSync = false;

private:
    // The biped plays the current animation (the animation lists biped
    // animations and the character has a biped).
    bool PlaysBiped() const;
    void UpdateLayers(float dt);
    // Shows the layer's frame at its frame index.
    static void ShowFrame(CharLayer& layer);
    // The first layer of the current animation with that part name.
    CharLayer* FindPart(const std::string& part) const;

    num::NotifyEvent<CharAnim> events_[2];
    // Declared after the lists: destroyed before them.
    std::unique_ptr<bones::Biped> biped_;
    // Counts SetAnimation calls, so that a change made by a listener of
    // the finished list is not overridden afterwards.
    uint32_t animationChanges_ = 0;
};

} // namespace cutscene
