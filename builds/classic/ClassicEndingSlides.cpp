/*
 * Runs the eight falling boss pictures from one tick schedule. Tick advances every counter and
 * raises the slide whose row start tick has come. Move lets raised slides fall and parks any that
 * pass the screen bottom. Draw blits all eight whenever one is up. Records and Rows share one
 * index, and the EndingSlidesBuild hooks pass on to this reset and pool view.
 */
#include "builds/classic/ClassicEndingSlides.h"

#include "app/SceneEnding.h"
#include "game/Assets.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace ClassicEndingSlides {

// Start ticks run from 10 to 2800, all below CounterWrap, so each slide starts once per counter
// cycle.
const std::array<Row, Count> Rows{{
    {10, 100, -360, &ImgBOSS1, 440, 360},
    {400, 100, -380, &ImgBOSS2, 440, 380},
    {800, 90, -380, &ImgBOSS3, 460, 380},
    {1200, 100, -380, &ImgBoss4Body, 440, 380},
    {1600, 130, -460, &ImgBoss5Body, 380, 460},
    {2000, 100, -460, &ImgBoss6Body, 440, 400},
    {2400, 70, -400, &ImgBoss7Body, 500, 400},
    {2800, 80, -380, &ImgBoss8Body, 480, 380},
}};

namespace {

constexpr float ParkX = -500.0f, ParkY = 500.0f;
constexpr float Bottom = 480.0f;

void Park(EndingSlide& s)
{
    s.active = 0;
    s.x = ParkX;
    s.y = ParkY;
}

}  // namespace

void Tick(int)
{
    for (EndingSlide& s : Records) {
        ++s.counter;
        for (std::size_t r = 0; r < Rows.size(); ++r) {
            EndingSlide& slide = Records[r];
            // A slide already up is not restarted when its tick comes round again.
            if (s.counter != Rows[r].startTick || slide.active) continue;
            slide.x = Rows[r].x;
            slide.y = Rows[r].y;
            slide.active = 1;
        }
        if (s.counter >= CounterWrap) s.counter = 0;
    }
}

void Draw(int)
{
    bool anyUp = false;
    for (const EndingSlide& s : Records) anyUp |= s.active != 0;
    if (!anyUp) return;
    for (std::size_t r = 0; r < Rows.size(); ++r)
        kzDraw::BltClip(int(Records[r].x), int(Records[r].y), *Rows[r].picture, 0, 0, Rows[r].width,
                        Rows[r].height);
}

void Move(int)
{
    for (EndingSlide& s : Records) {
        if (s.active) {
            // The first step after a reset moves by the stored speed of 0.
            s.y += s.vy * FrameTime;
            // With FallSpeed 178, slide 0 needs about 840 / 178 ≈ 4.7 s to fall from -360 to below
            // 480.
            s.vy = FallSpeed;
        }
        // Park's y of 500 is below Bottom, so a parked slide is parked again on every step.
        if (s.y > Bottom) Park(s);
    }
}

void Reset()
{
    for (EndingSlide& s : Records) s = EndingSlide{};
}

std::span<const Pools::View> PoolViews()
{
    // Parked at (-500, 500) whatever the build's parking y.
    static const std::array views{
        Pools::Describe("EndingSlides (earlier)", std::span(Records), Pools::Park::Integer)};
    return views;
}

}  // namespace ClassicEndingSlides

void EndingSlidesBuild::Reset() { ClassicEndingSlides::Reset(); }
std::span<const Pools::View> EndingSlidesBuild::PoolViews() { return ClassicEndingSlides::PoolViews(); }
