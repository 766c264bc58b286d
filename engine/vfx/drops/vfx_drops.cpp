/*
 * Makes drops fall in a steady rhythm from one point to another and splash where they land. Load
 * or CopyFrom sets up pictures, particle systems and path; Update then starts drops when they are
 * due and takes each record from falling through landed back to idle, and Render draws what is
 * active. Records are pooled and keep their own clone of the splash system, while one trail system
 * serves all drops of an effect. The sprite lists used for drawing are shared between effects, so
 * each Render has to leave them empty.
 */
#include "engine/vfx/drops/vfx_drops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/background/sprite_batch_draw.h"
#include "engine/dd/dd_man.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_system.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace vfx {

namespace {

constexpr const char* kLog = "vfx_drops";
constexpr const char* kCollectionTable = "VFXDrop" "Collection";
constexpr float kSamePoint = 0.0001f;
constexpr uint32_t kDebugColour = 0xC800FF00u;
constexpr uint32_t kWiggleColour = 0x6400FF00u;

// The lists of every effect's drops and splashes, reused each frame.
std::vector<background::SpriteBatchEntry>& DropList()
{
    static std::vector<background::SpriteBatchEntry> list;
    return list;
}

std::vector<background::SpriteBatchEntry>& SplashList()
{
    static std::vector<background::SpriteBatchEntry> list;
    return list;
}

bool Drawable(const ui::UISprite& sprite) { return sprite.HasImage(); }

// The sprite's animation clock moved on by dt: looping back to 0 at the end
// when the sprite loops, else held at the end.
void AdvanceFrame(const ui::UISprite& sprite, float& time, float dt)
{
    if (!sprite.instance) {
        time += dt;
        return;
    }
    int32_t loops = 0;
    sprite.instance->Advance(loops, time, dt, sprite.looping);
}

// The share of the sprite's playback at that time, for the batch drawing.
float PlaybackShare(const ui::UISprite& sprite, float time)
{
    const float duration = sprite.GetDuration();
    // A duration of 0 gives the share 0 instead of a division by 0.
    return duration > 0.0f ? time / duration : 0.0f;
}

// A random shift within plus or minus the extent, on each axis where it is above 0.
math::Vec2 Shift(const math::Vec2& zone)
{
    // A zone of (0.1, 0) shifts x by up to 0.1 either way and leaves y alone, without drawing a
    // random number for it.
    math::Random& random = math::Random::Instance();
    const float x = zone.x > 0.0f ? random.RangeFloat(-zone.x, zone.x) : 0.0f;
    const float y = zone.y > 0.0f ? random.RangeFloat(-zone.y, zone.y) : 0.0f;
    return math::Vec2(x, y);
}

std::unique_ptr<part2d::Part2DSystem> LoadSystem(const std::string& name)
{
    // An empty name and a failed load both give null, which the callers take as an effect without
    // that particle system.
    if (name.empty())
        return nullptr;
    auto system = std::make_unique<part2d::Part2DSystem>();
    if (!system->Load(name))
        return nullptr;
    return system;
}

void LoadSprite(ui::UISprite& sprite, const std::string& name)
{
    // Releasing the sprite keeps the former picture from staying on when the new setup names none.
    if (name.empty())
        sprite.Release();
    else
        sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

// A drop every hundredth of a second is a downpour already.
constexpr float kMinFrequency = 0.01f;

// A time between drops of 0 or less is none given; NaN and shorter times
// than the least are reported.
float BoundFrequency(const util::DataRow& where, float frequency)
{
    // NaN fails every comparison, so it needs its own test to get past this return. 0 and -1 come
    // back unchanged and SetPath ignores them, while NaN and 0.001 go on to the bounds check.
    if (!(frequency > 0.0f) && !std::isnan(frequency))
        return frequency;
    return util::BoundDataFloat(where, "Frequency", frequency, kMinFrequency, std::numeric_limits<float>::infinity(),
                                1.0f);
}

} // namespace

VFXDrops::VFXDrops() = default;
VFXDrops::~VFXDrops() = default;

void VFXDrops::Load(const luaplus::Value& table, const std::string& file)
{
    // The name is read before the frequency because the data row passed to the bounds check
    // carries it.
    name = script::GetString(table, "VFXName", "VFXDrop");
    const std::string drop = script::GetString(table, "DropSprite", "");
    const std::string splash = script::GetString(table, "SplashSprite", "");
    const std::string dropPart = script::GetString(table, "DropPart", "");
    const std::string splashPart = script::GetString(table, "SplashPart", "");
    const math::Vec2 start = script::GetVec2(table, "From", math::Vec2(0.5f, 0.0f));
    const math::Vec2 end = script::GetVec2(table, "To", math::Vec2(0.5f, 1.0f));
    const math::Vec2 wiggle = script::GetVec2(table, "WiggleZone", math::Vec2(0.0f, 0.0f));
    const float accel = script::GetFloat(table, "Acceleration", 1.0f);
    const float freq = BoundFrequency(util::DataRow{file, name}, script::GetFloat(table, "Frequency", 1.0f));
    const float delay = script::GetFloat(table, "RandomDelay", 0.0f);
    SetResources(drop, splash, dropPart, splashPart);
    SetPath(start, end, accel, freq);
    wiggleZone = wiggle;
    randomDelay = delay;
}

void VFXDrops::Save(script::WriteLua& writer) const
{
    writer.WriteString("VFXName", name);
    // A picture is written only if the sprite has an image, whereas the particle systems below are
    // written by name whether or not they loaded. Optional values left out here come back as
    // Load's defaults.
    if (Drawable(dropSprite))
        writer.WriteString("DropSprite", dropSprite.name);
    if (Drawable(splashSprite))
        writer.WriteString("SplashSprite", splashSprite.name);
    if (!dropPartName.empty())
        writer.WriteString("DropPart", dropPartName);
    if (!splashPartName.empty())
        writer.WriteString("SplashPart", splashPartName);
    writer.WriteVec2("From", from);
    writer.WriteVec2("To", to);
    writer.WriteFloat("Acceleration", acceleration);
    writer.WriteFloat("Frequency", frequency);
    if (randomDelay > 0.0f)
        writer.WriteFloat("RandomDelay", randomDelay);
    if (wiggleZone.x > 0.0f || wiggleZone.y > 0.0f)
        writer.WriteVec2("WiggleZone", wiggleZone);
}

void VFXDrops::SetResources(const std::string& dropImage, const std::string& splashImage, const std::string& dropPart,
                            const std::string& splashPart)
{
    LoadSprite(dropSprite, dropImage);
    LoadSprite(splashSprite, splashImage);
    dropPartName = dropPart;
    splashPartName = splashPart;
    // The sizes are kept apart because Render overwrites the sprites' own sizes with zoomed ones.
    dropSize = dropSprite.size;
    splashSize = splashSprite.size;
    trail = LoadSystem(dropPartName);
    splashPrototype = LoadSystem(splashPartName);
    elapsed = 0.0f;
    extraDelay = 0.0f;
    // Records made for the old prototype carry its copy: every record gets
    // the new one.
    for (DropRecord& record : drops)
        record.splash = splashPrototype ? splashPrototype->Clone() : nullptr;
    // Clones are made ahead of time here, so StartDrop has to make one only when every record is
    // in use.
    while (drops.size() < kPooledRecords) {
        drops.emplace_back();
        drops.back().splash = splashPrototype ? splashPrototype->Clone() : nullptr;
    }
}

void VFXDrops::SetPath(const math::Vec2& start, const math::Vec2& end, float accel, float freq)
{
    from = start;
    to = end;
    // Values of 0 or less, and NaN, leave the current setting as it is, so a caller can move the
    // end points alone.
    if (accel > 0.0f)
        acceleration = accel;
    if (freq > 0.0f)
        frequency = freq;
    const math::Vec2 line = to - from;
    const float length = std::sqrt(line.x * line.x + line.y * line.y);
    // From (0.5, 0) to (0.5, 1) the direction is (0, 1). End points closer than kSamePoint also
    // get (0, 1), as dividing by so short a length would give a meaningless direction.
    direction = length > kSamePoint ? line * (1.0f / length) : math::Vec2(0.0f, 1.0f);
}

void VFXDrops::CopyFrom(const VFXDrops& other)
{
    name = other.name;
    // Resources are loaded again by name, so the two effects share no particle system. Drops in
    // flight in the other effect are not copied.
    SetResources(other.dropSprite.name, other.splashSprite.name, other.dropPartName, other.splashPartName);
    SetPath(other.from, other.to, other.acceleration, other.frequency);
    wiggleZone = other.wiggleZone;
    randomDelay = other.randomDelay;
}

void VFXDrops::GetBounds(math::Vec2& lo, math::Vec2& hi) const
{
    const math::Vec2 a = from - wiggleZone;
    const math::Vec2 b = to + wiggleZone;
    const float half =
        0.5f * std::max({dropSprite.size.x, dropSprite.size.y, splashSprite.size.x, splashSprite.size.y});
    lo = math::Vec2(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half);
    hi = math::Vec2(std::max(a.x, b.x) + half, std::max(a.y, b.y) + half);
}

void VFXDrops::ReleaseDrops()
{
    // The records stay in the pool with their splash clones, ready for StartDrop.
    for (DropRecord& record : drops)
        record.active = false;
    activeCount = 0;
}

// Call this only for an active record, and once: StartDrop relies on activeCount matching the
// number of active flags when it decides whether to search for a free one.
void VFXDrops::Deactivate(DropRecord& record)
{
    if (record.splash)
        record.splash->Reset();
    record.active = false;
    --activeCount;
}

void VFXDrops::StartDrop()
{
    DropRecord* record = nullptr;
    if (static_cast<size_t>(activeCount) < drops.size()) {
        for (DropRecord& candidate : drops)
            if (!candidate.active) {
                record = &candidate;
                break;
            }
    }
    if (!record) {
        if (drops.size() >= kMaxRecords) {
            // Drops that take too long to land for their rhythm: no more start.
            if (!fullWarned)
                LOG_MSG(util::MSG_BADDATA, kLog) << "Drops " << name << " have " << kMaxRecords
                                                 << " drops in flight; no more start until one ends";
            // The flag limits the log to one line. Update still takes the interval off its clock,
            // so a refused drop is skipped, not owed.
            fullWarned = true;
            return;
        }
        drops.emplace_back();
        record = &drops.back();
        record->splash = splashPrototype ? splashPrototype->Clone() : nullptr;
    }
    record->active = true;
    ++activeCount;
    // One shift moves both ends, so the path stays parallel and the direction from SetPath still
    // fits. A shift of (0.05, 0) turns a fall from (0.5, 0) to (0.5, 1) into one from (0.55, 0) to
    // (0.55, 1).
    const math::Vec2 shift = Shift(wiggleZone);
    record->pos = from + shift;
    record->target = to + shift;
    // Direction and acceleration are copied into the record, so a later SetPath does not bend
    // drops already falling.
    record->direction = direction;
    record->acceleration = acceleration;
    record->speed = 0.0f;
    record->frameTime = 0.0f;
    record->landed = false;
    // This is the splash's time, not the fall's: UpdateRecord advances it only after landing. A
    // splash picture without an instance gets 1 second.
    record->lifetime.Start(splashSprite.instance ? splashSprite.instance->GetDuration() : 1.0f);
}

void VFXDrops::Update(float dt)
{
    elapsed += dt;
    if (frequency > 0.0f && acceleration <= 0.0f) {
        // Such drops would never land, and the pool would grow by a record
        // every interval for ever.
        if (!stillWarned)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Drops " << name << " have no acceleration: none start";
        stillWarned = true;
        // Clearing the clock prevents a burst of overdue drops if an acceleration is set later.
        elapsed = 0.0f;
    } else if (frequency > 0.0f) {
        bool started = false;
        // With a frequency of 0.5, an extra delay of 0.2 and 1.3 elapsed, drops start at 1.3 and
        // 0.8, and 0.3 is left. The extra delay is a threshold only and is never taken off the
        // clock.
        for (size_t due = 0; extraDelay + frequency < elapsed; ++due) {
            // No more drops than the pool holds start at once: the rest of the
            // time is dropped. A step below the clock's precision would never
            // bring it down.
            if (due == kMaxRecords) {
                // The remainder is shorter than one interval, so the rhythm goes on from there.
                elapsed = std::fmod(elapsed, frequency);
                break;
            }
            StartDrop();
            elapsed -= frequency;
            started = true;
        }
        // A new delay is drawn only after a start. Drawing one every frame would let the shortest
        // draws decide and make the waits depend on the frame rate.
        if (started)
            extraDelay = randomDelay > 0.0f ? math::Random::Instance().RangeFloat(0.0f, randomDelay) : 0.0f;
    }
    // Drops started in this step are moved by the full dt too. The trail is updated after the
    // records because they emit into it.
    for (DropRecord& record : drops)
        if (record.active)
            UpdateRecord(record, dt);
    if (trail)
        trail->Update(dt);
}

void VFXDrops::UpdateRecord(DropRecord& record, float dt)
{
    if (!record.landed) {
        if (Drawable(dropSprite))
            AdvanceFrame(dropSprite, record.frameTime, dt);
        // The trail is fed before the move, from the sprite's corner, so it begins where the drop
        // was at the start of the step.
        if (trail)
            trail->Generate(dt, record.pos - dropSprite.size * 0.5f, dropSprite.size, true);
        const math::Vec2 before = record.target - record.pos;
        record.speed += record.acceleration * dt;
        record.pos = record.pos + record.direction * (record.speed * dt);
        const math::Vec2 after = record.target - record.pos;
        // A drop has landed once a step takes it further from the target than it was. From 0.02
        // short, a step of 0.05 ends 0.03 past and lands; a step of 0.03 ends 0.01 past, which is
        // nearer, so it lands on the next step. Squared distances are enough for the comparison.
        if (after.x * after.x + after.y * after.y > before.x * before.x + before.y * before.y) {
            record.pos = record.target;
            // The same clock now times the splash picture, so it must start again from 0.
            record.frameTime = 0.0f;
            record.landed = true;
            if (record.splash)
                record.splash->EmitBurst(record.pos, record.pos, true);
        }
        // Landing ends the step, so the splash's time begins with the next Update.
        return;
    }
    // A record can stay here after its time is up, waiting for particles, so the counter is
    // advanced only while it still runs.
    bool done = record.lifetime.IsExpired();
    if (!done) {
        record.lifetime.Advance(dt);
        done = record.lifetime.IsExpired();
    }
    if (!done && Drawable(splashSprite))
        AdvanceFrame(splashSprite, record.frameTime, dt);
    if (record.splash) {
        record.splash->Update(dt);
        // The record is freed only when both the splash time and the last particle are gone;
        // freeing it sooner would cut the particles off.
        if (done && !record.splash->HasParticles())
            Deactivate(record);
    } else if (done) {
        Deactivate(record);
    }
}

void VFXDrops::Render(const math::Vec2& view, float zoom)
{
    // Scaling starts from the kept sizes each time, so a zoom of 2 over many frames stays at 2 and
    // does not multiply up.
    dropSprite.size = dropSize * zoom;
    splashSprite.size = splashSize * zoom;
    // The trail is drawn first and the two sprite batches last, so the pictures are drawn after
    // all particles.
    if (trail)
        trail->Render(view, zoom);
    std::vector<background::SpriteBatchEntry>& dropList = DropList();
    std::vector<background::SpriteBatchEntry>& splashList = SplashList();
    for (DropRecord& record : drops) {
        if (!record.active)
            continue;
        if (!record.landed) {
            if (Drawable(dropSprite)) {
                const math::Vec2 corner = record.pos - view - dropSprite.size * 0.5f;
                dropList.push_back({corner.x, corner.y, PlaybackShare(dropSprite, record.frameTime)});
            }
            continue;
        }
        if (record.splash)
            record.splash->Render(view, zoom);
        // A record waiting only for its particles no longer shows the splash picture.
        if (!record.lifetime.IsExpired() && Drawable(splashSprite)) {
            const math::Vec2 corner = record.target - view - splashSprite.size * 0.5f;
            splashList.push_back({corner.x, corner.y, PlaybackShare(splashSprite, record.frameTime)});
        }
    }
    background::DrawSpriteBatch(dropSprite, dropList);
    background::DrawSpriteBatch(splashSprite, splashList);
    // Emptying the lists keeps the next effect from drawing these entries with its own sprites.
    dropList.clear();
    splashList.clear();
}

void VFXDrops::RenderDebug(const math::Vec2& view) const
{
    dd::DdMan& draw = dd::DdMan::Instance();
    const float pixel = math::GetScreenMetrics().invWidth;
    draw.AddCircle2D(from - view, 5.0f * pixel, kDebugColour);
    draw.AddLine2D(from - view, to - view, kDebugColour);
    if (wiggleZone.x > 0.0f || wiggleZone.y > 0.0f) {
        // The box appears at both ends because a drop's start and target are shifted together.
        draw.AddBox2D(from - wiggleZone - view, from + wiggleZone - view, kWiggleColour);
        draw.AddBox2D(to - wiggleZone - view, to + wiggleZone - view, kWiggleColour);
    }
}

// Presets are appended to whatever the list already holds, and a failed load leaves it untouched.
bool LoadDropCollection(const std::string& path, std::vector<std::unique_ptr<VFXDrops>>& presets)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load VFXDrop collection " << path << "!";
        return false;
    }
    // The script state closes when this function returns, so Load has to take its names and
    // numbers out of the table during this walk.
    script::ForEachTable(script::GetGlobal(state.get(), kCollectionTable),
                         [&presets, &path](const luaplus::Value& entry) {
                             presets.push_back(std::make_unique<VFXDrops>());
                             presets.back()->Load(entry, path);
                         });
    return true;
}

} // namespace vfx
