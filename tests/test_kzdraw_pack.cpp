// The image pack file: writing a folder's BMPs, finding and converting entries, reloading
// a slot in place and after surface loss, and packs that are damaged or hostile.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawInternal.h"
#include "platform/pfSystem.h"
#include "program_folder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Below the program's folder, a test's own (CTest runs the cases side by side).
const std::string Folder = [] {
    char name[16];
    std::snprintf(name, sizeof name, "kp%06d", int(getpid() % 1000000));
    return std::string(name);
}();
const std::string Pack = Folder + "/PICS.PAK";

void PutU16(Bytes& out, unsigned v)
{
    out.push_back(uint8_t(v & 255));
    out.push_back(uint8_t(v >> 8));
}

// A 24-bit BMP of exact 8-bit colours, rows bottom-up.
void WriteBmp(const fs::path& path, int w, int h, const std::function<pf::Rgb(int, int)>& at)
{
    const unsigned rowBytes = (unsigned(w) * 3 + 3) & ~3u;
    Bytes b(54, 0);
    auto put32 = [&](int offset, unsigned v) {
        for (int i = 0; i < 4; ++i) b[size_t(offset + i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, 54 + rowBytes * unsigned(h));
    put32(10, 54);
    put32(14, 40);
    put32(18, unsigned(w));
    put32(22, unsigned(h));
    b[26] = 1;
    b[28] = 24;
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const pf::Rgb c = at(x, y);
            row[size_t(x) * 3] = uint8_t(pf::rgbBlue(c));
            row[size_t(x) * 3 + 1] = uint8_t(pf::rgbGreen(c));
            row[size_t(x) * 3 + 2] = uint8_t(pf::rgbRed(c));
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One pack entry as raw bytes; `pixels` may be shorter than width x height.
Bytes Entry(unsigned w, unsigned h, const std::string& name, const std::vector<uint16_t>& pixels)
{
    Bytes out;
    out.reserve(4 + name.size() + 1 + pixels.size() * 2);
    PutU16(out, w);
    PutU16(out, h);
    for (char c : name) out.push_back(uint8_t(c));
    out.push_back(0);
    for (uint16_t p : pixels) PutU16(out, p);
    return out;
}

// Picture A: 3 x 2 of the writer's corner cases; picture B: 2 x 2.
const pf::Rgb ColoursA[6] = {pf::makeRgb(0, 0, 0),    pf::makeRgb(7, 7, 7),       pf::makeRgb(8, 0, 0),
                             pf::makeRgb(255, 255, 255), pf::makeRgb(0, 255, 0), pf::makeRgb(16, 40, 200)};
const std::vector<uint16_t> PackedA = {0x0000, 0x0001, 0x0400, 0x7FFF, 0x03E0, 0x08B9};

class KzPack : public KzDisplay {
protected:
    void SetUp() override
    {
        KzDisplay::SetUp();
        own.Enter();
        fs::create_directories(Dir() / "PICS");
        WriteBmp(Dir() / "PICS" / "a.bmp", 3, 2, [](int x, int y) { return ColoursA[y * 3 + x]; });
        WriteBmp(Dir() / "PICS" / "b.bmp", 2, 2, [](int x, int y) { return pf::makeRgb(x * 255, y * 255, 9); });
        std::ofstream(Dir() / "PICS" / "notes.txt") << "not a picture";
    }
    void TearDown() override
    {
        kzDraw::SetLoadColorKey(0);
        kzDraw::SetPackFile("");
        KzDisplay::TearDown();
        own.Leave();
    }
    program_folder::OwnProgramFolder own;
    static fs::path Dir() { return pf::programDir() / Folder; }
    static void WritePack(const std::vector<Bytes>& entries)
    {
        Bytes all;
        for (const Bytes& e : entries) all.insert(all.end(), e.begin(), e.end());
        std::ofstream(pf::programDir() / Pack, std::ios::binary)
            .write(reinterpret_cast<const char*>(all.data()), std::streamsize(all.size()));
    }
};

TEST_F(KzPack, ConvertWritesEveryBmpAndTheLoaderFindsEachEntry)
{
    EXPECT_EQ(kzDraw::Convert(Pack, Folder + "/PICS", 1), 1);
    const Bytes pack = ReadAll(pf::programDir() / Pack);
    Bytes expected = Entry(3, 2, "A.BMP", PackedA);
    const Bytes b = Entry(2, 2, "B.BMP", {0x0001, 0x7C01, 0x03E1, 0x7FE1});
    expected.insert(expected.end(), b.begin(), b.end());
    EXPECT_EQ(pack, expected);
    for (int slot = kzDraw::FirstFreeSlot; slot < 10; ++slot) EXPECT_TRUE(kzDraw::kzDrawObject[slot].name.empty());

    // The second entry is found past the first; the name is matched in upper case.
    kzDraw::SetPackFile(Pack);
    const int slotB = kzDraw::LoadPack("b.bmp", 1);
    ASSERT_EQ(slotB, 4);
    const auto& objectB = kzDraw::kzDrawObject[slotB];
    EXPECT_EQ(objectB.name, "B.BMP");
    EXPECT_EQ(objectB.fromPack, 1);
    EXPECT_EQ(objectB.reloadKind, 2);
    EXPECT_EQ(objectB.width, 2);
    EXPECT_EQ(objectB.height, 2);
    EXPECT_EQ(Pixel(objectB.surface, 1, 1), 0xFFC1);  // 5-bit green lands in the top 5 of 6

    const int slotA = kzDraw::LoadPack("A.BMP", 1);
    ASSERT_EQ(slotA, 5);
    const std::vector<uint16_t> shown = {0x0000, 0x0001, 0x0800, 0xFFDF, 0x07C0, 0x1159};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pixel(kzDraw::SlotSurface(slotA), i % 3, i / 3), shown[size_t(i)]) << i;
    // Keyed on black: only the true black is left out.
    FillBack(0x1234);
    kzDraw::BltClip(0, 0, slotA, 0, 0, 3, 2);
    EXPECT_EQ(Back(0, 0), 0x1234);
    EXPECT_EQ(Back(1, 0), 0x0001);

    // A 5-5-5 display keeps all five green bits where they are.
    const kzDraw::PixelFormatRecord saved = kzDraw::PixelFormat;
    ASSERT_TRUE(kzDraw::DescribeFormat({0x7C00, 0x03E0, 0x001F, 16}, kzDraw::PixelFormat));
    const int slot555 = kzDraw::LoadPack("A.BMP", 1);
    kzDraw::PixelFormat = saved;
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(slot555), 0, 1), 0x7FFF);
}

TEST_F(KzPack, ConvertingTwiceAppendsAndTheFirstCopyWins)
{
    kzDraw::Convert(Pack, Folder + "/PICS", 1);
    const size_t once = ReadAll(pf::programDir() / Pack).size();
    kzDraw::Convert(Pack, Folder + "/PICS", 0);
    EXPECT_EQ(ReadAll(pf::programDir() / Pack).size(), 2 * once);
    kzDraw::Convert(Pack, Folder + "/PICS", 1);
    EXPECT_EQ(ReadAll(pf::programDir() / Pack).size(), once);
    // A folder without pictures, or none at all, writes nothing and is no error.
    EXPECT_EQ(kzDraw::Convert(Pack, Folder + "/NOSUCH", 0), 1);
    EXPECT_EQ(ReadAll(pf::programDir() / Pack).size(), once);
    EXPECT_EQ(kzSystem::GetError(), 0);
}

TEST_F(KzPack, SwapPackFillsTheGivenSlotAndRestoreReloadsPackObjects)
{
    kzDraw::Convert(Pack, Folder + "/PICS", 1);
    kzDraw::SetPackFile(Pack);
    EXPECT_EQ(kzDraw::SwapPack("a.bmp", 20, 1), 20);
    EXPECT_EQ(kzDraw::kzDrawObject[20].name, "A.BMP");
    EXPECT_EQ(kzDraw::kzDrawObject[4].name, "");
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(20), 2, 1), 0x1159);

    // A picture of its own in slot 21, keyed on its top-left pixel; swapped for pack B.
    kzDraw::SetLoadColorKeyTopLeft();
    const int made = kzDraw::CreateObject(5, 5, 1);
    EXPECT_EQ(kzDraw::SwapPack("B.BMP", made, 1), made);
    EXPECT_EQ(kzDraw::kzDrawObject[made].width, 2);
    EXPECT_EQ(kzDraw::kzDrawObject[made].colorKey, -1);
    EXPECT_EQ(pf::sourceKey(kzDraw::SlotSurface(made)), 0x0001);
    kzDraw::SetLoadColorKey(0);

    pf::detail::markAllSurfacesLost();
    kzDraw::Restore();
    EXPECT_EQ(kzDraw::kzDrawObject[20].fromPack, 1);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(20), 2, 1), 0x1159);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(made), 1, 1), 0xFFC1);
    EXPECT_EQ(pf::sourceKey(kzDraw::SlotSurface(made)), 0x0001);  // still its own top-left key
}

TEST_F(KzPack, FailuresShowTheLoadersBox)
{
    struct Case {
        const char* pack;  // "" no pack set
        std::string name;
        const char* box;
    } cases[] = {
        {"", "A.BMP", "kzDraw::LoadPack : パックファイル名が指定されていません"},
        {"NOSUCH.PAK", "A.BMP", "kzDraw::LoadPack : パックファイル名が指定されていません"},
        {"PICS.PAK", "C.BMP", "kzDraw::LoadPack : BMPファイルを読み込めません"},
        {"PICS.PAK", std::string(32, 'A'), "kzDraw::LoadPack : ファイル名またはリソース名が長すぎます"},
    };
    kzDraw::Convert(Pack, Folder + "/PICS", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        kzDraw::SetPackFile(*c.pack ? Folder + "/" + c.pack : "");
        EXPECT_EQ(kzDraw::LoadPack(c.name, 1), 0);
        EXPECT_EQ(kzSystem::LastBoxText(), c.box);
        EXPECT_EQ(kzDraw::SwapPack(c.name, 30, 1), 0);
        EXPECT_EQ(kzSystem::LastBoxText().substr(0, 16), "kzDraw::SwapPack");
    }
    EXPECT_TRUE(kzDraw::kzDrawObject[4].name.empty());  // no slot was taken
    // A BMP that cannot be read is left out of the pack after its load's box.
    std::ofstream(Dir() / "PICS" / "BAD.BMP") << "BM broken";
    kzDraw::Convert(Pack, Folder + "/PICS", 1);
    EXPECT_EQ(kzSystem::LastBoxText().substr(0, kzSystem::LastBoxText().find('\n')),
              "kzDraw::LoadObject : BMPファイルを読み込めません");
    EXPECT_NE(kzSystem::LastBoxText().find("BAD.BMP\":\nnot a BMP picture"), std::string::npos)
        << kzSystem::LastBoxText();
    kzDraw::SetPackFile(Pack);
    EXPECT_EQ(kzDraw::LoadPack("BAD.BMP", 1), 0);
    EXPECT_GT(kzDraw::LoadPack("B.BMP", 1), 0);
}

// An entry name fills the object's name field up to 31 characters; a wanted name of 32 is
// refused before the pack is read. A swap whose new surface cannot be made keeps the slot's
// picture: its owner still draws by that handle, and no later load may take the slot.
TEST_F(KzPack, NamesUpToThirtyOneCharactersLoad)
{
    const std::string name31 = std::string(27, 'N') + ".BMP", name32 = "X" + name31;
    ASSERT_EQ(name31.size(), 31u);
    WritePack({Entry(1, 1, name32, {0x0400}), Entry(1, 1, name31, {0x7FFF})});
    kzDraw::SetPackFile(Pack);
    const int slot = kzDraw::LoadPack(name31, 1);
    ASSERT_GT(slot, 0);
    EXPECT_EQ(kzDraw::kzDrawObject[size_t(slot)].name, name31);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(slot), 0, 0), 0xFFDF);
    EXPECT_EQ(kzDraw::SwapPack(name31, 40, 1), 40);
    EXPECT_EQ(kzDraw::kzDrawObject[40].name, name31);
    EXPECT_GT(kzDraw::LoadPack(std::string(27, 'n') + ".bmp", 1), 0);

    EXPECT_EQ(kzDraw::LoadPack(name32, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadPack : ファイル名またはリソース名が長すぎます");
    EXPECT_EQ(kzDraw::SwapPack(name32, 41, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::SwapPack : ファイル名またはリソース名が長すぎます");

    pf::detail::failNextSurfaceCreation();
    EXPECT_EQ(kzDraw::SwapPack(name31, 40, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::SwapPack : スプライトを作成できません");
    EXPECT_EQ(kzDraw::kzDrawObject[40].name, name31);
    ASSERT_NE(kzDraw::SlotSurface(40), nullptr);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(40), 0, 0), 0xFFDF);
}

// Damaged or hostile packs: over-long names are skipped, sizes meet the surface limits, a
// short pixel block gives what is there and a cut entry ends the search.
TEST_F(KzPack, DamagedPacksAreReadSafely)
{
    kzDraw::SetPackFile(Pack);
    const std::string longName(300, 'X');
    WritePack({Entry(2, 1, longName, {1, 2}), Entry(1, 1, longName.substr(0, 127), {3}),
               Entry(2, 2, "OK.BMP", {0x7FFF, 0x0001, 0x0400, 0x0020}), Entry(0, 5, "EMPTY.BMP", {}),
               Entry(20000, 1, "HUGE.BMP", std::vector<uint16_t>(20000, 1)),
               Entry(4, 4, "SHORT.BMP", {0x7FFF, 0x7FFF, 0x7FFF, 0x7FFF, 0x0400})});
    const int ok = kzDraw::LoadPack("OK.BMP", 1);
    ASSERT_GT(ok, 0);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(ok), 1, 1), 0x0040);

    EXPECT_EQ(kzDraw::LoadPack("EMPTY.BMP", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::CreateObject : スプライトを作成できません");
    EXPECT_EQ(kzDraw::LoadPack("HUGE.BMP", 1), 0);
    EXPECT_EQ(kzDraw::SwapPack("HUGE.BMP", 40, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::SwapPack : スプライトを作成できません");

    const int cut = kzDraw::LoadPack("SHORT.BMP", 1);
    ASSERT_GT(cut, 0);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(cut), 3, 0), 0xFFDF);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(cut), 0, 1), 0x0800);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(cut), 1, 1), 0x0000);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(cut), 3, 3), 0x0000);

    // A name that runs into the end of the file ends the search.
    Bytes truncated = Entry(1, 1, "CUT.BMP", {1});
    truncated.resize(4 + 3);
    WritePack({Entry(1, 1, "FIRST.BMP", {1}), truncated});
    EXPECT_EQ(kzDraw::LoadPack("CUT.BMP", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadPack : BMPファイルを読み込めません");
    EXPECT_GT(kzDraw::LoadPack("first.bmp", 1), 0);
    // So does a whole name whose NUL the file has lost: it is not taken as found.
    Bytes unended = Entry(1, 1, "CUT.BMP", {1});
    unended.resize(4 + 7);
    WritePack({Entry(1, 1, "FIRST.BMP", {1}), unended});
    EXPECT_EQ(kzDraw::LoadPack("CUT.BMP", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadPack : BMPファイルを読み込めません");
}

}  // namespace
