#pragma once
// Named options read from one short line of text, such as
// "time[1.5],amp[0.02],sound['quake'],pos[(0.5;0.25)],loop": entries split
// at ',', ':' and '|' (not inside quotes, square brackets or parentheses),
// each a bare name (a flag) or name[value]. A value in quotes is a string, one
// in parentheses with two parts a vector, anything else a number. Names
// ignore case and the first value given for a name counts. Data records keep
// their free-form options in such a line and read them with typed getters
// that fall back to defaults; nothing is reported about malformed entries.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"

namespace num {

class ParamSet {
public:
    // How a number read with a fraction becomes its integer form.
    enum Rounding : int32_t { kTruncate = 0, kRoundHalfUp = 1, kRoundUp = 2 };

    struct ParamSetData {
        enum Type : int32_t { kString = 0, kNumber = 1, kVec2 = 2, kFlag = 3 };

        std::string name;
        int32_t type = kFlag;
        std::string text;
        float number = 0.0f;
        int32_t integer = 0;
        math::Vec2 vec;
    };

    explicit ParamSet(const std::string& text = std::string(), int32_t rounding = kTruncate);
    ParamSet(const ParamSet&) = delete;
    ParamSet& operator=(const ParamSet&) = delete;

    // Adds the entries of a line, after emptying the set when asked.
    void Parse(const std::string& text, bool clearFirst);
    // Parse with every unquoted value kept as a string.
    void ParseStrings(const std::string& text, bool clearFirst);

    // Each adds a record unless the name is taken, and answers the record
    // that holds the name.
    ParamSetData* AddString(const std::string& name, const std::string& text);
    ParamSetData* AddFlag(const std::string& name);
    ParamSetData* AddVec2(const std::string& name, float x, float y);
    // With overwrite, a number already under the name takes the new value.
    ParamSetData* AddInt(const std::string& name, int32_t value, bool overwrite);
    ParamSetData* AddFloat(const std::string& name, float value, bool overwrite);

    // The value when the record of that name has the matching type, else
    // the default.
    std::string GetString(const std::string& name, const std::string& fallback) const;
    int32_t GetInt(const std::string& name, int32_t fallback) const;
    float GetFloat(const std::string& name, float fallback) const;
    math::Vec2 GetVec2(const std::string& name, float fallbackX, float fallbackY) const;
    // True when the name is present without a value.
    bool GetFlag(const std::string& name, bool fallback) const;
    const ParamSetData* Find(const std::string& name) const { return entries.Find(name); }

    // The set as one line in its iteration order: "n[3],x[0.250000],
    // v[(1.000000;2.000000)],f". Strings go without quotes.
    void ToString(std::string& out) const;
    // Empties the set, then takes the other's rounding, separators, brackets
    // and records.
    void CopyFrom(const ParamSet& other);
    void Clear() { entries.Clear(); }
    uint32_t Count() const { return entries.Count(); }

    int32_t roundingMode;
    std::string separators = ",:|";
    std::string brackets = "''[]()";
    bool stringsOnly = false;
    NamedSet<ParamSetData*> entries{true, true, false};

private:
    ParamSetData* Add(const std::string& name, int32_t type, bool& added);
    ParamSetData* AddNumber(const std::string& name, float number, int32_t integer, bool overwrite);
    int32_t Round(float value) const;
    void ParseEntry(const std::string& entry);
};

} // namespace num
