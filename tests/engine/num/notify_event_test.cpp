/*
 * Checks in which order events call their subscribers, and what a change made inside a callback
 * does to the firing under way and to the next one. Callbacks write one line per call into a
 * journal that is cleared before each top-level firing, so a test compares whole call sequences.
 * Most tests fire twice: the first result shows what the running firing still did, the second what
 * the queued changes left behind. The later half repeats this for an event with two callback
 * forms, one of which also receives a second argument.
 */
#include "engine/num/notify_event.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// User data is a tag written into the journal.
void* Tag(const char* text)
{
    // The cast only satisfies the void* parameter; the callbacks turn it back into const char* and
    // just read it. The tags are string literals, so the pointer stays valid however long the
    // event keeps it.
    return const_cast<char*>(text);
}

struct Source {
    int id = 0;
};

// A subscriber that records its calls into a shared journal and may act on
// the event from inside its callback. Subscribers live in one array, so
// their addresses (and thus their call order) ascend with the index.
struct Subscriber {
    std::string name;
    // Not owned. It has to be set before the first call, because Record follows it without a
    // check.
    std::vector<std::string>* journal = nullptr;
    // Runs after the call has been journalled; when empty, the subscriber only records.
    std::function<void()> onCall;
};

struct Fixture : ::testing::Test {
    Fixture()
    {
        // Index 2 becomes "c". The address of journal can be taken although it is declared after
        // subs, since all members exist once the constructor body runs.
        for (int i = 0; i < 4; ++i)
            subs[i] = {std::string(1, static_cast<char>('a' + i)), &journal, {}};
    }

    static void Record(Source* source, void* subscriber, void* user)
    {
        // The event hands back the address given to Subscribe as void*, so this cast is valid only
        // if a Subscriber was subscribed.
        auto* s = static_cast<Subscriber*>(subscriber);
        // Subscriber b, source 7 and user text "z" give "b:7:z".
        s->journal->push_back(s->name + ":" + std::to_string(source->id) + ":" + static_cast<const char*>(user));
        // The action comes after the journal entry, so whatever a nested firing writes stands
        // behind the call that caused it.
        if (s->onCall)
            s->onCall();
    }

    std::vector<std::string> Fire(int id)
    {
        // Clearing here means a callback must nest through event.Notify and not through Fire,
        // which would wipe the entries of the outer firing.
        journal.clear();
        Source source{id};
        event.Notify(&source);
        return journal;
    }

    num::NotifyEvent<Source> event;
    Subscriber subs[4];
    std::vector<std::string> journal;
};

using NotifyEvent = Fixture;

TEST_F(NotifyEvent, CallsSubscribersInAddressOrder)
{
    // Subscribed as c, a, b but called as a, b, c; each user text stays with its own subscriber,
    // so "x" still goes to c.
    event.Subscribe(&subs[2], &Record, Tag("x"));
    event.Subscribe(&subs[0], &Record, Tag("y"));
    event.Subscribe(&subs[1], &Record, Tag("z"));
    EXPECT_EQ(Fire(7), (std::vector<std::string>{"a:7:y", "b:7:z", "c:7:x"}));
}

TEST_F(NotifyEvent, SecondSubscriptionReplacesTheFirst)
{
    event.Subscribe(&subs[0], &Record, Tag("old"));
    // The subscriber's address is the key: a second subscription adds no second call, and its user
    // text takes the place of the first.
    event.Subscribe(&subs[0], &Record, Tag("new"));
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:new"}));
}

TEST_F(NotifyEvent, NullCallbackAndUnsubscribeRemove)
{
    event.Subscribe(&subs[0], &Record, Tag(""));
    event.Subscribe(&subs[1], &Record, Tag(""));
    // In this event a null callback has the same effect as Unsubscribe. The two-form event treats
    // it differently, as its own tests show.
    event.Subscribe(&subs[0], nullptr, nullptr);
    event.Unsubscribe(&subs[1]);
    event.Unsubscribe(&subs[2]); // never subscribed
    EXPECT_TRUE(Fire(1).empty());
}

TEST_F(NotifyEvent, SubscriberRemovedWhileFiringIsNotCalledLater)
{
    for (Subscriber& s : subs)
        event.Subscribe(&s, &Record, Tag(""));
    // b drops c (still to come) and a (already called); its owner may free c
    // right away, so c must not be called in this firing.
    subs[1].onCall = [&] {
        event.Unsubscribe(&subs[2]);
        event.Unsubscribe(&subs[0]);
    };
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:", "b:1:", "d:1:"}));
    // The action is taken away so that the second firing shows only what the first one left.
    subs[1].onCall = nullptr;
    EXPECT_EQ(Fire(2), (std::vector<std::string>{"b:2:", "d:2:"}));
}

TEST_F(NotifyEvent, SubscriberRemovingItselfFinishesItsCall)
{
    event.Subscribe(&subs[0], &Record, Tag(""));
    event.Subscribe(&subs[1], &Record, Tag(""));
    subs[0].onCall = [&] {
        // The callback goes on after removing its own subscriber. That works because the running
        // function lives in subs[0], which the fixture owns and the removal does not destroy.
        event.Unsubscribe(&subs[0]);
        journal.push_back("a done");
    };
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:", "a done", "b:1:"}));
    EXPECT_EQ(Fire(2), (std::vector<std::string>{"b:2:"}));
}

TEST_F(NotifyEvent, SubscriptionMadeWhileFiringStartsWithTheNextFiring)
{
    event.Subscribe(&subs[0], &Record, Tag(""));
    subs[0].onCall = [&] {
        // d lies behind a in call order, so a subscription that took effect at once would already
        // show up as "d:1:late" in this firing.
        event.Subscribe(&subs[3], &Record, Tag("late"));
        // Replacing the user text is held back as well: a is called once in this firing and gets
        // "changed" only in the next.
        event.Subscribe(&subs[0], &Record, Tag("changed"));
    };
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:"}));
    subs[0].onCall = nullptr;
    EXPECT_EQ(Fire(2), (std::vector<std::string>{"a:2:changed", "d:2:late"}));
}

TEST_F(NotifyEvent, SubscribeAndUnsubscribeWhileFiringEndsUnsubscribed)
{
    event.Subscribe(&subs[0], &Record, Tag(""));
    event.Subscribe(&subs[1], &Record, Tag(""));
    subs[0].onCall = [&] {
        // c is added and then removed, b removed and then added. Both end up out, so within one
        // firing a removal wins whichever comes first.
        event.Subscribe(&subs[2], &Record, Tag(""));
        event.Unsubscribe(&subs[2]);
        event.Unsubscribe(&subs[1]);
        event.Subscribe(&subs[1], &Record, Tag(""));
    };
    // b is missing already here: its removal silences it at once, while subscribing it again does
    // not bring it back.
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:"}));
    subs[0].onCall = nullptr;
    EXPECT_EQ(Fire(2), (std::vector<std::string>{"a:2:"}));
}

TEST_F(NotifyEvent, UnsubscribeAllSilencesEveryoneAtOnceEvenWhileFiring)
{
    for (int i = 0; i < 3; ++i)
        event.Subscribe(&subs[i], &Record, Tag(""));
    // b drops everyone, as an owner that stops its source from a callback:
    // c is not called, and d, subscribed by a just before, never joins.
    subs[0].onCall = [&] { event.Subscribe(&subs[3], &Record, Tag("")); };
    // By now a has queued d, so this call has to discard pending subscriptions as well as existing
    // ones.
    subs[1].onCall = [&] { event.UnsubscribeAll(); };
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:", "b:1:"}));
    EXPECT_TRUE(Fire(2).empty());
    // Once the firing is over, a subscriber that was dropped can come back; the removal leaves no
    // lasting bar.
    event.Subscribe(&subs[2], &Record, Tag("again"));
    EXPECT_EQ(Fire(3), (std::vector<std::string>{"c:3:again"}));
    event.UnsubscribeAll();
    EXPECT_TRUE(Fire(4).empty());
}

TEST_F(NotifyEvent, NestedFiringDefersChangesToTheOutermost)
{
    event.Subscribe(&subs[0], &Record, Tag(""));
    event.Subscribe(&subs[1], &Record, Tag(""));
    event.Subscribe(&subs[2], &Record, Tag(""));
    int depth = 0;
    subs[0].onCall = [&] {
        // The outer call sees 0 and goes on, the inner one sees 1 and returns. Without this guard
        // a would notify itself without end.
        if (depth++ > 0)
            return;
        // The id 2 tells the inner firing's entries from those of the outer firing, which has id
        // 1.
        Source inner{2};
        event.Notify(&inner);
        // Made after the inner firing, still inside the outer one.
        event.Subscribe(&subs[3], &Record, Tag(""));
    };
    // Runs in both firings, so the second time it removes a subscriber that is already gone.
    subs[1].onCall = [&] { event.Unsubscribe(&subs[2]); };
    // a:1 starts the inner firing, which writes a:2 and b:2; there b drops c, so neither firing
    // reaches it. The outer firing then goes on with b:1 and leaves out d, which was subscribed
    // while it ran.
    EXPECT_EQ(Fire(1), (std::vector<std::string>{"a:1:", "a:2:", "b:2:", "b:1:"}));
    subs[0].onCall = nullptr;
    subs[1].onCall = nullptr;
    EXPECT_EQ(Fire(3), (std::vector<std::string>{"a:3:", "b:3:", "d:3:"}));
}

// The second argument that only the extended callback form receives.
struct Second {
    const char* tag;
};

// Adds the two-form event to the subscribers and journal of the base fixture. Both forms write
// into the same journal, so the order across forms can be seen.
struct ExFixture : Fixture {
    // Puts the second argument's tag between id and user text: "a:1:s:u" has four parts where
    // Record writes three, so an entry shows which form was called.
    static void Full(Source* source, Second* second, void* subscriber, void* user)
    {
        auto* s = static_cast<Subscriber*>(subscriber);
        s->journal->push_back(s->name + ":" + std::to_string(source->id) + ":" + second->tag + ":" +
                              static_cast<const char*>(user));
        if (s->onCall)
            s->onCall();
    }

    std::vector<std::string> FireEx(int id, const char* tag)
    {
        journal.clear();
        Source source{id};
        Second second{tag};
        // Notifies ex; the inherited Fire notifies the base fixture's event, which has no
        // subscribers in these tests.
        ex.Notify(&source, &second);
        return journal;
    }

    num::NotifyEventEx<Source, Second> ex;
};

using NotifyEventEx = ExFixture;

TEST_F(NotifyEventEx, EachSubscriberGetsTheFormItChose)
{
    ex.SubscribeEx(&subs[0], &Full, Tag("u"));
    ex.Subscribe(&subs[1], &Record, Tag("v"));
    ex.Subscribe(&subs[2], nullptr, nullptr); // kept, never called
    EXPECT_EQ(FireEx(1, "s"), (std::vector<std::string>{"a:1:s:u", "b:1:v"}));
}

// Subscribers here are plain numbers, never dereferenced: the event orders
// them by value. Each call is written as form:subscriber:user[:second].
struct ExKit {
    // The callbacks are static and the subscriber is just a number, so the source is their only
    // way to the journal.
    struct Src {
        ExKit* kit;
    };

    static void* S(intptr_t value) { return reinterpret_cast<void*>(value); }
    static void Plain(Src* source, void* subscriber, void* user) { source->kit->Note("plain", subscriber, user, ""); }
    static void Extended(Src* source, Second* second, void* subscriber, void* user)
    {
        source->kit->Note("ex", subscriber, user, std::string(":") + second->tag);
    }

    void Note(const std::string& form, void* subscriber, void* user, const std::string& second)
    {
        // Subscriber 100 with user text "b" gives "plain:100:b", or "ex:100:b:1" when the second
        // argument's tag is "1".
        journal.push_back(form + ":" + std::to_string(reinterpret_cast<intptr_t>(subscriber)) + ":" +
                          static_cast<const char*>(user) + second);
        if (during && !ranDuring) {
            // Set before the call, so that a notification started from within the action could not
            // run it again.
            ranDuring = true;
            during(*this);
        }
    }

    std::vector<std::string> Fire(const char* tag)
    {
        journal.clear();
        Src source{this};
        Second second{tag};
        event.Notify(&source, &second);
        return journal;
    }

    num::NotifyEventEx<Src, Second> event;
    std::vector<std::string> journal;
    // Run once, from the first callback of the first notification.
    std::function<void(ExKit&)> during;
    // Nothing resets this, so a kit serves one case only.
    bool ranDuring = false;
};

TEST(NotifyEventExSubscriptions, WhatEachSequenceOfSubscriptionsLeaves)
{
    using K = ExKit;
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        std::function<void(K&)> before;
        // A null entry becomes an empty function, which Note skips.
        std::function<void(K&)> during;
        // The journals expected from the notifications tagged "1" and "2".
        Lines first, second;
    };
    const Case cases[] = {
        {"the same subscriber twice, plain",
         [](K& k) {
             k.event.Subscribe(K::S(100), &K::Plain, Tag("a"));
             k.event.Subscribe(K::S(100), &K::Plain, Tag("b"));
         },
         nullptr, {"plain:100:b"}, {"plain:100:b"}},
        {"the same subscriber twice, extended",
         [](K& k) {
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("a"));
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("b"));
         },
         nullptr, {"ex:100:b:1"}, {"ex:100:b:2"}},
        {"plain then extended: both kept, the extended called with the later data",
         [](K& k) {
             k.event.Subscribe(K::S(100), &K::Plain, Tag("a"));
             // A subscriber has one user value for both forms. "b" replaces "a", and the extended
             // form is the one called when both are set.
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("b"));
         },
         nullptr, {"ex:100:b:1"}, {"ex:100:b:2"}},
        {"extended then plain: both kept, the extended called with the later data",
         [](K& k) {
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("a"));
             // The plain subscription does not displace the extended callback, yet its user text
             // "b" is what that callback now receives.
             k.event.Subscribe(K::S(100), &K::Plain, Tag("b"));
         },
         nullptr, {"ex:100:b:1"}, {"ex:100:b:2"}},
        {"an empty extended callback empties only that form",
         [](K& k) {
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("a"));
             k.event.Subscribe(K::S(100), &K::Plain, Tag("b"));
             // Only the extended callback goes, so the plain one takes over. The user text is
             // still stored, which is why the plain call gets "c" and not "b".
             k.event.SubscribeEx(K::S(100), nullptr, Tag("c"));
         },
         nullptr, {"plain:100:c"}, {"plain:100:c"}},
        {"subscribing inside a callback counts from the next notification",
         [](K& k) { k.event.Subscribe(K::S(100), &K::Plain, Tag("a")); },
         [](K& k) {
             k.event.Subscribe(K::S(200), &K::Plain, Tag("late"));
             // Subscriber 100 then has both forms, so the second notification calls the extended
             // one with "changed".
             k.event.SubscribeEx(K::S(100), &K::Extended, Tag("changed"));
             // An empty callback queued meanwhile is dropped.
             k.event.Subscribe(K::S(100), nullptr, Tag("dropped"));
         },
         {"plain:100:a"}, {"ex:100:changed:2", "plain:200:late"}},
        {"subscribe and removal in one notification end unsubscribed, in either order",
         [](K& k) {
             k.event.Subscribe(K::S(100), &K::Plain, Tag("a"));
             k.event.Subscribe(K::S(200), &K::Plain, Tag("b"));
         },
         [](K& k) {
             // 200 is removed and comes back in the other form, 300 is added and removed. The
             // removal wins for both, whatever the form of the subscription.
             k.event.Unsubscribe(K::S(200));
             k.event.SubscribeEx(K::S(200), &K::Extended, Tag("again"));
             k.event.SubscribeEx(K::S(300), &K::Extended, Tag("new"));
             k.event.Unsubscribe(K::S(300));
         },
         {"plain:100:a"}, {"plain:100:a"}},
        {"subscribers 300, 100, 200 are called as 100, 200, 300",
         [](K& k) {
             k.event.Subscribe(K::S(300), &K::Plain, Tag("c"));
             k.event.Subscribe(K::S(100), &K::Plain, Tag("a"));
             k.event.SubscribeEx(K::S(200), &K::Extended, Tag("b"));
         },
         nullptr, {"plain:100:a", "ex:200:b:1", "plain:300:c"}, {"plain:100:a", "ex:200:b:2", "plain:300:c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh kit for each case, so that neither subscriptions nor ranDuring carry over.
        K kit;
        c.before(kit);
        kit.during = c.during;
        EXPECT_EQ(kit.Fire("1"), c.first);
        EXPECT_EQ(kit.Fire("2"), c.second);
    }
}

TEST_F(NotifyEventEx, QueuedChangesKeepTheirForm)
{
    ex.Subscribe(&subs[0], &Record, Tag(""));
    ex.SubscribeEx(&subs[1], &Full, Tag(""));
    ex.Subscribe(&subs[2], &Record, Tag(""));
    subs[0].onCall = [&] {
        // a asks for the other form while its plain call is running, so this firing still shows
        // "a:1:" without a tag.
        ex.SubscribeEx(&subs[0], &Full, Tag("full"));
        ex.Subscribe(&subs[3], &Record, Tag("late"));
        ex.Unsubscribe(&subs[1]);
    };
    EXPECT_EQ(FireEx(1, "s"), (std::vector<std::string>{"a:1:", "c:1:"}));
    subs[0].onCall = nullptr;
    // Each queued subscription arrives in the form it was made with: a now writes the tag "t", d
    // does not.
    EXPECT_EQ(FireEx(2, "t"), (std::vector<std::string>{"a:2:t:full", "c:2:", "d:2:late"}));
}

} // namespace
