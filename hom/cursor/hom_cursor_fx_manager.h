#pragma once
// The pointer's particle trails: the window cursor's effect, made by the
// policy object once the cursor effect table has rows. The current cursor's
// name picks the table row; the effect of that row is current, and the one
// it replaced is kept, no longer generating, until its particles have died.
// Each frame the manager turns the left button's edges and the pointer's
// moves into the current effect's press, release and move calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/window_cursor_fx.h"
#include "engine/math/vector.h"

namespace part2d {
class Part2DCache;
}

namespace hom {

struct CursorFXInfo;
class CursorFXData;
class HOMCursorFXManager;

// One effect of the table's row, driven by the manager.
class HOMCursorFXObj {
public:
    HOMCursorFXObj(HOMCursorFXManager& owner, const CursorFXInfo& row) : manager(owner), info(row) {}
    virtual ~HOMCursorFXObj() = default;
    HOMCursorFXObj(const HOMCursorFXObj&) = delete;
    HOMCursorFXObj& operator=(const HOMCursorFXObj&) = delete;

    virtual void Update(float dt, bool generate) = 0;
    virtual void Render() = 0;
    virtual bool IsFinished() const = 0;
    virtual void OnStart() = 0;
    virtual void OnPress(float dt, const math::Vec2& at) = 0;
    virtual void OnRelease(float dt, const math::Vec2& at) = 0;
    virtual void OnMove(float dt, const math::Vec2& from, const math::Vec2& to, bool pressed) = 0;
    virtual void OnStop() = 0;

    HOMCursorFXManager& manager;
    const CursorFXInfo& info;
};

class HOMCursorFXManager : public WindowCursorFX {
public:
    // Squared move, in screen fractions, below which the pointer is still.
    static constexpr float kStillDistance2 = 0.00001f;

    // Over the program's table and particle cache unless given others.
    HOMCursorFXManager();
    HOMCursorFXManager(const CursorFXData& table, part2d::Part2DCache& cache);
    ~HOMCursorFXManager() override;

    // --- WindowCursorFX --------------------------------------------------------
    // The pointer's place and an unpressed button become the previous ones.
    void Attach() override;
    void Tick(float dt, bool visible) override;
    // The retired effects, then the current one, when visible.
    void DrawBefore(bool visible) override;
    // Every effect goes at once.
    void Detach() override;
    // A name without a row leaves the current effect running; the current
    // row's name changes nothing.
    void SetEffect(const std::string& name) override;

    // A new effect for the row (games may make other kinds).
    virtual HOMCursorFXObj* CreateEffect(const CursorFXInfo& row);

    HOMCursorFXObj* Current() const { return current_.get(); }
    size_t RetiredCount() const { return retired_.size(); }
    part2d::Part2DCache& Cache() const { return cache_; }

    math::Vec2 previousPosition{0.0f, 0.0f};
    bool previousDown = false;

private:
    const CursorFXData& table_;
    part2d::Part2DCache& cache_;
    std::unique_ptr<HOMCursorFXObj> current_;
    std::vector<std::unique_ptr<HOMCursorFXObj>> retired_;
};

} // namespace hom
