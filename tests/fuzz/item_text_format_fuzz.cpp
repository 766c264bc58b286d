// Arbitrary Lua text as the text items' formats ("infos/itemtextformat.lua"),
// read the way the game reads it (a bare state with the run limits of data
// scripts): nothing may crash, hang or overrun; every row read answers its
// lookup with its colours, rotation and scale within their bounds; and a
// text item of each row's name takes its format, ticks, is hovered and
// draws.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_text_format_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;
testkit::RecordingGraphics* g_graphics = nullptr;

// Text items made per input; a file of many rows tests the first ones.
constexpr int kItemsTried = 8;

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

bool Within(const math::Vec4& colour, float lo, float hi)
{
    for (float channel : {colour.x, colour.y, colour.z, colour.w})
        if (!(channel >= lo && channel <= hi))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    g_graphics = new testkit::RecordingGraphics(1366, 768);
    FontManager::Get().Add("fixed", new testkit::FixedFont("fixed", 10, 20));
    // Without a profile items would record every name tried into the save
    // data, which lives for the whole run.
    hom::HOMItemSaveData::Current().SetMode(hom::HOMItemSaveData::kSuspended);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_files->Put(hom::ItemTextFormatData::kFile, std::string(reinterpret_cast<const char*>(data), size));
    // The table the items read, built afresh from this input.
    hom::ItemTextFormatData& formats = hom::ItemTextFormatData::Get();
    homkit::Rebuild(formats);
    std::vector<std::string> names;
    for (const auto& entry : formats.Records()) {
        const hom::ItemTextFormatInfo* format = entry.value;
        Check(format && !format->Name.empty() && formats.Find(format->Name) == format);
        Check(Within(format->TextColor, 0.0f, 1.0f) && Within(format->HoverColor, -1.0f, 1.0f));
        Check(format->Rotation >= 0.0f && format->Rotation < 360.0f && std::isfinite(format->Scale));
        if (static_cast<int>(names.size()) < kItemsTried)
            names.push_back(format->Name);
    }
    hom::HOMRoom room;
    for (const std::string& name : names) {
        auto* item = new hom::HOMItemText(&room);
        room.AddItem(item);
        item->Init(name, "Fuzz", 100, 100, 200, 50, 5, "fixed");
        const hom::ItemTextFormatInfo* format = formats.Find(name);
        Check(item->passiveHover == format->PassiveHover);
        item->Tick(0.1f);
        item->OnHover(0);
        item->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        item->Render(math::Vec2(0.1f, 0.0f), 0.5f);
    }
    room.Clear();
    // What was drawn is not looked at; kept, it would only pile up.
    g_graphics->ClearRecords();
    return 0;
}
