/*
 * Cuts the two location texts of a guide entry into lists of names without checking that they
 * exist; that is left to the searches.
 */
#include "hom/guide/guide_location.h"

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace hom {

namespace {

constexpr const char* kListSeparators = ",;|";

} // namespace

GuideLocation GuideLocation::Parse(const std::string& text)
{
    GuideLocation location;
    if (text.empty())
        return location;
    location.empty = false;
    if (text.front() == '%') {
        location.chapters = util::Tokenize(text.substr(1), kListSeparators);
        return location;
    }
    std::string head, inner;
    util::SplitBrackets(text, head, inner, '[', ']');
    // Without a bracketed part the whole text is a room list: "hall,attic" gives two rooms and no
    // chapters, "ch1[hall]" one of each.
    if (inner.empty()) {
        location.rooms = util::Tokenize(text, kListSeparators);
        return location;
    }
    location.chapters = util::Tokenize(head, kListSeparators);
    location.rooms = util::Tokenize(inner, kListSeparators);
    return location;
}

bool GuideLocation::MatchesRoom(const std::string& room) const
{
    return room.empty() || rooms.empty() || util::ContainsNoCase(rooms, room);
}

GuideCheckpointSpan GuideCheckpointSpan::Parse(const std::string& text)
{
    GuideCheckpointSpan span;
    const std::vector<std::string> ends = util::Tokenize(text, ":");
    // "a:b:c" has three parts and is no range; the list separators lack the colon, so it stays a
    // single name.
    if (ends.size() == 2) {
        span.isRange = true;
        span.from = ends[0];
        span.to = ends[1];
        return span;
    }
    span.names = util::Tokenize(text, kListSeparators);
    return span;
}

} // namespace hom
