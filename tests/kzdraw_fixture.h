// A small headless display for the library's tests, with helpers to paint and read pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfInternal.h"
#include "headless_layer.h"

// Distinct non-zero pixel per source position, so a test can tell where a pixel came from.
inline uint16_t Mark(int x, int y) { return uint16_t(0x1000 + y * 64 + x + 1); }

class KzDisplay : public ::testing::Test {
protected:
    explicit KzDisplay(int width = 40, int height = 30) : W(width), H(height) {}
    const int W, H;

    void SetUp() override
    {
        UseHeadlessLayer();
        FullScreen = 0;
        TransitionLevel = TransitionStep = 0;
        kzSystem::detail::ResetForTest();
        ASSERT_EQ(kzDraw::Screen(W, H, 2), 1);
        kzDraw::SetLoadColorKey(0);
    }
    void TearDown() override
    {
        TransitionLevel = TransitionStep = 0;
        kzDraw::ReleaseAll();
        // A loss marks every surface, the display's kept picture with the rest; the library
        // restores only its own, and the picture outlives the display for the next test to read.
        if (const pf::Surface* shown = pf::lastPresented()) pf::restoreSurface(const_cast<pf::Surface*>(shown));
    }

    static uint16_t Pixel(const pf::Surface* s, int x, int y)
    {
        pf::PixelView view;
        auto* surface = const_cast<pf::Surface*>(s);
        const pf::Status locked = pf::lockSurface(surface, view);
        EXPECT_EQ(locked, pf::Status::Ok);
        if (locked != pf::Status::Ok) return 0;  // a failure, not a crash
        const uint16_t p = view.row(y)[x];
        pf::unlockSurface(surface);
        return p;
    }
    static uint16_t Back(int x, int y) { return Pixel(kzDraw::BackBuffer, x, y); }

    static void Paint(pf::Surface* s, const std::function<uint16_t(int, int)>& at)
    {
        pf::PixelView view;
        ASSERT_EQ(pf::lockSurface(s, view), pf::Status::Ok);
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) view.row(y)[x] = at(x, y);
        pf::unlockSurface(s);
    }
    static void FillBack(uint16_t p)
    {
        Paint(kzDraw::BackBuffer, [p](int, int) { return p; });
    }

    // A created object painted by `at`, keyed on black.
    static int Sprite(int w, int h, const std::function<uint16_t(int, int)>& at)
    {
        const int slot = kzDraw::CreateObject(w, h, 1);
        EXPECT_GE(slot, kzDraw::FirstFreeSlot);
        Paint(kzDraw::SlotSurface(slot), at);
        return slot;
    }
};
