#pragma once
// A combination lock's display: for each combination with a row in the
// display table, the room items that show its positions (BaseItem1,
// BaseItem2, ... up to the first number no item bears), and the images
// they show from the combination's state. The combination-lock minigame
// fills the combinations, rebuilds once and updates after every change.
#include <memory>
#include <vector>

#include "engine/num/combination_set.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct CombiLockDisplayInfo;

class HOMCombinationSet {
public:
    struct CombiSetItems {
        const CombiLockDisplayInfo* record = nullptr;
        std::vector<HOMItem*> items;
    };

    explicit HOMCombinationSet(HOMRoom* room);
    ~HOMCombinationSet();
    HOMCombinationSet(const HOMCombinationSet&) = delete;
    HOMCombinationSet& operator=(const HOMCombinationSet&) = delete;

    void Rebuild();
    void UpdateAll();
    void UpdateSet(const CombiSetItems& set);
    // A destroyed or removed item leaves every display.
    void OnItemGone(const HOMItem* item);

    HOMRoom* room;
    num::CombinationSet combinations;
    std::vector<std::unique_ptr<CombiSetItems>> displaySets;
};

} // namespace hom
