#pragma once
// The kinds of bonus content (the strategy guide, the four viewers' kinds
// of entry, cutscene and minigame replays, and purchases), each with its
// name, whether the popup that shows it is there, and how an entry of that
// kind is found by name. A kind is enabled once its popup is loaded; the
// bonus menu's buttons and the viewers test the flag before opening
// anything. Also the flags by which the menu reopens a list after a
// replay. Main thread only.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"

namespace hom {

struct CEContentInfo;

enum BonusContentKind : int32_t {
    kBonusGuide = 0,
    kBonusWallpapers = 1,
    kBonusConceptArt = 2,
    kBonusSoundtrack = 3,
    kBonusCutscenes = 4,
    kBonusMinigames = 5,
    kBonusPurchase = 6,
};

class BonusContentEnumerator {
public:
    using LookUp = CEContentInfo* (*)(const std::string& entryName);

    struct BonusContentEnumInfo {
        std::string name;
        int32_t id = 0;
        bool enabled = false;
        LookUp lookUp = nullptr;
    };

    static BonusContentEnumerator& Get();

    // "unknown" for an id that is not registered.
    std::string GetKindName(int32_t id) const;
    bool IsKindEnabled(int32_t id) const;
    void SetKindEnabled(int32_t id, bool enabled);
    // The id of the kind of that name (case ignored); -1 for none.
    int32_t FindKindByName(const std::string& name) const;
    // The entry of that name in an enabled kind's table, or null.
    CEContentInfo* FindContent(int32_t id, const std::string& entryName) const;

private:
    BonusContentEnumerator();
    // The first registration of an id stays.
    void AddKind(int32_t id, const char* name, LookUp lookUp);

    num::NamedSet<BonusContentEnumInfo*> kinds_{true, false, false};
};

// Set by a replay state as it ends; cleared by the bonus menu as it shows.
extern bool g_bonusReturningFromReplay;
// Set by the cutscene (minigame) list when it starts a replay; cleared as
// that list shows again.
extern bool g_bonusCutsceneReplayStarted;
extern bool g_bonusMinigameReplayStarted;

} // namespace hom
