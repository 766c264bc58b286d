/*
 * Lets one click turn a whole group of switches, on top of either the plain or the rotating lock.
 * A player's click goes to TriggerGroup, which collects the switches and sends each a click of its
 * own through the same handler; the inTrigger flag then passes those straight to the underlying
 * lock.
 */
#include "hom/minigames/kinds/locks/hom_minigame_combi_xtrig.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/num/param_set.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

// The group names of the entry's Params key.
std::vector<std::string> GroupList(const ItemListEntry* entry, const char* key)
{
    if (!entry)
        return {};
    // Any of the separators may be used, so a,b and a|b name the same two groups.
    return util::Tokenize(num::ParamSet(entry->params).GetString(key, std::string()), ",;|:+");
}

} // namespace

void RegisterCombiXTrig(HOMMinigameFactory& factory)
{
    factory.Register("combi_xtrig", &MakeMinigame<HOMMinigameCombiXTrig>, true);
    factory.Register("combi_xtrigrot", &MakeMinigame<HOMMinigameCombiXTrigRot>, true);
}

template <typename Lock> int32_t HOMCrossTriggerLock<Lock>::HandleSwitchClick(HOMGameItem* clicked, bool reverse)
{
    // Without this way out, each click sent by TriggerGroup would start another group. Hints and
    // automatic moves must also turn single switches only.
    if (inTrigger || inHint || this->done || !this->automators.empty())
        return Lock::HandleSwitchClick(clicked, reverse);
    HOMItem* item = GetGameItem(clicked);
    const int32_t refused = this->ClickPrelude(item);
    if (refused >= 0)
        return refused;
    CombiSwitchInfo* info = this->FindSwitch(item);
    if (!info || (this->lockCorrect && this->IsSwitchCorrect(info)))
        return 0;
    return TriggerGroup(info, reverse);
}

template <typename Lock> int32_t HOMCrossTriggerLock<Lock>::TriggerGroup(CombiSwitchInfo* info, bool reverse)
{
    inTrigger = true;
    std::vector<CombiSwitchInfo*> collected;
    const std::vector<std::string> groups = GroupList(info->entry, "trigger");
    // A switch that names no groups turns alone. One that does turns itself only if it belongs to
    // one of them.
    if (groups.empty()) {
        collected.push_back(info);
    } else {
        for (const std::string& group : groups)
            for (const auto& other : this->switches) {
                // A switch in two of the named groups is collected once; a second click would turn
                // it a step too far.
                if (!other->item || !other->entry ||
                    std::find(collected.begin(), collected.end(), other.get()) != collected.end())
                    continue;
                if (util::ContainsNoCase(GroupList(other->entry, "group"), group))
                    collected.push_back(other.get());
            }
    }
    for (CombiSwitchInfo* member : collected)
        if (member->item) {
            HOMGameItem click(member->item);
            this->HandleSwitchClick(&click, reverse);
        }
    inTrigger = false;
    return 1;
}

template <typename Lock> int32_t HOMCrossTriggerLock<Lock>::ShowHint(int32_t value)
{
    inHint = true;
    const int32_t result = Lock::ShowHint(value);
    inHint = false;
    return result;
}

// The template bodies are in this source file, so each lock type used as a base has to be
// instantiated here.
template class HOMCrossTriggerLock<HOMMinigameCombi>;
template class HOMCrossTriggerLock<HOMMinigameCombiRotate>;

} // namespace hom
