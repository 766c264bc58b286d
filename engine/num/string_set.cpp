/*
 * Cuts one comma-separated text into a default and a set of typed texts, then answers lookups from
 * them. Parse passes each token to AddEntry, which stores the default or a node. An entry written
 * relative to the default keeps only its two halves, and Build joins them at lookup, so it may
 * come before the default in the text.
 */
#include "engine/num/string_set.h"

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"

namespace num {

namespace {

constexpr char kBaseMarker[] = "%BASE%";
// Less one for the terminating zero that sizeof counts.
constexpr size_t kBaseMarkerLength = sizeof(kBaseMarker) - 1;

} // namespace

std::string StringSet::StringSetNode::Build(const StringSet& set) const
{
    return usesBase ? prefix + set.default_ + suffix : fixed;
}

StringSet::StringSet(const std::string& text)
{
    if (!text.empty())
        Parse(text, true);
}

void StringSet::Parse(const std::string& text, bool clearFirst)
{
    if (clearFirst)
        Clear();
    for (const std::string& token : util::Tokenize(text, ","))
        AddEntry(token);
}

void StringSet::AddEntry(const std::string& entry)
{
    std::string head, type;
    util::SplitBrackets(entry, head, type, '[', ']');
    if (!type.empty()) {
        if (nodes_.Has(type)) {
            LOG_MSG(util::MSG_WARNING, "string_set")
                << "Warning!! String set already has type for '" << entry << "', ignoring!!";
            return;
        }
        auto* node = new StringSetNode;
        const size_t base = head.find(kBaseMarker);
        if (base == std::string::npos) {
            node->fixed = head;
        } else {
            // With the default "door.png", the head "%BASE%_lit" gives base 0, an empty prefix and
            // the suffix "_lit", so Build returns "door.png_lit".
            node->usesBase = true;
            node->prefix = head.substr(0, base);
            node->suffix = head.substr(base + kBaseMarkerLength);
        }
        nodes_.Add(type, node);
        empty_ = false;
        return;
    }
    // An empty default counts as none, so a later entry can still fill it.
    if (!default_.empty()) {
        LOG_MSG(util::MSG_WARNING, "string_set") << "Warning!! String set already has default '" << default_
                                                 << "', ignoring new default '" << head << "' !!";
        return;
    }
    default_ = head;
    empty_ = false;
}

std::string StringSet::Get(const std::string& type, bool useDefault) const
{
    if (!type.empty()) {
        if (const StringSetNode* node = nodes_.Find(type))
            return node->Build(*this);
    }
    // Reached for an empty type and for an unknown one alike.
    return useDefault ? default_ : std::string();
}

void StringSet::Clear()
{
    nodes_.Clear();
    default_.clear();
    empty_ = true;
}

} // namespace num
