#pragma once
// The checks a puzzle kind's click passes before the kind looks at it: the
// row's rules may refuse the click or take it, and a click under locked item
// input or on no item is not the kind's. Each case holds the answer the click
// gets; only the plain click is then played by the kind.
#include <cstdint>
#include <string>

#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/hom_interaction_manager.h"

namespace clickkit {

struct Check {
    const char* what;
    // The rule the row names, or empty.
    const char* rule;
    // Item input locked during the click.
    bool locked;
    // The click is on the kind's item, else on no item.
    bool onItem;
    int32_t answer;

    bool Played() const { return rule[0] == 0 && !locked && onItem; }
    // The row's text that names the rule, or empty.
    std::string RulesColumn() const { return rule[0] ? std::string(", Rules = '") + rule + "'" : std::string(); }
};

inline constexpr Check kChecks[] = {
    {"played", "", false, true, 1},
    {"a rule refuses", "test_watch[refuse]", false, true, hom::HOMMinigameBase::kClickSwallowed},
    {"a rule takes it", "test_watch[consume]", false, true, 1},
    {"item input locked", "", true, true, 0},
    {"no item", "", false, false, 0},
};

// The click's answer, under item input locked as the case asks; the lock is
// taken back before it returns.
template <typename Click> int32_t Answer(const Check& check, Click click)
{
    hom::HOMInteractionManager& input = hom::HOMInteractionManager::Get();
    if (check.locked)
        input.PushLock(hom::HOMInteractionManager::kLockItems);
    const int32_t answer = click();
    if (check.locked)
        input.PopLock(hom::HOMInteractionManager::kLockItems);
    return answer;
}

} // namespace clickkit
