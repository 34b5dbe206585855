/*
 * Runs the ending scene and the slide records it shows. ScrollPos acts as the scene's clock, and
 * ranges of it choose what is drawn: first the ship with the closing picture, then the slides, a
 * full-screen picture and the credits. At 2501, or when Space is pressed, the objects are reset
 * and the title follows. The slides share Records: every tick advances each record's clock, and
 * the clocks start records at fixed ticks.
 */
#include "app/SceneEnding.h"

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "app/StageObjects.h"
#include "game/Assets.h"
#include "game/Background.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/StarField.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "pfTypes.h"
#include "player/Player.h"
#include "player/Score.h"
#include "stages/ScorePanel.h"

float EndingBannerHeight = 30.0f;

namespace EndingSlides {
namespace {

struct Start {
    int tick;
    float x, y;
};
// The start tick and place of each record; records 0 to 2 carry the pictures and start
// lower in the full-screen build.
constexpr std::array<Start, Count> starts{{
    {10, 800, 90},
    {1000, 800, 90},
    {2000, 800, 90},
    {3000, 100, -380},
    {4000, 130, -460},
    {5000, 100, -460},
    {6000, 70, -400},
    {7000, 80, -380},
}};
constexpr int ClockWrap = 8001;

void Park(EndingSlide& s)
{
    s.active = 0;
    s.x = -500.0f;
    s.y = Build().parkY;
}

}  // namespace

// All the clocks advance together from the 0 that Reset gives them, so they stay in step. When any
// clock reaches a tick in starts, the record at that index is placed and made active, unless it is
// already active. For example, tick 1000 starts record 1 at (800, 90), while record 0 also gets
// fieldTop added to its y.
void Tick(int)
{
    for (EndingSlide& s : Records) {
        ++s.clock;
        for (int r = 0; r < Count; ++r) {
            EndingSlide& started = Records[size_t(r)];
            if (s.clock != starts[size_t(r)].tick || started.active) continue;
            started.x = starts[size_t(r)].x;
            started.y = starts[size_t(r)].y + (r < 3 ? float(Build().fieldTop) : 0.0f);
            started.active = 1;
        }
        // After 8001 ticks the clocks return to 0, so records that Move has parked start again
        // when their tick comes round.
        if (s.clock >= ClockWrap) s.clock = 0;
    }
}

void Draw(int)
{
    // Each active record draws all three pictures at the first three records' places.
    for (const EndingSlide& s : Records) {
        if (s.active != 1) continue;
        const std::array pictures{ImgBOSS1, ImgBOSS2, ImgBOSS3};
        for (size_t i = 0; i < pictures.size(); ++i)
            kzDraw::BltClip(int(Records[i].x), int(Records[i].y), pictures[i], 0, 0, 400, 300);
    }
}

void Move(int)
{
    for (EndingSlide& s : Records) {
        if (s.active) {
            // The record moves by the old speed before Speed is stored, so its first move after
            // Reset covers 0 pixels. After that it moves 178 pixels a second: from x 800 it passes
            // -420 in about 6.9 s.
            s.x -= s.speed * FrameTime;
            s.speed = Speed;
        }
        // At x below -420, a 400-wide picture is wholly off the left edge.
        if (s.x < -420.0f) Park(s);
    }
}

void Reset()
{
    for (EndingSlide& s : Records) {
        s = EndingSlide{};
        // Overrides the default y of 2550 with the build's own parking place.
        s.y = Build().parkY;
    }
}

std::span<const Pools::View> PoolViews()
{
    static const std::array views{Pools::Describe("EndingSlides", std::span(Records), Pools::Park::Float)};
    return views;
}

}  // namespace EndingSlides

namespace SceneEnding {
namespace {

constexpr std::array<const char*, 6> credits{
    "VARKANDOR STRIKE SHOOTING BATTLE",
    "企画・プログラム　　開発チーム",
    "グラフィック　　　　開発チーム",
    "サウンド・音楽　　　開発チーム",
    "スペシャルサンクス　遊んでくれたあなた",
    "最後まで遊んでいただき、ありがとうございました",
};
constexpr int StageFrameWrap = 10009999;

bool Within(float pos, float first, float last) { return pos >= first && pos <= last; }

void BackToTitle()
{
    CommonObjects::Reset();
    StageObjects::Reset();
}

}  // namespace

void Run()
{
    const int top = Build().fieldTop;
    // Entry only: the banner and the scene clock start fresh.
    if (SceneChanged == 1) {
        EndingBannerHeight = 30.0f;
        ScrollPos = 0.0f;
    }
    ++StageFrame;
    if (StageFrame == 1) kzMidi::Play(AssetName("MIDI/MBGM14.MID"), 1);
    // Wrapping lets frame 1 come round again, and the song would start again then.
    if (StageFrame >= StageFrameWrap) StageFrame = 0;

    kzDraw::Clear();
    // At 20 a second, the ranges last about 23.5, 51.5, 25 and 25 seconds, so the title comes
    // after about 125 s.
    ScrollPos += FrameTime * 20.0f;

    // Between ranges, for example at 470.5, only the clear and the banner are drawn.
    if (Within(ScrollPos, 0, 470)) {
        StarField::Draw(80, 80);
        ScrollLayerBack1::Draw();
        ScrollLayerBack1U::Draw();
        kzDraw::BltClip(250, 190 + top, ImgMYGOODN, 0, 0, 300, 100);
        Player::Draw();
        ScorePanel::Draw();
    }
    if (Within(ScrollPos, 471, 1500)) {
        StarField::Draw(80, 80);
        ScrollLayerBack1::Draw();
        ScrollLayerBack1U::Draw();
        EndingSlides::Tick(0);
        EndingSlides::Draw(0);
        EndingSlides::Move(0);
    }
    if (Within(ScrollPos, 1501, 2000)) kzDraw::BltClip(80, top, ImgENDCG1, 0, 0, 640, 480);
    if (Within(ScrollPos, 2001, 2500))
        for (size_t i = 0; i < credits.size(); ++i) kzDraw::Text(360, 200 + top + 20 * int(i), credits[i]);
    GameOverBanner::DrawBand(EndingBannerHeight);

    kzDraw::Flip();
    // The ship is drawn before Flip and moved after it, so each move shows on the next frame.
    Player::Move();

    if (ScrollPos >= 2501.0f) {
        BackToTitle();
        SceneMachine::SwitchNow(Scene::Title);
    }
    if (LastKey == pf::key::Space) {
        BackToTitle();
        // Skipping also sets the new-game values again, beyond what the natural end resets.
        Game::Reset();
        SceneMachine::SwitchNow(Scene::Title);
    }
}

}  // namespace SceneEnding
