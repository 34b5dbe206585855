// Display set-up, the pixel format record and the colour tables.
#include "kzDraw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kzDrawInternal.h"
#include "kzGlobals.h"
#include "kzJoystick.h"
#include "kzMidi.h"
#include "kzSound.h"
#include "kzSystem.h"
#include "kzSystemInternal.h"
#include "kzText.h"
#include "platform/pfClock.h"
#include "platform/pfSystem.h"

pf::Rect ClipRect{};

namespace kzDraw {

pf::Surface* BackBuffer = nullptr;
int ScreenWidth = 0, ScreenHeight = 0;
int DisplayDepth = 16;
int CanStretch = 0;
int VSync = 1;
PixelFormatRecord PixelFormat{};

std::array<int, SineTableSize> SineTable{};
std::array<std::array<uint8_t, 3>, 65536> PixelRgbTable{};
std::array<uint16_t, FadeTableSize> FadeTable{};
std::array<uint16_t, FadeTableSize> AddTable{};
std::array<uint16_t, SubTableSize> SubTable{};
std::array<uint16_t, GreyTableSize> GreyTable{};
std::array<uint8_t, RandomTableSize> RandomTable{};

namespace {
int fallbackDepth1 = 0, fallbackDepth2 = 0;
bool ready = false;

// Trailing zero bits of a non-zero mask and what remains above them.
void splitMask(uint32_t mask, uint16_t& shift, uint32_t& max)
{
    // The mask must be non-zero or this loop never ends; DescribeFormat rejects zero masks first.
    // For 0x07E0 the result is shift 5, max 63.
    shift = 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    max = mask;
}

// A 6-bit channel (max 63) puts a 5-bit value one bit higher, on its top five bits; 565 green goes
// from shift 5 to 6.
uint16_t fiveBitShift(uint16_t shift, uint32_t max) { return uint16_t(max == 63 ? shift + 1 : shift); }

// A 5-bit channel value placed at the channel's 5-bit position.
uint16_t place(const PixelFormatRecord& f, int channel, int value)
{
    const uint16_t shift = channel == 0 ? f.red5Shift : channel == 1 ? f.green5Shift : f.blue5Shift;
    return uint16_t(value << shift);
}

struct InternalObject {
    const char* name;
    const char* failure;
};
// Slots 0..3, in this order, are the screen-sized surfaces Screen makes; each has its name and the
// message fail reports if creating it fails.
constexpr std::array<InternalObject, 4> internalObjects{{
    {"内部用１", "Bufferスプライトが生成できません"},
    {"内部用２", "Screenスプライトが生成できません"},
    {"内部用３", "Fontスプライトが生成できません"},
    {"内部用４", "Fontバッファスプライトが生成できません"},
}};

// Returns whatever kzSystem::Error gives back, which Screen passes on as its own result.
int fail(const char* message) { return kzSystem::Error("kzDraw::Screen", message); }

// Leftovers of an earlier set-up in the same run (tests open the display repeatedly).
void dropLeftovers()
{
    // Every image slot loses its surface and goes back to a default record, not just the four
    // internal ones.
    for (auto& object : kzDrawObject) {
        if (object.surface) pf::destroySurface(object.surface);
        object = ImageObject{};
    }
    if (BackBuffer) pf::destroySurface(BackBuffer);
    BackBuffer = nullptr;
}
}  // namespace

bool DisplayReady() { return ready; }
namespace detail {
void SetReady(bool on) { ready = on; }
}  // namespace detail

bool DescribeFormat(const pf::PixelFormat& format, PixelFormatRecord& f)
{
    // A palette display has no channel masks to describe.
    if (format.redMask == 0 || format.greenMask == 0 || format.blueMask == 0) return false;
    f = PixelFormatRecord{};
    f.redMask = format.redMask;
    f.greenMask = format.greenMask;
    f.blueMask = format.blueMask;
    splitMask(f.redMask, f.redShift, f.redMax);
    splitMask(f.greenMask, f.greenShift, f.greenMax);
    splitMask(f.blueMask, f.blueShift, f.blueMax);
    f.red5Shift = fiveBitShift(f.redShift, f.redMax);
    f.green5Shift = fiveBitShift(f.greenShift, f.greenMax);
    f.blue5Shift = fiveBitShift(f.blueShift, f.blueMax);
    // For 565, halfMask = (15<<11)|(31<<5)|15 = 0x7BEF and colorMask = 0xFFFF.
    f.halfMask = ((f.redMax >> 1) << f.redShift) | ((f.greenMax >> 1) << f.greenShift) |
                 ((f.blueMax >> 1) << f.blueShift);
    f.colorMask = (f.redMax << f.redShift) | (f.greenMax << f.greenShift) | (f.blueMax << f.blueShift);
    return true;
}

void FillSineTable(std::span<int, SineTableSize> table)
{
    // Entry i is sin(i degrees) times 360, truncated toward zero: i = 90 gives 360, i = 270 gives
    // -360.
    for (int i = 0; i < SineTableSize; ++i)
        table[i] = int(std::sin((std::numbers::pi + std::numbers::pi) * i / 360.0) * 360.0);
}

void FillPixelRgbTable(const PixelFormatRecord& f, std::span<std::array<uint8_t, 3>, 65536> table)
{
    // Indices that no channel combination reaches stay black.
    std::fill(table.begin(), table.end(), std::array<uint8_t, 3>{0, 0, 0});
    // A 6-bit channel drops its low bit so every entry holds three 5-bit values.
    auto fiveBits = [](uint32_t v, uint32_t max) { return uint8_t(max == 63 ? v >> 1 : v); };
    for (uint32_t r = 0; r <= f.redMax; ++r)
        for (uint32_t g = 0; g <= f.greenMax; ++g)
            for (uint32_t b = 0; b <= f.blueMax; ++b) {
                // Blue sits at bit 0 in every 16-bit layout the tables serve.
                const uint32_t index = (r << f.redShift) + (g << f.greenShift) + b;
                // A layout whose index runs past 65535 is skipped instead of written out of range.
                if (index < table.size())
                    table[index] = {fiveBits(r, f.redMax), fiveBits(g, f.greenMax), fiveBits(b, f.blueMax)};
            }
}

namespace {
// The fade and add tables share their layout: channel x 32768 + level x 1024 + a x 32 + b.
template <class Value>
void fillLevelTable(const PixelFormatRecord& f, std::span<uint16_t, FadeTableSize> table, Value value)
{
    // Index example: channel 1, level 2, a 3, b 4 is 32768 + 2048 + 96 + 4 = 34916.
    for (int ch = 0; ch < 3; ++ch)
        for (int level = 0; level < 32; ++level)
            for (int a = 0; a < 32; ++a)
                for (int b = 0; b < 32; ++b)
                    table[ch * 32768 + level * 1024 + a * 32 + b] = place(f, ch, value(level, a, b));
}
}  // namespace

void FillFadeTable(const PixelFormatRecord& f, std::span<uint16_t, FadeTableSize> table)
{
    // a falls by level while b rises by level above 31: level 0 gives a, level 31 gives b; level
    // 10, a 20, b 25 gives 10 + 4 = 14.
    fillLevelTable(f, table,
                   [](int level, int a, int b) { return std::max(a - level, 0) + std::max(b + level - 31, 0); });
}

void FillAddTable(const PixelFormatRecord& f, std::span<uint16_t, FadeTableSize> table)
{
    // a lowered by level plus b, capped at 31: level 0, a 20, b 15 gives 31.
    fillLevelTable(f, table, [](int level, int a, int b) { return std::min(std::max(a - level, 0) + b, 31); });
}

void FillSubTable(const PixelFormatRecord& f, std::span<uint16_t, SubTableSize> table)
{
    // a minus b, floored at 0, indexed channel x 1024 + a x 32 + b.
    for (int ch = 0; ch < 3; ++ch)
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) table[ch * 1024 + a * 32 + b] = place(f, ch, std::max(a - b, 0));
}

void FillGreyTable(std::span<uint16_t, GreyTableSize> table)
{
    // Entry s is s/3 truncated, so 47 gives 15.
    for (int s = 0; s < GreyTableSize; ++s) table[s] = uint16_t(s / 3);
}

void SetDisplayDepths(int depth, int fallback1, int fallback2)
{
    // Read by the next Screen call; a fallback of 0 ends the list of depths to try.
    DisplayDepth = depth;
    fallbackDepth1 = fallback1;
    fallbackDepth2 = fallback2;
}

int Screen(int width, int height, int memoryKind)
{
    (void)memoryKind;  // every surface lives in system memory on this layer
    // ready stays false until every step below succeeds, so any failing return leaves DisplayReady
    // false.
    ready = false;
    dropLeftovers();
    kzSystem::detail::ClearErrorFlag();

    // -1 takes the window's size for both dimensions.
    if (width == -1) {
        width = WindowWidth;
        height = WindowHeight;
    }
    ScreenWidth = width;
    ScreenHeight = height;
    SetClip(0, 0, width, height);
    Wipe = WipeRecord{};

    if (pf::openDisplay(pf::DisplayConfig{width, height, FullScreen != 0}) != pf::Status::Ok)
        return fail("DirectDrawが使用できません");

    if (FullScreen) {
        bool set = pf::setFullScreenMode(width, height, DisplayDepth) == pf::Status::Ok;
        // Tries fallback1, then fallback2, stopping at the first success or the first zero;
        // DisplayDepth keeps the last depth tried.
        for (int fallback : {fallbackDepth1, fallbackDepth2}) {
            if (set || fallback == 0) break;
            DisplayDepth = fallback;
            set = pf::setFullScreenMode(width, height, DisplayDepth) == pf::Status::Ok;
        }
        if (!set) return fail("解像度が変更できません");
    } else {
        // A window takes the current display depth instead of DisplayDepth.
        DisplayDepth = kzSystem::GetColorDepth();
    }

    BackBuffer = pf::createSurface(width, height);
    if (!BackBuffer) return fail("裏画面が生成できません");

    // Each internal surface is screen-sized with colour key 0.
    for (int slot = 0; slot < 4; ++slot) {
        ImageObject& object = kzDrawObject[slot];
        object.surface = pf::createSurface(width, height);
        if (!object.surface) return fail(internalObjects[slot].failure);
        SetSurfaceColorKey(object.surface, 0);
        object.name = internalObjects[slot].name;
        object.fromPack = 0;
        object.reloadKind = 2;
        object.colorKey = 0;
        object.width = uint16_t(width);
        object.height = uint16_t(height);
    }

    CanStretch = pf::canStretch() ? 1 : 0;

    PixelFormatRecord format;
    // A format without channel masks ends set-up here, before any table is built.
    if (!DescribeFormat(pf::pixelFormat(BackBuffer), format)) return fail("ピクセル情報が取得できません");
    PixelFormat = format;

    FillSineTable(SineTable);
    // The colour tables are built only when both the display and the back buffer are 16-bit;
    // otherwise they are zeroed so tables from an earlier set-up with another format do not stay
    // behind.
    if (kzSystem::GetColorDepth() == 16 && pf::pixelFormat(BackBuffer).bitsPerPixel == 16) {
        FillPixelRgbTable(PixelFormat, PixelRgbTable);
        FillFadeTable(PixelFormat, FadeTable);
        FillAddTable(PixelFormat, AddTable);
        FillSubTable(PixelFormat, SubTable);
        FillGreyTable(GreyTable);
        // Each entry takes one pf::random15 value, the call GameRandom::Next makes too, so
        // building this table moves that sequence.
        for (auto& value : RandomTable) value = uint8_t(pf::random15() % 3);
    } else {
        PixelRgbTable.fill({0, 0, 0});
        FadeTable.fill(0);
        AddTable.fill(0);
        SubTable.fill(0);
        GreyTable.fill(0);
        RandomTable.fill(0);
    }

    // Slots from FirstFreeSlot up start empty for the game's images.
    for (int slot = FirstFreeSlot; slot < MaxImageSlots; ++slot) kzDrawObject[slot] = ImageObject{};

    detail::ResetScrollView();
    // ready turns true before the sound, MIDI, input, font and joystick set-up below.
    ready = true;

    kzSound::Init();
    kzSound::ResetObjects();
    kzMidi::Init();
    kzSystem::ResetInput();
    kzText::InitFonts();
    kzJoystick::Init();
    if (CursorClipOn) kzSystem::ClipCursorToWindow();
    return 1;
}

}  // namespace kzDraw
