// The loading state's preload: the list file, one worker thread per entry
// and one at a time, what each kind of entry loads, and the unit file.
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/app/game_application.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/gameflow/loading/preload_services.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/render/alpha_mask_cache.h"
#include "engine/rms/game_rms.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/sprites/ui_skin.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/mrw_thread.h"
#include "engine/vfs/vfs.h"
#include "platform/luaplus/lua_state.h"

namespace gameflow {

namespace {

#define LOADING_LOG(level) LOG_MSG((level), "loading_state")

const luaplus::RunLimits kListFileLimits{20'000'000, 16u << 20};
constexpr uint32_t kMaxUnitFileBytes = 4096;
constexpr const char* kSpritesFile = "/sprites.lua";

// The strings of an array, in order; none when the value is no table.
std::vector<std::string> Strings(const luaplus::Value& list)
{
    std::vector<std::string> out;
    const int32_t count = list.IsTable() ? list.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = list.Entry(i);
        if (entry.IsString())
            out.push_back(entry.ToString());
    }
    return out;
}

// Keeps the order of first mention and compares without case: after "ui/sprites.lua",
// "UI/Sprites.lua" is dropped. The order matters because entries load in it.
void AddUnique(std::vector<std::string>& files, const std::string& file)
{
    if (file.empty())
        return;
    if (std::none_of(files.begin(), files.end(),
                     [&file](const std::string& f) { return strcasecmp(f.c_str(), file.c_str()) == 0; }))
        files.push_back(file);
}

// Top-level folders of the archives that hold a "sprites.lua".
void FindSpriteFolders(std::vector<std::string>& files)
{
    std::vector<std::string> found;
    vfs::VFS::Instance().FindFilesContaining(found, kSpritesFile, "lua");
    for (const std::string& name : found) {
        const size_t slash = name.find_first_of("/\\");
        // The first slash must also begin the file name, which leaves exactly one folder level.
        // "ui/sprites.lua" has its slash at 2, and 2 + 12 is its length of 14; "ui/hd/sprites.lua"
        // has 17 characters and is passed over.
        if (slash != std::string::npos && slash > 0 && name.size() == slash + std::strlen(kSpritesFile) &&
            strcasecmp(name.c_str() + slash, kSpritesFile) == 0)
            AddUnique(files, name);
    }
}

// A Scripts entry: "folder[.ext]", else "folder/ext" or "folder\ext".
bool SplitScriptsEntry(const std::string& entry, std::string& folder, std::string& extension)
{
    const size_t open = entry.find('[');
    const size_t close = entry.find(']', open == std::string::npos ? 0 : open);
    folder.clear();
    extension.clear();
    // "scripts[.lua]" gives "scripts" and ".lua"; the dot goes further down.
    if (open != std::string::npos && close != std::string::npos) {
        folder = entry.substr(0, open);
        extension = entry.substr(open + 1, close - open - 1);
    }
    // Tried only when the brackets gave no full pair. The separator must occur exactly once:
    // "scripts/lua" splits, "a/b/lua" does not and ends as a failure.
    for (const char separator : {'/', '\\'}) {
        if (!folder.empty() && !extension.empty())
            break;
        const size_t at = entry.find(separator);
        if (at != std::string::npos && entry.find(separator, at + 1) == std::string::npos) {
            folder = entry.substr(0, at);
            extension = entry.substr(at + 1);
        }
    }
    if (folder.empty() || extension.empty())
        return false;
    if (folder[0] == '/' || folder[0] == '\\')
        folder.erase(0, 1);
    // "*.lua" loses two characters and becomes "lua". The last character stays in any case, so a
    // plain "*" remains "*".
    while (extension.size() > 1 && (extension[0] == '.' || extension[0] == '*'))
        extension.erase(0, 1);
    return true;
}

// An empty answer means there is no save folder to use; both callers then do without the file.
std::string UnitFilePath()
{
    const GameRMS* store = GameApp::GetRMS();
    if (!store || store->GetFolder().empty())
        return std::string();
    const std::string& folder = store->GetFolder();
    const char last = folder.back();
    return folder + (last == '/' || last == '\\' ? "" : "/") + LoadingState::kUnitFile;
}

} // namespace

// --- The list ---------------------------------------------------------------------------

void LoadingState::LoadSpriteList()
{
    currentEntry = -1;
    entries.clear();
    if (PreloadFadeTime() > 0.0f)
        preloadFade.Start(PreloadFadeTime());
    ui::UIManager& manager = ui::UIManager::Get();
    if (loadingPanel) {
        loadingPanel->SetVisible(true);
        manager.BringToFront(loadingPanel);
    }
    manager.enabled = true;
    ui::SpriteSet::Get().loadOnDemand = SpriteSetSwitch();
    // The registries install themselves at first use: here, before any
    // worker, so that widgets never see the install happen.
    ui::UISkin::GetRegistry();
    // Other threads log all through the run (decoders, the mixer), so the
    // log's lock stays on once switched on; the input buffers need theirs
    // only while a worker may register listeners.
    util::Log::Instance().EnableThreadSafety(true);
    // These two locks stay on until StartNextEntry runs past the last entry, by when the last
    // worker has been joined.
    input::Keyboard::Instance().SetThreadSafe(true);
    input::Mouse::Instance().SetThreadSafe(true);
    ReadSpriteList(kSpriteList);
    if (entries.empty())
        LOADING_LOG(util::MSG_WARNING) << "No sprite files to load from infos/spritelist.lua!!";
}

void LoadingState::ReadSpriteList(const std::string& file)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    // A list that fails to load leaves the entries empty; the preload then ends at its first tick,
    // and loading goes on.
    if (!state || !script::LoadScriptFile(*state, file, kListFileLimits)) {
        LOADING_LOG(util::MSG_WARNING) << "Error loading script " << file;
        return;
    }
    auto global = [&state](const char* name) { return script::GetGlobal(state.get(), name); };
    // Entries load in the order they are added, so the order of the blocks below is the loading
    // order. ShouldPreload may refuse single ones.
    auto add = [this](const std::string& name, int32_t kind) {
        if (ShouldPreload(name, kind))
            entries.push_back({name, kind});
    };

    std::vector<std::string> spriteFiles;
    // Found folders go in first, so a file the list names as well keeps its earlier place.
    if (script::GetBool(global("Config"), "FindSprites", false))
        FindSpriteFolders(spriteFiles);
    for (const std::string& f : Strings(global("Sprites")))
        AddUnique(spriteFiles, f);
    if (HasExtraContent())
        for (const std::string& f : Strings(global("SpritesCE")))
            AddUnique(spriteFiles, f);
    for (const std::string& f : spriteFiles)
        add(f, kSpriteSet);

    for (const std::string& f : Strings(global("Skins")))
        add(f, kSkins);
    const luaplus::Value bipeds = global("Bipeds");
    // The pack is one unnamed entry; LoadEntryNow ignores its name. An empty "Bipeds" table is
    // enough to ask for it, a missing one is not.
    if (bipeds.IsTable() && script::GetBool(bipeds, "LoadMegaPak", true))
        add("", kBipeds);
    for (const std::string& f : Strings(global("SpriteBin")))
        add(f, kSpriteBin);
    for (const std::string& f : Strings(global("Scripts")))
        add(f, kScripts);
    for (const std::string& f : Strings(global("Particles")))
        add(f, kParticles);
    // Masks and the soft-body cache: everything at once unless the table
    // says otherwise and lists its own.
    const std::pair<const char*, std::pair<int32_t, const char*>> whole[] = {{"Masks", {kMasks, "_all"}},
                                                                            {"SoftbodyCache", {kSoftbodyCache, "_default"}}};
    for (const auto& [table, kindAndAll] : whole) {
        const luaplus::Value value = global(table);
        if (!value.IsTable())
            continue;
        // "Masks = {}" yields the single entry "_all"; "Masks = { LoadAll = false, "a", "b" }"
        // yields two, "a" and "b". Without the table nothing is added.
        if (script::GetBool(value, "LoadAll", true)) {
            add(kindAndAll.second, kindAndAll.first);
            continue;
        }
        for (const std::string& f : Strings(value))
            add(f, kindAndAll.first);
    }
}

// --- The entries ------------------------------------------------------------------------

void LoadingState::LoadEntryNow(const LoadEntry& entry)
{
    // Runs on the worker as a rule, and on the main thread without worker threads or when one
    // cannot start, so nothing here may touch a widget.
    switch (entry.kind) {
    case kSpriteSet: ui::SpriteSet::Get().LoadSpriteSet(entry.name); break;
    case kSkins: ui::UISkin::GetRegistry().LoadSkinFile(entry.name); break;
    case kBipeds: PreloadServices::Current().LoadBipedPack(); break;
    case kSpriteBin: ui::SpriteSet::Get().LoadBinary(entry.name); break;
    case kScripts: {
        std::string folder;
        std::string extension;
        // A malformed entry is logged and skipped; it still counts as a unit, since the callers
        // count after this returns.
        if (!SplitScriptsEntry(entry.name, folder, extension)) {
            LOADING_LOG(util::MSG_WARNING) << "Failed to load spritelist Scripts entry '" << entry.name << "' !!";
            break;
        }
        script::StateCache& cache = script::StateCache::Instance();
        cache.Enable();
        cache.PreloadFolder(folder, extension);
        break;
    }
    case kMasks:
        if (entry.name == "_all")
            AlphaMaskCache::Get().LoadAllArchives();
        else
            AlphaMaskCache::Get().LoadArchive(entry.name, "");
        break;
    case kSoftbodyCache: PreloadServices::Current().LoadSoftbodyCache(entry.name); break;
    default: break; // particles count and load nothing
    }
}

uint32_t LoadingState::WorkerBody(util::Thread* thread)
{
    auto* self = static_cast<LoadingState*>(thread->Argument());
    // The plain index and the entry list can be read here without a lock because the main thread
    // changes neither until it has joined this thread.
    const int32_t index = self->currentEntry;
    if (index < 0 || index >= static_cast<int32_t>(self->entries.size())) {
        LOADING_LOG(util::MSG_FATAL) << "--- PROGRAMMER ASSERT!!! ---";
        // Even this way out clears the flag, or WaitPreload would see a busy worker for ever.
        self->workerBusy = false;
        return 1;
    }
    const LoadEntry& entry = self->entries[static_cast<size_t>(index)];
    LOADING_LOG(util::MSG_COMMENT) << "new thread for " << entry.name;
    self->LoadEntryNow(entry);
    ui::UIManager& manager = ui::UIManager::Get();
    if (manager.loadProgress)
        manager.loadProgress(manager.loadProgressData);
    LOADING_LOG(util::MSG_COMMENT) << "done thread for " << entry.name;
    // Last of all: once the main thread sees the flag cleared, the entry is loaded and its unit
    // counted.
    self->workerBusy = false;
    return 0;
}

bool LoadingState::WaitPreload(float dt)
{
    if (PreloadFadeTime() > 0.0f)
        preloadFade.Tick(dt);
    // Most entries take a few milliseconds: an entry that finishes within
    // a short part of the frame is followed by the next one at once rather
    // than a frame later, and the screen is still drawn every frame.
    const auto chainUntil = std::chrono::steady_clock::now() + kChainWait;
    // The deadline is shared by the whole tick. Entries of about 1 ms let some four follow each
    // other; one of 50 ms makes the tick give up after about 4 ms, and later ticks look again.
    while (StartNextEntry()) {
        while (workerBusy && std::chrono::steady_clock::now() < chainUntil)
            std::this_thread::sleep_for(kChainPoll);
        // No worker after a start means the entry was loaded right here; stopping then keeps such
        // loads to one per tick, so the screen is drawn between them.
        if (workerBusy || !worker)
            return false;
    }
    // StartNextEntry answers false both for a busy worker and past the end. The index tells them
    // apart: with 3 entries only 3 or more ends the phase, which an empty list reaches at once.
    return currentEntry >= static_cast<int32_t>(entries.size());
}

bool LoadingState::StartNextEntry()
{
    if (worker) {
        if (workerBusy)
            return false;
        // The flag falls shortly before the thread function returns, so the thread itself may
        // still be running; Join waits for its end before the object goes.
        worker->Join();
        worker.reset();
    }
    ++currentEntry;
    if (currentEntry < static_cast<int32_t>(entries.size())) {
        if (UsesWorkerThread()) {
            // Busy from before the start, so that a poll never finds a
            // worker that has not begun yet idle.
            workerBusy = true;
            worker = std::make_unique<util::Thread>(&LoadingState::WorkerBody, this, false);
            if (!worker->Start()) {
                LOADING_LOG(util::MSG_ERROR) << "Unable to start a loading thread: loading "
                                             << entries[static_cast<size_t>(currentEntry)].name << " here";
                worker.reset();
                // No thread is left to clear the flag, and WaitPreload would sit out its whole
                // wait for nothing.
                workerBusy = false;
                LoadEntryNow(entries[static_cast<size_t>(currentEntry)]);
                AdvanceProgress(this);
            }
        } else {
            LoadEntryNow(entries[static_cast<size_t>(currentEntry)]);
            AdvanceProgress(this);
        }
        return true;
    }
    input::Mouse::Instance().SetThreadSafe(false);
    input::Keyboard::Instance().SetThreadSafe(false);
    return false;
}

void LoadingState::ShutdownWorkers()
{
    bootLoader.reset();
    // The join below blocks until the entry in work is done, which can take as long as that entry;
    // entries not yet started are left out. A second call finds no worker and stops here, so
    // OnExit and the destructor can both call it.
    if (!worker)
        return;
    worker->Join();
    worker.reset();
    workerBusy = false;
}

// --- The unit file ----------------------------------------------------------------------

int32_t LoadingState::ReadUnitTotal() const
{
    const int32_t total = DefaultUnitTotal();
    const std::string path = UnitFilePath();
    std::string bytes;
    if (!UsesUnitFile() || path.empty() || !util::FileIO::ReadAll(path, kMaxUnitFileBytes, bytes))
        return total;
    // The file lives in the user's folder: text only, in a bare state.
    std::unique_ptr<luaplus::State> state = script::LoadUserText({path, bytes});
    const int32_t units = state ? script::GetInt(script::GetGlobal(state.get(), "Loading"), "Units", 0) : 0;
    // Only a positive count is taken, as ShowProgress divides by it: "Units = 640" gives 640,
    // while 0, a negative or a missing value falls back to the default.
    return units > 0 ? units : total;
}

void LoadingState::WriteUnitFile() const
{
    const std::string path = UnitFilePath();
    if (path.empty())
        return;
    script::WriteLua writer;
    // The file holds what ReadUnitTotal looks for: a table "Loading" with "Units". The first
    // failing step ends the chain with one warning, and loading itself goes on.
    if (!writer.Open(path) || !writer.BeginTable("Loading") || !writer.WriteInt("Units", unitsDone.load()) ||
        !writer.EndTable(false))
        LOADING_LOG(util::MSG_WARNING) << "Unable to write the loading units to " << path;
    writer.Close();
}

} // namespace gameflow
