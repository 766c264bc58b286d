#pragma once
// The help texts of the minigame editors: one line each, padded with tabs
// to the tab stop past the longest line, so that the text's box keeps its
// width whatever line is shown last.
#include <string>
#include <vector>

namespace hom {

std::string PadHelpLines(const std::vector<std::string>& lines);

} // namespace hom
