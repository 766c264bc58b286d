/*
 * Translates device results into this library's results, and results into log names. FromDevice
 * holds the mapping, and ResultName searches it backwards, so a new device result needs both a
 * case there and an entry in kDeviceResults.
 */
#include "platform/d3dx9/result_codes.h"

namespace d3dx9 {

namespace {

// The results that come from the device; their names are the device's own.
constexpr d3d9::Result kDeviceResults[] = {
    d3d9::Result::Ok,           d3d9::Result::DeviceLost,       d3d9::Result::DeviceNotReset,
    d3d9::Result::InvalidCall,  d3d9::Result::NotAvailable,     d3d9::Result::OutOfVideoMemory,
    d3d9::Result::OutOfMemory,  d3d9::Result::DriverInternalError,
};

} // namespace

const char* ResultName(Result r)
{
    switch (r) {
    case Result::InvalidData: return "D3DXERR_INVALIDDATA";
    case Result::CannotWriteFile: return "E_FAIL";
    default: break;
    }
    // For DeviceLost the first entry maps to Ok and is passed over, the second matches, and the
    // device's own name is returned.
    for (const d3d9::Result device : kDeviceResults)
        if (FromDevice(device) == r)
            return d3d9::ResultName(device);
    return "no error";
}

Result FromDevice(d3d9::Result r)
{
    switch (r) {
    case d3d9::Result::Ok: return Result::Ok;
    case d3d9::Result::DeviceLost: return Result::DeviceLost;
    case d3d9::Result::DeviceNotReset: return Result::DeviceNotReset;
    case d3d9::Result::InvalidCall: return Result::InvalidCall;
    case d3d9::Result::NotAvailable: return Result::NotAvailable;
    case d3d9::Result::OutOfVideoMemory: return Result::OutOfVideoMemory;
    case d3d9::Result::OutOfMemory: return Result::OutOfMemory;
    case d3d9::Result::DriverInternalError: return Result::DriverInternalError;
    }
    // Reached by a value without a case above, so an unknown device result still counts as a
    // failure.
    return Result::InvalidCall;
}

} // namespace d3dx9
