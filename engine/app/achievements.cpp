// The achievement logic: events, the trigger cascade, the timers, the
// notification queue, the progress text and the save section.
#include "engine/app/achievements.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/audio_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/rms/game_rms.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/value_parsers.h"

namespace {

bool SameName(int32_t hash, const std::string& name) { return hash == util::HashName(name); }

template <typename List> bool Mentions(const List& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return SameName(entry.hash, name); });
}

// In the order of the stores array in DumpKeywords, which picks its banner by position.
constexpr const char* kDumpBanners[] = {
    "========================== ACHIEVEMENT KEYWORDS ===========================",
    "========================== ACHIEVEMENT COUNTERS ===========================",
    "=========================== ACHIEVEMENT TIMERS ============================",
    "======================= ACHIEVEMENT INACTIVE TIMERS =======================",
    "========================== ACHIEVEMENTS TRIGGERED =========================",
    "======================= HIDDEN ACHIEVEMENTS TRIGGERED =====================",
};

} // namespace

Achievements::Achievements(const GameRMS& store, AchievementData* table, AchievementTriggerData* triggerTable)
    : keywords(true, store), counters(true, store), timers(true, store), stoppedTimers(true, store),
      triggered(true, store), hiddenTriggered(true, store), table_(table), triggerTable_(triggerTable)
{
}

Achievements::~Achievements() = default;

// A null table is resolved at each use and not in the constructor, so the shared file is read only
// once something asks for it.
AchievementData& Achievements::Table() const { return table_ ? *table_ : AchievementData::Get(); }

AchievementTriggerData& Achievements::TriggerTable() const
{
    return triggerTable_ ? *triggerTable_ : AchievementTriggerData::Get();
}

// --- Stores ------------------------------------------------------------------------------------

int32_t Achievements::Level(const Keywords& store, const std::string& name, bool inProfile)
{
    // The two flags are opposites, so a name is looked up either in the profile or outside it,
    // never in both.
    return store.GetLevel(name, inProfile, !inProfile);
}

void Achievements::Store(Keywords& store, const std::string& name, int32_t value, bool inProfile)
{
    // False replaces the value; CountTimerSecond passes true to add to it.
    store.Set(name, value, inProfile, false);
}

// A name counts as earned if either store holds at least the level. While disabled, even stored
// achievements read as not earned.
bool Achievements::IsTriggered(const std::string& name, int32_t level) const
{
    if (disabled)
        return false;
    return Level(triggered, name, TriggeredInProfile()) >= level ||
           Level(hiddenTriggered, name, HiddenInProfile()) >= level;
}

int32_t Achievements::GetCounter(const std::string& name) const { return Level(counters, name, KeywordsInProfile()); }

bool Achievements::TestKeyword(const std::string& name, int32_t count) const
{
    const bool inProfile = KeywordsInProfile();
    return keywords.IsAtLeast(name, count, inProfile, !inProfile);
}

float Achievements::GetTimerValue(const std::string& name) const
{
    const bool inProfile = KeywordsInProfile();
    if (const Keywords::KEYWORD_DATA* running = timers.Find(name, inProfile))
        return static_cast<float>(running->level);
    if (const Keywords::KEYWORD_DATA* stopped = stoppedTimers.Find(name, inProfile))
        return static_cast<float>(stopped->level);
    return 0.0f;
}

// A value of 0 or less counts as no timer, which works because StartTimer begins at 1. The value
// is written even when the answer is false.
bool Achievements::TimerExists(const std::string& name, int32_t& value) const
{
    const bool inProfile = KeywordsInProfile();
    value = Level(timers, name, inProfile);
    if (value <= 0)
        value = Level(stoppedTimers, name, inProfile);
    return value > 0;
}

void Achievements::SetProfileMode(bool on)
{
    profileMode = on;
    SetTriggeredPerProfile(on);
}

// --- Events ------------------------------------------------------------------------------------

void Achievements::SetKeyword(const std::string& name)
{
    if (disabled)
        return;
    // Stored first, because the rules read the store when they are evaluated next.
    Store(keywords, name, 1, KeywordsInProfile());
    EvaluateKeywordMentions(name);
}

void Achievements::DropKeyword(const std::string& name)
{
    if (disabled)
        return;
    const bool inProfile = KeywordsInProfile();
    keywords.Remove(name, inProfile, !inProfile);
    EvaluateKeywordMentions(name);
}

void Achievements::SetCounter(const std::string& name, int32_t value)
{
    if (disabled)
        return;
    Store(counters, name, value, KeywordsInProfile());
    EvaluateCounterMentions(name, GetCounter(name));
}

void Achievements::IncCounter(const std::string& name)
{
    if (!disabled)
        SetCounter(name, GetCounter(name) + 1);
}

void Achievements::DecCounter(const std::string& name)
{
    if (!disabled)
        SetCounter(name, std::max(GetCounter(name) - 1, 0));
}

// A name moves between the running and the stopped store. A stopped timer at 40 resumes at 40, or
// at 1 with restart; a running one goes on untouched unless restart puts it back to 1.
void Achievements::StartTimer(const std::string& name, bool restart)
{
    if (disabled)
        return;
    const bool inProfile = KeywordsInProfile();
    if (const Keywords::KEYWORD_DATA* stopped = stoppedTimers.Find(name, inProfile)) {
        // Copied before Remove, which ends the entry the pointer refers to.
        const int32_t value = restart ? 1 : stopped->level;
        stoppedTimers.Remove(name, inProfile, !inProfile);
        Store(timers, name, value, inProfile);
        return;
    }
    if (restart || !timers.Find(name, inProfile))
        Store(timers, name, 1, inProfile);
}

// Only a running timer is affected: with discard its value is lost, otherwise it waits in the
// stopped store for StartTimer. A value stopped earlier survives a discard.
void Achievements::StopTimer(const std::string& name, bool discard)
{
    if (disabled)
        return;
    const bool inProfile = KeywordsInProfile();
    const Keywords::KEYWORD_DATA* running = timers.Find(name, inProfile);
    if (!running)
        return;
    const int32_t value = running->level;
    timers.Remove(name, inProfile, !inProfile);
    if (!discard)
        Store(stoppedTimers, name, value, inProfile);
}

void Achievements::ForceAllTriggers()
{
    if (disabled)
        return;
    const AchievementTriggerData& table = TriggerTable();
    for (int32_t i = 0; i < table.Count(); ++i) {
        const AchievementTriggerInfo& trigger = *table.GetAt(i);
        for (const util::HashedName& keyword : trigger.keywordsSet)
            SetKeyword(keyword.name);
        for (const util::HashedName& keyword : trigger.keywordsClear)
            DropKeyword(keyword.name);
        for (const auto* list : {&trigger.countersAbove, &trigger.countersBelow})
            for (const util::NamedIndex& counter : *list)
                SetCounter(counter.name, counter.index + 1);
        for (const auto* list : {&trigger.timersAbove, &trigger.timersBelow})
            for (const util::NamedIndex& timer : *list) {
                // StartTimer takes the name out of the stopped store; Store then overwrites its 1.
                // Neither evaluates rules, so a rule that waits on the timer alone is tested only
                // from CountTimerSecond.
                StartTimer(timer.name, true);
                Store(timers, timer.name, timer.index + 1, KeywordsInProfile());
            }
    }
}

// --- The trigger cascade -----------------------------------------------------------------------

template <typename Condition> void Achievements::EvaluateWhere(const Condition& mentions)
{
    // Runs in file order. EvaluateTrigger can start this loop again for another name before the
    // outer pass goes on, so the trigger table must not be reloaded during a cascade: its records
    // are still in use.
    const AchievementTriggerData& table = TriggerTable();
    for (int32_t i = 0; i < table.Count(); ++i)
        if (const AchievementTriggerInfo* trigger = table.GetAt(i); mentions(*trigger))
            EvaluateTrigger(*trigger);
}

// This only narrows the search to rules that name the keyword; EvaluateTrigger then checks all
// their conditions.
void Achievements::EvaluateKeywordMentions(const std::string& name)
{
    EvaluateWhere([&](const AchievementTriggerInfo& trigger) {
        return Mentions(trigger.keywordsSet, name) || Mentions(trigger.keywordsClear, name);
    });
}

// Bounds are inclusive, as in EvaluateTrigger: at value 10 a rule with an above entry of 10 is
// evaluated, at 9 it is not; a below entry of 3 passes at 3 and fails at 4.
void Achievements::EvaluateCounterMentions(const std::string& name, int32_t value)
{
    EvaluateWhere([&](const AchievementTriggerInfo& trigger) {
        const auto above = [&](const util::NamedIndex& e) { return SameName(e.hash, name) && e.index <= value; };
        const auto below = [&](const util::NamedIndex& e) { return SameName(e.hash, name) && e.index >= value; };
        return std::any_of(trigger.countersAbove.begin(), trigger.countersAbove.end(), above) ||
               std::any_of(trigger.countersBelow.begin(), trigger.countersBelow.end(), below);
    });
}

// Bounds are strict here, unlike the counters': an above entry of 30 is met at 31 and not at 30,
// and a below entry of 30 at 29 and not at 30. Keep both in step with EvaluateTrigger.
void Achievements::EvaluateTimerMentions(const std::string& name, int32_t value)
{
    EvaluateWhere([&](const AchievementTriggerInfo& trigger) {
        const auto above = [&](const util::NamedIndex& e) { return SameName(e.hash, name) && e.index < value; };
        const auto below = [&](const util::NamedIndex& e) { return SameName(e.hash, name) && e.index > value; };
        return std::any_of(trigger.timersAbove.begin(), trigger.timersAbove.end(), above) ||
               std::any_of(trigger.timersBelow.begin(), trigger.timersBelow.end(), below);
    });
}

void Achievements::EvaluateAchievementMentions(const std::string& name)
{
    EvaluateWhere([&](const AchievementTriggerInfo& trigger) { return Mentions(trigger.achievements, name); });
}

void Achievements::EvaluateTrigger(const AchievementTriggerInfo& trigger)
{
    const int32_t level = trigger.key.index;
    // A level already stored is not awarded again, so a cascade that comes back to such a rule
    // stops here.
    if (IsTriggered(trigger.key.name, level))
        return;
    for (const util::NamedIndex& required : trigger.achievements)
        if (!IsTriggered(required.name, level))
            return;
    for (const util::NamedIndex& counter : trigger.countersAbove)
        if (GetCounter(counter.name) < counter.index)
            return;
    for (const util::NamedIndex& counter : trigger.countersBelow)
        if (GetCounter(counter.name) > counter.index)
            return;
    // A stopped timer counts with the value it kept. A timer never started fails both lists, so
    // "below 30" means started and under 30.
    int32_t value = 0;
    for (const util::NamedIndex& timer : trigger.timersAbove)
        if (!TimerExists(timer.name, value) || value <= timer.index)
            return;
    for (const util::NamedIndex& timer : trigger.timersBelow)
        if (!TimerExists(timer.name, value) || value >= timer.index)
            return;
    for (const util::HashedName& keyword : trigger.keywordsClear)
        if (TestKeyword(keyword.name))
            return;
    for (const util::HashedName& keyword : trigger.keywordsSet)
        if (!TestKeyword(keyword.name))
            return;

    // The achievements table decides the kind: a name it holds is unlocked at the rule's level,
    // while a name known only to the triggers goes to the hidden store.
    if (AchievementInfo* achievement = Table().Find(trigger.key.name))
        Unlock(achievement, level);
    else
        UnlockHidden(trigger.key.name);
    // These come after the award, because each change starts the cascade again and may reach rules
    // that require this achievement.
    for (const util::HashedName& counter : trigger.countersToIncrease)
        IncCounter(counter.name);
    for (const util::HashedName& counter : trigger.countersToDecrease)
        DecCounter(counter.name);
    for (const util::HashedName& keyword : trigger.keywordsToSet)
        SetKeyword(keyword.name);
}

void Achievements::Unlock(AchievementInfo* achievement, int32_t level)
{
    if (!achievement)
        return;
    if (notificationsOn) {
        pendingNotifications.push_back(achievement);
        // Ascending, and ShowNextNotification takes from the back: priorities 1, 5 and 3 become 1,
        // 3, 5 and show as 5, 3, 1. Among equals the latest is shown first.
        std::stable_sort(pendingNotifications.begin(), pendingNotifications.end(), &AchievementInfo::ComesBefore);
    }
    // Stored before observers and dependent rules run, so that IsTriggered already answers true
    // for them.
    Store(triggered, achievement->key.name, level, TriggeredInProfile());
    unlocked.Notify(achievement);
    EvaluateAchievementMentions(achievement->key.name);
}

// Nothing is queued and no observer is told, but rules that require the name are still evaluated.
void Achievements::UnlockHidden(const std::string& name)
{
    Store(hiddenTriggered, name, 1, HiddenInProfile());
    EvaluateAchievementMentions(name);
}

// --- Frames and notifications ------------------------------------------------------------------

void Achievements::Tick(float seconds)
{
    if (disabled)
        return;
    if (!popup && notificationsOn)
        CreatePopup();
    timerAccumulator += seconds;
    // At most one second is counted per call and the rest is carried over: 0.7 and 0.7 make 1.4,
    // which counts one second and leaves 0.4, while a 3-second frame is worked off over the
    // following ticks.
    if (timerAccumulator > 1.0f) {
        timerAccumulator -= 1.0f;
        CountTimerSecond();
    }
    // After the timers, so an achievement a timer has just awarded can show in the same frame.
    if (!IsNotificationBlocked() && !suspended && CanShowNotification())
        ShowNextNotification();
}

void Achievements::CountTimerSecond()
{
    // Names first: the cascade may start and stop timers.
    std::vector<std::string> running;
    for (uint32_t i = 0; i < timers.GetProfileCount(); ++i)
        running.push_back(timers.GetProfileEntry(i)->name);
    for (const std::string& name : running) {
        // Adds 1 and returns the new total, so a timer at 30 is evaluated with 31.
        const int32_t value = timers.Set(name, 1, true, true);
        EvaluateTimerMentions(name, value);
    }
}

void Achievements::ShowNextNotification()
{
    if (disabled || pendingNotifications.empty() || !popup || popup->IsVisible())
        return;
    AchievementInfo* next = pendingNotifications.back();
    pendingNotifications.pop_back();
    if (!next->sound.empty() && audio::AudioManager::Exists())
        audio::AudioManager::Get().PlaySound(next->sound, false);
    FillPopup(next);
    ShowPopup();
    shown.Notify(next);
}

// --- Levels and progress -----------------------------------------------------------------------

int32_t Achievements::GetTriggeredLevel(const AchievementInfo* achievement, std::string* suffix)
{
    // Reads the store directly, so unlike IsTriggered it still gives the level while the
    // achievements are disabled.
    const int32_t level = achievement ? Level(triggered, achievement->key.name, TriggeredInProfile()) : 0;
    if (suffix)
        GetLevelSuffix(*suffix, level, achievement);
    return level;
}

void Achievements::GetLevelSuffix(std::string& text, int32_t level, const AchievementInfo* /*achievement*/)
{
    text = level < 2 ? std::string() : "_" + std::to_string(level);
}

bool Achievements::IsVisible(const AchievementInfo* achievement)
{
    if (!achievement)
        return false;
    return !achievement->hidden || IsTriggered(achievement->key.name, 1);
}

// Gathers the counters of all the rules for this achievement. With rules wanting gems[10] and
// gems[50] and the counter at 20, the sum is 20 and the largest target 50: the fraction is 0.4,
// and the text "20/50 " in single mode or, unclamped, "20/10 20/50 " otherwise.
void Achievements::GetProgressText(std::string& text, const AchievementInfo* achievement, float* fraction)
{
    text.clear();
    int32_t sum = 0;
    int32_t largestTarget = 0;
    std::vector<int32_t> counted; // hashes of the counters in the sum
    const AchievementTriggerData& table = TriggerTable();
    for (int32_t i = 0; achievement && i < table.Count(); ++i) {
        const AchievementTriggerInfo& trigger = *table.GetAt(i);
        if (trigger.key.hash != achievement->key.hash)
            continue;
        for (const util::NamedIndex& entry : trigger.countersAbove) {
            const int32_t current = GetCounter(entry.name);
            if (std::find(counted.begin(), counted.end(), entry.hash) == counted.end()) {
                counted.push_back(entry.hash);
                sum += current;
            }
            largestTarget = std::max(largestTarget, entry.index);
            if (!UsesSingleProgressText() && entry.index > 0) {
                std::string piece;
                FormatProgress(piece, achievement, &trigger, current, entry.index, true);
                text += piece;
            }
        }
    }
    if (UsesSingleProgressText())
        FormatProgress(text, achievement, nullptr, sum, largestTarget, false);
    if (!fraction)
        return;
    // A fraction of -1 tells FillRow there is nothing to measure, as with a null achievement or
    // rules without counters. A positive sum over a target of 0 counts as complete.
    if (sum > 0 && sum >= largestTarget)
        *fraction = 1.0f;
    else if (largestTarget > 0)
        *fraction = static_cast<float>(sum) / static_cast<float>(largestTarget);
    else
        *fraction = -1.0f;
}

void Achievements::FormatProgress(std::string& text, const AchievementInfo* /*achievement*/,
                                  const AchievementTriggerInfo* /*trigger*/, int32_t current, int32_t target,
                                  bool /*perCounter*/)
{
    text.clear();
    if (target <= 0)
        return;
    // The target is above 0 here, which std::clamp needs for its bounds; 12 of 10 then reads
    // "10/10 ".
    if (ClampsProgress())
        current = std::clamp(current, 0, target);
    // Two 32-bit numbers take at most 11 characters each, so 25 with slash, space and terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%d/%d ", current, target);
    text = buffer;
}

// --- Save data and profiles --------------------------------------------------------------------

bool Achievements::SaveGlobal(util::AbstractFile& file)
{
    // The low byte carries the version, the rest the tag; ReadTag takes them apart with the same
    // mask.
    bool ok = util::WriteUInt32(file, kSaveTag | kSaveVersion);
    // LoadGlobal reads the stores back by position, so both lists must stay in one order. The
    // write stands before "&& ok" so that a failure does not skip the later stores.
    for (const Keywords* store : {&keywords, &counters, &timers, &triggered, &hiddenTriggered})
        ok = store->WriteGlobal(file) && ok;
    return util::WriteUInt32(file, kSaveEndMarker) && ok;
}

bool Achievements::SaveProfile(util::AbstractFile& file, int32_t index)
{
    bool ok = util::WriteUInt32(file, kSaveTag | kSaveVersion);
    for (const Keywords* store : {&keywords, &counters, &timers, &triggered, &hiddenTriggered})
        ok = store->WriteProfile(file, index) && ok;
    return util::WriteUInt32(file, kSaveEndMarker) && ok;
}

namespace {

bool ReadTag(vfs::FileData& buffer)
{
    uint32_t tag = 0;
    return util::ReadUInt32(buffer, tag) && (tag & ~0xFFu) == Achievements::kSaveTag &&
           (tag & 0xFFu) <= Achievements::kSaveVersion;
}

// A mismatch here tells that the reads went out of step with the data.
bool ReadEndMarker(vfs::FileData& buffer)
{
    uint32_t end = 0;
    return util::ReadUInt32(buffer, end) && end == Achievements::kSaveEndMarker;
}

} // namespace

bool Achievements::LoadGlobal(vfs::FileData& buffer)
{
    bool ok = ReadTag(buffer);
    // Reading goes on after a bad tag or a failed store, so a false answer does not mean the
    // stores are unchanged.
    for (Keywords* store : {&keywords, &counters, &timers, &triggered, &hiddenTriggered})
        ok = store->ReadGlobal(buffer) && ok;
    return ReadEndMarker(buffer) && ok;
}

bool Achievements::LoadProfile(vfs::FileData& buffer, int32_t index)
{
    bool ok = ReadTag(buffer);
    for (Keywords* store : {&keywords, &counters, &timers, &triggered, &hiddenTriggered})
        ok = store->ReadProfile(buffer, index) && ok;
    return ReadEndMarker(buffer) && ok;
}

void Achievements::ClearProfile(int32_t index)
{
    for (Keywords* store : {&keywords, &counters, &timers, &stoppedTimers, &triggered, &hiddenTriggered})
        store->ClearProfile(index, true);
    // The queue is not kept per profile, so the notifications of all profiles go with it.
    pendingNotifications.clear();
}

void Achievements::DeleteProfile(int32_t index)
{
    for (Keywords* store : {&keywords, &counters, &timers, &stoppedTimers, &triggered, &hiddenTriggered})
        store->DeleteProfile(index);
    pendingNotifications.clear();
}

void Achievements::ClearAll()
{
    for (Keywords* store : {&keywords, &counters, &timers, &stoppedTimers, &triggered, &hiddenTriggered})
        store->ClearAll(true);
}

void Achievements::DumpKeywords() const
{
    const Keywords* stores[] = {&keywords, &counters, &timers, &stoppedTimers, &triggered, &hiddenTriggered};
    for (size_t i = 0; i < std::size(stores); ++i) {
        LOG_MSG(util::MSG_COMMENT, "achievements") << kDumpBanners[i];
        stores[i]->Dump();
        LOG_MSG(util::MSG_COMMENT, "achievements") << std::string(75, '=');
    }
}
