#pragma once
// Reference counting shared by every object of the drawing device: a new
// object starts with one reference, AddRef adds one, Release gives one back
// and deletes the object when none is left. Counts are atomic, so resources
// may be released on any thread.
#include <atomic>
#include <cstdint>
#include <utility>

namespace d3d9 {

class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    uint32_t AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
    uint32_t Release()
    {
        uint32_t left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    std::atomic<uint32_t> refs_{1};
};

// Holds one reference and gives it back when it goes; for code that keeps a
// resource for a scope. Get() leaves the count alone; Out() receives a new
// reference from a Create or Get call, dropping the one held before.
template <class T>
class Ref {
public:
    Ref() = default;
    explicit Ref(T* adopt) : p_(adopt) {}
    Ref(const Ref& o) : p_(o.p_) { if (p_) p_->AddRef(); }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref o) { std::swap(p_, o.p_); return *this; }
    ~Ref() { Reset(); }

    void Reset() { if (p_) std::exchange(p_, nullptr)->Release(); }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    T** Out() { Reset(); return &p_; }

private:
    T* p_ = nullptr;
};

} // namespace d3d9
