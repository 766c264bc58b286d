/*
 * Collects the table-valued globals of a Lua state into a list sorted by name, and words the log
 * line for a record whose name is taken. ReadGlobalRecords in the header joins the two.
 */
#include "hom/tables/global_records.h"

#include <algorithm>

#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

std::vector<std::pair<std::string, luaplus::Value>> GlobalTablesByName(luaplus::State* state)
{
    std::vector<std::pair<std::string, luaplus::Value>> tables;
    if (!state)
        return tables;
    for (const luaplus::Value::Pair& global : state->Globals().Pairs())
        if (global.key.IsString() && global.value.IsTable())
            tables.emplace_back(global.key.ToString(), global.value);
    // Compares bytes, so "Train" sorts before "train" and is the first of the two that
    // ReadGlobalRecords looks at.
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return tables;
}

void LogNameTaken(const char* file, const char* word, const std::string& dropped, const std::string& kept)
{
    LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set key: " << dropped << " (" << file << " "
                                            << word << " " << dropped << " is dropped; " << kept
                                            << " keeps the key)";
}

} // namespace hom
