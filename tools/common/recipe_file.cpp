/*
 * Turns a recipe into lists of words, one for each line that holds an item. The whole text of a
 * line is checked before it is split, so a stray byte inside a comment also fails the file.
 */
#include "tools/common/recipe_file.h"

#include <fstream>
#include <sstream>

namespace toolkit {

namespace {

// '\r' passes so that files with CRLF line ends can be read; splitting into words then drops it as
// a blank.
bool Plain(char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\r'; }

} // namespace

bool ReadRecipe(const std::string& path, std::vector<RecipeLine>* lines, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read " + path;
        return false;
    }
    lines->clear();
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        for (char c : text) {
            if (!Plain(c)) {
                *error = path + ":" + std::to_string(number) + ": not a plain-text line";
                return false;
            }
        }
        std::istringstream words(text);
        RecipeLine line;
        // Skipped lines are counted too, so messages match what an editor shows.
        line.number = number;
        for (std::string word; words >> word;)
            line.words.push_back(word);
        if (!line.words.empty() && line.words[0][0] != '#')
            lines->push_back(std::move(line));
    }
    // Reaching the end also stops the loop; only bad() tells a read error from it.
    if (in.bad()) {
        *error = "cannot read " + path;
        return false;
    }
    return true;
}

} // namespace toolkit
