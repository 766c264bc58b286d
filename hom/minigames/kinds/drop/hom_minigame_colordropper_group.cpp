/*
 * Judges targets by group: a group is complete when its targets together hold the required number
 * of each listed value. ParseGroups builds the groups from CustomData, GroupOf ties a target to
 * one through its GroupID parameter, and RecountGroups derives the counts and complete flags from
 * the records' current values. MatchesValue answers from the stored flag, so a recount has to come
 * before any question that depends on changed values. Dealing and resetting set recounting, which
 * switches MatchesValue back to the base's test of a single record. Feedback, hints and the debug
 * view read the same groups.
 */
#include "hom/minigames/kinds/drop/hom_minigame_colordropper_group.h"

#include <charconv>

#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_colordropper_group";
constexpr uint32_t kGroupOutline = 0xFFFF8080u;
constexpr float kDefinitionLine = 0.03f;

// The decimal count at the start of the text; 0 when there is none or it
// does not fit.
int32_t ReadCount(const std::string& text)
{
    int32_t count = 0;
    // Parsing stops at the first non-digit, so 3x gives 3. A leading space or plus sign gives 0,
    // and a minus sign gives a negative count, which ParseGroups rejects along with 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    (void)end;
    return error == std::errc() ? count : 0;
}

} // namespace

void RegisterColorDropperGroup(HOMMinigameFactory& factory)
{
    factory.Register("colordropgroup", &MakeMinigame<HOMMinigameColorDropperGroup>, true);
}

HOMMinigameColorDropperGroup::HOMMinigameColorDropperGroup(HOMRoom* playRoom) : HOMMinigameColorDropper(playRoom) {}

void HOMMinigameColorDropperGroup::ReadSettings()
{
    // The base runs first because it reads ColorCorrectOnly, which would otherwise overwrite the
    // value forced below.
    HOMMinigameColorDropper::ReadSettings();
    globalRefresh = GetCustomFlag("GlobalRefresh");
    refreshGroupOnly = GetCustomFlag("RefreshGroupOnly");
    // The report overrides call RefreshFeedback only under globalRefresh, so the group-only mode
    // needs it as well.
    if (refreshGroupOnly)
        globalRefresh = true;
    // A group's targets change together: neither a lock nor a hidden wrong colour may stand.
    lockCorrect = false;
    colorCorrectOnly = false;
}

// --- Groups ---------------------------------------------------------------------------------------

void HOMMinigameColorDropperGroup::ParseGroups()
{
    groups.Clear();
    completeGroups = 0;
    const std::string text = data ? data->CustomData : std::string();
    // A text such as left[red:2,blue:1]+right[green:3] gives two groups, the first wanting two red
    // targets and one blue.
    for (const std::string& piece : util::Tokenize(text, "+")) {
        std::string name;
        std::string body;
        util::SplitBrackets(piece, name, body, '[', ']');
        if (name.empty() || body.empty())
            continue;
        auto* group = new DROP_GROUPSET;
        group->name = name;
        group->definition = body;
        for (const std::string& entry : util::Tokenize(body, ",")) {
            const std::vector<std::string> parts = util::Tokenize(entry, ":");
            // An entry needs exactly a value and a positive count. A bad one is logged and skipped
            // while the rest of its group stands.
            const int32_t count = parts.size() == 2 ? ReadCount(parts[1]) : 0;
            if (count > 0) {
                group->entries.push_back({parts[0], 0, count});
                continue;
            }
            LOG_MSG(util::MSG_BADDATA, kLog) << "Group '" << name << "' property '"
                                             << (parts.size() == 2 ? parts[0] : std::string()) << "' is invalid!!";
        }
        if (group->entries.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Group '" << name << "' is empty!!";
            delete group;
            continue;
        }
        // A second group of the same name is dropped.
        if (!groups.Add(name, group))
            delete group;
    }
    if (groups.Count() == 0)
        LOG_MSG(util::MSG_BADDATA, kLog) << "No groups were found for minigame '" << GetName() << "' !!";
}

HOMMinigameColorDropperGroup::DROP_GROUPSET* HOMMinigameColorDropperGroup::GroupOf(const DROP_ITEMSET* record) const
{
    if (!record || !record->entry || record->entry->params.empty())
        return nullptr;
    // The parameters are parsed anew on each call, which is why RecountGroups keeps its record and
    // group pairs for the last pass.
    num::ParamSet params;
    params.ParseStrings(record->entry->params, true);
    const std::string id = params.GetString("GroupID", std::string());
    return id.empty() ? nullptr : groups.Find(id);
}

void HOMMinigameColorDropperGroup::RecountGroups()
{
    for (const auto& [key, group] : groups)
        for (DROP_GROUPSET::Entry& entry : group->entries)
            entry.found = 0;
    completeGroups = 0;
    std::vector<std::pair<DROP_ITEMSET*, DROP_GROUPSET*>> grouped;
    for (DROP_ITEMSET* record : records) {
        DROP_GROUPSET* group = record->isSource ? nullptr : GroupOf(record);
        if (!group)
            continue;
        grouped.emplace_back(record, group);
        record->correct = false;
        // A target adds to the first matching entry only, so a value should be listed once per
        // group. A value the group does not list adds to no count.
        for (DROP_GROUPSET::Entry& entry : group->entries)
            if (util::EqualsNoCase(entry.value, record->current)) {
                ++entry.found;
                break;
            }
    }
    for (const auto& [key, group] : groups) {
        group->complete = true;
        // The count must be exact: with red:2 wanted, three red targets leave the group incomplete
        // just as one does.
        for (const DROP_GROUPSET::Entry& entry : group->entries)
            if (entry.found != entry.required)
                group->complete = false;
        if (group->complete)
            ++completeGroups;
    }
    // Whether a target is correct is known only after its whole group is counted, hence this
    // separate pass.
    for (const auto& [record, group] : grouped)
        record->correct = group->complete;
}

// --- The drop base's operations ------------------------------------------------------------------

void HOMMinigameColorDropperGroup::SetupItems()
{
    // GroupOf looks names up in the parsed groups, so they have to exist before the base's setup
    // can ask about a record.
    ParseGroups();
    HOMMinigameColorDropper::SetupItems();
}

bool HOMMinigameColorDropperGroup::MatchesValue(DROP_ITEMSET* record, const std::string& value)
{
    // Outside a recount the value is ignored for a grouped target, and all targets of a group get
    // the same answer. During a deal or reset the stored flag still describes the earlier values,
    // so the base compares the record itself.
    if (!recounting)
        if (const DROP_GROUPSET* group = GroupOf(record))
            return group->complete;
    return HOMMinigameColorDropper::MatchesValue(record, value);
}

void HOMMinigameColorDropperGroup::DropOnTarget(DROP_ITEMSET* target, const std::string& value)
{
    RecountGroups();
    HOMMinigameColorDropper::DropOnTarget(target, value);
}

void HOMMinigameColorDropperGroup::AssignInitialValues()
{
    // The earlier flag is put back at the end, so a deal made inside Reset does not switch group
    // matching on too soon.
    const bool was = recounting;
    recounting = true;
    // A deal may complete a group by chance: dealt again a few times, and
    // then left as it is.
    for (int32_t deal = 0; deal < kMaxDeals; ++deal) {
        HOMMinigameColorDropper::AssignInitialValues();
        RecountGroups();
        if (completeGroups == 0)
            break;
    }
    recounting = was;
}

void HOMMinigameColorDropperGroup::Reset(const MinigameResetItem* record)
{
    const bool was = recounting;
    recounting = true;
    HOMMinigameColorDropper::Reset(record);
    RecountGroups();
    recounting = was;
}

bool HOMMinigameColorDropperGroup::RestoreState(const MinigameInfo* row)
{
    if (!HOMMinigameColorDropper::RestoreState(row))
        return false;
    // The groups come from CustomData and their counts from the restored records, so this must
    // follow the base's restore.
    ParseGroups();
    RecountGroups();
    if (globalRefresh)
        RefreshFeedback(nullptr, false);
    return true;
}

// --- Reports --------------------------------------------------------------------------------------

bool HOMMinigameColorDropperGroup::RefreshFeedback(HOMItem* item, bool playSound)
{
    // The base's reports are called by qualified name, because this class's overrides would lead
    // back here. Sound is passed on only for the item that caused the refresh, so a completed
    // group does not play one per target. In group-only mode the result is false, which tells the
    // caller to report its single item itself.
    if (!refreshGroupOnly)
        for (DROP_ITEMSET* record : records) {
            const DROP_GROUPSET* group = record->item ? GroupOf(record) : nullptr;
            if (!group)
                continue;
            if (group->complete)
                HOMMinigameColorDropper::OnItemCorrect(record->item, 0, playSound && record->item == item);
            else
                HOMMinigameColorDropper::OnItemWrong(record->item);
        }
    if (itemAnim)
        for (const auto& [key, group] : groups)
            itemAnim->OnGroupChanged("group", group->name, group->complete ? 1 : 0, 0);
    return !refreshGroupOnly;
}

void HOMMinigameColorDropperGroup::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    const DROP_ITEMSET* record = globalRefresh ? RecordOf(item) : nullptr;
    if (record && !record->isSource && GroupOf(record) && RefreshFeedback(item, playSound))
        return;
    HOMMinigameColorDropper::OnItemCorrect(item, value, playSound);
}

int32_t HOMMinigameColorDropperGroup::OnItemWrong(HOMItem* item)
{
    const DROP_ITEMSET* record = globalRefresh ? RecordOf(item) : nullptr;
    if (record && !record->isSource && GroupOf(record) && RefreshFeedback(item, false))
        return 0;
    return HOMMinigameColorDropper::OnItemWrong(item);
}

// --- The debug view -----------------------------------------------------------------------------

int32_t HOMMinigameColorDropperGroup::RenderOverlay(const math::Vec2& offset, float scale)
{
    const int32_t result = HOMMinigameColorDropper::RenderOverlay(offset, scale);
    HOMItem* hovered = room ? room->GetHoveredItem() : nullptr;
    const DROP_GROUPSET* group = PlayView::Current().DrawsDebug() ? GroupOf(RecordOf(hovered)) : nullptr;
    if (!group)
        return result;
    for (const DROP_ITEMSET* record : records) {
        if (!record->item || GroupOf(record) != group)
            continue;
        // Position and size go through the same view transform: x 0.5 with offset 0.1 and scale 2
        // lands at 0.8.
        const math::Vec2 corner = (record->item->GetPos(true) - offset) * scale;
        dd::DdMan::Instance().AddBox2D(corner, corner + record->item->size * scale, kGroupOutline);
    }
    const math::Vec2 at = hovered->GetPos(true);
    FontManager::Get().Printf(at, "GROUP ID : %s (%s)", group->name.c_str(), group->complete ? "x" : "o");
    FontManager::Get().Printf(at + math::Vec2(0.0f, kDefinitionLine), "    ( %s )", group->definition.c_str());
    return result;
}

// --- Hints ----------------------------------------------------------------------------------------

int32_t HOMMinigameColorDropperGroup::ShowHint(int32_t value)
{
    struct Candidate {
        DROP_ITEMSET* target;
        std::string value;
    };
    std::vector<Candidate> candidates;
    for (const auto& [key, group] : groups)
        for (const DROP_GROUPSET::Entry& wanted : group->entries) {
            // With red:2 and blue:1 wanted and targets on red, red and green, only blue is
            // missing. The red targets are left alone because red is exactly full, so the green
            // one becomes the candidate for blue.
            if (wanted.found >= wanted.required)
                continue;
            for (DROP_ITEMSET* record : records) {
                if (!record->item || record->isSource || GroupOf(record) != group)
                    continue;
                // A target on a value its group has enough of stays as it is.
                bool onFullValue = false;
                for (const DROP_GROUPSET::Entry& entry : group->entries)
                    if (entry.found == entry.required && util::EqualsNoCase(entry.value, record->current))
                        onFullValue = true;
                if (!onFullValue)
                    candidates.push_back({record, wanted.value});
            }
        }
    if (candidates.empty())
        return HOMMinigameColorDropper::ShowHint(value);
    // The list is not empty here, so the remainder is defined. A target that could take two
    // missing values is listed twice and is drawn more often.
    const Candidate& chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    for (DROP_ITEMSET* source : records)
        if (source->isSource && source->item && util::EqualsNoCase(source->value, chosen.value)) {
            if (!room)
                break;
            room->HintItem(source->item, 0);
            room->HintItems({chosen.target->item});
            return 2;
        }
    // Reached when no source with an item offers the chosen value, or when there is no room to
    // show the hint in.
    return HOMMinigameColorDropper::ShowHint(value);
}

} // namespace hom
