#pragma once
// Eyes that glance between a minigame's items and the pointer ("crazy_eyes",
// and "crazy_eyes_sel" which leaves out items the minigame hides). While
// the pointer is over an item they look at it and check again after
// "rate" seconds; near an item they look at it or at the pointer; farther
// away they pick any item or the pointer, and wait rate x distance, so a
// far pointer makes slow eyes. Without items they follow the pointer.
// Parameters: "rate[seconds]" (2) and "threshold[screen fraction]" (0.1).
// Draws from the C runtime generator. Main thread only.
#include <string>

#include "hom/items/kinds/hom_item_eyes.h"

class WyrCrazyEyes : public hom::HOMEyeBehaviorMinigameBase {
public:
    static constexpr const char* kKey = "crazy_eyes";
    static constexpr const char* kSelectionKey = "crazy_eyes_sel";
    static constexpr float kDefaultRate = 2.0f;
    static constexpr float kDefaultThreshold = 0.1f;
    // A rate below this is taken for the default.
    static constexpr float kSmallestRate = 0.00001f;
    // The longest wait per unit of distance the data may ask for.
    static constexpr float kLongestRate = 60.0f;

    explicit WyrCrazyEyes(bool skipHidden) : skipHidden(skipHidden) {}
    ~WyrCrazyEyes() override;

    // Keeps the eyes and reads the parameters; the timer runs for one rate.
    void SetEyes(vfx::VFXEyes* eyes) override;
    void Update(float dt) override;

    // Reads "rate" and "threshold" from the text; what cannot be used is
    // logged and keeps its default.
    void ReadParams(const std::string& text);

    float rate = kDefaultRate;
    float threshold = kDefaultThreshold;
    bool skipHidden = false;

private:
    void Look(const math::Vec2& point, float wait);
};

// Adds both keys to the eye behaviour factory.
void RegisterCrazyEyes();
