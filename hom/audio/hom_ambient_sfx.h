#pragma once
// A room's sound bed from its row of the ambient table: a looping ambient
// sound that fades in when the room is entered and out when it is left,
// one-shot sounds picked at random at random intervals among those whose
// keyword condition holds, and a short series of footsteps on the room's
// first entry. The room's services keep one per room and drive it: Start on
// entering, Tick every frame, Stop on leaving.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"

namespace hom {

class HOMAudioManager;
struct AmbientInfo;

class HOMAmbientSFX {
public:
    // One random sound: its name and its keyword condition (empty: none).
    struct SFX_ENTRY {
        std::string name;
        std::string condition;
    };

    static constexpr float kLoopFadeIn = 5.0f;
    static constexpr float kLoopFadeOut = 2.0f;

    explicit HOMAmbientSFX(HOMAudioManager& audio);
    virtual ~HOMAmbientSFX();
    HOMAmbientSFX(const HOMAmbientSFX&) = delete;
    HOMAmbientSFX& operator=(const HOMAmbientSFX&) = delete;

    // Takes the row of that name (none: silent); with `fadeLoop` the row's
    // loop fades in and every other ambient loop fades out.
    virtual void Start(const std::string& name, bool fadeLoop);
    // The row's sounds stop and its loop fades out.
    virtual void Stop();
    virtual void Tick(float dt);
    // The random sounds whose condition holds now become the candidates.
    virtual void Refresh();
    // Forgets the row and its random sounds; `full` also stops them and
    // lets the footsteps play again.
    virtual void Clear(bool full);
    virtual void Parse();

    void MarkFootstepsDone();
    bool SharesRecord(const HOMAmbientSFX& other) const { return record_ && record_ == other.record_; }
    bool UpdatesParent() const;

    const AmbientInfo* GetRecord() const { return record_; }
    int32_t GetFootstepsPlayed() const { return footstepsPlayed_; }
    const std::vector<const SFX_ENTRY*>& GetCandidates() const { return candidates_; }

    // Set by the room after Stop; while set Tick does nothing.
    bool stopped = false;

private:
    void PlayFootstep();
    void RestartRandomTimer();

    HOMAudioManager& audio_;
    const AmbientInfo* record_ = nullptr;
    int32_t footstepsPlayed_ = 0;
    math::Counter footstepTimer_;
    std::vector<std::unique_ptr<SFX_ENTRY>> entries_;
    std::vector<const SFX_ENTRY*> candidates_;
    math::Counter randomTimer_;
};

} // namespace hom
