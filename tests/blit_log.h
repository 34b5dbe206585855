// Records every blit the game makes onto the back buffer, for tests that check what a frame
// draws and where, without looking at pixels.
#pragma once
#include <algorithm>
#include <vector>

#include "game/BuildSettings.h"
#include "library/kzDrawInternal.h"

class BlitLog {
public:
    using Call = kzDraw::detail::BlitCall;
    using LineCall = kzDraw::detail::LineCall;

    BlitLog()
    {
        Calls().clear();
        Lines().clear();
        kzDraw::detail::SetBlitObserver([](const Call& c) { Calls().push_back(c); });
        kzDraw::detail::SetLineObserver([](const LineCall& c) { Lines().push_back(c); });
    }
    ~BlitLog()
    {
        kzDraw::detail::SetBlitObserver(nullptr);
        kzDraw::detail::SetLineObserver(nullptr);
    }
    BlitLog(const BlitLog&) = delete;
    BlitLog& operator=(const BlitLog&) = delete;

    static std::vector<Call>& Calls()
    {
        static std::vector<Call> calls;
        return calls;
    }
    // The lines drawn, in order.
    static std::vector<LineCall>& Lines()
    {
        static std::vector<LineCall> lines;
        return lines;
    }
    void Clear()
    {
        Calls().clear();
        Lines().clear();
    }

    // The blits from one picture.
    std::vector<Call> Of(int slot) const
    {
        std::vector<Call> out;
        for (const Call& c : Calls())
            if (c.slot == slot) out.push_back(c);
        return out;
    }

    // Whether any pixel of the blit lies inside the build's clip rectangle.
    static bool Visible(const Call& c, const BuildSettings& b)
    {
        const long w = long(c.srcRight) - c.srcLeft, h = long(c.srcBottom) - c.srcTop;
        return c.x < b.clipRight && long(c.x) + w > b.clipLeft && c.y < b.clipBottom &&
               long(c.y) + h > b.clipTop;
    }
};
