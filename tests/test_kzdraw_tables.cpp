// Pixel format record and colour tables, built for both 16-bit layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "library/kzDraw.h"

namespace {

// Expected description of one 16-bit layout; the red5, green5 and blue5 fields are the shifts that
// place a 5-bit channel value inside a table entry.
struct FormatCase {
    const char* name;
    pf::PixelFormat format;
    uint16_t redShift, greenShift, blueShift;
    uint32_t greenMax;
    uint16_t red5, green5, blue5;
    uint32_t halfMask, colorMask;
};

// halfMask is every colour bit except each channel's lowest, moved down one bit: for 565, 0xFFFF
// minus 0x0821 is 0xF7DE, and 0xF7DE >> 1 is 0x7BEF.
const FormatCase formatCases[] = {
    {"565", {0xF800, 0x07E0, 0x001F, 16}, 11, 5, 0, 63, 11, 6, 0, 0x7BEF, 0xFFFF},
    {"555", {0x7C00, 0x03E0, 0x001F, 16}, 10, 5, 0, 31, 10, 5, 0, 0x3DEF, 0x7FFF},
};

TEST(KzDrawFormat, DescribesBothSixteenBitLayouts)
{
    for (const auto& c : formatCases) {
        SCOPED_TRACE(c.name);
        kzDraw::PixelFormatRecord f;
        ASSERT_TRUE(kzDraw::DescribeFormat(c.format, f));
        EXPECT_EQ(f.redShift, c.redShift);
        EXPECT_EQ(f.greenShift, c.greenShift);
        EXPECT_EQ(f.blueShift, c.blueShift);
        EXPECT_EQ(f.redMax, 31u);
        EXPECT_EQ(f.greenMax, c.greenMax);
        EXPECT_EQ(f.blueMax, 31u);
        EXPECT_EQ(f.red5Shift, c.red5);
        EXPECT_EQ(f.green5Shift, c.green5);
        EXPECT_EQ(f.blue5Shift, c.blue5);
        EXPECT_EQ(f.halfMask, c.halfMask);
        EXPECT_EQ(f.colorMask, c.colorMask);
    }
}

TEST(KzDrawFormat, RefusesAFormatWithoutChannelMasks)
{
    kzDraw::PixelFormatRecord f;
    EXPECT_FALSE(kzDraw::DescribeFormat({0, 0, 0, 8}, f));
    // Refused both when all three masks are zero and when only the green mask is missing.
    EXPECT_FALSE(kzDraw::DescribeFormat({0xF800, 0, 0x1F, 16}, f));
}

TEST(KzDrawTables, SineInDegreesTimes360)
{
    std::array<int, kzDraw::SineTableSize> sine{};
    kzDraw::FillSineTable(sine);
    EXPECT_EQ(sine[0], 0);
    // Values are truncated toward zero, so a product just under 180 gives 179, and 89° gives 359.
    EXPECT_EQ(sine[30], 179);
    EXPECT_EQ(sine[90], 360);
    EXPECT_EQ(sine[210], -180);
    EXPECT_EQ(sine[270], -360);
    // Entries past 359 repeat the table from 0°, so 449 reads the same as 89.
    EXPECT_EQ(sine[449], sine[89]);
    EXPECT_EQ(sine[449], 359);
}

class KzDrawColourTables : public ::testing::TestWithParam<FormatCase> {};

TEST_P(KzDrawColourTables, FadeAddSubStayInRangeAndInPlace)
{
    kzDraw::PixelFormatRecord f;
    ASSERT_TRUE(kzDraw::DescribeFormat(GetParam().format, f));
    // Held on the heap because the indexing reaches three channels of 32768 entries each.
    auto fade = std::make_unique<std::array<uint16_t, kzDraw::FadeTableSize>>();
    auto add = std::make_unique<std::array<uint16_t, kzDraw::FadeTableSize>>();
    std::array<uint16_t, kzDraw::SubTableSize> sub{};
    kzDraw::FillFadeTable(f, *fade);
    kzDraw::FillAddTable(f, *add);
    kzDraw::FillSubTable(f, sub);
    const uint16_t shifts[3] = {f.red5Shift, f.green5Shift, f.blue5Shift};
    for (int ch = 0; ch < 3; ++ch)
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b) {
                // Shifts a table entry down so it compares as a 0 to 31 channel value.
                const auto value = [&](uint16_t v) { return v >> shifts[ch]; };
                // Fade index is channel × 32768 + level × 1024 + a × 32 + b; level 0 yields a and
                // level 31 yields b.
                ASSERT_EQ(value((*fade)[ch * 32768 + 0 * 1024 + a * 32 + b]), a);
                ASSERT_EQ(value((*fade)[ch * 32768 + 31 * 1024 + a * 32 + b]), b);
                // The saturating add is read at level 0 only, clamped at 31.
                ASSERT_EQ(value((*add)[ch * 32768 + a * 32 + b]), std::min(a + b, 31));
                // The subtract table has no level dimension, so channels step by 1024, and it
                // floors at 0.
                ASSERT_EQ(value(sub[ch * 1024 + a * 32 + b]), std::max(a - b, 0));
                for (int level = 0; level < 32; ++level) {
                    const uint16_t v = (*add)[ch * 32768 + level * 1024 + a * 32 + b];
                    ASSERT_LE(value(v), 31);
                    ASSERT_EQ(v & ~(31u << shifts[ch]), 0u);  // nothing outside the channel
                }
            }
    // A mid-level cross-fade: level 10 of a = 20, b = 25 gives 10 + 4.
    EXPECT_EQ((*fade)[1 * 32768 + 10 * 1024 + 20 * 32 + 25] >> shifts[1], 14);
}

TEST_P(KzDrawColourTables, PixelRgbSplitsEveryPixelIntoFiveBitChannels)
{
    kzDraw::PixelFormatRecord f;
    ASSERT_TRUE(kzDraw::DescribeFormat(GetParam().format, f));
    // One three-byte entry per possible 16-bit pixel.
    auto rgb = std::make_unique<std::array<std::array<uint8_t, 3>, 65536>>();
    kzDraw::FillPixelRgbTable(f, *rgb);
    const auto pixel = [&](uint32_t r, uint32_t g, uint32_t b) {
        return (r << f.redShift) | (g << f.greenShift) | (b << f.blueShift);
    };
    EXPECT_EQ((*rgb)[f.colorMask], (std::array<uint8_t, 3>{31, 31, 31}));
    // In 565 the 6-bit green 10 loses its lowest bit, giving 5.
    EXPECT_EQ((*rgb)[pixel(3, f.greenMax == 63 ? 10 : 5, 7)], (std::array<uint8_t, 3>{3, 5, 7}));
    if (f.greenMax == 31) {
        // In 555 bit 15 lies outside every mask, so it contributes nothing.
        EXPECT_EQ((*rgb)[0x8000], (std::array<uint8_t, 3>{0, 0, 0}));  // unused top bit
    }
}

// Each colour-table test runs once per layout, named Format565 and Format555.
INSTANTIATE_TEST_SUITE_P(Layouts, KzDrawColourTables, ::testing::ValuesIn(formatCases),
                         [](const auto& info) { return std::string("Format") + info.param.name; });

TEST(KzDrawTables, GreyIsTheMeanOfThreeChannels)
{
    std::array<uint16_t, kzDraw::GreyTableSize> grey{};
    // The index is the sum of three 5-bit channels, 0 to 93; the entry is that sum divided by 3
    // and truncated, so 5 gives 1 and 93 gives 31.
    kzDraw::FillGreyTable(grey);
    EXPECT_EQ(grey[0], 0);
    EXPECT_EQ(grey[5], 1);
    EXPECT_EQ(grey[93], 31);
}

}  // namespace
