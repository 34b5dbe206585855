// The ship's routines called as a stage frame calls them: draw (life handling), then after
// the present Player::Move, Bomb::Tick while the bomb runs, Bomb::Move, the shot pass.
#include <climits>
#include <vector>

#include "collision/ShotCollision.h"
#include "continue_answer.h"
#include "game/Background.h"
#include "game/ScoreRule.h"
#include "player/Bomb.h"
#include "player/DeathBurst.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"
#include "player/Score.h"
#include "player_fixture.h"

namespace {

using pf::key::letter;
// Short names for the pf::key codes that the key lists given to Hold and Release below are built
// from.
constexpr int Left = pf::key::Left, Right = pf::key::Right, Up = pf::key::Up, Down = pf::key::Down;
constexpr int Shift = pf::key::Shift, Ctrl = pf::key::Ctrl;

// The closing part of a stage frame.
void AfterPresent()
{
    // Same order as a stage frame: the ship moves first, Bomb::Tick runs only while BombRunning is
    // 1, then the fragments move and the shot pass runs last, so a shot fired by this Move is
    // already in the pass.
    Player::Move();
    if (BombRunning == 1) Bomb::Tick(0);
    Bomb::Move(0);
    ShotCollision::Run();
}

// Sums the active flags of every slot in shot array `array`; this is the count of shots in flight
// when each flag is 0 or 1.
int ActiveShots(int array)
{
    int n = 0;
    for (const PlayerShot& s : ShotArrayN(array)) n += s.active;
    return n;
}

}  // namespace

// --- Score rule -------------------------------------------------------------------------

struct ScoreCase {
    const char* what;
    int score, high, points, bombs, level, mode;
    int wantScore, wantHigh;
};

// The cases trace points plus BombStock times a factor chosen by (level, mode): with 50 points and
// 5 bombs, (1,0) gives 50+5=55, (2,0) gives 60, (1,1) gives 50+5*6=80 and (2,1) gives 100, while
// (3,0) leaves the score alone. A penalty gets the bonus too (100-2000+5 = -1895), the top is held
// at 999999999 even with INT_MAX bombs, and the bottom at INT_MIN.
TEST(AddScore, BonusCapAndHighScore)
{
    const ScoreCase cases[] = {
        {"hit with 5 bombs, factor 1", 0, 500, 50, 5, 1, 0, 55, 500},
        {"no bombs: bare points", 1000, 500, 50, 0, 1, 0, 1050, 1050},
        {"factor 2", 0, 0, 50, 5, 2, 0, 60, 60},
        {"factor 6", 0, 0, 50, 5, 1, 1, 80, 80},
        {"factor 10", 0, 0, 50, 5, 2, 1, 100, 100},
        {"unknown pair adds nothing at all", 10, 500, 50, 5, 3, 0, 10, 500},
        {"penalty gets the bonus too", 100, 500, -2000, 5, 1, 0, -1895, 500},
        {"penalty goes below zero", 100, 500, -2000, 0, 1, 0, -1900, 500},
        {"cap and high score", 999999990, 500, 50, 5, 1, 0, 999999999, 999999999},
        {"huge stock cannot wrap past the cap", 999999000, 500, 500, INT_MAX, 2, 1, 999999999,
         999999999},
        {"deep negative stops at the int range", INT_MIN + 5, 500, -2000, 0, 1, 0, INT_MIN, 500},
    };
    // Each case sets every global it varies, so no case inherits score, stock or difficulty from
    // the one before.
    for (const ScoreCase& c : cases) {
        Score = c.score;
        HighScore = c.high;
        BombStock = c.bombs;
        DifficultyLevel = c.level;
        DifficultyMode = c.mode;
        // AddScore returns the new score and also stores it; HighScore follows only when the new
        // score passes it, as 1000+50 = 1050 over 500.
        EXPECT_EQ(AddScore(c.points), c.wantScore) << c.what;
        EXPECT_EQ(Score, c.wantScore) << c.what;
        EXPECT_EQ(HighScore, c.wantHigh) << c.what;
    }
}

// --- Movement -----------------------------------------------------------------------------

struct BoundCase {
    const BuildSettings* build;
    std::initializer_list<int> keys;
    float wantX, wantY;
};

TEST_F(PlayerStage, ShipStaysInsideItsBoundsPerBuild)
{
    // From (240, 240), 200 moves must leave the ship pinned at an edge: windowed, y runs 0 to 420;
    // full screen, 60 to 480, the same height moved down by 60. x runs 0 to 480 in both.
    const BoundCase cases[] = {
        {&WindowedSettings, {Left, Up}, 0.0f, 0.0f},
        {&WindowedSettings, {Right, Down}, 480.0f, 420.0f},
        {&FullScreenSettings, {Left, Up}, 0.0f, 60.0f},
        {&FullScreenSettings, {Right, Down}, 480.0f, 480.0f},
        // Both keys of an axis: the later one (Right, Down) wins.
        {&WindowedSettings, {Left, Right, Up, Down}, 480.0f, 420.0f},
    };
    for (const BoundCase& c : cases) {
        SelectBuild(*c.build);
        // Input state and keys are cleared per case, so a key held in one case does not count as
        // already held, rather than freshly pressed, in the next.
        pf::detail::resetEventState();
        PlayerKeys.fill(0);
        PlayerX = 240.0f;
        PlayerY = 240.0f;
        Hold(c.keys);
        for (int i = 0; i < 200; ++i) Player::Move();
        EXPECT_EQ(PlayerX, c.wantX);
        EXPECT_EQ(PlayerY, c.wantY);
    }
}

TEST_F(PlayerStage, FreshPressMovesFromItsSecondFrameAtShipSpeed)
{
    // A quarter-second frame at 200 px/s is 50 px a frame; the first Move, on the press, leaves x
    // at 100.
    FrameTime = 0.25f;
    Hold({Right});
    Player::Move();
    EXPECT_EQ(PlayerX, 100.0f);  // first frame: just pressed
    Player::Move();
    EXPECT_EQ(PlayerX, 150.0f);  // 200 px/s for a quarter second
    ShipType = 1;
    Player::Move();
    // ShipType 1 moves 194.25-150 = 44.25 px in the same quarter second, that is 177 px/s.
    EXPECT_FLOAT_EQ(PlayerX, 194.25f);
}

// Sideways motion drifts the vertical layers the other way, each at its own speed; the
// stage 8 layer keeps still.
TEST_F(PlayerStage, SidewaysMotionDriftsEachVerticalLayerAgainstTheShip)
{
    struct Case {
        const char* what;
        Background::PanelTable* panels;
        float leftVx, rightVx;
    };
    // Each layer drifts opposite to the ship: rightward motion gives a negative vx, leftward a
    // positive one, at 50, 55, 60 or 65, and 0 for the stage 8 layer.
    const Case cases[] = {
        {"unused vertical layer", &ScrollLayerVertical::Panels, 50.0f, -50.0f},
        {"stage 5 layer", &ScrollLayerStage5::Panels, 55.0f, -55.0f},
        {"stage 6 layer", &ScrollLayerStage6::Panels, 60.0f, -60.0f},
        {"stage 7 layer", &ScrollLayerStage7::Panels, 65.0f, -65.0f},
        {"stage 8 layer", &ScrollLayerStage8::Panels, 0.0f, 0.0f},
    };
    for (const int key : {Left, Right}) {
        pf::detail::resetEventState();
        PlayerKeys.fill(0);
        for (const Case& c : cases)
            for (ScrollPanel& p : *c.panels) p.vx = 0.0f;
        Hold({key});
        Player::Move();  // just pressed
        Player::Move();
        for (const Case& c : cases) {
            const float want = key == Left ? c.leftVx : c.rightVx;
            SCOPED_TRACE(testing::Message() << c.what << (key == Left ? ", Left" : ", Right"));
            // First and last panels are both checked, so the drift must reach the whole table, not
            // one panel.
            EXPECT_EQ(c.panels->front().vx, want);
            EXPECT_EQ(c.panels->back().vx, want);
        }
    }
}

// The cursor x 700 becomes 660 at Draw, 40 to its left; Move then pulls the ship back to the 480
// edge, and y 100 ends at 70.
TEST_F(PlayerStage, MouseModeCentresShipOnCursorAndMoveClampsIt)
{
    KeyboardMode = 0;
    MouseMode = 1;
    MouseX = 700;
    MouseY = 100;
    Player::Draw();
    EXPECT_EQ(PlayerX, 660.0f);
    Player::Move();
    EXPECT_EQ(PlayerX, 480.0f);
    EXPECT_EQ(PlayerY, 70.0f);
}

// --- Shot cadences --------------------------------------------------------------------------

struct CadenceCase {
    const char* what;
    std::initializer_list<int> keys;
    int leftButton;
    int array;
    // Slot 0 is left out: the test expects it never to fire.
    std::vector<int> launchFrames;  // frame (1-based Move count) of slots 1, 2, 3
};

// Keyboard groups launch on frames 5, 9 and 13, every fourth frame, and the left button on 4, 8
// and 12; C or V halves the gap to every second frame (3, 5, 7).
TEST_F(PlayerStage, ShotGroupsLeaveOnTheirCadence)
{
    const CadenceCase cases[] = {
        {"Shift: every 4th held frame", {Shift}, 0, 4, {5, 9, 13}},
        {"Shift and C: twice as fast", {Shift, letter('C')}, 0, 4, {3, 5, 7}},
        {"left button: no first-frame delay", {}, 1, 4, {4, 8, 12}},
        {"Ctrl: sub shot", {Ctrl}, 0, 9, {5, 9, 13}},
        {"V and right-hand Ctrl: sub shot twice as fast", {Ctrl, letter('V')}, 0, 9, {3, 5, 7}},
    };
    for (const CadenceCase& c : cases) {
        // SetUp is called again by hand because TEST_F runs it only once per test, and each case
        // needs a fresh ship, keys and shot arrays.
        SetUp();
        Hold(c.keys);
        LeftButtonHeld = c.leftButton;
        std::vector<int> launched;
        // The loop stops after 14 frames or 3 launches; a group that never leaves ends with a
        // shorter list and fails the comparison.
        for (int frame = 1; frame <= 14 && launched.size() < 3; ++frame) {
            Player::Move();
            const int slot = int(launched.size()) + 1;
            // Only the next unfilled slot is looked at, so launches must fill slots 1, 2 and 3 in
            // that order.
            if (ShotArrayN(c.array)[slot].active) launched.push_back(frame);
        }
        EXPECT_EQ(launched, c.launchFrames) << c.what;
        EXPECT_EQ(ShotArrayN(c.array)[0].active, 0) << c.what;
    }
}

TEST_F(PlayerStage, PowerUpsWidenTheStreamsAndShotsRetireAtTheEdge)
{
    // With both power-ups, five held frames from x 0 put one shot in each of eight arrays; V
    // stands in for Ctrl to reach the sub shot streams.
    PowerUp1 = PowerUp2 = 1;
    PlayerX = 0.0f;
    Hold({Shift, letter('V')});  // Shift with Ctrl would start a bomb
    for (int i = 0; i < 5; ++i) Player::Move();
    for (int array : {4, 5, 6, 9, 10, 11, 12, 13}) EXPECT_EQ(ActiveShots(array), 1) << array;
    const PlayerShot& main = ShotArrayN(4)[1];
    EXPECT_EQ(main.x, 48);
    EXPECT_EQ(main.y, 200);
    EXPECT_EQ(ShotArrayN(9)[1].y, 215);
    EXPECT_EQ(ShotArrayN(12)[1].dy, 8);
    // A main shot from x 48 needs 38 frames to pass x 800; the shot keeps its last place.
    Release({Shift, letter('V')});
    // Only the shot pass runs here, so the shots advance in ShotCollision::Run itself, 20 px a
    // frame: 48 + 38*20 = 808.
    for (int i = 0; i < 37; ++i) ShotCollision::Run();
    EXPECT_EQ(main.active, 1);
    ShotCollision::Run();
    EXPECT_EQ(main.active, 0);
    EXPECT_EQ(main.x, 808);
}

// --- Bomb -----------------------------------------------------------------------------------

TEST_F(PlayerStage, BombRunsFortyEightFramesAndTakesOneFromTheStock)
{
    // C and V together start the bomb on their second frame, the first being the press, and no
    // shot leaves on that frame.
    Hold({letter('C'), letter('V')});
    Player::Move();  // just pressed
    Player::Move();  // held: the bomb starts, nothing is fired
    ASSERT_EQ(BombRunning, 1);
    EXPECT_EQ(ActiveShots(4) + ActiveShots(9), 0);
    Release({letter('C'), letter('V')});
    int frames = 0;
    // The 100 cap stops a bomb that never ends; 48 ticks are expected, with fragment 10's group
    // out by bomb frame 3 and fragment 0's by 24.
    while (BombRunning == 1 && frames < 100) {
        Bomb::Tick(0);
        ++frames;
        if (BombFrame == 3) {
            EXPECT_EQ(Bomb::Fragments[10].active, 1);
        }
        if (BombFrame == 24) {
            EXPECT_EQ(Bomb::Fragments[0].active, 1);
        }
    }
    EXPECT_EQ(frames, 48);
    EXPECT_EQ(BombStock, 4);
    EXPECT_EQ(MainShotReady, 1);
    EXPECT_EQ(SubShotReady, 1);
}

TEST_F(PlayerStage, BombWithAnEmptyStockEndsOnItsFirstTick)
{
    // With an empty stock the double click still starts the bomb, but the first tick ends it,
    // keeps the stock at 0 and launches no fragment.
    BombStock = 0;
    LeftDoubleClick = 1;
    Player::Move();
    ASSERT_EQ(BombRunning, 1);
    Bomb::Tick(0);
    EXPECT_EQ(BombRunning, 0);
    EXPECT_EQ(BombStock, 0);
    for (const BombFragment& f : Bomb::Fragments) EXPECT_EQ(f.active, 0);
}

TEST_F(PlayerStage, FragmentsStillFlyingAreNotRelaunched)
{
    // Ship resting at (0, 200): of the group launched at frame 3 only the fragments stepping
    // (19, +1) and (15, +12) are still in flight at frame 27.
    PlayerX = 0.0f;
    // The bomb is started by hand, skipping Player::Move; the group out at frame 3 has moved 24
    // times by the end of frame 26.
    BombRunning = 1;
    MainShotReady = SubShotReady = 0;
    for (int frame = 1; frame < 27; ++frame) {
        Bomb::Tick(0);
        Bomb::Move(0);
    }
    std::vector<int> flying;
    for (int i = 10; i < 20; ++i)
        if (Bomb::Fragments[i].active) flying.push_back(i);
    EXPECT_EQ(flying, (std::vector<int>{17, 18}));
    EXPECT_EQ(Bomb::Fragments[17].x, -10 + 24 * 19);
    EXPECT_EQ(Bomb::Fragments[18].y, 190 + 24 * 12);
}

TEST_F(PlayerStage, FragmentHitsAPoolMemberOnEveryFrameOfContact)
{
    BombStock = 5;
    // Fragment 0 from the ship at (100, 200) starts at (90, 190) and steps (-7, +18).
    PlayerX = 100.0f;
    // Spawn(0) launches fragment 0 at once; the member at (100, 250) lies in its path for all five
    // moves.
    Bomb::Spawn(0);
    EnemySlot& member = EnemyK01::Members[1];
    member.x = 100.0f;
    member.y = 250.0f;
    member.active = 1;
    int hits = 0;
    for (int frame = 0; frame < 5; ++frame) {
        const int before = Score;
        Bomb::Move(0);
        if (Score != before) {
            ++hits;
            // Each contact frame pays 55 and the fragment flies on, reaching x 90-5*7, rather than
            // stopping at the member.
            EXPECT_EQ(Score - before, 55);
        }
    }
    EXPECT_EQ(Bomb::Fragments[0].x, 90 - 5 * 7);
    EXPECT_EQ(member.exploding, 1);
    EXPECT_EQ(hits, 5);
    EXPECT_EQ(EnemyK01::Members[0].exploding, 0);

    // A guarded member is skipped.
    member.exploding = 0;
    // With hitGuard set, Move skips the member entirely.
    member.hitGuard = 1;
    Bomb::Move(0);
    EXPECT_EQ(member.exploding, 0);
}

TEST_F(PlayerStage, CraftWithHitPointsIsHitOnceTheyRunOut)
{
    // The fragment is rewritten every frame so its own movement cannot end the contact; the 20 cap
    // ends a craft that never explodes.
    FrameTime = 1.0f / 60.0f;
    CraftSlot& craft = CraftL6::Record;
    craft.hitPoints = 9.0f;
    craft.x = 100.0f;
    craft.y = 100.0f;
    BombFragment& f = Bomb::Fragments[5];
    int contactFrames = 0;
    while (craft.exploding == 0 && contactFrames < 20) {
        // Hold one fragment still inside the box: speed 0 keeps it in place.
        f = BombFragment{200, 150, 0, 1, 0.0f, 0.0f, 0.0f};
        Bomb::Move(0);
        ++contactFrames;
    }
    EXPECT_EQ(contactFrames, 11);
    // Each of the 11 contact frames pays 305, the last one included.
    EXPECT_EQ(Score, 11 * 305);
}

// --- Death, respawn and continue -----------------------------------------------------------

TEST_F(PlayerStage, DeathBurstTakesEnergyThenRespawnsWithGrace)
{
    PowerUp1 = PowerUp2 = 1;
    PlayerAlive = 0;
    int energyFrame = -1, upFrame = -1;
    for (int frame = 0; frame < 60 && upFrame < 0; ++frame) {
        // Frame 0 clears PowerUp1 and lights fragment 0 but not 16; energy drops by 16 at frame 39
        // and the ship is back at 49, in grace.
        Player::Draw();
        if (frame == 0) {
            EXPECT_EQ(PowerUp1, 0);
            EXPECT_EQ(DeathBurst::Fragments[0].active, 1);
            EXPECT_EQ(DeathBurst::Fragments[16].active, 0);
        }
        if (energyFrame < 0 && Energy != 999) energyFrame = frame;
        if (PlayerAlive == 1) upFrame = frame;
    }
    EXPECT_EQ(energyFrame, 39);
    EXPECT_EQ(Energy, 999 - 16);
    EXPECT_EQ(upFrame, 49);
    EXPECT_EQ(RespawnGrace, 1);

    // A hit during grace is undone on the next frame and starts no burst.
    PlayerAlive = 0;
    Player::Draw();
    EXPECT_EQ(PlayerAlive, 1);
    EXPECT_EQ(Energy, 999 - 16);

    // Grace lasts 249 further draws; after it every death fragment is idle, its ring counter reset
    // and parked at the build's parkY.
    int graceFrames = 0;
    while (RespawnGrace == 1 && graceFrames < 300) {
        Player::Draw();
        ++graceFrames;
    }
    EXPECT_EQ(graceFrames, 249);
    for (const DeathFragment& f : DeathBurst::Fragments) {
        EXPECT_EQ(f.active, 0);
        EXPECT_EQ(f.ringCounter, 0);
        EXPECT_EQ(f.y, Build().parkY);
    }
}

TEST_F(PlayerStage, LastEnergyRaisesTheContinuePromptAndYContinues)
{
    // Energy 16 is the cost of one death in the previous test, so one burst leaves none.
    Energy = 16;
    Score = 12345;
    PlayerAlive = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Player::Draw();
        ContinueScreen::Show();
    }
    EXPECT_EQ(Energy, 0);
    EXPECT_EQ(ContinuePrompt, 1);
    EXPECT_EQ(Paused, 1);

    // After 'Y' is accepted, ContinueTaken(5) must report the continue.
    EXPECT_FALSE(ContinueScreen::Answer('N'));  // the early stages take only 'Y'
    EXPECT_EQ(Paused, 1);
    EXPECT_TRUE(ContinueScreen::Answer('Y'));
    EXPECT_TRUE(ContinueTaken(5));
    // With energy back, Show raises no prompt.
    ContinueScreen::Show();
    EXPECT_EQ(ContinuePrompt, 0);  // energy left: no prompt
}

// --- Power item -----------------------------------------------------------------------------

TEST_F(PlayerStage, PowerItemPaysByTheItemsSeenSinceTheLastDeath)
{
    struct Case {
        int countAtPayout;
        int bombs;
        int powerUp2;
    };
    // Items seen since the last death set the payout: 0 gives 2 bombs, 1 or 2 give 1, and 3 or
    // more give 2 bombs and PowerUp2; PowerUp1 is given each time.
    const Case cases[] = {{0, 2, 0}, {1, 1, 0}, {2, 1, 0}, {3, 2, 1}, {7, 2, 1}};
    for (const Case& c : cases) {
        BombStock = 0;
        PowerUp1 = PowerUp2 = 0;
        PowerItem::Item.active = 1;
        PowerItem::Item.collected = 1;
        PowerItemCount = c.countAtPayout;
        PowerItem::Draw();
        EXPECT_EQ(BombStock, c.bombs) << c.countAtPayout;
        EXPECT_EQ(PowerUp1, 1);
        EXPECT_EQ(PowerUp2, c.powerUp2) << c.countAtPayout;
        EXPECT_EQ(PowerItem::Item.active, 0);
        EXPECT_EQ(PowerItem::Item.y, Build().parkY);
    }
}

TEST_F(PlayerStage, PowerItemSpawnsAtTheRightEdgeAndIsPickedUpByTheShip)
{
    // Each build spawns at x 800 with y 30 to 419 below its fieldTop and speed 100 to 229;
    // ResetForNewGame makes the count 1 after one spawn.
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings}) {
        SelectBuild(*build);
        PowerItem::ResetForNewGame();
        PowerItem::Spawn();
        const PowerItemRecord& item = PowerItem::Item;
        EXPECT_EQ(item.x, 800.0f);
        EXPECT_GE(item.y, 30.0f + build->fieldTop);
        EXPECT_LE(item.y, 419.0f + build->fieldTop);
        EXPECT_GE(item.speed, 100.0f);
        EXPECT_LE(item.speed, 229.0f);
        EXPECT_EQ(PowerItemCount, 1);
    }
    PowerItem::Item.x = 300.0f;
    PowerItem::Item.y = 200.0f;
    // The pick-up box reaches 60 px from the item: 61 misses, 60 collects and pays 505.
    PlayerX = 300.0f - 61;  // one pixel outside the box
    PlayerY = 200.0f;
    ShotCollision::Run();
    EXPECT_EQ(PowerItem::Item.collected, 0);
    PlayerX = 300.0f - 60;
    Score = 0;
    ShotCollision::Run();
    EXPECT_EQ(PowerItem::Item.collected, 1);
    EXPECT_EQ(Score, 505);
}

TEST_F(PlayerStage, GameOverSilencesTheKeysButNotTheMouse)
{
    // With GameOver set, held keys neither move the ship (x stays 100) nor fire, but the left
    // button still fires slot 1 by frame 4, its usual cadence.
    GameOver = 1;
    Hold({Right, Shift});
    LeftButtonHeld = 1;
    for (int i = 0; i < 4; ++i) AfterPresent();
    EXPECT_EQ(PlayerX, 100.0f);
    EXPECT_EQ(ShotArrayN(4)[1].active, 1);
}
