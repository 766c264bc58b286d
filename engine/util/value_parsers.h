#pragma once
// Short lists held in one data field ("a, b|c", "gem[3], key",
// "door[open]") turned into small records once at load time, and searched
// later by a precomputed name hash instead of by text.
#include <cstdint>
#include <string>
#include <vector>

namespace util {

// The case-ignoring name hash of these records; an empty name gets -1.
int32_t HashName(const std::string& name);

// A decimal integer after optional blanks and a sign, read up to the first
// other character; 0 without digits. Values beyond 32 bits are clamped.
int32_t ReadDecimalInt(const std::string& text);

struct HashedName {
    HashedName() = default;
    HashedName(const std::string& text) : hash(HashName(text)), name(text) {}
    HashedName& operator=(const std::string& text)
    {
        hash = HashName(text);
        name = text;
        return *this;
    }

    int32_t hash = -1;
    std::string name;
};

struct NamedIndex {
    int32_t hash = -1;
    std::string name;
    int32_t index = 0;
};

struct NamedArgument {
    int32_t hash = -1;
    std::string name;
    std::string argument;
};

struct HashedNamePair {
    int32_t firstHash = -1;
    std::string first;
    int32_t secondHash = -1;
    std::string second;
};

// Single entries of the form name[inner].
NamedIndex ParseNamedIndex(const std::string& text);
NamedArgument ParseNamedArgument(const std::string& text);
HashedNamePair ParseHashedNamePair(const std::string& text);
// "name[index]".
std::string FormatNamedIndex(const NamedIndex& entry);

// Lists split at ',' and '|', each token trimmed, empty tokens dropped. Each
// empties its output first.
void ParseStringList(std::vector<std::string>& out, const std::string& text);
void ParseIntList(std::vector<int32_t>& out, const std::string& text);
void ParseHashedNameList(std::vector<HashedName>& out, const std::string& text);
void ParseNamedIndexList(std::vector<NamedIndex>& out, const std::string& text);
void ParseHashedNamePairList(std::vector<HashedNamePair>& out, const std::string& text);
void SortIntList(std::vector<int32_t>& list);

// Like the lists above, except that a '|' inside brackets stays in the
// argument ("a[x|y], b"), and empty entries are kept as records with hash -1:
// the output always gets at least one record.
void ParseNamedArgumentList(std::vector<NamedArgument>& out, const std::string& text);

// The searches go from the last record to the first, so among equal hashes
// the last record wins.
bool ContainsHashedName(const std::vector<HashedName>& list, int32_t hash);
const NamedIndex* FindHashedName(const std::vector<NamedIndex>& list, const HashedName& key);
const NamedArgument* FindNamedArgument(const std::vector<NamedArgument>& list, const std::string& name);
// Compares hashes; an empty name is never found.
bool ContainsName(const std::vector<std::string>& list, const std::string& name);

// "a, b, c".
std::string JoinHashedNames(const std::vector<HashedName>& list);

} // namespace util
