// Creating the Direct3D object and probing adapters, capabilities, the
// system and the display modes.
#include <algorithm>
#include <string>

#include "engine/dx9/dx9_device_math.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_host.h"
#include "engine/dx9/dx9_system_info.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "platform/d3d9/direct3d.h"
#include "platform/win32/message_box.h"
#include "platform/win32/sys_time.h"

namespace {

// Cards whose render targets draw wrongly; matched in lower case against
// the adapter description.
const char* const kRenderTargetBlockList[] = {"82810", "82815",  "82830",         "82845g", "82945g",
                                              "82852", "82855",  "82865g",        "quadro fx 540", "mx 440"};

// Passed to the host's AddVersionTag for each adapter whose description matches the block list.
constexpr int32_t kWeakCardVersionTag = 3;

#define PROBE_LOG(level) LOG_MSG((level), "dx9_graphics")

const char* YesNo(bool value)
{
    return value ? "Yes" : "No";
}

// Takes its argument by value, so the caller's string stays as it was and the result can be
// compared with the lower-case block list.
std::string Lower(std::string text)
{
    // Only A to Z are moved, by 32, so 'G' (71) becomes 'g' (103) whatever the locale. The
    // unsigned char parameter keeps bytes above 127 from turning negative in the comparison.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

bool ShaderAtLeast(uint32_t major, uint32_t minor, uint32_t wantMajor, uint32_t wantMinor)
{
    return major > wantMajor || (major == wantMajor && minor >= wantMinor);
}

// Bits per pixel and name of a display format; 32 and no name for others.
struct ModeFormat {
    uint32_t bits;
    const char* name;
};

// The bit count decides which resolution chooser EnumerateModes feeds. R8G8B8, which ProbeAdapters
// also enumerates, has no case here, so its modes are filed as 32 bits and logged with an empty
// name.
ModeFormat DescribeModeFormat(d3d9::Format format)
{
    switch (format) {
    case d3d9::Format::A8R8G8B8: return {32, "D3DFMT_A8R8G8B8"};
    case d3d9::Format::X8R8G8B8: return {32, "D3DFMT_X8R8G8B8"};
    case d3d9::Format::R5G6B5: return {16, "D3DFMT_R5G6B5"};
    case d3d9::Format::X1R5G5B5: return {16, "D3DFMT_X1R5G5B5"};
    case d3d9::Format::A1R5G5B5: return {16, "D3DFMT_A1R5G5B5"};
    default: return {32, ""};
    }
}

} // namespace

// Creates the Direct3D object and then lets ProbeAdapters fill in everything learned from it. The
// order is fixed, since the probe calls d3d without testing it. False means either that no object
// could be created or that no adapter gave its capabilities.
bool Dx9Graphics::InitAPI()
{
    PROBE_LOG(util::MSG_INIT) << "Initializing D3D9";
    d3d = d3d9::Ref<d3d9::Direct3D>(d3d9::Direct3D::Create());
    if (!d3d) {
        PROBE_LOG(util::MSG_FATAL) << "Unable to co-initialise D3D9.. ";
        PROBE_LOG(util::MSG_FATAL) << "Unable to start DX9.. .is it installed ?";
        return false;
    }
    PROBE_LOG(util::MSG_INIT) << "D3D9 COM Object created";
    if (!ProbeAdapters())
        return false;
    PROBE_LOG(util::MSG_INIT) << "D3D9 Initialized successfully";
    return true;
}

// Asks the current adapter first and adapter 1 second. The switch is made in the member itself,
// which is how ProbeAdapters notices that the fallback answered. Only when both queries fail does
// the player see a message box, and the result is false.
bool Dx9Graphics::ReadAdapterCaps(d3d9::Caps* caps)
{
    d3d9::Result result = d3d->GetDeviceCaps(adapter, d3d9::DeviceType::Hardware, caps);
    if (d3d9::Succeeded(result))
        return true;
    PROBE_LOG(util::MSG_ERROR) << "Unable to retrieve graphics card capabilities";
    PROBE_LOG(util::MSG_ERROR) << "DX Error: " << ErrorName(result);
    // If the adapter was 1 already, this repeats the same query, and a success then looks to the
    // caller like an ordinary first answer, because the number has not changed.
    adapter = 1;
    result = d3d->GetDeviceCaps(adapter, d3d9::DeviceType::Hardware, caps);
    if (d3d9::Succeeded(result))
        return true;
    PROBE_LOG(util::MSG_ERROR) << "Can't find a valid adaptor!";
    PROBE_LOG(util::MSG_ERROR) << "DX Error: " << ErrorName(result);
    platform::ShowMessageBox("Unable to create Game Window!", "There was an error creating the 3D window. Now exiting.",
                             platform::MessageBoxKind::Error, window);
    return false;
}

// Works in stages that build on each other: pick an adapter, read its capabilities, log the
// report, enumerate the display modes, then derive colour depth and texture limits from the
// results. It returns false only when ReadAdapterCaps fails.
bool Dx9Graphics::ProbeAdapters()
{
    Dx9Host& host = Dx9Host::Current();
    const uint32_t adapterCount = d3d->GetAdapterCount();
    PROBE_LOG(util::MSG_INIT) << "System has " << adapterCount << " devices";

    // A separate flag is needed because 0 is a valid adapter index and so can't stand for "none
    // found".
    bool halFound = false;
    uint32_t halAdapter = 0;
    for (uint32_t index = 0; index < adapterCount; ++index) {
        d3d9::AdapterIdentifier id;
        // An adapter that can't be identified is passed over completely: it is neither considered
        // for hardware support nor compared with the block list.
        if (d3d9::Failed(d3d->GetAdapterIdentifier(index, &id)))
            continue;
        PROBE_LOG(util::MSG_INIT) << " Adapter : " << index;
        PROBE_LOG(util::MSG_INIT) << " - Device Name\t\t: " << id.deviceName;
        PROBE_LOG(util::MSG_INIT) << " - Description\t\t: " << id.description;
        PROBE_LOG(util::MSG_INIT) << " - Driver\t\t\t: " << id.driver;
        PROBE_LOG(util::MSG_INIT) << " - Driver Version\t: [" << id.driverVersionHigh << "," << id.driverVersionLow
                                  << "]";
        PROBE_LOG(util::MSG_INIT) << " - Vendor Info\t\t: [" << id.vendorId << ", " << id.deviceId;
        // Asks for a hardware device with X8R8G8B8 as both display and back buffer format, in
        // windowed mode.
        if (d3d9::Succeeded(d3d->CheckDeviceType(index, d3d9::DeviceType::Hardware, d3d9::Format::X8R8G8B8,
                                                 d3d9::Format::X8R8G8B8, true))) {
            PROBE_LOG(util::MSG_INIT) << " - Device supports HAL";
            // The first suitable adapter wins. If 0 fails the check and 1 and 2 pass it,
            // halAdapter stays 1.
            if (!halFound) {
                halFound = true;
                halAdapter = index;
            }
        }
        // The list entries are lower case and find compares exactly, so the description has to be
        // lowered first. An entry may match anywhere inside the text.
        const std::string description = Lower(id.description);
        for (const char* blocked : kRenderTargetBlockList) {
            if (description.find(blocked) == std::string::npos)
                continue;
            // This happens for whichever adapter matches, whether or not it is the one chosen
            // after the loop.
            renderTargetsDisabled = true;
            host.AddVersionTag(kWeakCardVersionTag);
            PROBE_LOG(util::MSG_WARNING) << "Disabling render target for " << id.description;
            // One match settles it, so the tag and the warning come once per adapter even if
            // several entries fit.
            break;
        }
    }
    // Without a hardware adapter the member keeps the value it had before the probe.
    if (halFound)
        adapter = halAdapter;
    if (renderTargetsDisabled)
        PROBE_LOG(util::MSG_INIT) << " - Device does not correctly support rendertargets. Disabing Rendertarget support";

    d3d9::Caps caps;
    // Kept for the comparison below, because ReadAdapterCaps may change the adapter.
    const uint32_t probedAdapter = adapter;
    if (!ReadAdapterCaps(&caps))
        return false;
    // On this path InitAPI still succeeds, but the card class, the info strings, the mode list and
    // the resolution choosers are left as they were. The log's tags are untouched too, as they are
    // switched off only further down.
    if (adapter != probedAdapter)
        return true; // only the fallback adapter answered: nothing more is gathered

    // Has to come before LogCapabilities, which prints the class from this member.
    cardClass = Dx9CardClass(caps);
    util::Log& log = util::Log::Instance();
    // The tags are off for the whole report and put back once the modes are listed. A return added
    // in between would have to restore them as well.
    const bool tags = log.tags;
    log.tags = false;
    LogCapabilities(caps);

    // The identifiers read in the loop are gone by now, so the chosen adapter's is read again.
    d3d9::AdapterIdentifier id;
    d3d->GetAdapterIdentifier(adapter, &id);
    PROBE_LOG(util::MSG_INIT) << "Adapter info";
    PROBE_LOG(util::MSG_INIT) << " - Device\t\t: " << id.description;
    PROBE_LOG(util::MSG_INIT) << " - Driver\t\t: " << id.driver << " [ " << id.driverVersionLow << ", "
                              << id.driverVersionHigh << " ]";
    PROBE_LOG(util::MSG_INIT) << " - Vendor ID\t: " << id.vendorId;
    PROBE_LOG(util::MSG_INIT) << " - Device ID\t: " << id.deviceId;
    graphicsInfo = util::Format("[%s : ] driver [%s Version %i.%i]", id.description.c_str(), id.driver.c_str(),
                                static_cast<int>(id.driverVersionLow), static_cast<int>(id.driverVersionHigh));

    // Must run before the modes are enumerated: its last log line is the heading under which
    // EnumerateModes lists them.
    GatherSystemInfo();

    // EnumerateModes only ever raises this flag, so it is cleared once here, before the first
    // format.
    found32BitModes = false;
    modes.clear();
    const bool portrait = host.StartedInPortrait();
    // The smallest accepted mode is 1024x768, turned to 768x1024 for a portrait start. An 800x600
    // mode is therefore dropped in both cases.
    const uint32_t minWidth = portrait ? 768 : 1024;
    const uint32_t minHeight = portrait ? 1024 : 768;
    // A1R5G5B5 must stay first. Its pass is the one that clears the mode list and initialises both
    // choosers, so any format placed before it would lose what it had gathered.
    const d3d9::Format formats[] = {d3d9::Format::A1R5G5B5, d3d9::Format::R5G6B5,   d3d9::Format::X1R5G5B5,
                                    d3d9::Format::A8R8G8B8, d3d9::Format::X8R8G8B8, d3d9::Format::R8G8B8};
    for (const d3d9::Format format : formats)
        EnumerateModes(format, minWidth, minHeight, 60, format == d3d9::Format::A1R5G5B5);

    // Both sizes must be positive for the fixed resolution to count; one alone is ignored. It is
    // applied after the enumeration because the first pass calls Init on the same two choosers.
    const int32_t fixedWidth = host.FixedWidth(), fixedHeight = host.FixedHeight();
    if (fixedWidth > 0 && fixedHeight > 0) {
        resolution32.SetForced(static_cast<uint32_t>(fixedWidth), static_cast<uint32_t>(fixedHeight));
        resolution16.SetForced(static_cast<uint32_t>(fixedWidth), static_cast<uint32_t>(fixedHeight));
    }

    d3d9::DisplayMode desktop;
    // The desktop format is looked at only when the query succeeded. A failed query counts as a
    // desktop that is not 16-bit.
    const bool sixteenBitDesktop =
        d3d9::Succeeded(d3d->GetAdapterDisplayMode(adapter, &desktop)) && Dx9IsSixteenBitFormat(desktop.format);
    // Either reason is enough: no 32-bit mode passed the limits, or the desktop itself runs in 16
    // bits. A card with 32-bit modes on a 16-bit desktop still gets 16-bit colour.
    use16BitColour = !found32BitModes || sixteenBitDesktop;
    // A greatest aspect ratio of 1 lets no side be longer than the other, which amounts to the
    // square-only flag.
    squareTexturesOnly = caps.squareOnly || caps.maxTextureAspectRatio <= 1;
    hardwareTnL = caps.hardwareTransformAndLight;
    log.tags = tags;
    PROBE_LOG(util::MSG_COMMENT) << "GfxInfo : " << graphicsInfo;
    PROBE_LOG(util::MSG_COMMENT) << "SysInfo : " << systemInfo;

    if (renderTargetsDisabled)
        imageCachePool.reset();
    return true;
}

// Besides writing the report it sets noGammaCalibration, which SetGammaRamp reads later, so
// leaving this call out would change more than the log.
void Dx9Graphics::LogCapabilities(const d3d9::Caps& caps)
{
    const std::string dashes(42, '-');
    PROBE_LOG(util::MSG_INIT) << dashes;
    PROBE_LOG(util::MSG_INIT) << "SYSTEM INFORMATION";
    PROBE_LOG(util::MSG_INIT) << dashes;
    PROBE_LOG(util::MSG_INIT) << "Device info";
    PROBE_LOG(util::MSG_INIT) << " - supports HW T&L : " << YesNo(caps.hardwareTransformAndLight);
    PROBE_LOG(util::MSG_INIT) << " - supports HW Rasterizing : " << YesNo(caps.hardwareRasterization);
    PROBE_LOG(util::MSG_INIT) << " - consider graphics card " << Dx9CardClassName(cardClass) << " class.";
    PROBE_LOG(util::MSG_INIT) << "Texture info";
    PROBE_LOG(util::MSG_INIT) << " - Max texture size : [" << caps.maxTextureWidth << "x" << caps.maxTextureHeight
                              << "]";
    PROBE_LOG(util::MSG_INIT) << " - Max texture aspect: " << caps.maxTextureAspectRatio;
    PROBE_LOG(util::MSG_INIT) << " - supports Alpha : " << YesNo(caps.textureAlpha);
    PROBE_LOG(util::MSG_INIT) << " - supports Cubemaps : " << YesNo(caps.cubeMap);
    PROBE_LOG(util::MSG_INIT) << " - supports Cubemaps only Pow2 : " << YesNo(caps.cubeMapPow2Only);
    PROBE_LOG(util::MSG_INIT) << " - supports Mipmaps : " << YesNo(caps.mipMap);
    PROBE_LOG(util::MSG_INIT) << " - supports Conditional non-Pow2 : " << YesNo(caps.nonPow2Conditional);
    PROBE_LOG(util::MSG_INIT) << " - supports Pow2 textures ONLY : " << YesNo(caps.pow2Only);
    PROBE_LOG(util::MSG_INIT) << " - supports only square textures : " << YesNo(caps.squareOnly);
    PROBE_LOG(util::MSG_INIT) << "Texture Adress info";
    PROBE_LOG(util::MSG_INIT) << " - supports Clamping : " << YesNo(caps.addressClamp);
    PROBE_LOG(util::MSG_INIT) << " - supports Wrapping : " << YesNo(caps.addressWrap);

    PROBE_LOG(util::MSG_INIT) << "Vertex & Pixel Shaders";
    const uint32_t vsMajor = caps.vertexShaderMajor, vsMinor = caps.vertexShaderMinor;
    // Version 1.0 also ends here, since the lowest version listed is 1.1. In that case the loop
    // below prints nothing.
    if (!ShaderAtLeast(vsMajor, vsMinor, 1, 1))
        PROBE_LOG(util::MSG_INIT) << " - No Vertex Shader supported";
    const struct {
        uint32_t major, minor;
        const char* line;
    } vertexShaders[] = {{1, 1, " - Vertex Shader 1.1 supported"},
                         {2, 0, " - Vertex Shader 2.0 supported"},
                         {3, 0, " - Vertex Shader 3.0 supported"}},
      pixelShaders[] = {{1, 1, " - Pixel Shader 1.1 supported"}, {1, 2, " - Pixel Shader 1.2 supported"},
                        {1, 3, " - Pixel Shader 1.3 supported"}, {1, 4, " - Pixel Shader 1.4 supported"},
                        {2, 0, " - Pixel Shader 2.0 supported"}, {3, 0, " - Pixel Shader 3.0 supported"}};
    // One line is logged for each version reached, not just the highest: a card with vertex shader
    // 2.0 gets the lines for 1.1 and 2.0.
    for (const auto& shader : vertexShaders)
        if (ShaderAtLeast(vsMajor, vsMinor, shader.major, shader.minor))
            PROBE_LOG(util::MSG_INIT) << shader.line;
    const uint32_t psMajor = caps.pixelShaderMajor, psMinor = caps.pixelShaderMinor;
    if (!ShaderAtLeast(psMajor, psMinor, 1, 1))
        PROBE_LOG(util::MSG_INIT) << " - No Pixel Shaders supported";
    for (const auto& shader : pixelShaders)
        if (ShaderAtLeast(psMajor, psMinor, shader.major, shader.minor))
            PROBE_LOG(util::MSG_INIT) << shader.line;

    // The flag is only raised here and not lowered when calibration is supported.
    if (caps.canCalibrateGamma)
        PROBE_LOG(util::MSG_INIT) << " - Gamma calibration supported";
    else
        noGammaCalibration = true;
    PROBE_LOG(util::MSG_INIT) << "Device info";
    PROBE_LOG(util::MSG_INIT) << " - supports managed resources : " << YesNo(caps.managedResources);
    PROBE_LOG(util::MSG_INIT) << " - supports dynamic textures : " << YesNo(caps.dynamicTextures);
}

// Takes one snapshot of the machine, logs it and condenses it into systemInfo, which ProbeAdapters
// logs again once the tags are back on.
void Dx9Graphics::GatherSystemInfo()
{
    const Dx9SystemInfo info = ReadDx9SystemInfo();
    PROBE_LOG(util::MSG_INIT) << " - CPU Count  : " << info.cpuCount;
    PROBE_LOG(util::MSG_INIT) << " - CPU Type   : " << info.cpuType;
    PROBE_LOG(util::MSG_INIT) << " - OS Version : " << info.osName;
    PROBE_LOG(util::MSG_INIT) << " - Network Enabled : " << YesNo(info.networkEnabled);
    if (info.memoryKnown) {
        PROBE_LOG(util::MSG_INIT) << " - Total Physical RAM\t\t: " << info.totalPhysicalMb << " MB";
        PROBE_LOG(util::MSG_INIT) << " - Free Physical RAM\t\t: " << info.freePhysicalMb << " MB";
        PROBE_LOG(util::MSG_INIT) << " - Total Page File\t\t: " << info.totalSwapMb << " MB";
        PROBE_LOG(util::MSG_INIT) << " - Free Page File\t\t: " << info.freeSwapMb << " MB";
        PROBE_LOG(util::MSG_INIT) << " - Available Virtual Memory\t: " << info.availableVirtualMb << " MB";
    } else {
        PROBE_LOG(util::MSG_ERROR) << "Failed to get GlobalMemoryStatusEx : " << info.memoryError;
    }
    PROBE_LOG(util::MSG_INIT) << "Viable Display Modes";
    const int64_t frequency = platform::PerformanceFrequency();
    // The numbers are cast to int because that is what %i expects.
    systemInfo = util::Format("[%s : %s][Total:%i Free:%i Virtual:%i][CPU:%i x %i @ %iMhz ]", info.osName.c_str(),
                              info.osDetail.c_str(), static_cast<int>(info.totalPhysicalMb),
                              static_cast<int>(info.freePhysicalMb), static_cast<int>(info.availableVirtualMb),
                              static_cast<int>(info.cpuType), static_cast<int>(info.cpuCount),
                              static_cast<int>(frequency / 1024));
    // Not a Windows system: neither of the version flags applies.
    osVista = false;
    osWindows7 = false;
}

// Adds the acceptable modes of one format to the shared list and choosers. It is called once per
// format and the results pile up until a call with resetChoosers starts afresh.
void Dx9Graphics::EnumerateModes(d3d9::Format format, uint32_t minWidth, uint32_t minHeight, uint32_t minRefresh,
                                 bool resetChoosers)
{
    const Dx9Host& host = Dx9Host::Current();
    const uint32_t designWidth = host.RequestedWidth(), designHeight = host.RequestedHeight();
    const uint32_t nativeWidth = host.DesktopWidth(), nativeHeight = host.DesktopHeight();
    // An exact match counts only if window and desktop agree on being wide and the requested size
    // fits the desktop. A request for 1024x768 on a 1280x720 desktop is refused because 768
    // exceeds 720.
    const bool exactAllowed = host.WindowIsWide() == host.DesktopIsWide() && nativeWidth >= designWidth &&
                              nativeHeight >= designHeight;
    if (resetChoosers) {
        modes.clear();
        resolution32.Init(designWidth, designHeight, nativeWidth, nativeHeight);
        resolution16.Init(designWidth, designHeight, nativeWidth, nativeHeight);
    }
    const ModeFormat described = DescribeModeFormat(format);
    const uint32_t count = d3d->GetAdapterModeCount(adapter, format);
    for (uint32_t index = 0; index < count; ++index) {
        d3d9::DisplayMode mode;
        if (d3d9::Failed(d3d->EnumAdapterModes(adapter, format, index, &mode)))
            continue;
        // A mode must reach all three limits. One that reports a refresh rate of 0 is dropped as
        // well when the minimum is 60.
        if (mode.width < minWidth || mode.height < minHeight || mode.refreshRate < minRefresh)
            continue;
        PROBE_LOG(util::MSG_INIT) << " - [" << mode.width << " x " << mode.height << " x " << described.bits << "] @ "
                                  << mode.refreshRate << "(" << described.name << ")";
        if (described.bits == 32)
            found32BitModes = true;
        if (exactAllowed && mode.width == designWidth && mode.height == designHeight) {
            exactModeWidth = mode.width;
            exactModeHeight = mode.height;
            // Keeps the greatest depth over all formats: if one pass found the size in 16 bits and
            // another in 32, the result is 32 in whichever order they ran.
            exactModeBits = std::max(exactModeBits, described.bits);
        }
        if (described.bits == 32)
            resolution32.Offer(mode.width, mode.height);
        else
            resolution16.Offer(mode.width, mode.height);
        // The list is not thinned out, so one size can appear several times, once for each refresh
        // rate and format.
        modes.push_back(mode);
    }
}
