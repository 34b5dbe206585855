/*
 * Drives the eight bosses from one table row per stage. Move advances the boss's move clock and
 * applies every timeline leg whose clock range contains it. Draw paints the body, the damage fire,
 * the animation and the lock markers, then calls Defeat. Once hit points reach zero, Defeat plays
 * the blasts, adds the bonus, stops the music and at its end resets the objects and switches
 * scene. All three read and write the boss state reached through OfStage(row.stage), so the
 * position Move sets is what Draw paints in the same frame; the classic build changes the intro
 * speed and the defeat's blasts, end time and next scene.
 */
#include "stages/Bosses.h"

#include "enemies/BossLockPoints.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "kzSound.h"
#include "stages/StageExit.h"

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

// Legs 162 to 240 of boss 5, flown by bosses 6 and 7 too.
constexpr std::array<Leg, 7> Boss5Legs{{
    {162, 171, false, Velocity, 80, 0},
    {172, 190, false, Velocity, -80, 0},
    {191, 200, false, Velocity, 80, 0},
    {201, 210, false, Velocity, 100, 50},
    {211, 220, false, Velocity, -100, -50},
    {221, 230, false, Velocity, -100, 50},
    {231, 240, false, Velocity, 100, -50},
}};

// Concatenates three leg arrays in order at compile time, which lets bosses 5, 6 and 7 share
// Boss5Legs as their middle part; the result holds A + B + C legs, for example 5 + 7 + 1 = 13 for
// boss 5.
template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<Leg, A + B + C> Join(const std::array<Leg, A>& a, const std::array<Leg, B>& b,
                                          const std::array<Leg, C>& c)
{
    std::array<Leg, A + B + C> all{};
    std::size_t n = 0;
    for (const Leg& l : a) all[n++] = l;
    for (const Leg& l : b) all[n++] = l;
    for (const Leg& l : c) all[n++] = l;
    return all;
}

// The 22 must match the number of legs listed, or value-initialized legs are appended. Legs that
// share an end, as at 75, 162, 240 and 250, both run when the clock equals that end, and the later
// one runs last.
constexpr std::array<Leg, 22> Boss4Timeline{{
    {0, 30, true, Set, 640, 90},
    {31, 75, false, Velocity, 104, 0},
    {75, 90, false, Set, 240, 90},
    {91, 115, false, Velocity, 60, 0},
    {116, 140, false, Velocity, -60, 0},
    {141, 162, false, Set, 240, 90},
    {162, 171, false, Velocity, 0, 80},
    {172, 190, false, Velocity, -80, 0},
    {191, 200, false, Velocity, 0, 80},
    {201, 210, false, Velocity, 50, 100},
    {211, 220, false, Velocity, -50, -100},
    {221, 230, false, Velocity, 50, -100},
    {231, 240, false, Velocity, -50, 100},
    {240, 250, false, Set, 0, 100},
    {250, 260, false, Velocity, 0, 150},
    {261, 280, false, Velocity, 0, -150},
    {281, 290, false, Velocity, 0, 150},
    {291, 300, false, Velocity, 100, 200},
    {301, 310, false, Velocity, -100, -200},
    {311, 320, false, Velocity, 100, -200},
    {321, 330, false, Velocity, -100, 200},
    {331, Open, false, SetClock, 80},
}};

// Clock 0 to 20 restarts the entry picture at y 480 each frame and the next leg flies it up. Then
// the body sits at 130, -460 and moves down 100 per unit of FrameTime; 44 clock units (4.4 units
// of FrameTime) carry it about 440 pixels, close to the 0 that leg 135 then sets.
constexpr auto Boss5Timeline = Join(
    std::array<Leg, 5>{{
        {0, 20, false, IntroStart},
        {21, 59, true, IntroFly},
        {60, 90, true, Set, 130, -460},
        {91, 135, false, Velocity, 0, 100},
        {135, 162, false, Set, 130, 0},
    }},
    Boss5Legs, std::array<Leg, 1>{{{241, Open, false, SetClock, 151}}});

// Boss 6 has no entry picture: it is held at 90, -360 until clock 90, then descends 80 per unit of
// FrameTime, about 352 pixels over 44 clock units, before 135 snaps it to 90, 0.
constexpr auto Boss6Timeline = Join(
    std::array<Leg, 3>{{
        {0, 90, false, Set, 90, -360},
        {91, 135, false, Velocity, 0, 80},
        {135, 162, false, Set, 90, 0},
    }},
    Boss5Legs, std::array<Leg, 1>{{{241, Open, false, SetClock, 151}}});

// Boss 7 loops back to 145 rather than 151. After the shared legs it adds its own placement at 70,
// 0 and four 20-unit diagonal legs before the clock returns.
constexpr auto Boss7Timeline = Join(
    std::array<Leg, 5>{{
        {0, 13, false, IntroStart},
        {14, 59, true, IntroFly},
        {60, 90, true, Set, 70, -400},
        {91, 135, false, Velocity, 0, 93},
        {135, 162, false, Set, 70, 0},
    }},
    Boss5Legs,
    std::array<Leg, 6>{{
        {241, 250, false, Set, 70, 0},
        {251, 270, false, Velocity, 100, 50},
        {271, 290, false, Velocity, -100, -50},
        {291, 310, false, Velocity, -100, 50},
        {311, 330, false, Velocity, 100, -50},
        {331, Open, false, SetClock, 145},
    }});

// Boss 8 descends 86 per unit of FrameTime from -400, about 370 pixels over 43 clock units, before
// 75 sets it at 80, 0.
constexpr Leg Boss8Timeline[]{
    {0, 30, true, Set, 80, -400},
    {31, 74, false, Velocity, 0, 86},
    {75, 100, false, Set, 80, 0},
    {101, 130, false, Velocity, 40, 0},
    {131, 190, false, Velocity, -40, 0},
    {191, 220, false, Velocity, 40, 0},
    {221, Open, false, SetClock, 80},
};

const Intro Boss5Intro{&ImgBoss5Intro, 480, 480, 80, 400, 400};
const Intro Boss7Intro{&ImgBoss7Body, 500, 400, 70, 2550, 500};

// Each animation frame moves a fire sprite by this many pixels, so over frames 0 to 9 a sprite
// drifts 9 × 28 = 252 pixels from its offset.
constexpr int FireStep = 28;  // pixels per animation frame
// Two sprites moving right (bosses 1 to 3), or two or three moving down (bosses 4 to 8).
constexpr FireTier Right(float at, FireSprite a, FireSprite b) { return {at, 2, {{a, b, {}}}, FireStep, 0}; }
// Step is optional; boss 4's second tier uses 19, so it drifts 171 pixels over the ten frames
// instead of 252.
constexpr FireTier Down(float at, FireSprite a, FireSprite b, int step = FireStep)
{
    return {at, 2, {{a, b, {}}}, 0, step};
}
constexpr FireTier Down3(float at, FireSprite a, FireSprite b, FireSprite c) { return {at, 3, {{a, b, c}}, 0, FireStep}; }
// With atOrBelow at 0, Draw's test 0 < hitPoints <= atOrBelow can never pass, so this tier draws
// nothing; it fills the second tier slot for bosses 5 and 6.
constexpr FireTier NoFire{0, 0, {}, 0, 0};
// Bosses 1 and 3 share these tiers: two sprites from 90 hit points down and two more from 70, so
// at 60 hit points all four are drawn.
constexpr FireTier FireOf13[]{Right(90, {120, 70}, {120, 150}), Right(70, {200, 20}, {200, 200})};
// Every row using this sets a nonzero always, so Defeat returns before it would reach the course
// loop.
constexpr std::array<NextScene, 3> NoCourse{};

// Rows[stage - 1] must hold that stage, because RowOf indexes by stage while StateOf follows
// row.stage. Only boss 1 sinks away, and only 5 and 7 have entry pictures. Marker set A is drawn
// only for 4 and 5, set B for 4 to 8. Rows 1 to 3 leave always at 0, so their course flags choose
// the next scene.
const std::array<Row, 8> Rows{{
    // stage, body image and size, timeline, sinks, entry picture, fire image, fire tiers,
    // lock markers A, B, W, H big, H small, bonus, next scenes by course, the earlier
    // build's defeat, always, steps
    {1, &ImgBOSS1, 400, 300, Boss1Timeline, true, nullptr, &ImgZBAK3B, {FireOf13[0], FireOf13[1]},
     false, false, 440, 360, 360, 1000,
     {{{&CourseEndStage1, 10}, {&CourseEndStage2, 3}, {&CourseEndStage3, 3}}}, {125, 120, 3}, 0, 30},
    {2, &ImgBOSS2, 400, 300, Boss2Timeline, false, nullptr, &ImgZBAK4B,
     {Right(90, {120, 50}, {120, 170}), Right(70, {200, 0}, {280, 220})}, false, false, 440, 280, 280, 2000,
     {{{&CourseEndStage2, 10}, {&CourseEndStage3, 4}, {nullptr, 0}}}, {0, 70, 4}, 0, 30},
    {3, &ImgBOSS3, 400, 300, Boss2Timeline, false, nullptr, &ImgZBAK3B, {FireOf13[0], FireOf13[1]},
     false, false, 460, 320, 320, 3000,
     {{{&CourseEndStage3, 10}, {nullptr, 0}, {nullptr, 0}}}, {0, 70, 10}, 0, 30},
    {4, &ImgBoss4Body, 400, 300, Boss4Timeline, false, nullptr, &ImgZBAK3B,
     {Down(90, {120, 30}, {200, 30}), Down(70, {40, -50}, {280, -50}, 19)}, true, true,
     440, 320, 310, 4000, NoCourse, {0, 70, 10}, 10, 30},
    {5, &ImgBoss5Body, 380, 460, Boss5Timeline, false, &Boss5Intro, &ImgZBAK3B,
     {Down3(60, {30, 20}, {270, 20}, {150, 100}), NoFire}, true, true,
     380, 320, 320, 5000, NoCourse, {0, 70, 7}, 7, 30},
    {6, &ImgBoss6Body, 460, 400, Boss6Timeline, false, nullptr, &ImgZBAK3B,
     {Down3(70, {70, 20}, {310, 20}, {190, 100}), NoFire}, false, true,
     460, 330, 330, 6000, NoCourse, {0, 70, 8}, 8, 30},
    {7, &ImgBoss7Body, 500, 400, Boss7Timeline, false, &Boss7Intro, &ImgZBAK3B,
     {Down(90, {150, 70}, {270, 70}), Down(70, {90, 0}, {330, 0})}, false, true,
     500, 350, 350, 7000, NoCourse, {0, 70, 10}, 10, 60},
    {8, &ImgBoss8Body, 480, 400, Boss8Timeline, false, nullptr, &ImgZBAK3B,
     {Down(90, {180, 130}, {220, 130}), Down(70, {120, 70}, {280, 70})}, false, true,
     480, 320, 320, 8000, NoCourse, {0, 70, 10}, 10, 60},
}};
// clang-format on


BossState& StateOf(const Row& row) { return OfStage(row.stage)->state; }

// The hold height, 60 lines lower in the full-screen build; the right edge of the field.
float HoldY() { return 90.0f + float(Build().fieldTop); }
// Entry places the boss at this x, and Hold places it 400 pixels to the left; both use HoldY.
float EntryX() { return float(Build().fieldRight); }

// Draws each blast where the previous frame put it, in the current size-wide cell of its strip. It
// then advances the frame, wrapping to 0 after lastFrame, and moves the blast for the next frame:
// x becomes the boss x plus Below(width) minus shift, and y the boss y plus Below(height). The two
// random draws per blast, x first, set how many draws each defeat frame consumes.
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

// The entry picture is drawn before it moves, so its first frame shows it where the reset
// parked it, off the field.
void FlyIntro(const Row& row, bool start)
{
    // Only rows with an entry picture fly one, which are bosses 5 and 7.
    if (!row.intro) return;
    const Intro& in = *row.intro;
    BossIntro& p = OfStage(row.stage)->intro;
    kzDraw::BltClip(int(p.x), int(p.y), *in.image, 0, 0, in.width, in.height);
    // The IntroStart leg runs this branch on every frame of its clock range, so the picture stays
    // reset at y 480 until IntroFly takes over; the classic build uses classicSpeed.
    if (start) {
        p.x = in.x;
        p.y = 480.0f;
        p.speed = Build().kind == BuildKind::Classic ? in.classicSpeed : in.speed;
        return;
    }
    p.x = in.x;
    p.y -= p.speed * FrameTime;
    // Once the picture is more than 480 pixels above the top it is parked again; at a speed of
    // 400, the climb from 480 takes 2.4 units of FrameTime.
    if (p.y < -480.0f) p = ParkedIntro();
}

// Draws the 60 by 60 marker only at points whose locked field is nonzero.
void DrawLocked(std::span<const LockMarker> points)
{
    for (const LockMarker& m : points)
        if (m.locked != 0) kzDraw::BltClip(m.x, m.y, ImgLockMarker, 0, 0, 60, 60);
}

}  // namespace

// Stages outside 1 to Count give nullptr; the Boss1 to Boss8 functions pass the constants 1 to 8,
// which all fall inside the table's 8 rows.
const Row* RowOf(int stage) { return stage >= 1 && stage <= Count ? &Rows[std::size_t(stage - 1)] : nullptr; }

void Move(const Row& row)
{
    BossState& b = StateOf(row);
    // The clock grows by 10 per unit of FrameTime, so timeline ranges are in tenths of that unit;
    // a frame with FrameTime 0.1 moves it by 1.
    b.moveClock += 10.0f * FrameTime;
    for (const Leg& leg : row.timeline) {
        // The clock is read again for every leg, so a SetClock leg changes the clock that the legs
        // after it see in the same frame.
        const float c = b.moveClock;
        // afterLow makes the low end open. A shared end such as boss 1's 135 falls in two legs,
        // both are applied with the later one last, so the Hold after a Velocity wins.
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
        case Set:
            b.x = leg.vx;
            b.y = leg.vy;
            break;
        case IntroStart:
        case IntroFly:
            FlyIntro(row, leg.action == IntroStart);
            break;
        case Velocity:
            b.x += leg.vx * FrameTime;
            b.y += leg.vy * FrameTime;
            break;
        // In every timeline, the value set here lies in a leg that places the boss at an absolute
        // position: Hold for bosses 1 to 3, Set for the others. Each loop therefore restarts from
        // a fixed place on the next frame, and drift from the Velocity legs never builds up.
        case SetClock:
            b.moveClock = leg.vx;
            break;
        }
    }
    // Boss1 sinks away only when one frame carries its clock over the whole loop window.
    if (row.sinksAway && b.y >= float(Build().fieldBottom)) {
        // Boss 1's exit: it moves to x 800 at the build's parkY, and its clock is set to 5000,
        // beyond every numbered leg end in its timeline.
        b.x = 800.0f;
        b.y = Build().parkY;
        b.moveClock = 5000.0f;
    }
}

// Paints the body at its truncated position, then the fire tiers for the current hit points, steps
// the animation and draws the lock markers; because Defeat is called last, a boss at 0 hit points
// runs its defeat during the draw step.
void Draw(const Row& row)
{
    BossState& b = StateOf(row);
    kzDraw::BltClip(int(b.x), int(b.y), *row.body, 0, 0, row.bodyWidth, row.bodyHeight);
    // Each hit flag set before this draw turns into wasHit once, and the flag is cleared so the
    // next hit can set it again.
    if (b.hitFlag > 0) {
        b.hitFlag = 0;
        b.wasHit = 1;
    }
    const int f = b.animFrame;
    // Tiers are independent, so a boss at or below both thresholds draws both; each sprite shows
    // the 80-pixel frame f of the fire image and drifts by step × f.
    for (const FireTier& tier : row.fire) {
        if (!(b.hitPoints > 0.0f && b.hitPoints <= tier.atOrBelow)) continue;
        for (int i = 0; i < tier.count; ++i) {
            // The place is the boss's float position plus the offset, truncated as a whole:
            // a boss a little left of x 0 draws its fire one pixel further left.
            const FireSprite& s = tier.sprites[std::size_t(i)];
            const float x = b.x + float(s.x) + float(tier.stepX * f);
            const float y = b.y + float(s.y) + float(tier.stepY * f);
            kzDraw::BltClip(int(x), int(y), *row.fireImage, 80 * f, 0, 80 * f + 80, 80);
        }
    }
    // animFrame runs 0 to 9 and wraps; each wrap steps animCount through 0 to 4, so animCount
    // changes once every ten draws.
    if (++b.animFrame > 9) {
        b.animFrame = 0;
        if (++b.animCount > 4) b.animCount = 0;
    }
    if (row.markersA) DrawLocked(BossLockPoints::A(row.stage));
    if (row.markersB) DrawLocked(BossLockPoints::B(row.stage));
    // Called after the animation step and markers, so the defeat blasts paint over the body and
    // fire.
    Defeat(row);
}

// Spreads the defeat over frames using defeatClock, which grows 10 per unit of FrameTime: the
// bonus is added on each frame between 20 and 60, the music stops between 50 and 60, and the end
// comes after 70 (endAbove in classic). Each call advances the clock, so a frame that calls Defeat
// twice advances it twice.
void Defeat(const Row& row)
{
    BossState& b = StateOf(row);
    if (b.hitPoints > 0.0f) return;
    const bool earlier = Build().kind == BuildKind::Classic;
    const EarlierDefeat& e = row.earlier;
    // Outside the classic build, blasts show on every defeat frame. Classic shows them only while
    // 0 < defeatClock < blastsBelow, or on every frame when blastsBelow is 0 or less. The test
    // runs before the clock step, so with a positive blastsBelow the first classic frame, at clock
    // 0, has no blasts.
    const bool blasts = !earlier || e.blastsBelow <= 0.0f || (b.defeatClock > 0.0f && b.defeatClock < e.blastsBelow);
    if (blasts) {
        Boss& boss = *OfStage(row.stage);
        // Big blasts use 160-pixel cells, frames 0 to 3, shifted 100 left; small ones use 60-pixel
        // cells, frames 0 to 9, shifted 40; both use the row's blast width.
        Scatter(boss.bigBlasts, b, ImgBBAK1, 160, 3, row.blastWidth, row.bigBlastHeight, 100);
        Scatter(boss.smallBlasts, b, ImgZBAK1B, 60, 9, row.blastWidth, row.smallBlastHeight, 40);
        kzSound::Play(SndBOM, -1);
    }
    b.defeatClock += 10.0f * FrameTime;
    // The cast makes Energy times bonus a 64-bit product. The add repeats on each frame inside the
    // window, so the total grows with the frame count: about 39 adds when each frame moves the
    // clock by 1.
    if (b.defeatClock > 20.0f && b.defeatClock < 60.0f) AddPoints(int64_t(Energy) * row.bonus);  // the score's own capped add
    if (b.defeatClock > 50.0f && b.defeatClock < 60.0f) kzMidi::Stop();
    // Classic ends at the row's own endAbove, other builds at 70, which is after both the bonus
    // and music windows.
    if (b.defeatClock > (earlier ? e.endAbove : 70.0f)) {
        // The resets restore the boss too, so later calls of this frame do nothing.
        StageExit::ResetObjects();
        // ControlLock is set only on this path; other builds switch scene without touching it.
        if (earlier) {
            // The earlier build plays its stages in a row, whatever the course flags say.
            ControlLock = 1;
            StageExit::SwitchScene(e.nextScene, 3, row.transitionSteps);
            return;
        }
        // Rows 4 to 8 set always (10, 7, 8, 10, 10) and go there directly; rows 1 to 3 keep 0 and
        // fall through to the course loop.
        if (row.always != 0) {
            StageExit::SwitchScene(row.always, 3, row.transitionSteps);
            return;
        }
        // Each course whose flag is above 0 triggers a switch, in row order, so several flagged
        // courses mean several SwitchScene calls in this frame; with no flag set, no switch
        // happens here.
        for (const NextScene& n : row.next)
            if (n.courseFlag && *n.courseFlag > 0) StageExit::SwitchScene(n.scene, 3, row.transitionSteps);
    }
}

}  // namespace Bosses

// Entry points with a fixed stage for the stage tables; each binds its own row, and stages 1 to 8
// all exist in Rows, so RowOf never returns nullptr here.
void Boss1::Move() { Bosses::Move(*Bosses::RowOf(1)); }
void Boss1::Draw() { Bosses::Draw(*Bosses::RowOf(1)); }
void Boss1::Defeat() { Bosses::Defeat(*Bosses::RowOf(1)); }
void Boss2::Move() { Bosses::Move(*Bosses::RowOf(2)); }
void Boss2::Draw() { Bosses::Draw(*Bosses::RowOf(2)); }
void Boss2::Defeat() { Bosses::Defeat(*Bosses::RowOf(2)); }
void Boss3::Move() { Bosses::Move(*Bosses::RowOf(3)); }
void Boss3::Draw() { Bosses::Draw(*Bosses::RowOf(3)); }
void Boss3::Defeat() { Bosses::Defeat(*Bosses::RowOf(3)); }
void Boss4::Move() { Bosses::Move(*Bosses::RowOf(4)); }
void Boss4::Draw() { Bosses::Draw(*Bosses::RowOf(4)); }
void Boss4::Defeat() { Bosses::Defeat(*Bosses::RowOf(4)); }
void Boss5::Move() { Bosses::Move(*Bosses::RowOf(5)); }
void Boss5::Draw() { Bosses::Draw(*Bosses::RowOf(5)); }
void Boss5::Defeat() { Bosses::Defeat(*Bosses::RowOf(5)); }
void Boss6::Move() { Bosses::Move(*Bosses::RowOf(6)); }
void Boss6::Draw() { Bosses::Draw(*Bosses::RowOf(6)); }
void Boss6::Defeat() { Bosses::Defeat(*Bosses::RowOf(6)); }
void Boss7::Move() { Bosses::Move(*Bosses::RowOf(7)); }
void Boss7::Draw() { Bosses::Draw(*Bosses::RowOf(7)); }
void Boss7::Defeat() { Bosses::Defeat(*Bosses::RowOf(7)); }
void Boss8::Move() { Bosses::Move(*Bosses::RowOf(8)); }
void Boss8::Draw() { Bosses::Draw(*Bosses::RowOf(8)); }
void Boss8::Defeat() { Bosses::Defeat(*Bosses::RowOf(8)); }
