/*
 * Runs one animated scene of objects from loading to drawing and saving. Read builds the objects
 * from script tables, and PrepareObjects puts them in ID order and applies their keys at the
 * current time. Tick then moves the clock, fires keys, updates the objects and refreshes the mask
 * target, and Render draws the objects in list order with that target in place of the masked ones.
 * The two share renderPosition, renderScale, hasMask and maskDirty: Tick draws the target for the
 * place the last Render used, and Render asks for a redraw when that place has changed.
 */
#include "engine/cutscene/video/video.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/cutscene/entry_editor.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/cutscene/video/video_clip.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/dd/dd_man.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/profiler.h"
#include "engine/vfx/render_target_quad.h"
#include "platform/luaplus/lua_state.h"

namespace cutscene {

namespace {

constexpr const char* kSettings = "VideoSettings";
constexpr const char* kObjectsTable = "VideoObjects";
// Seconds a video may always be sought to, however short it is.
constexpr float kMinSeekLimit = 30.0f;
// The key codes equal the ASCII capitals: 'P' is 80, 'R' is 82 and 'Z' is 90.
constexpr int32_t kKeyP = 80;
constexpr int32_t kKeyR = 82;
constexpr int32_t kKeyZ = 90;
// Colour-write masks of the mask target's passes.
constexpr uint32_t kWriteColour = 7;
constexpr uint32_t kWriteAlpha = 8;
// The two masks above together, 7 | 8 = 15. It is set again after the mask passes so that later
// drawing writes every channel.
constexpr uint32_t kWriteAll = 15;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kMaskAreaColour = 0x640000FFu;

VFXEntry* CreateVideo() { return new Video; }

// Writes one field with its trailing comma, such as "Looping = false,", so a table must be open in
// the writer.
void WriteBool(script::WriteLua& writer, const char* name, bool value)
{
    writer.WriteLine(std::string(name) + " = " + (value ? "true" : "false") + ",");
}

math::Vec2 Min(const math::Vec2& a, const math::Vec2& b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
math::Vec2 Max(const math::Vec2& a, const math::Vec2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// The smallest power of two 2^k, k from 1 to 31, not below n; 0 when none.
uint32_t PowerOfTwoAtLeast(uint32_t n)
{
    // Starting at k = 1 makes 2 the least result, so 0 and 1 both give 2; 683 gives 1024 and 1024
    // stays 1024.
    for (uint32_t k = 1; k < 32; ++k)
        if ((1u << k) >= n)
            return 1u << k;
    // Reached only for n above 2^31, where no 32-bit power of two is large enough. KeepMaskTarget
    // takes the 0 as "no target".
    return 0;
}

// False also while there is no Graphics at all, so a video can be constructed before or without a
// renderer.
bool RenderTargetsOn()
{
    const Graphics* graphics = Graphics::Get();
    return graphics && graphics->RenderTargetsEnabled();
}

void SetColourWrite(uint32_t mask)
{
    if (Graphics* graphics = Graphics::Get())
        graphics->SetRenderState(kRsColourWrite, mask);
}

// Restores a flag on leaving the scope.
class FlagScope {
public:
    // The old value is saved before the flag becomes 1. Putting that value back, rather than 0,
    // lets scopes nest: an inner one leaves the flag set for the outer one. The flag must outlive
    // the scope, as only a reference is held.
    explicit FlagScope(uint8_t& flag) : flag_(flag), saved_(flag) { flag = 1; }
    ~FlagScope() { flag_ = saved_; }
    // A copy would restore the flag a second time, at the end of its own life.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    uint8_t& flag_;
    uint8_t saved_;
};

} // namespace

void Video::Register(VFXEntryFactory& factory) { factory.Register(kKind, &CreateVideo); }

// Render target support is looked up once, here, and stored; Tick and Render go by the stored
// flag. The clip gets a reference to this video, which owns it.
Video::Video() : renderTargetsAvailable(RenderTargetsOn() ? 1 : 0), clip_(std::make_unique<VideoClip>(*this))
{
    // A placeholder of ten seconds at 30 frames a second, until PrepareObjects counts the frames
    // from the keys.
    frameCount = 300;
}

Video::~Video()
{
    // An open editor's brush may still write to an object as it goes.
    editor_.reset();
    // The mask target is a plain pointer to a pooled image, so no member's destructor would hand
    // it back.
    FreeMaskTarget();
    StopSounds();
    objects_.clear();
    pending_.clear();
}

// --- The objects ------------------------------------------------------------------------------

template <typename Visit> void Video::ForEachObject(Visit visit)
{
    // Counts how deep the walks are nested. While it is above 0, AddObject puts newcomers into
    // pending_, so a visit that adds objects neither lengthens the list being walked nor makes it
    // reallocate.
    ++walking_;
    for (size_t i = 0; i < objects_.size(); ++i)
        visit(*objects_[i]);
    // An inner walk leaves the waiting objects alone, since the outer one is still stepping
    // through objects_. Only the outermost walk, where the count falls from 1 to 0, goes on to
    // merge them.
    if (--walking_ > 0)
        return;
    // The newcomers go to the end whatever their IDs; the next PrepareObjects sorts them into
    // place.
    for (auto& object : pending_)
        objects_.push_back(std::move(object));
    pending_.clear();
}

// Ownership passes to the video at once, whichever list the object lands in. Null is ignored.
void Video::AddObject(VidObjBase* object)
{
    if (!object)
        return;
    (walking_ > 0 ? pending_ : objects_).emplace_back(object);
}

int32_t Video::NextFreeID() const
{
    std::vector<int32_t> ids;
    ids.reserve(objects_.size());
    for (const auto& object : objects_)
        if (object->id >= 0)
            ids.push_back(object->id);
    std::sort(ids.begin(), ids.end());
    int32_t next = 0;
    // With the IDs 0, 1, 1, 3 next goes to 1, then 2; the second 1 is below next and changes
    // nothing, and 3 is above it, so the loop ends with 2 as the free ID. Sorting is what allows
    // the early break.
    for (int32_t id : ids) {
        if (id > next)
            break;
        if (id == next)
            ++next;
    }
    return next;
}

// The pointer is borrowed: it ends with Clear, or when Tick removes the dead object.
VidObjBase* Video::FindObject(const std::string& name) const
{
    for (const auto& object : objects_)
        if (object->name == name)
            return object.get();
    return nullptr;
}

void Video::HitTestObjects(const math::Vec2& point, std::vector<VidObjBase*>& out) const
{
    // Render draws in list order, so walking from the back yields the topmost object first. Hits
    // are appended; out is not cleared.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
        if ((*it)->HitTest(point))
            out.push_back(it->get());
}

// Only the IDs are swapped; the sort in PrepareObjects then moves the object. With IDs 3 and 5 the
// object holding 5 takes 3 and is drawn before its neighbour. The first object, or one not in the
// list, is left as it is.
void Video::MoveObjectBackward(VidObjBase* object)
{
    for (size_t i = 1; i < objects_.size(); ++i) {
        if (objects_[i].get() == object) {
            std::swap(objects_[i]->id, objects_[i - 1]->id);
            PrepareObjects(true, true, false);
            return;
        }
    }
}

void Video::MoveObjectForward(VidObjBase* object)
{
    // Writing the bound as i + 1 < size() keeps an empty list from wrapping around, as size() - 1
    // would. The last object has none after it and stays.
    for (size_t i = 0; i + 1 < objects_.size(); ++i) {
        if (objects_[i].get() == object) {
            std::swap(objects_[i]->id, objects_[i + 1]->id);
            PrepareObjects(true, true, false);
            return;
        }
    }
}

void Video::SetVoice(const std::string& spec, audio::VOLipSync* source, const std::string& voiceName)
{
    // "host[happy]" splits into the object name "host" and the extra text "happy". Without a '['
    // find returns npos, and substr(0, npos) takes the whole spec as the name.
    const size_t open = spec.find('[');
    const std::string objectName = spec.substr(0, open);
    std::string extra;
    if (open != std::string::npos) {
        const size_t close = spec.rfind(']');
        // The last ']' ends the extra text, so brackets inside it survive: "a[b]c]" gives "b]c".
        // Without a closing bracket after the '[' everything to the end of the spec is taken.
        extra = spec.substr(open + 1, close != std::string::npos && close > open ? close - open - 1 : std::string::npos);
    }
    // A name that matches no object ends here without effect; it does not fall through to the loop
    // that disconnects every visual.
    if (!objectName.empty()) {
        VidObjBase* object = FindObject(objectName);
        if (object && object->visual)
            object->visual->SetVoice(source, voiceName, extra);
        return;
    }
    // The source passed in is not used on this path: each visual gets null, even if the caller
    // gave one.
    for (const auto& object : objects_)
        if (object->visual)
            object->visual->SetVoice(nullptr, voiceName, extra);
}

// --- Reading and writing ----------------------------------------------------------------------

void Video::ResetAreas()
{
    // The whole screen, in fractions from 0 to 1.
    totalMin = maskMin = math::Vec2(0.0f, 0.0f);
    totalMax = maskMax = math::Vec2(1.0f, 1.0f);
}

bool Video::Read(luaplus::State& state)
{
    // Keeps Tick from firing events and sounds while the scene is only half built.
    FlagScope reading(loading);
    Clear();
    const luaplus::Value settings = script::GetGlobal(&state, kSettings);
    bool invalidArea = false;
    if (settings.IsTable()) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        nativeWidth = script::GetInt(settings, "NativeWidth", static_cast<int32_t>(screen.width));
        nativeHeight = script::GetInt(settings, "NativeHeight", static_cast<int32_t>(screen.height));
        // Each flag is kept twice: the working value may change during play, and ResetState copies
        // the loaded one back.
        looping = loadedLooping = script::GetBool(settings, "Looping", false) ? 1 : 0;
        canSkip = loadedCanSkip = script::GetBool(settings, "CanSkip", false) ? 1 : 0;
        disableMask = loadedDisableMask = script::GetBool(settings, "DisableMask", false) ? 1 : 0;
        containAudio = loadedContainAudio = script::GetBool(settings, "ContainAudio", false) ? 1 : 0;
        // The defaults are the wrong way round on purpose: a file without an area yields a minimum
        // of 1 and a maximum of -1, which the test below recognises as "not given".
        totalMin = script::GetVec2(settings, "TotalMin", math::Vec2(1.0f, 1.0f));
        totalMax = script::GetVec2(settings, "TotalMax", math::Vec2(-1.0f, -1.0f));
        // A file without a mask area uses the total area for it, so this must follow the two reads
        // above.
        maskMin = script::GetVec2(settings, "MaskMin", totalMin);
        maskMax = script::GetVec2(settings, "MaskMax", totalMax);
        absoluteRes = script::GetBool(settings, "AbsoluteRes", false) ? 1 : 0;
        // Written as negated >= so that NaN counts as invalid too: each comparison with NaN is
        // false. Without a settings table the flag stays false, and the full areas set by Clear
        // stand.
        invalidArea = !(totalMax.x >= totalMin.x) || !(totalMax.y >= totalMin.y);
    }
    const luaplus::Value list = script::GetGlobal(&state, kObjectsTable);
    if (list.IsTable()) {
        const int32_t count = list.Count();
        if (count > kMaxObjects) {
            const std::string row = kObjectsTable;
            util::ReportDataValue({fileName, row}, "objects", std::to_string(count), std::to_string(kMaxObjects));
        }
        FileKeyBudget keys(fileName);
        // Lua lists count from 1. Entries past kMaxObjects are reported above and not read; those
        // that are no table or of an unknown type are skipped.
        for (int32_t i = 1; i <= count && i <= kMaxObjects; ++i) {
            const luaplus::Value table = list.Entry(i);
            if (!table.IsTable())
                continue;
            VidObjBase* object = CreateVideoObject(script::GetString(table, "Type", ""), this);
            if (!object)
                continue;
            // One budget is shared by all objects of the file. It is a local of this block, so
            // each object's pointer is cleared after its Read and cannot dangle.
            object->keyBudget = &keys;
            object->Read(table);
            object->keyBudget = nullptr;
            // Taken before the object is added, so the indices run on without gaps where entries
            // were skipped.
            object->index = static_cast<int32_t>(objects_.size());
            AddObject(object);
        }
    }
    // Has to come before the bounding below, or the 1 and -1 that mark a missing area would be
    // treated as values from the file.
    if (invalidArea)
        ResetAreas();
    // The mask target is sized by this area: beyond the screen it would
    // only ask the pool for pixels nobody sees.
    const std::string settingsRow = kSettings;
    const util::DataRow where{fileName, settingsRow};
    maskMin.x = util::BoundDataFloat(where, "MaskMin", maskMin.x, 0.0f, 1.0f, 0.0f);
    maskMin.y = util::BoundDataFloat(where, "MaskMin", maskMin.y, 0.0f, 1.0f, 0.0f);
    maskMax.x = util::BoundDataFloat(where, "MaskMax", maskMax.x, 0.0f, 1.0f, 1.0f);
    maskMax.y = util::BoundDataFloat(where, "MaskMax", maskMax.y, 0.0f, 1.0f, 1.0f);
    // Makes the next Tick advance and prepare the objects even if its frame time is 0.
    prepared = 0;
    // With an editor open the new scene is prepared at once and shown on the full screen. The
    // editor is told again, as the notice sent by Clear came before the new objects existed.
    if (editor_) {
        Stop();
        ResetAreas();
        PrepareObjects(true, true, false);
        editor_->OnEntryCleared();
        selectedObject = nullptr;
    }
    return true;
}

// Measures the scene, writes both tables, then puts the video back into its editing state. That
// last part calls Stop, which clears the trigger callback and the finish listeners, so a caller
// that still needs them must set them again.
bool Video::Write(script::WriteLua& writer)
{
    // Overwrites the four area fields. It must run before they are written, and it seeks through
    // the whole scene to do so.
    ComputeTotalBounds(totalMin, totalMax, &maskMin, &maskMax);
    for (math::Vec2* corner : {&totalMin, &totalMax, &maskMin, &maskMax}) {
        corner->x = std::clamp(corner->x, 0.0f, 1.0f);
        corner->y = std::clamp(corner->y, 0.0f, 1.0f);
    }
    // Keeps each maximum at or above its minimum, so Read does not take the area for an invalid
    // one.
    totalMax = Max(totalMax, totalMin);
    maskMax = Max(maskMax, maskMin);

    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    writer.BeginTable(kSettings);
    WriteBool(writer, "Looping", looping != 0);
    WriteBool(writer, "CanSkip", canSkip != 0);
    WriteBool(writer, "DisableMask", disableMask != 0);
    // The current screen's size is written, so a file read back on the same screen gets factors of
    // 1 in ToDesignCoords.
    writer.WriteUInt("NativeWidth", screen.width);
    writer.WriteUInt("NativeHeight", screen.height);
    writer.WriteVec2("TotalMin", totalMin);
    writer.WriteVec2("TotalMax", totalMax);
    writer.WriteVec2("MaskMin", maskMin);
    writer.WriteVec2("MaskMax", maskMax);
    WriteBool(writer, "AbsoluteRes", absoluteRes != 0);
    WriteBool(writer, "ContainAudio", containAudio != 0);
    writer.EndTable(false);
    writer.BeginTable(kObjectsTable);
    for (const auto& object : objects_)
        object->Write(writer);
    writer.EndTable(false);

    // The editor works on the whole screen.
    Stop();
    ResetAreas();
    PrepareObjects(true, true, false);
    // The writer's state is asked for last, so a failed write still leaves the video reset for
    // editing.
    return !writer.Failed();
}

math::Vec2 Video::ToDesignCoords(const math::Vec2& point) const
{
    if (absoluteRes)
        return point;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Native width 1024 on a screen 2048 wide gives fx = 0.5: x = 0 becomes 0.25, x = 1 becomes
    // 0.75, and the centre 0.5 stays where it is.
    const float fx = static_cast<float>(nativeWidth) / static_cast<float>(screen.width);
    const float fy = static_cast<float>(nativeHeight) / static_cast<float>(screen.height);
    return {point.x * fx + (1.0f - fx) * 0.5f, point.y * fy + (1.0f - fy) * 0.5f};
}

// --- Playing ----------------------------------------------------------------------------------

void Video::PrepareObjects(bool events, bool sounds, bool setVisualTime)
{
    // Called at every seek: a list in order already (the usual case) is
    // not sorted again.
    const auto byID = [](const auto& a, const auto& b) { return a->id < b->id; };
    // The stable sort keeps objects of equal ID in their present order, so their layering does not
    // jump between seeks.
    if (!std::is_sorted(objects_.begin(), objects_.end(), byID))
        std::stable_sort(objects_.begin(), objects_.end(), byID);
    frameCount = KeyedFrameCount();
    int32_t i = 0;
    ForEachObject([&](VidObjBase& object) {
        object.index = i++;
        // The visual's own clock is set before the keys are applied, so the keys have the last
        // word.
        if (setVisualTime && object.visual)
            object.visual->SetAnimTime(time);
        // An object without keys keeps the state it has.
        if (!object.sequence.Keys().empty())
            object.ApplyKeys(time, events, sounds);
    });
    prepared = 1;
}

// Sets *anyKey but does not clear it, so the caller resets it before each step.
void Video::ApplyKeysToAll(bool events, bool sounds, bool* anyKey)
{
    ForEachObject([&](VidObjBase& object) {
        if (object.ApplyKeys(time, events, sounds))
            *anyKey = true;
    });
}

void Video::Tick(float dt, bool force)
{
    // A broken frame time plays nothing.
    if (!(dt >= 0.0f) || !std::isfinite(dt))
        dt = 0.0f;
    // A video not yet prepared advances even at a frame time of 0, so its first state appears at
    // once.
    bool advance = !prepared || dt > 0.0f;
    // Events and sounds need time to pass: a forced redraw at 0 applies the keys silently.
    const bool applyTriggers = !loading && dt > 0.0f;
    float step = dt;
    if (advance) {
        accumulator += dt;
        // Two ticks of 0.005 s show the rule: the first is below 1/120 s (about 0.0083) and only
        // gathers, the second brings the sum to 0.010 and plays all of it as one step. Nothing is
        // carried over, and an unprepared video does not wait.
        if (prepared && accumulator < kStep) {
            advance = false;
            step = 0.0f;
        } else {
            step = accumulator;
            accumulator = 0.0f;
        }
    } else {
        // Here the video is prepared and dt is 0, so a forced tick goes through with a step of 0
        // and applies the keys again at the same time.
        advance = force;
    }
    // Set on each tick while an editor is open, so the clock is moved by the editor's seeks and
    // not by playback.
    if (editor_)
        paused = 1;
    if ((!paused && !prepared && advance) || force) {
        PrepareObjects(applyTriggers, applyTriggers, false);
    }
    audio::Audio& speakers = gameflow::GameFlowManager::Get().GetAudio();
    if (!speakers.IsPaused()) {
        // Drops the channels that have finished. Going backwards means an erase shifts only
        // entries already checked.
        for (size_t i = sounds.size(); i-- > 0;)
            if (!speakers.IsChannelActive(sounds[i]))
                sounds.erase(sounds.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Taken before the clock moves; KeepMaskTarget compares it with the new frame to see whether
    // the target is out of date.
    const int32_t frameBefore = GetCurrentFrame();
    const float end = GetLength();

    if (!objects_.empty() && !editor_ && !paused && advance) {
        if (skipRequested)
            maskDirty = 1;
        float increment = speed * step;
        bool anyKey = false;
        // Runs once in normal play. During a skip it goes on, one frame duration at a time, until
        // some object reports a key or the end clears skipRequested.
        do {
            time += increment;
            anyKey = false;
            if (time > end) {
                // Listeners run while time is still past the end; only afterwards is it rewound or
                // held at the end.
                finishEvent.Notify(this);
                clip_->finished.Notify(clip_.get());
                if (looping)
                    Rewind();
                else
                    time = end;
                // Also what ends the skip loop when no further key turns up.
                skipRequested = 0;
            }
            // The keys are applied after the time has been wrapped or held, so they never see a
            // time past the end. Sounds stay off while a skip is under way.
            ApplyKeysToAll(applyTriggers, applyTriggers && !skipRequested, &anyKey);
            increment = kFrameDuration;
        } while (skipRequested && !anyKey);
    }

    // Found anew on each tick, after every Update, because an object may gain or lose its mask
    // visual as it plays. The objects are updated while paused too.
    hasMask = 0;
    ForEachObject([&](VidObjBase& object) {
        object.Update(step);
        if (object.visual && object.visual->mask && renderTargetsAvailable && !disableMask)
            hasMask = 1;
    });
    // Comes after the updates because it may draw the objects into the target, and needs their new
    // state and hasMask.
    KeepMaskTarget(force, frameBefore);
    if (!scanningBounds)
        ForEachObject([&](VidObjBase& object) {
            if (object.visual)
                object.visual->RenderOffscreen(step);
        });

    // Removal waits until the walks above are over, since erasing shifts the list. An object goes
    // only when it is dead and also agrees to be removed.
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [this](const auto& object) {
                                      const bool gone = object->IsDead() && object->CanRemove();
                                      // The selection is a plain pointer and would dangle once the
                                      // object is erased.
                                      if (gone && selectedObject == object.get())
                                          selectedObject = nullptr;
                                      return gone;
                                  }),
                   objects_.end());
    if (editor_ && !scanningBounds)
        editor_->Tick(step);
}

void Video::FreeMaskTarget()
{
    if (maskTarget_)
        Graphics::FreeCacheImage(maskTarget_);
    // Cleared so that a second call does nothing and KeepMaskTarget knows to acquire a new image.
    maskTarget_ = nullptr;
}

void Video::KeepMaskTarget(bool force, int32_t frameBefore)
{
    if (hasMask && !disableMask && !scanningBounds) {
        // The size is fixed when the target is acquired; a later change of the mask area takes
        // effect only after FreeMaskTarget.
        if (!maskTarget_) {
            const math::ScreenMetrics& screen = math::GetScreenMetrics();
            const float w = std::ceil((maskMax.x - maskMin.x) * static_cast<float>(screen.width));
            const float h = std::ceil((maskMax.y - maskMin.y) * static_cast<float>(screen.height));
            // Limited before the cast, because converting a float beyond the range of uint32_t is
            // undefined. NaN fails the test w > 0 and becomes 0.
            const uint32_t width = w > 0.0f ? static_cast<uint32_t>(std::min(w, 65536.0f)) : 0;
            const uint32_t height = h > 0.0f ? static_cast<uint32_t>(std::min(h, 65536.0f)) : 0;
            const uint32_t pw = PowerOfTwoAtLeast(width);
            const uint32_t ph = PowerOfTwoAtLeast(height);
            if (pw > 0 && ph > 0) {
                // The image has power-of-two sides, of which only a part is used. A mask area 683
                // pixels wide gets a side of 1024 and an extent of 683 / 1024, about 0.667;
                // DrawMaskQuad shows just that share.
                maskExtent = math::Vec2(static_cast<float>(width) / static_cast<float>(pw),
                                        static_cast<float>(height) / static_cast<float>(ph));
                maskTarget_ = Graphics::AcquireCacheImage(pw, ph, 32, "video.cpp", "cutscene::Video::Tick", 282);
            }
            // Without a target the mask is off for this tick, so Render draws the maskable objects
            // directly instead of leaving them out.
            if (!maskTarget_)
                hasMask = 0;
        }
    } else if (!(hasMask && !disableMask && scanningBounds) && !(!hasMask && renderTargetsAvailable && !disableMask)) {
        // Reached when masks are disabled or render targets are unavailable. In a scene that
        // merely shows no mask at the moment, the target is kept for the next one.
        FreeMaskTarget();
        maskDirty = 0;
    }
    if (!hasMask || !maskTarget_)
        return;
    // Redraws for a dirty mark, a forced tick, lost contents or a new frame. Steps within the same
    // frame reuse the picture.
    if (!maskDirty && !force && maskTarget_->valid && GetCurrentFrame() == frameBefore)
        return;
    // Returns before maskDirty is cleared, so a redraw that was asked for stays pending.
    if (!maskTarget_->BeginRender())
        return;
    FlagScope drawing(drawingMask);
    // Remembered so that DrawMaskQuad can tell whether the video has moved since this picture was
    // made.
    maskRenderPosition = renderPosition;
    maskRenderScale = renderScale;
    maskDirty = 0;
    maskTarget_->Clear(0);
    // Shifts the view so that the low corner of the mask area falls on the corner of the target.
    const math::Vec2 origin = renderPosition + maskMin;
    ForEachObject([&](VidObjBase& object) {
        if (!object.visual)
            return;
        // Mask shapes write only alpha and maskable objects only colour, so neither destroys what
        // the other has drawn. Objects that are neither are left to Render.
        if (object.visual->mask)
            SetColourWrite(kWriteAlpha);
        else if (object.canMask)
            SetColourWrite(kWriteColour);
        else
            return;
        object.Render(origin, renderScale);
    });
    maskTarget_->EndRender();
    // Undoes the limit set for the last object; without it, later drawing would lack colour or
    // alpha.
    SetColourWrite(kWriteAll);
}

void Video::DrawMaskQuad()
{
    if (!maskTarget_)
        return;
    math::Vec2 at = maskMin;
    math::Vec2 size = maskMax - maskMin;
    const bool moved = renderPosition.x != maskRenderPosition.x || renderPosition.y != maskRenderPosition.y ||
                       renderScale != maskRenderScale;
    // A zero scale at the time of the redraw would make the ratio below a division by zero.
    if (moved && maskRenderScale != 0.0f) {
        const float ratio = renderScale / maskRenderScale;
        // Fits the old picture to the new place until it is redrawn. If maskMin.x is 0.2 and the
        // position went from 0 to 0.1 at the same scale, it lands at 0.1; halving the scale halves
        // place and size.
        at = (maskMin - renderPosition + maskRenderPosition) * ratio;
        size = size * ratio;
        // Only a request: the next Tick does the redraw.
        maskDirty = 1;
    }
    vfx::DrawImageQuad(*maskTarget_, at, size, math::Vec2(0.0f, 0.0f), maskExtent, kWhite);
}

void Video::Render(const math::Vec2& position, float scale)
{
    util::ProfileSample sample("Render Video");
    dd::DdMan& debug = dd::DdMan::Instance();
    if (editor_ && editorOverview) {
        // A point p is shown at (p - position) * scale, so the frame's corners 0 and 1 land on
        // 0.25 and 0.75, where the white box is drawn.
        renderPosition = math::Vec2(-0.5f, -0.5f);
        renderScale = 0.5f;
        debug.AddBox2D(math::Vec2(0.25f, 0.25f), math::Vec2(0.75f, 0.75f), kWhite);
    } else {
        renderPosition = position;
        renderScale = scale;
    }
    if (editor_) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 centre = (math::Vec2(0.5f, 0.5f) - renderPosition) * renderScale;
        // Ten pixels each way in screen fractions, so the cross keeps its size at any scale.
        const math::Vec2 reach(10.0f * screen.invWidth, 10.0f * screen.invHeight);
        debug.AddLine2D(centre - math::Vec2(reach.x, 0.0f), centre + math::Vec2(reach.x, 0.0f), kRed);
        debug.AddLine2D(centre - math::Vec2(0.0f, reach.y), centre + math::Vec2(0.0f, reach.y), kRed);
    }
    // The target is drawn at the place of the first mask object in the list, so that object's ID
    // decides what lies beneath and above the masked picture.
    bool maskDrawn = false;
    ForEachObject([&](VidObjBase& object) {
        if (!object.visual)
            return;
        if (renderTargetsAvailable) {
            if (object.visual->mask && !disableMask) {
                // Every mask shape lives in the target's alpha: the target
                // is drawn once, the shapes never show themselves.
                if (!maskDrawn)
                    DrawMaskQuad();
                maskDrawn = true;
                return;
            }
            // These are already in the target; drawn here as well, they would show uncut.
            if (object.canMask && !disableMask && hasMask)
                return;
        } else if (object.visual->mask) {
            // Without render targets nothing can be cut: the shapes are hidden and the maskable
            // objects are drawn whole below.
            return;
        }
        object.Render(renderPosition, renderScale);
    });
    // Ends any stencil use by the objects before the editor and later drawing.
    if (Graphics* graphics = Graphics::Get())
        graphics->DisableStencil();
    if (editor_)
        editor_->Render(renderPosition, renderScale);
}

void Video::RenderDebug(const math::Vec2& position, float scale)
{
    renderPosition = position;
    renderScale = scale;
    FontManager::Get().Printf(math::Vec2(0.85f, 0.0f), "FRAME %i/%i (%.2f secs)", static_cast<int>(GetCurrentFrame()),
                              static_cast<int>(frameCount), static_cast<double>(time));
    if (editor_ && !editor_->TakesScreen()) {
        if (selectedObject)
            selectedObject->RenderDebug(position, scale);
        // The objects under the pointer, in the video's own place.
        std::vector<VidObjBase*> under;
        // Reverses the drawing rule (p - position) * scale to find the pointer's place in the
        // scene. At scale 0 there is no such place, and the division is avoided.
        if (scale != 0.0f)
            HitTestObjects(input::Mouse::Instance().GetCursorPos(0) / scale + position, under);
        // The selected object has been drawn above and is not drawn twice.
        for (VidObjBase* object : under)
            if (object != selectedObject && object->enabled)
                object->RenderDebug(position, scale);
    }
    dd::DdMan& debug = dd::DdMan::Instance();
    debug.AddBox2D(boundsMin - position, boundsMax - position, kWhite);
    debug.AddBox2D((maskMin - position) * scale, (totalMax - position) * scale, kMaskAreaColour);
}

// --- Bounds -----------------------------------------------------------------------------------

math::Vec2 Video::GetCurrentBounds(math::Vec2* maskLow, math::Vec2* maskHigh)
{
    // Starts inside out, so the first box replaces both corners. With no visuals the clamps at the
    // end reduce it to an empty box at 0.
    boundsMin = math::Vec2(1.0f, 1.0f);
    boundsMax = math::Vec2(0.0f, 0.0f);
    for (const auto& object : objects_) {
        if (!object->visual)
            continue;
        const math::Vec2 factor = object->GetScale();
        const math::Vec2 scaled(object->size.x * factor.x, object->size.y * factor.y);
        const math::Vec2 at = object->GetScreenPos();
        const math::Vec2 drawn = object->drawnMax - object->drawnMin;
        math::Vec2 low, high;
        // If the visual drew larger than its nominal size, the drawn box is joined with the
        // nominal one. Otherwise half a size of margin is added on each side: position 0.4 and
        // size 0.2 give 0.3 to 0.7.
        if (scaled.x < drawn.x || scaled.y < drawn.y) {
            low = Min(object->drawnMin, at);
            high = Max(object->drawnMax, at + scaled);
        } else {
            low = at - scaled * 0.5f;
            high = at + scaled * 1.5f;
        }
        boundsMin = Min(boundsMin, low);
        boundsMax = Max(boundsMax, high);
        // The mask rectangle is only ever widened here, so repeated calls gather it over many
        // frames. The caller sets its starting value.
        if (object->visual->mask && maskLow && maskHigh) {
            const math::Vec2 lowest = Min(*maskLow, low);
            *maskLow = math::Vec2(std::clamp(lowest.x, 0.0f, 1.0f), std::clamp(lowest.y, 0.0f, 1.0f));
            const math::Vec2 highest = Max(*maskHigh, high);
            *maskHigh = math::Vec2(std::clamp(highest.x, maskLow->x, 1.0f), std::clamp(highest.y, maskLow->y, 1.0f));
        }
    }
    // The maximum is clamped first because it is the upper limit for the minimum; std::clamp needs
    // its low limit not above its high one.
    boundsMax = math::Vec2(std::clamp(boundsMax.x, 0.0f, 1.0f), std::clamp(boundsMax.y, 0.0f, 1.0f));
    boundsMin = math::Vec2(std::clamp(boundsMin.x, 0.0f, boundsMax.x), std::clamp(boundsMin.y, 0.0f, boundsMax.y));
    return boundsMax - boundsMin;
}

void Video::ComputeTotalBounds(math::Vec2& outMin, math::Vec2& outMax, math::Vec2* maskLow, math::Vec2* maskHigh)
{
    FlagScope scanning(scanningBounds);
    // The seeks below go through GetCurrentBounds, which overwrites these fields; they are put
    // back at the end.
    const math::Vec2 savedMin = boundsMin;
    const math::Vec2 savedMax = boundsMax;
    const int32_t frame = GetCurrentFrame();
    // Inside out again: if no frame is visited, the minimum stays above the maximum and the full
    // screen is used instead.
    outMin = math::Vec2(1.0f, 1.0f);
    outMax = math::Vec2(-1.0f, -1.0f);
    if (maskLow)
        *maskLow = math::Vec2(1.0f, 1.0f);
    if (maskHigh)
        *maskHigh = math::Vec2(-1.0f, -1.0f);
    // The frames the keys span, as every seek below counts them.
    frameCount = KeyedFrameCount();
    // Counted in 64 bits so the product cannot overflow, and with at least one object so that an
    // empty list still gives a usable figure.
    const int64_t work = int64_t{frameCount} * std::max<int64_t>(static_cast<int64_t>(objects_.size()), 1);
    // Division rounded up, never below 1. For 512 objects over 300 frames the work is 153600 and
    // the stride 5, so frames 0, 5, ... 295 are visited and then 299.
    const int32_t stride = static_cast<int32_t>(std::max<int64_t>((work + kMaxBoundsWork - 1) / kMaxBoundsWork, 1));
    // Every stride-th frame and the last one.
    for (int32_t i = 0; i < frameCount; i = i == frameCount - 1 ? frameCount : std::min(i + stride, frameCount - 1)) {
        SetTime(static_cast<float>(i) * frameDuration);
        GetCurrentBounds(maskLow, maskHigh);
        outMin = Min(outMin, boundsMin);
        outMax = Max(outMax, boundsMax);
    }
    if (outMax.x < outMin.x || outMax.y < outMin.y) {
        outMin = math::Vec2(0.0f, 0.0f);
        outMax = math::Vec2(1.0f, 1.0f);
    }
    // No mask object was met in any visited frame, so the mask area becomes the full screen.
    if (maskLow && maskHigh && (maskHigh->x < maskLow->x || maskHigh->y < maskLow->y)) {
        *maskLow = math::Vec2(0.0f, 0.0f);
        *maskHigh = math::Vec2(1.0f, 1.0f);
    }
    outMin.x = std::clamp(outMin.x, 0.0f, 1.0f);
    outMax.x = std::clamp(outMax.x, outMin.x, 1.0f);
    outMin.y = std::clamp(outMin.y, 0.0f, 1.0f);
    outMax.y = std::clamp(outMax.y, outMin.y, 1.0f);
    if (maskLow && maskHigh) {
        maskLow->x = std::clamp(maskLow->x, 0.0f, 1.0f);
        maskLow->y = std::clamp(maskLow->y, 0.0f, 1.0f);
        maskHigh->x = std::clamp(maskHigh->x, maskLow->x, 1.0f);
        maskHigh->y = std::clamp(maskHigh->y, maskLow->y, 1.0f);
    }
    // Returns to the frame the video was on; a time between two frames comes back as the start of
    // its frame.
    SetTime(static_cast<float>(frame) * frameDuration);
    boundsMin = savedMin;
    boundsMax = savedMax;
}

// --- Triggers and sounds ----------------------------------------------------------------------

int32_t Video::OnTriggerEvent(VidObjBase* object, const VidKeyframe* key)
{
    return triggerCallback ? triggerCallback(object, key, triggerUser) : 0;
}

void Video::PlayTriggerSound(VidObjBase* object, const VidKeyframe* key)
{
    if (!object || !key || key->triggerSound.empty())
        return;
    audio::Audio& speakers = gameflow::GameFlowManager::Get().GetAudio();
    const uint32_t channel = speakers.PlaySound(key->triggerSound, 1.0f);
    // Only long sounds are tracked: one of 5 seconds stops with the video, one of 2 seconds plays
    // out. A channel already in the list is not entered again.
    if (containAudio && channel != 0 && speakers.GetChannelLength(channel) > kLongSound &&
        std::find(sounds.begin(), sounds.end(), channel) == sounds.end())
        sounds.push_back(channel);
}

void Video::StopSounds()
{
    // Returning early means a video without tracked sounds can be stopped or destroyed without
    // touching the game flow.
    if (sounds.empty())
        return;
    audio::Audio& speakers = gameflow::GameFlowManager::Get().GetAudio();
    for (uint32_t channel : sounds)
        speakers.StopChannel(channel);
    sounds.clear();
}

// --- The entry contract -----------------------------------------------------------------------

bool Video::Clear()
{
    time = 0.0f;
    accumulator = 0.0f;
    // Cleared before the objects are destroyed, as it points at one of them.
    selectedObject = nullptr;
    ResetAreas();
    objects_.clear();
    pending_.clear();
    StopSounds();
    if (editor_)
        editor_->OnEntryCleared();
    return true;
}

int32_t Video::KeyedFrameCount() const
{
    int32_t count = 0;
    // The last key is taken as the latest, so a sequence has to keep its keys in frame order. A
    // last key at frame 59 makes 60 frames, or two seconds.
    for (const auto& object : objects_)
        if (!object->sequence.Keys().empty())
            count = std::max(count, object->sequence.Keys().back()->frame + 1);
    return count;
}

void Video::SetTime(float seconds)
{
    // Longer videos may be sought to their end, also before their first
    // tick has counted their frames (an item restored from a save).
    const float length = static_cast<float>(KeyedFrameCount()) * frameDuration;
    // A video of 10 seconds may be sought up to 30, one of 45 seconds up to 45.
    const float limit = std::max(kMinSeekLimit, length);
    // NaN fails the comparison and becomes 0, like negative times.
    time = seconds > 0.0f ? std::min(seconds, limit) : 0.0f;
    // During a restart the visuals' clocks are left alone, because Restart resets the animations
    // itself.
    PrepareObjects(true, true, !restarting);
}

void Video::Restart()
{
    FlagScope restart(restarting);
    accumulator = 0.0f;
    // Has to precede SetTime, which may start the sounds of keys at time 0; those should go on
    // playing.
    StopSounds();
    SetTime(0.0f);
    for (const auto& object : objects_)
        if (object->visual)
            object->visual->ResetAnimation();
}

// Cuts the video off from its users and releases what the objects hold, but keeps the objects and
// the time. Callback and listeners must be set again before the next playing.
void Video::Stop()
{
    triggerCallback = nullptr;
    triggerUser = nullptr;
    finishEvent.UnsubscribeAll();
    clip_->finished.UnsubscribeAll();
    FreeMaskTarget();
    for (const auto& object : objects_)
        object->Unload();
    StopSounds();
}

// Returns the settings to those last read from the file and has the next Tick prepare the objects
// again. The time is left as it is.
void Video::ResetState()
{
    speed = 1.0f;
    accumulator = 0.0f;
    looping = loadedLooping;
    containAudio = loadedContainAudio;
    canSkip = loadedCanSkip;
    disableMask = loadedDisableMask;
    maskDirty = 0;
    skipRequested = 0;
    prepared = 0;
    for (const auto& object : objects_)
        object->ResetState();
}

void Video::Unload()
{
    FreeMaskTarget();
    // At exit the renderer goes before the caches are cleared: its images
    // are gone with it, and a sprite could only fail to find them again.
    if (!Graphics::Get())
        return;
    for (const auto& object : objects_)
        if (object->visual)
            object->visual->Flush();
}

// Unlike Restart this applies no keys and stops no sounds; in Tick the keys for time 0 follow
// directly after it.
void Video::Rewind()
{
    for (const auto& object : objects_)
        if (object->visual)
            object->visual->ResetAnimation();
    time = 0.0f;
}

bool Video::HitTest(const math::Vec2& position, bool all)
{
    // Unless all is set, only objects that take clicks count, so the others let the pointer
    // through.
    for (const auto& object : objects_)
        if (object->HitTest(position) && (all || object->canClick))
            return true;
    return false;
}

void Video::Layout(const math::Vec2& position, float scale)
{
    for (const auto& object : objects_)
        object->Layout(position, scale);
}

// --- The editor -------------------------------------------------------------------------------

void Video::ToggleEditor()
{
    if (editor_) {
        // The editor goes first, so the steps after it already run as for a video without one.
        editor_.reset();
        Stop();
        PrepareObjects(true, true, false);
        time = 0.0f;
        // The editor held the video; closed, it plays again.
        paused = 0;
        return;
    }
    // Opening the editor also ends playback for the video's users: their callback and listeners
    // are dropped.
    Stop();
    editor_ = EntryEditorMaker::Current().Create(*this);
}

// The pointer, wheel and held-key handlers only pass input on; without an editor it has no effect.
void Video::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseDown(button, position);
}

void Video::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnMouseUp(button, position);
}

void Video::OnClick(int32_t button, const math::Vec2& position)
{
    if (editor_)
        editor_->OnClick(button, position);
}

void Video::OnMouseMove(const math::Vec2& position, const math::Vec2& delta)
{
    if (editor_)
        editor_->OnMouseMove(position, delta);
}

void Video::OnWheel(int32_t delta)
{
    if (editor_)
        editor_->OnWheel(delta);
}

void Video::OnKeyHeld(int32_t key)
{
    if (editor_)
        editor_->OnKeyHeld(key);
}

void Video::OnKeyDown(int32_t key)
{
    if (editor_) {
        // An open editor gets every key, so P, R and Z below work only without one.
        editor_->OnKeyDown(key);
        return;
    }
    switch (key) {
    case kKeyP:
        paused = paused ? 0 : 1;
        break;
    case kKeyR:
        time = 0.0f;
        // Applied at once, so the first frame's state is set even while the video is paused.
        ForEachObject([](VidObjBase& object) { object.ApplyKeys(0.0f, true, true); });
        break;
    case kKeyZ:
        // Only remembered here; Render looks at it when an editor is open.
        editorOverview = editorOverview ? 0 : 1;
        break;
    default:
        break;
    }
}

} // namespace cutscene
