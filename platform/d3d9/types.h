#pragma once
// Values and records of the drawing device: result codes, pixel formats,
// pools and usages, lock and clear flags, the fixed pipeline's state kinds
// and values, vertex formats, and the records that describe display modes,
// surfaces, buffers, adapters and present parameters.
//
// State kinds are scoped enums; state values are plain 32-bit enumerators so
// that they pass straight to SetRenderState and friends.
#include <cstdint>
#include <string>

namespace platform { class Window; }

namespace d3d9 {

enum class Result : int32_t {
    Ok = 0,
    DeviceLost,          // lost, and it cannot be reset yet
    DeviceNotReset,      // lost, and a Reset may bring it back now
    InvalidCall,         // bad argument, or not allowed in this state or thread
    NotAvailable,        // format, mode or feature not offered
    OutOfVideoMemory,
    OutOfMemory,
    DriverInternalError,
};

inline bool Succeeded(Result r) { return r == Result::Ok; }
inline bool Failed(Result r) { return r != Result::Ok; }

// The conventional error name of a result ("D3DERR_DEVICELOST", ...), for logs.
const char* ResultName(Result r);

enum class Format : uint32_t {
    Unknown = 0,
    A8R8G8B8,   // 32-bit, bytes B G R A in memory
    X8R8G8B8,   // 32-bit, the top byte unused (reads as opaque)
    R8G8B8,     // 24-bit, bytes B G R
    R5G6B5,
    X1R5G5B5,
    A1R5G5B5,
    A4R4G4B4,
    A8,         // alpha only; samples as (0, 0, 0, a)
    L8,         // luminance; samples as (l, l, l, 1)
    A8L8,       // luminance in the low byte, alpha in the high byte
    Dxt1,       // 4x4 blocks of 8 bytes
    Dxt3,       // 4x4 blocks of 16 bytes
    Dxt5,       // 4x4 blocks of 16 bytes
    D24S8,      // depth and stencil (the automatic depth-stencil buffer only)
    D16,
};

enum class Pool : uint32_t {
    Default,    // device memory; lockable unless it is a render target
    Managed,    // kept in system memory and copied to the device as needed
    SystemMem,  // system memory only: never bound, source and target of copies
};

// Usage flags of resources.
enum : uint32_t {
    kUsageRenderTarget = 1u << 0,
    kUsageDynamic = 1u << 1,
    kUsageDepthStencil = 1u << 2,
    kUsageWriteOnly = 1u << 3,
    kUsageSoftwareProcessing = 1u << 4,
};

// Lock flags.
enum : uint32_t {
    kLockReadOnly = 1u << 0,
    kLockDiscard = 1u << 1,
    kLockNoOverwrite = 1u << 2,
    kLockNoDirtyUpdate = 1u << 3,
};

// Clear flags.
enum : uint32_t {
    kClearTarget = 1u << 0,
    kClearZBuffer = 1u << 1,
    kClearStencil = 1u << 2,
};

// Device-creation flags.
enum : uint32_t {
    kCreateSoftwareVertexProcessing = 1u << 0,
    kCreateHardwareVertexProcessing = 1u << 1,
    kCreateMixedVertexProcessing = 1u << 2,
    kCreateMultithreaded = 1u << 3,
};

// Gamma-ramp flags.
enum : uint32_t {
    kGammaNoCalibration = 0,
    kGammaCalibrate = 1,
};

enum class DeviceType : uint32_t { Hardware, Reference };
enum class SwapEffect : uint32_t { Discard, Flip, Copy };
enum class PresentInterval : uint32_t { Default, One, Immediate };
enum class ResourceType : uint32_t { Surface, Texture, CubeTexture, VertexBuffer, IndexBuffer };
enum class CubeFace : uint32_t { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
enum class IndexFormat : uint32_t { Index16, Index32 };
enum class TextureFilterType : uint32_t { None, Point, Linear };

enum class PrimitiveType : uint32_t {
    PointList,
    LineList,
    LineStrip,
    TriangleList,
    TriangleStrip,
    TriangleFan,
};

// Flexible vertex formats: a position kind, an optional diffuse colour
// (32-bit 0xAARRGGBB) and zero, one or two pairs of texture coordinates, in
// this order in memory.
enum : uint32_t {
    kFvfXyz = 1u << 0,      // x, y, z: transformed by world, view and projection
    kFvfXyzRhw = 1u << 1,   // x, y in target pixels, z, 1/w: drawn as given
    kFvfDiffuse = 1u << 2,
    kFvfTex1 = 1u << 3,
    kFvfTex2 = 1u << 4,
    kFvfScreenVertex = kFvfXyzRhw | kFvfDiffuse | kFvfTex1,   // 28 bytes
    kFvfScreenVertex2 = kFvfXyzRhw | kFvfDiffuse | kFvfTex2,  // 36 bytes
    kFvfSceneVertex = kFvfXyz | kFvfDiffuse | kFvfTex1,       // 24 bytes
};

// Bytes per vertex of a format; 0 when it has no position or both kinds.
uint32_t VertexStride(uint32_t fvf);

enum class RenderState : uint32_t {
    ZEnable,
    ZWriteEnable,
    ZFunc,
    FillMode,
    CullMode,
    AlphaTestEnable,
    AlphaRef,
    AlphaFunc,
    AlphaBlendEnable,
    SrcBlend,
    DestBlend,
    BlendOp,
    StencilEnable,
    StencilFail,
    StencilZFail,
    StencilPass,
    StencilFunc,
    StencilRef,
    StencilMask,
    StencilWriteMask,
    ColorWriteEnable,   // bit 1 red, 2 green, 4 blue, 8 alpha
    ScissorTestEnable,
    TextureFactor,      // 0xAARRGGBB, the TFactor argument
    Lighting,
    FogEnable,
    Clipping,
    ClipPlaneEnable,
    VertexBlend,
    IndexedVertexBlendEnable,
    Wrap0,
    Wrap1,
    Wrap2,
    Wrap3,
    Count
};

// Comparison functions (ZFunc, AlphaFunc, StencilFunc), numbered from 1.
enum : uint32_t {
    kCmpNever = 1,
    kCmpLess,
    kCmpEqual,
    kCmpLessEqual,
    kCmpGreater,
    kCmpNotEqual,
    kCmpGreaterEqual,
    kCmpAlways,
};

// Blend factors (SrcBlend, DestBlend).
enum : uint32_t {
    kBlendZero = 1,
    kBlendOne,
    kBlendSrcColor,
    kBlendInvSrcColor,
    kBlendSrcAlpha,
    kBlendInvSrcAlpha,
    kBlendDestAlpha,
    kBlendInvDestAlpha,
    kBlendDestColor,
    kBlendInvDestColor,
    kBlendSrcAlphaSat,
};

// Blend operations (BlendOp).
enum : uint32_t {
    kBlendOpAdd = 1,
    kBlendOpSubtract,      // source - destination
    kBlendOpRevSubtract,   // destination - source
    kBlendOpMin,
    kBlendOpMax,
};

// Cull modes: which winding, as seen on the target, is dropped.
enum : uint32_t {
    kCullNone = 1,
    kCullClockwise,
    kCullCounterClockwise,
};

enum : uint32_t {
    kFillPoint = 1,
    kFillWireframe,
    kFillSolid,
};

enum : uint32_t {
    kStencilOpKeep = 1,
    kStencilOpZero,
    kStencilOpReplace,
    kStencilOpIncrSat,
    kStencilOpDecrSat,
    kStencilOpInvert,
    kStencilOpIncr,
    kStencilOpDecr,
};

enum : uint32_t {
    kColorWriteRed = 1,
    kColorWriteGreen = 2,
    kColorWriteBlue = 4,
    kColorWriteAlpha = 8,
};

enum class TextureStageState : uint32_t {
    ColorOp,
    ColorArg1,
    ColorArg2,
    AlphaOp,
    AlphaArg1,
    AlphaArg2,
    TexCoordIndex,
    TextureTransformFlags,
};

// Stage operations (ColorOp, AlphaOp).
enum : uint32_t {
    kTopDisable = 1,
    kTopSelectArg1,
    kTopSelectArg2,
    kTopModulate,
    kTopModulate2x,
    kTopModulate4x,
    kTopAdd,
    kTopAddSigned,
    kTopSubtract,          // arg1 - arg2
    kTopBlendDiffuseAlpha, // arg1 * diffuse.a + arg2 * (1 - diffuse.a)
    kTopBlendTextureAlpha,
    kTopBlendFactorAlpha,
    kTopBlendCurrentAlpha,
};

// Stage arguments, with two modifier bits.
enum : uint32_t {
    kTaDiffuse = 0,
    kTaCurrent = 1,      // the previous stage's result (diffuse at stage 0)
    kTaTexture = 2,      // the stage's texture; white when none is bound
    kTaTFactor = 3,
    kTaSpecular = 4,     // no vertex format carries it: black
    kTaComplement = 0x10,
    kTaAlphaReplicate = 0x20,
};

// TextureTransformFlags values.
enum : uint32_t {
    kTtfDisable = 0,
    kTtfCount2 = 2,      // (u, v, 1, 0) times the stage's texture matrix
};

enum class SamplerState : uint32_t {
    AddressU,
    AddressV,
    MagFilter,
    MinFilter,
    MipFilter,
};

enum : uint32_t {
    kAddressWrap = 1,
    kAddressMirror,
    kAddressClamp,
};

enum : uint32_t {
    kFilterNone = 0,
    kFilterPoint,
    kFilterLinear,
};

// Transform kinds: world, view, projection, then the texture matrices of
// stages 0 to 7 (Transform::Texture0 + n).
enum class Transform : uint32_t {
    World,
    View,
    Projection,
    Texture0,
};
inline Transform TextureTransform(uint32_t stage) { return static_cast<Transform>(3 + stage); }

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct LockedRect {
    int32_t pitch = 0;    // bytes from one row (of blocks, for DXT) to the next
    void* bits = nullptr;
};

struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

// Row-vector convention: a point p becomes p * m, translation in m[3][0..2].
struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
// out = a * b: a point goes through a, then b.
void Multiply(const Matrix& a, const Matrix& b, Matrix* out);

struct DisplayMode {
    uint32_t width = 0, height = 0;
    uint32_t refreshRate = 0;
    Format format = Format::Unknown;
};

struct PresentParameters {
    uint32_t backBufferWidth = 0;    // 0 in a window: the window's client size
    uint32_t backBufferHeight = 0;
    Format backBufferFormat = Format::X8R8G8B8;
    uint32_t backBufferCount = 1;
    SwapEffect swapEffect = SwapEffect::Discard;
    platform::Window* deviceWindow = nullptr;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    Format autoDepthStencilFormat = Format::D24S8;
    uint32_t flags = 0;
    uint32_t fullScreenRefreshRate = 0;
    PresentInterval presentationInterval = PresentInterval::Immediate;
};

struct SurfaceDesc {
    Format format = Format::Unknown;
    ResourceType type = ResourceType::Surface;
    uint32_t usage = 0;
    Pool pool = Pool::Default;
    uint32_t width = 0, height = 0;
};

struct VertexBufferDesc {
    uint32_t size = 0;
    uint32_t usage = 0;
    Pool pool = Pool::Default;
    uint32_t fvf = 0;
};

struct IndexBufferDesc {
    uint32_t size = 0;
    uint32_t usage = 0;
    Pool pool = Pool::Default;
    IndexFormat format = IndexFormat::Index16;
};

struct AdapterIdentifier {
    std::string driver;        // the GL version text
    std::string description;   // the GL renderer text
    std::string deviceName;    // the display's name
    uint32_t driverVersionHigh = 0;  // GL major << 16 | minor
    uint32_t driverVersionLow = 0;
    uint32_t vendorId = 0;     // not exposed by GL: 0
    uint32_t deviceId = 0;
};

struct Caps {
    bool hardwareTransformAndLight = true;
    bool hardwareRasterization = true;
    uint32_t vertexShaderMajor = 3, vertexShaderMinor = 0;
    uint32_t pixelShaderMajor = 3, pixelShaderMinor = 0;
    uint32_t maxTextureWidth = 0, maxTextureHeight = 0;
    uint32_t maxTextureAspectRatio = 0;
    bool textureAlpha = true;
    bool cubeMap = true;
    bool cubeMapPow2Only = false;
    bool mipMap = true;
    bool nonPow2Conditional = false;
    bool pow2Only = false;
    bool squareOnly = false;
    bool addressClamp = true;
    bool addressWrap = true;
    bool addressMirror = true;
    bool canCalibrateGamma = false;
    bool fullScreenGamma = true;
    bool managedResources = true;
    bool dynamicTextures = true;
    bool scissorTest = true;
    uint32_t maxSimultaneousTextures = 2;
};

struct GammaRamp {
    uint16_t red[256] = {};
    uint16_t green[256] = {};
    uint16_t blue[256] = {};
};

constexpr uint32_t MakeColour(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
{
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

} // namespace d3d9
