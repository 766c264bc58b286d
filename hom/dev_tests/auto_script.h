#pragma once
// An automation script the application holds in its test slot: it steers
// the running game by itself, step by step, and may run the game faster
// than real time. The game flow manager ticks it every frame and stops it
// once it reports itself finished.
#include <string>

#include "engine/app/automated_test.h"

class AutoScript : public app::AutomatedTest {
public:
    ~AutoScript() override = default;

    virtual std::string GetName() const { return "unknown"; }
    // How many times faster than real time the game runs meanwhile.
    virtual float GetSpeed() const { return 1.0f; }
    // The frame time passed on to the rest of the frame.
    virtual void ScaleTime(float& dt) const { dt *= GetSpeed(); }

    void AdjustStep(float& dt) override { ScaleTime(dt); }
};
