#include "hom/tables/items/combination_data.h"

#include <utility>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetString;

const std::string& CombinationInfo::PartnerOf(const std::string& item) const
{
    return util::EqualsNoCase(item, ItemA) ? ItemB : ItemA;
}

namespace {

// The keys in reading order, with the fields they fill.
const std::pair<const char*, std::string CombinationInfo::*> kTexts[] = {
    {"ItemA", &CombinationInfo::ItemA},
    {"ItemB", &CombinationInfo::ItemB},
    {"Result", &CombinationInfo::Result},
    {"Prerequisite", &CombinationInfo::Prerequisite},
    {"RequisiteString", &CombinationInfo::RequisiteString},
    {"Journal", &CombinationInfo::Journal},
    {"PlayEffect", &CombinationInfo::PlayEffect},
    {"Action", &CombinationInfo::Action},
    {"ActionOnWrongA", &CombinationInfo::ActionOnWrongA},
    {"ActionOnWrongB", &CombinationInfo::ActionOnWrongB},
    {"Cursor", &CombinationInfo::Cursor},
};
const std::pair<const char*, bool CombinationInfo::*> kFlags[] = {
    {"DeleteA", &CombinationInfo::DeleteA},
    {"DeleteB", &CombinationInfo::DeleteB},
    {"ForceDelete", &CombinationInfo::ForceDelete},
    {"KeepResultOnCursor", &CombinationInfo::KeepResultOnCursor},
    {"IsWrong", &CombinationInfo::IsWrong},
    {"OneWay", &CombinationInfo::OneWay},
    {"DisableFailMsg", &CombinationInfo::DisableFailMsg},
};

} // namespace

CombinationData::CombinationData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// The pair is keyed with a separator no name holds: joined with "_", the
// pairs (oil_lamp, wick) and (oil, lamp_wick) would be one key, the second
// lost and a lookup of either answered with the other.
const CombinationInfo* CombinationData::Find(const std::string& itemA, const std::string& itemB) const
{
    return FindPair(itemA, itemB);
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
    for (const auto& [key, field] : kTexts)
        combo->*field = GetString(e, key, "");
    for (const auto& [key, field] : kFlags)
        combo->*field = GetFlag(e, key, false);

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
