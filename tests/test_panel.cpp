// The score panel on a headless 800 x 480 display, with digit sheets whose every cell is
// painted in its own colour, so each drawn cell tells which digit it shows.
#include <string>

#include "BuildSettings.h"
#include "app/Assets.h"
#include "app/GameValues.h"
#include "app/ScorePanel.h"
#include "kzdraw_fixture.h"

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

    // The digits a row of cells shows; '.' for an empty cell.
    static std::string Read(int x0, int step, int y, int count, uint16_t (*cell)(int))
    {
        std::string shown;
        for (int i = 0; i < count; ++i) {
            const uint16_t p = Back(x0 + step * i + 2, y);
            char c = '.';
            for (int d = 0; d < 10; ++d)
                if (p == cell(d)) c = char('0' + d);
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
        {123, 500, 999, 5, "000000123", "000000500", "999", "05"},
        // The minus sign has no cell: its place stays empty and nothing is read outside.
        {-123, 500, -16, -1, ".00000123", "000000500", "...", ".."},
        {999999999, 999999999, 111, 100, "999999999", "999999999", "111", "10"},
        {-1999999, 0, 0, 0, ".01999999", "000000000", "000", "00"},
    };
    for (const PanelCase& c : cases) {
        FillBack(0);
        Score = c.score;
        HighScore = c.high;
        Energy = c.energy;
        BombStock = c.bombs;
        ScorePanel::Draw();
        EXPECT_EQ(Read(70, 20, 12, 9, LargeDigit), c.wantScore) << c.score;
        EXPECT_EQ(Read(300, 10, 10, 9, SmallDigit), c.wantHigh) << c.high;
        EXPECT_EQ(Read(440, 10, 10, 3, SmallDigit), c.wantEnergy) << c.energy;
        EXPECT_EQ(Read(520, 10, 10, 2, SmallDigit), c.wantBombs) << c.bombs;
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
    EXPECT_EQ(Read(70, 20, 12, 9, LargeDigit), ".........");
    EXPECT_EQ(Read(70, 20, 72, 9, LargeDigit), "000000007");
    EXPECT_EQ(Back(495, 70), BombLabel);
}
