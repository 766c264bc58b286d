/*
 * Drives the cursor's particle effects from the mouse state. SetEffect chooses the current effect,
 * Tick feeds it input and time, and DrawBefore renders it over the retired ones. Effects keep a
 * reference to their table row, so the table must outlive them.
 */
#include "hom/cursor/hom_cursor_fx_manager.h"

#include "engine/input/mouse.h"
#include "engine/part2d/part2d_cache.h"
#include "hom/cursor/hom_cursor_part2d.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

bool LeftButtonDown() { return input::Mouse::Instance().pointers[0].buttons[0].down; }

} // namespace

HOMCursorFXManager::HOMCursorFXManager() : HOMCursorFXManager(CursorFXData::Get(), part2d::Part2DCache::Get()) {}

HOMCursorFXManager::HOMCursorFXManager(const CursorFXData& table, part2d::Part2DCache& cache)
    : table_(table), cache_(cache)
{
}

HOMCursorFXManager::~HOMCursorFXManager() { Detach(); }

void HOMCursorFXManager::Attach()
{
    previousPosition = input::Mouse::Instance().GetCursorPos(0);
    // A button already held at this point counts as a new press in the next Tick.
    previousDown = false;
}

void HOMCursorFXManager::Tick(float dt, bool)
{
    const bool down = LeftButtonDown();
    if (current_) {
        if (down && !previousDown) {
            current_->OnPress(dt, position);
        } else if (!down && previousDown) {
            current_->OnRelease(dt, position);
        } else {
            const math::Vec2 d = position - previousPosition;
            // The limit equals a move of about 0.0032: a step of 0.003 gives 0.000009 and is
            // still, one of 0.004 gives 0.000016 and is a move.
            if (d.x * d.x + d.y * d.y > kStillDistance2)
                current_->OnMove(dt, previousPosition, position, down);
        }
        current_->Update(dt, true);
    }
    // Walking backwards keeps the remaining indices valid when a finished effect is erased.
    for (size_t i = retired_.size(); i-- > 0;) {
        retired_[i]->Update(dt, false);
        if (retired_[i]->IsFinished())
            retired_.erase(retired_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    previousPosition = position;
    previousDown = down;
}

void HOMCursorFXManager::DrawBefore(bool visible)
{
    if (!visible)
        return;
    for (const auto& effect : retired_)
        effect->Render();
    if (current_)
        current_->Render();
}

void HOMCursorFXManager::Detach()
{
    current_.reset();
    retired_.clear();
}

void HOMCursorFXManager::SetEffect(const std::string& name)
{
    WindowCursorFX::SetEffect(name);
    const CursorFXInfo* row = table_.Find(name);
    // Rows are compared by address, so choosing the running row again does not restart its effect.
    if (!row || (current_ && &current_->info == row))
        return;
    if (current_) {
        // OnStop comes before the effect is retired, so its closing burst is emitted and then
        // lives out its time in retired_.
        current_->OnStop();
        retired_.push_back(std::move(current_));
    }
    current_.reset(CreateEffect(*row));
    if (current_)
        current_->OnStart();
}

HOMCursorFXObj* HOMCursorFXManager::CreateEffect(const CursorFXInfo& row) { return new HOMCursorPart2D(*this, row); }

} // namespace hom
