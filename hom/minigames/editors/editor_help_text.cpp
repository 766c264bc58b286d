/*
 * Finds the longest line first, then gives each line enough tabs to end at one common tab stop.
 */
#include "hom/minigames/editors/editor_help_text.h"

#include <algorithm>

namespace hom {

namespace {

constexpr size_t kTabWidth = 8;

} // namespace

std::string PadHelpLines(const std::vector<std::string>& lines)
{
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // With a longest line of 20 characters, a line of 5 gets 20/8 + 1 - 5/8 = 3 tabs and the
        // longest gets 1; both end at column 24.
        text.append(longest / kTabWidth + 1 - line.size() / kTabWidth, '\t');
        text += '\n';
    }
    return text;
}

} // namespace hom
