/*
 * Turns the keyword table's entries into records and, beside them, two lists in file order and the
 * highest level; LoadData empties these before LoadTable, since the lists hold plain pointers to
 * the table's records.
 */
#include "hom/save/keyword_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "hom/tables/table_fields.h"

HOMKeywordData::HOMKeywordData() : DesignTable(kFile, kTable, hom::TableRead::WholeFile) { Build(); }

void HOMKeywordData::LoadData()
{
    levelKeywords_.clear();
    allKeywords_.clear();
    highestLevel_ = 0;
    LoadTable(kFile, kTable, true);
    if (highestLevel_ > 0)
        LOG_MSG(util::MSG_COMMENT, "hom_keywords") << "Keyword level usage detected!!";
}

void HOMKeywordData::ReadEntry(const luaplus::Value& entry)
{
    auto* record = new KEYWORD_DATA;
    record->name = script::GetString(entry, "Name", "");
    record->level = script::GetInt(entry, "Level", -1);
    record->global = hom::GetFlag(entry, "Global", false);
    if (!AddRecord(record->name, record))
        return;
    // An entry without Level counts as -1, so a table without levels leaves the highest at 0 and
    // the log line unwritten.
    highestLevel_ = std::max(highestLevel_, record->level);
    allKeywords_.push_back(record);
    if (record->level >= 1)
        levelKeywords_.push_back(record);
}

bool HOMKeywordData::IsLocal(const std::string& name) const
{
    const KEYWORD_DATA* record = Find(name);
    return !record || record->global;
}
