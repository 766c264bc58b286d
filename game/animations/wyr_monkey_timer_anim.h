#pragma once
// The monkey timer's pieces ("monkeytimer"): a found item vanishes under
// its effect "<name>_correct", a wrong one shows "<name>_wrong" and is
// held out of sight for two seconds. While an effect plays, items shown or
// hidden wait and change when it has ended. Main thread only.
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {
class HOMItemEffect;
}

class WyrMonkeyTimerAnim : public hom::HOMMinigameItemAnim {
public:
    static constexpr const char* kKey = "monkeytimer";
    static constexpr float kHoldTime = 2.0f;

    // Puts the key in the item-animation factory, over any earlier entry.
    static void Register();

    explicit WyrMonkeyTimerAnim(hom::HOMMinigameBase* minigame);

    void Start() override;
    void Stop() override;
    bool IsBusy() override { return effect != nullptr; }
    bool IsAnimatingItem(hom::HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    bool OnReveal(hom::HOMItem* item, int32_t value) override;
    bool OnRemove(hom::HOMItem* item, int32_t value) override;
    bool OnCorrect(hom::HOMItem* item, int32_t value) override;
    // False, changing nothing, while another wrong item is held.
    bool OnWrong(hom::HOMItem* item, int32_t value) override;
    void ForgetItem(hom::HOMItem* item, int32_t value) override;

    void ShowItem(hom::HOMItem* item);
    void HideItem(hom::HOMItem* item);

    // The room's effect item playing now (owned by the room), or null.
    hom::HOMItemEffect* effect = nullptr;
    // The wrong item held out of sight, or null.
    hom::HOMItem* held = nullptr;
    // Idle at -1.
    math::Counter hold;
    std::vector<hom::HOMItem*> toShow;
    std::vector<hom::HOMItem*> toHide;

private:
    hom::HOMItemEffect* SpawnOn(hom::HOMItem* item, const char* suffix);
    void Release();
};
