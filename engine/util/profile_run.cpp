/*
 * Times named stamps within runs and logs the results. BeginRun adds an instance to a run and
 * makes that run current; StartStamp and EndStamp then work on the current run's newest instance,
 * and Report walks everything gathered. A stamp is either timed by itself or is the sum of its
 * sub-stamps, and whichever StartStamp call creates it settles which. Each group also keeps its
 * stamp names in order of first use, which sets the order of the report.
 */
#include "engine/util/profile_run.h"

#include <algorithm>

#include "engine/util/clock.h"
#include "engine/util/log.h"

namespace util {

namespace {

constexpr const char* kSource = "profile_run";
constexpr int kAssertStartNoInstance = 51;
constexpr int kAssertStampNoGroup = 66;
constexpr int kAssertSubStampNoGroup = 79;
constexpr int kAssertEndNoInstance = 97;

// Stamp times are clock readings at float precision.
double Now() { return static_cast<double>(GetTimeSecondsF()); }

// Written under the line number each inconsistency has always been logged
// with, so that log readers can tell them apart.
void Assert(int line) { LogEntry(MSG_FATAL, kSource, line) << "--- PROGRAMMER ASSERT!!! ---"; }

// A start of zero or more counts as started, and an elapsed time of exactly -1.0 counts as not
// ended, while 0.0 counts as ended.
bool Started(double start) { return start >= 0.0; }
bool Ended(double elapsed) { return elapsed > -1.0; }

void ReportTime(const std::string& indent, const std::string& name, double elapsed)
{
    if (Ended(elapsed))
        LOG_MSG(MSG_COMMENT, kSource) << indent << name << ": " << elapsed << " s";
    else
        LOG_MSG(MSG_COMMENT, kSource) << indent << name << ": not ended";
}

} // namespace

RunProfileManager& RunProfileManager::Instance()
{
    static RunProfileManager manager;
    return manager;
}

RunProfileManager::RunProfileManager() = default;

RunProfileManager::RunData* RunProfileManager::BeginRun(const std::string& groupName, const std::string& runName)
{
    RunGroup* group = groups_.Find(groupName);
    if (!group) {
        group = new RunGroup;
        group->name = groupName;
        groups_.Add(groupName, group);
    }
    RunData* run = group->runs.Find(runName);
    if (!run) {
        run = new RunData;
        run->name = runName;
        group->runs.Add(runName, run);
    }
    // Beginning a run under a name already used adds another instance, so earlier timings stay for
    // the report.
    auto instance = std::make_unique<RunInstance>();
    // RecordStampName finds the group again through this name.
    instance->groupName = group->name;
    run->instances.push_back(std::move(instance));
    current_ = run;
    return run;
}

RunProfileManager::RunInstance* RunProfileManager::CurrentInstance(int assertLine) const
{
    // With no run begun, stamps are ignored silently; a current run without instances is an
    // inconsistency and is logged.
    if (!current_)
        return nullptr;
    if (current_->instances.empty()) {
        Assert(assertLine);
        return nullptr;
    }
    return current_->instances.back().get();
}

bool RunProfileManager::RecordStampName(const RunInstance& instance, const std::string& stamp, int assertLine)
{
    RunGroup* group = groups_.Find(instance.groupName);
    if (!group) {
        Assert(assertLine);
        return false;
    }
    // Names compare exactly here, case included.
    if (std::find(group->stampNames.begin(), group->stampNames.end(), stamp) == group->stampNames.end())
        group->stampNames.push_back(stamp);
    return true;
}

void RunProfileManager::StartStamp(const std::string& stamp, const std::string& sub)
{
    RunInstance* instance = CurrentInstance(kAssertStartNoInstance);
    if (!instance)
        return;
    StampData* s = instance->stamps.Find(stamp);
    if (sub.empty()) {
        // Starting a stamp again within an instance changes nothing: the first start time stands.
        if (s)
            return;
        s = new StampData;
        s->name = stamp;
        instance->stamps.Add(stamp, s);
        // The clock is read after the insertion, so the time spent creating the stamp is not
        // counted.
        s->start = Now();
        RecordStampName(*instance, stamp, kAssertStampNoGroup);
        return;
    }
    // A stamp timed by itself takes no sub-stamps.
    if (s && Started(s->start))
        return;
    if (!s) {
        s = new StampData;
        s->name = stamp;
        // The sum of sub-stamps starts from zero, so this stamp already counts as ended, and the
        // report shows 0 s for it if no sub-stamp ever ends.
        s->elapsed = 0.0;
        instance->stamps.Add(stamp, s);
        if (!RecordStampName(*instance, stamp, kAssertSubStampNoGroup))
            return;
    }
    // A sub-stamp is timed once per instance; starting it again, even after its end, is ignored.
    if (s->subStamps.Find(sub))
        return;
    auto* subStamp = new SubStampData;
    subStamp->name = sub;
    subStamp->start = Now();
    s->subStamps.Add(sub, subStamp);
}

void RunProfileManager::EndStamp(const std::string& stamp, const std::string& sub)
{
    RunInstance* instance = CurrentInstance(kAssertEndNoInstance);
    if (!instance)
        return;
    StampData* s = instance->stamps.Find(stamp);
    if (!s)
        return;
    if (sub.empty()) {
        // A stamp with sub-stamps has no end of its own, as its time is their sum.
        if (s->subStamps.Count() > 0)
            return;
        // A second end is ignored, so the first measured time stays.
        if (Started(s->start) && !Ended(s->elapsed))
            s->elapsed = Now() - s->start;
        return;
    }
    SubStampData* subStamp = s->subStamps.Find(sub);
    if (!subStamp || !Started(subStamp->start) || Ended(subStamp->elapsed))
        return;
    subStamp->elapsed = Now() - subStamp->start;
    // Sub-stamps of 0.5 s and 0.25 s give the stamp 0.75 s. Time between them is left out, and
    // time in which they overlap counts twice.
    s->elapsed += subStamp->elapsed;
}

void RunProfileManager::Report() const
{
    for (auto groupItem : groups_) {
        const RunGroup& group = *groupItem.value;
        LOG_MSG(MSG_COMMENT, kSource) << "Run group " << group.name;
        for (auto runItem : group.runs) {
            const RunData& run = *runItem.value;
            for (size_t i = 0; i < run.instances.size(); ++i) {
                LOG_MSG(MSG_COMMENT, kSource) << "  " << run.name << " #" << uint64_t(i + 1);
                const RunInstance& instance = *run.instances[i];
                // Going by the group's names gives all instances the same stamp order, whichever
                // stamps each one used; names this instance never started are skipped.
                for (const std::string& name : group.stampNames) {
                    const StampData* s = instance.stamps.Find(name);
                    if (!s)
                        continue;
                    ReportTime("    ", name, s->elapsed);
                    for (auto subItem : s->subStamps)
                        ReportTime("      ", subItem.value->name, subItem.value->elapsed);
                }
            }
        }
    }
}

} // namespace util
