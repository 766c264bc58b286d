#pragma once
// "video[Name]": a video item of the room plays on to the next frame mark
// of its "infos/videoanim.lua" row each time another piece becomes correct,
// and waits there. Without its row or item the animation logs why and
// removes itself.
#include <cstdint>
#include <set>
#include <string>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMItemVFXEntry;
struct VideoAnimInfo;

class HOMMinigameVideoAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    bool IsBusy() override;
    // With IsBlocking every piece waits while the video plays.
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    // Always false: the piece's own change is the caller's.
    bool OnCorrect(HOMItem* item, int32_t value) override;
    bool OnSwap(HOMItem*, HOMItem*, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t) override { return false; }

    const VideoAnimInfo* data = nullptr;
    HOMItemVFXEntry* video = nullptr;
    int32_t markIndex = -1;
    std::set<std::string> correct; // piece names, lower case

private:
    // The mark at the index, or -1.
    int32_t CurrentMark() const;
};

} // namespace hom
