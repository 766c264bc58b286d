// Arbitrary Lua text as a cutscene file, read as the program reads it: as
// each registered entry kind through a cache set (the entry is ticked,
// drawn, hit, written and read back, released and taken again), and as a
// video object's keyframe timeline (read from the table "Object", played
// over a range of times and written back), and as a character file (read
// into the character set beside a good character, each animation played,
// talked, clicked, drawn plain and mirrored and hit), and as an actor
// cutscene file (loaded twice, its actors played for a few seconds in
// steps of several sizes, drawn, and their elements hit and talked to).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/actors/cutscene.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/vid_keyframe_sequence.h"
#include "engine/dd/dd_man.h"
#include "engine/math/vector.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

struct Stage {
    Stage() { util::Log::Instance().queueWhileClosed = false; }

    testkit::RecordingGraphics graphics{1366, 768};
    std::optional<testkit::MemoryScriptSource> files;
    cutscene::VFXEntryCacheSet caches{cutscene::VFXEntryFactory::Get()};
};

Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

// The writer's text, "" when it failed.
std::string Written(script::WriteLua& writer)
{
    util::MemoryFile* memory = writer.GetMemory();
    if (!memory || !memory->GetData())
        return std::string();
    return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
}

void RunEntry(const std::string& kind)
{
    Stage& stage = GetStage();
    cutscene::VFXEntry* entry = stage.caches.Acquire(kind, "fuzz");
    if (!entry)
        return;
    entry->ToggleEditor();
    for (int i = 0; i < 4; ++i) {
        entry->Tick(0.3f, i == 0);
        entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        entry->RenderDebug(math::Vec2(0.0f, 0.0f), 1.0f);
        // A frame ends by drawing what was queued; without it the debug
        // shapes' pools fill and posted texts pile up across inputs.
        dd::DdMan::Instance().Render2D();
        FontManager::Get().FlushText();
        stage.graphics.ClearRecords();
        entry->HitTest(math::Vec2(0.5f, 0.5f), true);
        entry->CurrentFrame();
        entry->Progress();
    }
    entry->SetTime(entry->GetLength() * 0.5f);
    entry->Tick(0.0f, true);
    script::WriteLua writer;
    if (writer.OpenMemory() && entry->Write(writer)) {
        stage.files->Put("cutscenes/fuzz_out.lua", Written(writer));
        stage.caches.Release(stage.caches.Acquire(kind, "fuzz_out"));
    }
    stage.caches.Release(entry);
    stage.caches.Release(stage.caches.Acquire(kind, "fuzz"));
    stage.graphics.ClearRecords();
}

void RunTimeline(const std::string& text)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::DoScriptBuffer(*state, {"cutscenes/fuzz.lua", text}))
        return;
    for (int32_t mode = 0; mode <= 2; ++mode) {
        cutscene::VidKeyframeSequence sequence;
        sequence.Read(script::GetGlobal(state.get(), "Object"));
        sequence.pathMode = mode;
        cutscene::VidObjectState object;
        bool entered = false;
        float last = -0.5f;
        for (float t = -0.5f; t < 3.0f; t += 0.37f) {
            sequence.Update(last, t, &object, &entered);
            last = t;
        }
        sequence.Update(0.0f, 1e30f, &object, &entered);
        sequence.FindKey(5);
        sequence.FindNextKey(5);
        if (mode == 0) {
            script::WriteLua writer;
            if (writer.OpenMemory()) {
                writer.BeginTable("Object");
                sequence.Write(writer);
                writer.EndTable(false);
                if (std::unique_ptr<luaplus::State> again = script::CreateState(false);
                    again && script::DoScriptBuffer(*again, {"cutscenes/fuzz_out.lua", Written(writer)})) {
                    cutscene::VidKeyframeSequence copy;
                    copy.Read(script::GetGlobal(again.get(), "Object"));
                }
            }
        }
    }
}

// Plays every animation of the character for a few updates each way.
void PlayCharacter(cutscene::CutsceneCharacter& character)
{
    std::vector<std::string> names;
    for (const auto& item : character.data->animations)
        names.push_back(item.value->name);
    names.push_back("none");
    for (const std::string& name : names) {
        character.SetAnimation(name);
        for (int i = 0; i < 3; ++i) {
            character.SetFlipped(i == 1);
            character.Talk(i == 1);
            character.Update(i == 2 ? 0.5f : 0.05f);
            character.Render(math::Vec2(0.1f, 0.1f), 1.0f + static_cast<float>(i));
            character.HitTest(math::Vec2(0.5f, 0.5f));
            std::string part;
            character.HitTestPart(math::Vec2(0.5f, 0.5f), &part);
            character.SetPartVisible(part, false);
            character.IsPartVisible(part);
            character.OnClick();
        }
        character.ReloadImages();
    }
    GetStage().graphics.ClearRecords();
}

void RunCharacter(const std::string& text)
{
    Stage& stage = GetStage();
    stage.files->PutInArchive("character/fuzz.lua", text);
    stage.files->PutInArchive("character/plain.lua", R"(
Character = { AnimSets = { "Idle", "Talk" }, Animations = { "a", "b" }, Idle = { "a" }, Talk = { "b" } }
a = { NextAnim = "b", Layers = { { Frames = { "x.png", "y.png" } } } }
b = { Layers = { { LipSync = true, Frames = { "m0.png", "m1.png" } } } }
)");
    cutscene::LoadAllCharacters();
    if (!cutscene::GetCharacterData().Find("plain"))
        __builtin_trap(); // a broken file must cost only itself
    cutscene::CutsceneCharacter character(nullptr);
    character.Load("fuzz");
    if (character.data)
        PlayCharacter(character);
    cutscene::ReloadCharacterImages("fuzz");
}

void CountAction(const std::string&, const std::string&, cutscene::Cutscene::Actor* actor, void* user)
{
    if (!actor || !actor->owner)
        __builtin_trap(); // every custom action comes with its actor
    ++*static_cast<int*>(user);
}

void RunActorCutscene()
{
    cutscene::Cutscene cutscene;
    int actions = 0;
    cutscene.customAction = &CountAction;
    cutscene.customActionUser = &actions;
    if (!cutscene.Load("cutscenes/fuzz.lua"))
        return;
    // Loading adds: the second copy's events and sorting meet the first's.
    cutscene.Load("cutscenes/fuzz.lua");
    const float steps[] = {0.05f, 0.0f, 0.5f, 0.1f};
    for (int i = 0; i < 60 && !cutscene.finished; ++i) {
        cutscene.Update(steps[i % 4]);
        cutscene.Render(math::Vec2(0.1f, 0.1f), 1.0f + static_cast<float>(i % 2));
        GetStage().graphics.ClearRecords();
    }
    for (const auto& actor : cutscene.actors) {
        ui::CutsceneElement* element = actor->element;
        element->HitTest(math::Vec2(0.5f, 0.5f));
        if (auto* own = dynamic_cast<cutscene::CutsceneElement*>(element)) {
            own->Talk(true);
            own->Update(0.1f);
            own->Talk(false);
            own->HitTestPart(math::Vec2(0.5f, 0.5f), nullptr);
            own->ReloadImages();
        }
    }
    GetStage().graphics.ClearRecords();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Stage& stage = GetStage();
    const std::string text(reinterpret_cast<const char*>(data), size);
    stage.files.reset();
    stage.files.emplace();
    stage.files->Put("cutscenes/fuzz.lua", text);
    std::vector<std::string> kinds;
    cutscene::ListVFXEntryKinds(kinds);
    for (const std::string& kind : kinds)
        RunEntry(kind);
    stage.caches.Clear(false);
    RunTimeline(text);
    RunCharacter(text);
    RunActorCutscene();
    return 0;
}
