/*
 * Turns a stream of point commands into actions on the room when the share of correct points
 * crosses a row's limit. Start makes one instance per recipe row and runs the undo actions.
 * OnItemCommand then picks the instance by the point's kind, updates its record of the point and
 * calls Recompute, which calls Apply only when the row's complete state flips. Start must come
 * first, as without instances the commands have no effect.
 */
#include "hom/minigames/itemanim/recipes/hom_minigame_layoutrecipeanim.h"

#include <cmath>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/itemanim/layout_recipe_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "layout_recipe";
constexpr float kSamePoint = 0.00001f;

} // namespace

void RegisterLayoutRecipeItemAnim(HOMMinigameItemAnimFactory& factory)
{
    factory.Register("recipe_layout", &MakeItemAnim<HOMMinigameLayoutRecipeAnim>, false);
}

void HOMMinigameLayoutRecipeAnim::Start()
{
    if (params.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Layout recipeanim doesn't have valid data!";
        return;
    }
    entry = LayoutRecipeData::Get().Find(params);
    if (!entry) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Layout recipeanim cannot find data: " << params;
        return;
    }
    // The instances point into the rows of the table entry, so they are valid only as long as that
    // entry is. They begin with complete false, which agrees with the undo actions run below.
    instances.clear();
    for (const LayoutRecipeRow& row : entry->rows)
        instances.push_back({&row, {}, false});
    for (const LayoutRecipeRow& row : entry->rows)
        Apply(row, true);
}

void HOMMinigameLayoutRecipeAnim::Apply(const LayoutRecipeRow& row, bool undo)
{
    HOMRoom* room = owner ? owner->room : nullptr;
    if (!room)
        return;
    const std::string& action = undo ? row.UndoAction : row.ResultAction;
    const std::string& targets = undo ? row.UndoTarget : row.ResultTarget;
    // Without targets the action is run by name on the room itself. Otherwise the text is split at
    // ':', ',' and '|', so "a:b|c" names three items; one that is missing is logged and the rest
    // still get the action.
    if (targets.empty()) {
        room->RunNamedActions(action, false, "", false);
        return;
    }
    for (const std::string& name : util::Tokenize(targets, ":,|")) {
        HOMItem* item = FindItemByName(room->items, name);
        if (!item) {
            LOG_MSG(util::MSG_BADDATA, kLog)
                << "Layout recipe could not find ResultTarget item '" << name << "' to apply Recipe result!!";
            continue;
        }
        item->TickActions(0.0f);
        item->RunAction(action);
    }
}

void HOMMinigameLayoutRecipeAnim::Recompute(Instance& instance)
{
    int32_t correct = 0;
    for (const PointRecord& point : instance.points)
        correct += point.correct ? 1 : 0;
    // The share must be above the ratio, not equal to it: with a CorrectRatio of 0.5 and four
    // points, two correct give 0.5 and leave the row incomplete, three give 0.75 and complete it.
    // A row without points is never complete.
    const bool complete = !instance.points.empty() &&
                          instance.row->CorrectRatio < static_cast<float>(correct) / instance.points.size();
    if (complete == instance.complete)
        return;
    instance.complete = complete;
    Apply(*instance.row, !complete);
}

// The first row of a Type receives the points of that kind; a later row with the same Type gets
// none.
HOMMinigameLayoutRecipeAnim::Instance* HOMMinigameLayoutRecipeAnim::ForKind(int32_t kind)
{
    for (Instance& instance : instances)
        if (instance.row->Type == kind)
            return &instance;
    return nullptr;
}

// Each axis is compared with a small tolerance, so a point still matches when its coordinates
// differ slightly through rounding.
HOMMinigameLayoutRecipeAnim::PointRecord* HOMMinigameLayoutRecipeAnim::Find(Instance& instance, const Point& point)
{
    for (PointRecord& known : instance.points)
        if (std::fabs(known.x - point.x) <= kSamePoint && std::fabs(known.y - point.y) <= kSamePoint)
            return &known;
    return nullptr;
}

// True means that the command was understood, even if no row or known point fits it. False is left
// for other commands and for a point command without a point. Case does not matter.
bool HOMMinigameLayoutRecipeAnim::OnItemCommand(const std::string& command, int32_t, const Point* point)
{
    if (util::EqualsNoCase(command, "reset_all")) {
        for (Instance& instance : instances) {
            // The points stay known and only lose their correct mark, so a complete row runs its
            // undo action here.
            for (PointRecord& known : instance.points)
                known.correct = false;
            Recompute(instance);
        }
        return true;
    }
    const bool add = util::EqualsNoCase(command, "add");
    const bool addCorrect = util::EqualsNoCase(command, "add_correct");
    const bool correct = util::EqualsNoCase(command, "correct");
    const bool remove = util::EqualsNoCase(command, "remove");
    if (!point || !(add || addCorrect || correct || remove))
        return false;
    Instance* instance = ForKind(point->kind);
    if (!instance)
        return true;
    PointRecord* known = Find(*instance, *point);
    if (add || addCorrect) {
        // An added point counts from the next command that recomputes.
        if (!known)
            instance->points.push_back({point->x, point->y, point->kind, addCorrect});
        return true;
    }
    if (!known || known->correct == correct)
        return true;
    // For "remove" the flag is false, so the point stays in the total and only stops being
    // correct. With a ratio of 0.5, removing one of three correct points out of four leaves 2/4,
    // and the row is undone.
    known->correct = correct;
    Recompute(*instance);
    return true;
}

} // namespace hom
