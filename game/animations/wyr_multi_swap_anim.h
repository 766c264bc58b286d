#pragma once
// Swapped pieces that travel along arcs ("multiswap", "multiswap_c"): the
// items of one swap move together as a group, each on an arc round a
// turning point beside the straight way, and arrive at once. The group
// takes 5 seconds per screen width of the way times the factor in the
// parameter text, or (the constant kind) just the factor in seconds. A
// group of a single move holds its item until the end and then places it.
// Main thread only.
#include <memory>
#include <vector>

#include "engine/math/counter.h"
#include "engine/num/notify_event.h"
#include "hom/minigames/hom_minigame_itemanim.h"

class WyrMultiSwapAnim : public hom::HOMMinigameItemAnim {
public:
    static constexpr const char* kKey = "multiswap";
    static constexpr const char* kConstantKey = "multiswap_c";
    // The key of the arrival event.
    static constexpr const char* kArrivalKey = "2";

    struct Move {
        hom::HOMItem* item = nullptr;
        math::Vec2 start{0.0f, 0.0f};
        math::Vec2 end{0.0f, 0.0f};
        bool flag = false;
        math::Vec2 centre{0.0f, 0.0f};
        // Degrees, measured on the screen's pixels.
        float angle = 0.0f;
    };
    struct Group {
        math::Counter counter;
        std::vector<Move> moves;
    };

    // Puts both keys in the item-animation factory, over earlier entries.
    static void Register();

    WyrMultiSwapAnim(hom::HOMMinigameBase* minigame, bool constantTime)
        : HOMMinigameItemAnim(minigame), constant(constantTime)
    {
    }

    void Start() override;
    void Stop() override { groups.clear(); }
    bool IsBusy() override { return !groups.empty(); }
    bool IsAnimatingItem(hom::HOMItem* item, int32_t value) override;
    void Tick(float dt) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    bool OnSwap(hom::HOMItem* a, hom::HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    bool OnMove(hom::HOMItem* item, math::Vec2 target, hom::HOMItem* other, hom::WaypointInfo* waypoint) override;
    void ForgetItem(hom::HOMItem* item, int32_t value) override;
    num::NotifyEvent<hom::HOMItem>* GetArrivalEvent(const std::string& key) override;

    // One item's move from start to end, grouped with the move of the
    // other item; false while moves are off or without both items.
    bool MoveItems(hom::HOMItem* a, hom::HOMItem* b, bool flag, math::Vec2 start, math::Vec2 end);

    float factor = 1.0f;
    bool constant;
    std::vector<std::unique_ptr<Group>> groups;
    num::NotifyEvent<hom::HOMItem> arrived;
};
