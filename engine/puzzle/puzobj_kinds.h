#pragma once
// The five kinds of puzzle piece, by factory key:
//   "pivot"  turns about its centre with the pointer, snaps to SnapAngle
//            steps when let go; correct within a degree of TargetRotation.
//   "pickup" is dragged, and glides into a linked volume it is let go near.
//   "swap"   is dragged; let go, it takes the nearest linked volume as its
//            home, sends the pieces there to its old one, and glides home.
//   "slider" moves along its path toward the point nearest the pointer.
//   "spin"   turns with the pointer and spins on, slowed by friction; it is
//            never correct.
// Pickup, swap and slider are correct when a volume marked correct holds
// all four corners.
#include <cstdint>

#include "engine/puzzle/puzobj_base.h"

namespace puzzle {

class PuzObjPivot : public PuzObjBase {
public:
    static constexpr float kTurnSpeed = 4800.0f;
    static constexpr float kSnapSpeed = 200.0f;
    // The squared pointer travel that starts a turn.
    static constexpr float kTurnThreshold = 0.001f;
    static constexpr float kTolerance = 1.0f;

    using PuzObjBase::PuzObjBase;
    void Update(float dt) override;
    void RenderDebug(const math::Vec2& view, float zoom) override;
    // Within a degree of the target, the short way round.
    bool IsCorrect() override;
    // Turns toward the target at the snap speed.
    bool Solve() override;
    bool UsesVolumes() override { return false; }
    bool IsPivot() override { return true; }
    void SaveExtra(script::WriteLua& writer) override;
    void LoadExtra(const luaplus::Value& table) override;

    float targetRotation = 0.0f;
    float initialRotation = 0.0f;
    float snapAngle = 90.0f;
    math::Vec2 grabPoint{0.0f, 0.0f};
    math::Vec2 lastPointer{0.0f, 0.0f};
    bool turning = false;
};

class PuzObjPickup : public PuzObjBase {
public:
    // Screen units per second.
    static constexpr float kGlideSpeed = 2.0f;

    using PuzObjBase::PuzObjBase;
    void Update(float dt) override;
    bool IsCorrect() override;
    bool Solve() override;

    bool dragging = false;
    math::Vec2 grabOffset{0.0f, 0.0f};

protected:
    // What the piece does while it is not held: glide into the nearest
    // volume within the snap distance.
    virtual void Rest(float dt);
    void GlideToward(const math::Vec2& target, float dt);
};

class PuzObjSwap : public PuzObjPickup {
public:
    using PuzObjPickup::PuzObjPickup;
    bool Solve() override;
    void RemoveVolume(PuzzleVolume* volume) override;
    void MoveToVolume(PuzzleVolume* volume) override { AssignHome(volume); }

    // The volume becomes home; null and the current home are ignored.
    void AssignHome(PuzzleVolume* volume);

    // Not owned.
    PuzzleVolume* home = nullptr;

protected:
    // Takes the nearest volume as its home when let go there, and glides home.
    void Rest(float dt) override;
};

class PuzObjSlider : public PuzObjBase {
public:
    // Cached points are weighted by these per axis when the nearest is looked for.
    static constexpr float kWeightX = 1.0f;
    static constexpr float kWeightY = 0.1f;

    using PuzObjBase::PuzObjBase;
    void Update(float dt) override;
    void RenderDebug(const math::Vec2& view, float zoom) override;
    bool IsCorrect() override;
    bool UsesPath() override { return true; }
    void SetPath(PuzzlePath* newPath, const math::Vec2& point) override;
    void OnPathRemoved(PuzzlePath* removed) override;
    void SaveExtra(script::WriteLua& writer) override;
    void LoadExtra(const luaplus::Value& table) override;

    // The place along the path (0 to 1) nearest the point; 0 without a path.
    float NearestT(const math::Vec2& point) const;
    math::Vec2 PointAt(float at) const;

    PuzzlePath* path = nullptr; // not owned
    float t = 0.0f;
    float targetT = 0.0f;
    float followSpeed = 1.0f;
    bool snapBackToStart = false;
    float snapSpeed = 0.0f;
};

class PuzObjSpin : public PuzObjBase {
public:
    static constexpr int32_t kSamples = 10;
    // Degrees the target runs ahead of a spinning piece.
    static constexpr float kLead = 15.70795f;

    using PuzObjBase::PuzObjBase;
    void Update(float dt) override;
    bool UsesVolumes() override { return false; }
    void SaveExtra(script::WriteLua& writer) override;
    void LoadExtra(const luaplus::Value& table) override;

    math::Vec2 lastPointer{0.0f, 0.0f};
    bool holding = false;
    float friction = 0.01f;
    float direction = 0.0f;
    bool released = false;
    float samples[kSamples] = {};
    int32_t sampleIndex = 0;
    int32_t sampleCount = 0;
};

} // namespace puzzle
