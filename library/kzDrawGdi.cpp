// Lines, rectangles, polygons, curves and pixels on the back buffer, and the screenshot.
//
// Pixel rules, as a player sees them on the lasers: geometry runs through pixel centres; a
// pixel belongs to a shape when its centre lies inside, a centre on the left or top edge
// counting in and one on the right or bottom edge out, so a pen of width w covers exactly
// w pixels across. Pens wider than one pixel are round-ended and round-joined; a one-pixel
// pen steps like a classic line drawer and leaves out the last point.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "kzDraw.h"
#include "kzDrawInternal.h"
#include "kzSystem.h"
#include "platform/pfDisplay.h"

namespace kzDraw {

namespace {

bool backHeld = false;

// The back buffer, locked for the length of one primitive.
class Canvas {
public:
    Canvas() { ok_ = BackBuffer && pf::lockSurface(BackBuffer, view_) == pf::Status::Ok; }
    ~Canvas()
    {
        if (ok_) pf::unlockSurface(BackBuffer);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    bool ok() const { return ok_; }
    int width() const { return view_.width; }
    int height() const { return view_.height; }
    uint16_t* row(int y) const { return view_.row(y); }
    void plot(int x, int y, uint16_t p) const
    {
        if (x >= 0 && y >= 0 && x < view_.width && y < view_.height) view_.row(y)[x] = p;
    }
    // Pixels first..last-1 of row y, cut to the buffer.
    template <class Paint>
    void span(int y, int first, int last, Paint paint) const
    {
        if (y < 0 || y >= view_.height) return;
        first = std::max(first, 0);
        last = std::min(last, view_.width);
        uint16_t* r = view_.row(y);
        for (int x = first; x < last; ++x) paint(r[x], x, y);
    }

private:
    pf::PixelView view_;
    bool ok_ = false;
};

uint16_t pixelOf(uint32_t color) { return pf::toPixel(pf::Format565, color & 0xFFFFFF); }

// Samples sit just below and right of the centre, which gives the top-left rule.
constexpr double Nudge = 1e-7;
int firstCovered(double left) { return int(std::ceil(left - 0.5 - Nudge)); }

// One-pixel pen from (x1, y1) towards (x2, y2), the end point left out.
void thinLine(const Canvas& c, int x1, int y1, int x2, int y2, uint16_t p)
{
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const int steps = std::max(dx, dy);
    int x = x1, y = y1;
    if (dx >= dy) {
        int err = dx / 2;
        for (int i = 0; i < steps; ++i) {
            c.plot(x, y, p);
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i < steps; ++i) {
            c.plot(x, y, p);
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

struct Vec {
    double x, y;
};

// Where the row at height cy crosses the round-ended stroke of radius r from a to b:
// false when it misses.
bool capsuleRow(Vec a, Vec b, double r, double cy, double& left, double& right)
{
    left = 1e300;
    right = -1e300;
    auto disc = [&](Vec c) {
        const double d = cy - c.y;
        if (std::abs(d) > r) return;
        const double h = std::sqrt(r * r - d * d);
        left = std::min(left, c.x - h);
        right = std::max(right, c.x + h);
    };
    disc(a);
    disc(b);
    const double lx = b.x - a.x, ly = b.y - a.y, len = std::hypot(lx, ly);
    if (len > 0) {
        const double nx = -ly / len * r, ny = lx / len * r;
        const Vec q[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
        for (int i = 0; i < 4; ++i) {
            const Vec u = q[i], v = q[(i + 1) % 4];
            if (std::min(u.y, v.y) > cy || std::max(u.y, v.y) < cy) continue;
            if (u.y == v.y) {
                left = std::min({left, u.x, v.x});
                right = std::max({right, u.x, v.x});
            } else {
                const double x = u.x + (cy - u.y) * (v.x - u.x) / (v.y - u.y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return left <= right;
}

// A wide pen from a to b (pixel coordinates).
void wideSegment(const Canvas& c, Vec a, Vec b, int width, uint16_t p)
{
    const double r = width / 2.0;
    a = {a.x + 0.5, a.y + 0.5};
    b = {b.x + 0.5, b.y + 0.5};
    const int top = int(std::floor(std::min(a.y, b.y) - r)) - 1;
    const int bottom = int(std::ceil(std::max(a.y, b.y) + r)) + 1;
    for (int y = std::max(top, 0); y <= std::min(bottom, c.height() - 1); ++y) {
        double left, right;
        if (!capsuleRow(a, b, r, y + 0.5 + Nudge, left, right)) continue;
        c.span(y, firstCovered(left), firstCovered(right), [p](uint16_t& px, int, int) { px = p; });
    }
}

// A path of points with the pen: closed joins the last point back to the first.
void stroke(const Canvas& c, const std::vector<Vec>& path, bool closed, int width, uint16_t p)
{
    const size_t n = path.size();
    if (n == 0) return;
    const size_t segments = closed ? n : n - 1;
    if (width <= 1) {
        for (size_t i = 0; i < segments; ++i) {
            const Vec a = path[i], b = path[(i + 1) % n];
            thinLine(c, int(std::lround(a.x)), int(std::lround(a.y)), int(std::lround(b.x)), int(std::lround(b.y)), p);
        }
        return;
    }
    if (segments == 0) wideSegment(c, path[0], path[0], width, p);
    for (size_t i = 0; i < segments; ++i) wideSegment(c, path[i], path[(i + 1) % n], width, p);
}

// The inside of a polygon, alternate (even-odd) filling, each covered pixel painted.
template <class Paint>
void fillPolygon(const Canvas& c, std::span<const pf::Point> points, Paint paint)
{
    if (points.size() < 3) return;
    int top = points[0].y, bottom = points[0].y;
    for (const pf::Point& q : points) {
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    std::vector<double> cross;
    for (int y = std::max(top, 0); y <= std::min(bottom, c.height() - 1); ++y) {
        const double cy = y + Nudge;  // (points and centres both sit on .5)
        cross.clear();
        for (size_t i = 0; i < points.size(); ++i) {
            const pf::Point u = points[i], v = points[(i + 1) % points.size()];
            if ((u.y <= cy) == (v.y <= cy)) continue;
            cross.push_back(u.x + (cy - u.y) * double(v.x - u.x) / double(v.y - u.y));
        }
        std::sort(cross.begin(), cross.end());
        for (size_t i = 0; i + 1 < cross.size(); i += 2)
            c.span(y, int(std::ceil(cross[i] - Nudge)), int(std::ceil(cross[i + 1] - Nudge)), paint);
    }
}

std::vector<Vec> toPath(std::span<const pf::Point> points)
{
    std::vector<Vec> path;
    path.reserve(points.size());
    for (const pf::Point& q : points) path.push_back({double(q.x), double(q.y)});
    return path;
}

void put16(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}
void put32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Where the tests watch the lines drawn.
detail::LineObserver lineObserver = nullptr;

}  // namespace

namespace detail {
void SetLineObserver(LineObserver observer) { lineObserver = observer; }
}  // namespace detail

int GetBackDC()
{
    if (!BackBuffer || backHeld) return 1;
    backHeld = true;
    return 0;
}

int ReleaseBackDC()
{
    if (!backHeld) return 1;
    backHeld = false;
    return 0;
}

void Line(int x1, int y1, int x2, int y2, uint32_t color, int width)
{
    if (lineObserver) lineObserver({x1, y1, x2, y2, color, width});
    Canvas c;
    if (!c.ok()) return;
    if (width <= 1) thinLine(c, x1, y1, x2, y2, pixelOf(color));
    else wideSegment(c, {double(x1), double(y1)}, {double(x2), double(y2)}, width, pixelOf(color));
}

void FillRect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor, int penWidth)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    Canvas c;
    if (!c.ok()) return;
    const uint16_t fill = pixelOf(fillColor);
    for (int y = top; y < bottom; ++y) c.span(y, left, right, [fill](uint16_t& px, int, int) { px = fill; });
    // The pen runs along the outermost pixels of the rectangle.
    const std::vector<Vec> frame{{double(left), double(top)},
                                 {double(right - 1), double(top)},
                                 {double(right - 1), double(bottom - 1)},
                                 {double(left), double(bottom - 1)}};
    stroke(c, frame, true, penWidth, pixelOf(penColor));
    if (penWidth <= 1) c.plot(left, top, pixelOf(penColor));  // a 1 x 1 frame has no steps
}

void Polygon(std::span<const pf::Point> points, uint32_t color, uint32_t background, int penWidth, int fill)
{
    if (points.size() < 2) return;
    Canvas c;
    if (!c.ok()) return;
    const uint16_t ink = pixelOf(color), paper = pixelOf(background);
    if (fill != 0) {
        // Diagonal cross-hatch, 8 x 8, fixed to the buffer's origin.
        const bool gapsPainted = fill != 2;
        fillPolygon(c, points, [&](uint16_t& px, int x, int y) {
            const int u = x & 7, v = y & 7;
            if (u == v || u == 7 - v) px = ink;
            else if (gapsPainted) px = paper;
        });
    }
    stroke(c, toPath(points), true, penWidth, ink);
}

void Bezier(std::span<const pf::Point> points, uint32_t color, int width)
{
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) return;
    Canvas c;
    if (!c.ok()) return;
    std::vector<Vec> path{{double(points[0].x), double(points[0].y)}};
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        const Vec p0{double(points[i].x), double(points[i].y)}, p1{double(points[i + 1].x), double(points[i + 1].y)},
            p2{double(points[i + 2].x), double(points[i + 2].y)}, p3{double(points[i + 3].x), double(points[i + 3].y)};
        const double reach = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                             std::hypot(p3.x - p2.x, p3.y - p2.y);
        const int steps = std::clamp(int(reach / 4), 1, 256);
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, d = 3 * u * t * t, e = t * t * t;
            path.push_back({a * p0.x + b * p1.x + d * p2.x + e * p3.x, a * p0.y + b * p1.y + d * p2.y + e * p3.y});
        }
    }
    stroke(c, path, false, width, pixelOf(color));
}

void InvertRect(int left, int top, int right, int bottom)
{
    Canvas c;
    if (!c.ok()) return;
    for (int y = top; y < bottom; ++y) c.span(y, left, right, [](uint16_t& px, int, int) { px = uint16_t(~px); });
}

void SetPixel(int x, int y, uint32_t color)
{
    Canvas c;
    if (c.ok()) c.plot(x, y, pixelOf(color));
}

void GetPixel(int x, int y, int* r, int* g, int* b)
{
    uint32_t color = 0xFFFFFFFF;  // what a read outside the surface gives
    {
        Canvas c;
        if (c.ok() && x >= 0 && y >= 0 && x < c.width() && y < c.height()) {
            // Each channel's bits at the top of its byte, as a 16-bit display reads back.
            const uint32_t p = c.row(y)[x];
            const auto channel = [p](uint16_t shift, uint32_t max) {
                return ((p >> shift) & max) * (256 / (max + 1));
            };
            color = channel(PixelFormat.redShift, PixelFormat.redMax) |
                    channel(PixelFormat.greenShift, PixelFormat.greenMax) << 8 |
                    channel(PixelFormat.blueShift, PixelFormat.blueMax) << 16;
        }
    }
    if (r) *r = int(color & 255);
    if (g) *g = int((color >> 8) & 255);
    if (b) *b = int((color >> 16) & 255);
}

int SaveBitmap(std::string_view fileName, int width, int height)
{
    if (!BackBuffer) return 0;
    // The rectangle always lies inside the back buffer.
    width = std::min(width, pf::surfaceWidth(BackBuffer));
    height = std::min(height, pf::surfaceHeight(BackBuffer));
    if (width < 1 || height < 1) return 0;
    if (pf::pixelFormat(BackBuffer).bitsPerPixel != 16) return 0;

    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) / 4 * 4;
    const uint32_t imageBytes = rowBytes * uint32_t(height);
    std::vector<uint8_t> file(58 + size_t(imageBytes), 0);
    put16(file, 0, 0x4D42);
    put32(file, 2, 58 + imageBytes);
    put32(file, 10, 58);
    put32(file, 14, 40);
    put32(file, 18, uint32_t(width));
    put32(file, 22, uint32_t(height));  // positive: the bottom row first
    put16(file, 26, 1);
    put16(file, 28, 24);
    put32(file, 34, imageBytes);
    put32(file, 38, 2834);
    put32(file, 42, 2834);
    {
        Canvas c;
        if (!c.ok()) return 0;
        size_t at = 58;
        for (int y = height - 1; y >= 0; --y) {
            const uint16_t* row = c.row(y);
            for (int x = 0; x < width; ++x, at += 3) {
                const auto& rgb = PixelRgbTable[row[x]];
                file[at] = uint8_t(rgb[2] << 3);
                file[at + 1] = uint8_t(rgb[1] << 3);
                file[at + 2] = uint8_t(rgb[0] << 3);
            }
            at += rowBytes - uint32_t(width) * 3;
        }
    }
    // Written beside the target and renamed over it only when complete.
    const std::filesystem::path target = std::filesystem::path(kzSystem::GetExeDir()) / std::string(fileName);
    std::filesystem::path partial = target;
    partial += ".partial";
    std::FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f) return 0;
    bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, target, ec);
    if (!ok || ec) {
        std::filesystem::remove(partial, ec);
        return 0;
    }
    return 1;
}

}  // namespace kzDraw
