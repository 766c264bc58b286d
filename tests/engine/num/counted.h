#pragma once
// A value that reports its own destruction, for the owning-container tests.
// Deleted through a base pointer, the derived destructor still runs.

namespace numtest {

struct Counted {
    explicit Counted(int* deaths) : deaths_(deaths) {}
    virtual ~Counted() = default;
    int* deaths_;
};

struct CountedDerived : Counted {
    using Counted::Counted;
    ~CountedDerived() override { ++*deaths_; }
};

} // namespace numtest
