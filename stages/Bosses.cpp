#include "stages/Bosses.h"

#include <climits>

#include "BuildSettings.h"
#include "app/Assets.h"
#include "app/CommonObjects.h"
#include "app/GameRandom.h"
#include "app/GameValues.h"
#include "app/SceneMachine.h"
#include "app/StageObjects.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "kzSound.h"
#include "player/Score.h"

namespace Bosses {
namespace {

using enum Action;

// clang-format off
constexpr Leg Boss1Timeline[]{
    {60, 90, true, Entry},
    {91, 135, false, Velocity, -94, 0},
    {135, 162, false, Hold},
    {162, 171, false, Velocity, 0, 80},
    {172, 190, false, Velocity, 0, -80},
    {191, 200, false, Velocity, 0, 80},
    {201, 210, false, Velocity, 50, 100},
    {211, 220, false, Velocity, -50, -100},
    {221, 230, false, Velocity, 50, -100},
    {231, 240, false, Velocity, -50, 100},
    {241, 270, false, SetClock, 151},
    {298, Open, false, Velocity, -50, 155},
};

// Bosses 2 and 3 fly the same timeline.
constexpr Leg Boss2Timeline[]{
    {0, 30, true, Entry},
    {31, 75, false, Velocity, -86, 0},
    {75, 100, false, Hold},
    {101, 110, false, Velocity, -100, -50},
    {111, 120, false, Velocity, 100, 50},
    {121, 130, false, Velocity, 100, -50},
    {131, 140, false, Velocity, -100, 50},
    {141, 160, false, Hold},
    {161, 190, false, Velocity, 0, 40},
    {191, 250, false, Velocity, 0, -40},
    {251, 280, false, Velocity, 0, 40},
    {281, Open, false, SetClock, 80},
};

constexpr FireTier FireOf13[]{{90, {{{120, 70}, {120, 150}}}}, {70, {{{200, 20}, {200, 200}}}}};

const std::array<Row, 3> Rows{{
    // stage, timeline, sinks, fire image, fire tiers, W, H big, H small, bonus, next scenes
    {1, Boss1Timeline, true, &ImgZBAK3B, {FireOf13[0], FireOf13[1]}, 440, 360, 360, 1000,
     {{{&CourseEndStage1, 10}, {&CourseEndStage2, 3}, {&CourseEndStage3, 3}}}, {125, 120, 3}},
    {2, Boss2Timeline, false, &ImgZBAK4B,
     {{{90, {{{120, 50}, {120, 170}}}}, {70, {{{200, 0}, {280, 220}}}}}}, 440, 280, 280, 2000,
     {{{&CourseEndStage2, 10}, {&CourseEndStage3, 4}, {nullptr, 0}}}, {0, 70, 4}},
    {3, Boss2Timeline, false, &ImgZBAK3B, {FireOf13[0], FireOf13[1]}, 460, 320, 320, 3000,
     {{{&CourseEndStage3, 10}, {nullptr, 0}, {nullptr, 0}}}, {0, 70, 10}},
}};
// clang-format on

constexpr int FireStep = 28;  // pixels to the right per animation frame
const int* const BodyImages[] = {&ImgBOSS1, &ImgBOSS2, &ImgBOSS3};

BossState& StateOf(const Row& row) { return OfStage(row.stage)->state; }

// The hold height, 60 lines lower in the full-screen build; the right edge of the field.
float HoldY() { return 90.0f + float(Build().fieldTop); }
float EntryX() { return float(Build().fieldRight); }

template <std::size_t N>
void Scatter(std::array<BossBlast, N>& blasts, const BossState& b, int image, int size,
             int lastFrame, int width, int height, int shift)
{
    for (BossBlast& blast : blasts) {
        kzDraw::BltClip(int(blast.x), int(blast.y), image, size * blast.frame, 0,
                        size * blast.frame + size, size);
        if (++blast.frame > lastFrame) blast.frame = 0;
        const int rx = GameRandom::Below(width);
        blast.x = b.x + float(rx - shift);
        const int ry = GameRandom::Below(height);
        blast.y = b.y + float(ry);
    }
}

}  // namespace

const Row& RowOf(int stage) { return Rows[std::size_t(stage >= 1 && stage <= 3 ? stage - 1 : 0)]; }

void Move(const Row& row)
{
    BossState& b = StateOf(row);
    b.moveClock += 10.0f * FrameTime;
    for (const Leg& leg : row.timeline) {
        const float c = b.moveClock;
        const bool in = (leg.afterLow ? c > leg.low : c >= leg.low) && c <= leg.high;
        if (!in) continue;
        switch (leg.action) {
        case Entry:
            b.x = EntryX();
            b.y = HoldY();
            break;
        case Hold:
            b.x = EntryX() - 400.0f;
            b.y = HoldY();
            break;
        case Velocity:
            b.x += leg.vx * FrameTime;
            b.y += leg.vy * FrameTime;
            break;
        case SetClock:
            b.moveClock = leg.vx;
            break;
        }
    }
    // Boss1 sinks away only when one frame carries its clock over the whole loop window.
    if (row.sinksAway && b.y >= float(Build().fieldBottom)) {
        b.x = 800.0f;
        b.y = Build().parkY;
        b.moveClock = 5000.0f;
    }
}

void Draw(const Row& row)
{
    BossState& b = StateOf(row);
    kzDraw::BltClip(int(b.x), int(b.y), *BodyImages[row.stage - 1], 0, 0, 400, 300);
    if (b.hitFlag > 0) {
        b.hitFlag = 0;
        b.wasHit = 1;
    }
    const int f = b.animFrame;
    for (const FireTier& tier : row.fire) {
        if (!(b.hitPoints > 0.0f && b.hitPoints <= tier.atOrBelow)) continue;
        for (const FireSprite& s : tier.sprites)
            kzDraw::BltClip(int(b.x) + s.x + FireStep * f, int(b.y) + s.y, *row.fireImage, 80 * f,
                            0, 80 * f + 80, 80);
    }
    if (++b.animFrame > 9) {
        b.animFrame = 0;
        if (++b.animCount > 4) b.animCount = 0;
    }
    Defeat(row);
}

void PayBonus(int64_t bonus)
{
    int64_t sum = int64_t(Score) + bonus;
    if (sum > ScoreCap) sum = ScoreCap;
    if (sum < INT_MIN) sum = INT_MIN;
    Score = int(sum);
    if (Score > HighScore) HighScore = Score;
}

void Defeat(const Row& row)
{
    BossState& b = StateOf(row);
    if (b.hitPoints > 0.0f) return;
    const bool earlier = Build().kind == BuildKind::Classic;
    const EarlierDefeat& e = row.earlier;
    const bool blasts = !earlier || e.blastsBelow <= 0.0f || (b.defeatClock > 0.0f && b.defeatClock < e.blastsBelow);
    if (blasts) {
        Boss& boss = *OfStage(row.stage);
        Scatter(boss.bigBlasts, b, ImgBBAK1, 160, 3, row.blastWidth, row.bigBlastHeight, 100);
        Scatter(boss.smallBlasts, b, ImgZBAK1B, 60, 9, row.blastWidth, row.smallBlastHeight, 40);
        kzSound::Play(SndBOM, -1);
    }
    b.defeatClock += 10.0f * FrameTime;
    if (b.defeatClock > 20.0f && b.defeatClock < 60.0f) PayBonus(int64_t(Energy) * row.bonus);
    if (b.defeatClock > 50.0f && b.defeatClock < 60.0f) kzMidi::Stop();
    if (b.defeatClock > (earlier ? e.endAbove : 70.0f)) {
        // The resets restore the boss too, so later calls of this frame do nothing.
        CommonObjects::Reset();
        StageObjects::Reset();
        if (earlier) {
            // The earlier build plays its stages in a row, whatever the course flags say.
            ControlLock = 1;
            SceneMachine::Switch(e.nextScene, 3, 30);
            return;
        }
        for (const NextScene& n : row.next)
            if (n.courseFlag && *n.courseFlag > 0) SceneMachine::Switch(n.scene, 3, 30);
    }
}

}  // namespace Bosses

void Boss1::Move() { Bosses::Move(Bosses::RowOf(1)); }
void Boss1::Draw() { Bosses::Draw(Bosses::RowOf(1)); }
void Boss1::Defeat() { Bosses::Defeat(Bosses::RowOf(1)); }
void Boss2::Move() { Bosses::Move(Bosses::RowOf(2)); }
void Boss2::Draw() { Bosses::Draw(Bosses::RowOf(2)); }
void Boss2::Defeat() { Bosses::Defeat(Bosses::RowOf(2)); }
void Boss3::Move() { Bosses::Move(Bosses::RowOf(3)); }
void Boss3::Draw() { Bosses::Draw(Bosses::RowOf(3)); }
void Boss3::Defeat() { Bosses::Defeat(Bosses::RowOf(3)); }
