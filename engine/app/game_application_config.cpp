// The configuration file and what it decides: its keys, the order in which
// LoadConfig applies them and makes the save store, the language of the
// run, the language folders, the version tags and the window title.
#include "engine/app/game_application.h"

#include <filesystem>
#include <system_error>

#include "engine/app/achievements.h"
#include "engine/app/language_name.h"
#include "engine/rms/game_rms.h"
#include "engine/app/ui_link.h"
#include "engine/app/window_handler.h"
#include "engine/lang/lang_manager.h"
#include "engine/lang/str_man.h"
#include "engine/render/surface.h"
#include "engine/script/lua_readers.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"

namespace {

constexpr const char* kEnglish = "english";
constexpr const char* kVersionTagSeparators = ",;|+";

constexpr const char* kDefaultSaveFile = "quillfen";

bool IsEnglish(const std::string& language) { return util::ToLower(language) == kEnglish; }

// The save file's name is built around the configured text: a separator
// would put the save in another folder (or one that does not exist, so that
// every save fails), and a nul would cut the name short.
bool IsPlainFileNamePart(const std::string& text)
{
    return text.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A key set to a value of another type keeps its default, and says so: a
// typo in the user-edited file must not change the game in silence.
bool HasType(const luaplus::Value& table, const std::string& key, bool typed, const char* wanted)
{
    const luaplus::Value value = script::GetField(table, key);
    if (value.IsNil() || typed)
        return true;
    LOG_MSG(util::MSG_WARNING, "game_application")
        << GameApp::kConfigFile << ": " << key << " is not a " << wanted << "; the default is kept";
    return false;
}

} // namespace

bool GameApp::ReadConfigBool(const std::string& key, bool fallback) const
{
    const luaplus::Value table = config.GetObject(kConfigTable);
    const luaplus::Value value = script::GetField(table, key);
    if (!HasType(table, key, value.IsBoolean() || value.IsNumber(), "boolean"))
        return fallback;
    return script::ReadBool(table, key, fallback);
}

int32_t GameApp::ReadConfigInt(const std::string& key, int32_t fallback) const
{
    const luaplus::Value table = config.GetObject(kConfigTable);
    if (!HasType(table, key, script::GetField(table, key).IsNumber(), "number"))
        return fallback;
    return script::ReadInt(table, key, fallback);
}

std::string GameApp::ReadConfigString(const std::string& key, const std::string& fallback) const
{
    const luaplus::Value table = config.GetObject(kConfigTable);
    if (!HasType(table, key, script::GetField(table, key).IsString(), "string"))
        return fallback;
    return script::ReadString(table, key, fallback);
}

void GameApp::LoadConfig(const std::string& path)
{
    config.LoadScript(path);

    saveFileCode = ReadConfigString("SaveFile", kDefaultSaveFile);
    if (!IsPlainFileNamePart(saveFileCode)) {
        LOG_MSG(util::MSG_WARNING, "game_application")
            << kConfigFile << ": SaveFile \"" << saveFileCode << "\" is not a plain name; \"" << kDefaultSaveFile
            << "\" is used";
        saveFileCode = kDefaultSaveFile;
    }
    distroId = ReadConfigString("DistroID", "");
    const std::string saveFolder = ReadConfigString("SaveFolder", "");
    if (!saveFolder.empty())
        handler->SetSaveFolderName(saveFolder);
    cheatCode = ReadConfigString("CheatCode", "");
    developerMode_ = developerRequested_ || ReadConfigBool(kDeveloperModeKey, false);
    if (developerMode_)
        MountContentFolder();

    Surface::EnableBaby = ReadConfigBool("EnableBaby", true);
    if (ReadConfigBool("LogTimestamp", false))
        util::Log::Instance().timestamps = true;

    if (HasVersionTags()) {
        const std::string tags = ReadConfigString("VersionTags", "");
        for (const std::string& tag : util::Tokenize(tags, kVersionTagSeparators))
            app::UiLink::Current().AddVersionTag(tag, false);
    }

    rms = CreateRMS();
    if (rms) {
        rms->OnCreated();
        // Made before the store reads the save, so that the achievements
        // take back what the save keeps of them.
        achievements = CreateAchievements();
        rms->Load();
    }
    ChooseRunLanguage();
    SetWindowTitle("");
}

void GameApp::MountContentFolder()
{
    const auto shown = [](const std::string& folder) {
        std::error_code error;
        return std::filesystem::absolute(folder, error).lexically_normal().string();
    };
    std::string folder = ReadConfigString(kContentFolderKey, "");
    // A folder that is not there is not made: a wrong name would put the
    // edits anywhere on the disk. The program folder takes them instead.
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        LOG_MSG(util::MSG_ERROR, "game_application")
            << "Developer mode: " << kContentFolderKey << " " << shown(folder)
            << " is no folder; the program folder takes the edits";
        folder.clear();
    }
    if (folder.empty())
        folder = ".";
    if (vfs::VFS::Instance().MountContentFolder(folder))
        LOG_MSG(util::MSG_INIT, "game_application") << "Developer mode: edits are saved in " << shown(folder);
}

void GameApp::ChooseRunLanguage()
{
    const std::string configured = ReadConfigString("Language", "auto");
    const bool forced = ReadConfigBool("ForceLang", false);
    const std::string stored = rms ? rms->GetLanguage() : std::string();

    auto fromConfiguration = [&] {
        return util::ToLower(configured) == "auto" ? handler->GetSystemLanguage() : app::CheckedLanguageName(configured);
    };
    std::string language;
    if (forced || stored.empty())
        language = fromConfiguration();
    else
        language = lang::LangManager::Instance().Has(stored) ? stored : fromConfiguration();
    if (rms)
        rms->SetLanguage(language);
    LoadLanguage(language);
}

void GameApp::LoadLanguage(const std::string& language)
{
    lang::StrMan& strings = lang::StrMan::Instance();
    const std::string path = GetLocalizationPath(language);
    if (util::FileIO::Exists(path)) {
        strings.SetLanguage(path, false, false);
        return;
    }
    std::string fallback = kEnglish;
    if (!strings.SetLanguage(GetLocalizationPath(fallback), false, false)) {
        const auto& known = lang::LangManager::Instance().Languages();
        if (known.empty())
            return;
        fallback = known.front()->name;
        strings.SetLanguage(GetLocalizationPath(fallback), false, false);
    }
    if (rms)
        rms->SetLanguage(fallback);
}

std::string GameApp::GetLocalizationPath(const std::string& language) const
{
    return "localization/" + language + ".bin";
}

void GameApp::ChooseLanguage(std::string& path) const
{
    if (!UseLanguageFolders())
        return;
    const std::string current = app::UiLink::Current().GetLanguage();
    if (IsEnglish(current))
        return;
    path = vfs::GetDirectory(path) + "_" + current + "\\" + vfs::GetFileName(path);
}

void GameApp::AddVersionTags()
{
    app::UiLink& ui = app::UiLink::Current();
    ui.AddVersionTag(IsCollectorsEdition() ? "ce" : "se", true);
    if (!UseVersionTags())
        return;
    if (IsSurveyVersion())
        ui.AddVersionTag("survey", false);
    if (!vfs::VFS::Instance().Archives().empty())
        ui.AddVersionTag("arc", false);
    if (IsStreamVersion())
        ui.AddVersionTag("stream", false);
    ui.AddVersionTag("pc", false);
}

void GameApp::SetWindowTitle(const std::string& key)
{
    const lang::StrMan& strings = lang::StrMan::Instance();
    const std::string base = GetTitleKey();
    std::u16string text = strings.GetString(base + (IsCollectorsEdition() ? "_CE" : "_SE"), u"");
    if (text.empty())
        text = strings.GetString(base, u"");
    if (text.empty() && !key.empty()) {
        text = strings.GetString(key, u"");
        if (text.empty()) {
            handler->SetTitle(key);
            return;
        }
    }
    if (!text.empty())
        handler->SetTitleW(text);
}
