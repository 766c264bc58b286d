/*
 * Names result codes, sizes vertices from their format flags and multiplies matrices; the
 * functions keep no state.
 */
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
    // Reached only by a value outside the enumeration.
    return "no error";
}

uint32_t VertexStride(uint32_t fvf)
{
    const bool xyz = fvf & kFvfXyz;
    const bool rhw = fvf & kFvfXyzRhw;
    // Equal means both position kinds or neither.
    if (xyz == rhw)
        return 0;
    uint32_t stride = xyz ? 12 : 16;
    if (fvf & kFvfDiffuse)
        stride += 4;
    // Tex2 is tested first, so it wins if both bits are set: 16 + 4 + 16 gives 36 bytes for
    // kFvfScreenVertex2.
    if (fvf & kFvfTex2)
        stride += 16;
    else if (fvf & kFvfTex1)
        stride += 8;
    return stride;
}

// out must be neither a nor b, since elements are written while both are still being read.
void Multiply(const Matrix& a, const Matrix& b, Matrix* out)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[i][k] * b.m[k][j];
            out->m[i][j] = sum;
        }
}

} // namespace d3d9
