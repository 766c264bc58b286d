/*
 * Keeps one record for each usable item-list entry, either a source that supplies a value or a
 * target that has to receive one. SetData either restores a saved game or builds the records with
 * SetupItems; Open then gives the targets their start values, but only on a fresh start.
 * ParseCustomData, ResolveItem, ApplyValue and MatchesValue are the steps a derived kind can
 * replace, and both the start and the restore run through the last two. The records are owned here
 * and deleted by Close, by the destructor and before each new set-up.
 */
#include "hom/minigames/kinds/drop/hom_minigame_dropbase.h"

#include <algorithm>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_dropbase";

bool IsSourceHead(const std::string& head)
{
    // These three spellings, case ignored, mark a source; another head before the brackets makes a
    // target.
    return util::EqualsNoCase(head, "source") || util::EqualsNoCase(head, "src") || util::EqualsNoCase(head, "s");
}

} // namespace

HOMMinigameDropBase::HOMMinigameDropBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameDropBase::~HOMMinigameDropBase() { DeleteRecords(); }

void HOMMinigameDropBase::DeleteRecords()
{
    // Clears the selection without going through SelectSource; Close calls that first, while the
    // records still exist.
    selected = nullptr;
    DeleteOwned(records);
}

// --- Settings and set-up --------------------------------------------------------------------------

void HOMMinigameDropBase::ReadSettings()
{
    HOMMinigameBase::ReadSettings();
    lockCorrect = GetCustomFlag("LockCorrect");
    keepCursor = GetCustomFlag("KeepCursor");
    highlightHint = GetCustomFlag("HighlightHint");
    enableFX = GetCustomFlag("EnableFX");
    hideSelected = GetCustomFlag("HideSelected");
}

bool HOMMinigameDropBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(false);
    if (!itemList)
        return unbounded;
    // Clearing freshStart keeps Open from drawing new start values over the restored ones.
    if (RestoreState(data))
        freshStart = false;
    else
        SetupItems();
    return unbounded;
}

void HOMMinigameDropBase::Open()
{
    // Values are in place before the base opens the game.
    if (freshStart)
        AssignInitialValues();
    CreateEndDelay(false);
    HOMMinigameBase::Open();
}

void HOMMinigameDropBase::Close()
{
    // Must precede DeleteRecords, so that letting go of the selection happens while its record
    // exists.
    SelectSource(nullptr);
    DeleteRecords();
    HOMMinigameBase::Close();
}

// --- Records --------------------------------------------------------------------------------------

void HOMMinigameDropBase::SetupItems()
{
    DeleteRecords();
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Item " << entry.item
                                             << " from ItemList does not have valid CustomData property!";
            continue;
        }
        auto* record = new DROP_ITEMSET;
        // Borrowed from the item list, whose entries must stay in place as long as the records do.
        record->entry = &entry;
        // Parsing comes first and may be overridden. A record that fails either step is deleted
        // below, so an override that noted its address must drop it again.
        if (ParseCustomData(record, entry.customData) && ResolveItem(record)) {
            if (record->item)
                record->item->SetActive(true);
            records.push_back(record);
            continue;
        }
        delete record;
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to initialize CustomData for item " << entry.item << " !";
    }
}

bool HOMMinigameDropBase::ParseCustomData(DROP_ITEMSET* record, const std::string& text)
{
    std::string head;
    std::string body;
    util::SplitBrackets(text, head, body, '[', ']');
    // "src[red]" is a source of red, while "box[red]" is a target whose goal is red and whose
    // start value is drawn.
    if (!body.empty()) {
        record->value = body;
        record->isSource = IsSourceHead(head);
        record->initial.clear();
        return true;
    }
    record->isSource = false;
    const std::vector<std::string> tokens = util::Tokenize(head, ",;|");
    if (tokens.size() < 2) {
        // One token or none: the goal is the text as written, separators and all.
        record->value = head;
        record->initial.clear();
    } else {
        // "red,blue" is a target with goal red that starts on blue; further tokens are ignored.
        record->value = tokens[0];
        record->initial = tokens[1];
    }
    return true;
}

HOMMinigameDropBase::DROP_ITEMSET* HOMMinigameDropBase::RecordOf(const HOMItem* item) const
{
    if (!item)
        return nullptr;
    for (DROP_ITEMSET* record : records)
        if (record->item == item)
            return record;
    return nullptr;
}

bool HOMMinigameDropBase::MatchesValue(DROP_ITEMSET* record, const std::string& value)
{
    return record && util::EqualsNoCase(value, record->value);
}

// --- Start values ---------------------------------------------------------------------------------

void HOMMinigameDropBase::AssignInitialValues()
{
    std::vector<DROP_ITEMSET*> sources;
    std::vector<DROP_ITEMSET*> targets;
    for (DROP_ITEMSET* record : records)
        (record->isSource ? sources : targets).push_back(record);
    // Without a source no target gets a start value, not even one that has its own.
    if (sources.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid source items found!";
        return;
    }
    if (targets.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "No valid target items found!";
        return;
    }
    for (DROP_ITEMSET* target : targets) {
        if (!target->item)
            continue;
        // A written start value is used as it stands, even when it already equals the goal.
        if (!target->initial.empty()) {
            ApplyValue(target, target->initial);
            target->correct = MatchesValue(target, target->initial);
        } else {
            const DROP_ITEMSET* drawn = sources[static_cast<size_t>(math::CrtRand()) % sources.size()];
            ApplyValue(target, drawn->value);
            // Judged after ApplyValue, as a derived MatchesValue may look at the state that call
            // changed.
            target->correct = MatchesValue(target, drawn->value);
            // Each distinct source value is tried once at most: when every
            // one gives the goal, no draw can leave the target wrong.
            std::vector<std::string> tried{util::ToLower(drawn->value)};
            // With sources red, red and blue and goal red, drawing red rules out both reds, so
            // blue is next and the target starts wrong. A lone source leaves nothing else to draw,
            // and its value stands.
            while (target->correct && sources.size() >= 2) {
                std::vector<const DROP_ITEMSET*> untried;
                for (const DROP_ITEMSET* source : sources)
                    if (std::find(tried.begin(), tried.end(), util::ToLower(source->value)) == tried.end())
                        untried.push_back(source);
                if (untried.empty()) {
                    LOG_MSG(util::MSG_BADDATA, kLog)
                        << "infos/itemlist.lua, minigame " << GetName() << ": every source value makes target "
                        << target->item->name << " correct; it starts with " << target->current;
                    break;
                }
                drawn = untried[static_cast<size_t>(math::CrtRand()) % untried.size()];
                tried.push_back(util::ToLower(drawn->value));
                ApplyValue(target, drawn->value);
                target->correct = MatchesValue(target, drawn->value);
            }
        }
        // The animation is told once per target, after the value has settled, and hears nothing of
        // the rejected draws.
        if (itemAnim)
            itemAnim->OnStart(target->item, false, 0);
    }
}

// --- Saving --------------------------------------------------------------------------------------------

std::vector<DropEntry> HOMMinigameDropBase::SavedDrops()
{
    std::vector<DropEntry> out;
    // A source is stored without a value, since only targets change during play.
    for (const DROP_ITEMSET* record : records)
        if (record->item)
            out.push_back({record->item, record->isSource ? std::string() : record->current, record->isSource});
    return out;
}

bool HOMMinigameDropBase::RestoreDrop(const std::string& itemName, const std::string& value)
{
    for (DROP_ITEMSET* record : records) {
        if (!record->item || !util::EqualsNoCase(record->item->name, itemName))
            continue;
        // The item is looked up again in the current room. If it is gone the record stays with a
        // null item, which the loops over records here skip.
        record->item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
        if (!record->item)
            return false;
        ApplyValue(record, value);
        // Correctness is worked out anew from the restored value instead of being saved.
        record->correct = MatchesValue(record, value);
        return true;
    }
    return false;
}

} // namespace hom
