/*
 * Answers what a hint says and does, from three tables. Hint texts are picked by trying a name's
 * keyword slots and then its room slots, global hints are kept in a list for walking by position,
 * and action rows are grouped by item and tested one after another against the live item. Both
 * keyword checks go through GetKeywordTest(), which may give null: texts then fall back to rooms
 * and the default, while no action row applies.
 */
#include "hom/tables/story/hint_data.h"

#include <cstdio>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/table_enums.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetInt;
using script::GetString;

namespace {

// Reads the numbered pairs (key1, text1) .. (key3, text3) up to the first
// empty key; the number read.
int32_t ReadSlots(const luaplus::Value& e, const char* keyFormat, const char* textFormat, std::string* keys,
                  std::string* texts)
{
    // Numbering starts at 1 and stops at the first gap: with Keyword1 and Keyword3 but no Keyword2
    // the count is 1, and slot 3 is never read.
    int32_t count = 0;
    for (; count < HintInfo::kSlots; ++count) {
        char key[24];
        std::snprintf(key, sizeof key, keyFormat, count + 1);
        keys[count] = GetString(e, key, "");
        if (keys[count].empty())
            break;
        std::snprintf(key, sizeof key, textFormat, count + 1);
        texts[count] = GetString(e, key, "");
    }
    return count;
}

uint32_t HashOrMissing(const std::string& text) { return text.empty() ? ~0u : num::HashString(text, true); }

} // namespace

HintData::HintData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

std::string HintData::GetHintText(const std::string& name, const std::string& room, bool answeringHint) const
{
    const HintInfo* hint = Find(name);
    if (!hint)
        return name;
    if (answeringHint && !hint->ActiveHint.empty())
        return hint->ActiveHint;
    // Slots are tried from the last to the first, so when Keyword1 and Keyword2 both hold, Desc2
    // wins. A count of 0 starts at -1 and skips the loop. The text of a holding slot is returned
    // even when empty.
    if (const KeywordTest* holds = GetKeywordTest())
        for (int32_t i = hint->keywordCount - 1; i >= 0; --i)
            if ((*holds)(hint->Keyword[i]))
                return hint->Desc[i];
    for (int32_t i = hint->roomCount - 1; i >= 0; --i)
        if (util::EqualsNoCase(hint->Room[i], room))
            return hint->RoomDesc[i];
    return hint->DefaultDesc;
}

void HintData::ReadEntry(const luaplus::Value& e)
{
    auto* hint = new HintInfo;
    hint->Name = GetString(e, "Name", "");
    hint->DefaultDesc = GetString(e, "DefaultDesc", "");
    hint->ActiveHint = GetString(e, "ActiveHint", "");
    hint->keywordCount = ReadSlots(e, "Keyword%i", "Desc%i", hint->Keyword, hint->Desc);
    hint->roomCount = ReadSlots(e, "Room%i", "RoomDesc%i", hint->Room, hint->RoomDesc);
    AddRecord(hint->Name, hint);
}

GlobalHintData::GlobalHintData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

const GlobalHintInfo* GlobalHintData::At(int32_t position) const
{
    // The test for a negative comes before the cast, which would make it a huge index.
    return position >= 0 && position < Count() ? inOrder_[static_cast<size_t>(position)] : nullptr;
}

void GlobalHintData::ReadEntry(const luaplus::Value& e)
{
    auto* hint = new GlobalHintInfo;
    hint->Hint = GetString(e, "Hint", "");
    hint->Name = hint->Hint;
    // Refused hints use up a position too: if the second of three is refused, the third has index
    // 2 but is found with At(1).
    hint->index = EntryPosition() - 1;
    hint->ActiveHint = GetString(e, "ActiveHint", "");
    hint->Item = GetString(e, "Item", "");
    hint->Actions = GetString(e, "Actions", "");
    hint->Chapter = GetString(e, "Chapter", "");
    hint->Version = GetString(e, "Version", "");
    hint->Condition = GetString(e, "Condition", "");
    hint->IncludeKeywords = ReadList(e, "IncludeKeywords");
    hint->ExcludeKeywords = ReadList(e, "ExcludeKeywords");
    hint->ActionRooms = ReadList(e, "ActionRooms");
    hint->Checkpoint = ReadList(e, "Checkpoint");
    if (!AddRecord(hint->Name, hint))
        return;
    inOrder_.push_back(hint);
    hasCheckpoints_ = hasCheckpoints_ || !hint->Checkpoint.empty();
}

HintActionInfoSet::~HintActionInfoSet()
{
    for (HintActionInfo* row : rows)
        delete row;
}

HintActionData::HintActionData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

std::string HintActionData::GetHintAction(const HintedItem* item, bool& disableHintFX) const
{
    // Cleared first, so each early return leaves the caller with false.
    disableHintFX = false;
    const HintActionInfoSet* set = item ? Find(item->Name()) : nullptr;
    if (!set)
        return std::string();
    // The first match ends the search, so a row without conditions hides those after it.
    for (const HintActionInfo* row : set->rows)
        if (IsApplicable(row, item)) {
            disableHintFX = row->DisableHintFX;
            return row->Actions;
        }
    return std::string();
}

namespace {

const HintedItem* FindOrWarn(const HintedItem& item, const std::string& name)
{
    const HintedItem* found = item.FindInRoom(name);
    if (!found)
        LOG_MSG(util::MSG_WARNING, "hom_data") << "custom hint cannot find " << name << " in the room!";
    return found;
}

} // namespace

// Conditions are joined by AND, and an empty or default field asks nothing. The item's state is
// queried only behind the states flag, as HintedItem demands, so a row with a state condition
// fails for an item without a state machine.
bool HintActionData::IsApplicable(const HintActionInfo* row, const HintedItem* item) const
{
    const KeywordTest* holds = GetKeywordTest();
    if (!row || !item || !holds)
        return false;
    if (!row->Keyword.empty() && !(*holds)(row->Keyword))
        return false;
    const bool states = item->HasStateMachine();
    if (!row->State.empty() && !(states && util::EqualsNoCase(item->StateName(), row->State)))
        return false;
    // -1, the value for an absent field, turns this off; 0 is already a condition.
    if (row->StateVolume >= 0 && !(states && item->InVolume(row->StateVolume)))
        return false;
    if (row->CorrectState && !(states && item->StateIsCorrect()))
        return false;
    if (row->CorrectVolume && !(states && item->InCorrectVolume()))
        return false;
    // Here the state is compared by hash with the one stored at reading. An item not found in the
    // room fails the row and is logged on each call that gets this far.
    for (const HintActionInfo::ItemStateRule& rule : row->itemStates) {
        const HintedItem* other = FindOrWarn(*item, rule.item);
        if (!other || !other->HasStateMachine() || num::HashString(other->StateName(), true) != rule.stateHash)
            return false;
    }
    for (const HintActionInfo::ItemVolumeRule& rule : row->itemVolumes) {
        const HintedItem* other = FindOrWarn(*item, rule.item);
        if (!other || !other->HasStateMachine() || !other->InVolume(rule.volume))
            return false;
    }
    return true;
}

namespace {

// "name[value]" pieces separated by ',' or '|'.
template <typename Rule, typename SetValue>
std::vector<Rule> ReadItemRules(const luaplus::Value& e, const char* key, SetValue setValue)
{
    // "door[open]|lamp" gives a rule for door with the value open and one for lamp with an empty
    // value, which becomes the hash ~0u or the volume 0.
    std::vector<Rule> rules;
    for (const std::string& piece : util::Tokenize(GetString(e, key, ""), ",|")) {
        Rule rule;
        std::string value;
        util::SplitBrackets(piece, rule.item, value, '[', ']');
        rule.itemHash = HashOrMissing(rule.item);
        setValue(rule, value);
        rules.push_back(std::move(rule));
    }
    return rules;
}

} // namespace

void HintActionData::ReadEntry(const luaplus::Value& e)
{
    const std::string item = GetString(e, "Item", "");
    if (item.empty())
        return;
    auto* row = new HintActionInfo;
    row->Item = item;
    row->Actions = GetString(e, "Actions", "");
    row->Keyword = GetString(e, "Keyword", "");
    row->State = GetString(e, "State", "");
    row->StateVolume = GetInt(e, "StateVolume", -1);
    row->CorrectState = GetFlag(e, "CorrectState", false);
    row->CorrectVolume = GetFlag(e, "CorrectVolume", false);
    row->DisableHintFX = GetFlag(e, "DisableHintFX", false);
    row->itemStates = ReadItemRules<HintActionInfo::ItemStateRule>(
        e, "ItemStates", [](HintActionInfo::ItemStateRule& rule, std::string& state) {
            // Hashed before the move, which leaves the string's content unspecified.
            rule.stateHash = HashOrMissing(state);
            rule.state = std::move(state);
        });
    row->itemVolumes = ReadItemRules<HintActionInfo::ItemVolumeRule>(
        e, "ItemVolumes", [](HintActionInfo::ItemVolumeRule& rule, const std::string& volume) {
            rule.volume = ToIntOrDefault(volume, 0);
        });
    // Rows of one item share a set and are appended as read, which is the order GetHintAction
    // tries them.
    HintActionInfoSet* set = FindOrAdd(item, [&] {
        auto* made = new HintActionInfoSet;
        made->Item = item;
        return made;
    });
    set->rows.push_back(row);
}

} // namespace hom
