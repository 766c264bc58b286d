#pragma once
// The recipe files of the content generators: one item a line, words
// separated by blanks; blank lines and lines whose first word starts with
// '#' are skipped. The words after a generator's fixed columns are
// key=value parameters (RecipeParams).
#include <string>
#include <vector>

namespace toolkit {

struct RecipeLine {
    int number = 0; // from 1, for messages
    std::vector<std::string> words;
};

// False, with the reason, when the file cannot be read or holds a byte
// that is neither printable ASCII nor a blank (recipes are plain text, so
// such a byte is a damaged or wrong file).
bool ReadRecipe(const std::string& path, std::vector<RecipeLine>* lines, std::string* error);

} // namespace toolkit
