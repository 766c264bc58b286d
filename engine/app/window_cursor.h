#pragma once
// The pointer's pictures: every cursor file of the folder "cursors", each
// optionally with a sprite for drawing it in the frame. The chosen cursor
// shows as the system's pointer (hardware mode) or as its sprite drawn on
// top of the frame with the system's pointer hidden (sprite mode: when the
// cursor table forces or prefers it, or the user's mouse trail is on).
// The application loads it at start-up, ticks and draws it every frame and
// releases its effect at shut-down, once the game installs it as the
// application's cursor. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/app/cursor_link.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace platform { class Cursor; }
class WindowCursorFX;

// One cursor file.
struct CursorData {
    std::string name;   // the file's base name: the key in the set
    ui::UISprite sprite; // empty unless the cursor table gives an image
    math::Vec2 hotspot;  // screen fractions
    std::unique_ptr<platform::Cursor> handle; // null when the file gave no cursor

    explicit CursorData(const std::string& cursorName);
    ~CursorData();
};

class WindowCursor : public app::CursorLink {
public:
    static constexpr const char* kFolder = "cursors/";
    static constexpr const char* kTable = "cursors/cursors.lua";
    // Sprite sets the table's images may name.
    static constexpr const char* kSpriteList = "cursors/sprites.lua";

    static WindowCursor& Get();

    // Reads the cursor files and the cursor table; once, at start-up.
    void Load();
    // Makes the named cursor current (not while unloaded or disabled, nor
    // for an unknown or the current name).
    void SetCursorByName(const std::string& name);
    // The current cursor's system pointer, else the default cursor's, else
    // the standard arrow.
    void ApplyHardwareCursor();
    // With insist, shows or hides until the show counter has crossed 0.
    void SetVisible(bool visible, bool insist);
    // Makes the system pointer visible without leaving the counter high.
    void ResetShowCounter();
    void EnableSpriteMode();
    void Tick(float dt) override;
    void Draw() override;
    // Takes the effect (null removes it).
    void SetEffect(WindowCursorFX* effect);
    void ReleaseEffect();

    // --- CursorLink ------------------------------------------------------------
    void LoadCursors() override { Load(); }
    void Shutdown() override { ReleaseEffect(); }
    bool IsSpriteMode() const override { return spriteMode_; }
    void SetCustomCursorsEnabled(bool on) override { enabled = on; }

    const CursorData* Current() const { return current_; }
    WindowCursorFX* GetEffect() const { return effect_.get(); }
    const CursorData* Default() const { return default_; }
    const num::NamedSet<CursorData*>& Cursors() const { return cursors_; }
    bool IsToggleAllowed() const { return toggleAllowed_; }
    bool IsHardwareShown() const { return hardwareShown_; }
    bool HasSpriteCursors() const { return hasSpriteCursors_; }

    // Custom cursors apply (false while the player uses the system cursor;
    // the settings screen writes it).
    bool enabled = true;

    WindowCursor();
    ~WindowCursor() override;
    WindowCursor(const WindowCursor&) = delete;
    WindowCursor& operator=(const WindowCursor&) = delete;

private:
    // Adds the cursor files of one pattern; the first file of a name wins.
    void AddFiles(const std::string& pattern, bool largeVariants);
    void AddPictures();
    void ReadTable();
    // The effect's "visible": the wish in sprite mode, else whether the
    // system pointer shows.
    bool EffectVisible() const { return spriteMode_ ? visible_ : hardwareShown_; }
    math::Vec2 PointerPosition() const;

    CursorData* current_ = nullptr;
    CursorData* default_ = nullptr;
    num::NamedSet<CursorData*> cursors_{true, true, false};
    bool hardwareShown_ = true;
    bool spriteMode_ = false;
    bool toggleAllowed_ = false;
    bool visible_ = false;
    std::unique_ptr<WindowCursorFX> effect_;
    bool notLoaded_ = true;
    bool tickedSinceDraw_ = false;
    bool hasSpriteCursors_ = false;
};
