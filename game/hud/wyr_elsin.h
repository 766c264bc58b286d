#pragma once
// The game's companion creature by the hint button: the engine's creature
// whose head turns toward the pointer while it idles. The head is the part
// "Bip01 head1" of its animations, with "Bip01 head02" turned along when
// the animation has it; an animation without the first idles untracked.
// Main thread only.
#include "engine/math/angles.h"
#include "engine/math/vector.h"
#include "engine/pet/pet.h"

class WyrElsin : public pet::Pet {
public:
    // The class key of the companion table.
    static constexpr const char* kClassKey = "elsin";
    static constexpr const char* kHeadBone = "Bip01 head1";
    static constexpr const char* kSecondHeadBone = "Bip01 head02";
    static constexpr float kTurnSpeed = 180.0f; // degrees per second

    // Makes the creatures of the class key from now on; the first
    // registration of a key stays, so calling it again changes nothing.
    static void Register();

    // The head's angle for a pointer seen from the head: straight ahead
    // (0) when the pointer is very close or far away, -15 for a pointer to
    // the left, 10 or sliding toward 10 on the other side.
    static float HeadTargetAngle(const math::Vec2& head, const math::Vec2& pointer);

    explicit WyrElsin(const pet::PetInfo* info);
    ~WyrElsin() override;

    void Render(const math::Vec2& offset, float scale) override;
    void Update(float dt) override;

    // Turning it off straightens the head at once.
    void SetHeadTracking(bool on);
    bool IsHeadTracking() const { return headTracking; }
    const math::Rotator& HeadTurn() const { return headTurn; }

private:
    void SetHeadRotation(float degrees);

    math::Rotator headTurn{0.0f, 0.0f, kTurnSpeed, 0};
    bool headTracking = false;
};
