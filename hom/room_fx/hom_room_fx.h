#pragma once
// Effects that change how a whole room looks or behaves for a while (a
// light scene darkening it, snow, a blur, a shaking camera...). Each is
// made by key from a text "key[parameters]"; the room's list starts, ticks,
// draws and removes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/meta_factory.h"

namespace hom {

class HOMRoom;

class HOMRoomFX {
public:
    explicit HOMRoomFX(HOMRoom* owner) : room(owner) {}
    virtual ~HOMRoomFX() = default;
    HOMRoomFX(const HOMRoomFX&) = delete;
    HOMRoomFX& operator=(const HOMRoomFX&) = delete;

    // Set up from the parameters; a refusal sets finished.
    virtual void OnStart() {}
    // Just before a finished effect is deleted.
    virtual void OnRemove() {}
    // Kinds that fade out override this; the base ends at once.
    virtual void Stop() { finished = true; }
    virtual void Tick(float dt) = 0;
    virtual void Render(const math::Vec2& position, float scale) = 0;
    // False hides and freezes the effects started before this one.
    virtual bool ShowsEffectsBelow() const { return true; }
    virtual bool ShowsRoomItems() const { return true; }
    // True skips the room's own per-frame update.
    virtual bool PausesRoom() const { return false; }
    // The engine effect object the kind drives; null when it has none.
    virtual const void* GetEffectObject() const { return nullptr; }
    // Kept when the player leaves the room (an item of the room holds it).
    virtual bool StaysWithRoom() const { return false; }

    HOMRoom* room;
    std::string key;
    std::string params;
    bool visible = true;
    bool finished = false;
};

class HOMRoomFXFactory {
public:
    using Creator = HOMRoomFX* (*)(HOMRoom* room);
    static HOMRoomFXFactory& Get();

    // A key already present is kept.
    void Register(const std::string& key, Creator creator) { creators_.Register(key, creator); }
    // Null for an empty text or an unknown key. Key and parameters are
    // stored in the new effect; OnStart is not called.
    std::unique_ptr<HOMRoomFX> Create(const std::string& text, HOMRoom* room) const;

private:
    HOMRoomFXFactory();
    num::MetaFactory1<HOMRoomFX, HOMRoom*> creators_;
};

// The running effects of every room, in the order they were started.
class HOMRoomFXList {
public:
    static HOMRoomFXList& Get();

    // Made and started; null (with an error line) when it refused.
    HOMRoomFX* Start(HOMRoom* room, const std::string& text);
    // An effect of that key runs in any room.
    bool Has(const std::string& key) const;
    // Every effect of the room whose text ("key[params]", or the key alone)
    // matches is told to stop.
    void Stop(HOMRoom* room, const std::string& text);
    // Removed and deleted at once.
    void Remove(HOMRoom* room, const HOMRoomFX* effect);
    // Deletes the room's effects.
    void Clear(HOMRoom* room);
    // The room is left: its effects go, but for those that stay with it.
    void Leave(HOMRoom* room);
    // Ticks the room's effects, last first, and drops the finished ones;
    // true when one asks the room to pause.
    bool Tick(HOMRoom* room, float dt);
    // Whether the room's items are drawn this frame.
    bool ShowsItems(HOMRoom* room) const;
    // Draws the visible effects over the items.
    void Render(HOMRoom* room, const math::Vec2& position, float scale) const;
    const std::vector<std::unique_ptr<HOMRoomFX>>* Of(const HOMRoom* room) const;

private:
    size_t FirstShown(const std::vector<std::unique_ptr<HOMRoomFX>>& list, bool* showItems) const;
    std::vector<std::pair<HOMRoom*, std::vector<std::unique_ptr<HOMRoomFX>>>> rooms_;
};

} // namespace hom
