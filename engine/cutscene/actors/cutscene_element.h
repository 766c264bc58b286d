#pragma once
// The common base of what actor cutscenes and dialogs move about the
// screen: the sprite-layered character, the skeletal biped, the decal (and,
// through the interface's own base, the hidden-object layer's room-item
// proxy). It holds the transform and look that cutscene frames set
// (position, scale, speed, sort key, alpha, mirroring, talk flag) and the
// operations every element answers; the position and alpha are the
// interface base's own fields. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/effect_entries.h"

namespace cutscene {

class CutsceneElement : public ui::CutsceneElement {
public:
    enum Kind : int32_t { kCharacter = 0, kBiped = 1, kDecal = 2, kUnknown = 4 };

    // The sort key starts at the number of elements made before this one,
    // so elements sort in creation order until frames set their keys.
    explicit CutsceneElement(ui::ActorCutscene* owner);
    ~CutsceneElement() override = default;

    // --- In slot order -----------------------------------------------------
    void Update(float dt) override = 0;
    // Drawn at (position - origin) * viewScale.
    void Render(const math::Vec2& origin, float viewScale) override = 0;
    // Binds the element to its data by name.
    virtual void Load(const std::string& name) = 0;
    bool HitTest(const math::Vec2& /*point*/) override { return false; }
    // The object belongs to someone else: the cutscene neither updates nor
    // deletes it.
    virtual bool IsExternal() const { return false; }
    void SetAnimation(const std::string& name) override = 0;
    virtual void SetScale(float value) { scale = value; }
    void SetPosition(const math::Vec2& value) override { position = value; }
    virtual void SetFlipped(bool value) { mirrored = value; }
    virtual void SetSpeed(float value) { speed = value; }
    void SetAlpha(float value) override { alpha = value; }
    virtual void SetSort(float value) { sortKey = value; }
    // Called by the kind when its animation has run out.
    virtual void OnAnimationFinished() {}
    virtual void SetTalkFlag(bool on) { talkFlag = on; }
    virtual void Talk(bool on) { SetTalkFlag(on); }
    virtual bool CanTalk() const { return false; }
    virtual void SetPartVisible(const std::string& /*part*/, bool /*visible*/) {}
    virtual bool IsPartVisible(const std::string& /*part*/) const { return true; }
    // `part` may be null; a kind that hits a part writes its name there.
    virtual bool HitTestPart(const math::Vec2& /*point*/, std::string* /*part*/) { return false; }
    virtual void ReloadImages() {}

    // --- The interface's names for the operations above ---------------------
    void SetTarget(const std::string& target) override { Load(target); }
    bool IsSelfUpdating() const override { return IsExternal(); }
    void SetSortOrder(int32_t value) override
    {
        ui::CutsceneElement::SetSortOrder(value);
        SetSort(static_cast<float>(value));
    }

    int32_t kind = kUnknown;
    std::string name;
    // The drawn extent, kept by the kind while updating and drawing.
    math::Vec2 size{0.0f, 0.0f};
    float scale = 1.0f;
    // Multiplies the frame time of the element's own animation.
    float speed = 1.0f;
    float sortKey = 0.0f;
    bool mirrored = false;
    // Animation progress as the actor cutscene's animation wait reads it.
    int32_t frame = 0;
    int32_t frameCount = 0;
    bool talkFlag = false;
};

// The level of the voice line now playing, for lip-synced mouths; -1 when
// no voice player is current.
float CurrentVoiceLevel();

} // namespace cutscene
