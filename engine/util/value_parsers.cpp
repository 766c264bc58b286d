/*
 * Turns one data field into records along a shared path: the list parsers split the text into
 * tokens, the single-entry parsers cut each token at its brackets, and HashName puts a hash beside
 * the name. The searches compare hashes alone, so records and keys must have gone through the same
 * hashing. ParseNamedArgumentList walks the characters itself, because there the meaning of '|'
 * depends on the brackets around it.
 */
#include "engine/util/value_parsers.h"

#include <algorithm>
#include <limits>

#include "engine/num/hash_string.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace util {

namespace {

std::vector<std::string> SplitList(const std::string& text)
{
    return Tokenize(text, ",|");
}

} // namespace

int32_t HashName(const std::string& name)
{
    // -1 is also the default hash of the records, so a parsed empty name and an untouched record
    // look alike to the searches.
    return name.empty() ? -1 : static_cast<int32_t>(num::HashString(name, true));
}

int32_t ReadDecimalInt(const std::string& text)
{
    size_t i = text.find_first_not_of(" \t");
    if (i == std::string::npos)
        return 0;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+')
        negative = text[i++] == '-';
    // 64 bits leave room for one more digit after the cap of 2^32. "-99999999999" stops growing
    // there, is negated and clamps to -2147483648.
    int64_t value = 0;
    // Accumulation stops growing once past the 32-bit range; the clamp
    // below gives the limit.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - '0'), int64_t{1} << 32);
    if (negative)
        value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

NamedIndex ParseNamedIndex(const std::string& text)
{
    // "gem[3]" gives the name "gem" and index 3. Without brackets inner stays empty and the index
    // is 0; "[3]" has no text before its bracket, so all of it becomes the name.
    NamedIndex entry;
    std::string inner;
    SplitBrackets(text, entry.name, inner, '[', ']');
    entry.hash = HashName(entry.name);
    entry.index = ReadDecimalInt(inner);
    return entry;
}

NamedArgument ParseNamedArgument(const std::string& text)
{
    NamedArgument entry;
    SplitBrackets(text, entry.name, entry.argument, '[', ']');
    entry.hash = HashName(entry.name);
    return entry;
}

HashedNamePair ParseHashedNamePair(const std::string& text)
{
    HashedNamePair pair;
    SplitBrackets(text, pair.first, pair.second, '[', ']');
    pair.firstHash = HashName(pair.first);
    pair.secondHash = HashName(pair.second);
    return pair;
}

std::string FormatNamedIndex(const NamedIndex& entry)
{
    // Grows with the name: no name is cut.
    return entry.name + "[" + std::to_string(entry.index) + "]";
}

void ParseStringList(std::vector<std::string>& out, const std::string& text)
{
    out = SplitList(text);
}

void ParseIntList(std::vector<int32_t>& out, const std::string& text)
{
    out.clear();
    // A token without digits adds 0 instead of being skipped, while empty tokens are already gone:
    // "4,,x" gives 4 and 0.
    for (const std::string& token : SplitList(text))
        out.push_back(ReadDecimalInt(token));
}

void ParseHashedNameList(std::vector<HashedName>& out, const std::string& text)
{
    out.clear();
    for (const std::string& token : SplitList(text))
        out.emplace_back(token);
}

void ParseNamedIndexList(std::vector<NamedIndex>& out, const std::string& text)
{
    out.clear();
    for (const std::string& token : SplitList(text))
        out.push_back(ParseNamedIndex(token));
}

void ParseHashedNamePairList(std::vector<HashedNamePair>& out, const std::string& text)
{
    out.clear();
    for (const std::string& token : SplitList(text))
        out.push_back(ParseHashedNamePair(token));
}

void SortIntList(std::vector<int32_t>& list)
{
    std::sort(list.begin(), list.end());
}

void ParseNamedArgumentList(std::vector<NamedArgument>& out, const std::string& text)
{
    out.clear();
    std::string current;
    bool insideBrackets = false;
    const auto endEntry = [&]() {
        out.push_back(ParseNamedArgument(Trim(current)));
        current.clear();
    };
    for (const char c : text) {
        if (c == '[') {
            insideBrackets = true;
        } else if (c == ']') {
            insideBrackets = false;
        } else if (c == ',' || (c == '|' && !insideBrackets)) {
            // The continue below keeps the separator out of the next entry. A comma ends the entry
            // even between brackets; only '|' depends on insideBrackets.
            endEntry();
            continue;
        }
        current += c;
    }
    // The text after the last separator has nothing to end it but this call. It also yields the
    // one record for an empty text, and a second, empty one for "a,".
    endEntry();
}

bool ContainsHashedName(const std::vector<HashedName>& list, int32_t hash)
{
    return std::any_of(list.rbegin(), list.rend(), [hash](const HashedName& n) { return n.hash == hash; });
}

const NamedIndex* FindHashedName(const std::vector<NamedIndex>& list, const HashedName& key)
{
    // The result points into the list, so it is good only until the list is changed or destroyed.
    const auto it =
        std::find_if(list.rbegin(), list.rend(), [&key](const NamedIndex& n) { return n.hash == key.hash; });
    return it == list.rend() ? nullptr : &*it;
}

const NamedArgument* FindNamedArgument(const std::vector<NamedArgument>& list, const std::string& name)
{
    // An empty name hashes to -1 and so finds the last of the empty entries that
    // ParseNamedArgumentList keeps.
    const int32_t hash = HashName(name);
    const auto it =
        std::find_if(list.rbegin(), list.rend(), [hash](const NamedArgument& a) { return a.hash == hash; });
    return it == list.rend() ? nullptr : &*it;
}

bool ContainsName(const std::vector<std::string>& list, const std::string& name)
{
    // The texts are hashed as they are (an empty one to the seed 17), the
    // name as a record name (an empty one to -1), so "" never matches.
    const int32_t hash = HashName(name);
    return std::any_of(list.rbegin(), list.rend(), [hash](const std::string& text) {
        return static_cast<int32_t>(num::HashString(text, true)) == hash;
    });
}

std::string JoinHashedNames(const std::vector<HashedName>& list)
{
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0)
            joined += ", ";
        joined += list[i].name;
    }
    return joined;
}

} // namespace util
