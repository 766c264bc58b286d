#pragma once
// Observer lists: subscribers register a callback and are called, in
// ascending order of their address, when the event fires. Changes made while
// the event fires are applied once it has fired; a subscriber removed
// meanwhile is not called again.
#include <cstdint>
#include <vector>

#include "engine/num/named_tset.h"

namespace num {

// The untyped subscriptions shared by NotifyEvent and NotifyEventEx.
class NotifyEventBase {
public:
    // Callbacks are stored type-erased; the typed events cast them back.
    using Function = void (*)();

    struct NOTIFY_DATA {
        Function callback;   // plain: (source, subscriber, user)
        Function exCallback; // extended: (source, second object, subscriber, user)
        void* subscriber;
        void* user;
    };

    NotifyEventBase(const NotifyEventBase&) = delete;
    NotifyEventBase& operator=(const NotifyEventBase&) = delete;
    virtual ~NotifyEventBase() = default;

    void Unsubscribe(void* subscriber);
    // Every subscriber, and every subscription queued while firing, as if
    // each unsubscribed.
    void UnsubscribeAll();

protected:
    using Invoker = void (*)(const NOTIFY_DATA& data, void* source, void* second);

    NotifyEventBase() = default;

    // Stores (or queues, while firing) the callback of one form. An existing
    // record takes the callback and the user value and keeps the callback of
    // the other form, so a subscriber may hold both; the extended one is then
    // the one called.
    void SubscribeRecord(void* subscriber, Function callback, bool extended, void* user);
    void Fire(Invoker invoker, void* source, void* second);

private:
    struct Firing;

    static void Call(NOTIFY_DATA* data, void* firing);

    NamedTSet<int64_t, NOTIFY_DATA*> subscriptions_{true};
    std::vector<NOTIFY_DATA> queuedSubscriptions_;
    std::vector<int64_t> queuedRemovals_;
    // A depth rather than a flag: a callback may fire the event again, and the
    // queues wait until the outermost firing is over.
    int32_t firing_ = 0;
};

template <typename T> class NotifyEvent : public NotifyEventBase {
public:
    using Callback = void (*)(T* source, void* subscriber, void* user);

    // A null callback unsubscribes.
    void Subscribe(void* subscriber, Callback callback, void* user)
    {
        if (!callback)
            Unsubscribe(subscriber);
        else
            SubscribeRecord(subscriber, reinterpret_cast<Function>(callback), false, user);
    }
    void Notify(T* source) { Fire(&Invoke, source, nullptr); }

private:
    static void Invoke(const NOTIFY_DATA& data, void* source, void*)
    {
        reinterpret_cast<Callback>(data.callback)(static_cast<T*>(source), data.subscriber, data.user);
    }
};

// An event that also passes a second object; a subscriber takes the plain
// form, the extended form or both. A null callback is stored like any other
// (it empties that form's callback); a record with neither is passed over.
template <typename T, typename U> class NotifyEventEx : public NotifyEventBase {
public:
    using Callback = void (*)(T* source, void* subscriber, void* user);
    using ExCallback = void (*)(T* source, U* second, void* subscriber, void* user);

    void Subscribe(void* subscriber, Callback callback, void* user)
    {
        SubscribeRecord(subscriber, reinterpret_cast<Function>(callback), false, user);
    }
    void SubscribeEx(void* subscriber, ExCallback callback, void* user)
    {
        SubscribeRecord(subscriber, reinterpret_cast<Function>(callback), true, user);
    }
    void Notify(T* source, U* second) { Fire(&Invoke, source, second); }

private:
    static void Invoke(const NOTIFY_DATA& data, void* source, void* second)
    {
        if (data.exCallback)
            reinterpret_cast<ExCallback>(data.exCallback)(static_cast<T*>(source), static_cast<U*>(second),
                                                          data.subscriber, data.user);
        else if (data.callback)
            reinterpret_cast<Callback>(data.callback)(static_cast<T*>(source), data.subscriber, data.user);
    }
};

} // namespace num
