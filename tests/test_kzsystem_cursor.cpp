// Cursor confinement and moves: kzSystem::ClipCursorTo takes screen coordinates and
// confines the pointer to that rectangle of the window; kzSystem::MoveCursor moves it to
// client coordinates. Headless, and through SDL's window on its dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "headless_layer.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfInternal.h"
#include "platform/pfSdl.h"
#include "platform/pfWindow.h"

namespace {

bool NextMove(pf::Event& e)
{
    while (pf::pollEvent(e))
        if (e.kind == pf::EventKind::MouseMove) return true;
    return false;
}

void ExpectRect(const std::optional<pf::Rect>& r, pf::Rect want)
{
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->left, want.left);
    EXPECT_EQ(r->top, want.top);
    EXPECT_EQ(r->right, want.right);
    EXPECT_EQ(r->bottom, want.bottom);
}

class Cursor : public ::testing::Test {
protected:
    void Open(bool headless)
    {
        pf::RunConfig config;
        config.headless = headless;
        pf::setRunConfig(config);
        pf::detail::resetEventState();
        kzSystem::detail::ResetForTest();
        FullScreen = 0;
        ClientOriginX = 100;
        ClientOriginY = 50;
        ASSERT_TRUE(pf::createWindow({"cursor", 800, 480, false, true}));
        ASSERT_EQ(kzDraw::Screen(800, 480, 2), 1);
    }
    void TearDown() override
    {
        // A poll that stops at the first move leaves SDL's end-of-poll mark queued behind
        // it; left there, the mark would end the next window's first poll before its move.
        for (pf::Event e; pf::pollEvent(e);) {
        }
        unsetenv("SDL_VIDEODRIVER");
        kzSystem::UnclipCursor();
        kzDraw::ReleaseAll();
        pf::destroyWindow();
        ClientOriginX = ClientOriginY = 0;
    }
};

TEST_F(Cursor, HeadlessConfinesToTheClientRectangleAndMovesThroughAnEvent)
{
    Open(true);
    EXPECT_EQ(kzSystem::ClipCursorTo(110, 60, 300, 200), 1);
    EXPECT_EQ(kzSystem::IsCursorClipped(), 1);
    ExpectRect(pf::detail::cursorConfinement(), {10, 10, 200, 150});
    kzSystem::ClipCursorToWindow();
    ExpectRect(pf::detail::cursorConfinement(), {0, 0, 800, 480});
    EXPECT_EQ(kzSystem::UnclipCursor(), 1);
    EXPECT_EQ(kzSystem::IsCursorClipped(), 0);
    EXPECT_FALSE(pf::detail::cursorConfinement().has_value());

    EXPECT_EQ(kzSystem::MoveCursor(30, 40), 1);
    pf::Event e;
    ASSERT_TRUE(NextMove(e));
    EXPECT_EQ(e.x, 30);
    EXPECT_EQ(e.y, 40);
}

TEST_F(Cursor, WithoutAWindowNothingMoves)
{
    UseHeadlessLayer();
    EXPECT_EQ(kzSystem::MoveCursor(1, 1), 0);
    EXPECT_EQ(kzSystem::ClipCursorTo(0, 0, 10, 10), 0);
}

// SDL's dummy video driver keeps a real SDL window without a display.
TEST_F(Cursor, SdlWindowGetsTheMouseRectAndTheWarp)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Open(false);
    ASSERT_NE(pf::detail::sdlWindow, nullptr);
    EXPECT_EQ(kzSystem::ClipCursorTo(110, 60, 300, 200), 1);
    const SDL_Rect* r = SDL_GetWindowMouseRect(pf::detail::sdlWindow);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 10);
    EXPECT_EQ(r->y, 10);
    EXPECT_EQ(r->w, 190);
    EXPECT_EQ(r->h, 140);
    kzSystem::UnclipCursor();
    EXPECT_EQ(SDL_GetWindowMouseRect(pf::detail::sdlWindow), nullptr);

    EXPECT_EQ(kzSystem::MoveCursor(123, 45), 1);
    pf::Event e;
    ASSERT_TRUE(NextMove(e));
    EXPECT_EQ(e.x, 123);
    EXPECT_EQ(e.y, 45);
}

}  // namespace
