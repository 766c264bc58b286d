#pragma once
// The click penalty of the hidden-object scenes ("click_penalty"): after
// the difficulty's "HO_MAX_MISCLICK_COUNT" wrong clicks since the last
// find, the scene is shaded for a while (the length of the clip
// "penalty_shade", else "HO_PENALTY" seconds), clicks and closing are
// refused and the pointer shows "noclick". A correct find ends a penalty
// at once. Every scene of the hidden-object family gets the rule (the
// policy object's default rules). Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_rules.h"

namespace gameflow {
class CutsceneVideo;
}

class WyrRuleClickPenalty : public hom::HOMMinigameRule {
public:
    static constexpr const char* kKey = "click_penalty";
    static constexpr const char* kVideo = "cutscenes/penalty_shade.lua";
    static constexpr const char* kCursor = "noclick";
    static constexpr const char* kWithoutPenaltyCounter = "ho_without_penalty";
    // The save variable that counts the penalties taken.
    static constexpr int32_t kPenaltiesVariable = 20;
    // The shade's alpha while it holds.
    static constexpr float kShadeAlpha = 0.5f;

    // Puts the key in the rule factory, over any earlier entry.
    static void Register();

    WyrRuleClickPenalty(const std::string& ruleName, const std::string& ruleArgs, hom::HOMMinigameBase* owner);

    void OnOpen() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& origin, float scale) override;
    bool AllowItemClick(hom::HOMItem* item) override;
    bool AllowClose() override;
    void OnCorrect(hom::HOMItem* item) override;
    void OnWrongItem(hom::HOMItem* item) override;
    void OnMisclick() override;
    // A scene won by play (its last round solved) or completed at once
    // without a penalty counts towards "ho_without_penalty".
    void OnSolved() override;
    void OnComplete() override;

    bool IsPenaltyRunning() const { return !penalty.IsExpired(); }
    // The shade's alpha now: it fades in, holds and fades out; 0 without a
    // penalty.
    float ShadeAlpha() const;

    // Remaining -1 while no penalty runs.
    math::Counter penalty;
    float length = 3.0f;
    int32_t misclickLimit = 5;
    int32_t misclickCount = 0;
    int32_t penaltiesGiven = 0;
    // The service's clip (not owned), null without one.
    gameflow::CutsceneVideo* video = nullptr;

private:
    void CountMisclick();
    void CountIfWithoutPenalty();
    void EndPenalty();

    bool videoFetched_ = false;
};
