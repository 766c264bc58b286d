// Starts of the real program in program folders of their own, one a row:
// which archives the game mounts (its own, the collector's edition's, a
// language's, tagged with its language), whether it is the collector's
// edition, and which save file the configuration's SaveFile gives. The
// extra archives are made by our archive tool, as a release is made. The
// build's own folder mounts both language archives, and the text box's
// blip, a sound of each language's own, is read from the language's one.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_set.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/vfs.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/bass/bass.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

// What a run saw once it stood on the main menu.
struct Seen {
    bool reachedMenu = false;
    bool collectorsEdition = false;
    bool policyCollectorsEdition = false;
    std::vector<std::string> archives; // file name, with ":language" when tagged
    bool germanEntry = false;
};

class WyrStartTableTest : public GameRunTest {
protected:
    // The shipped configuration, which leaves SaveFile unset, with SaveFile
    // set to the value when there is one.
    static std::string Config(const char* saveFile)
    {
        std::ifstream shipped(fs::path(QUILLFEN_BIN_DIR) / "config.ini");
        const std::string text(std::istreambuf_iterator<char>(shipped), {});
        EXPECT_FALSE(std::regex_search(text, std::regex("SaveFile\\s*=")));
        const std::regex table("Config\\s*=\\s*\\{");
        EXPECT_TRUE(std::regex_search(text, table));
        if (!saveFile)
            return text;
        return std::regex_replace(text, table, "$&\n   SaveFile = \"" + std::string(saveFile) + "\",",
                                  std::regex_constants::format_first_only);
    }

    // Plays from boot to the main menu, notes what the game mounted, and
    // quits.
    Seen StartToMenu(std::vector<testkit::LogCapture::Line>& lines)
    {
        Seen seen;
        Player player;
        ThroughBootToMenu(player);
        player.Add("the mounts noted", [&seen] {
            GameApp* app = GameApp::Get();
            seen.reachedMenu = true;
            seen.collectorsEdition = app && app->IsCollectorsEdition();
            hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
            seen.policyCollectorsEdition = policy && policy->IsCollectorsEdition();
            for (const auto& archive : vfs::VFS::Instance().Archives())
                seen.archives.push_back(archive->FileName() +
                                        (archive->LanguageName().empty() ? "" : ":" + archive->LanguageName()));
            seen.germanEntry = vfs::VFS::Instance().Exists("ui/german_note.txt");
            return true;
        });
        player.AddQuit();
        lines = PlayLogged(player);
        return seen;
    }
};

TEST_F(WyrStartTableTest, ArchivesEditionLanguagesAndSaveFileOfEachStart)
{
    const fs::path bin = QUILLFEN_BIN_DIR;
    const fs::path stage = bin.parent_path() / "demo-stage";
    ASSERT_TRUE(fs::exists(stage / "ui/main_menu.ui")) << "the loose demo content is in " << stage;

    // A language archive of its own, made by the archive tool; the edition's
    // archive is the build's.
    testkit::TempDir made;
    ASSERT_TRUE(made.WriteFile("german/ui/german_note.txt", "Hallo"));
    ASSERT_TRUE(PackWithArcTool(made.Join("german"), made.Join("german.arc")));

    struct Case {
        const char* what;
        bool mainArchive;    // "wy.arc"; without it the demo content lies loose
        bool bonusArchive;   // "ce_wy.arc"
        bool germanArchive;  // "german.arc", beside "localization/German.bin"
        const char* saveFile; // as written in the file; null: the key is left out
        bool collectors;
        std::vector<std::string> archives;
        const char* saveName;
        bool refused; // the SaveFile value is logged and replaced
    };
    const Case cases[] = {
        {"no archives, loose content", false, false, false, "../x", false, {}, "emberlorn3_quillfen.rms", true},
        {"wy.arc alone", true, false, false, "a/b", false, {"wy.arc"}, "emberlorn3_quillfen.rms", true},
        {"wy.arc and ce_wy.arc", true, true, false, "a\\\\b", true, {"wy.arc", "ce_wy.arc"}, "emberlorn3_quillfen.rms",
         true},
        {"a language archive", true, false, true, "", false, {"wy.arc", "german.arc:german"}, "emberlorn3_.rms",
         false},
        {"a plain save name", true, false, false, "ok2", false, {"wy.arc"}, "emberlorn3_ok2.rms", false},
        {"ce_wy.arc and german.arc without wy.arc", false, true, true, nullptr, false, {}, "emberlorn3_quillfen.rms",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TempDir folder;
        const fs::path program = folder.Join("program");
        fs::create_directories(program / "localization");
        LinkTree(bin, program, {"wy.arc", "ce_wy.arc", "english.arc", "german.arc", "config.ini", "localization"});
        fs::create_symlink(bin / "localization/english.bin", program / "localization/english.bin");
        fs::create_symlink(bin / "localization/german.bin", program / "localization/German.bin");
        if (c.mainArchive)
            fs::create_symlink(bin / "wy.arc", program / "wy.arc");
        else
            LinkTree(stage, program, {});
        if (c.bonusArchive)
            fs::create_symlink(bin / "ce_wy.arc", program / "ce_wy.arc");
        if (c.germanArchive)
            fs::copy_file(made.Join("german.arc"), program / "german.arc");
        ASSERT_TRUE((std::ofstream(program / "config.ini") << Config(c.saveFile)).good());
        fs::remove_all(dir_.Join("data/Quillfen"));

        std::vector<testkit::LogCapture::Line> lines;
        Seen seen;
        {
            testkit::WorkingFolder inProgram(program.string());
            seen = StartToMenu(lines);
        }
        ASSERT_TRUE(seen.reachedMenu);
        EXPECT_EQ(seen.collectorsEdition, c.collectors);
        EXPECT_EQ(seen.policyCollectorsEdition, c.collectors) << "the policy object asks the application";
        EXPECT_EQ(seen.archives, c.archives);
        EXPECT_EQ(seen.germanEntry, c.germanArchive && c.mainArchive);
        EXPECT_TRUE(vfs::VFS::Instance().Archives().empty()) << "the shut-down takes every archive off";
        EXPECT_EQ(SaveFileName(), c.saveName);
        // The value as the game reads it: the file's "\\" is one backslash.
        const std::string value = std::regex_replace(c.saveFile ? c.saveFile : "", std::regex("\\\\\\\\"), "\\");
        bool refusedLine = false;
        for (const testkit::LogCapture::Line& line : lines) {
            // A first start finds no save file, and says so; a folder
            // without the game's archive has it reported by the archive.
            const bool expected = line.text.find("Savegame doesn't exist. Recreating!") != std::string::npos ||
                                  (!c.mainArchive && line.text.find("Unable to load archive wy.arc") != std::string::npos);
            if (!expected) {
                EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
            }
            refusedLine = refusedLine ||
                          (line.level == util::MSG_WARNING && line.text.find("SaveFile \"" + value + "\"") != std::string::npos &&
                           line.text.find("\"quillfen\" is used") != std::string::npos);
        }
        EXPECT_EQ(refusedLine, c.refused) << value;
    }
}

TEST_F(WyrStartTableTest, TheBuildsLanguageArchivesAreMountedAndHoldEachLanguagesBlip)
{
    bass::SetCaptureDefault(true);
    std::set<std::string> archives;
    bool englishBlip = false, germanBlip = false, blipLoaded = false;
    uint32_t channel = 0;
    std::string blipPath;
    Player player;
    ThroughBootToMenu(player);
    player.Add("the mounts noted; the text box's blip played", [&] {
        MarkLog();
        for (const auto& archive : vfs::VFS::Instance().Archives())
            archives.insert(archive->FileName() + (archive->LanguageName().empty() ? "" : ":" + archive->LanguageName()));
        for (const auto& archive : vfs::VFS::Instance().Archives()) {
            englishBlip = englishBlip || (archive->FileName() == "english.arc" && archive->Has("english/beep.wav"));
            germanBlip = germanBlip || (archive->FileName() == "german.arc" && archive->Has("german/beep.wav"));
        }
        audio::Audio& sounds = audio::AudioManager::Get().GetAudio();
        channel = sounds.PlaySound("textbox_new_text", 1.0f);
        const auto* bank = dynamic_cast<const audio::AudioSet*>(sounds.GetSoundBank());
        const audio::AudioSubset* blip = bank ? bank->Find("textbox_new_text") : nullptr;
        if (blip && !blip->entries.empty()) {
            blipPath = bank->GetEntryPath(blip->entries.front());
            blipLoaded = blip->entries.front().sampleId != 0;
        }
        return true;
    });
    player.AddQuit();
    const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);
    bass::SetCaptureDefault(false);
    EXPECT_EQ(TextsAt(lines, {util::MSG_WARNING, util::MSG_ERROR, util::MSG_FATAL}), "");
    EXPECT_EQ(archives, (std::set<std::string>{"wy.arc", "ce_wy.arc", "english.arc:english", "german.arc:german"}));
    EXPECT_TRUE(englishBlip);
    EXPECT_TRUE(germanBlip);
    EXPECT_EQ(blipPath, "english/beep.wav") << "the language's own file";
    EXPECT_TRUE(blipLoaded);
    EXPECT_NE(channel, 0u) << "the English blip, from english.arc";
}

} // namespace
