/*
 * Keeps decals in one vector sorted by layer, which is the draw order and, walked in reverse, the
 * picking order. Load runs a Lua file in a fresh state and ReadBody turns its tables into AddDecal
 * and SetBackground calls; WriteBody writes the same tables back from the stored image names and
 * start positions. Update moves the decals, and Render places and draws the visible ones over the
 * background. The backdrop owns its decals, so pointers handed out die with Clear or a destroying
 * RemoveDecal.
 */
#include "engine/backdrop/transient_backdrop.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace backdrop {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Past the far edge it comes back from the near one, and the other way.
float Wrap(float position, float extent)
{
    // With an extent of 0.2, 1.01 becomes -0.2, just outside the near edge, and -0.21 becomes 1.0.
    // Both tests are strict, so neither re-entry point wraps straight back.
    if (position > 1.0f)
        return -extent;
    if (position + extent < 0.0f)
        return 1.0f;
    return position;
}

} // namespace

// --- Decals --------------------------------------------------------------------------

void TransientDecal::Init(const std::string& image, const math::Vec2& at, const math::Vec2& dir)
{
    Image = image;
    sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    position = at;
    startPosition = at;
    Dir = dir;
}

void TransientDecal::Update(float dt, bool move)
{
    // The sprite ticks before the test, so a false move stops only the drift.
    sprite.Tick(dt);
    if (!move || (Dir.x == 0.0f && Dir.y == 0.0f))
        return;
    position = position + Dir * dt;
    position.x = Wrap(position.x, sprite.size.x);
    position.y = Wrap(position.y, sprite.size.y);
}

void TransientDecal::Render()
{
    if (!visible || !sprite.HasImage())
        return;
    // HitTest passes no position of its own: it relies on the place the sprite was given here.
    sprite.SetTransform(position, sprite.size, 0.0f, kWhite);
    sprite.Render();
}

bool TransientDecal::HitTest(const math::Vec2& point) const { return sprite.Contains(point, false, 0.0f); }

// --- The backdrop --------------------------------------------------------------------

TransientBackdrop::~TransientBackdrop() { TransientBackdrop::Clear(); }

void TransientBackdrop::Clear()
{
    for (TransientDecal* decal : decals_)
        delete decal;
    decals_.clear();
    background_.Release();
}

void TransientBackdrop::Update(float dt, bool move)
{
    if (background_.HasImage())
        background_.Tick(dt);
    for (TransientDecal* decal : decals_)
        decal->Update(dt, move);
}

void TransientBackdrop::RenderBackground()
{
    if (background_.HasImage())
        background_.Render();
}

void TransientBackdrop::RenderDecals()
{
    // Drifting decals move smoothly between whole pixels.
    const util::ScopedRestore<bool> keepSnap(Graphics::PixelSnap, false);
    for (TransientDecal* decal : decals_)
        decal->Render();
}

void TransientBackdrop::Render()
{
    RenderBackground();
    RenderDecals();
}

// A failed load is not rolled back: the old contents are gone if clearFirst was set, and GetPath
// already names the new file. Without clearFirst the file's decals join those already held.
bool TransientBackdrop::Load(const std::string& path, bool clearFirst)
{
    if (clearFirst)
        Clear();
    path_ = path;
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, "transient_backdrop") << "Unable to load transient backdrop from file " << path << "!";
        return false;
    }
    return ReadBody(*state);
}

bool TransientBackdrop::ReadBody(luaplus::State& state)
{
    const luaplus::Value decals = script::GetGlobal(&state, "Transient");
    script::ForEachTable(decals, [this](const luaplus::Value& entry) {
        const std::string image = script::GetString(entry, "Image", "");
        if (!image.empty())
            AddDecal(image, script::GetVec2(entry, "Pos", {0.0f, 0.0f}), script::GetVec2(entry, "Dir", {0.0f, 0.0f}),
                     script::GetInt(entry, "Layer", 0));
    });
    const luaplus::Value background = script::GetGlobal(&state, "Transient_Background");
    // A file with only this table still gets its background, though the result is false. With no
    // such table, a background already set stays.
    if (background.IsTable()) {
        const std::string image = script::GetString(background, "Image", "");
        if (!image.empty())
            SetBackground(image);
    }
    return decals.IsTable();
}

bool TransientBackdrop::Save(const std::string& path)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path))
        return false;
    // Taken only once the file is open, so a failed open leaves the old path.
    path_ = path;
    WriteBody(writer);
    return writer.Close();
}

void TransientBackdrop::WriteBody(script::WriteLua& writer) const
{
    if (!decals_.empty()) {
        writer.BeginTable("Transient");
        for (const TransientDecal* decal : decals_) {
            writer.BeginTable("");
            writer.WriteString("Image", decal->Image);
            // The current position would store wherever drift had carried the decal by now.
            writer.WriteVec2("Pos", decal->startPosition);
            writer.WriteVec2("Dir", decal->Dir);
            writer.WriteInt("Layer", decal->Layer);
            writer.EndTable(true);
        }
        writer.EndTable(false);
    }
    if (background_.HasImage()) {
        writer.BeginTable("Transient_Background");
        writer.WriteString("Image", background_.name);
        writer.EndTable(false);
    }
}

bool TransientBackdrop::SetBackground(const std::string& image)
{
    background_.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!background_.HasImage())
        return false;
    const ::Image* picture = background_.instance ? nullptr : background_.Texture();
    // Each axis is cropped on its own: a 2048 by 512 picture on a 1024 by 768 screen shows its
    // left half, stretched to the full height.
    if (picture && picture->width > 0 && picture->height > 0) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        const float iw = static_cast<float>(picture->width);
        const float ih = static_cast<float>(picture->height);
        background_.uvMin = math::Vec2(0.0f, 0.0f);
        background_.uvMax = math::Vec2(w < iw ? w / iw : 1.0f, h < ih ? h / ih : 1.0f);
    }
    background_.SetTransform({0.0f, 0.0f}, {1.0f, 1.0f}, 0.0f, kWhite);
    return true;
}

TransientDecal* TransientBackdrop::AddDecal(const std::string& image, const math::Vec2& at, const math::Vec2& dir,
                                            int32_t layer)
{
    auto* decal = new TransientDecal(this);
    decal->Init(image, at, dir);
    decal->Layer = layer;
    // Inserts before the first higher layer: adding layer 1 to 0, 1, 1, 3 puts it fourth. The list
    // is ordered only here, so a Layer changed later does not move the decal.
    const auto after = std::find_if(decals_.begin(), decals_.end(),
                                    [layer](const TransientDecal* held) { return held->Layer > layer; });
    decals_.insert(after, decal);
    return decal;
}

TransientDecal* TransientBackdrop::PickDecal(const math::Vec2& point) const
{
    for (auto it = decals_.rbegin(); it != decals_.rend(); ++it)
        if ((*it)->visible && (*it)->HitTest(point))
            return *it;
    return nullptr;
}

// With destroy false the caller takes over ownership. The size comparison limits the delete to a
// decal that was in the list; a pointer not held here is left alone.
int32_t TransientBackdrop::RemoveDecal(TransientDecal* decal, bool destroy)
{
    const auto before = decals_.size();
    std::erase(decals_, decal);
    if (destroy && decals_.size() != before)
        delete decal;
    return static_cast<int32_t>(decals_.size());
}

// --- The addon -----------------------------------------------------------------------

TransientAddon::TransientAddon(bool createBackdrop)
    : backdrop(createBackdrop ? std::make_unique<TransientBackdrop>() : nullptr)
{
}

TransientAddon::~TransientAddon() = default;

TransientDecal* TransientAddon::AddDecal(const std::string& image, const math::Vec2& at, const math::Vec2& dir,
                                         int32_t layer)
{
    return backdrop ? backdrop->AddDecal(image, at, dir, layer) : nullptr;
}

TransientDecal* TransientAddon::PickDecal(const math::Vec2& point) const
{
    return backdrop ? backdrop->PickDecal(point) : nullptr;
}

// Without a backdrop a decal passed with destroy is not deleted, and 0 comes back just as it does
// after the last decal leaves.
int32_t TransientAddon::RemoveDecal(TransientDecal* decal, bool destroy)
{
    return backdrop ? backdrop->RemoveDecal(decal, destroy) : 0;
}

} // namespace backdrop
