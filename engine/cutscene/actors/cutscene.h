#pragma once
// An actor cutscene ("cutscenes/<name>.lua"): a small scripted scene of
// actors, each one cutscene element (made by kind from the element kinds)
// driven by a list of frames. A frame waits for a delay, for an event that
// another actor's frame raised or for the element's animation to end; then
// it moves the element from one point to another over time, switches its
// animation, mirrors and re-sorts it, plays a sound, raises its event, runs
// a custom action through the owner's callback and may delete the actor.
// Actors draw in the order of their elements' sort keys.
//
// The file holds a table `Cutscene` (`Music`, `Waypoints`, `NextCutscene`,
// and `Actors`, a list of actor names) and one table per actor: `Type` (the
// element kind), `FromData`, and `Frames`, a list of frame tables with the
// fields of ActorFrame. `From` and `To` are a waypoint index or a pair of
// pixel coordinates of the screen size. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/ui/effect_entries.h"

namespace luaplus {
class Value;
}

namespace cutscene {

class FileKeyBudget;

class Cutscene : public ui::ActorCutscene {
public:
    struct Actor;

    // A position of a frame: a waypoint index or pixels; -1 where absent.
    struct FramePos {
        int32_t waypoint = -1;
        int32_t x = -1;
        int32_t y = -1;

        bool IsGiven() const { return x > 0 || y > 0 || waypoint >= 0; }
        // Waypoints (and points with neither coordinate above 0) resolve to
        // the origin.
        math::Vec2 Resolve() const;
    };

    struct ActorFrame {
        enum State : int32_t { kWaiting = 0, kRunning = 1, kMoveDone = 2, kCompleted = 3 };

        int32_t state = kWaiting;
        float DelayTime = -1.0f;
        std::string DelayEvent;
        bool DelayAnimation = false;
        std::string SetAnimation;
        std::string TriggerEvent;
        std::string TriggerAudio;
        std::string TriggerVFX;
        std::string RoomAction;
        std::string CustomAction;
        std::string CustomTarget;
        int32_t SetSort = 0;
        FramePos From;
        FramePos To;
        float Duration = -1.0f;
        float MoveSpeed = 1.0f;
        bool ToDelete = false;
        bool Flip = false;
    };

    struct Actor {
        ~Actor();

        Cutscene* owner = nullptr;
        std::string name;
        bool visible = false; // from its first frame's start on
        bool external = false; // the element belongs to someone else
        bool deleted = false;
        ui::CutsceneElement* element = nullptr; // owned unless external
        std::vector<std::unique_ptr<ActorFrame>> frames;
        int32_t currentFrame = 0;
        float moveDuration = 0.0f;
        float moveRemaining = 0.0f;
        math::Vec2 moveStart{0.0f, 0.0f};
        math::Vec2 moveEnd{0.0f, 0.0f};
        math::Vec2 currentPos{0.0f, 0.0f};
        float delayTimer = 0.0f;
    };

    struct TriggeredEvent {
        std::string name;
        Actor* actor = nullptr;
    };

    using CustomActionCallback = void (*)(const std::string& action, const std::string& target, Actor* actor,
                                          void* user);

    Cutscene();
    ~Cutscene() override;
    Cutscene(const Cutscene&) = delete;
    Cutscene& operator=(const Cutscene&) = delete;

    // Adds the file's actors to those already read; false, logged, when the
    // file does not load or lacks its tables (actors read before stay).
    bool Load(const std::string& path) override;
    // Elements first, then each actor's frame; the last actor goes first.
    void Update(float dt) override;
    // Sorts the actors by their elements' sort keys (stably), then draws the
    // visible ones that are not deleted.
    void Render(const math::Vec2& origin, float viewScale) override;
    std::string ActorName(const ui::CutsceneElement* element) const override;

    bool HasEvent(const std::string& eventName) const { return triggeredEvents.Has(eventName); }

    num::NamedSet<TriggeredEvent*> triggeredEvents{true, true, false};
    // Told of each completed frame with a custom action, with the actor.
    CustomActionCallback customAction = nullptr;
    void* customActionUser = nullptr;
    std::string fileName;
    std::string Music;
    std::string Waypoints;
    std::string NextCutscene;
    std::vector<std::unique_ptr<Actor>> actors;
    bool finished = false;

private:
    void ReadActor(const std::string& actorName, const luaplus::Value& table, FileKeyBudget& budget);
    bool IsReady(Actor& actor, ActorFrame& frame);
    void StartFrame(Actor& actor, ActorFrame& frame);
    void AdvanceFrame(Actor& actor, ActorFrame& frame, float dt);
    void CompleteFrame(Actor& actor, ActorFrame& frame);
};

// The element kinds, with "character", "biped" and "decal" added at the
// first call (unless a key is taken); other layers add theirs through it.
ui::CutsceneElementKinds& GetCutsceneElementFactory();

} // namespace cutscene
