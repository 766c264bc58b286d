#pragma once
// The untyped tables behind the num containers store values as void*; values
// may point to const objects, which the tables only hold and hand back.

namespace num {

template <typename T> void* EraseValue(T* value)
{
    return const_cast<void*>(static_cast<const void*>(value));
}

} // namespace num
