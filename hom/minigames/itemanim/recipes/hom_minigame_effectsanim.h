#pragma once
// Effects of the effects table on a minigame's item events, without code in
// the minigame. The item kinds ("effects_item", "effects_game",
// "effects_game_static") spawn one effect per event on the piece, named by
// an entry of "infos/itemanim_effects.lua" or else by the rule
// <name>_<event> (the piece's name, or the minigame's). The path kinds
// ("effect_pathmove", "effect_linesmove", "effect_lines") draw one effect
// through the centres of linked pieces: one path for all links, or one per
// link. Every event answers false: the minigame still moves and changes
// the pieces itself.
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMEffect;
struct EffectAnimInfo;
struct EffectInfo;

class HOMMinigameItemAnimEffects : public HOMMinigameItemAnim {
public:
    HOMMinigameItemAnimEffects(HOMMinigameBase* minigame, bool perItemNames, bool isStatic)
        : HOMMinigameItemAnim(minigame), perItemNames(perItemNames), isStatic(isStatic)
    {
    }

    void Start() override;
    bool OnStart(HOMItem* item, bool flag, int32_t value) override;
    bool OnEnd(HOMItem* item, bool flag, int32_t value) override;
    bool OnReveal(HOMItem* item, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    bool OnMove(HOMItem* item, math::Vec2 target, HOMItem* other, WaypointInfo* waypoint) override;
    bool OnCorrect(HOMItem* item, int32_t value) override;
    bool OnWrong(HOMItem* item, int32_t value) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool flagA, bool flagB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    bool OnChange(HOMItem* item, const std::string& image, int32_t valueA, int32_t valueB) override;
    bool OnToggle(HOMItem* item, const std::string& image, bool flag, int32_t valueA, int32_t valueB) override;
    bool OnRotate(HOMItem* item, float from, float to, int32_t valueA, int32_t valueB, int32_t valueC,
                  int32_t valueD) override;

    const EffectAnimInfo* entry = nullptr;
    bool perItemNames;
    bool isStatic;

private:
    // Whether an effect was spawned for the item and event.
    bool Spawn(HOMItem* item, int32_t event);
    // Spawn while the minigame is open.
    bool SpawnActive(HOMItem* item, int32_t event) { return active && Spawn(item, event); }
};

class HOMMinigameItemAnimEffectPath : public HOMMinigameItemAnim {
public:
    HOMMinigameItemAnimEffectPath(HOMMinigameBase* minigame, bool singlePath)
        : HOMMinigameItemAnim(minigame), singlePath(singlePath)
    {
    }
    ~HOMMinigameItemAnimEffectPath() override;

    void Start() override;
    void Stop() override;
    bool OnLink(HOMItem* a, HOMItem* b) override;
    bool OnUnlink(HOMItem* a, HOMItem* b) override;
    // The piece leaves every path; a path left with fewer than two ends.
    void ForgetItem(HOMItem* item, int32_t value) override;

    // The parameter text of an effect through the items' centres: the
    // record's defaults, then "|x<i>[x]|y<i>[y]" per item.
    static std::string PathParams(const std::string& defaults, const std::vector<HOMItem*>& items);

    struct Path {
        std::vector<HOMItem*> items; // link order
        HOMEffect* effect = nullptr;
    };
    const EffectInfo* record = nullptr;
    std::vector<Path> paths;
    bool singlePath;

private:
    void Build(Path& path);
    // Ends the paths of fewer than two pieces, with their effects.
    void DropShortPaths();
};

} // namespace hom
