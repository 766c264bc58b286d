/*
 * Turns events on items, rooms, effects and minigames into sound: the event's table row gives a
 * sound and a play kind, and the kind decides whether the audio layer gets a one-shot, an owned
 * loop, a sting or music. Loops started by events are kept with the owners that want them, while
 * ambient loops live in a separate list of fades. The music volume has a single fade of its own.
 * Init hands the sound bank to the layer, and Tick has to run for either sort of fade to move.
 */
#include "hom/audio/hom_audio_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/audio/audio_manager.h"
#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/audio/hom_audio.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/presentation/sound_data.h"

namespace hom {
namespace {

constexpr const char* kLog = "hom_audio_manager";
// Fade-outs shorter than this, negative ones included, end at once instead of running through
// Tick.
constexpr float kImmediate = 0.00001f;
constexpr float kFullVolumeTolerance = 0.000005f;
// The volume a faded-in ambient loop starts at.
constexpr float kAmbientStartVolume = 0.01f;

void ProgrammerAssert(int32_t line)
{
    LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! --- " << kLog << " line " << line;
}

// The generic sound's row for an event of a kind of row; null for none.
const char* GenericName(int32_t type, int32_t event)
{
    using M = HOMAudioManager;
    // The results are row names, not sound names; PlayGeneric looks them up in turn. Groups share
    // the item rows and game types share the minigame rows.
    switch (type) {
    case M::kItem:
    case M::kGroup:
        switch (event) {
        case M::kOnPickup: return "GENERIC_ITEM_PICKUP";
        case M::kOnPickupFromUI: return "GENERIC_ITEM_PICKUP_FROM_UI";
        case M::kOnUse: return "GENERIC_ITEM_USE";
        case M::kOnInventory: return "GENERIC_ITEM_INVENTORY";
        case M::kOnDrop: return "GENERIC_ITEM_DROP";
        case M::kOnHint: return "GENERIC_ITEM_HINT";
        case M::kOnCorrect: return "GENERIC_ITEM_CORRECT";
        case M::kOnWrong: return "GENERIC_ITEM_WRONG";
        default: return nullptr;
        }
    case M::kRoom:
        switch (event) {
        case M::kOnActivate: return "GENERIC_ROOM_ACTIVATE";
        case M::kOnDeactivate: return "GENERIC_ROOM_DEACTIVATE";
        case M::kOnEnter: return "GENERIC_ROOM_ENTER";
        default: return nullptr;
        }
    case M::kMinigame:
    case M::kGameType:
        switch (event) {
        case M::kOnActivate: return "GENERIC_MINIGAME_ACTIVATE";
        case M::kOnDeactivate: return "GENERIC_MINIGAME_DEACTIVATE";
        case M::kOnCorrect: return "GENERIC_MINIGAME_COMPLETE";
        default: return nullptr;
        }
    default: return nullptr;
    }
}

// The sound a row gives for an event, with its play kind.
std::string PickSound(const ItemSoundInfo& row, int32_t event, int32_t& kind)
{
    // The event is used as an index without a check, so callers must have tested its range or pass
    // a fixed event.
    return row.events[static_cast<size_t>(event)].Pick(kind, GetKeywordTest());
}

} // namespace

HOMAudioManager& HOMAudioManager::Get()
{
    static HOMAudioManager manager(audio::AudioManager::Get());
    return manager;
}

HOMAudioManager::HOMAudioManager(audio::AudioManager& layer)
    : layer_(layer)
{
    // Start stores the duration that later Restart calls reuse, and the negative remainder leaves
    // the fade idle until FadeMusicVolume wants it.
    musicFade_.Start(kMusicFadeSeconds);
    musicFade_.remaining = -1.0f;
}

HOMAudioManager::~HOMAudioManager() = default;

bool HOMAudioManager::Init(const std::string& soundMapFile, bool genericSounds, bool startMusic)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    HOMAudio* bank = policy ? policy->CreateAudio(soundMapFile, layer_) : nullptr;
    if (!bank)
        return false;
    if (bank->ShouldPrecacheSFX())
        LOG_MSG(util::MSG_WARNING, kLog)
            << "Warning: bad practice, use DeferredPrecaching instead of ShouldPrecacheSFX for HOM projects";
    // The layer owns the bank from here on, accepted or not.
    if (!layer_.Init(bank, true, startMusic))
        return false;
    // Remembered only after the layer has accepted the bank; this is a plain pointer that owns
    // nothing.
    bank_ = bank;
    genericSounds_ = genericSounds;
    return true;
}

void HOMAudioManager::Shutdown()
{
    // Loops and ambient fades are released while the layer still has its bank, before Clear.
    Reset(true);
    if (GetBank()) {
        layer_.StopMusicNow();
        layer_.Clear();
    }
    bank_ = nullptr;
    genericSounds_ = false;
}

// The layer may have been given another database since Init; comparing the pointers first means a
// bank it no longer holds is not used.
HOMAudio* HOMAudioManager::GetBank() const { return bank_ && layer_.GetDatabase() == bank_ ? bank_ : nullptr; }

void HOMAudioManager::Reset(bool stopAmbient)
{
    lastHoverOwner_ = nullptr;
    // A single release with true stands for all owners of the loop, where ReleaseLoopOwner makes
    // one call with false for one owner.
    for (const auto& item : loops_)
        layer_.ReleaseLoop(item.value->name, true);
    loops_.Clear();
    // The negative time removes every ambient loop on the spot, without a fade.
    if (stopAmbient)
        FadeOutAmbient("", -1.0f);
}

// ---- Events ----

int32_t HOMAudioManager::PlayEvent(const std::string& name, int32_t type, int32_t event, const void* owner)
{
    // The result steers the callers' fallbacks: kNoRow lets them try a group, a game type or a
    // generic row, while kNoSound means a row was found but is silent for this event, which ends
    // the search.
    if (name.empty())
        return kNothing;
    if (event == kOnHover && owner) {
        // A hover sound plays once per entry.
        if (owner == lastHoverOwner_)
            return kNothing;
        // Stored before the row lookup, so an owner without any hover sound still counts: after A,
        // then B, hovering A sounds again.
        lastHoverOwner_ = owner;
    }
    const ItemSoundInfo* row = ItemSoundData::Get().Find(name, type);
    // The range test has to come before PickSound, which indexes the row's events directly.
    if (!row || event < 0 || event > kActiveLoop)
        return kNoRow;

    int32_t kind = kInstant;
    const std::string sound = PickSound(*row, event, kind);
    switch (event) {
    case kOnDrop:
    case kOnHide:
    case kOnDeactivate: {
        int32_t loopKind = kInstant;
        // These events end what the owner was doing, so the row's active loop is released before
        // any closing sound plays.
        const std::string loop = PickSound(*row, kActiveLoop, loopKind);
        if (!loop.empty() && owner)
            ReleaseLoopOwner(loop, owner);
        if (!sound.empty()) {
            PlayByKind(sound, kind, owner);
            return kPlayed;
        }
        // With no closing sound to play, the owner is taken off every loop it holds, not just the
        // active one.
        if (owner)
            DropOwner(owner);
        return kNoSound;
    }
    case kDragRelease:
    case kDragClick: {
        int32_t dragKind = kInstant;
        // Letting go or clicking ends the loop that the drag start began. A one-shot from the drag
        // start is left to finish, and the event's own sound is played after the switch.
        const std::string drag = PickSound(*row, kDragStart, dragKind);
        if (!drag.empty() && dragKind == kLoop)
            ReleaseLoopOwner(drag, owner);
        break;
    }
    // Here the sound is run as a loop whatever kind the row gives, and an owner is required
    // because the loop is held in the owner's name.
    case kActiveLoop:
        if (sound.empty())
            return kNoSound;
        if (!owner)
            return kNothing;
        AddLoopOwner(sound, owner);
        return kPlayed;
    default:
        break;
    }
    if (sound.empty())
        return kNoSound;
    PlayByKind(sound, kind, owner);
    return kPlayed;
}

void HOMAudioManager::PlayByKind(const std::string& name, int32_t kind, const void* owner)
{
    if (name.empty())
        return;
    switch (kind) {
    case kInstant:
        layer_.PlaySound(name, false);
        break;
    case kLoop:
        // A loop without an owner is skipped, since there would be nobody to release it;
        // PlayNamedEvent passes none, so its rows cannot start loops.
        if (owner)
            AddLoopOwner(name, owner);
        break;
    case kSting:
        layer_.PlayMusic(name);
        break;
    case kMusic:
        // With a bank, its PlayMusic also drops the current music set; without one, the stop word
        // has to be recognised here and the layer is told directly.
        if (GetBank())
            PlayMusic(name, "");
        else if (util::EqualsNoCase(name, kStopMusic))
            layer_.StopMusic(false);
        else
            layer_.SetMusicMap(name, true);
        break;
    case kSet:
        // Unforced, so an event that names the set already playing does not restart it.
        PlayMusicSet(name, false);
        break;
    default:
        break;
    }
}

int32_t HOMAudioManager::PlayItemInfoEvent(const ItemInfo* record, int32_t event, bool noGeneric)
{
    if (!record)
        return kNothing;
    // The item's own row comes first, then its groups in order, then the generic row. The record
    // is the loop owner, so items that share a record count as one owner, and ReleaseRoomLoops
    // releases by record for the same reason.
    int32_t result = PlayEvent(record->name, kItem, event, record);
    if (result != kNoRow)
        return result;
    if (ItemSoundData::Get().HasGroupSounds()) {
        for (const std::string& group : record->groups) {
            result = PlayEvent(group, kGroup, event, record);
            if (result != kNoRow)
                return result;
        }
    }
    if (noGeneric || record->disableGenericSound)
        return kNoRow;
    return PlayGeneric(kItem, event);
}

int32_t HOMAudioManager::PlayRoomEvent(HOMRoom* room, int32_t event)
{
    if (!room || !room->info)
        return kNothing;
    // The room itself is the owner, matching the pointer that ReleaseRoomLoops drops.
    const int32_t result = PlayEvent(room->info->name, kRoom, event, room);
    if (result != kNoRow)
        return result;
    if (room->info->disableGenericSound)
        return kNoRow;
    return PlayGeneric(kRoom, event);
}

int32_t HOMAudioManager::PlayEffectEvent(const std::string& name, int32_t event)
{
    // The address of the caller's string serves as owner, so a loop is released only through the
    // same string object, not through another one with equal text.
    const int32_t result = PlayEvent(name, kEffect, event, &name);
    return result == kNoRow ? kNothing : result;
}

int32_t HOMAudioManager::PlayMinigameEvent(const MinigameInfo* played, const void* minigame, int32_t event)
{
    if (!played)
        return kNothing;
    const MinigameInfo& row = *played;
    // The minigame's own name is tried before its type, so one game can differ from the others of
    // its type.
    int32_t result = PlayEvent(row.Name, kMinigame, event, minigame);
    if (result == kNoRow)
        result = PlayEvent(row.Type, kGameType, event, minigame);
    if (result != kNoRow)
        return result;
    if (row.DisableGenericSound)
        return kNoRow;
    return PlayGeneric(kMinigame, event);
}

int32_t HOMAudioManager::PlayNamedEvent(const std::string& name, int32_t event)
{
    if (name.empty())
        return kNothing;
    return PlayEvent(name, kNamedEvent, event, nullptr);
}

// The generic row of type "event" supplies its sound in its "OnActivate"
// column.
int32_t HOMAudioManager::PlayGeneric(int32_t type, int32_t event)
{
    if (!genericSounds_)
        return kNothing;
    if (type == kEffect || type == kNamedEvent)
        return kNothing;
    // For example, kItem with kOnPickup becomes "GENERIC_ITEM_PICKUP", which is then looked up as
    // a named event. Combinations without a generic sound give kNoRow.
    const char* name = GenericName(type, event);
    if (!name)
        return kNoRow;
    return PlayNamedEvent(name, kOnActivate);
}

// ---- Loops ----

void HOMAudioManager::StartLoop(const std::string& name, const void* owner)
{
    if (!owner) {
        ProgrammerAssert(170);
        return;
    }
    AddLoopOwner(name, owner);
}

void HOMAudioManager::StopLoop(const std::string& name, const void* owner)
{
    if (!owner) {
        ProgrammerAssert(177);
        return;
    }
    ReleaseLoopOwner(name, owner);
}

void HOMAudioManager::AddLoopOwner(const std::string& name, const void* owner)
{
    // Ambient fades set the volume by loop name, so an owned use of the same loop would be faded
    // along with it.
    if (FindAmbientFade(name, false)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Sound " << name
                                         << " is being used as ambient loop; ignoring this EVENT_ACTIVELOOP event!!!";
        return;
    }
    LOOP_DATA* loop = loops_.Find(name);
    if (loop) {
        // An owner that starts the loop again is ignored, so it acquires the loop from the layer
        // only once.
        const auto& owners = loop->owners.Items();
        if (std::find(owners.begin(), owners.end(), owner) != owners.end())
            return;
    } else {
        loop = new LOOP_DATA;
        loop->name = name;
        loops_.Add(name, loop);
    }
    loop->owners.Track(owner);
    layer_.AcquireLoop(name);
}

void HOMAudioManager::ReleaseLoopOwner(const std::string& name, const void* owner)
{
    LOOP_DATA* loop = loops_.Find(name);
    if (!loop)
        return;
    // An owner that is not listed must not release, or it would give up a hold taken for somebody
    // else. The entry stays in loops_ even when its last owner goes; the next DropOwner removes
    // it.
    const auto& owners = loop->owners.Items();
    if (std::find(owners.begin(), owners.end(), owner) == owners.end())
        return;
    layer_.ReleaseLoop(name, false);
    loop->owners.Untrack(owner);
}

bool HOMAudioManager::DropOwner(const void* owner)
{
    // Names are gathered first and removed in a second pass, because removing would disturb the
    // walk over loops_. They are copies, so they outlast the entries they came from.
    std::vector<std::string> orphans;
    for (const auto& item : loops_) {
        item.value->owners.Untrack(owner);
        if (item.value->owners.Items().empty())
            orphans.push_back(item.value->name);
    }
    for (const std::string& name : orphans) {
        layer_.ReleaseLoop(name, true);
        loops_.Remove(name, true);
    }
    // Tells ReleaseRoomLoops whether any loop is left, so that it can stop going through the items
    // early.
    return loops_.Count() > 0;
}

void HOMAudioManager::ReleaseRoomLoops(HOMRoom* room)
{
    if (!room || !DropOwner(room))
        return;
    // Items report their sounds through their records.
    for (const HOMItem* item : room->items)
        if (item->info && !DropOwner(item->info))
            return;
}

int32_t HOMAudioManager::GetLoopOwnerCount(const std::string& name) const
{
    const LOOP_DATA* loop = loops_.Find(name);
    return loop ? static_cast<int32_t>(loop->owners.Items().size()) : 0;
}

// ---- Ambient loops ----

void HOMAudioManager::Reverse(AMBIENT_FADE& fade)
{
    // Mirrors the time so the fade turns round where it stands: a 5 second fade-in with 4 seconds
    // left is at volume 0.2, and as a fade-out it gets 5 - 4 = 1 second, which is again 0.2. A
    // finished timer gets its full duration.
    fade.timer.remaining = fade.timer.IsExpired() ? fade.timer.duration : fade.timer.duration - fade.timer.remaining;
}

void HOMAudioManager::DeleteFade(size_t index)
{
    // The name lives in the entry, so the release has to come before the erase.
    layer_.ReleaseLoop(ambientFades_[index]->name, false);
    ambientFades_.erase(ambientFades_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool HOMAudioManager::FindAmbientFade(const std::string& name, bool reverse)
{
    if (name.empty())
        return false;
    const uint32_t hash = num::HashString(name, true);
    for (const auto& fade : ambientFades_) {
        if (fade->hash != hash)
            continue;
        // Only a loop on its way out is turned round; one that is playing or fading in is merely
        // reported as found.
        if (reverse && fade->state == AMBIENT_FADE::kFadingOut) {
            Reverse(*fade);
            fade->state = AMBIENT_FADE::kFadingIn;
        }
        return true;
    }
    return false;
}

void HOMAudioManager::FadeInAmbient(const std::string& name, float seconds)
{
    // A loop already in the list is not acquired a second time. If it was fading out it comes back
    // over its old duration, and the time asked for here is not used.
    if (name.empty() || FindAmbientFade(name, true))
        return;
    auto fade = std::make_unique<AMBIENT_FADE>();
    fade->name = name;
    fade->hash = num::HashString(name, true);
    fade->timer.Start(seconds);
    ambientFades_.push_back(std::move(fade));
    layer_.AcquireLoop(name);
    layer_.SetLoopVolume(name, kAmbientStartVolume);
}

void HOMAudioManager::FadeOutAmbient(const std::string& name, float seconds)
{
    const uint32_t hash = name.empty() ? 0 : num::HashString(name, true);
    // Runs from the back because DeleteFade erases the current entry, which leaves the places
    // still to be visited unchanged. An empty name matches every fade.
    for (size_t i = ambientFades_.size(); i-- > 0;) {
        AMBIENT_FADE& fade = *ambientFades_[i];
        if (!name.empty() && fade.hash != hash)
            continue;
        if (seconds < kImmediate) {
            DeleteFade(i);
        } else if (fade.state == AMBIENT_FADE::kPlaying) {
            // Not shortened further below.
            fade.state = AMBIENT_FADE::kFadingOut;
            fade.timer.Start(seconds);
        } else {
            if (fade.state == AMBIENT_FADE::kFadingIn) {
                Reverse(fade);
                fade.state = AMBIENT_FADE::kFadingOut;
            }
            // A fade-out can be shortened but not lengthened: 5 seconds with 4 left, asked for 2,
            // becomes 2 with 2 left, while a request for 8 changes nothing.
            if (seconds < fade.timer.duration) {
                fade.timer.duration = seconds;
                fade.timer.remaining = std::min(seconds, fade.timer.remaining);
            }
        }
        // FadeInAmbient adds a name only once, so the search for a named loop can end at its
        // match.
        if (!name.empty())
            return;
    }
}

void HOMAudioManager::Tick(float dt)
{
    TickAmbientFades(dt);
    TickMusicFade(dt);
}

void HOMAudioManager::TickAmbientFades(float dt)
{
    for (size_t i = ambientFades_.size(); i-- > 0;) {
        AMBIENT_FADE& fade = *ambientFades_[i];
        if (fade.state == AMBIENT_FADE::kPlaying)
            continue;
        fade.timer.Advance(dt);
        const bool fadingIn = fade.state == AMBIENT_FADE::kFadingIn;
        if (!fade.timer.IsExpired()) {
            const float progress = fade.timer.GetProgress();
            // Progress runs from 0 to 1 in both directions, so a fade-out a quarter of the way
            // through plays at 1 - 0.25 = 0.75.
            layer_.SetLoopVolume(fade.name, fadingIn ? progress : 1.0f - progress);
        } else if (fadingIn) {
            // Sets the exact full volume, which the steps before expiry only approach; from now on
            // Tick skips this loop.
            layer_.SetLoopVolume(fade.name, 1.0f);
            fade.state = AMBIENT_FADE::kPlaying;
        } else {
            DeleteFade(i);
        }
    }
}

// ---- Music volume fade ----

int32_t HOMAudioManager::MusicVolume() const { return static_cast<int32_t>(layer_.GetAudio().GetMusicVolume()); }

// The volume is written as a whole number and MusicVolume reads it back as one, which lets
// TickMusicFade compare the two exactly.
void HOMAudioManager::SetMusicVolume(int32_t volume) { layer_.GetAudio().SetMusicVolume(volume); }

void HOMAudioManager::FadeMusicVolume(bool toSilence)
{
    const int32_t volume = MusicVolume();
    if (!MusicFadeRuns()) {
        if (toSilence) {
            // Remembers the volume to return to. Once silence is reached, a second call finds 0
            // and keeps the earlier value, say 70, rather than overwriting it.
            if (volume != 0 || musicVolumeBefore_ <= 0)
                musicVolumeBefore_ = volume;
            musicFadeTarget_ = 0;
        } else {
            // Nothing was silenced before, so there is no volume to go back to.
            if (musicVolumeBefore_ <= 0)
                return;
            musicFadeTarget_ = musicVolumeBefore_;
        }
    } else if (!toSilence) {
        // A fade that is already rising is left to finish; a falling one is turned back towards
        // the remembered volume.
        if (musicFadeStart_ < musicFadeTarget_)
            return;
        musicFadeTarget_ = musicVolumeBefore_;
    } else {
        if (musicFadeTarget_ <= 0)
            return;
        musicFadeTarget_ = 0;
    }
    // Starting from the volume heard now avoids a jump when a running fade is turned round, though
    // the new one takes the full duration again.
    musicFadeStart_ = volume;
    musicFade_.Restart();
    // Must match what is written to the layer, or the next tick would take the difference for a
    // change by the player and drop the fade.
    musicVolumeSet_ = musicFadeStart_;
    SetMusicVolume(musicFadeStart_);
}

bool HOMAudioManager::IsMusicSilent() const
{
    // Already true when a fade to silence begins, not only once the volume has reached the bottom.
    return layer_.GetAudio().GetMusicVolume() < 1.0f || (MusicFadeRuns() && musicFadeTarget_ < 1);
}

void HOMAudioManager::TickMusicFade(float dt)
{
    if (!MusicFadeRuns())
        return;
    if (MusicVolume() != musicVolumeSet_) {
        // The player moved the slider: theirs is the volume now.
        musicFade_.remaining = -1.0f;
        return;
    }
    musicFade_.Advance(dt);
    if (musicFade_.IsExpired()) {
        // Writes the target itself, so the fade ends exactly on it whatever the last step came to.
        SetMusicVolume(musicFadeTarget_);
        return;
    }
    const float progress = musicFade_.GetProgress();
    // From 70 to 0 at progress 0.25 this gives 70 - 17.5 = 52.5, cut to 52. The cut value is
    // stored, so it equals what the next tick reads back.
    musicVolumeSet_ = static_cast<int32_t>(static_cast<float>(musicFadeStart_) +
                                           static_cast<float>(musicFadeTarget_ - musicFadeStart_) * progress);
    SetMusicVolume(musicVolumeSet_);
}

// ---- Music and plain sounds ----

void HOMAudioManager::PlayMusic(const std::string& track, const std::string& sting)
{
    HOMAudio* bank = GetBank();
    if (!bank)
        return;
    // Two empty names make the bank drop its current set and stop the music.
    if (util::EqualsNoCase(track, kStopMusic))
        bank->PlayMusic("", "");
    else
        bank->PlayMusic(track, sting);
}

void HOMAudioManager::PlayMusicSet(const std::string& name, bool force)
{
    if (HOMAudio* bank = GetBank())
        bank->SelectMusicSet(name, force);
}

int32_t HOMAudioManager::PlayRoomMusic(HOMRoom* room)
{
    if (!room || !room->info)
        return kNothing;
    const ItemSoundInfo* row = ItemSoundData::Get().Find(room->info->name, kRoom);
    if (!row)
        return kNoRow;
    // The enter sound is preferred to the activate sound, and kinds other than track or set are
    // passed over, so bringing back a room's music does not repeat its one-shot sounds.
    for (const int32_t event : {kOnEnter, kOnActivate}) {
        int32_t kind = kInstant;
        const std::string sound = PickSound(*row, event, kind);
        if (!sound.empty() && (kind == kMusic || kind == kSet)) {
            PlayByKind(sound, kind, room);
            return kPlayed;
        }
    }
    return kNoSound;
}

void HOMAudioManager::ResumeMusic(bool newTrack)
{
    HOMAudio* bank = GetBank();
    if (!bank || layer_.IsMusicPlaying())
        return;
    // Unless a new track is wanted, the current one is simply started again; -1 means there is
    // none.
    if (!newTrack && layer_.GetCurrentMusic() != -1) {
        layer_.RestartMusic(true);
        return;
    }
    if (const HOMAudio::MUSIC_SET* set = bank->GetCurrentSet()) {
        // Forced, because the set is already the current one and would otherwise be left alone.
        bank->SelectMusicSet(set->Name, true);
        // The set may pick the track that was last current, which the layer
        // takes as already chosen.
        if (!layer_.IsMusicPlaying())
            layer_.RestartMusic(true);
        return;
    }
    // With no set to choose from, the layer drops its music and makes its own start.
    layer_.StopMusicNow();
    layer_.StartMusic(true);
}

void HOMAudioManager::StopMusic() { layer_.StopMusicNow(); }

float HOMAudioManager::GetMusicPosition() const
{
    // Position and length both read 0 while nothing plays, which SetMusicPosition relies on to
    // ignore such calls.
    return layer_.IsMusicPlaying() ? layer_.GetAudio().GetMusicPosition() : 0.0f;
}

float HOMAudioManager::GetMusicLength() const
{
    return layer_.IsMusicPlaying() ? layer_.GetAudio().GetMusicLength() : 0.0f;
}

void HOMAudioManager::SetMusicPosition(float seconds)
{
    const float length = GetMusicLength();
    if (length <= 0.0f)
        return;
    // Clamped to the track: with a length of 90 seconds, 120 becomes 90 and -5 becomes 0.
    layer_.SeekMusic(seconds > 0.0f ? std::min(seconds, length) : 0.0f);
}

void HOMAudioManager::PlaySoundAtVolume(const std::string& name, float factor)
{
    // A factor that rounding has left a hair away from 1 still counts as full volume and takes the
    // plain call.
    if (std::fabs(factor - 1.0f) <= kFullVolumeTolerance)
        layer_.PlaySound(name, false);
    else
        layer_.PlaySoundAtVolume(name, factor, false);
}

void HOMAudioManager::StopSound(const std::string& name) { layer_.StopSound(name); }

} // namespace hom
