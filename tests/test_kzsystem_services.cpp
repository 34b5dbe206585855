// System services: the error and message boxes, wait timers, key edges, the key list,
// quit, the program folder and integer files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfInternal.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"
#include "headless_layer.h"
#include "platform_key.h"
#include "program_folder.h"

namespace {

// Each test starts from the headless layer with the event queue and kzSystem's test state reset,
// and with the transition, key capture, full-screen and key and mouse globals at zero, so no test
// sees a key, a mode or a box left by an earlier one.
class KzSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessLayer();
        pf::detail::resetEventState();
        kzSystem::detail::ResetForTest();
        TransitionLevel = 0;
        KeyCapture = 0;
        FullScreen = 0;
        LastKey = LastKeyDown = MouseButtonHeld = LastMouseButton = 0;
    }
    // Leave runs after every test, so a test that calls own.Enter() needs no cleanup of its
    // folder.
    void TearDown() override { own.Leave(); }
    // For a test that writes beside the program: a program folder of its own (CTest runs the
    // cases side by side).
    program_folder::OwnProgramFolder own;
};

TEST_F(KzSystem, ErrorBoxNamesTheOperationAndSetsTheFlag)
{
    testing::internal::CaptureStderr();
    // Error returns 0 and joins the operation and the message as "operation : message"; that text
    // is both the recorded box text and part of what goes to stderr, and GetError reports 1
    // afterwards.
    EXPECT_EQ(kzSystem::Error("kzDraw::LoadObject", "BMPファイルを読み込めません"), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(kzSystem::LastBoxText(), "kzDraw::LoadObject : BMPファイルを読み込めません");
    EXPECT_NE(err.find("kzDraw::LoadObject : BMPファイルを読み込めません"), std::string::npos);
    EXPECT_EQ(kzSystem::GetError(), 1);

    // Long texts are kept whole.
    const std::string longMessage(1000, 'x');
    // The box holds all 1005 characters: "op : " followed by the 1000 x's.
    kzSystem::Error("op", longMessage);
    EXPECT_EQ(kzSystem::LastBoxText(), "op : " + longMessage);
}

TEST_F(KzSystem, MessageBoxesShowTheCursorAndRestartTheFrameTime)
{
    // The cursor starts hidden and FrameTime at 0.5, so the checks below show that a message box
    // shows the cursor, is closed again when it returns and zeroes the frame time.
    CursorShown = 0;
    FrameTime = 0.5f;
    // MessageWarn formats printf-style and ends the text with "\r\n": "%s %d" with "score", 12
    // gives "score 12\r\n".
    kzSystem::MessageWarn("%s %d", "score", 12);
    EXPECT_EQ(kzSystem::LastBoxText(), "score 12\r\n");
    EXPECT_EQ(CursorShown, 1);
    EXPECT_EQ(MessageBoxOpen, 0);
    EXPECT_EQ(FrameTime, 0.0f);
    EXPECT_EQ(kzSystem::MessageYesNo("%s", "continue?"), 0);  // headless answers No
}

TEST_F(KzSystem, WaitSlotsOutsideTheTable)
{
    struct Case {
        int (*op)(int);
        int slot;
        const char* text;
    };
    // Slots 0 and 11 lie one step outside 1..10 on each side; both functions return 0 and the box
    // text names the function that refused the slot.
    const Case cases[] = {
        {[](int s) { return kzSystem::SetWait(s, 1000); }, 0, "kzSystem::SetWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::SetWait(s, 1000); }, 11, "kzSystem::SetWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::InitWait(s); }, 0, "kzSystem::InitWait : ウェイトNoが範囲外です"},
        {[](int s) { return kzSystem::InitWait(s); }, 11, "kzSystem::InitWait : ウェイトNoが範囲外です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.op(c.slot), 0);
        EXPECT_EQ(kzSystem::LastBoxText(), c.text);
    }
    // Only the result is checked for CheckWait: any slot outside the table reads as not expired.
    for (int slot : {-1, 12, 1000}) EXPECT_EQ(kzSystem::CheckWait(slot), 0);
}

TEST_F(KzSystem, WaitSlotsOneToTenAreThePrograms)
{
    for (int slot : {1, 10}) {
        SCOPED_TRACE(slot);
        // A wait of 0 ms has expired at once; InitWait disarms the slot, after which CheckWait
        // reads 0. Both ends of the range, 1 and 10, are tried.
        EXPECT_EQ(kzSystem::SetWait(slot, 0), 1);
        EXPECT_EQ(kzSystem::CheckWait(slot), 1);
        EXPECT_EQ(kzSystem::InitWait(slot), 1);
        EXPECT_EQ(kzSystem::CheckWait(slot), 0);
    }
    EXPECT_EQ(kzSystem::GetError(), 0);
}

TEST_F(KzSystem, WaitTimersExpireOnTheClockAndUnarmedOnesNever)
{
    // The 100 ms wait is still running after 99 virtual ms and has expired at exactly 100.
    ASSERT_EQ(kzSystem::SetWait(1, 100), 1);
    EXPECT_EQ(kzSystem::CheckWait(1), 0);
    pf::sleepMs(99);
    EXPECT_EQ(kzSystem::CheckWait(1), 0);
    pf::sleepMs(1);
    EXPECT_EQ(kzSystem::CheckWait(1), 1);

    ASSERT_EQ(kzSystem::InitWait(2), 1);
    ASSERT_EQ(kzSystem::SetWait(3, 4'000'000'000u), 1);  // past a 32-bit wrap of the clock
    // Twelve days is 1,036,800,000 ms, short of slot 3's 4,000,000,000 ms, so slot 3 must still be
    // waiting; slot 2, disarmed, never expires; slot 1 stays expired.
    pf::detail::advanceVirtualClock(pf::detail::virtualNanoseconds() + 12ull * 24 * 3600 * 1'000'000'000);
    EXPECT_EQ(kzSystem::CheckWait(2), 0);
    EXPECT_EQ(kzSystem::CheckWait(3), 0);
    EXPECT_EQ(kzSystem::CheckWait(1), 1);

    // ResetInput disarms the wait slots too: slot 1 reads 0 after it.
    kzSystem::ResetInput();
    EXPECT_EQ(kzSystem::CheckWait(1), 0);
}

TEST_F(KzSystem, BusyWaitLetsTheClockPass)
{
    const uint64_t start = pf::millis();
    FrameTime = 1.0f;
    // BusyWait(50) moves the virtual clock past start + 50 and zeroes FrameTime, as the two checks
    // below require.
    kzSystem::BusyWait(50);
    EXPECT_GT(pf::millis(), start + 50);
    EXPECT_EQ(FrameTime, 0.0f);
}

TEST_F(KzSystem, KeyEdgeRule)
{
    struct Case {
        int state;
        bool down, blocked;
        int next;
    };
    // Each row is state, key down, blocked, next state. A press from 0 gives 1 and a held key then
    // gives 3; from 2 a press goes straight to 3. Letting go of 1 or 3 gives 2, which falls to 0
    // on the next up. Blocked gives 0 whatever the key.
    const Case cases[] = {
        {0, true, false, 1},  {1, true, false, 3}, {3, true, false, 3}, {2, true, false, 3},
        {0, false, false, 0}, {1, false, false, 2}, {3, false, false, 2}, {2, false, false, 0},
        {3, true, true, 0},   {0, true, true, 0},  {1, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << (c.down ? " down" : " up") << (c.blocked ? " blocked" : ""));
        EXPECT_EQ(kzSystem::NextKeyEdge(c.state, c.down, c.blocked), c.next);
    }
}

TEST_F(KzSystem, KeyHeldThroughATransitionReadsAsJustPressedAfterIt)
{
    int state = 0;
    PlatformKey(pf::key::Space, true);
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 1);
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 3);
    // A transition blocks the key, so the held key reads 0; once the transition ends it reads 1
    // again, a fresh press from 0.
    TransitionLevel = 5;
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 0);
    TransitionLevel = 0;
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 1);
    // Key capture blocks the same way as a transition.
    KeyCapture = 1;
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 0);
    KeyCapture = 0;
    // State 3 with the key let go checks the release path: 2, then 0.
    state = 3;
    PlatformKey(pf::key::Space, false);
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 2);
    kzSystem::GetKeyEdge(pf::key::Space, state);
    EXPECT_EQ(state, 0);
}

TEST_F(KzSystem, KeyListNeedsAFreeMomentThenPressAndRelease)
{
    // Enter held when the wait starts: nothing is taken while anything is held.
    LastKey = LastKeyDown = pf::key::Enter;
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), 0);
    LastKey = LastKeyDown = 0;
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), 0);  // the free moment
    LastKey = LastKeyDown = pf::key::Enter;
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), 0);  // pressed
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), 0);  // still held
    LastKey = 0;
    // The code is given back only on the release after a press, and LastKeyDown is cleared, so the
    // next call returns 0 until another press and release.
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), pf::key::Enter);
    EXPECT_EQ(LastKeyDown, 0);
    EXPECT_EQ(kzSystem::WaitKeyList({pf::key::Space, pf::key::Enter}), 0);  // taken once

    // The left mouse button, code 1.
    EXPECT_EQ(kzSystem::WaitKeyList({1}), 0);
    // Code 1 follows the same order through MouseButtonHeld and LastMouseButton, and taking it
    // clears LastMouseButton.
    MouseButtonHeld = LastMouseButton = 1;
    EXPECT_EQ(kzSystem::WaitKeyList({1}), 0);
    MouseButtonHeld = 0;
    EXPECT_EQ(kzSystem::WaitKeyList({1}), 1);
    EXPECT_EQ(LastMouseButton, 0);
}

TEST_F(KzSystem, QuitRunsOnce)
{
    // Quit sets ClosingState to 2 and posts one CloseRequested event; a second Quit still returns
    // 1 but posts nothing.
    ClosingState = 0;
    EXPECT_EQ(kzSystem::Quit(), 1);
    EXPECT_EQ(ClosingState, 2);
    EXPECT_EQ(kzSystem::HasQuit(), 1);
    pf::Event e;
    ASSERT_TRUE(pf::pollEvent(e));
    EXPECT_EQ(e.kind, pf::EventKind::CloseRequested);
    EXPECT_EQ(kzSystem::Quit(), 1);
    EXPECT_FALSE(pf::pollEvent(e));  // no second close
    // ClosingState goes back to 0 so a later test can post a close of its own.
    ClosingState = 0;
}

TEST_F(KzSystem, ProgramFolderAndIntegerFiles)
{
    // WriteInt and SaveInt write beside the program, so the test works in a program folder of its
    // own.
    own.Enter();
    // GetExeDir gives the program folder with a trailing '/', and the same text for argument 0 or
    // 1.
    const std::string dir = kzSystem::GetExeDir(0);
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_EQ(std::filesystem::path(dir), pf::programDir() / "");
    EXPECT_EQ(kzSystem::GetExeDir(1), dir);

    const std::string file = "kzsystem_test_int.txt";
    kzSystem::WriteInt(file, -1234);
    EXPECT_EQ(kzSystem::ReadInt(file), -1234);
    kzSystem::SaveInt(file, 77);
    EXPECT_EQ(kzSystem::LoadInt(file), 77);
    // A file that holds no number reads as 0, and so does a file that is gone.
    if (std::FILE* f = std::fopen((dir + file).c_str(), "wt")) {
        std::fputs("high score", f);
        std::fclose(f);
    }
    EXPECT_EQ(kzSystem::ReadInt(file), 0);
    std::filesystem::remove(dir + file);
    EXPECT_EQ(kzSystem::ReadInt(file), 0);
}

TEST_F(KzSystem, ResetInputConfinesTheCursorInFullScreen)
{
    // In both modes ResetInput returns 1 and clears key capture, the last key and the Alt mode;
    // the cursor ends up confined only when FullScreen is 1.
    for (int full : {0, 1}) {
        SCOPED_TRACE(full);
        FullScreen = full;
        kzSystem::UnclipCursor();
        KeyCapture = 1;
        LastKey = pf::key::Space;
        AltKeyMode = 1;
        EXPECT_EQ(kzSystem::ResetInput(), 1);
        EXPECT_EQ(kzSystem::IsCursorClipped(), full);
        EXPECT_EQ(KeyCapture, 0);
        EXPECT_EQ(LastKey, 0);
        EXPECT_EQ(AltKeyMode, 0);
    }
    // The cursor is unclipped so the confinement does not reach the next test.
    kzSystem::UnclipCursor();
    FullScreen = 0;
}

// The desktop here is always 16 bits deep: a window on a deeper display is warned of (and,
// with the answer No or no question, the program quits); full screen or a display no deeper
// than the desktop goes on without a word.
TEST_F(KzSystem, WindowDepthCheck)
{
    const std::string warn24 =
        "　ウィンドウ状態で実行しようとしていますが、画面が65536色以下に設定されています。\n"
        "正しく動作させるには、1670万色以上に設定するか、フルスクリーンで実行させて下さい。\r\n";
    struct Case {
        int depth, fullScreen;
        const char* settings;
        int result;
        std::string box;  // the last box shown, "" none
    } cases[] = {
        {8, 0, "", 1, ""},
        {15, 0, "", 1, ""},
        {16, 0, "", 1, ""},
        {24, 1, "", 1, ""},
        {24, 0, "", 0, warn24},
        {32, 0, "", 0, warn24},
        {32, 0, "*", 0, "フルスクリーンに切り換えますか？\r\n"},
        {32, 0, "screen.ini", 0, "フルスクリーンに設定し直しますか？\r\n"},
    };
    // The real display depth is saved here and put back after the loop.
    const int depth = kzDraw::DisplayDepth;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depth << (c.fullScreen ? " full screen " : " windowed ") << c.settings);
        kzSystem::detail::ResetForTest();
        ClosingState = 1;  // no close to post
        kzDraw::DisplayDepth = c.depth;
        FullScreen = c.fullScreen;
        // HasQuit must be 1 exactly when the check returns 0. For example, depth 24 windowed with
        // no settings gives 0, the warn24 box and a quit. The settings text only changes which
        // question is asked.
        EXPECT_EQ(kzSystem::CheckWindowDepth(c.settings), c.result);
        EXPECT_EQ(kzSystem::LastBoxText(), c.box);
        EXPECT_EQ(kzSystem::HasQuit(), 1 - c.result);
    }
    kzDraw::DisplayDepth = depth;
    FullScreen = 0;
    ClosingState = 0;
    kzSystem::detail::ResetForTest();
}

TEST_F(KzSystem, DebugLogAppendsALineInTheWorkingFolder)
{
    own.Enter();
    const std::filesystem::path here = std::filesystem::current_path();
    // DebugLog writes in the working folder, so the test moves into the program folder and moves
    // back before its check, even when that check fails.
    std::filesystem::current_path(kzSystem::GetExeDir(0));
    std::filesystem::remove("DEBUG.TXT");
    kzSystem::DebugLog("frame %d", 12);
    kzSystem::DebugLog("%s", "end");
    std::string text;
    // Reading in binary keeps every byte as written, so the check sees exactly "\n" line ends.
    if (std::FILE* f = std::fopen("DEBUG.TXT", "rb")) {
        for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(char(c));
        std::fclose(f);
    }
    std::filesystem::remove("DEBUG.TXT");
    std::filesystem::current_path(here);
    EXPECT_EQ(text, "frame 12\nend\n");
}

TEST_F(KzSystem, QueriesAndDate)
{
    // The headless layer reports a 16-bit desktop, so a 16-bit windowed display passes the depth
    // check below.
    EXPECT_EQ(kzSystem::GetColorDepth(), 16);
    FullScreen = 0;
    EXPECT_EQ(kzSystem::IsWindowed(), 1);
    kzDraw::DisplayDepth = 16;
    EXPECT_EQ(kzSystem::CheckWindowDepth(""), 1);
    EXPECT_GE(kzSystem::GetFreeMemory(), 0);
    EXPECT_GE(kzSystem::GetFreeDisk('C'), 0);

    // GetDate's weekday must be the name indexed by pf::localTime().weekday.
    static const char* names[] = {"日", "月", "火", "水", "木", "金", "土"};
    int year = 0, month = 0, day = 0;
    std::string weekday;
    kzSystem::GetDate(&year, &month, &day, &weekday);
    EXPECT_EQ(weekday, names[pf::localTime().weekday]);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
}

}  // namespace
