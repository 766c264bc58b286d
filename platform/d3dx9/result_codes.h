#pragma once
// Results of the texture utilities: the device's own results plus the
// failures of reading and writing image files, with the conventional names
// the renderer writes into its log lines.
#include <cstdint>

#include "platform/d3d9/types.h"

namespace d3dx9 {

enum class Result : int32_t {
    Ok = 0,
    // Results that come from the device.
    DeviceLost,
    DeviceNotReset,
    InvalidCall,          // bad argument
    NotAvailable,         // a valid file in a form or size we do not take
    OutOfVideoMemory,
    OutOfMemory,
    DriverInternalError,
    // Results of the utilities themselves.
    InvalidData,          // not an image file, or a damaged one
    CannotWriteFile,      // the encoder or the file system refused
};

inline bool Succeeded(Result r) { return r == Result::Ok; }
inline bool Failed(Result r) { return r != Result::Ok; }

// "D3D_OK", "D3DXERR_INVALIDDATA", ...; "no error" for a value outside the list.
const char* ResultName(Result r);

// The same failure in this library's terms.
Result FromDevice(d3d9::Result r);

} // namespace d3dx9
