/*
 * Turns a Lua cutscene file into actors and plays each actor's frames one after another. Load runs
 * the script and hands each listed actor table to ReadActor, which makes the element by kind and
 * copies the frames into records. Update then steps an actor's element and takes its current frame
 * from waiting through running and move done to completed. Actors influence each other through
 * triggeredEvents: CompleteFrame adds names there and IsReady looks them up. Update and Render
 * share the one actor list, so the order Render sorts it into is also the order Update walks,
 * backwards.
 */
#include "engine/cutscene/actors/cutscene.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/bass_audio.h"
#include "engine/cutscene/actors/cutscene_biped.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "engine/cutscene/actors/cutscene_decal.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/data_bounds.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kLog = "cutscene";
// Longer waits and moves are typing errors in the data; an hour still ends.
constexpr float kMaxSeconds = 3600.0f;
// AdvanceFrame does not divide by a move time below this and holds progress at 0 instead.
constexpr float kMinDuration = 0.00001f;

// Gives each kind a plain function whose address can be stored in the kinds table. The caller owns
// the new element.
template <typename Kind> ui::CutsceneElement* Make(ui::ActorCutscene* owner) { return new Kind(owner); }

// A frame position: a number is a waypoint index, a pair of numbers pixels.
Cutscene::FramePos ReadPos(const luaplus::Value& frame, const char* field)
{
    // A field that is neither a number nor a table leaves all three values at -1, which IsGiven
    // reports as absent.
    Cutscene::FramePos pos;
    const luaplus::Value value = script::GetField(frame, field);
    if (value.IsNumber()) {
        pos.waypoint = value.ToInt(-1);
    } else if (value.IsTable()) {
        pos.x = value.Entry(1).ToInt(-1);
        pos.y = value.Entry(2).ToInt(-1);
    }
    return pos;
}

// There is no lower bound because negative values carry meaning: a DelayTime of -1 means no wait,
// and a Duration of -1 lets MoveSpeed decide.
float ReadSeconds(const luaplus::Value& frame, const char* field, float fallback, const util::DataRow& row)
{
    const float value = script::ReadFloat(frame, field, fallback);
    return util::BoundDataFloat(row, field, value, util::kNoLowerBound, kMaxSeconds, fallback);
}

std::unique_ptr<Cutscene::ActorFrame> ReadFrame(const luaplus::Value& table, const util::DataRow& row)
{
    auto frame = std::make_unique<Cutscene::ActorFrame>();
    frame->DelayTime = ReadSeconds(table, "DelayTime", -1.0f, row);
    frame->DelayEvent = script::ReadString(table, "DelayEvent", "");
    frame->DelayAnimation = script::ReadBool(table, "DelayAnimation", false);
    frame->SetAnimation = script::ReadString(table, "SetAnimation", "");
    frame->TriggerEvent = script::ReadString(table, "TriggerEvent", "");
    frame->TriggerAudio = script::ReadString(table, "TriggerAudio", "");
    frame->TriggerVFX = script::ReadString(table, "TriggerVFX", "");
    frame->RoomAction = script::ReadString(table, "RoomAction", "");
    frame->CustomAction = script::ReadString(table, "CustomAction", "");
    frame->CustomTarget = script::ReadString(table, "CustomTarget", "");
    frame->SetSort = script::ReadInt(table, "SetSort", 0);
    frame->From = ReadPos(table, "From");
    frame->To = ReadPos(table, "To");
    frame->Duration = ReadSeconds(table, "Duration", -1.0f, row);
    // Not bounded here, since a sensible speed depends on the distance. StartFrame limits the
    // resulting time instead.
    frame->MoveSpeed = script::ReadFloat(table, "MoveSpeed", 1.0f);
    frame->ToDelete = script::ReadBool(table, "ToDelete", false);
    frame->Flip = script::ReadBool(table, "Flip", false);
    return frame;
}

// The kind's own fields, for elements of this engine; null for others
// (the room-item proxy), which only answer the interface.
CutsceneElement* Own(ui::CutsceneElement* element) { return dynamic_cast<CutsceneElement*>(element); }

// Elements that are not of this engine have no sortKey, so their whole-number sortOrder is
// compared on the same scale.
float SortKey(ui::CutsceneElement* element)
{
    const CutsceneElement* own = Own(element);
    return own ? own->sortKey : static_cast<float>(element->sortOrder);
}

} // namespace

// Pixels become screen fractions, the unit of element positions: on a 1920 by 1080 screen {960,
// 540} gives (0.5, 0.5).
math::Vec2 Cutscene::FramePos::Resolve() const
{
    if (waypoint >= 0 || (x <= 0 && y <= 0))
        return {0.0f, 0.0f};
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return {static_cast<float>(x) * screen.invWidth, static_cast<float>(y) * screen.invHeight};
}

ui::CutsceneElementKinds& GetCutsceneElementFactory()
{
    // The static runs the registration once, on the first call. It refers to the shared kinds set
    // rather than a copy, so kinds added elsewhere are found as well.
    static ui::CutsceneElementKinds& kinds = []() -> ui::CutsceneElementKinds& {
        ui::CutsceneElementKinds& all = ui::CutsceneElementKinds::Get();
        all.Add("character", &Make<CutsceneCharacter>);
        all.Add("biped", &Make<CutsceneBiped>);
        all.Add("decal", &Make<CutsceneDecal>);
        return all;
    }();
    return kinds;
}

Cutscene::Actor::~Actor()
{
    // An external element is freed by whoever owns it; deleting it here would free it twice.
    if (!external)
        delete element;
}

Cutscene::Cutscene() = default;

Cutscene::~Cutscene() = default;

bool Cutscene::Load(const std::string& path)
{
    // Set before anything can fail, because ReadActor and StartFrame name this file in their
    // bad-data lines.
    fileName = path;
    // The Lua state lives only for this call, so whatever playback needs must be copied into the
    // records before returning.
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load cutscene data " << path << "!";
        return false;
    }
    const luaplus::Value cutscene = script::GetGlobal(state.get(), "Cutscene");
    if (!cutscene.IsTable()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to parse cutscene data " << path << "!";
        return false;
    }
    Music = script::ReadString(cutscene, "Music", "");
    Waypoints = script::ReadString(cutscene, "Waypoints", "");
    NextCutscene = script::ReadString(cutscene, "NextCutscene", "");
    const luaplus::Value names = script::GetField(cutscene, "Actors");
    if (!names.IsTable()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to parse actor data " << path << "!";
        return false;
    }
    const int32_t count = names.Count();
    // An actor costs an element and every frame a record: a budget of
    // entries for the file, an actor counting as one.
    FileKeyBudget entries(path);
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = names.Entry(i);
        // Entries that are not strings, and names without a global table, are passed over without
        // using up the budget.
        if (!entry.IsString())
            continue;
        const std::string actorName = entry.ToString();
        if (const luaplus::Value table = script::GetGlobal(state.get(), actorName); table.IsTable()) {
            // A spent budget ends the reading, but the actors read so far are kept and Load still
            // returns true.
            if (entries.Take(1, "Cutscene.Actors") < 1)
                break;
            ReadActor(actorName, table, entries);
        }
    }
    return true;
}

void Cutscene::ReadActor(const std::string& actorName, const luaplus::Value& table, FileKeyBudget& budget)
{
    // Checked before the element is made, so this early return has nothing to free.
    const luaplus::Value frames = script::GetField(table, "Frames");
    if (!frames.IsTable()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Actor contains no frames! Unable to load " << actorName;
        return;
    }
    const std::string type = script::ReadString(table, "Type", "");
    // Read with the actor and not used: elements are made from their kind
    // alone, and get their look from the frames' animations.
    (void)script::ReadString(table, "FromData", "");
    const ui::CutsceneElementKinds::Create create = GetCutsceneElementFactory().Find(type);
    ui::CutsceneElement* element = create ? create(this) : nullptr;
    if (!element) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Invalid Type/FromData: Unable to load actor " << actorName;
        return;
    }
    auto actor = std::make_unique<Actor>();
    actor->owner = this;
    actor->name = actorName;
    actor->element = element;
    // Decides two things later: Update does not step an external element, and the actor's
    // destructor does not delete it.
    actor->external = element->IsSelfUpdating();
    if (CutsceneElement* own = Own(element))
        own->name = actorName;
    // The budget may grant fewer entries than the list has; the frames beyond that are not read.
    const int32_t count = budget.Take(frames.Count(), actorName);
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value frame = frames.Entry(i);
        if (!frame.IsTable())
            continue;
        // Uses the position in the file's list, so a bad-data line points at the right entry even
        // when earlier entries were skipped.
        const std::string row = actorName + " frame " + std::to_string(i);
        actor->frames.push_back(ReadFrame(frame, {fileName, row}));
    }
    actors.push_back(std::move(actor));
}

std::string Cutscene::ActorName(const ui::CutsceneElement* element) const
{
    // Matches by pointer, so null or an element of another cutscene gives an empty name.
    for (const std::unique_ptr<Actor>& actor : actors)
        if (element && actor->element == element)
            return actor->name;
    return std::string();
}

void Cutscene::Update(float dt)
{
    bool active = false;
    // Going backwards, an event raised by a later actor is seen by earlier ones in the same
    // Update, while the other way round it waits for the next. CompleteFrame's callbacks run
    // inside this loop, so they must not add, remove or reorder actors.
    for (auto it = actors.rbegin(); it != actors.rend(); ++it) {
        Actor& actor = **it;
        // A deleted actor keeps its record, because triggered events hold pointers to their
        // actors.
        if (actor.deleted)
            continue;
        // Comes before the frame check, so an element goes on animating after its actor's last
        // frame.
        if (actor.element && !actor.external)
            actor.element->Update(dt);
        if (actor.currentFrame >= static_cast<int32_t>(actor.frames.size()))
            continue;
        ActorFrame& frame = *actor.frames[static_cast<size_t>(actor.currentFrame)];
        // Starting, advancing and completing can all happen in one call, so a frame without a move
        // is over at once. Still, an actor completes at most one frame per Update: three such
        // frames take three calls.
        if (frame.state == ActorFrame::kWaiting && IsReady(actor, frame))
            StartFrame(actor, frame);
        AdvanceFrame(actor, frame, dt);
        if (frame.state == ActorFrame::kMoveDone)
            CompleteFrame(actor, frame);
        // Also set in the call that completes the last frame, so finished follows one Update
        // later. A frame waiting for an event that is not raised keeps the scene unfinished.
        active = true;
    }
    if (!active)
        finished = true;
}

// All the conditions given must hold. The event is tested before the time, so with both a
// DelayEvent and a DelayTime of 2 the two seconds count from the event, not from the previous
// frame's end.
bool Cutscene::IsReady(Actor& actor, ActorFrame& frame)
{
    if (!actor.element)
        return false;
    if (!frame.DelayEvent.empty() && !HasEvent(frame.DelayEvent))
        return false;
    if (frame.DelayTime > 0.0f) {
        // Waits count the frame timer's smoothed delta, not the dt given to Update. StartFrame
        // clears the timer for the next frame's wait.
        actor.delayTimer += util::FrameTimer::Instance().SmoothedDelta();
        if (frame.DelayTime > actor.delayTimer)
            return false;
    }
    if (frame.DelayAnimation) {
        // Only kinds that count their animation's frames (bipeds) release.
        const CutsceneElement* own = Own(actor.element);
        return own && own->frame == own->frameCount - 1;
    }
    return true;
}

void Cutscene::StartFrame(Actor& actor, ActorFrame& frame)
{
    ui::CutsceneElement* element = actor.element;
    if (!element)
        return;
    frame.state = ActorFrame::kRunning;
    actor.delayTimer = 0.0f;
    actor.visible = true;
    if (frame.From.IsGiven())
        element->SetPosition(frame.From.Resolve());
    // Taken after From has been applied. Without a From the move starts wherever the element
    // stands, usually where the previous frame left it.
    actor.moveStart = actor.currentPos = element->position;
    float duration = 0.0f;
    if (!frame.To.IsGiven()) {
        // With no target the duration stays 0, and AdvanceFrame finishes the frame in the same
        // Update.
        actor.moveEnd = element->position;
    } else {
        actor.moveEnd = frame.To.Resolve();
        // A positive Duration wins over MoveSpeed; when neither is positive the move takes one
        // second.
        if (frame.Duration > 0.0f) {
            duration = frame.Duration;
        } else if (frame.MoveSpeed > 0.0f) {
            const math::Vec2 way = actor.moveEnd - actor.moveStart;
            // Speed is in screen fractions per second: from (0, 0) to (0.3, 0.4) is a distance of
            // 0.5, which at speed 0.25 takes 2 seconds.
            duration = std::sqrt(way.x * way.x + way.y * way.y) / frame.MoveSpeed;
            // Written as a negation so that a NaN duration is caught along with one that is too
            // long.
            if (!(duration <= kMaxSeconds)) {
                const std::string row = actor.name + " frame " + std::to_string(actor.currentFrame + 1);
                util::ReportDataValue({fileName, row}, "MoveSpeed", util::DataFloatText(frame.MoveSpeed),
                                      "a move of " + util::DataFloatText(kMaxSeconds) + " seconds");
                duration = kMaxSeconds;
            }
        } else {
            duration = 1.0f;
        }
    }
    actor.moveDuration = actor.moveRemaining = duration;
    // Applied on every start, so a frame without Flip turns an earlier mirroring off.
    if (CutsceneElement* own = Own(element))
        own->SetFlipped(frame.Flip);
    if (!frame.SetAnimation.empty())
        element->SetAnimation(frame.SetAnimation);
    if (!frame.TriggerAudio.empty())
        audio::BassAudio::Get().PlaySound(frame.TriggerAudio, 1.0f);
}

void Cutscene::AdvanceFrame(Actor& actor, ActorFrame& frame, float dt)
{
    ui::CutsceneElement* element = actor.element;
    if (!element || frame.state != ActorFrame::kRunning)
        return;
    if (actor.moveDuration > 0.0f) {
        actor.moveRemaining -= dt;
        if (actor.moveRemaining >= 0.0f) {
            CutsceneElement* own = Own(element);
            if (own)
                own->SetFlipped(frame.Flip);
            if (frame.SetSort != 0)
                element->SetSortOrder(frame.SetSort);
            // With a duration of 2 and 1.5 remaining, progress is 0.25, so a move from x 0.2 to
            // 0.6 stands at 0.3. The clamp keeps the element between its end points.
            const float progress = actor.moveDuration < kMinDuration
                                       ? 0.0f
                                       : std::clamp(1.0f - actor.moveRemaining / actor.moveDuration, 0.0f, 1.0f);
            actor.currentPos = actor.moveStart + (actor.moveEnd - actor.moveStart) * progress;
            element->SetPosition(actor.currentPos);
            return;
        }
    }
    frame.state = ActorFrame::kMoveDone;
}

void Cutscene::CompleteFrame(Actor& actor, ActorFrame& frame)
{
    frame.state = ActorFrame::kCompleted;
    // An event name is recorded once, with the first actor that raised it. It is added before the
    // callbacks run, so they can already find it with HasEvent.
    if (!frame.TriggerEvent.empty() && !HasEvent(frame.TriggerEvent)) {
        auto event = std::make_unique<TriggeredEvent>();
        event->name = frame.TriggerEvent;
        event->actor = &actor;
        // The set takes over the event only when Add succeeds; otherwise the unique_ptr frees it.
        if (triggeredEvents.Add(event->name, event.get()))
            event.release();
    }
    if (!frame.CustomAction.empty()) {
        if (customAction)
            customAction(frame.CustomAction, frame.CustomTarget, &actor, customActionUser);
        if (cueHandler)
            cueHandler(frame.CustomAction, frame.CustomTarget, cueUser);
    }
    if (frame.ToDelete)
        actor.deleted = true;
    // Moved on last, so during the callbacks currentFrame still names the frame being completed.
    ++actor.currentFrame;
}

void Cutscene::Render(const math::Vec2& origin, float viewScale)
{
    // Sorted on each draw because a frame can change an element's order while playing. Stability
    // keeps actors with equal keys from swapping places and flickering.
    std::stable_sort(actors.begin(), actors.end(),
                     [](const std::unique_ptr<Actor>& a, const std::unique_ptr<Actor>& b) {
                         if (!a->element || !b->element)
                             return false;
                         return SortKey(a->element) < SortKey(b->element);
                     });
    for (const std::unique_ptr<Actor>& actor : actors)
        if (!actor->deleted && actor->element && actor->visible)
            actor->element->Render(origin, viewScale);
}

} // namespace cutscene
