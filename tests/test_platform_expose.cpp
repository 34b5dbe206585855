// The window's picture after the window system has lost it: another window moved over the
// game and away (an expose), or the renderer's targets or device reset. The last presented
// picture goes out again at once, without a present of the game's, and not the back buffer
// the game may be half way through drawing. Through SDL's window on its dummy video driver,
// whose window surface the renderer draws into and the test reads back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfInternal.h"
#include "platform/pfSdl.h"
#include "platform/pfWindow.h"

namespace {

constexpr uint16_t Red565 = 0xF800, Blue565 = 0x001F;

struct Rgb8 {
    int r, g, b;
    bool operator==(const Rgb8&) const = default;
};
constexpr Rgb8 Red{255, 0, 0}, Blue{0, 0, 255}, Black{0, 0, 0}, Green{0, 255, 0};

void PrintTo(const Rgb8& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

class Expose : public ::testing::Test {
protected:
    void Open(int width, int height, bool fullScreen)
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        pf::RunConfig config;
        config.headless = false;
        pf::setRunConfig(config);
        pf::detail::resetEventState();
        ASSERT_TRUE(pf::createWindow({"expose", width, height, fullScreen, false}));
        ASSERT_NE(pf::detail::sdlWindow, nullptr);
        ASSERT_EQ(pf::openDisplay({width, height, fullScreen}), pf::Status::Ok);
        back = pf::createSurface(width, height);
        ASSERT_NE(back, nullptr);
        DrainEvents();  // whatever the window's creation sent
    }
    void TearDown() override
    {
        pf::destroySurface(back);
        pf::destroyWindow();
        unsetenv("SDL_VIDEODRIVER");
    }

    void Fill(uint16_t pixel)
    {
        ASSERT_EQ(pf::fillRect(back, {0, 0, pf::surfaceWidth(back), pf::surfaceHeight(back)}, pixel), pf::Status::Ok);
    }
    // What the window shows, in the window's own coordinates.
    Rgb8 Shown(int x, int y)
    {
        SDL_Surface* s = SDL_GetWindowSurface(pf::detail::sdlWindow);
        if (!s || s->format->BytesPerPixel != 4 || x >= s->w || y >= s->h) return {-1, -1, -1};
        const Uint32 p = *reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(p, s->format, &r, &g, &b);
        return {r, g, b};
    }
    // The other window's picture, left behind in ours.
    void Scribble()
    {
        SDL_Surface* s = SDL_GetWindowSurface(pf::detail::sdlWindow);
        ASSERT_NE(s, nullptr);
        SDL_SetClipRect(s, nullptr);  // the renderer leaves its viewport as the clip
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 255, 0));
    }
    // Polls as the message loop does; how many events reached the game.
    int DrainEvents()
    {
        int count = 0;
        pf::Event e;
        while (pf::pollEvent(e)) ++count;
        return count;
    }

    pf::Surface* back = nullptr;
};

SDL_Event WindowEvent(Uint8 which)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    e.window.windowID = SDL_GetWindowID(pf::detail::sdlWindow);
    return e;
}

SDL_Event RendererEvent(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

// Each event that says the picture is lost: the red frame presented last comes back over
// the other window's green, the blue half-drawn back buffer stays unseen, no present is
// counted and the game is handed no event. The device reset also loses the texture: its
// picture comes from the kept copy.
TEST_F(Expose, TheLastPresentedPictureComesBackAtOnce)
{
    const struct {
        const char* name;
        SDL_Event event;
    } cases[] = {
        {"expose", WindowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {"targets reset", RendererEvent(SDL_RENDER_TARGETS_RESET)},
        {"device reset", RendererEvent(SDL_RENDER_DEVICE_RESET)},
    };
    Open(64, 48, false);
    Fill(Red565);
    ASSERT_EQ(pf::present(back, false), pf::Status::Ok);
    ASSERT_EQ(Shown(10, 10), Red);
    Fill(Blue565);  // the next frame, not yet presented
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scribble();
        ASSERT_EQ(Shown(10, 10), Green);
        const long presents = pf::presentCount(), repaints = pf::detail::repaintCount();
        SDL_Event event = c.event;
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        EXPECT_EQ(DrainEvents(), 0);
        EXPECT_EQ(Shown(10, 10), Red);
        EXPECT_EQ(Shown(63, 47), Red);
        EXPECT_EQ(pf::presentCount(), presents);
        EXPECT_EQ(pf::detail::repaintCount(), repaints + 1);
    }
    // The next present still shows the game's frame (after the device reset, on the new texture).
    ASSERT_EQ(pf::present(back, false), pf::Status::Ok);
    EXPECT_EQ(Shown(10, 10), Blue);
}

// The full-screen picture, letterboxed: the bars are black again, the picture in its place.
// An 80 x 48 picture on a display of narrower shape (the dummy display's) fills its width,
// with bars above and below.
TEST_F(Expose, FullScreenPictureComesBackWithItsBars)
{
    Open(80, 48, true);
    int w = 0, h = 0;
    SDL_GetWindowSize(pf::detail::sdlWindow, &w, &h);
    const int bar = (h - w * 48 / 80) / 2;
    ASSERT_GT(bar, 4) << w << " x " << h;
    Fill(Red565);
    ASSERT_EQ(pf::present(back, false), pf::Status::Ok);
    Scribble();
    ASSERT_EQ(Shown(5, 5), Green);
    SDL_Event event = WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    DrainEvents();
    EXPECT_EQ(Shown(5, bar / 2), Black);              // top bar
    EXPECT_EQ(Shown(w - 24, h - 1 - bar / 2), Black);  // bottom bar
    EXPECT_EQ(Shown(w / 2, h / 2), Red);              // middle
    EXPECT_EQ(Shown(0, h / 2), Red);                  // left edge of the picture
}

// Before the display's first present there is no picture to show again (not even one that
// an earlier display presented); the events behind an expose still reach the game.
TEST_F(Expose, NothingBeforeTheFirstPresentAndLaterEventsStillArrive)
{
    Open(64, 48, false);
    Fill(Red565);
    ASSERT_EQ(pf::present(back, false), pf::Status::Ok);
    pf::closeDisplay();
    ASSERT_EQ(pf::openDisplay({64, 48, false}), pf::Status::Ok);
    Scribble();
    const long repaints = pf::detail::repaintCount();
    SDL_Event expose = WindowEvent(SDL_WINDOWEVENT_EXPOSED);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    ASSERT_EQ(SDL_PushEvent(&expose), 1);
    ASSERT_EQ(SDL_PushEvent(&key), 1);
    pf::Event e;
    ASSERT_TRUE(pf::pollEvent(e));
    EXPECT_EQ(e.kind, pf::EventKind::KeyDown);
    EXPECT_EQ(e.key, int('S'));
    EXPECT_EQ(Shown(10, 10), Green);
    EXPECT_EQ(pf::detail::repaintCount(), repaints);
}

}  // namespace
