#pragma once
// A small lookup from a type key to a text, with a default, built once from
// one data field: "door.png, door_open.png[open], %BASE%_lit[lit]". An entry
// may be written relative to the default: "%BASE%" (first occurrence) stands
// for the default text. Lookups do no parsing.
#include <string>

#include "engine/num/named_set.h"

namespace num {

class StringSet {
public:
    struct StringSetNode {
        // Prefix + the set's default + suffix for an entry written with
        // "%BASE%", else the fixed text.
        std::string Build(const StringSet& set) const;

        std::string fixed;
        std::string prefix;
        std::string suffix;
        // Kept apart from prefix and suffix so that a bare "%BASE%" entry
        // gives the default rather than "".
        bool usesBase = false;
    };

    explicit StringSet(const std::string& text = std::string());
    StringSet(const StringSet&) = delete;
    StringSet& operator=(const StringSet&) = delete;

    // Entries separated by commas, each trimmed.
    void Parse(const std::string& text, bool clearFirst);
    // "text" is the default, "text[type]" the text of a type. A second
    // default, or a second entry for a type, is refused with a warning.
    void AddEntry(const std::string& entry);
    // The type's text; otherwise the default when asked for, else "".
    std::string Get(const std::string& type, bool useDefault) const;
    void Clear();

    const std::string& GetDefault() const { return default_; }
    bool IsEmpty() const { return empty_; }

private:
    // Owns the nodes, keyed by type without regard to case.
    NamedSet<StringSetNode*> nodes_{true, true, false};
    std::string default_;
    bool empty_ = true;
};

} // namespace num
