/*
 * Holds what effect entries of different kinds share: saving and loading through Lua files,
 * turning time into frames and progress, and the factory that makes entries by key. Save and Load
 * handle the file and leave the content to the kind's own Write, Clear and Read. The free
 * functions at the end work on the one program factory.
 */
#include "engine/cutscene/vfx_entry.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {
constexpr const char* kLog = "vfx_entry";
} // namespace

int32_t FrameOfTime(float seconds)
{
    // Far-out or NaN times must not reach the int conversion.
    const float frames = seconds / kFrameDuration;
    // 2147483520 is the largest float below 2^31, so whatever passes both tests fits an int32_t.
    // NaN fails them and gives 0, as do far negative times; far positive ones give INT32_MAX.
    if (!(frames > -2147483520.0f) || !(frames < 2147483520.0f))
        return frames > 0.0f ? INT32_MAX : 0;
    return static_cast<int32_t>(frames);
}

// --- Entry ------------------------------------------------------------------------------------

bool VFXEntry::Save(const std::string& path)
{
    script::WriteLua writer;
    if (!writer.Open(path))
        return false;
    // Both results are taken before they are combined, so the file is closed even when Write
    // fails.
    const bool written = Write(writer);
    // A file that lost bytes on the way to the disk is no saved entry.
    const bool closed = writer.Close();
    return written && closed;
}

bool VFXEntry::Load(const std::string& path)
{
    Clear();
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (state && script::LoadScriptFile(*state, path)) {
        fileName = path;
        // The Lua state ends with this call, so Read has to copy whatever the entry keeps.
        Read(*state);
        return true;
    }
    LOG_MSG(util::MSG_ERROR, kLog) << "\t Error loading VFX system " << KindName() << " file from " << path;
    return false;
}

int32_t VFXEntry::GetCurrentFrame() const
{
    if (!(frameDuration > 0.0f))
        return 0;
    // Rounded up where FrameOfTime truncates: 0.05 seconds is 1.5 frames, which gives 2 here and 1
    // there. With 100 frames, IsAtEnd thus holds from just past frame 99, before time reaches
    // GetLength.
    const float frames = std::ceil(time / frameDuration);
    if (!(frames > -2147483520.0f) || !(frames < 2147483520.0f))
        return frames > 0.0f ? INT32_MAX : 0;
    return static_cast<int32_t>(frames);
}

std::string VFXEntry::KindName() const
{
    std::string kind;
    GetKindName(kind);
    return kind;
}

float VFXEntry::Progress() const
{
    const float length = GetLength();
    if (!(length > 0.0f))
        return 1.0f;
    return std::clamp(time / length, 0.0f, 1.0f);
}

void VFXEntry::RequestSkip()
{
    if (canSkip)
        skipRequested = 1;
}

// --- Factory ----------------------------------------------------------------------------------

VFXEntryFactory::VFXEntryFactory(bool programKinds)
{
    // The factory passes itself along, since a call to Get from here would re-enter the static
    // that Get is still building.
    if (programKinds)
        RegisterVFXEntryKinds(*this);
}

VFXEntryFactory& VFXEntryFactory::Get()
{
    static VFXEntryFactory factory(true);
    return factory;
}

void VFXEntryFactory::Register(const std::string& key, Creator create)
{
    if (key.empty() || !create)
        return;
    // The first creator of a key stays: after "video", a later "Video" is ignored.
    if (std::any_of(kinds_.begin(), kinds_.end(), [&key](const std::string& k) { return util::EqualsNoCase(k, key); }))
        return;
    factory_.Register(key, create);
    kinds_.push_back(key);
}

VFXEntry* VFXEntryFactory::Create(const std::string& key) const { return factory_.Create(key); }

VFXEntry* CreateVFXEntry(const std::string& kind) { return VFXEntryFactory::Get().Create(kind); }

void ListVFXEntryKinds(std::vector<std::string>& out)
{
    const std::vector<std::string>& kinds = VFXEntryFactory::Get().Kinds();
    out.insert(out.end(), kinds.begin(), kinds.end());
}

} // namespace cutscene
