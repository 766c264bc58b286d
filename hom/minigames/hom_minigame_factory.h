#pragma once
// Makes a minigame kind from the Type key of its row of the minigame table.
// One entry per key (case ignored) with a creation function; the framework
// lists its kinds when the factory is first used, the game adds and
// replaces kinds through Register. The entry's extra text names the save
// record kind the minigame's state is kept under. Main thread only.
#include <string>

#include "engine/num/named_set.h"

namespace hom {

class HOMMinigameBase;
class HOMMinigameHolder;
class HOMRoom;
struct MinigameInfo;

class HOMMinigameFactory {
public:
    // Allocates the kind, constructed with the room; null when it cannot.
    using CreateFunction = HOMMinigameBase* (*)(HOMRoom* room);

    struct MINIGAME_FUNC {
        std::string key;
        std::string extra;
        CreateFunction create = nullptr;
    };

    static HOMMinigameFactory& Instance();

    HOMMinigameFactory(const HOMMinigameFactory&) = delete;
    HOMMinigameFactory& operator=(const HOMMinigameFactory&) = delete;

    // Null for an empty key. A key registered already keeps its entry
    // unless replace is set: then it takes the new function, and the extra
    // when one is given.
    MINIGAME_FUNC* Register(const std::string& key, const std::string& extra, CreateFunction create, bool replace);
    MINIGAME_FUNC* Register(const std::string& key, CreateFunction create, bool replace)
    {
        return Register(key, std::string(), create, replace);
    }

    // A new minigame of the kind, already linked to its holder when SetData
    // runs with the row; null for an unknown kind, an entry without a
    // creation function, or one that made nothing.
    HOMMinigameBase* Create(const std::string& key, const MinigameInfo* row, HOMRoom* room,
                            HOMMinigameHolder* holder) const;
    // The save record kind of the key: its entry's extra, else the key.
    std::string GetExtra(const std::string& key) const;
    const MINIGAME_FUNC* Find(const std::string& key) const { return entries_.Find(key); }

private:
    HOMMinigameFactory();

    num::NamedSet<MINIGAME_FUNC*> entries_{true, true, false};
};

// The creation function of a kind that is constructed with the room alone.
template <typename Kind> HOMMinigameBase* MakeMinigame(HOMRoom* room) { return new Kind(room); }

} // namespace hom
