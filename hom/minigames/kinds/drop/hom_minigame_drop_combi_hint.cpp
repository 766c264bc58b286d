// The drop combination's hints: for every goal that a surface may still
// produce, a plan walks back from the goal's recipe through the recipes of
// its missing ingredients. The cheapest step is hinted: a stray item on the
// surface is taken off first, else the ingredients of a recipe that can be
// made now are shown.
#include <algorithm>
#include <limits>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/drop/hom_minigame_drop_combi.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_drop_combi";

using Record = HOMMinigameDropBase::DROP_ITEMSET;

// One step of a plan: a recipe, what it lacks and what lies in its way.
struct PlanNode {
    // Points into the recipes list, which stays unchanged while ShowHint runs.
    const HOMMinigameDropCombi::Recipe* recipe = nullptr;
    HOMMinigameDropCombi::DropSurface* surface = nullptr;
    std::vector<std::string> missing;
    // Counts handed down from the node that asked for this recipe.
    int32_t inheritedMissing = 0;
    // How many items on the surface the asking goal's recipe uses; a child takes over its parent's
    // count.
    int32_t relevant = 0;
    // Filled only in goal nodes. A child inherits the count below but not this list, and
    // ShowHint's filter relies on that difference.
    std::vector<Record*> extraItems;
    int32_t extraCount = 0;
    bool goal = false;

    int32_t Score() const
    {
        // Lower is better. A goal a+b+c with a on the surface, one stray item there and c not in
        // view scores 1 + 0 + 1 - 1 = 1.
        return extraCount + inheritedMissing + static_cast<int32_t>(missing.size()) - relevant;
    }
};

template <typename T> T Pick(const std::vector<T>& list)
{
    // The list must not be empty, as its size is the divisor.
    return list[static_cast<size_t>(math::CrtRand()) % list.size()];
}

bool Contains(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// Returns 2 when a hint was given and 0 when there was none to give.
int32_t HOMMinigameDropCombi::ShowHint(int32_t /*value*/)
{
    if (IsEndEffectActive(false) || IsBusy() || !surfaceCombi)
        return 0;
    const auto carriedByVisible = [this](const std::string& id) {
        for (const Record* record : records)
            if (record->item && record->item->IsVisible() && util::EqualsNoCase(record->value, id))
                return true;
        return false;
    };

    std::vector<PlanNode> nodes;
    for (const auto& [key, surface] : surfaces) {
        for (const Recipe& goalRecipe : recipes) {
            const Record* goal = RecordNamed(goalRecipe.result);
            // A goal whose id this surface has used up needs no plan here.
            if (!goal || !IsGoal(goal) || Contains(surface->usedUp, goal->value))
                continue;
            std::vector<PlanNode> plan(1);
            plan[0].recipe = &goalRecipe;
            plan[0].surface = surface;
            plan[0].goal = true;
            bool abandoned = false;
            // The plan grows while it is walked; each recipe enters it once.
            for (size_t n = 0; n < plan.size() && !abandoned; ++n) {
                // Refers to the recipe itself, not to the plan, so it stays valid when push_back
                // below moves the nodes; these are reached by index for the same reason.
                const Recipe& recipe = *plan[n].recipe;
                for (const std::string& id : recipe.properties)
                    if (!carriedByVisible(id))
                        plan[n].missing.push_back(id);
                if (plan[n].goal) {
                    for (const auto& [name, lying] : surface->items) {
                        // Items the goal's recipe uses speak for the plan; other lying items are
                        // strays, except sources, which count neither way.
                        if (Contains(recipe.properties, lying->value)) {
                            ++plan[n].relevant;
                        } else if (!lying->isSource && lying->item &&
                                   std::find(plan[n].extraItems.begin(), plan[n].extraItems.end(), lying) ==
                                       plan[n].extraItems.end()) {
                            plan[n].extraItems.push_back(lying);
                            ++plan[n].extraCount;
                        }
                    }
                }
                for (const std::string& id : recipe.properties) {
                    for (const Recipe& producer : recipes) {
                        const Record* result = RecordNamed(producer.result);
                        if (!result || !util::EqualsNoCase(result->value, id))
                            continue;
                        // A product already in view need not be made again.
                        if (result->item && result->item->IsVisible())
                            continue;
                        // The goal's own recipe may call for another goal, but a deeper step that
                        // would need one still unconfirmed gives up the whole plan.
                        if (n > 0 && IsGoal(result) && !result->correct) {
                            abandoned = true;
                            break;
                        }
                        // Stops recipes that need each other from looping: the plan can hold no
                        // more nodes than there are recipes.
                        const bool known = std::any_of(plan.begin(), plan.end(),
                                                       [&](const PlanNode& node) { return node.recipe == &producer; });
                        if (known)
                            continue;
                        PlanNode child;
                        child.recipe = &producer;
                        child.surface = surface;
                        child.relevant = plan[n].relevant;
                        // The lack adds up along the way: if the goal misses two ids its child
                        // inherits 2, and if that child misses one more, its own child inherits 3.
                        child.inheritedMissing = plan[n].inheritedMissing + static_cast<int32_t>(plan[n].missing.size());
                        child.extraCount = plan[n].extraCount;
                        child.goal = IsGoal(result);
                        plan.push_back(std::move(child));
                    }
                    if (abandoned)
                        break;
                }
            }
            if (!abandoned)
                nodes.insert(nodes.end(), plan.begin(), plan.end());
        }
    }
    if (nodes.empty())
        return 0;

    int32_t best = std::numeric_limits<int32_t>::max();
    std::vector<const PlanNode*> kept;
    for (const PlanNode& node : nodes) {
        // A node with strays of its own stays in, since taking one off is possible at once. One
        // without them must have all its ingredients in view and no inherited strays, so a step
        // further back waits until the surface is cleared.
        if (node.extraItems.empty() && (!node.missing.empty() || node.extraCount > 0))
            continue;
        const int32_t score = node.Score();
        // A better score throws out the earlier nodes, and ties are all kept, to be drawn from at
        // random. The pointers hold because nodes no longer grows.
        if (score < best) {
            best = score;
            kept.clear();
        }
        if (score == best)
            kept.push_back(&node);
    }
    std::vector<const PlanNode*> withExtras;
    std::vector<const PlanNode*> goals;
    std::vector<const PlanNode*> others;
    for (const PlanNode* node : kept)
        (!node->extraItems.empty() ? withExtras : node->goal ? goals : others).push_back(node);

    // This hint acts by itself: one stray item is hidden, released by the animation and taken off
    // its surface.
    if (!withExtras.empty()) {
        const PlanNode* node = Pick(withExtras);
        Record* stray = Pick(node->extraItems);
        if (stray->item && stray->item->Visible)
            stray->item->SetVisible(false);
        if (itemAnim && stray->item)
            itemAnim->ForgetItem(stray->item, 0);
        if (DropSurface* holding = SurfaceHolding(stray))
            holding->items.Remove(stray->entry->item, false);
        return 2;
    }
    if (goals.empty() && others.empty())
        return 0;
    // Among equally good steps one that yields a goal is preferred to an intermediate one.
    const PlanNode* node = Pick(goals.empty() ? others : goals);
    if (!node->recipe) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return 0;
    }
    std::vector<HOMItem*> shown;
    // One visible carrier is drawn for each id, so an id carried by several items does not light
    // them all.
    for (const std::string& id : node->recipe->properties) {
        std::vector<HOMItem*> carriers;
        for (const Record* record : records)
            if (record->item && record->item->IsVisible() && util::EqualsNoCase(record->value, id))
                carriers.push_back(record->item);
        if (!carriers.empty())
            shown.push_back(Pick(carriers));
    }
    if (room)
        room->HintItems(shown);
    return 2;
}

} // namespace hom
