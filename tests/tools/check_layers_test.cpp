// The layer check reads the layer order and the known upward includes from
// hom/README.md and walks hom/. Each case builds a small tree of its own and
// runs the script on it as `make test` runs it on the repository.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/tools/tool_runner.h"

namespace {

// The script is found two levels above the test data folder, so moving either one breaks the tests
// here.
std::string Script() { return std::string(QUILLFEN_TEST_DATA) + "/../../scripts/check-layers"; }

// Three layers, the bottom one by file kind; every folder has its row.
const char* const kReadme = "# hom/\n\n"
                            "## Layers\n\n"
                            "1. `sys/*.h`: what callers ask\n"
                            "2. `low/`, `side/`: the bottom\n"
                            "3. `high/`: the top, with `low/` under it\n"
                            "4. `sys/*.cpp`: the wiring\n\n"
                            "## Known upward includes\n\n"
                            "| from | to | why |\n|---|---|---|\n"
                            "@KNOWN@\n"
                            "## Folders\n\n"
                            "| folder | what it holds |\n|---|---|\n"
                            "| `sys/` | s |\n| `low/` | l |\n| `low/deep/` | d |\n| `side/` | s |\n| `high/` | h |\n";

struct Case {
    // Becomes the last part of the test's name, so it must be unique and free of spaces and
    // punctuation.
    const char* name;
    // Each row brings its own newline, so the one after the marker leaves a blank line before the
    // next heading. Empty means a table without rows.
    std::string known; // rows of the known table
    std::map<std::string, std::string> files; // under hom/, beside the README
    // 0 when the tree passes, 1 when something in it breaks the rules; 2 is kept for a README that
    // gives no layers, tested further down.
    int status;
    // Substrings looked for in the standard output and the error output joined together, in no
    // particular order.
    std::vector<std::string> said;
    std::vector<std::string> notSaid;
};

std::string Includes(std::initializer_list<const char*> paths)
{
    std::string text = "#pragma once\n";
    for (const char* path : paths)
        text += std::string("#include \"hom/") + path + "\"\n";
    return text;
}

class CheckLayers : public testing::TestWithParam<Case> {};

TEST_P(CheckLayers, ReportsWhatRunsUpTheOrder)
{
    const Case& c = GetParam();
    testkit::TempDir dir;
    std::string readme = kReadme;
    // 7 is the length of the marker "@KNOWN@"; the two must change together.
    readme.replace(readme.find("@KNOWN@"), 7, c.known);
    ASSERT_TRUE(dir.WriteFile("hom/README.md", readme));
    for (const auto& [path, text] : c.files)
        ASSERT_TRUE(dir.WriteFile("hom/" + path, text));

    // The expected "known:" and loop lines come from a run with --all; the later tests leave the
    // flag out.
    const toolstest::ToolResult run = toolstest::RunProgram(dir, Script(), {"--all", dir.Path()});
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    const std::string output = run.out + run.err;
    for (const std::string& text : c.said)
        EXPECT_NE(output.find(text), std::string::npos) << "missing: " << text << "\n" << output;
    // Failures begin with "check-layers: hom/", so a case lists that prefix here to show that an
    // include was let through and not merely counted.
    for (const std::string& text : c.notSaid)
        EXPECT_EQ(output.find(text), std::string::npos) << "unexpected: " << text << "\n" << output;
}

// A tree that passes, and the base the cases add one or two files to. Includes run from a higher
// layer number to a lower or equal one. sys/ is split by file kind: wiring.cpp is in layer 4 and
// may include high/, while policy.h is in layer 1 and may include nothing from the folders above.
// low/deep/bottom.h and side/beside.h include each other within layer 2, which gives the loop of 2
// folders.
const std::map<std::string, std::string> kDownward = {
    {"sys/policy.h", "#pragma once\n"},
    {"sys/wiring.cpp", Includes({"high/top.h", "low/deep/bottom.h", "sys/policy.h"})},
    {"high/top.h", Includes({"low/deep/bottom.h", "side/beside.h", "sys/policy.h"})},
    {"low/deep/bottom.h", Includes({"side/beside.h"})},
    {"side/beside.h", Includes({"low/deep/bottom.h"})},
};

// Takes the map by value, so kDownward stays as it is and calls can be nested to change two files.
// A path already there is replaced, as the sys/policy.h case needs.
std::map<std::string, std::string> With(std::map<std::string, std::string> files, const std::string& path,
                                        const std::string& text)
{
    files[path] = text;
    return files;
}

// In the known folder case, low/a.cpp and low/deep/b.cpp both include high/top.h: 2 includes but 1
// folder pair, because low/deep/ counts as low/, and the one row accepts both. As high/ already
// includes low/ and side/, the loop grows to 3 folders. A row for the file low/a.cpp leaves
// low/b.cpp failing. A row that no include needs earns only a note and status 0, whereas a folder
// without a row or a file in no layer fails though its file includes nothing.
INSTANTIATE_TEST_SUITE_P(
    Trees, CheckLayers,
    testing::Values(
        Case{"DownwardAndSameLayerIncludesPass", "", kDownward, 0,
             {"0 upward includes in 0 folder pairs", "largest include loop in hom/: 2 folders (low/ side/)"},
             {"check-layers: hom/"}},
        Case{"AnUpwardIncludeFailsWithItsLine", "",
             With(kDownward, "low/deep/up.cpp", "// a comment\n#include \"hom/high/top.h\"\n"), 1,
             {"check-layers: hom/low/deep/up.cpp:2 includes hom/high/top.h (low/ is below high/)",
              "1 upward includes in 1 folder pairs; 0 accepted by 0 known rows, 1 not"},
             {}},
        Case{"APolicyHeaderMayNotIncludeTheWiringsFolders", "",
             With(kDownward, "sys/policy.h", Includes({"low/deep/bottom.h"})), 1,
             {"hom/sys/policy.h:2 includes hom/low/deep/bottom.h (sys/*.h is below low/)"}, {}},
        Case{"AKnownFolderRowAcceptsEveryIncludeBetweenItsFolders", "| `low/` | `high/` | why |\n",
             With(With(kDownward, "low/a.cpp", Includes({"high/top.h"})), "low/deep/b.cpp", Includes({"high/top.h"})),
             0,
             {"known: hom/low/a.cpp:2 includes hom/high/top.h", "known: hom/low/deep/b.cpp:2 includes hom/high/top.h",
              "2 upward includes in 1 folder pairs; 2 accepted by 1 known rows, 0 not",
              "largest include loop in hom/: 3 folders (high/ low/ side/)"},
             {"check-layers: hom/low/"}},
        Case{"AKnownFileRowAcceptsThatFileOnly", "| `low/a.cpp` | `high/` | why |\n",
             With(With(kDownward, "low/a.cpp", Includes({"high/top.h"})), "low/b.cpp", Includes({"high/top.h"})),
             1, {"check-layers: hom/low/b.cpp:2 includes hom/high/top.h"}, {"check-layers: hom/low/a.cpp"}},
        Case{"AKnownRowThatNoIncludeNeedsIsNamed", "| `side/` | `high/` | why |\n", kDownward, 0,
             {"note: no include runs from side/ to high/ any more; remove its row"}, {}},
        Case{"AFolderWithoutARowFails", "", With(kDownward, "low/new/thing.h", "#pragma once\n"), 1,
             {"check-layers: hom/low/new/ has no row in hom/README.md's folder table"}, {}},
        Case{"AFileInNoLayerFails", "", With(kDownward, "elsewhere/x.h", "#pragma once\n"), 1,
             {"check-layers: hom/elsewhere/x.h is in no layer of hom/README.md"}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CheckLayersSetup, AReadmeWithoutLayersIsAnErrorOfItsOwn)
{
    testkit::TempDir dir;
    // The folder table is there and low/ has its row, so the absent layer list is what the script
    // has to report.
    ASSERT_TRUE(dir.WriteFile("hom/README.md", "# hom/\n\n| folder | what |\n|---|---|\n| `low/` | l |\n"));
    ASSERT_TRUE(dir.WriteFile("hom/low/a.h", "#pragma once\n"));
    const toolstest::ToolResult run = toolstest::RunProgram(dir, Script(), {dir.Path()});
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("has no numbered lines under \"## Layers\""), std::string::npos) << run.err;
}

TEST(CheckLayersProgram, ALowerTopFolderIncludesNothingOfAHigherOne)
{
    testkit::TempDir dir;
    std::string readme = kReadme;
    readme.replace(readme.find("@KNOWN@"), 7, "");
    ASSERT_TRUE(dir.WriteFile("hom/README.md", readme));
    for (const auto& [path, text] : kDownward)
        ASSERT_TRUE(dir.WriteFile("hom/" + path, text));
    // Neither engine/b/c.h nor platform/d.h is written to the tree, so the run passes only if
    // includes are judged by their paths, without opening the target.
    ASSERT_TRUE(dir.WriteFile("engine/a/ok.h", "#include \"engine/b/c.h\"\n#include \"platform/d.h\"\n"));
    ASSERT_TRUE(dir.WriteFile("editor/ok.cpp", "#include \"engine/a/ok.h\"\n"));
    toolstest::ToolResult run = toolstest::RunProgram(dir, Script(), {dir.Path()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;

    ASSERT_TRUE(dir.WriteFile("engine/a/up.h", "#pragma once\n#include \"editor/tool.h\"\n"));
    ASSERT_TRUE(dir.WriteFile("editor/up.cpp", "#include \"hom/high/top.h\"\n"));
    run = toolstest::RunProgram(dir, Script(), {dir.Path()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("check-layers: engine/a/up.h:2 includes editor/tool.h (engine/ is below editor/)"),
              std::string::npos)
        << run.out;
    // Found in the same run as the line above, so the script must go on after its first finding.
    // Together they give the order engine/, editor/, hom/ from the bottom up.
    EXPECT_NE(run.out.find("check-layers: editor/up.cpp:1 includes hom/high/top.h (editor/ is below hom/)"),
              std::string::npos)
        << run.out;
}

TEST(CheckLayersGame, AGameTreeIsCheckedOnceItsReadmeGivesLayers)
{
    testkit::TempDir dir;
    std::string readme = kReadme;
    readme.replace(readme.find("@KNOWN@"), 7, "");
    ASSERT_TRUE(dir.WriteFile("hom/README.md", readme));
    for (const auto& [path, text] : kDownward)
        ASSERT_TRUE(dir.WriteFile("hom/" + path, text));
    // This include already runs upward by the layers that the README written below will give;
    // until then it must not count.
    ASSERT_TRUE(dir.WriteFile("game/low/x.cpp", "#include \"game/high/y.h\"\n"));
    ASSERT_TRUE(dir.WriteFile("game/high/y.h", "#pragma once\n"));

    // No README yet: game/ is not checked.
    toolstest::ToolResult run = toolstest::RunProgram(dir, Script(), {dir.Path()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;

    // Layers and folders are named relative to game/, as those of hom/ are to hom/. There is no
    // table of known upward includes, which is read as 0 known rows and not as an error.
    ASSERT_TRUE(dir.WriteFile("game/README.md", "# game/\n\n## Layers\n\n1. `low/`: a\n2. `high/`: b\n\n"
                                                "## Folders\n\n| folder | what |\n|---|---|\n"
                                                "| `low/` | l |\n| `high/` | h |\n"));
    run = toolstest::RunProgram(dir, Script(), {dir.Path()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_NE(run.out.find("check-layers: game/low/x.cpp:1 includes game/high/y.h (low/ is below high/)"),
              std::string::npos)
        << run.out;
    // The summary ends with the tree it speaks of, which tells the count for game/ from that for
    // hom/, where nothing runs upward.
    EXPECT_NE(run.out.find("1 upward includes in 1 folder pairs; 0 accepted by 0 known rows, 1 not (game/)"),
              std::string::npos)
        << run.out;
}

} // namespace
