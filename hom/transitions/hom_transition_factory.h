#pragma once
// Makes item transitions by key: a creator from a room item and one from an
// item record per key (either may be missing), keys compared without regard
// to case. Built at first use with the framework's kinds; the game layer
// adds its own keys and replaces some through Register.
#include <string>

#include "engine/num/named_set.h"

namespace hom {

class HOMItem;
class HOMItemTransition;
class HOMRoom;
struct ItemInfo;

struct CreateActionCB {
    using FromItem = HOMItemTransition* (*)(HOMItem* item, HOMRoom* room);
    using FromRecord = HOMItemTransition* (*)(const ItemInfo* record, HOMRoom* room);

    std::string key;
    FromItem fromItem = nullptr;
    FromRecord fromRecord = nullptr;
};

class HOMTransitionFactory : public num::NamedSet<CreateActionCB*> {
public:
    static HOMTransitionFactory& Get();

    // An existing key keeps its creators unless replace is set.
    CreateActionCB* Register(const std::string& key, CreateActionCB::FromItem fromItem,
                             CreateActionCB::FromRecord fromRecord, bool replace);

private:
    HOMTransitionFactory();
};

} // namespace hom
