#pragma once
// The hint meter: the orbs "hint_orb1", "hint_orb2", ... of the play screen
// fill one after the other while the hint recharges and empty ten times as
// fast after a hint. Charged, every orb is fully lit; disabled (on hard),
// every orb stays dark. Main thread only.
#include <cstdint>
#include <vector>

#include "engine/math/counter.h"

namespace ui {
class UIWidget;
}

class HintOrbs {
public:
    static constexpr const char* kOrbFormat = "hint_orb%d";
    // Draining runs this many times faster than recharging.
    static constexpr float kDrainRate = 10.0f;

    // The orbs under the root, numbered from 1 until a number is missing.
    void Bind(ui::UIWidget* root);
    // Charged, with a recharge time of "HO_TIMER" (the seconds given).
    void Reset(float rechargeSeconds);
    // A hint was given: the orbs drain, then recharge.
    void Use();
    void Tick(float dt);

    bool IsReady() const;
    // 0 while draining or disabled, else how far the recharge has come.
    float GetProgress() const;
    // The alpha orb i shows now.
    float GetOrbAlpha(int32_t index) const;
    const std::vector<ui::UIWidget*>& Orbs() const { return orbs_; }

    bool enabled = true;
    bool used = false;
    math::Counter counter;

private:
    bool IsCharged() const { return counter.remaining < 0.0f; }
    void Repaint();

    std::vector<ui::UIWidget*> orbs_; // the layout's
};
