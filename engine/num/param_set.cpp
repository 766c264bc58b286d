#include "engine/num/param_set.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"

namespace num {

namespace {

// A decimal read as the C library reads one: leading blanks skipped, up to
// the first character that cannot continue it, 0 without a number.
float ReadDecimal(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0.0f;
    if (text[start] == '+')
        ++start;
    float value = 0.0f;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

// The text between the first `open` and the last `close` after it.
bool Enclosed(const std::string& value, char open, char close, std::string& inner)
{
    const size_t first = value.find(open);
    const size_t last = value.rfind(close);
    if (first == std::string::npos || last == std::string::npos || last <= first)
        return false;
    inner = value.substr(first + 1, last - first - 1);
    return true;
}

} // namespace

ParamSet::ParamSet(const std::string& text, int32_t rounding) : roundingMode(rounding)
{
    if (!text.empty())
        Parse(text, false);
}

void ParamSet::Parse(const std::string& text, bool clearFirst)
{
    if (clearFirst)
        Clear();
    for (const std::string& entry : util::Tokenize(text, separators, true, brackets))
        ParseEntry(entry);
}

void ParamSet::ParseStrings(const std::string& text, bool clearFirst)
{
    const bool was = stringsOnly;
    stringsOnly = true;
    Parse(text, clearFirst);
    stringsOnly = was;
}

void ParamSet::ParseEntry(const std::string& entry)
{
    std::string name;
    std::string value;
    util::SplitBrackets(entry, name, value, '[', ']');
    if (name.empty())
        return;
    std::string inner;
    if (value.empty()) {
        AddFlag(name);
    } else if (Enclosed(value, '\'', '\'', inner)) {
        AddString(name, inner);
    } else if (stringsOnly) {
        AddString(name, value);
    } else if (Enclosed(value, '(', ')', inner)) {
        const std::vector<std::string> parts = util::Tokenize(inner, ",;");
        if (parts.size() == 2) // any other count adds nothing
            AddVec2(name, ReadDecimal(parts[0]), ReadDecimal(parts[1]));
    } else {
        const size_t dot = value.rfind('.');
        if (dot != std::string::npos && dot > 0)
            AddFloat(name, ReadDecimal(value), false);
        else
            AddInt(name, util::ReadDecimalInt(value), false);
    }
}

ParamSet::ParamSetData* ParamSet::Add(const std::string& name, int32_t type, bool& added)
{
    added = false;
    if (ParamSetData* existing = entries.Find(name))
        return existing;
    auto* record = new ParamSetData;
    record->name = name;
    record->type = type;
    entries.Add(name, record);
    added = true;
    return record;
}

int32_t ParamSet::Round(float value) const
{
    double rounded = value;
    switch (roundingMode) {
    case kRoundHalfUp: rounded = std::floor(rounded + 0.5); break;
    case kRoundUp: rounded = std::ceil(rounded); break;
    default: rounded = std::trunc(rounded); break;
    }
    // Numbers beyond the integer range keep its nearest end.
    if (std::isnan(rounded))
        return 0;
    return static_cast<int32_t>(std::clamp(rounded, static_cast<double>(std::numeric_limits<int32_t>::min()),
                                           static_cast<double>(std::numeric_limits<int32_t>::max())));
}

ParamSet::ParamSetData* ParamSet::AddString(const std::string& name, const std::string& text)
{
    bool added = false;
    ParamSetData* record = Add(name, ParamSetData::kString, added);
    if (added)
        record->text = text;
    return record;
}

ParamSet::ParamSetData* ParamSet::AddFlag(const std::string& name)
{
    bool added = false;
    return Add(name, ParamSetData::kFlag, added);
}

ParamSet::ParamSetData* ParamSet::AddVec2(const std::string& name, float x, float y)
{
    bool added = false;
    ParamSetData* record = Add(name, ParamSetData::kVec2, added);
    if (added)
        record->vec = math::Vec2(x, y);
    return record;
}

ParamSet::ParamSetData* ParamSet::AddNumber(const std::string& name, float number, int32_t integer, bool overwrite)
{
    bool added = false;
    ParamSetData* record = Add(name, ParamSetData::kNumber, added);
    if (added || (overwrite && record->type == ParamSetData::kNumber)) {
        record->number = number;
        record->integer = integer;
    }
    return record;
}

ParamSet::ParamSetData* ParamSet::AddInt(const std::string& name, int32_t value, bool overwrite)
{
    return AddNumber(name, static_cast<float>(value), value, overwrite);
}

ParamSet::ParamSetData* ParamSet::AddFloat(const std::string& name, float value, bool overwrite)
{
    return AddNumber(name, value, Round(value), overwrite);
}

std::string ParamSet::GetString(const std::string& name, const std::string& fallback) const
{
    const ParamSetData* record = Find(name);
    return record && record->type == ParamSetData::kString ? record->text : fallback;
}

int32_t ParamSet::GetInt(const std::string& name, int32_t fallback) const
{
    const ParamSetData* record = Find(name);
    return record && record->type == ParamSetData::kNumber ? record->integer : fallback;
}

float ParamSet::GetFloat(const std::string& name, float fallback) const
{
    const ParamSetData* record = Find(name);
    return record && record->type == ParamSetData::kNumber ? record->number : fallback;
}

math::Vec2 ParamSet::GetVec2(const std::string& name, float fallbackX, float fallbackY) const
{
    const ParamSetData* record = Find(name);
    return record && record->type == ParamSetData::kVec2 ? record->vec : math::Vec2(fallbackX, fallbackY);
}

bool ParamSet::GetFlag(const std::string& name, bool fallback) const
{
    const ParamSetData* record = Find(name);
    return (record && record->type == ParamSetData::kFlag) || fallback;
}

void ParamSet::ToString(std::string& out) const
{
    out.clear();
    char buf[128];
    for (const auto item : entries) {
        const ParamSetData& record = *item.value;
        if (!out.empty())
            out += ',';
        out += record.name;
        switch (record.type) {
        case ParamSetData::kString:
            out += '[' + record.text + ']';
            break;
        case ParamSetData::kNumber:
            if (std::fabs(record.number - static_cast<float>(record.integer)) <= math::kEpsilon)
                std::snprintf(buf, sizeof buf, "[%d]", record.integer);
            else
                std::snprintf(buf, sizeof buf, "[%f]", record.number);
            out += buf;
            break;
        case ParamSetData::kVec2:
            std::snprintf(buf, sizeof buf, "[(%f;%f)]", record.vec.x, record.vec.y);
            out += buf;
            break;
        default:
            break;
        }
    }
}

void ParamSet::CopyFrom(const ParamSet& other)
{
    if (&other == this)
        return;
    Clear();
    roundingMode = other.roundingMode;
    separators = other.separators;
    brackets = other.brackets;
    for (const auto item : other.entries) {
        auto* copy = new ParamSetData(*item.value);
        entries.Add(copy->name, copy);
    }
}

} // namespace num
