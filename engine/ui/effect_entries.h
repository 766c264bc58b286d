#pragma once
// What panels and room items need of the cutscene effects: an entry of a
// file taken from the caches and given back, started, advanced, drawn, and
// asked how far it has got (panels play entries of the type "uianim" when
// they are shown or hidden; room items play entries of every type, with
// their loop and skip flags, seeking, hit tests and debug output); actor
// cutscenes that room items play and whose cues they answer; and the
// elements of actor cutscenes, made by kind from a table that others join.
// The cutscene subsystem implements the source and installs it; until then
// it provides no entries and no cutscenes: panels show and hide at once and
// such room items draw nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace ui {

class CutsceneElement;

class EffectEntry {
public:
    virtual ~EffectEntry() = default;

    virtual void Start() = 0;
    virtual void Advance(float dt) = 0;
    // Through the render transform of the panel that plays it.
    virtual void Draw(const math::Vec2& offset, float scale) = 0;
    virtual int32_t FrameCount() const = 0;
    // The elapsed time over the frame time, rounded up.
    virtual int32_t CurrentFrame() const = 0;
    // The elapsed time over the entry's length, 0 to 1.
    virtual float Progress() const = 0;

    // --- What room items use besides -------------------------------------
    // The file name it was made for.
    virtual std::string Name() const { return std::string(); }
    virtual float Time() const { return 0.0f; }
    // Seconds per frame.
    virtual float FrameTime() const { return 1.0f / 30.0f; }
    // Multiplied into everything it draws.
    virtual void SetColour(const math::Vec4& /*colour*/) {}
    virtual bool IsLooping() const { return false; }
    virtual void SetLooping(bool /*loop*/) {}
    virtual bool CanSkip() const { return false; }
    virtual void SetCanSkip(bool /*canSkip*/) {}
    // Asks it to run to its end on its next tick.
    virtual void RequestSkip() {}
    virtual bool IsSkipRequested() const { return false; }
    // A forced tick runs even where the entry would wait.
    virtual void Tick(float dt, bool /*force*/) { Advance(dt); }
    virtual void PreRender() {}
    virtual void DrawDebug(const math::Vec2& /*offset*/, float /*scale*/) {}
    virtual void Seek(float /*seconds*/) {}
    // Back to time 0 with its objects reset.
    virtual void Rewind() {}
    // Lets its images go; drawing makes them again.
    virtual void FreeImages() {}
    virtual void StopSounds() {}
    // Only objects marked clickable count unless allObjects.
    virtual bool HitTest(const math::Vec2& /*point*/, bool /*allObjects*/) { return false; }
};

// An actor cutscene ("cutscenes/<name>.lua"): its elements move on
// timelines and raise cues (an action name and a target name) through the
// handler.
class ActorCutscene {
public:
    using CueHandler = void (*)(const std::string& action, const std::string& target, void* user);

    virtual ~ActorCutscene() = default;
    virtual bool Load(const std::string& path) = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& offset, float scale) = 0;
    // The name of the actor the element plays; empty for an element of
    // another cutscene.
    virtual std::string ActorName(const CutsceneElement* /*element*/) const { return std::string(); }
    void SetCueHandler(CueHandler handler, void* user)
    {
        cueHandler = handler;
        cueUser = user;
    }

protected:
    CueHandler cueHandler = nullptr;
    void* cueUser = nullptr;
};

// One actor of an actor cutscene. The cutscene asks IsSelfUpdating once,
// when the element joins it: it neither updates nor deletes an element that
// answers true; its timeline drives every element through the setters and
// SetAnimation.
class CutsceneElement {
public:
    explicit CutsceneElement(ActorCutscene* owner) : owner(owner) {}
    virtual ~CutsceneElement() = default;
    CutsceneElement(const CutsceneElement&) = delete;
    CutsceneElement& operator=(const CutsceneElement&) = delete;

    virtual void Update(float /*dt*/) {}
    virtual void Render(const math::Vec2& /*offset*/, float /*scale*/) {}
    // What the element stands for (a character's name, a room item's name).
    virtual void SetTarget(const std::string& /*name*/) {}
    virtual bool HitTest(const math::Vec2& /*point*/) { return false; }
    virtual bool IsSelfUpdating() const { return false; }
    virtual void SetAnimation(const std::string& /*name*/) {}
    virtual void SetAlpha(float value) { alpha = value; }
    virtual void SetPosition(const math::Vec2& value) { position = value; }
    virtual void SetFlags(uint32_t value) { flags = value; }
    virtual void SetSortOrder(int32_t value) { sortOrder = value; }

    ActorCutscene* owner;
    float alpha = 1.0f;
    math::Vec2 position{0.0f, 0.0f};
    uint32_t flags = 0;
    int32_t sortOrder = 0;
};

// The element kinds by key ("character", "biped", "decal", ...); keys ignore
// case and the first creator of a key stays.
class CutsceneElementKinds {
public:
    using Create = CutsceneElement* (*)(ActorCutscene* owner);

    static CutsceneElementKinds& Get();
    // False when the key is empty, the creator null or the key taken.
    bool Add(const std::string& key, Create create);
    // Null for an unknown key.
    Create Find(const std::string& key) const;

private:
    CutsceneElementKinds() = default;
    std::vector<std::pair<std::string, Create>> kinds_;
};

class EffectEntrySource : public ServiceSlot<EffectEntrySource> {
public:
    static constexpr const char* kPanelAnimType = "uianim";
    static constexpr const char* kVideoType = "video";

    virtual ~EffectEntrySource() = default;

    // An entry of that type for the file; null when none can be made.
    virtual EffectEntry* Acquire(const std::string& /*type*/, const std::string& /*file*/) { return nullptr; }
    // Back to the cache of its file.
    virtual void Release(EffectEntry* /*entry*/) {}
    // The type names entries can be made for ("video" among them).
    virtual std::vector<std::string> EntryTypes() const { return {}; }
    // A new, empty actor cutscene (owned by the caller); null when none can
    // be made.
    virtual ActorCutscene* CreateCutscene() { return nullptr; }
};

} // namespace ui
