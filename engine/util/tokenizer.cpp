#include "engine/util/tokenizer.h"

#include <algorithm>
#include <limits>

#include "engine/util/string_utils.h"

namespace util {

namespace {

constexpr size_t npos = std::string::npos;

// The quote pairs sorted into the characters that open a bracket, close one,
// or both open and close a symmetric quote.
struct QuoteSets {
    explicit QuoteSets(const std::string& quotes)
    {
        for (size_t i = 0; i + 1 < quotes.size(); i += 2) {
            if (quotes[i] == quotes[i + 1]) {
                symmetric += quotes[i];
            } else {
                openers += quotes[i];
                closers += quotes[i + 1];
            }
        }
    }
    std::string openers, closers, symmetric;
};

size_t FindAny(const std::string& text, const std::string& set, size_t from)
{
    return set.empty() || from == npos ? npos : text.find_first_of(set, from);
}

// Where the quoted or bracketed part that opens at `open` ends; npos when it
// is never closed. Brackets of the listed kinds nest: every opener met
// before the current closer moves the end on to the next closer.
size_t FindClose(const std::string& text, const QuoteSets& sets, size_t open, bool symmetric)
{
    // A symmetric quote is closed by the same character, so that a double
    // quote around an apostrophe stays one part.
    if (symmetric)
        return text.find(text[open], open + 1);
    size_t close = FindAny(text, sets.closers, open + 1);
    size_t lastOpen = open;
    while (close != npos) {
        const size_t nextOpen = FindAny(text, sets.openers, lastOpen + 1);
        if (nextOpen == npos || nextOpen >= close || close == text.size() - 1)
            break;
        lastOpen = nextOpen;
        close = FindAny(text, sets.closers, close + 1);
    }
    return close;
}

// The leading decimal integer after optional blanks and a sign, 0 when
// there is none; values beyond 32 bits are clamped.
int32_t LeadingInt(const std::string& text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == npos)
        return 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{1} << 32);
    }
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

std::vector<std::string> Tokenizer::Run() const
{
    std::vector<std::string> out;
    const size_t length = text.size();
    if (length == 0)
        return out;
    const QuoteSets sets(quotes);

    size_t pos = 0;
    for (;;) {
        size_t end = FindAny(text, delimiters, pos);
        if (!quotes.empty() && end != npos) {
            const size_t opener = FindAny(text, sets.openers, pos);
            const size_t quote = FindAny(text, sets.symmetric, pos);
            if (opener < end || quote < end) {
                const bool symmetric = quote < opener;
                const size_t close = FindClose(text, sets, symmetric ? quote : opener, symmetric);
                end = FindAny(text, delimiters, close);
            }
        }

        std::string token = text.substr(pos, end == npos ? npos : end - pos);
        if (trim && !token.empty())
            token = Trim(token);
        if (keepEmpty || !token.empty()) {
            if (callback)
                callback(token, out, userValue);
            else
                out.push_back(std::move(token));
        }

        if (end == npos)
            break;
        pos = end + 1;
        if (pos >= length)
            break;
    }
    return out;
}

std::vector<std::string> Tokenize(const std::string& text, const std::string& delimiters, bool trim,
                                  const std::string& quotes, Tokenizer::Callback callback, void* userValue)
{
    Tokenizer job;
    job.text = text;
    job.delimiters = delimiters;
    job.quotes = quotes;
    job.trim = trim;
    job.callback = callback;
    job.userValue = userValue;
    return job.Run();
}

std::vector<std::pair<int32_t, int32_t>> ParseRangeList(const std::string& text)
{
    std::vector<std::pair<int32_t, int32_t>> ranges;
    for (const std::string& token : Tokenize(text, ",;|/ ")) {
        // A '-' in first place is the sign of the first number.
        const size_t dash = token.find('-', 1);
        if (dash == npos) {
            const int32_t n = LeadingInt(token);
            ranges.emplace_back(n, n);
            continue;
        }
        if (token.find('-', dash + 1) != npos)
            continue;
        const std::string from = token.substr(0, dash);
        const std::string to = token.substr(dash + 1);
        if (from.empty() || to.empty())
            continue;
        const int32_t a = LeadingInt(from);
        const int32_t b = LeadingInt(to);
        ranges.emplace_back(std::min(a, b), std::max(a, b));
    }
    return ranges;
}

void SplitBrackets(const std::string& text, std::string& head, std::string& inner, char open, char close)
{
    const size_t first = text.find(open);
    const size_t last = text.rfind(close);
    if (first == npos || first == 0 || last == npos || last <= first) {
        head = text;
        inner.clear();
        return;
    }
    head = text.substr(0, first);
    inner = text.substr(first + 1, last - first - 1);
}

} // namespace util
