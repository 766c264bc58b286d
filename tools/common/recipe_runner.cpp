/*
 * Runs a generator in two passes: every line is made in memory through the given callback, and
 * only when all have succeeded is the output folder touched. The callback and the checks here
 * share one error string, which is printed as soon as a line fails.
 */
#include "tools/common/recipe_runner.h"

#include <cstdio>
#include <map>
#include <vector>

#include "tools/common/output_path.h"

namespace toolkit {

int RunRecipe(const char* tool, const char* usage, int argc, char** argv, const MakeFromLine& make)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <recipe.txt> <output folder>\n%s", tool, usage);
        return 2;
    }
    const std::string recipe = argv[1];
    std::vector<RecipeLine> lines;
    std::string error;
    if (!ReadRecipe(recipe, &lines, &error)) {
        std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
        return 1;
    }

    bool ok = true;
    std::vector<MadeFile> files;
    std::map<std::string, int> lineOfPath;
    for (const RecipeLine& line : lines) {
        MadeFile file;
        if (make(line, &file, &error)) {
            // Two lines must not make the same path, or the later file would replace the earlier
            // one. The map keeps its own copy of the path, so the file can be moved away
            // afterwards.
            const auto [earlier, added] = lineOfPath.emplace(file.path, line.number);
            if (added) {
                files.push_back(std::move(file));
                continue;
            }
            error = file.path + " is already made by line " + std::to_string(earlier->second);
        }
        std::fprintf(stderr, "%s: %s:%d: %s\n", tool, recipe.c_str(), line.number, error.c_str());
        ok = false;
    }
    if (!ok)
        return 1;

    const OutputFolder folder(argv[2]);
    if (!folder.Ok()) {
        std::fprintf(stderr, "%s: cannot use the output folder %s\n", tool, argv[2]);
        return 1;
    }
    // A failed write ends the run, and files written before it stay in the folder.
    for (const MadeFile& file : files) {
        if (!folder.Write(file.path, file.bytes.data(), file.bytes.size(), &error)) {
            std::fprintf(stderr, "%s: %s\n", tool, error.c_str());
            return 1;
        }
    }
    return 0;
}

} // namespace toolkit
