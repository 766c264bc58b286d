#pragma once
// Splitting text at delimiter characters, with quoted and bracketed parts
// kept whole, and the small parsers built on it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace util {

// One tokenizing job. `quotes` holds pairs of characters, read two at a
// time: an opening and a closing bracket, or two equal characters for a
// symmetric quote. A delimiter inside such a part does not split; the quote
// and bracket characters stay in the token.
struct Tokenizer {
    // Receives each token in place of its being appended to `out`.
    using Callback = void (*)(const std::string& token, std::vector<std::string>& out, void* userValue);

    std::string text;
    std::string delimiters;
    std::string quotes;
    bool trim = true;       // blanks and tabs off both ends of each token
    bool keepEmpty = false; // a text ending in a delimiter still gives no final empty token
    Callback callback = nullptr;
    void* userValue = nullptr;

    std::vector<std::string> Run() const;
};

// Runs a Tokenizer that drops empty tokens.
std::vector<std::string> Tokenize(const std::string& text, const std::string& delimiters, bool trim = true,
                                  const std::string& quotes = std::string(),
                                  Tokenizer::Callback callback = nullptr, void* userValue = nullptr);

// "1,3-5;7" gives (1, 1), (3, 5), (7, 7); a range is ordered, "9-2" gives
// (2, 9). Tokens with more than one '-' after their first character, or
// with an empty side, add nothing.
std::vector<std::pair<int32_t, int32_t>> ParseRangeList(const std::string& text);

// "open[door,1]" with '[' and ']' gives "open" and "door,1"; anything after
// the last closing character is dropped. Without an opening character after
// the first position and a closing one after it, head is the whole text and
// inner is empty.
void SplitBrackets(const std::string& text, std::string& head, std::string& inner, char open, char close);

} // namespace util
