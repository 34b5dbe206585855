// The image object table: loading, keying, slot reuse, restore and release.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "kzdraw_fixture.h"
#include "platform/pfSystem.h"
#include "program_folder.h"

namespace {

namespace fs = std::filesystem;
constexpr uint16_t Magenta = 0xF81F;
// Below the program's folder, a test's own (CTest runs the cases side by side).
const std::string Folder = [] {
    char name[16];
    std::snprintf(name, sizeof name, "kz%06d", int(getpid() % 1000000));
    return std::string(name);
}();

class KzObjects : public KzDisplay {
protected:
    void SetUp() override
    {
        KzDisplay::SetUp();
        own.Enter();
        fs::create_directories(pf::programDir() / Folder);
    }
    void TearDown() override
    {
        kzDraw::SetLoadColorKey(0);
        KzDisplay::TearDown();
        own.Leave();
    }
    program_folder::OwnProgramFolder own;
    // Writes a BMP of w x h painted by `at`; returns its name relative to the program.
    static std::string WriteBmp(const std::string& file, int w, int h, const std::function<uint16_t(int, int)>& at)
    {
        pf::Surface* s = pf::createSurface(w, h);
        Paint(s, at);
        const std::string name = Folder + "/" + file;
        EXPECT_TRUE(pf::writeBmp24(s, (pf::programDir() / name).string()));
        pf::destroySurface(s);
        return name;
    }
};

// Magenta frame round a marked middle: tells apart the black and top-left keys.
uint16_t Framed(int x, int y) { return (x == 0 || y == 0) ? Magenta : (x + y) % 3 == 0 ? 0 : Mark(x, y); }

TEST_F(KzObjects, LoadsIntoSlotsInOrderAndReusesFreedOnes)
{
    const std::string a = WriteBmp("A.BMP", 6, 5, Framed);
    EXPECT_EQ(kzDraw::LoadObject(a, 1), 4);
    EXPECT_EQ(kzDraw::LoadObject(a, 1), 5);
    const auto& object = kzDraw::kzDrawObject[4];
    EXPECT_EQ(object.name, a);
    EXPECT_EQ(object.width, 6);
    EXPECT_EQ(object.height, 5);
    EXPECT_EQ(object.colorKey, 0);
    EXPECT_EQ(Pixel(object.surface, 2, 2), Framed(2, 2));

    kzDraw::ReleaseObject(4);
    EXPECT_TRUE(kzDraw::kzDrawObject[4].name.empty());
    EXPECT_EQ(kzDraw::LoadObject(a, 1), 4);
}

TEST_F(KzObjects, NameLengthAndMissingFiles)
{
    // 9 + 21 = 30 characters load; 31 are refused before a slot is taken.
    const std::string thirty = WriteBmp("ABCDEFGHIJKLMNOPQ.BMP", 2, 2, Mark);
    ASSERT_EQ(thirty.size(), 30u);
    EXPECT_EQ(kzDraw::LoadObject(thirty, 1), 4);
    EXPECT_EQ(kzDraw::LoadObject(thirty + "X", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadObject : ファイル名またはリソース名が長すぎます");

    EXPECT_EQ(kzDraw::LoadObject("IMAGE/NOSUCH.BMP", 1), 0);
    // The box's text, then the file looked at and why, in plain ASCII.
    const std::string missing =
        "\ncannot load \"" + (pf::programDir() / "IMAGE/NOSUCH.BMP").string() + "\":\nNo such file or directory";
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadObject : BMPファイルを読み込めません" + missing);
    EXPECT_EQ(kzDraw::kzDrawObject[5].name, "IMAGE/NOSUCH.BMP");  // the failed load keeps its slot
    EXPECT_EQ(kzDraw::LoadObject(thirty, 1), 6);
    EXPECT_EQ(kzSystem::GetError(), 1);

    EXPECT_EQ(kzDraw::SwapObject("IMAGE/NOSUCH.BMP", 4, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::SwapObject : BMPファイルを読み込めません" + missing);
    EXPECT_EQ(kzDraw::SlotSurface(4), nullptr);
    EXPECT_EQ(kzDraw::SwapObject(thirty, 4, 1), 1);
    EXPECT_NE(kzDraw::SlotSurface(4), nullptr);
}

TEST_F(KzObjects, ColourKeyRules)
{
    const std::string name = WriteBmp("FRAMED.BMP", 6, 5, Framed);
    struct Case {
        const char* what;
        void (*setup)();
        int colorKey;
        bool blackDrawn, magentaDrawn;
    };
    const Case cases[] = {
        {"black", [] { kzDraw::SetLoadColorKey(0); }, 0, false, true},
        {"top-left", [] { kzDraw::SetLoadColorKeyTopLeft(); }, -1, true, false},
        {"named colour", [] { kzDraw::SetLoadColorKey(int(pf::makeRgb(255, 0, 255))); },
         int(pf::makeRgb(255, 0, 255)), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        const int slot = kzDraw::LoadObject(name, 1);
        ASSERT_GT(slot, 0);
        EXPECT_EQ(kzDraw::kzDrawObject[slot].colorKey, c.colorKey);
        FillBack(0x0841);
        kzDraw::BltClip(0, 0, slot, 0, 0, 6, 5);
        EXPECT_EQ(Back(0, 0) == Magenta, c.magentaDrawn);
        EXPECT_EQ(Back(2, 1) == 0, c.blackDrawn);  // (2, 1) is black in the picture
        EXPECT_EQ(Back(1, 1), Mark(1, 1));
        kzDraw::ReleaseObject(slot);
    }
}

TEST_F(KzObjects, TableFullAndCreatedObjects)
{
    const int last = kzDraw::ImageSlotCount() - 1;
    for (int slot = kzDraw::FirstFreeSlot; slot <= last; ++slot) ASSERT_EQ(kzDraw::CreateObject(1, 1, 1), slot);
    EXPECT_EQ(kzDraw::kzDrawObject[last].name, "*");
    EXPECT_EQ(kzDraw::CreateObject(1, 1, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::CreateObject : オブジェクト数が多過ぎます");
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadObject : オブジェクト数が多過ぎます");

    // A surface that cannot be made leaves the slot free for the next object.
    kzDraw::ReleaseObject(last);
    pf::detail::failNextSurfaceCreation();
    EXPECT_EQ(kzDraw::CreateObject(8, 8, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::CreateObject : スプライトを作成できません");
    EXPECT_TRUE(kzDraw::kzDrawObject[last].name.empty());
    EXPECT_EQ(kzDraw::CreateObject(0, 8, 1), 0);
    EXPECT_TRUE(kzDraw::kzDrawObject[last].name.empty());
    EXPECT_EQ(kzDraw::CreateObject(8, 8, 1), last);
    EXPECT_NE(kzDraw::SlotSurface(last), nullptr);
}

TEST_F(KzObjects, RestoreReloadsNamedPicturesWithTheirOwnKeys)
{
    const std::string name = WriteBmp("FRAMED.BMP", 6, 5, Framed);
    kzDraw::SetLoadColorKeyTopLeft();
    const int keyedTopLeft = kzDraw::LoadObject(name, 1);
    kzDraw::SetLoadColorKey(0);
    const int keyedBlack = kzDraw::LoadObject(name, 1);
    const int created = Sprite(3, 3, Mark);

    FillBack(0x0841);
    pf::detail::markAllSurfacesLost();
    // The blit that meets the loss restores everything and is dropped.
    EXPECT_EQ(kzDraw::BltClip(0, 0, keyedBlack, 0, 0, 6, 5), pf::Status::SurfaceLost);

    EXPECT_EQ(kzDraw::kzDrawObject[keyedTopLeft].name, name);
    EXPECT_EQ(kzDraw::kzDrawObject[keyedTopLeft].colorKey, -1);
    EXPECT_EQ(kzDraw::kzDrawObject[keyedBlack].colorKey, 0);
    EXPECT_EQ(kzDraw::kzDrawObject[created].name, "*");
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(keyedBlack), 1, 1), Mark(1, 1));

    FillBack(0x0841);
    kzDraw::BltClip(0, 0, keyedTopLeft, 0, 0, 6, 5);
    EXPECT_EQ(Back(0, 0), 0x0841);
    EXPECT_EQ(Back(2, 1), 0);
    EXPECT_EQ(kzDraw::BltClip(0, 0, keyedBlack, 0, 0, 6, 5), pf::Status::Ok);
    EXPECT_EQ(Back(0, 0), Magenta);
}

TEST_F(KzObjects, NothingIsTouchedAfterReleaseAll)
{
    const std::string name = WriteBmp("A.BMP", 2, 2, Mark);
    const int slot = kzDraw::LoadObject(name, 1);
    kzDraw::ReleaseAll();
    EXPECT_FALSE(kzDraw::DisplayReady());
    EXPECT_EQ(kzDraw::kzDrawObject[slot].surface, nullptr);
    EXPECT_TRUE(kzDraw::kzDrawObject[slot].name.empty());
    const std::string boxBefore = kzSystem::LastBoxText();
    EXPECT_EQ(kzDraw::LoadObject(name, 1), 0);
    EXPECT_EQ(kzDraw::CreateObject(4, 4, 1), 0);
    EXPECT_EQ(kzDraw::BltClip(0, 0, slot, 0, 0, 2, 2), pf::Status::NoSurface);
    EXPECT_EQ(kzDraw::Clear(), pf::Status::NoSurface);
    EXPECT_EQ(kzDraw::DarkenRect(0, 0, 4, 4, 0), 0);
    EXPECT_EQ(kzDraw::Capture(1, 0, 0, 4, 4), pf::Status::NoSurface);
    kzDraw::Flip();
    kzDraw::Restore();
    EXPECT_EQ(kzSystem::LastBoxText(), boxBefore);  // no further boxes
}

TEST_F(KzObjects, FailedSetUpLeavesTheLibraryInert)
{
    kzDraw::ReleaseAll();
    pf::detail::failNextSurfaceCreation();
    EXPECT_EQ(kzDraw::Screen(W, H, 2), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::Screen : 裏画面が生成できません");
    EXPECT_EQ(kzDraw::LoadObject("A.BMP", 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::Screen : 裏画面が生成できません");
    EXPECT_EQ(kzDraw::BltClip(0, 0, 0, 0, 0, 2, 2), pf::Status::NoSurface);
    TransitionLevel = 2;
    TransitionStep = -1;
    kzDraw::Flip();  // still counts down
    EXPECT_EQ(TransitionLevel, 1);
}

TEST_F(KzObjects, InternalObjectsAfterSetUp)
{
    const char* names[] = {"内部用１", "内部用２", "内部用３", "内部用４"};
    for (int slot = 0; slot < 4; ++slot) {
        const auto& o = kzDraw::kzDrawObject[slot];
        EXPECT_EQ(o.name, names[slot]);
        EXPECT_EQ(o.width, W);
        EXPECT_EQ(o.height, H);
        EXPECT_EQ(o.colorKey, 0);
        EXPECT_EQ(pf::sourceKey(o.surface), std::optional<uint16_t>(0));
    }
    EXPECT_EQ(kzDraw::PixelFormat.halfMask, 0x7BEFu);
    EXPECT_EQ(kzDraw::SineTable[90], 360);
    EXPECT_EQ(kzDraw::AddTable[1 * 32768 + 0 * 1024 + 20 * 32 + 20], 31 << 6);
    EXPECT_EQ(ClipRect.right, W);
}

}  // namespace
