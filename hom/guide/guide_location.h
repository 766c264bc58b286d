#pragma once
// The two texts of a guide entry that say where and when it applies, read
// into plain records so that the guide's searches (and tools) share one
// reading of them.
//
// LocationInfo: "" (nowhere, unless the guide matches empty locations),
// "%ch1,ch2" (those chapters, any room), "ch1,ch2[room1,room2]" (those
// chapters, those rooms) or "room1,room2" (any chapter, those rooms). Lists
// are cut at ",", ";" and "|", trimmed, empty parts dropped.
//
// LocationData as the checkpoint search reads it: "from:to", an inclusive
// range of checkpoints in table order, or a list of checkpoint names.
#include <string>
#include <vector>

namespace hom {

struct GuideLocation {
    static GuideLocation Parse(const std::string& text);

    // Room names compare ignoring case; an empty room or room list passes.
    bool MatchesRoom(const std::string& room) const;

    bool empty = true;
    std::vector<std::string> chapters; // one of them must be current; none: any
    std::vector<std::string> rooms;    // none: any room
};

struct GuideCheckpointSpan {
    static GuideCheckpointSpan Parse(const std::string& text);

    // Exactly two names around ":": a range from the first to the second.
    bool isRange = false;
    std::string from, to;
    // Otherwise the listed names.
    std::vector<std::string> names;
};

} // namespace hom
