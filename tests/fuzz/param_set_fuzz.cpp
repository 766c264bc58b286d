// Arbitrary bytes as a parameter line, read in both modes: every record
// must be found again under its name with its own type, a copy must hold
// as many records, and the set written back as a line must read again.
// (Strings are written without quotes, so the line read back may split
// differently: only its reading is checked.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/num/param_set.h"
#include "engine/util/log.h"

namespace {

void Check(const num::ParamSet& set)
{
    for (const auto item : set.entries) {
        const num::ParamSet::ParamSetData* record = item.value;
        if (record->name.empty() || set.Find(record->name) != record || record->type < 0 || record->type > 3)
            std::abort();
    }
    num::ParamSet copy;
    copy.CopyFrom(set);
    if (copy.Count() != set.Count())
        std::abort();
    std::string line;
    set.ToString(line);
    num::ParamSet back;
    back.ParseStrings(line, false);
    for (const auto item : back.entries)
        if (back.Find(item.value->name) != item.value)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int32_t rounding = 0; rounding < 3; ++rounding) {
        num::ParamSet set(text, rounding);
        Check(set);
        set.ParseStrings(text, true);
        Check(set);
    }
    return 0;
}
