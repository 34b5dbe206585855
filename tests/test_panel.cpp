// The score panel, the game-over band and the game-over step on a headless 800 x 480 display.
// The digit sheets paint every cell in its own colour, so each drawn cell tells its digit.
#include <cmath>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzdraw_fixture.h"
#include "platform/pfClock.h"
#include "player/Score.h"
#include "stages/GameOver.h"
#include "stages/ScorePanel.h"

namespace {

// Colours that name a cell: large digit d, small digit d, the two labels.
uint16_t LargeDigit(int d) { return uint16_t(0x0800 + d); }
uint16_t SmallDigit(int d) { return uint16_t(0x1000 + d); }
constexpr uint16_t BombLabel = 0x2001, EnergyLabel = 0x2002;

class Panel : public KzDisplay {
protected:
    Panel() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        ImgSUJI09 = Sprite(200, 25, [](int x, int) { return LargeDigit(x / 20); });
        ImgMYMY = Sprite(240, 90, [](int x, int y) -> uint16_t {
            if (y < 70 || y >= 80) return 0;
            if (x >= 8 && x < 78) return SmallDigit((x - 8) / 7);
            if (x >= 170 && x < 194) return BombLabel;
            if (x >= 200 && x < 224) return EnergyLabel;
            return 0;
        });
        Score = HighScore = Energy = BombStock = 0;
    }
    void TearDown() override
    {
        SelectBuild(WindowedSettings);
        KzDisplay::TearDown();
    }

    // What a row of cells shows: a digit, '-' for a mark across the middle only (a minus
    // sign), '.' for an empty cell. `y` is a row through the middle of the cells, `topY` one
    // near their top.
    static std::string Read(int x0, int step, int y, int topY, int count, uint16_t (*cell)(int))
    {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            const int x = x0 + step * i + 3;
            const uint16_t p = Back(x, y);
            char c = p != 0 && Back(x, topY) == 0 ? '-' : '.';
            for (int d = 0; d < 10; ++d)
                if (p == cell(d) && Back(x, topY) == p) c = char('0' + d);
            shown += c;
        }
        return shown;
    }
};

struct PanelCase {
    int score, high, energy, bombs;
    const char *wantScore, *wantHigh, *wantEnergy, *wantBombs;
};

}  // namespace

TEST_F(Panel, DigitsOfEveryNumber)
{
    const PanelCase cases[] = {
        {0, 500, 0, 0, "000000000", "000000500", "000", "00"},
        {123, 500, 999, 5, "000000123", "000000500", "999", "05"},
        // A negative score shows its minus sign in its first cell; an energy or a bomb
        // stock below 0 is not drawn.
        {-123, 500, -16, -1, "-00000123", "000000500", "...", ".."},
        {-230065, 1200, -1, 3, "-00230065", "000001200", "...", "03"},
        {-1999999, 0, 0, 0, "-01999999", "000000000", "000", "00"},
        // The score's cap; a bomb stock too long for its cells shows its leading digits.
        {999999999, 999999999, 111, 100, "999999999", "999999999", "111", "10"},
        // Lower than the cells can hold after the sign: the lowest they hold.
        {-123456789, 500, -100, 0, "-99999999", "000000500", "...", "00"},
    };
    for (const PanelCase& c : cases) {
        FillBack(0);
        Score = c.score;
        HighScore = c.high;
        Energy = c.energy;
        BombStock = c.bombs;
        ScorePanel::Draw();
        EXPECT_EQ(Read(70, 20, 12, 3, 9, LargeDigit), c.wantScore) << c.score;
        EXPECT_EQ(Read(300, 10, 10, 7, 9, SmallDigit), c.wantHigh) << c.high;
        EXPECT_EQ(Read(440, 10, 10, 7, 3, SmallDigit), c.wantEnergy) << c.energy;
        EXPECT_EQ(Read(520, 10, 10, 7, 2, SmallDigit), c.wantBombs) << c.bombs;
        EXPECT_EQ(Back(495, 10), BombLabel);
        EXPECT_EQ(Back(415, 10), EnergyLabel);
    }
}

TEST_F(Panel, FullScreenDrawsSixtyLinesLower)
{
    SelectBuild(FullScreenSettings);
    FillBack(0);
    Score = 7;
    ScorePanel::Draw();
    EXPECT_EQ(Read(70, 20, 12, 3, 9, LargeDigit), ".........");
    EXPECT_EQ(Read(70, 20, 72, 63, 9, LargeDigit), "000000007");
    EXPECT_EQ(Back(495, 70), BombLabel);
}

// Where every cell of the panel lies, to the pixel: the nine large score cells from x 70,
// 20 wide and 25 high; the small cells 7 x 10 every 10 pixels at y 6 (high score from 300,
// energy from 440, bombs from 520); the two 24 x 10 labels at 410 and 490. Each cell shows its
// own digit to its four corners and nothing lies just outside it. Full screen: 60 lower.
TEST_F(Panel, EveryCellStandsAtItsPlace)
{
    struct Run {
        const char* name;
        int x0, pitch, width, y, height;
        std::vector<uint16_t> cells;  // the colour each cell shows, left to right
    };
    const auto digits = [](const char* text, uint16_t (*cell)(int)) {
        std::vector<uint16_t> v;
        for (const char* c = text; *c; ++c) v.push_back(cell(*c - '0'));
        return v;
    };
    const Run runs[] = {
        {"score", 70, 20, 20, 0, 25, digits("123456780", LargeDigit)},
        {"high score", 300, 10, 7, 6, 10, digits("987654321", SmallDigit)},
        {"energy", 440, 10, 7, 6, 10, digits("472", SmallDigit)},
        {"bombs", 520, 10, 7, 6, 10, digits("36", SmallDigit)},
        {"energy label", 410, 24, 24, 6, 10, {EnergyLabel}},
        {"bomb label", 490, 24, 24, 6, 10, {BombLabel}},
    };
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings}) {
        SelectBuild(*b);
        FillBack(0);
        Score = 123456780;
        HighScore = 987654321;
        Energy = 472;
        BombStock = 36;
        ScorePanel::Draw();
        for (const Run& r : runs) {
            const int top = r.y + b->fieldTop, bottom = top + r.height - 1;
            const int count = int(r.cells.size());
            for (int i = 0; i < count; ++i) {
                SCOPED_TRACE(testing::Message() << r.name << " cell " << i << ", top " << top);
                const uint16_t c = r.cells[std::size_t(i)];
                const int left = r.x0 + r.pitch * i, right = left + r.width - 1;
                EXPECT_EQ(Back(left, top), c);
                EXPECT_EQ(Back(right, top), c);
                EXPECT_EQ(Back(left, bottom), c);
                EXPECT_EQ(Back(right, bottom), c);
                if (top > 0) {
                    EXPECT_EQ(Back(left, top - 1), 0);
                }
                EXPECT_EQ(Back(right, bottom + 1), 0);
                if (i == 0) {
                    EXPECT_EQ(Back(left - 1, top), 0);
                }
                if (i == count - 1 || r.pitch > r.width) {
                    EXPECT_EQ(Back(right + 1, bottom), 0);
                }
            }
        }
    }
}

// --- Game-over band and the game-over step of the timed stages -------------------------------

namespace {

constexpr uint16_t Band = 0xF800;

class GameOverFrame : public Panel {
protected:
    void SetUp() override
    {
        Panel::SetUp();
        // The band strip of the sheet, (81, 70)-(136, 80), in one colour.
        ImgMYMY = Sprite(240, 90, [](int x, int y) {
            return uint16_t(x >= 81 && x < 136 && y >= 70 && y < 80 ? Band : 0);
        });
        kzSystem::InitWait(1);
        GameOver = 0;
        GameOverClock = 0.0f;
        TimeLimitOn = 1;
        TimeLeft = 800;
        Energy = 999;
        SceneId = 5;
        PrevSceneId = 5;
        FrameTime = 0.25f;
    }
    void TearDown() override
    {
        GameOver = 0;
        TimeLimitOn = 0;
        kzSystem::InitWait(1);
        Panel::TearDown();
    }
    // Runs the step after `ms` milliseconds; true when it went back to the title.
    static bool TickAfter(unsigned ms)
    {
        pf::sleepMs(ms);
        GameOverSequence::Tick();
        return SceneId == 1 && PrevSceneId == 0;
    }
};

}  // namespace

TEST_F(GameOverFrame, BandOpensFromLine240InEveryBuild)
{
    struct Case {
        const BuildSettings* build;
        float height;
        int top, rows;  // rows drawn
    };
    const Case cases[] = {
        {&WindowedSettings, 0.9f, 240, 0},
        {&WindowedSettings, 20.5f, 230, 20},
        {&WindowedSettings, 21.0f, 229, 21},  // odd heights round the top down
        {&FullScreenSettings, 20.0f, 230, 20},
        // Taller than the field after a few game overs (the height is never set back): the
        // middle of the stretch fills the field, nothing is drawn beyond it.
        {&ClassicSettings, 1000.0f, 0, 480},
    };
    GameOver = 1;
    for (const Case& c : cases) {
        SelectBuild(*c.build);
        FillBack(0);
        GameOverBannerHeight = c.height;
        GameOverBanner::Draw();
        EXPECT_EQ(GameOverBannerHeight, c.height + 7.5f);  // 30 pixels a second
        int rows = 0;
        for (int y = 0; y < 480; ++y) rows += Back(300, y) == Band;
        EXPECT_EQ(rows, c.rows) << c.height;
        if (c.rows > 0) {
            EXPECT_EQ(Back(170, c.top), Band);
            EXPECT_EQ(Back(469, c.top + c.rows - 1), Band);
            EXPECT_EQ(Back(169, c.top), 0);
            EXPECT_EQ(Back(470, c.top), 0);
        }
    }
    GameOver = 0;
    GameOverBannerHeight = 50.0f;
    FillBack(0);
    GameOverBanner::Draw();
    EXPECT_EQ(GameOverBannerHeight, 50.0f);
    EXPECT_EQ(Back(300, 240), 0);
}

TEST_F(GameOverFrame, EnergyRunOutEndsTheGameNineSecondsLater)
{
    Energy = 0;
    EXPECT_FALSE(TickAfter(0));
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(GameOverClock, 0.25f);
    EXPECT_FALSE(TickAfter(8999));
    EXPECT_TRUE(TickAfter(1));
}

// Energy at 0 or below ends only timed play (stages 4 to 8 under their time limit); without
// the limit the continue prompt stands, and the game-over clock does not move.
TEST_F(GameOverFrame, EnergyRunOutEndsOnlyTimedPlay)
{
    struct Case {
        int timeLimitOn, energy, gameOver;
    };
    const Case cases[] = {
        {1, 0, 1},
        {1, -16, 1},
        {1, 1, 0},
        {0, 0, 0},
        {0, -16, 0},
    };
    for (const Case& c : cases) {
        GameOver = 0;
        GameOverClock = 0.0f;
        TimeLimitOn = c.timeLimitOn;
        Energy = c.energy;
        kzSystem::InitWait(1);
        EXPECT_FALSE(TickAfter(0));
        EXPECT_EQ(GameOver, c.gameOver) << "time limit " << c.timeLimitOn << ", energy " << c.energy;
        EXPECT_EQ(GameOverClock, c.gameOver ? 0.25f : 0.0f) << "time limit " << c.timeLimitOn << ", energy " << c.energy;
    }
}

TEST_F(GameOverFrame, TimeLimitCountsDownOncePerExpiryThenEndsThreeSecondsLater)
{
    Energy = 500;
    TimeLeft = 2;
    EXPECT_FALSE(TickAfter(1000));  // unarmed: nothing counts yet
    EXPECT_EQ(TimeLeft, 2);
    kzSystem::SetWait(1, 1000);
    EXPECT_FALSE(TickAfter(1000));
    EXPECT_EQ(TimeLeft, 1);
    EXPECT_FALSE(TickAfter(999));
    EXPECT_EQ(TimeLeft, 1);
    EXPECT_FALSE(TickAfter(1));
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(GameOver, 1);
    EXPECT_FALSE(TickAfter(2999));
    EXPECT_TRUE(TickAfter(1));
}

TEST_F(GameOverFrame, UntimedPlayReturnsAtTheFirstExpiry)
{
    TimeLimitOn = 0;
    kzSystem::SetWait(1, 500);
    EXPECT_FALSE(TickAfter(499));
    EXPECT_TRUE(TickAfter(1));
    EXPECT_EQ(TimeLeft, 800);
}

TEST_F(GameOverFrame, ThirtySecondsOfGameOverClockReturnToTheTitle)
{
    GameOverClock = 29.9f;
    Energy = 0;
    EXPECT_TRUE(TickAfter(0));  // the clock passes 30 on this energy game over
    EXPECT_EQ(GameOverClock, 0.0f);
}

// The clock's edge: the largest value below 30 s stays and returns nowhere; 30 s exactly sets
// it back to 0 and returns to the title, whether it stood there or an energy game over's one
// frame time (here 0.25 s) brings it there.
TEST_F(GameOverFrame, GameOverClockEndsAtThirtySecondsExactly)
{
    GameOver = 1;  // no energy game over adds to the clock
    const float below = std::nextafter(30.0f, 0.0f);
    GameOverClock = below;
    EXPECT_FALSE(TickAfter(0));
    EXPECT_EQ(GameOverClock, below);
    GameOverClock = 30.0f;
    EXPECT_TRUE(TickAfter(0));
    EXPECT_EQ(GameOverClock, 0.0f);

    SceneId = PrevSceneId = 5;
    GameOver = 0;
    Energy = 0;
    GameOverClock = 29.5f;
    EXPECT_FALSE(TickAfter(0));
    EXPECT_EQ(GameOverClock, 29.75f);
    GameOver = 0;
    EXPECT_TRUE(TickAfter(0));
    EXPECT_EQ(GameOverClock, 0.0f);
}
