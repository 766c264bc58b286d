#pragma once
// The one place through which the hidden-object layer makes noise. Rooms,
// items and actions report numbered sound events of an owner; the manager
// finds the owner's row of the sound table, picks the sound the row gives
// for the event and plays it on the engine's audio layer as the row says:
// once, as a sting, as music, as a music set, or as a loop that lasts while
// some owner keeps it. Events that the data does not describe fall back to
// the generic sounds. It also keeps the loops shared by several owners and
// the room's ambient loops with their fades. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/num/named_set.h"
#include "engine/num/object_tracker.h"
#include "hom/tables/table_enums.h"

namespace audio {
class AudioManager;
}

namespace hom {

class HOMAudio;
struct MinigameInfo;
class HOMRoom;
struct ItemInfo;

class HOMAudioManager {
public:
    // The columns of the sound table.
    using Event = ItemEvents::Event;
    using enum ItemEvents::Event;
    // The kinds of rows of the sound table.
    enum SoundType : int32_t { kItem = 0, kGroup, kRoom, kMinigame, kGameType, kEffect, kNamedEvent };
    // How the sound an event picked is played.
    enum PlayKind : int32_t { kInstant = 0, kLoop, kSting, kMusic, kSet };
    // What an event operation did.
    enum Result : int32_t { kNothing = 0, kNoRow = 1, kNoSound = 2, kPlayed = 3 };

    static constexpr const char* kStopMusic = "_stop";

    // The process's manager on the process's audio layer, made at first use.
    static HOMAudioManager& Get();

    // The process uses Get(); a manager of its own on another layer serves
    // tests.
    explicit HOMAudioManager(audio::AudioManager& layer);
    ~HOMAudioManager();
    HOMAudioManager(const HOMAudioManager&) = delete;
    HOMAudioManager& operator=(const HOMAudioManager&) = delete;

    // Has the policy object make the sound bank from the sound map and hands
    // it to the audio layer, which owns it from then on; with `startMusic`
    // the layer starts the bank's start track. False when the layer refuses
    // it (no policy object, no audio device).
    bool Init(const std::string& soundMapFile, bool genericSounds, bool startMusic);
    // Stops every loop, frees the layer's sound data when it still holds the
    // bank, stops the music, and forgets the bank.
    void Shutdown();
    // Forgets the last hover owner and stops every loop; with `stopAmbient`
    // the ambient loops stop at once too.
    void Reset(bool stopAmbient);
    // Runs the ambient fades, then the music volume fade.
    void Tick(float dt);

    // Event operations: a Result.
    // An item record's event, the record its own owner; the record's
    // groups are tried when the sound table has group rows, then the
    // generic item sound unless `noGeneric` or the record switches it off.
    int32_t PlayItemInfoEvent(const ItemInfo* record, int32_t event, bool noGeneric = false);
    // A room's event through its record, the room the owner.
    int32_t PlayRoomEvent(HOMRoom* room, int32_t event);
    // An effect's event: the row of type "effect" of that name, the name
    // object the owner (pass the effect's own name field, so that its loop
    // is held and let go by the same owner); a missing row gives 0 and no
    // generic sound plays.
    int32_t PlayEffectEvent(const std::string& name, int32_t event);
    // The minigame's row, then its kind's row of type "gametype", then the
    // generic minigame sound unless the row switches it off; the minigame
    // playing the row is the owner. No row plays nothing.
    int32_t PlayMinigameEvent(const MinigameInfo* row, const void* minigame, int32_t event);
    // The row of type "event" of that name, without owner.
    int32_t PlayNamedEvent(const std::string& name, int32_t event);
    // The core the others use.
    int32_t PlayEvent(const std::string& name, int32_t type, int32_t event, const void* owner);

    // Loops that owners keep alive; a null owner is a programmer error.
    void StartLoop(const std::string& name, const void* owner);
    void StopLoop(const std::string& name, const void* owner);
    // The room and the records of its items let go of every loop; loops left
    // without owners stop.
    void ReleaseRoomLoops(HOMRoom* room);

    // One ambient loop per room, faded in and out over seconds.
    void FadeInAmbient(const std::string& name, float seconds);
    // An empty name fades every ambient loop; below 0.00001 seconds they
    // stop at once.
    void FadeOutAmbient(const std::string& name, float seconds);
    // Whether a fade of that loop exists; with `reverse` a fade-out of it
    // turns into a fade-in from where it is.
    bool FindAmbientFade(const std::string& name, bool reverse);

    // A music track of the bank, after the sting when one is given; the
    // track "_stop" stops the music. Nothing without a bank the layer holds.
    void PlayMusic(const std::string& track, const std::string& sting);

    // The music the room's row of the sound table gives: its "OnEnter"
    // sound when that is music or a music set, else its "OnActivate" sound
    // under the same test, played with the room as owner. A Result: 0
    // without a room or record, 1 without a row, 2 when neither is music.
    int32_t PlayRoomMusic(HOMRoom* room);

    // Makes the bank's music set current and starts it; nothing without a
    // bank the layer holds.
    void PlayMusicSet(const std::string& name, bool force);
    // Unless the music plays: the music again, a new track of it (the
    // current music set's, else the game's theme) when asked or when no
    // track was played, else the last track. Nothing without a bank.
    void ResumeMusic(bool newTrack);
    // Stops the music at once and leaves it stopped; ResumeMusic starts it
    // again.
    void StopMusic();
    // Seconds into the music that plays, and its length; 0 while none plays.
    float GetMusicPosition() const;
    float GetMusicLength() const;
    // Moves the music that plays, held within its length.
    void SetMusicPosition(float seconds);

    // Fades the device's music volume to 0 over a second, or back to the
    // volume it had before; a change of the volume by anyone else while it
    // runs ends the fade where it is.
    void FadeMusicVolume(bool toSilence);
    // The music volume is below 1, or is fading to below 1.
    bool IsMusicSilent() const;

    // A one-shot sound at full volume when the factor is within 0.000005 of
    // 1, scaled otherwise, not at all at 0 or below.
    void PlaySoundAtVolume(const std::string& name, float factor);
    // Stops every playing channel of a one-shot sound.
    void StopSound(const std::string& name);

    // The bound bank while the audio layer holds it, else null.
    HOMAudio* GetBank() const;
    // The engine's audio layer it plays on.
    audio::AudioManager& GetLayer() const { return layer_; }
    // How many owners keep the loop; 0 for none.
    int32_t GetLoopOwnerCount(const std::string& name) const;
    // How many ambient fades exist.
    size_t GetAmbientFadeCount() const { return ambientFades_.size(); }

private:
    struct LOOP_DATA {
        std::string name;
        num::ObjectTracker<const void*> owners;
    };
    struct AMBIENT_FADE {
        enum State : int32_t { kFadingIn = 0, kFadingOut = 1, kPlaying = 2 };
        std::string name;
        uint32_t hash = 0;
        math::Counter timer;
        int32_t state = kFadingIn;
    };

    void PlayByKind(const std::string& name, int32_t kind, const void* owner);
    // Falls back to the generic sound of a kind of row: a Result.
    int32_t PlayGeneric(int32_t type, int32_t event);
    void AddLoopOwner(const std::string& name, const void* owner);
    void ReleaseLoopOwner(const std::string& name, const void* owner);
    // The owner has gone: it leaves every loop, and loops left without
    // owners stop; false once no loop is left.
    bool DropOwner(const void* owner);
    static void Reverse(AMBIENT_FADE& fade);
    void DeleteFade(size_t index);

    audio::AudioManager& layer_;
    HOMAudio* bank_ = nullptr;
    const void* lastHoverOwner_ = nullptr;
    bool genericSounds_ = false;
    num::NamedSet<LOOP_DATA*> loops_{true, true, false};
    std::vector<std::unique_ptr<AMBIENT_FADE>> ambientFades_;
    void TickAmbientFades(float dt);
    // The music volume fade: idle while the timer has run out.
    static constexpr float kMusicFadeSeconds = 1.0f;
    int32_t MusicVolume() const;
    void SetMusicVolume(int32_t volume);
    void TickMusicFade(float dt);
    bool MusicFadeRuns() const { return !musicFade_.IsExpired(); }
    math::Counter musicFade_;
    int32_t musicVolumeBefore_ = 0;
    int32_t musicFadeStart_ = 0;
    int32_t musicFadeTarget_ = 0;
    int32_t musicVolumeSet_ = 0;
};

} // namespace hom
