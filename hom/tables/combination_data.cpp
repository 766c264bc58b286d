#include "hom/tables/combination_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/pair_key.h"

namespace hom {

using script::GetBool;
using script::GetString;

const std::string& CombinationInfo::PartnerOf(const std::string& item) const
{
    return util::EqualsNoCase(item, ItemA) ? ItemB : ItemA;
}

CombinationData::CombinationData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// The pair is keyed with a separator no name holds: joined with "_", the
// pairs (oil_lamp, wick) and (oil, lamp_wick) would be one key, the second
// lost and a lookup of either answered with the other.
const CombinationInfo* CombinationData::Find(const std::string& itemA, const std::string& itemB) const
{
    const std::string key = PairKey(itemA, itemB, kFile);
    return key.empty() ? nullptr : DesignTable::Find(key);
}

const CombinationInfo* CombinationData::FindEitherWay(const std::string& used, const std::string& target) const
{
    if (const CombinationInfo* written = Find(used, target))
        return written;
    const CombinationInfo* reversed = Find(target, used);
    return reversed && !reversed->OneWay ? reversed : nullptr;
}

CombosByItem* CombinationData::IndexOf(const std::string& item)
{
    if (CombosByItem* found = byItem_.Find(item))
        return found;
    auto* made = new CombosByItem{item, {}};
    byItem_.Add(item, made);
    return made;
}

void CombinationData::ReadEntry(const luaplus::Value& e)
{
    auto* combo = new CombinationInfo;
    std::string* texts[] = {&combo->ItemA,          &combo->ItemB,          &combo->Result,  &combo->Prerequisite,
                            &combo->RequisiteString, &combo->Journal,        &combo->PlayEffect, &combo->Action,
                            &combo->ActionOnWrongA, &combo->ActionOnWrongB, &combo->Cursor};
    const char* textKeys[] = {"ItemA",   "ItemB",      "Result", "Prerequisite",   "RequisiteString", "Journal",
                              "PlayEffect", "Action", "ActionOnWrongA", "ActionOnWrongB", "Cursor"};
    for (size_t i = 0; i < std::size(texts); ++i)
        *texts[i] = GetString(e, textKeys[i], "");
    bool* flags[] = {&combo->DeleteA, &combo->DeleteB, &combo->ForceDelete,   &combo->KeepResultOnCursor,
                     &combo->IsWrong, &combo->OneWay,  &combo->DisableFailMsg};
    const char* flagKeys[] = {"DeleteA", "DeleteB", "ForceDelete", "KeepResultOnCursor",
                              "IsWrong", "OneWay",  "DisableFailMsg"};
    for (size_t i = 0; i < std::size(flags); ++i)
        *flags[i] = GetBool(e, flagKeys[i], false);

    if (combo->ItemA.empty() || combo->ItemB.empty()) {
        delete combo;
        return;
    }
    const std::string key = PairKey(combo->ItemA, combo->ItemB, kFile);
    if (key.empty()) {
        delete combo;
        return;
    }
    // An item's index record exists even when its pair is then refused.
    CombosByItem* a = IndexOf(combo->ItemA);
    CombosByItem* b = IndexOf(combo->ItemB);
    if (DesignTable::Find(key)) {
        // The set would name the joined key; the data's author knows the pair
        // by the way it is written.
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set entry: " << combo->ItemA << "_" << combo->ItemB;
        delete combo;
        return;
    }
    if (!AddRecord(key, combo))
        return;
    a->combos.push_back(combo);
    b->combos.push_back(combo);
}

} // namespace hom
