// Scripted input, the frame limit, the event queue and screenshots after chosen presents.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfInternal.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"
#include "temp_folder.h"

namespace {

using namespace pf;

// Fields left out of a case stay zero or false, so most cases give only the kind and the key
// number; button numbers as the cases use them are 1 for left and 2 for right.
struct Expect {
    EventKind kind;
    int key = 0, x = 0, y = 0, button = 0;
    bool repeat = false, systemKey = false;
};

// Each line parses to exactly one event on its pass. Key names ignore case ("up enter"), letters
// give their upper-case code ("s" → 83), and a lone digit is the digit key ("0" → 48). A number of
// two or more characters is taken as the key number itself ("84" → 84, "08" → 8). Blanks and tabs
// between words, a trailing "#" comment and a trailing carriage return are all accepted. F10 alone
// among these comes with systemKey set.
TEST(InputScript, LinesBecomeEvents)
{
    struct Case {
        const char* line;
        long pass;
        Expect e;
    } cases[] = {
        {"1 down Enter", 1, {EventKind::KeyDown, 13}},
        {"2 up enter", 2, {EventKind::KeyUp, 13}},
        {"3 down Space", 3, {EventKind::KeyDown, 32}},
        {"3 down Esc", 3, {EventKind::KeyDown, 27}},
        {"4 down Shift", 4, {EventKind::KeyDown, 16}},
        {"4 down Ctrl", 4, {EventKind::KeyDown, 17}},
        {"5 down Left", 5, {EventKind::KeyDown, 37}},
        {"5 down Up", 5, {EventKind::KeyDown, 38}},
        {"5 down Right", 5, {EventKind::KeyDown, 39}},
        {"5 down Down", 5, {EventKind::KeyDown, 40}},
        {"6 down F1", 6, {EventKind::KeyDown, 112}},
        {"6 down F12", 6, {EventKind::KeyDown, 123}},
        {"6 down F10", 6, {EventKind::KeyDown, 121, 0, 0, 0, false, true}},
        {"7 down s", 7, {EventKind::KeyDown, 83}},
        {"7 down Z", 7, {EventKind::KeyDown, 90}},
        {"7 down 0", 7, {EventKind::KeyDown, 48}},
        {"7 down 9", 7, {EventKind::KeyDown, 57}},
        {"7 down 84", 7, {EventKind::KeyDown, 84}},
        {"7 down 08", 7, {EventKind::KeyDown, 8}},  // a number, where "8" is the digit key
        {"  8\tmove 640 -3  # trailing comment", 8, {EventKind::MouseMove, 0, 640, -3}},
        {"9 press left", 9, {EventKind::ButtonDown, 0, 0, 0, 1}},
        {"9 release right", 9, {EventKind::ButtonUp, 0, 0, 0, 2}},
        {"10 dblclick", 10, {EventKind::DoubleClick, 0, 0, 0, 1}},
        {"11 close", 11, {EventKind::CloseRequested}},
        {"12 down Enter\r", 12, {EventKind::KeyDown, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto parsed = detail::parseInputScript(c.line);
        ASSERT_TRUE(parsed.badLines.empty());
        ASSERT_EQ(parsed.events.size(), 1u);
        const auto& got = parsed.events[0];
        EXPECT_EQ(got.pass, c.pass);
        EXPECT_EQ(got.event.kind, c.e.kind);
        EXPECT_EQ(got.event.key, c.e.key);
        EXPECT_EQ(got.event.x, c.e.x);
        EXPECT_EQ(got.event.y, c.e.y);
        EXPECT_EQ(got.event.button, c.e.button);
        EXPECT_EQ(got.event.repeat, c.e.repeat);
        EXPECT_EQ(got.event.systemKey, c.e.systemKey);
    }
}

TEST(InputScript, BadLinesAreReportedAndSkipped)
{
    // Rejected: a missing, zero, negative or non-numeric pass; a missing key; an unknown name;
    // F13; key number 300; a move with one or non-numeric coordinate; the middle button; an
    // unknown verb; and any extra word.
    const char* bad[] = {"down Enter",   "0 down Enter",  "-2 down Enter", "x down Enter", "1 down",
                         "1 down Enterr", "1 down F13",   "1 down 300",    "1 move 5",     "1 move a b",
                         "1 press middle", "1 jump",      "1 close now",   "1 down A B"};
    for (const char* line : bad) {
        auto parsed = detail::parseInputScript(line);
        EXPECT_TRUE(parsed.events.empty()) << line;
        EXPECT_EQ(parsed.badLines, std::vector<int>{1}) << line;
    }
    auto parsed = detail::parseInputScript("# a comment\n\n1 down A\nnonsense\n2 up A\n");
    EXPECT_EQ(parsed.events.size(), 2u);
    EXPECT_EQ(parsed.badLines, std::vector<int>{4});
}

// A down for a key already held is a repeat until that key's up. While Alt is held, every down is
// a system key, including Alt's own (event 4). After Alt's up they are plain again (event 7).
TEST(InputScript, HeldKeysRepeatAndAltMakesSystemKeys)
{
    auto parsed = detail::parseInputScript("1 down S\n2 down S\n3 up S\n4 down S\n"
                                           "5 down Alt\n5 down 4\n6 up Alt\n6 down 4\n");
    ASSERT_EQ(parsed.events.size(), 8u);
    EXPECT_FALSE(parsed.events[0].event.repeat);
    EXPECT_TRUE(parsed.events[1].event.repeat);
    EXPECT_FALSE(parsed.events[3].event.repeat);
    EXPECT_TRUE(parsed.events[4].event.systemKey);
    EXPECT_TRUE(parsed.events[5].event.systemKey);
    EXPECT_FALSE(parsed.events[7].event.systemKey);
}

// Each test starts from a headless run with the given frame limit and an empty event state: no
// queued events and no held keys. The first test passes -1.
class Automation : public testing::Test {
protected:
    void start(long frames)
    {
        RunConfig c;
        c.headless = true;
        c.frames = frames;
        setRunConfig(c);
        detail::resetEventState();
    }
    // Removes every waiting event in order, until pollEvent reports none left.
    std::vector<Event> drain()
    {
        std::vector<Event> out;
        Event e;
        while (pollEvent(e)) out.push_back(e);
        return out;
    }
};

TEST_F(Automation, PassEventsComeFirstAndKeyStateFollowsRemoval)
{
    start(-1);
    // The script's lines are out of pass order; each pass gets only its own lines, in script
    // order.
    detail::setInputScript(detail::parseInputScript("2 down A\n1 down Enter\n2 move 3 4\n4 up A\n").events);
    postClose();  // already waiting before the pass begins
    // Pass 1's Enter goes into the queue ahead of the close posted before the pass began.
    beginIdlePass(1);
    // Enter is queued but not yet removed, and key state changes only when an event is polled.
    EXPECT_FALSE(keyDown(13));
    auto first = drain();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].kind, EventKind::KeyDown);
    EXPECT_EQ(first[1].kind, EventKind::CloseRequested);
    EXPECT_TRUE(keyDown(13));

    beginIdlePass(2);
    Event e;
    ASSERT_TRUE(pollEvent(e));
    EXPECT_EQ(e.key, 'A');
    EXPECT_TRUE(keyDown('A'));
    ASSERT_TRUE(pollEvent(e));
    EXPECT_EQ(e.kind, EventKind::MouseMove);
    EXPECT_EQ(e.x, 3);
    EXPECT_FALSE(pollEvent(e));

    // Pass 3 has no lines; pass 4's up for A releases the key once it is drained.
    beginIdlePass(3);
    EXPECT_TRUE(drain().empty());
    beginIdlePass(4);
    drain();
    EXPECT_FALSE(keyDown('A'));
    EXPECT_EQ(currentPass(), 4);
}

// With a limit of 3 frames, passes 1 to 3 bring nothing and pass 4 brings one close request. Pass
// 5 brings no second one, while a quit the game posts still arrives.
TEST_F(Automation, FrameLimitRequestsOneClose)
{
    start(3);
    for (long pass = 1; pass <= 3; ++pass) {
        beginIdlePass(pass);
        EXPECT_TRUE(drain().empty()) << pass;
    }
    beginIdlePass(4);
    auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::CloseRequested);
    beginIdlePass(5);
    EXPECT_TRUE(drain().empty());
    postQuit();
    events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, EventKind::Quit);
}

// A close or quit never finds the queue too full: the frame limit's close and the game's own
// arrive after a flood of other events, once the waiting ones are removed.
TEST_F(Automation, ClosesArriveWhateverTheQueueHolds)
{
    // A limit of 1 frame, so pass 2 carries the frame limit's close.
    start(1);
    beginIdlePass(1);
    EXPECT_TRUE(drain().empty());
    Event move;
    move.kind = EventKind::MouseMove;
    auto flood = [&] {
        for (int i = 0; i < 5000; ++i) pushEvent(move);  // far more than the queue holds
    };
    auto kinds = [](const std::vector<Event>& events) {
        std::vector<EventKind> out;
        for (const Event& e : events)
            if (e.kind != EventKind::MouseMove) out.push_back(e.kind);
        return out;
    };
    flood();
    beginIdlePass(2);
    auto events = drain();
    // However many of the flooding moves were kept, the close is there and comes after them.
    EXPECT_EQ(kinds(events), std::vector<EventKind>{EventKind::CloseRequested});
    EXPECT_EQ(events.back().kind, EventKind::CloseRequested);

    // The flood is pushed again before the game's own close and quit, which must still arrive, in
    // that order.
    flood();
    postClose();
    postQuit();
    events = drain();
    EXPECT_EQ(kinds(events), (std::vector<EventKind>{EventKind::CloseRequested, EventKind::Quit}));
    EXPECT_TRUE(drain().empty());
}

// The most events a script may put on one pass all arrive, in order, with what the pass
// before left waiting and the frame limit's close.
TEST_F(Automation, AFullPassOfScriptArrivesWhole)
{
    start(1);
    std::string script;
    // 1024 downs on pass 2, with key numbers cycling through 200 values, e.g. i = 205 gives 10 + 5
    // = 15.
    for (int i = 0; i < 1024; ++i) script += "2 down " + std::to_string(10 + i % 200) + "\n";  // key numbers 10..209
    detail::setInputScript(detail::parseInputScript(script).events);
    beginIdlePass(1);
    EXPECT_TRUE(drain().empty());
    Event ended;
    ended.kind = EventKind::MusicEnded;
    pushEvent(ended);
    postClose();
    // Pass 2's script events come first, then the music-ended event and the close left waiting
    // since pass 1, then the frame limit's close: 1024 + 3 events.
    beginIdlePass(2);
    auto events = drain();
    ASSERT_EQ(events.size(), 1024u + 3);
    for (size_t i = 0; i < 1024; ++i) {
        ASSERT_EQ(events[i].kind, EventKind::KeyDown) << i;
        ASSERT_EQ(events[i].key, int(10 + i % 200)) << i;
    }
    EXPECT_EQ(events[1024].kind, EventKind::MusicEnded);
    EXPECT_EQ(events[1025].kind, EventKind::CloseRequested);
    EXPECT_EQ(events[1026].kind, EventKind::CloseRequested);  // the frame limit's
}

TEST(InputScript, APassWithMoreEventsThanTheQueueHoldsIsNamed)
{
    // Builds n copies of a down line for one pass.
    auto lines = [](long pass, size_t n) {
        std::string text;
        for (size_t i = 0; i < n; ++i) text += std::to_string(pass) + " down A\n";
        return text;
    };
    struct Case {
        std::string script;
        long crowdedPass;
        size_t events;
    } cases[] = {
        {lines(11, 1023), 0, 0},
        {lines(11, 1024), 0, 0},
        {lines(11, 1024) + "11 down Esc\n", 11, 1025},
        // Counted per pass, wherever its lines stand; the first crowded pass is named.
        {lines(5, 1024) + lines(6, 1024) + lines(7, 1024), 0, 0},
        {lines(9, 600) + lines(3, 2000) + lines(9, 600), 3, 2000},
        {lines(9, 600) + "# comment\nnonsense\n" + lines(9, 600), 9, 1200},
    };
    for (const Case& c : cases) {
        auto parsed = detail::parseInputScript(c.script);
        EXPECT_EQ(parsed.crowdedPass, c.crowdedPass) << c.script.size();
        EXPECT_EQ(parsed.crowdedPassEvents, c.events) << c.script.size();
    }
}

TEST_F(Automation, ScreenshotsAfterTheListedPasses)
{
    const temp_folder::Scoped folder(temp_folder::Fresh("shots"));
    // Made by the first screenshot.
    std::filesystem::remove(folder.path());
    const std::string dir = folder.path().string();
    RunConfig c;
    c.headless = true;
    c.screenshotDir = dir;
    // The listed passes may be separated by a comma and a blank.
    c.screenshotAt = "2, 4";
    setRunConfig(c);
    ASSERT_TRUE(createWindow({}));
    ASSERT_EQ(openDisplay({8, 6, false}), Status::Ok);
    Surface* back = createSurface(8, 6);
    // Presents are counted from here, since earlier tests may have presented.
    long before = presentCount();
    for (long pass = 1; pass <= 5; ++pass) {
        beginIdlePass(pass);
        // Each pass fills with a value its number can be read back from: pass 4 gives 4 × 0x0841.
        fillRect(back, {0, 0, 8, 6}, uint16_t(pass * 0x0841));
        // Even passes present with a wait for the vertical blank, odd ones without, and the
        // display reports which each present did.
        ASSERT_EQ(present(back, pass % 2 == 0), Status::Ok);
        EXPECT_EQ(lastPresentWaitedVBlank(), pass % 2 == 0);
    }
    EXPECT_EQ(presentCount() - before, 5);
    EXPECT_TRUE(std::filesystem::exists(dir + "/pass-2.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/pass-4.bmp"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/pass-3.bmp"));
    auto bytes = readFile(dir + "/pass-4.bmp");
    ASSERT_TRUE(bytes);
    Surface* shot = decodeBmp(*bytes);
    ASSERT_NE(shot, nullptr);
    PixelView v;
    ASSERT_EQ(lockSurface(shot, v), Status::Ok);
    // The bottom-right pixel of pass 4's shot holds pass 4's fill, not a later pass's.
    EXPECT_EQ(v.row(5)[7], 4 * 0x0841);
    // The last presented picture is a copy, not the back buffer itself.
    fillRect(back, {0, 0, 8, 6}, 0);
    ASSERT_EQ(lockSurface(const_cast<Surface*>(lastPresented()), v), Status::Ok);
    EXPECT_EQ(v.row(0)[0], 5 * 0x0841);
    destroySurface(shot);
    destroySurface(back);
    closeDisplay();
    destroyWindow();
}

}  // namespace
