#include "engine/script/script_constants.h"

#include <cmath>

#include "engine/math/vector.h"
#include "engine/script/lua_readers.h"

namespace script {

ScriptConstants& ScriptConstants::Instance()
{
    static ScriptConstants instance;
    return instance;
}

ScriptConstants::ScriptConstants()
{
    LoadData();
    ReleaseState();
}

void ScriptConstants::LoadData()
{
    LoadScript("infos/constants.lua");
    constants_.Clear();
    if (!GetState())
        return;
    const luaplus::Value table = GetObject("Constants");
    if (!table.IsTable())
        return;
    const int32_t count = table.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = table.Entry(i);
        if (!entry.IsTable())
            continue;
        const std::string name = script::GetString(entry, "Name", "");
        if (name.empty())
            continue;
        auto* record = new ValueSet{script::GetString(entry, "ValueStr", ""), script::GetFloat(entry, "Data", 0.0f)};
        // An entry with a name and nothing else defines nothing; a value
        // that happens to be empty text or 0 still counts when it is given.
        const bool looksUnset = record->text.empty() && std::fabs(record->number) <= math::kEpsilon;
        if (looksUnset && entry.Field("ValueStr").IsNil() && entry.Field("Data").IsNil()) {
            delete record;
            continue;
        }
        if (!constants_.Add(name, record))
            delete record; // the first entry of a name wins
    }
}

float ScriptConstants::GetFloat(const std::string& name, float fallback) const
{
    const ValueSet* record = constants_.Find(name);
    return record ? record->number : fallback;
}

std::string ScriptConstants::GetString(const std::string& name, const std::string& fallback) const
{
    const ValueSet* record = constants_.Find(name);
    return record ? record->text : fallback;
}

const char* ScriptConstants::GetStringBuffer(const std::string& name, const std::string& fallback) const
{
    // Grows with the text, so a long value is neither cut nor overflows.
    static std::string buffer;
    buffer = GetString(name, fallback);
    return buffer.c_str();
}

} // namespace script
