#pragma once
// Gives a variable a value for the length of a scope and puts the old value
// back when the scope ends, on every way out.

namespace util {

template <typename T> class ScopedRestore {
public:
    explicit ScopedRestore(T& value) : value_(value), saved_(value) {}
    ScopedRestore(T& value, const T& temporary) : value_(value), saved_(value) { value_ = temporary; }
    ~ScopedRestore() { value_ = saved_; }
    ScopedRestore(const ScopedRestore&) = delete;
    ScopedRestore& operator=(const ScopedRestore&) = delete;

private:
    T& value_;
    T saved_;
};

} // namespace util
