/*
 * Loads the cursor files, then shows the chosen cursor either as the system pointer or as a sprite
 * drawn in the frame. Load must run first, because most operations return at once while notLoaded_
 * is set. After that Tick and Draw alternate: Tick advances the animation and the effect, and Draw
 * renders and lets the next Tick through. The system's show counter, mirrored in hardwareShown_,
 * and the wish in visible_ are kept apart, so sprite mode can hide the system pointer and still
 * draw its own.
 */
#include "engine/app/window_cursor.h"

#include "engine/app/ui_link.h"
#include "engine/app/win32_helpers.h"
#include "engine/app/window_cursor_fx.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"
#include "platform/luaplus/lua_state.h"
#include "platform/win32/cursor_display.h"
#include "platform/win32/cursor_file.h"
#include "platform/win32/sys_files.h"

namespace {

#define CURSOR_LOG(level) LOG_MSG((level), "window_cursor")

// "_xl" files are the large variants of the cursor of the shorter name.
bool IsLargeVariant(const std::string& name)
{
    // The length test keeps a file named just "_xl" as a cursor of its own; "arrow_XL" counts as a
    // variant of "arrow".
    return name.size() > 3 && util::ToLower(name.substr(name.size() - 3)) == "_xl";
}

} // namespace

CursorData::CursorData(const std::string& cursorName) : name(cursorName) {}

CursorData::~CursorData() = default;

WindowCursor& WindowCursor::Get()
{
    static WindowCursor cursor;
    return cursor;
}

WindowCursor::WindowCursor() = default;

WindowCursor::~WindowCursor()
{
    // Clears the slot only when it still points here, so no dangling pointer stays behind and
    // another installed link is left alone.
    if (Installed() == this)
        Install(nullptr);
}

void WindowCursor::AddFiles(const std::string& pattern, bool largeVariants)
{
    util::FileList files;
    files.Scan(pattern);
    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        const std::string name = files.GetBaseName(i);
        // Large variants never become entries of their own. Skipping known names makes the order
        // of the calls in Load matter: "arrow.ani" wins over "arrow.cur".
        if (IsLargeVariant(name) || cursors_.Has(name))
            continue;
        auto* data = new CursorData(name);
        // For "arrow.ani" this is "cursors/arrow_xl.ani". If it is missing or does not load, the
        // normal file is tried next.
        const std::string large = kFolder + name + "_xl." + files.GetExtension(i);
        if (largeVariants && platform::IsFile(large))
            data->handle = LoadCursorFile(large);
        if (!data->handle)
            data->handle = LoadCursorFile(files.GetPath(i));
        if (data->handle && !default_)
            default_ = data;
        // The entry is added even without a handle, since the table may still give it a sprite. So
        // current_ may have no system pointer, while a default_ set above has one.
        cursors_.Add(name, data);
        if (!current_)
            current_ = data;
    }
}

// Pictures without a cursor file serve as sprites only.
void WindowCursor::AddPictures()
{
    util::FileList files;
    files.Scan(std::string(kFolder) + "*.png");
    for (int32_t i = 0; i < files.Count(); ++i) {
        const std::string name = files.GetBaseName(i);
        if (files.IsFolder(i) || cursors_.Has(name))
            continue;
        auto* data = new CursorData(name);
        cursors_.Add(name, data);
        if (!current_)
            current_ = data;
    }
}

void WindowCursor::Load()
{
    // Cleared before the rest because ApplyHardwareCursor and Tick, both reached from here, do
    // nothing while it is set.
    notLoaded_ = false;
    const bool largeVariants = UseLargeCursorVariants();
    AddFiles(std::string(kFolder) + "*.ani", largeVariants);
    AddFiles(std::string(kFolder) + "*.cur", largeVariants);
    if (cursors_.Count() == 0)
        AddPictures();
    if (!current_)
        CURSOR_LOG(util::MSG_ERROR) << "No valid cursors loaded!!";
    // Must come before ReadTable: that may turn on sprite mode and hide the system pointer, and a
    // later reset would show it again.
    ResetShowCounter();
    ReadTable();
    ApplyHardwareCursor();
}

void WindowCursor::ReadTable()
{
    // The sprite sets are loaded before the table is read, so its images can refer to them.
    if (vfs::VFS::Instance().Exists(kSpriteList))
        app::UiLink::Current().LoadSpriteSet(kSpriteList);
    if (!vfs::VFS::Instance().Exists(kTable))
        return;
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, kTable))
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const luaplus::Value entries = script::GetGlobal(state.get(), "Cursors");
    for (int32_t i = 1; i <= entries.Count(); ++i) {
        const luaplus::Value entry = entries.Entry(i);
        const std::string name = script::ReadString(entry, "Name", "");
        if (name.empty())
            continue;
        CursorData* data = cursors_.Find(name);
        if (!data) {
            CURSOR_LOG(util::MSG_WARNING) << "Cursor entry '" << name << "' is not defined";
            continue;
        }
        const std::string image = script::ReadString(entry, "Image", "");
        if (image.empty())
            continue;
        // Set as soon as an entry names an image, even if the texture then turns out to be
        // missing.
        hasSpriteCursors_ = true;
        data->sprite.Create(image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        const Image* texture = data->sprite.Texture();
        if (!texture)
            continue;
        // Offsets are given in pixels and stored as screen fractions: 16 on a screen 1600 wide
        // becomes 0.01.
        data->hotspot = math::Vec2(float(script::ReadInt(entry, "OffsetX", 0)) * screen.invWidth,
                                   float(script::ReadInt(entry, "OffsetY", 0)) * screen.invHeight);
        // A clip shows only the top-left part of the picture.
        const int32_t clipX = script::ReadInt(entry, "ClipX", 0), clipY = script::ReadInt(entry, "ClipY", 0);
        // With a texture 128 wide, a ClipX of 32 sets uvMax.x to 0.25 and shrinks the sprite to a
        // quarter of its width, so the picture is cut and not squeezed. Zero, negative values and
        // values at or above the width leave it whole.
        if (clipX > 0 && uint32_t(clipX) < texture->width) {
            data->sprite.uvMax.x = float(clipX) / float(texture->width);
            data->sprite.size.x *= data->sprite.uvMax.x;
        }
        if (clipY > 0 && uint32_t(clipY) < texture->height) {
            data->sprite.uvMax.y = float(clipY) / float(texture->height);
            data->sprite.size.y *= data->sprite.uvMax.y;
        }
    }
    if (!hasSpriteCursors_)
        return;
    const luaplus::Value settings = script::GetGlobal(state.get(), "Settings");
    const bool force = script::ReadBool(settings, "ForceCursors", false);
    const bool prefer = script::ReadBool(settings, "PreferCursors", false);
    // Without an explicit AllowToggle, switching is allowed only if the table prefers sprites
    // without forcing them.
    toggleAllowed_ = script::ReadBool(settings, "AllowToggle", prefer && !force);
    if (force || prefer)
        EnableSpriteMode();
    // A system pointer with a trail would trail behind the drawn one.
    if (!spriteMode_ && platform::MouseTrailLength() > 1) {
        // Overrides the table's AllowToggle, but only when the trail is what turns sprite mode on;
        // if the table did so already, its setting stands.
        toggleAllowed_ = false;
        EnableSpriteMode();
    }
}

void WindowCursor::SetCursorByName(const std::string& name)
{
    if (notLoaded_ || !enabled)
        return;
    CursorData* data = cursors_.Find(name);
    if (!data || data == current_)
        return;
    current_ = data;
    // A name chosen while the system pointer is hidden is only remembered; Tick applies it once
    // the pointer shows again.
    if (hardwareShown_ && !spriteMode_)
        ApplyHardwareCursor();
    if (effect_)
        effect_->CursorChanged(*current_);
}

void WindowCursor::ApplyHardwareCursor()
{
    if (notLoaded_)
        return;
    // A current cursor without a system pointer borrows the default one's. If neither has one, the
    // standard arrow shows.
    const platform::Cursor* handle = current_ ? current_->handle.get() : nullptr;
    if (current_ && !handle && default_)
        handle = default_->handle.get();
    if (handle)
        handle->Show();
    else
        platform::ShowSystemCursor(platform::SystemCursor::Arrow);
}

void WindowCursor::SetVisible(bool visible, bool insist)
{
    if (notLoaded_)
        return;
    visible_ = visible;
    if (visible == hardwareShown_)
        return;
    // The system shows the pointer while its counter is 0 or more, and each call moves the counter
    // by one. From -3, a single show reaches -2 and the pointer stays hidden; with `insist` the
    // loop goes on to 0.
    int32_t counter = platform::ShowCursorCounter(visible);
    while (insist && (visible ? counter < 0 : counter >= 0))
        counter = platform::ShowCursorCounter(visible);
    hardwareShown_ = counter >= 0;
}

// The first call both shows and reads the counter. A result of -2 is stepped up to 0; a result of
// 3 is stepped back to 2, the value before the call, which already shows the pointer.
void WindowCursor::ResetShowCounter()
{
    hardwareShown_ = true;
    const int32_t first = platform::ShowCursorCounter(true);
    const int32_t target = first <= 0 ? 0 : first - 1;
    int32_t counter = first;
    while (counter != target) {
        const int32_t next = platform::ShowCursorCounter(counter < target);
        // Ends the loop when the counter no longer moves, which would otherwise never finish.
        if (next == counter)
            break;
        counter = next;
    }
}

void WindowCursor::EnableSpriteMode()
{
    spriteMode_ = true;
    visible_ = true;
    // A tick of zero length hides the system pointer at once. If a tick has already run since the
    // last Draw, this one is ignored and the hiding waits for the first tick after the next Draw.
    Tick(0.0f);
}

math::Vec2 WindowCursor::PointerPosition() const
{
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    // Moves the picture so that its hotspot lies on the mouse position: mouse x 0.50 with hotspot
    // x 0.01 draws from 0.49.
    return current_ ? mouse - current_->hotspot : mouse;
}

void WindowCursor::Tick(float dt)
{
    // Only one tick counts between two draws; the time passed to further ones is dropped.
    if (notLoaded_ || tickedSinceDraw_)
        return;
    tickedSinceDraw_ = true;
    if (spriteMode_) {
        if (hardwareShown_) {
            // SetVisible(false) also overwrites visible_, which would stop the sprite from being
            // drawn, so the wish is put back afterwards.
            const bool wish = visible_;
            SetVisible(false, true);
            visible_ = wish;
        }
        if (visible_ && current_ && current_->sprite.HasImage())
            current_->sprite.Tick(dt);
    } else if (enabled && hardwareShown_) {
        ApplyHardwareCursor();
        if (current_ && current_->handle)
            current_->handle->Advance(dt);
    }
    if (effect_ && current_) {
        effect_->SetPosition(PointerPosition());
        effect_->Tick(dt, EffectVisible());
    }
}

void WindowCursor::Draw()
{
    if (notLoaded_)
        return;
    // Cleared before the test for a current cursor, so ticks go on even when nothing is drawn.
    tickedSinceDraw_ = false;
    if (!current_)
        return;
    Graphics* graphics = Graphics::Get();
    if (effect_) {
        if (graphics)
            graphics->SetDefaultStates();
        effect_->DrawBefore(EffectVisible());
    }
    if (spriteMode_ && enabled && visible_ && current_->sprite.HasImage()) {
        // With an effect the states were already set before DrawBefore, so they are set here only
        // without one.
        if (!effect_ && graphics)
            graphics->SetDefaultStates();
        current_->sprite.pos = PointerPosition();
        current_->sprite.Render();
    }
    if (effect_)
        effect_->DrawAfter(EffectVisible());
}

// Takes ownership, except while unloaded, when the pointer is not stored and stays with the
// caller. Passing the current effect again is ignored, because releasing the old one would destroy
// it.
void WindowCursor::SetEffect(WindowCursorFX* effect)
{
    if (notLoaded_ || effect == effect_.get())
        return;
    ReleaseEffect();
    effect_.reset(effect);
    if (!effect_)
        return;
    effect_->Attach();
    // Gives the new effect its cursor and position and a zero tick, so it starts in the right
    // place instead of waiting for the next frame.
    if (current_) {
        effect_->CursorChanged(*current_);
        effect_->SetPosition(PointerPosition());
        effect_->Tick(0.0f, EffectVisible());
    }
}

void WindowCursor::ReleaseEffect()
{
    if (!effect_)
        return;
    // Detach runs while the effect still exists; the reset then destroys it. Calling this with no
    // effect does nothing, so Shutdown may be repeated.
    effect_->Detach();
    effect_.reset();
}
