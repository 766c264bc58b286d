// Arbitrary Lua text as a bundle of designer data, built as the game builds
// it and ticked for 120 frames at a fixed step: a hang (run with -timeout)
// or a crash is a finding.
//
// The text is every file the fixture reads, each reading its own globals:
// - the room file of the room "Fuzz" (Info, Layers): every layer is an item
//   of the kind its spec names, made by the item factory as the room loads;
// - each design table whose global it sets (Items, ItemStates, Effects,
//   Minigames, ItemList, ...), built afresh from it;
// - "effects/fuzz.lua" (the files effect items and grid sets read: Smoke,
//   SFXGrid, ...) and "effects/fuzz.p2d" (a particle file: Part2D, System).
// Over the loaded room, every Effects row (the first few) is made by name
// through the effect manager on the room's first item, the first Minigames
// rows are opened by a minigame holder over the room, and the particle file
// and grid set are run when the text defines them. Then everything is
// ticked and drawn with the pointer resting on each item in turn, and torn
// down again: the tables read, the particle cache, the room cache, the saved
// room and the profile's keywords are left as the next input expects them.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/background/bg_scene_cache.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/math/vector.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/util/log.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/items/furniture/book_data.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/itemanim/fly_anim_data.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/hom_room_res_man.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/action_data.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/critters/critter_data.h"
#include "hom/tables/critters/environment_tables.h"
#include "hom/tables/effects/softbody_data.h"
#include "hom/tables/effects/unified_environment_data.h"
#include "hom/tables/effects/water_data.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/items/item_text_format_data.h"
#include "hom/tables/itemanim/effect_anim_data.h"
#include "hom/tables/itemanim/indicator_anim_data.h"
#include "hom/tables/itemanim/layout_recipe_data.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "hom/tables/itemanim/minigame_widget_item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/minigames/slave_activator_data.h"
#include "hom/tables/minigames/splineanim_data.h"
#include "hom/tables/presentation/video_data.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kRoomName = "Fuzz";
constexpr const char* kRoomFile = "rooms/fuzz.lua";
constexpr const char* kEffectFile = "effects/fuzz.lua";
constexpr const char* kParticleFile = "effects/fuzz.p2d";
// The other files rows name by path: background scenes, soft bodies and
// layouts.
constexpr const char* kTextFiles[] = {kRoomFile,
                                      kEffectFile,
                                      kParticleFile,
                                      "backgrounds/fuzz.lua",
                                      "softbody/fuzz.lua",
                                      "layouts/fuzz.lua"};
// Entering the room sets it: a row that waits for it (a minigame's
// completion keyword) sees it set.
constexpr const char* kEnterKeyword = "fuzz_entered";
constexpr int kFrames = 120;
constexpr float kStep = 1.0f / 30.0f;
constexpr int kHoverFrames = 10;
// Rows of a table made per input: enough for a chain or a pair of rows
// that refer to each other, few enough to keep a run short.
constexpr size_t kRowsMade = 4;

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the text sets the global: the name as a whole word followed by
// "=" (a table written by the designer's tools always is).
bool SetsGlobal(const std::string& text, const char* name)
{
    const size_t length = std::char_traits<char>::length(name);
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        size_t after = at + length;
        if ((at > 0 && IsWordChar(text[at - 1])) || (after < text.size() && IsWordChar(text[after])))
            continue;
        while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after])))
            ++after;
        if (after < text.size() && text[after] == '=' && (after + 1 == text.size() || text[after + 1] != '='))
            return true;
    }
    return false;
}

// A design table the text may fill. The program builds each table once, at
// its first use; here a table the text sets is built again from it, and one
// an earlier input filled is built again empty.
struct TableSlot {
    const char* file;
    const char* global;
    void (*rebuild)();
    bool filled = false;
};

template <typename Table> void Rebuild()
{
    Table& table = Table::Get();
    table.~Table();
    new (&table) Table();
}

template <typename Table> TableSlot Slot() { return {Table::kFile, Table::kTable, &Rebuild<Table>}; }

// The tables the item, effect and minigame kinds read while they are built
// and ticked. Not here: the room table (the fixture's own row), and the
// tables the policy reads once at start-up (chapters, checkpoints, sounds,
// keywords, cursors, macros), nor those whose rows a manager keeps across
// rooms (action triggers and sequences).
std::vector<TableSlot> MakeSlots()
{
    using namespace hom;
    return {Slot<ItemData>(),
            Slot<ItemStateData>(),
            Slot<EffectData>(),
            Slot<SnowData>(),
            Slot<EyesFXData>(),
            Slot<MinigameData>(),
            Slot<MinigameTransitionData>(),
            Slot<MinigameIndicatorData>(),
            Slot<CombiLockDisplayData>(),
            Slot<RecipeData>(),
            Slot<ComboItemAnimData>(),
            Slot<ItemAnimData>(),
            Slot<ItemListData>(),
            Slot<ItemGroupData>(),
            Slot<InventoryGroupData>(),
            Slot<FlyAnimData>(),
            Slot<EffectAnimData>(),
            Slot<IndicatorAnimData>(),
            Slot<LayoutRecipeData>(),
            Slot<MinigameActionAnimData>(),
            Slot<MinigameWidgetItemData>(),
            Slot<SoftbodyData>(),
            Slot<HOMWaterData>(),
            Slot<vfx::VFXUniEnvData>(),
            Slot<HOMCritterData>(),
            Slot<EnvironmentData>(),
            Slot<EnvCritterData>(),
            Slot<EnvLayerData>(),
            Slot<BookItemData>(),
            Slot<BookData>(),
            Slot<BookPageItemData>(),
            Slot<SplineAnimData>(),
            Slot<VideoAnimData>(),
            Slot<VideoOverlayData>(),
            Slot<VideoSyncData>(),
            Slot<CombinationData>(),
            Slot<HOSlaveActivatorData>(),
            Slot<ItemTextFormatData>(),
            Slot<ActionData>(),
            Slot<ActionEffectData>(),
            Slot<InteractiveItemData>(),
            Slot<LayoutItemLinkData>(),
            Slot<GenFlexUIData>(),
            Slot<ZoomData>(),
            Slot<ScrollData>()};
}

// Every picture a row names loads, as a white square of 64 pixels (the size
// of a small real picture, so that tiled layers draw as many tiles): a row must
// not pass only because its pictures are missing (particle groups without a
// picture, for one, make nothing). Nothing reads the draws, so they are not
// recorded: copying every vertex of 120 frames would be most of a run.
class AnyPictureGraphics : public testkit::RecordingGraphics {
public:
    using RecordingGraphics::RecordingGraphics;
    Image* LoadImage(const std::string& name) override
    {
        imagesRequested.clear();
        return new testkit::PictureImage(name, picture_);
    }
    void DrawArray(ScreenVertex*, uint32_t, uint32_t) override {}
    void DrawIndexed(ScreenVertex*, uint32_t, const uint16_t*, uint32_t, uint32_t) override {}
    void DrawIndexedTwoTextures(ScreenVertex2*, uint32_t, const uint16_t*, uint32_t, uint32_t) override {}
    void DrawArrayUP(SceneVertex*, uint32_t, uint32_t) override {}
    void DrawIndexedUP(SceneVertex*, uint32_t, const uint16_t*, uint32_t, uint32_t) override {}

private:
    testkit::Picture picture_ = testkit::SolidPicture(64, 64, 0xFFFFFFFFu);
};

class GameStore : public HOMGameRMS {
public:
    explicit GameStore(const std::string& folder) : HOMGameRMS(folder, "save.dat") {}
    bool UsesChunkedLayout() const override { return true; }
};

// Made once: the renderer, the files, the policy through its start-up
// stages and a store with one profile, as the game has them when a room
// opens.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        math::SetScreenSize(1366, 768);
        files.Put(hom::RoomData::kFile, std::string("Room = { { Name = \"") + kRoomName + "\", File = \"" + kRoomFile +
                                            "\", Layout = \"fuzz\", EnterKeyword = \"" + kEnterKeyword + "\" } }");
        policy.Init();
        store = std::make_unique<GameStore>(folder.Path());
        store->Load();
        store->AddProfile("Fuzz", "english", "");
        store->SelectProfile(0);
        policy.LoadData();
        policy.OnDataLoaded();
    }

    AnyPictureGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    testkit::TempDir folder;
    hom::HOMSysOpt policy;
    std::unique_ptr<GameStore> store;
    std::vector<TableSlot> tables = MakeSlots();
};

Stage* g_stage = nullptr;

void StageText(const std::string& text)
{
    Stage& stage = *g_stage;
    for (const char* path : kTextFiles)
        stage.files.Put(path, text);
    for (TableSlot& slot : stage.tables) {
        const bool sets = SetsGlobal(text, slot.global);
        if (!sets && !slot.filled)
            continue;
        stage.files.Put(slot.file, sets ? text : std::string());
        slot.rebuild();
        slot.filled = sets;
    }
}

// The names of the first rows of a table, in file order.
template <typename Table> std::vector<std::string> FirstRows()
{
    std::vector<std::string> names;
    for (const auto& [key, record] : Table::Get().Records()) {
        if (names.size() == kRowsMade)
            break;
        names.push_back(record->Name);
    }
    return names;
}

// What one input builds over the room, ticked and drawn together.
struct Built {
    hom::HOMRoom* room = nullptr;
    std::vector<std::unique_ptr<hom::HOMMinigameHolder>> holders;
    part2d::Part2DSystem* particles = nullptr;
    std::unique_ptr<vfx::VFXGridSet> grids;
};

void OpenMinigames(Built& built)
{
    for (const std::string& name : FirstRows<hom::MinigameData>()) {
        std::unique_ptr<hom::HOMMinigameHolder> holder(g_stage->policy.CreateMinigameHolder(nullptr));
        holder->parentRoom = built.room;
        if (!holder->Open(name))
            continue;
        holder->Start();
        built.holders.push_back(std::move(holder));
    }
}

void MakeEffects(Built& built)
{
    hom::HOMItem* item = built.room && !built.room->items.empty() ? built.room->items.front() : nullptr;
    for (const std::string& name : FirstRows<hom::EffectData>())
        hom::HOMEffectManager::Get().CreateByName(name, {0.5f, 0.5f}, {0.1f, 0.1f}, true, 0, item, nullptr);
}

void Tick(Built& built)
{
    const math::Vec2 origin(0.0f, 0.0f);
    hom::GameStateRooms& rooms = hom::GameStateRooms::Current();
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Move(origin);
    for (int frame = 0; frame < kFrames; ++frame) {
        // The pointer rests on each item in turn: hovering shows highlights.
        if (built.room && !built.room->items.empty() && frame % kHoverFrames == 0) {
            const std::vector<hom::HOMItem*>& items = built.room->items;
            mouse.Move(items[static_cast<size_t>(frame / kHoverFrames) % items.size()]->GetCenter(true));
        }
        if (built.room)
            rooms.Tick(built.room, kStep);
        for (const auto& holder : built.holders)
            holder->Tick(kStep);
        hom::HOMEffectManager::Get().Tick(kStep, kStep);
        HOMPopupManager::Get().Tick(kStep);
        if (built.particles) {
            built.particles->Generate(kStep, {0.4f, 0.4f}, {0.2f, 0.2f}, true);
            built.particles->Update(kStep);
        }
        if (built.grids)
            built.grids->Update(kStep);

        if (built.room)
            built.room->Render(origin, 1.0f);
        for (const auto& holder : built.holders)
            holder->Render(origin, 1.0f, false, false);
        hom::HOMEffectManager::Get().RenderBelow(origin, 1.0f);
        hom::HOMEffectManager::Get().RenderAbove(origin, 1.0f);
        HOMPopupManager::Get().Render(origin, 1.0f);
        if (built.particles)
            built.particles->Render(origin, 1.0f);
        if (built.grids)
            built.grids->Render(origin, 1.0f);
        g_stage->graphics.ClearRecords();
    }
}

void TearDown(Built& built)
{
    Stage& stage = *g_stage;
    for (auto& holder : built.holders)
        holder->Stop();
    built.holders.clear();
    HOMPopupManager::Get().CloseAll(false);
    HOMPopupManager::Get().Tick(kStep);
    // The room's items let go of their effects before the effects go.
    if (built.room)
        hom::GameStateRooms::Current().Release(built.room, nullptr);
    hom::HOMRoomCache::Get().Shutdown();
    hom::HOMEffectManager::Get().Clear();
    built.grids.reset();
    part2d::Part2DCache::Get().Release(built.particles);
    hom::HOMRoomResMan::Get().Reset();
    background::BGSceneCache::Get().Clear();
    // Entries the effects and items gave back wait in the free lists; the
    // program empties them at shut-down, and so must each input.
    cutscene::VFXEntryCacheSet::Get().Clear(false);
    // The pools hold the prototype of the file as this input wrote it.
    part2d::Part2DCache& cache = part2d::Part2DCache::Get();
    cache.~Part2DCache();
    new (&cache) part2d::Part2DCache();
    hom::HOMRoomSaveData::Get().Reset();
    stage.store->ClearProfileData(0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_stage = new Stage; // kept for the whole run: libFuzzer skips exit handlers
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Precompiled chunks come only from the program's own archives.
    if (size > 0 && data[0] == 0x1B)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    StageText(text);

    Built built;
    built.room = hom::GameStateRooms::Current().Acquire(kRoomName, nullptr);
    MakeEffects(built);
    OpenMinigames(built);
    if (SetsGlobal(text, "Part2D"))
        built.particles = part2d::Part2DCache::Get().Acquire(kParticleFile);
    if (SetsGlobal(text, "SFXGrid")) {
        built.grids = std::make_unique<vfx::VFXGridSet>();
        built.grids->Load(kEffectFile);
    }
    Tick(built);
    TearDown(built);
    return 0;
}
