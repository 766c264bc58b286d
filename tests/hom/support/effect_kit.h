#pragma once
// Effects as the effect manager of the room presentation will make them,
// for the items that show one: each writes down what it is told in one
// journal, lasts the seconds set for its name (unlimited by default) and
// then reports itself finished. The maker is installed while it lives,
// and fires the overlay news a test hands it.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "hom/items/kinds/item_effect_links.h"

namespace effectkit {

using Lines = std::vector<std::string>;

class TestEffect : public hom::ItemEffect {
public:
    explicit TestEffect(Lines* journal) : journal_(journal) {}
    ~TestEffect() override { Note("deleted"); }
    void Start() override { Note("start"); }
    void Stop() override { Note("stop"); }
    void Restart() override { Note("restart"); }
    void Expire() override
    {
        Note("expire");
        stopping = true;
    }
    void Finish() override { Note("finish"); }
    bool IsStopping() const override { return stopping; }
    void Tick(float dt) override
    {
        ++ticks;
        age += dt;
        if (duration > 0.0f && age >= duration)
            finished = true;
    }
    void Render(const math::Vec2&, float) override { ++draws; }

    int ticks = 0;
    int draws = 0;
    float age = 0.0f;
    bool stopping = false;

private:
    void Note(const char* what) { journal_->push_back(name + " " + what); }
    Lines* journal_;
};

class TestEffects : public hom::ItemEffectLinks {
public:
    TestEffects() { Install(this); }
    ~TestEffects() override { Install(nullptr); }
    TestEffects(const TestEffects&) = delete;
    TestEffects& operator=(const TestEffects&) = delete;

    // None for a name listed in unknown.
    hom::ItemEffect* CreateEffect(const std::string& spec, const math::Vec2& position, const math::Vec2& size,
                                  int32_t, hom::HOMItem* item) override
    {
        if (unknown.count(spec))
            return nullptr;
        last = new TestEffect(&journal);
        last->name = spec;
        last->position = position;
        last->size = size;
        last->followedItem = item;
        const auto found = seconds.find(spec);
        last->duration = found == seconds.end() ? 0.0f : found->second;
        journal.push_back(spec + " made");
        return last;
    }
    num::NotifyEvent<int32_t>* OverlayShownEvent() override { return &overlays; }
    void ShowOverlay(int32_t kind) { overlays.Notify(&kind); }

    std::map<std::string, float> seconds;
    std::set<std::string> unknown;
    Lines journal;
    TestEffect* last = nullptr;
    num::NotifyEvent<int32_t> overlays;
};

} // namespace effectkit
