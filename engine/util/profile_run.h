#pragma once
// Named timing stamps inside runs. A run belongs to a run group and has
// instances (one per pass through what is measured); while a run is
// current, StartStamp and EndStamp time named stamps, or named sub-stamps
// of a stamp, in its last instance. Each stamp and sub-stamp is timed once
// per instance. With no current run, which is how the program starts, the
// stamp calls do nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace util {

class RunProfileManager {
public:
    // Times are engine clock readings in seconds; -1 means not yet.
    struct SubStampData {
        std::string name;
        double start = -1.0;
        double elapsed = -1.0;
    };
    struct StampData {
        std::string name;
        double start = -1.0;   // stays -1 in a stamp timed by its sub-stamps
        double elapsed = -1.0; // the sum of the sub-stamps' times in such a stamp
        num::NamedSet<SubStampData*> subStamps{true, true, false};
    };
    struct RunInstance {
        std::string groupName; // the run group it reports to
        num::NamedSet<StampData*> stamps{true, true, false};
    };
    struct RunData {
        std::string name;
        std::vector<std::unique_ptr<RunInstance>> instances; // the stamps go to the last
    };
    struct RunGroup {
        std::string name;
        num::NamedSet<RunData*> runs{true, true, false};
        // Every stamp started in the group's instances, in first-start order.
        std::vector<std::string> stampNames;
    };

    // The process's manager, built on first use with no current run.
    static RunProfileManager& Instance();

    // A manager of its own, with no groups and no current run.
    RunProfileManager();
    RunProfileManager(const RunProfileManager&) = delete;
    RunProfileManager& operator=(const RunProfileManager&) = delete;

    // Starts a new instance of the named run of the named group (both made
    // when absent) and makes the run current.
    RunData* BeginRun(const std::string& groupName, const std::string& runName);
    // Makes a run current; null stops stamping.
    void SetCurrentRun(RunData* run) { current_ = run; }
    RunData* CurrentRun() const { return current_; }

    // The run group of that name (case ignored), or null.
    RunGroup* FindGroup(const std::string& name) const { return groups_.Find(name); }
    const num::NamedSet<RunGroup*>& Groups() const { return groups_; }

    // An empty sub-stamp name addresses the stamp itself.
    void StartStamp(const std::string& stamp, const std::string& sub);
    void EndStamp(const std::string& stamp, const std::string& sub);

    // Writes every group's runs and their instances' stamp times to the log.
    void Report() const;

private:
    RunInstance* CurrentInstance(int assertLine) const;
    // Adds the stamp to the instance's group's stamp names; false, with a
    // programmer assertion under that line, when the group does not exist.
    bool RecordStampName(const RunInstance& instance, const std::string& stamp, int assertLine);

    num::NamedSet<RunGroup*> groups_{true, true, false};
    RunData* current_ = nullptr; // not owned
};

} // namespace util
