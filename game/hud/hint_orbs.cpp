/*
 * Runs the hint meter on one counter that serves both phases: with used set its progress empties
 * the orbs, otherwise it fills them. A negative remaining time outside draining means charged.
 * Changes to the counter end in Repaint, which takes each alpha from GetOrbAlpha.
 */
#include "game/hud/hint_orbs.h"

#include <cmath>

#include "engine/ui/ui_widget.h"

void HintOrbs::Bind(ui::UIWidget* root)
{
    orbs_.clear();
    if (!root)
        return;
    for (int32_t number = 1;; ++number) {
        ui::UIWidget* orb = root->FindChildFormat(kOrbFormat, number);
        if (!orb)
            break;
        orbs_.push_back(orb);
    }
}

void HintOrbs::Reset(float rechargeSeconds)
{
    used = false;
    counter.Start(rechargeSeconds);
    counter.remaining = -1.0f;
    Repaint();
}

void HintOrbs::Use()
{
    used = true;
    counter.Restart();
    Repaint();
}

void HintOrbs::Tick(float dt)
{
    if (!used && IsCharged())
        return;
    // A 60-second recharge therefore drains in 6 seconds.
    counter.Advance(used ? kDrainRate * dt : dt);
    if (used && counter.IsExpired()) {
        // The end of the drain starts the recharge with the full duration.
        used = false;
        counter.Restart();
    }
    Repaint();
}

bool HintOrbs::IsReady() const { return !used && enabled && IsCharged(); }

float HintOrbs::GetProgress() const { return used || !enabled ? 0.0f : counter.GetProgress(); }

float HintOrbs::GetOrbAlpha(int32_t index) const
{
    const auto n = static_cast<float>(orbs_.size());
    if (orbs_.empty() || index < 0 || index >= static_cast<int32_t>(orbs_.size()))
        return 0.0f;
    if (enabled && IsCharged())
        return used ? 0.0f : 1.0f;
    float fill = used ? 1.0f - counter.GetProgress() : counter.GetProgress();
    if (!enabled)
        fill = 0.0f;
    const auto lit = static_cast<int32_t>(std::floor(n * fill));
    if (index < lit)
        return 1.0f;
    // The orb at the edge is partly lit: with 4 orbs and a fill of 0.6, orbs 0 and 1 are full and
    // orb 2 shows 0.4.
    if (index == lit)
        return n * (fill - static_cast<float>(index) / n);
    return 0.0f;
}

void HintOrbs::Repaint()
{
    for (size_t i = 0; i < orbs_.size(); ++i)
        orbs_[i]->SetColorRGBA(1.0f, 1.0f, 1.0f, GetOrbAlpha(static_cast<int32_t>(i)));
}
