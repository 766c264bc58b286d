/*
 * Builds the shared set of character records from Lua files, running each file in a script state
 * of its own that is dropped after reading. A file becomes one CharData with animation sets and
 * animations; an animation holds layers, and a layer holds frames. Pixel positions are turned into
 * screen fractions on the way in. The public functions that fill the set take one lock and then
 * call the helpers ending in Locked, which must not take it again since std::mutex is not
 * recursive. One key budget per file is shared by its animations, layers and frames.
 */
#include "engine/cutscene/actors/character_data.h"

#include <mutex>

#include "engine/cutscene/file_key_budget.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_file_source.h"
#include "engine/script/script_helper.h"
#include "engine/util/data_bounds.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "character_data";
constexpr const char* kFolder = "character";
constexpr const char* kIdle = "Idle";
// A file's own pixel size: anything wider or taller is a typing error.
constexpr int32_t kMaxSystemSide = 16384;
// A frame's own time in seconds: less than the smallest step a cutscene
// takes shows nothing; more than an hour is a typing error.
constexpr float kMinFrameSeconds = 1.0f / 120.0f;
constexpr float kMaxFrameSeconds = 3600.0f;

// Guards building and filling the set: the loading worker may ask for it
// first while the main thread does too.
std::mutex& SetLock()
{
    // Made on first use, so it is ready even if another static object's constructor asks for
    // character data.
    static std::mutex lock;
    return lock;
}

CharacterSet& TheSet()
{
    static CharacterSet set(true, true, false);
    return set;
}

// Tells whether a full load has been started; read and written only with SetLock held.
bool& SetBuilt()
{
    static bool built = false;
    return built;
}

// With a scale of 1/1024, 512 pixels become 0.5 of the screen.
math::Vec2 Scaled(const math::Vec2& pixels, float xScale, float yScale)
{
    return {pixels.x * xScale, pixels.y * yScale};
}

// The string entries 1 ... n of a list table, in order.
void AppendStrings(const luaplus::Value& list, std::vector<std::string>& out)
{
    const int32_t count = list.Count();
    for (int32_t i = 1; i <= count; ++i)
        if (const luaplus::Value entry = list.Entry(i); entry.IsString())
            out.push_back(entry.ToString());
}

// A side of the file's `System` size; 0 and absent mean the screen's.
int32_t SystemSide(const luaplus::Value& system, const char* field, int32_t screen, const std::string& path)
{
    const int32_t side = script::ReadInt(system, field, 0);
    if (side == 0)
        return screen;
    // The lower bound of 1 matters because the caller divides by the result.
    return util::BoundDataInt({path, "System"}, field, side, 1, kMaxSystemSide);
}

// A frame's own time: negative is none (its picture's cycle decides);
// a time too short for any step of the screen, or not finite, is bad data.
float FrameDuration(const luaplus::Value& entry, const util::DataRow& where)
{
    const float duration = script::ReadFloat(entry, "Duration", -1.0f);
    // NaN fails all these comparisons and positive infinity fails the last, so both reach the
    // report, as does 0.005, which is below 1/120 (about 0.0083).
    if (duration < 0.0f || (duration >= kMinFrameSeconds && duration <= kMaxFrameSeconds))
        return duration;
    util::ReportDataValue(where, "Duration", util::DataFloatText(duration), "-1");
    return -1.0f;
}

void ReadFrames(const luaplus::Value& frames, CharLayer& layer, const std::string& animName, const std::string& path,
                const std::string& row, FileKeyBudget* budget)
{
    // A plain string is the short form of a layer with a single frame.
    if (frames.IsString()) {
        layer.frames.resize(1);
        layer.SetFrame(0, frames.ToString(), -1.0f, "", "");
        return;
    }
    const int32_t listed = frames.IsTable() ? frames.Count() : 0;
    if (listed < 1) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid animation frames in animation " << animName;
        return;
    }
    // The budget is charged before the vector is sized, so an overlong list is cut down before
    // memory is taken for it. Frames past the granted count are left out.
    const int32_t count = budget ? budget->Take(listed, row) : listed;
    layer.frames.resize(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Lua lists start at 1, so frame 0 comes from entry 1. An entry that is neither string nor
        // table leaves its frame at the defaults, and later frames keep their places.
        const luaplus::Value entry = frames.Entry(i + 1);
        if (entry.IsString())
            layer.SetFrame(i, entry.ToString(), -1.0f, "", "");
        else if (entry.IsTable()) {
            const std::string frameRow = row + " Frames[" + std::to_string(i + 1) + "]";
            layer.SetFrame(i, script::ReadString(entry, "Anim", ""), FrameDuration(entry, {path, frameRow}),
                           script::ReadString(entry, "Event", ""), script::ReadString(entry, "SFX", ""));
        }
    }
}

std::unique_ptr<CharLayer> ReadLayer(const luaplus::Value& table, const std::string& animName, float xScale,
                                     float yScale, const std::string& path, const std::string& row,
                                     FileKeyBudget* budget)
{
    auto layer = std::make_unique<CharLayer>();
    layer->Sort = script::ReadFloat(table, "Sort", 0.0f);
    layer->Offset = Scaled(script::ReadVec2(table, "Offset", {0.0f, 0.0f}), xScale, yScale);
    layer->WrapAnim = script::ReadBool(table, "WrapAnim", true);
    layer->LipSync = script::ReadBool(table, "LipSync", false);
    layer->ElementID = script::ReadString(table, "ElementID", "");
    // The frames have to be read before the lip sync below, which is set up with their number.
    ReadFrames(script::GetField(table, "Frames"), *layer, animName, path, row, budget);
    // A single frame leaves nothing to switch between. When Setup fails the object is dropped, so
    // a non-null `lipSync` has been set up, while the `LipSync` flag keeps what the file said.
    if (layer->LipSync && layer->frames.size() > 1) {
        layer->lipSync = std::make_unique<audio::VOLipSync>();
        if (!layer->lipSync->Setup(static_cast<int32_t>(layer->frames.size()), nullptr))
            layer->lipSync.reset();
    }
    return layer;
}

// Reads the sets named in `AnimSets` (the first of a name wins) and "Idle",
// then each set's members from the field of its name.
void ReadAnimSets(const luaplus::Value& character, CharData& record)
{
    // Borrowed pointers in file order; the sets themselves belong to the record once Add has
    // accepted them.
    std::vector<CharAnimSet*> sets;
    const luaplus::Value names = script::GetField(character, "AnimSets");
    const int32_t count = names.IsTable() ? names.Count() : 0;
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = names.Entry(i);
        if (!entry.IsString())
            continue;
        const std::string name = entry.ToString();
        if (record.animSets.Has(name)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Duplicate animset name '" << name << "' !!";
            continue;
        }
        auto* set = new CharAnimSet{name, {}};
        if (!record.animSets.Add(name, set)) {
            delete set; // a name whose key another name already holds
            continue;
        }
        sets.push_back(set);
    }
    if (!record.animSets.Has(kIdle)) {
        auto* idle = new CharAnimSet{kIdle, {}};
        record.animSets.Add(kIdle, idle);
        sets.push_back(idle);
    }
    for (CharAnimSet* set : sets)
        if (const luaplus::Value members = script::GetField(character, set->name); members.IsTable())
            AppendStrings(members, set->names);
}

// A set's member that names no animation would be picked and play
// nothing: an idle character would never show.
void DropMissingMembers(CharData& record, const std::string& path)
{
    for (const auto& item : record.animSets) {
        CharAnimSet& set = *item.value;
        const std::string row = "Character." + set.name;
        std::erase_if(set.names, [&](const std::string& member) {
            if (record.animations.Has(member))
                return false;
            util::ReportDataProblem({path, row}, set.name, "\"" + member + "\"", "names no animation, it is left out");
            return true;
        });
    }
}

// Adds the record of one file to the set; the caller holds SetLock. The record is built completely
// before it is added, so a file that fails to load or has no `Character` table adds nothing.
void LoadFileLocked(const std::string& path)
{
    if (util::EqualsNoCase(vfs::GetFileName(path), "sprites.lua"))
        return;
    const std::string name = vfs::GetBaseName(path);
    CharacterSet& set = TheSet();
    // The first file of a name wins. Loading the same file again changes nothing unless the set
    // has been cleared.
    if (set.Has(name))
        return;

    // Declared before the values read from it, so it is destroyed after them.
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load character data " << path << "!";
        return;
    }

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    float xScale = screen.invWidth;
    float yScale = screen.invHeight;
    if (const luaplus::Value system = script::GetGlobal(state.get(), "System"); system.IsTable()) {
        const int32_t width = SystemSide(system, "Width", static_cast<int32_t>(screen.width), path);
        const int32_t height = SystemSide(system, "Height", static_cast<int32_t>(screen.height), path);
        // A file drawn for another size brings its own scale: with a `System` of 800 by 600, a
        // position of (400, 300) is stored as (0.5, 0.5) on any screen.
        if (width != static_cast<int32_t>(screen.width) || height != static_cast<int32_t>(screen.height)) {
            xScale = 1.0f / static_cast<float>(width);
            yScale = 1.0f / static_cast<float>(height);
        }
    }

    const luaplus::Value character = script::GetGlobal(state.get(), "Character");
    if (!character.IsTable())
        return;
    auto record = std::make_unique<CharData>();
    record->name = name;
    record->IsBiped = script::ReadBool(character, "IsBiped", false);
    record->ShouldShow = script::ReadString(character, "ShouldShow", "");
    record->ShouldHide = script::ReadString(character, "ShouldHide", "");
    record->Timeout = script::ReadString(character, "Timeout", "");
    // The default of -1 keeps an absent time distinct from a written 0.
    record->FadeIn = script::ReadFloat(character, "FadeIn", -1.0f);
    record->FadeOut = script::ReadFloat(character, "FadeOut", -1.0f);
    record->XFade = script::ReadFloat(character, "XFade", -1.0f);
    record->Pos = Scaled(script::ReadVec2(character, "Pos", {0.0f, 0.0f}), xScale, yScale);
    ReadAnimSets(character, *record);

    std::vector<std::string> animNames;
    if (const luaplus::Value list = script::GetField(character, "Animations"); list.IsTable())
        AppendStrings(list, animNames);
    // Shared by the whole file, so many small animations use it up just as one huge animation
    // does.
    FileKeyBudget entries(path);
    for (const std::string& animName : animNames) {
        if (entries.Take(1, "Character.Animations") < 1)
            break;
        // Null when the listed name has no global table. Such an animation is skipped, and set
        // members that name it are dropped below.
        std::unique_ptr<CharAnim> anim(LoadCharAnim(*state, animName, xScale, yScale, path, &entries));
        // Ownership passes on only when Add accepts the animation; one it refuses is still held by
        // `anim` and freed here.
        if (anim && record->animations.Add(anim->name, anim.get()))
            anim.release();
    }
    // Has to follow the loading of the animations, since members are checked against them. Any
    // earlier, the sets would be emptied.
    DropMissingMembers(*record, path);
    if (record->name.empty())
        return;
    if (set.Add(record->name, record.get()))
        record.release();
}

void LoadAllLocked()
{
    // Without this a reload would keep the old records, because LoadFileLocked skips names that
    // are already present.
    TheSet().Clear();
    script::ScriptFileSource& source = script::GetScriptFileSource();
    // The order counts, since the first file to load under a name wins: here source scripts go
    // ahead of compiled ones.
    std::vector<std::string> paths = source.FindFiles(kFolder, "lua");
    for (const std::string& compiled : source.FindFiles(kFolder, "luac"))
        paths.push_back(compiled);
    // Only when the script source lists nothing is the folder scanned instead, with compiled files
    // first.
    if (paths.empty()) {
        util::FileList list;
        list.Scan(std::string(kFolder) + "/*.luac");
        list.Scan(std::string(kFolder) + "/*.lua");
        for (int32_t i = 0; i < list.Count(); ++i)
            if (!list.IsFolder(i))
                paths.push_back(list.GetPath(i));
    }
    for (const std::string& path : paths)
        LoadFileLocked(path);
}

} // namespace

// Fills an existing place and never grows the list, so `frames` must be sized beforehand; an index
// outside it is ignored.
void CharLayer::SetFrame(int32_t index, const std::string& spriteName, float duration, const std::string& event,
                         const std::string& sound)
{
    if (index < 0 || static_cast<size_t>(index) >= frames.size())
        return;
    frames[static_cast<size_t>(index)] = {spriteName, duration, event, sound};
}

CharData::CharData() : animations(true, true, false), animSets(true, true, false) {}

// A set left without members counts as missing, in line with PickAnimation, which answers "none"
// for both.
bool CharData::HasAnimSet(const std::string& setName) const
{
    const CharAnimSet* set = animSets.Find(setName);
    return set && !set->names.empty();
}

std::string CharData::PickAnimation(const std::string& setName) const
{
    const CharAnimSet* set = animSets.Find(setName);
    if (!set || set->names.empty())
        return "none";
    // A random 7 with three members picks index 1. A member listed twice is twice as likely to be
    // picked.
    return set->names[static_cast<size_t>(math::CrtRand()) % set->names.size()];
}

void CharData::ReloadImages()
{
    for (const auto& item : animations)
        for (const std::unique_ptr<CharLayer>& layer : item.value->layers)
            layer->sprite.ReloadImage();
}

CharacterSet& GetCharacterData()
{
    std::lock_guard<std::mutex> hold(SetLock());
    if (!SetBuilt()) {
        // Set whether or not any file loads, so an empty or failed load is not repeated at each
        // call.
        SetBuilt() = true;
        LoadAllLocked();
    }
    return TheSet();
}

void LoadAllCharacters()
{
    std::lock_guard<std::mutex> hold(SetLock());
    // Keeps a later first call of GetCharacterData from clearing the set and loading everything a
    // second time.
    SetBuilt() = true;
    LoadAllLocked();
}

// Does not mark the set as built. If this runs before the first full load, that load clears the
// set and reads the folder anew.
void LoadCharacterFile(const std::string& path)
{
    std::lock_guard<std::mutex> hold(SetLock());
    LoadFileLocked(path);
}

// Reads the global table `name` into a new animation that the caller owns, or returns null when
// there is no such table. It takes no lock and leaves the shared set alone. A null `budget` means
// that layers and frames are not limited.
CharAnim* LoadCharAnim(luaplus::State& state, const std::string& name, float xScale, float yScale,
                       const std::string& path, FileKeyBudget* budget)
{
    const luaplus::Value table = script::GetGlobal(&state, name);
    if (!table.IsTable())
        return nullptr;
    auto* anim = new CharAnim;
    anim->name = name;
    anim->NextAnim = script::ReadString(table, "NextAnim", "");
    anim->OnClick = script::ReadString(table, "OnClick", "");
    anim->OnClickAnim = script::ReadString(table, "OnClickAnim", "");
    anim->TriggerEvent = script::ReadString(table, "TriggerEvent", "");
    anim->BasePos = Scaled(script::ReadVec2(table, "BasePos", {0.0f, 0.0f}), xScale, yScale);
    // One name or a list of names is accepted; both end up as a list.
    if (const luaplus::Value biped = script::GetField(table, "BipedAnim"); biped.IsString())
        anim->BipedAnim.push_back(biped.ToString());
    else if (biped.IsTable())
        AppendStrings(biped, anim->BipedAnim);
    int32_t index = 0;
    script::ForEachTable(script::GetField(table, "Layers"), [&](const luaplus::Value& layer) {
        // Counted up before the budget is asked, so row names start at 1 and refused layers are
        // numbered too.
        const std::string row = name + " Layers[" + std::to_string(++index) + "]";
        // Leaves only this callback, so the animation is still returned with the layers read so
        // far.
        if (budget && budget->Take(1, row) < 1)
            return;
        anim->layers.push_back(ReadLayer(layer, name, xScale, yScale, path, row, budget));
    });
    return anim;
}

// An empty name reloads the images of all characters, and an unknown one does nothing. The first
// use may load the whole set, through GetCharacterData.
void ReloadCharacterImages(const std::string& name)
{
    CharacterSet& set = GetCharacterData();
    if (name.empty()) {
        for (const auto& item : set)
            item.value->ReloadImages();
    } else if (CharData* record = set.Find(name)) {
        record->ReloadImages();
    }
}

} // namespace cutscene
