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

// Only the pictures whose surfaces were lost are read again: one that survived keeps what its
// owner drew into it since it was loaded.
TEST_F(KzObjects, RestoreReloadsOnlyTheLostPictures)
{
    const std::string name = WriteBmp("FRAMED.BMP", 6, 5, Framed);
    const int kept = kzDraw::LoadObject(name, 1);
    const int lost = kzDraw::LoadObject(name, 1);
    kzDraw::ClearObject(kept);
    kzDraw::ClearObject(lost);

    pf::detail::markAllSurfacesLost();
    pf::restoreSurface(kzDraw::SlotSurface(kept));
    kzDraw::Restore();

    EXPECT_EQ(Pixel(kzDraw::SlotSurface(kept), 1, 1), 0);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(lost), 1, 1), Mark(1, 1));
}

// What cannot be done leaves the slot alone: a slot without a surface is not freed by a
// release, and a swap refused for its name keeps the picture the slot holds.
TEST_F(KzObjects, ReleaseAndSwapLeaveWhatTheyCannotDo)
{
    const std::string a = WriteBmp("A.BMP", 4, 3, Mark);
    EXPECT_EQ(kzDraw::LoadObject("IMAGE/NOSUCH.BMP", 1), 0);  // slot 4 taken without a surface
    kzDraw::ReleaseObject(4);
    EXPECT_EQ(kzDraw::kzDrawObject[4].name, "IMAGE/NOSUCH.BMP");
    ASSERT_EQ(kzDraw::LoadObject(a, 1), 5);

    const pf::Surface* held = kzDraw::SlotSurface(5);
    EXPECT_EQ(kzDraw::SwapObject(std::string(31, 'A'), 5, 1), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::SwapObject : ファイル名またはリソース名が長すぎます");
    EXPECT_EQ(kzDraw::kzDrawObject[5].name, a);
    ASSERT_EQ(kzDraw::SlotSurface(5), held);
    EXPECT_EQ(Pixel(held, 3, 2), Mark(3, 2));
}

// A picture made in memory has no file to come back from: the restore gives back its surface
// and leaves it at that, without a reload that would drop the surface and raise a box.
TEST_F(KzObjects, RestoreKeepsCreatedObjectsWithoutReloadingThem)
{
    const int created = Sprite(3, 2, Mark);
    const pf::Surface* before = kzDraw::SlotSurface(created);
    ASSERT_EQ(kzSystem::GetError(), 0);

    pf::detail::markAllSurfacesLost();
    kzDraw::Restore();

    const auto& object = kzDraw::kzDrawObject[created];
    EXPECT_EQ(object.name, "*");
    EXPECT_EQ(object.surface, before);
    EXPECT_FALSE(pf::isLost(object.surface));
    EXPECT_EQ(object.width, 3);
    EXPECT_EQ(object.height, 2);
    EXPECT_EQ(kzSystem::GetError(), 0);
    EXPECT_EQ(kzSystem::LastBoxText(), "");
    // Still a handle to draw into and with, onto a back buffer that came back too, and the
    // internal work buffer (handle 0) draws again.
    EXPECT_EQ(kzDraw::ClearObject(created), pf::Status::Ok);
    EXPECT_EQ(kzDraw::BltClipOpaque(0, 0, created, 0, 0, 3, 2), pf::Status::Ok);
    EXPECT_EQ(kzDraw::BltClipOpaque(0, 0, 0, 0, 0, 3, 2), pf::Status::Ok);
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

namespace {

using KzSetUp = KzDisplay;

// Full screen asks for the display depth, then each non-zero fallback in turn; only 16 bits
// can be had here. Each case opens the display again after the one before it.
TEST_F(KzSetUp, FullScreenDepthAndItsFallbacks)
{
    struct Case {
        const char* what;
        int depth, fallback1, fallback2;
        int result, depthAfter;
    };
    const Case cases[] = {
        {"16 bits at once", 16, 0, 0, 1, 16},
        {"no fallback", 24, 0, 0, 0, 24},
        {"the first fallback", 24, 16, 0, 1, 16},
        {"both fallbacks fail", 24, 32, 8, 0, 8},
        {"the second fallback", 24, 32, 16, 1, 16},
    };
    FullScreen = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kzDraw::SetDisplayDepths(c.depth, c.fallback1, c.fallback2);
        EXPECT_EQ(kzDraw::Screen(W, H, 2), c.result);
        EXPECT_EQ(kzDraw::DisplayDepth, c.depthAfter);
        EXPECT_EQ(kzDraw::DisplayReady(), c.result == 1);
        // The set-up clears the error flag that an earlier failed one raised.
        EXPECT_EQ(kzSystem::GetError(), 1 - c.result);
        if (c.result == 0) {
            EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::Screen : 解像度が変更できません");
        }
    }
    kzDraw::SetDisplayDepths(16, 0, 0);
    FullScreen = 0;
}

TEST_F(KzSetUp, WidthMinusOneTakesTheWindowSize)
{
    const int width = WindowWidth, height = WindowHeight;
    WindowWidth = 64;
    WindowHeight = 48;
    ASSERT_EQ(kzDraw::Screen(-1, 7, 2), 1);
    WindowWidth = width;
    WindowHeight = height;
    EXPECT_EQ(kzDraw::ScreenWidth, 64);
    EXPECT_EQ(kzDraw::ScreenHeight, 48);
    EXPECT_EQ(pf::surfaceWidth(kzDraw::BackBuffer), 64);
    EXPECT_EQ(pf::surfaceHeight(kzDraw::BackBuffer), 48);
    EXPECT_EQ(kzDraw::kzDrawObject[1].height, 48);
    EXPECT_EQ(ClipRect.right, 64);
    EXPECT_EQ(ClipRect.bottom, 48);
}

TEST_F(KzSetUp, RandomTableHoldsZeroOneAndTwo)
{
    int counts[3] = {};
    for (const uint8_t value : kzDraw::RandomTable) {
        ASSERT_LT(value, 3);
        ++counts[value];
    }
    for (const int count : counts) EXPECT_GT(count, 0);
}

TEST_F(KzSetUp, SetUpForgetsTheScrollViewer)
{
    kzDraw::LoadScrollView("NOPAGE.BMP", "NOTILE.BMP", 100);  // a page height, even unloaded
    kzDraw::ToggleScrollView();
    ASSERT_TRUE(kzDraw::ScrollViewOn());
    ASSERT_EQ(kzDraw::Screen(W, H, 2), 1);
    EXPECT_FALSE(kzDraw::ScrollViewOn());
    kzDraw::ToggleScrollView();
    EXPECT_FALSE(kzDraw::ScrollViewOn());  // no page any more
}

}  // namespace
