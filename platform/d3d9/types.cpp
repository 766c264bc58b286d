#include "platform/d3d9/types.h"

namespace d3d9 {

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
    }
    return "no error";
}

uint32_t VertexStride(uint32_t fvf)
{
    const bool xyz = fvf & kFvfXyz;
    const bool rhw = fvf & kFvfXyzRhw;
    if (xyz == rhw)
        return 0;
    uint32_t stride = xyz ? 12 : 16;
    if (fvf & kFvfDiffuse)
        stride += 4;
    if (fvf & kFvfTex2)
        stride += 16;
    else if (fvf & kFvfTex1)
        stride += 8;
    return stride;
}

} // namespace d3d9
