#pragma once
// What the runner and step tests share: tutorial data from Lua text, the
// test conditions "test_on[name]" (true while the name is switched on,
// every test counted) and the action "test_act", a journal of the four
// tutorial notices, the progress listener's calls and the runner's hooks,
// and a runner that notes its hooks there. Everything it registers or
// reads is put back when it goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/tutorial/tutorial.h"
#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/tutorial/tutorial_notify.h"
#include "engine/util/log.h"
#include "tests/support/memory_script_source.h"

namespace tutorialtest {

// The journal lines: "started a", "ended", "begun a", "fired a", "progress a"
// or "progress -", "act <data> <target>", and the runner's hooks as
// "accepted", "declined", "step a", "finished a", "interrupt a".
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> lines;
    return lines;
}

inline std::set<std::string>& SwitchedOn()
{
    static std::set<std::string> names;
    return names;
}

// How often each name was tested.
inline std::map<std::string, int>& Checks()
{
    static std::map<std::string, int> counts;
    return counts;
}

inline std::string NameOf(const tutorial::TutorialInfo* record) { return record ? record->Name : "-"; }

class RecordingTutorial : public tutorial::Tutorial {
public:
    using Tutorial::Tutorial;
    void OnAccepted() override { Journal().push_back("accepted"); }
    void Decline() override
    {
        Journal().push_back("declined");
        Tutorial::Decline();
    }
    void OnEventStarted(tutorial::TutorialEvent* step) override
    {
        Journal().push_back("step " + NameOf(step->GetInfo()));
    }
    void OnEventFinished(tutorial::TutorialEvent* step) override
    {
        Journal().push_back("finished " + NameOf(step->GetInfo()));
    }
    void OnInterruptStarted(tutorial::TutorialEvent* step) override
    {
        Journal().push_back("interrupt " + NameOf(step->GetInfo()));
    }
};

class RecordingListener : public tutorial::TutorialSaveData {
public:
    void OnProgress(tutorial::Tutorial*, tutorial::TutorialEvent* step) override
    {
        Journal().push_back("progress " + (step ? step->GetInfo()->Name : std::string("-")));
    }
};

class TutorialRig {
public:
    explicit TutorialRig(testkit::MemoryScriptSource& files) : files_(files)
    {
        tutorial::TutorialConditionTester::Get().Register("test_on", &On, true);
        tutorial::TutorialActionHandler::Get().Register("test_act", &Act, true);
        tutorial::TutorialNotifyEvent* events = tutorial::GetNotifyEvents();
        for (int notice = 0; notice < tutorial::kTutorialNoticeCount; ++notice)
            events[notice].SubscribeEx(this, &Heard, reinterpret_cast<void*>(static_cast<intptr_t>(notice)));
    }
    ~TutorialRig()
    {
        for (int notice = 0; notice < tutorial::kTutorialNoticeCount; ++notice)
            tutorial::GetNotifyEvents()[notice].Unsubscribe(this);
        tutorial::TutorialConditionTester::Get().Register("test_on", nullptr, true);
        tutorial::TutorialActionHandler::Get().Register("test_act", nullptr, true);
        Journal().clear();
        SwitchedOn().clear();
        Checks().clear();
        files_.Put(tutorial::TutorialData::kFile, "Tutorial = {}");
        tutorial::TutorialData::Get().Reload();
        util::Log::Instance().Close();
    }

    // The records of the tutorial data, as Lua table entries.
    void Use(const std::string& entries)
    {
        files_.Put(tutorial::TutorialData::kFile, "Tutorial = { " + entries + " }");
        EXPECT_TRUE(tutorial::TutorialData::Get().Reload());
    }
    // The journal so far, emptied.
    static std::vector<std::string> Take() { return std::exchange(Journal(), {}); }

private:
    static bool On(const std::string& name, tutorial::TutorialEvent*)
    {
        ++Checks()[name];
        return SwitchedOn().count(name) > 0;
    }
    static void Act(const std::string& data, const std::string& target, tutorial::TutorialEvent*)
    {
        Journal().push_back("act " + data + " " + target);
    }
    static void Heard(tutorial::Tutorial*, tutorial::TutorialInfo* record, void*, void* user)
    {
        static const char* const kWords[] = {"started ", "ended", "begun ", "fired "};
        const auto notice = static_cast<int>(reinterpret_cast<intptr_t>(user));
        Journal().push_back(notice == tutorial::kTutorialEnded ? "ended" : kWords[notice] + NameOf(record));
    }

    testkit::MemoryScriptSource& files_;
};

} // namespace tutorialtest
