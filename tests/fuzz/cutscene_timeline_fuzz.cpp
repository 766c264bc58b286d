// Arbitrary Lua text as the track tables of a cutscene timeline ("Timeline",
// with the native size of "Native" when it holds two numbers), read as the
// particle and interface cutscenes read theirs: values asked at frames
// around the keys, keys edited, written and read back, and the editor view
// drawn, hit, dragged and searched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/dd/dd_man.h"
#include "engine/math/vector.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::CutsceneTimeline;
using cutscene::TimelineFile;

// Members are built before the constructor's body runs, so the recording graphics already exist
// when the font is made and becomes the default.
struct Stage {
    Stage()
    {
        util::Log::Instance().queueWhileClosed = false;
        auto* font = new testkit::FixedFont("timeline_fuzz", 10, 20);
        FontManager::Get().Add("timeline_fuzz", font);
        FontManager::Get().SetDefaultFont(font);
    }

    testkit::RecordingGraphics graphics{1366, 768};
};

// Made on the first call and never deleted: the pointer is static, so later inputs share one stage
// and no destructor runs at exit.
Stage& GetStage()
{
    static Stage* const stage = new Stage();
    return *stage;
}

// Used for both the timeline and its copy, so the two hold the same track names. Play asks for
// four of these by name and by value type; a track renamed or retyped here must change there too.
void AddTracks(CutsceneTimeline& timeline)
{
    timeline.AddTimeline("Pos", new cutscene::TimelineVec2Key(), 0xFFFFFF00u);
    timeline.AddTimeline("Size", new cutscene::TimelineVec2Key(math::Vec2(0.2f, 0.2f)), 0xFF00FFFFu);
    timeline.AddTimeline("Color", new cutscene::TimelineVec4Key(math::Vec4(1, 1, 1, 1)), 0xFFFF00FFu);
    timeline.AddTimeline("Rotation", new cutscene::TimelineFloatKey(), 0xFF808080u);
    timeline.AddTimeline("Texture", new cutscene::TimelineStringKey(), 0xFFFFFFFFu);
}

// Returns "" when the memory file can't be opened or holds no data. The table is named "Timeline"
// because the text is later run as Lua and read back through that global.
std::string Written(const CutsceneTimeline& timeline, const TimelineFile& file)
{
    script::WriteLua writer;
    if (!writer.OpenMemory())
        return std::string();
    writer.BeginTable("Timeline");
    timeline.Write(writer, file);
    writer.EndTable(false);
    util::MemoryFile* memory = writer.GetMemory();
    if (!memory || !memory->GetData())
        return std::string();
    return std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
}

void Play(CutsceneTimeline& timeline)
{
    const int32_t last = timeline.GetLastFrame();
    const util::HashedName names[] = {std::string("Pos"), std::string("Color"), std::string("Rotation"),
                                      std::string("Texture")};
    // Frames before, on and past the keys: with a last frame of 10 these are -1, 0, 1, 5, 10, 11
    // and 50. The values are not compared; the calls only have to return.
    for (int32_t frame : {-1, 0, 1, last / 2, last, last + 1, 2 * last + 30}) {
        math::Vec2 pos;
        math::Vec4 colour;
        float rotation = 0.0f;
        std::string texture;
        timeline.GetVec2(names[0], frame, pos);
        timeline.GetVec4(names[1], frame, colour);
        timeline.GetFloat(names[2], frame, rotation);
        timeline.GetString(names[3], frame, texture);
    }
}

void Edit(CutsceneTimeline& timeline)
{
    cutscene::TimelineView view;
    view.visibleFrameSpan = 60;
    timeline.hideEmpty = false;
    for (bool collapsed : {false, true}) {
        view.collapsed = collapsed;
        timeline.Render(view);
        cutscene::TimelineKeyDrag drag;
        // Tries heights 0.1, 0.3, 0.5, 0.7 and 0.9 and stops at the first key hit. With no hit,
        // the drag and drop below still run, on the drag as it was left.
        for (float y = 0.1f; y < 1.0f; y += 0.2f)
            if (timeline.PickKey(math::Vec2(0.05f, y), view, drag))
                break;
        // The modifier state is global to SDL, so it is set back to none after the drop; otherwise
        // Ctrl would stay held for the next input.
        SDL_SetModState(collapsed ? KMOD_LCTRL : KMOD_NONE);
        timeline.DragKey(math::Vec2(0.5f, 0.5f), view, drag);
        timeline.DropKey(math::Vec2(-3.0f, 0.5f), view, drag);
        SDL_SetModState(KMOD_NONE);
    }
    timeline.FindNearestKeyFrame(timeline.GetLastFrame() / 2, 1, {});
    timeline.FindNearestKeyFrame(timeline.GetLastFrame() / 2, -1, {});
    // No track is asked what keys it has first, so empty tracks get the same calls as full ones.
    for (cutscene::TimelineAbstractBase* track : timeline.Tracks()) {
        track->ShiftKeys(-7);
        track->ShiftKeys(3);
        track->RemoveKeyAt(1);
        track->MoveKey(0, 5);
    }
    dd::DdMan::Instance().Render2D();
    GetStage().graphics.ClearRecords();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GetStage();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::DoScriptBuffer(*state, {"cutscenes/fuzz.lua", text}))
        return 0;
    const math::Vec2 native = script::ToVec2(script::GetGlobal(state.get(), "Native"), math::Vec2(800.0f, 600.0f));
    const TimelineFile file("cutscenes/fuzz.lua", native.x, native.y);

    CutsceneTimeline timeline;
    AddTracks(timeline);
    timeline.Read(script::GetGlobal(state.get(), "Timeline"), file);
    Play(timeline);
    // Taken before Edit, so the text holds the keys as read, not as edited.
    const std::string written = Written(timeline, file);
    Edit(timeline);
    Play(timeline);

    CutsceneTimeline copy;
    AddTracks(copy);
    // The copy starts from the edited tracks, and the unedited text is then read over them, so
    // Read also meets tracks that may already hold keys.
    for (cutscene::TimelineAbstractBase* track : timeline.Tracks())
        copy.CloneTimeline(track->GetName(), track);
    // A fresh state keeps the first script's globals out of the second read. If the text fails to
    // run, the copy is played with its cloned keys alone.
    if (std::unique_ptr<luaplus::State> again = script::CreateState(false);
        again && script::DoScriptBuffer(*again, {"cutscenes/fuzz_out.lua", written}))
        copy.Read(script::GetGlobal(again.get(), "Timeline"), file);
    Play(copy);
    return 0;
}
