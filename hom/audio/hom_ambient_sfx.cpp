/*
 * Plays one room's ambient row: Start looks the row up, arms the timers and hands the loop to the
 * audio manager's fades, Refresh lists the sounds whose condition holds, and Tick plays from that
 * list and counts out the footsteps. The candidates are bare pointers into the parsed entries, so
 * both lists are emptied together. The footstep count outlives a plain Clear, which is how a later
 * Start knows that steps were already heard.
 */
#include "hom/audio/hom_ambient_sfx.h"

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/presentation/sound_data.h"

namespace hom {
namespace {

// "name[condition]": the name before the first "[", the condition up to "]".
HOMAmbientSFX::SFX_ENTRY SplitEntry(const std::string& text)
{
    const size_t open = text.find('[');
    if (open == std::string::npos)
        return {text, ""};
    const size_t close = text.find(']', open + 1);
    // "owl[night]x" has its brackets at 3 and 9, so 9 - 3 - 1 = 5 characters, "night", are taken
    // and the x is dropped; without a "]" the condition runs to the end of the text.
    const size_t length = close == std::string::npos ? std::string::npos : close - open - 1;
    return {text.substr(0, open), text.substr(open + 1, length)};
}

} // namespace

HOMAmbientSFX::HOMAmbientSFX(HOMAudioManager& audio)
    : audio_(audio)
{
}

// Virtual calls made during destruction reach this class's own Stop, which uses audio_, so the
// manager must outlive this object.
HOMAmbientSFX::~HOMAmbientSFX() { Clear(true); }

void HOMAmbientSFX::Start(const std::string& name, bool fadeLoop)
{
    stopped = false;
    Clear(false);
    record_ = AmbientData::Get().Find(name);
    if (record_) {
        if (record_->intervalMin <= record_->intervalMax)
            RestartRandomTimer();
        const int32_t count = record_->footstepC;
        // A single step needs no interval, because it is played right here; a series is timed by
        // Tick and needs a positive one.
        if (!record_->footstep.empty() && (count == 1 || (count > 0 && record_->footstepInterval > 0.0f))) {
            footstepTimer_.Start(record_->footstepInterval);
            if (AmbientData::Get().TakeFootstepSuppression()) {
                footstepsPlayed_ = count;
            } else if (footstepsPlayed_ == 0) {
                footstepTimer_.remaining = -1.0f;
                // No overlay can silence the room's sounds yet: a single
                // footstep is heard as the room appears.
                if (count == 1)
                    PlayFootstep();
            }
        }
    }
    if (fadeLoop) {
        if (!record_ || record_->ambientLoop.empty()) {
            audio_.FadeOutAmbient("", kLoopFadeOut);
        } else if (!audio_.FindAmbientFade(record_->ambientLoop, true)) {
            // The same loop in the next room keeps playing.
            audio_.FadeOutAmbient("", kLoopFadeOut);
            audio_.FadeInAmbient(record_->ambientLoop, kLoopFadeIn);
        }
    }
    Refresh();
}

void HOMAmbientSFX::Stop()
{
    // The row stays set, so Tick goes on playing until the stopped flag is set or Clear runs.
    if (!record_)
        return;
    for (const std::string& text : record_->effects) {
        const std::string name = SplitEntry(text).name;
        if (!name.empty())
            audio_.StopSound(name);
    }
    audio_.StopSound(record_->footstep);
    if (!record_->ambientLoop.empty())
        audio_.FadeOutAmbient(record_->ambientLoop, kLoopFadeOut);
}

void HOMAmbientSFX::Tick(float dt)
{
    if (!record_ || stopped)
        return;
    // The timer stands still while no sound qualifies, and the check also keeps the modulo below
    // from dividing by zero.
    if (!candidates_.empty()) {
        randomTimer_.Advance(dt);
        if (randomTimer_.IsExpired()) {
            const size_t pick = static_cast<size_t>(math::CrtRand()) % candidates_.size();
            audio_.PlaySoundAtVolume(candidates_[pick]->name, 1.0f);
            RestartRandomTimer();
        }
    }
    if (footstepsPlayed_ < record_->footstepC && !record_->footstep.empty() && record_->footstepInterval > 0.0f) {
        footstepTimer_.Advance(dt);
        if (footstepTimer_.IsExpired()) {
            PlayFootstep();
            footstepTimer_.Restart();
        }
    }
}

void HOMAmbientSFX::Refresh()
{
    candidates_.clear();
    if (!record_)
        return;
    // Entries are parsed once per row and kept, so later calls only test the conditions again.
    if (!record_->effects.empty() && entries_.empty())
        Parse();
    // Without a profile no condition can be asked: nothing plays.
    const KeywordTest* holds = GetKeywordTest();
    if (!holds)
        return;
    for (const auto& entry : entries_)
        if (entry->condition.empty() || (*holds)(entry->condition))
            candidates_.push_back(entry.get());
}

void HOMAmbientSFX::Parse()
{
    if (!record_)
        return;
    for (const std::string& text : record_->effects)
        if (!text.empty())
            entries_.push_back(std::make_unique<SFX_ENTRY>(SplitEntry(text)));
}

void HOMAmbientSFX::Clear(bool full)
{
    if (full) {
        // Stop reads the row, so it has to run before record_ is cleared.
        Stop();
        footstepsPlayed_ = 0;
        stopped = false;
    }
    entries_.clear();
    candidates_.clear();
    record_ = nullptr;
}

void HOMAmbientSFX::MarkFootstepsDone()
{
    // Reaching the row's full count makes Tick's comparison fail, so no further step plays.
    if (record_)
        footstepsPlayed_ = record_->footstepC;
}

bool HOMAmbientSFX::UpdatesParent() const { return record_ && record_->updateParent; }

void HOMAmbientSFX::PlayFootstep()
{
    audio_.PlaySoundAtVolume(record_->footstep, 1.0f);
    ++footstepsPlayed_;
}

void HOMAmbientSFX::RestartRandomTimer()
{
    randomTimer_.Start(math::Random::Instance().RangeFloat(record_->intervalMin, record_->intervalMax));
}

} // namespace hom
