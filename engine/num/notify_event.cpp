#include "engine/num/notify_event.h"

#include <cstddef>
#include <vector>

namespace num {

namespace {

int64_t KeyOf(const void* subscriber)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(subscriber));
}

} // namespace

struct NotifyEventBase::Firing {
    Invoker invoker;
    void* source;
    void* second;
};

void NotifyEventBase::SubscribeRecord(void* subscriber, Function callback, bool extended, void* user)
{
    const Function plain = extended ? nullptr : callback;
    const Function ex = extended ? callback : nullptr;
    if (firing_ > 0) {
        queuedSubscriptions_.push_back({plain, ex, subscriber, user});
        return;
    }
    if (NOTIFY_DATA* data = subscriptions_.Find(KeyOf(subscriber))) {
        (extended ? data->exCallback : data->callback) = callback;
        data->user = user;
        return;
    }
    subscriptions_.Insert(KeyOf(subscriber), new NOTIFY_DATA{plain, ex, subscriber, user});
}

void NotifyEventBase::Unsubscribe(void* subscriber)
{
    const int64_t key = KeyOf(subscriber);
    if (firing_ == 0) {
        subscriptions_.Remove(key);
        return;
    }
    // The record stays until the firing is over, but is silenced now: the
    // subscriber may be gone before its turn comes.
    if (NOTIFY_DATA* data = subscriptions_.Find(key)) {
        data->callback = nullptr;
        data->exCallback = nullptr;
    }
    queuedRemovals_.push_back(key);
}

void NotifyEventBase::UnsubscribeAll()
{
    std::vector<void*> subscribers;
    subscriptions_.ForEach(
        [](NOTIFY_DATA* data, void* list) { static_cast<std::vector<void*>*>(list)->push_back(data->subscriber); },
        &subscribers);
    queuedSubscriptions_.clear();
    for (void* subscriber : subscribers)
        Unsubscribe(subscriber);
}

void NotifyEventBase::Call(NOTIFY_DATA* data, void* firing)
{
    if (!data->callback && !data->exCallback)
        return;
    const auto* f = static_cast<const Firing*>(firing);
    f->invoker(*data, f->source, f->second);
}

void NotifyEventBase::Fire(Invoker invoker, void* source, void* second)
{
    Firing firing{invoker, source, second};
    ++firing_;
    subscriptions_.ForEach(&Call, &firing);
    if (--firing_ > 0)
        return;
    // Subscriptions first, in the order they were made (a queued record
    // holds the callback of one form; one with none is dropped), removals
    // last: a subscriber that did both while the event fired ends up
    // unsubscribed.
    for (size_t i = 0; i < queuedSubscriptions_.size(); ++i) {
        const NOTIFY_DATA data = queuedSubscriptions_[i];
        if (data.exCallback)
            SubscribeRecord(data.subscriber, data.exCallback, true, data.user);
        else if (data.callback)
            SubscribeRecord(data.subscriber, data.callback, false, data.user);
    }
    for (int64_t key : queuedRemovals_)
        subscriptions_.Remove(key);
    queuedSubscriptions_.clear();
    queuedRemovals_.clear();
}

} // namespace num
