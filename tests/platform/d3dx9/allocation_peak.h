#pragma once
// The most memory the program held through operator new at any moment
// while a measurement ran, above what it held at the start: how much a
// call took at its peak. This test program replaces operator new and
// delete to count. One measurement at a time.
#include <cstddef>

namespace d3dx9_test {

class AllocationPeak {
public:
    AllocationPeak();
    size_t Bytes() const;

private:
    size_t start_;
};

} // namespace d3dx9_test
