/*
 * Splits words into keys and values, then hands them out through typed readers that check them.
 * Number, Integer and Choice all fetch their value through Text, which marks the key as read, and
 * Finish reports the keys left unmarked. Problems do not stop the reading: Fail stores the first
 * one and later ones are dropped, so results count only once Finish has returned true.
 */
#include "tools/common/recipe_params.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace toolkit {

bool ParseNumber(const std::string& text, double* out)
{
    const char* end = text.data() + text.size();
    const std::from_chars_result r = std::from_chars(text.data(), end, *out, std::chars_format::general);
    // from_chars itself accepts "inf" and "nan", so finiteness is tested apart. "1e2" is fine and
    // gives 100, while "0x10" stops at the 'x' and fails.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(*out);
}

RecipeParams::RecipeParams(const std::vector<std::string>& words, size_t first)
{
    for (size_t i = first; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Only the first '=' splits, so a value may hold more of them: "a=b=c" is key "a" with
        // value "b=c".
        const size_t eq = word.find('=');
        if (eq == std::string::npos || eq == 0) {
            Fail(word, "expected key=value");
            continue;
        }
        const std::string key = word.substr(0, eq);
        // emplace leaves an existing entry alone, so the first value of a repeated key stays.
        if (!values_.emplace(key, word.substr(eq + 1)).second)
            Fail(key, "given twice");
        read_[key] = false;
    }
}

void RecipeParams::Fail(const std::string& key, const std::string& problem)
{
    if (error_.empty())
        error_ = key + ": " + problem;
}

std::optional<std::string> RecipeParams::Text(const std::string& key, bool required)
{
    const auto it = values_.find(key);
    if (it == values_.end()) {
        if (required)
            Fail(key, "missing");
        return std::nullopt;
    }
    read_[key] = true;
    return it->second;
}

double RecipeParams::Number(const std::string& key, double min, double max)
{
    const std::optional<std::string> text = Text(key, true);
    // A missing key has been recorded by Text at this point; min is returned just to give the
    // caller a number within the range.
    return text ? Number(key, min, max, min) : min;
}

double RecipeParams::Number(const std::string& key, double min, double max, double fallback)
{
    const std::optional<std::string> text = Text(key, false);
    if (!text)
        return fallback;
    double value = 0.0;
    if (!ParseNumber(*text, &value)) {
        Fail(key, "'" + *text + "' is not a number");
        return fallback;
    }
    if (value < min || value > max) {
        std::ostringstream range;
        range << "'" << *text << "' is outside " << min << " to " << max;
        Fail(key, range.str());
        return fallback;
    }
    return value;
}

int64_t RecipeParams::Integer(const std::string& key, int64_t min, int64_t max)
{
    const std::optional<std::string> text = Text(key, true);
    return text ? Integer(key, min, max, min) : min;
}

int64_t RecipeParams::Integer(const std::string& key, int64_t min, int64_t max, int64_t fallback)
{
    const double value = Number(key, static_cast<double>(min), static_cast<double>(max), static_cast<double>(fallback));
    // The value is read as a double, so "1e3" passes as 1000 and 2.5 is refused. A fallback is
    // whole by its type, so a fraction can only come from a given text, and the Text call below
    // finds it.
    if (value != std::floor(value)) {
        Fail(key, "'" + *Text(key, false) + "' is not a whole number");
        return fallback;
    }
    return static_cast<int64_t>(value);
}

std::string RecipeParams::Choice(const std::string& key, std::initializer_list<const char*> choices,
                                 const char* fallback)
{
    const std::optional<std::string> text = Text(key, fallback == nullptr);
    if (!text)
        return fallback ? fallback : "";
    std::string names;
    for (const char* choice : choices) {
        if (*text == choice)
            return *text;
        // The list grows while the choices are compared, and is complete when none has matched:
        // "low, high".
        names += names.empty() ? "" : ", ";
        names += choice;
    }
    Fail(key, "'" + *text + "' is not one of " + names);
    return fallback ? fallback : "";
}

bool RecipeParams::Finish(std::string* error)
{
    // The map is sorted, so of several unread keys the alphabetically first is named, provided no
    // earlier problem was kept.
    for (const auto& [key, wasRead] : read_) {
        if (!wasRead)
            Fail(key, "unknown parameter");
    }
    *error = error_;
    return error_.empty();
}

} // namespace toolkit
