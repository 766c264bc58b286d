/*
 * Implements the doubles and the fixture that the application tests share. The fixture prepares
 * environment, folders and language files, installs the doubles behind the application's links,
 * and then builds an application on request. Calls that reach the doubles are appended to one
 * journal, so a test can compare the order of events across services. The links, the console and
 * several static settings belong to the whole process, and the fixture's destructor puts them back
 * for the next test.
 */
#include "tests/engine/app/app_test_kit.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/console/console.h"
#include "engine/lang/str_table_file.h"
#include "engine/render/surface.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"

namespace apptest {

namespace {

// Called from the fixture's initialiser list, so that each folder exists by the time an
// environment variable names it. Only the owner gets access, as the runtime folder requires.
std::string MakeFolder(const testkit::TempDir& dir, const char* name)
{
    const std::string path = dir.Join(name);
    mkdir(path.c_str(), 0700);
    return path;
}

} // namespace

// The double keeps ownership of the panel and hands out a plain pointer. Another successful call
// replaces the panel and destroys the earlier one, so older pointers must not be used after it.
ui::UIWidget* RecordingUi::LoadPanel(const std::string& file)
{
    Note("panel " + file);
    if (!makesPanel)
        return nullptr;
    panel = std::make_unique<ui::UIWidget>(nullptr, "loading");
    progress = new ui::UIWidget(panel.get(), "LoadingProgress");
    panel->AddChild(progress);
    return panel.get();
}

// Gives the same widget for whatever name is asked; the name only goes into the journal. The
// result is null until LoadPanel has made a panel.
ui::UIWidget* RecordingUi::FindProgress(ui::UIWidget& /*panel*/, const std::string& name)
{
    Note("find " + name);
    return progress;
}

// Keeps just the latest value and writes nothing to the journal, so progress steps do not show up
// in the expected sequences.
void RecordingUi::SetProgress(ui::UIWidget& /*progress*/, float value) { progressValue = value; }

void RecordingUi::SetLoadProgressCallback(ProgressCallback function, void* user)
{
    Note("progress callback");
    callback = function;
    callbackUser = user;
}

void RecordingUi::CallLoadProgressCallback()
{
    if (callback)
        callback(callbackUser);
}

void RecordingUi::AddVersionTag(const std::string& tag, bool clear) { Note("tag " + tag + (clear ? " clear" : "")); }

// Stores the answer function without running it; a test plays the user by calling yes with
// yesUser. The result tells the caller whether a box was shown.
bool RecordingFlow::ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey,
                              Answer onYes, void* user)
{
    journal_.push_back("flow yes/no " + textKey + " " + yesKey + " " + noKey);
    yes = onYes;
    yesUser = user;
    return showsBoxes;
}

RecordingStore::RecordingStore(const std::string& folder, Journal& journal, const StoreSetup& setup)
    : GameRMS(folder, "test.sav")
    , journal_(journal)
    , setup_(setup)
{
}

bool RecordingStore::Load()
{
    Note("load");
    // A store that does not load stays unloaded; one that does reads the
    // (missing) file for real and then holds what the test set up.
    const bool read = setup_.loads && GameRMS::Load();
    // Applied after the read, so the test's values win over whatever loading left, and also when
    // the store is set up not to load. An empty language leaves the store's own value alone.
    SetFullscreenFlag(setup_.fullscreen);
    if (!setup_.language.empty())
        SetLanguage(setup_.language);
    return read;
}

// Only noted: what a save writes is the store's own business, and each
// test case starts from no file.
bool RecordingStore::Save()
{
    Note("save");
    return true;
}

void RecordingStore::Shutdown()
{
    Note("shutdown");
    GameRMS::Shutdown();
}

// A store set up by the test takes precedence over ownStore. The setup is copied into the new
// store, so later changes to it have no effect there.
std::unique_ptr<GameRMS> TestApp::CreateRMS()
{
    if (store)
        return std::make_unique<RecordingStore>(handler->GetUserDataFolder(), journal_, *store);
    return ownStore ? GameApp::CreateRMS() : nullptr;
}

TestApp::TestApp(WindowHandler* handler, const std::string& logPath, Journal& journal)
    : GameApp(handler, "", logPath)
    , journal_(journal)
{
}

bool TestHandler::OnFileDropped(const std::string& file)
{
    journal_.push_back("dropped " + file);
    return true;
}

void TestHandler::MessageBox(const std::string& caption, const std::string& /*text*/)
{
    journal_.push_back("box " + caption);
}

AppTest::AppTest()
    : dataHome_("XDG_DATA_HOME", MakeFolder(dir_, "data").c_str())
    , runtime_("XDG_RUNTIME_DIR", MakeFolder(dir_, "run").c_str())
    , language_("LANGUAGE", nullptr)
    , allCategories_("LC_ALL", nullptr)
    , messages_("LC_MESSAGES", nullptr)
    , lang_("LANG", nullptr)
{
    app::UiLink::Install(&ui_);
    app::FlowLink::Install(&flow_);
    app::CursorLink::Install(&cursor_);
    // The fixture's address serves as the key for removal as well as the pointer passed back to
    // RecordCommand.
    console::Console::Instance().AddHandler(this, &AppTest::RecordCommand, this);
    // Every test sees the same languages: the language list is read once
    // per process.
    WriteLanguage("english", {{"LANGUAGE_NAME", "English"}});
    WriteLanguage("french", {{"LANGUAGE_NAME", "Francais"}});
    WriteLanguage("german", {{"LANGUAGE_NAME", "Deutsch"}});
}

AppTest::~AppTest()
{
    // An application owns its handler and deletes it. Only a handler made without an application
    // is deleted here, and null is fine for delete. This comes before the links are cleared, so
    // calls made during destruction still find the doubles.
    if (app_)
        app_.reset();
    else
        delete handler_;
    console::Console::Instance().RemoveHandler(this);
    app::CursorLink::Install(nullptr);
    app::FlowLink::Install(nullptr);
    app::UiLink::Install(nullptr);
    util::Log& log = util::Log::Instance();
    log.Close();
    log.timestamps = false;
    Surface::EnableBaby = true;
    WindowHandler::offsetX = WindowHandler::offsetY = 0;
}

void AppTest::WriteConfig(const std::string& body)
{
    // A failed ASSERT leaves only this function; the test that called it carries on.
    ASSERT_TRUE(dir_.WriteFile(GameApp::kConfigFile, "Config = {\n" + body + "\n}\n"));
}

bool AppTest::WriteLanguage(const std::string& language,
                            const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::vector<lang::StrRecord> records;
    for (const auto& [key, text] : texts)
        records.push_back({util::Utf8ToWide(key), util::Utf8ToWide(text)});
    std::vector<uint8_t> bytes;
    // The file is written only if the table could be encoded.
    return lang::WriteStringTable(records, bytes) &&
           dir_.WriteFile("localization/" + language + ".bin", std::string(bytes.begin(), bytes.end()));
}

TestHandler& AppTest::MakeHandler()
{
    if (!handler_)
        handler_ = new TestHandler(journal_);
    return *handler_;
}

TestApp& AppTest::MakeApp()
{
    // Call DropApp before making another application: replacing the old one destroys the handler
    // too, while handler_ would still point to it.
    app_ = std::make_unique<TestApp>(&MakeHandler(), dir_.Join("game.log"), journal_);
    // Set after construction, so the store must be created later, by a call such as LoadConfig.
    app_->store = storeSetup_;
    return *app_;
}

bool AppTest::RecordCommand(const std::string& command, void* self)
{
    static_cast<AppTest*>(self)->commands_.push_back(command);
    return false;
}

std::vector<std::string> Messages(const testkit::LogCapture& capture, int32_t level,
                                  const std::vector<std::string>& sources)
{
    std::vector<std::string> messages;
    for (const testkit::LogCapture::Line& line : capture.Lines()) {
        if (line.level != level)
            continue;
        // Takes a line apart as source(...)> message, with an optional tail in brackets. For
        // "Foo(12)> text  [x]" open is 3, start is 6 and end is 13, so the source is "Foo" and the
        // message is the 13 - 6 - 3 = 4 characters from position 9, "text".
        const size_t open = line.text.find('(');
        const size_t start = line.text.find(")> ");
        if (open == std::string::npos || start == std::string::npos)
            continue;
        const std::string source = line.text.substr(0, open);
        if (std::find(sources.begin(), sources.end(), source) == sources.end())
            continue;
        // Without a tail the message runs to the end of the line.
        const size_t end = line.text.find("  [", start);
        messages.push_back(line.text.substr(start + 3, end == std::string::npos ? std::string::npos : end - start - 3));
    }
    return messages;
}

} // namespace apptest
