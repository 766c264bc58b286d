#include "platform/d3dx9/result_codes.h"

namespace d3dx9 {

const char* ResultName(Result r)
{
    switch (r) {
    case Result::Ok: return "D3D_OK";
    case Result::DeviceLost: return "D3DERR_DEVICELOST";
    case Result::DeviceNotReset: return "D3DERR_DEVICENOTRESET";
    case Result::InvalidCall: return "D3DERR_INVALIDCALL";
    case Result::NotAvailable: return "D3DERR_NOTAVAILABLE";
    case Result::OutOfVideoMemory: return "D3DERR_OUTOFVIDEOMEMORY";
    case Result::OutOfMemory: return "E_OUTOFMEMORY";
    case Result::DriverInternalError: return "D3DERR_DRIVERINTERNALERROR";
    case Result::InvalidData: return "D3DXERR_INVALIDDATA";
    case Result::CannotWriteFile: return "E_FAIL";
    }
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
    return Result::InvalidCall;
}

} // namespace d3dx9
