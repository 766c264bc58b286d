#pragma once
// The form of a design file that defines one global table per record, named
// by its global (the gear trains, the light puzzles), in place of one list.
#include <string>
#include <utility>
#include <vector>

#include "engine/script/state_data_abstract.h"
#include "platform/luaplus/lua_value.h"

namespace luaplus {
class State;
}

namespace hom {

// The globals of the state that are tables under string names, in byte
// order of the names; nothing without a state.
std::vector<std::pair<std::string, luaplus::Value>> GlobalTablesByName(luaplus::State* state);

// The line for a record dropped because its name, ignoring case, is taken:
// `word` names a record of the file ("train").
void LogNameTaken(const char* file, const char* word, const std::string& dropped, const std::string& kept);

// Hands read(name, table) each record of the loaded file. Byte order makes
// the reading, and which of two names that differ only in case keeps the
// name, the same on every run whatever Lua's hash order; the other is
// dropped with a line.
template <typename T, typename Read>
void ReadGlobalRecords(const script::StateDataAbstract<T>& records, const char* file, const char* word, Read read)
{
    for (const auto& [name, table] : GlobalTablesByName(records.GetState())) {
        if (const T* kept = records.Find(name))
            LogNameTaken(file, word, name, kept->Name);
        else
            read(name, table);
    }
}

} // namespace hom
