#pragma once
// The key=value parameters of one recipe line. Readers take a key with its
// allowed range and, for an optional key, the value it has when absent.
// The first problem (a missing or malformed value, a value out of range)
// is kept, and the reader gives its fallback, so that a kind reads all its
// keys and asks Finish() once, which also refuses keys nobody read.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

class RecipeParams {
public:
    // The words from `first` on; a word without '=', an empty key or a key
    // given twice is an error.
    RecipeParams(const std::vector<std::string>& words, size_t first);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }

    // A number in [min, max], written as a decimal number.
    double Number(const std::string& key, double min, double max);
    double Number(const std::string& key, double min, double max, double fallback);
    // A whole number in [min, max].
    int64_t Integer(const std::string& key, int64_t min, int64_t max);
    int64_t Integer(const std::string& key, int64_t min, int64_t max, int64_t fallback);
    // One of `choices`; required when `fallback` is null.
    std::string Choice(const std::string& key, std::initializer_list<const char*> choices, const char* fallback);
    // The raw text, for values the caller parses (Fail on a bad one).
    std::optional<std::string> Text(const std::string& key, bool required);

    // Records a problem with a key's value.
    void Fail(const std::string& key, const std::string& problem);

    // True when every read went well and every key was read; otherwise
    // false with the first problem in `error`.
    bool Finish(std::string* error);

private:
    std::map<std::string, std::string> values_;
    std::map<std::string, bool> read_;
    std::string error_;
};

// A decimal number filling all of `text` (no locale, no hex or inf).
bool ParseNumber(const std::string& text, double* out);

} // namespace toolkit
