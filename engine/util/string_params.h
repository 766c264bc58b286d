#pragma once
// Localised texts with parameters: "%PARAM%" and "%PARAM1%", "%PARAM2%" ...
// in a text of the string table are replaced by the caller's values.
#include <string>
#include <vector>

namespace util {

// The string table as these lookups see it. The table installs itself with
// SetTextSource; until then, and after SetTextSource(nullptr), every key is
// missing.
class TextSource {
public:
    virtual ~TextSource() = default;
    // The text for the key; empty when the key is missing.
    virtual std::u16string Text(const std::string& key) const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
};

void SetTextSource(const TextSource* source);

// "%PARAMn%" (n from 1) is replaced, first occurrence only, by the text the
// n-th parameter names in the table, or by the parameter itself when it
// names none. The first empty parameter ends the substitution. A missing key
// gives the key itself with nothing replaced.
std::u16string GetTextNumbered(const std::string& key, const std::vector<std::string>& params);

// Each parameter in turn, taken literally, replaces the first remaining
// "%PARAM%". A missing key gives the key itself with nothing replaced.
std::u16string GetTextParams(const std::string& key, const std::vector<std::string>& params);

// The first "%PARAM%" is replaced by the parameter, in the table's text or,
// when the key is missing, in the key itself.
std::u16string GetTextParam(const std::string& key, const std::string& param);

// The key when the table holds it (or it is empty), else the fallback unless
// that is empty.
std::string ChooseTextKey(const std::string& key, const std::string& fallback);

} // namespace util
