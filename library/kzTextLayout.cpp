// Longer text: the word-wrapping layout with hanging punctuation and effects, boxed text,
// anti-aliased text drawn at double size and reduced 2:1, and the typewriter reveal.
// Laid-out text is drawn into the font surface (internal object 2, keyed on black) and
// copied onto the back buffer, so what was not painted stays transparent.
#include <algorithm>
#include <vector>

#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzText.h"
#include "kzTextInternal.h"

namespace kzText {

namespace {

// Slot numbers passed to kzDraw::SlotSurface: FontSurface receives finished text and is copied to
// the back buffer with black as the key, while FontBuffer is the double-size scratch surface that
// ReduceSmooth halves into FontSurface.
constexpr int FontSurface = 2, FontBuffer = 3;

// Cell 0 holds the bounding box of the last layout; cells 1 onward hold one rectangle per laid-out
// character, in order, for Reveal to copy one by one.
std::array<pf::Rect, MaxCells> cells{};
// Starts at 1 so that slot 0 stays free for the box.
int cellCount = 1;
// When 1, a layout is copied to the back buffer as soon as it is drawn; the Reset variants clear
// it so that only Reveal shows the text.
int drawFlag = 1;
// Number of cells Reveal has reached; a value above CellCount() means the whole box is showing.
int revealCount = 0;
float revealTimer = 0.0f;
pf::Rect measured{};

// Punctuation that hangs past the right edge rather than start a line.
constexpr std::array<std::string_view, 15> lineStart{
    "、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "　", " "};
// Compares one whole UTF-8 character against the list, so a longer string never matches.
bool HangsAtLineEnd(std::string_view c)
{
    return std::find(lineStart.begin(), lineStart.end(), c) != lineStart.end();
}

pf::Surface* Surface(int slot) { return kzDraw::SlotSurface(slot); }

void ClearSurface(int slot)
{
    // Fills with 0, the colour key, so the whole surface becomes transparent; a missing slot is
    // left alone.
    if (pf::Surface* s = Surface(slot)) pf::fillRect(s, {0, 0, pf::surfaceWidth(s), pf::surfaceHeight(s)}, 0);
}

// Pure black is the font surface's colour key: the stored colours are lifted off it.
void PrepareColours()
{
    auto lift = [](uint32_t& c) {
        // Only colours with all three channels under 16 are raised: (8,8,8) becomes (16,16,16),
        // but (8,40,8) stays because its green is 16 or more.
        if (pf::rgbRed(c) < 16 && pf::rgbGreen(c) < 16 && pf::rgbBlue(c) < 16) c = pf::makeRgb(16, 16, 16);
    };
    lift(detail::StoredText);
    lift(detail::StoredBack);
}

// One character with the layout effects; `offset` is the shadow's distance (2 at double size).
void DrawWithEffects(int x, int y, std::string_view c, int flags, int offset)
{
    pf::Surface* target = detail::Selection.target;
    const pf::Font font = detail::Selection.font;
    pf::TextStyle style;
    style.opaque = false;
    // Kept as 0 or 1 so that they also serve as the extra pixel offsets for the shadow.
    const int wide = (flags & FlagWiden) ? 1 : 0, thick = (flags & FlagThicken) ? 1 : 0;
    // The shadow is drawn first so that the main text covers it; with offset 1 and both Widen and
    // Thicken set, it lands at (x+2, y+2), clear of the extra column and row.
    if (flags & FlagShadow) {
        style.text = detail::StoredBack;
        pf::drawText(target, font, x + offset + wide, y + offset + thick, c, style);
    }
    style.text = detail::StoredText;
    pf::drawText(target, font, x, y, c, style);
    // Widen adds a copy one pixel right, Thicken one pixel down, and both together also fill the
    // diagonal pixel.
    if (wide) pf::drawText(target, font, x + 1, y, c, style);
    if (wide && thick) pf::drawText(target, font, x + 1, y + 1, c, style);
    if (thick) pf::drawText(target, font, x, y + 1, c, style);
}

// A rectangle of the font surface onto the same place of the back buffer, cut to the surface.
void ShowFromFontSurface(pf::Rect r)
{
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, kzDraw::ScreenWidth);
    r.bottom = std::min(r.bottom, kzDraw::ScreenHeight);
    // A rectangle that lies wholly off the screen copies nothing.
    if (r.left >= r.right || r.top >= r.bottom) return;
    kzDraw::BltClip(r.left, r.top, FontSurface, r.left, r.top, r.right, r.bottom);
}

void Record(int left, int top, int right, int bottom)
{
    // The rectangle is stored only while there is room, but the count always rises, which is why
    // CellCount() caps it.
    if (cellCount < MaxCells) cells[size_t(cellCount)] = {left, top, right, bottom};
    ++cellCount;
}

void Finish()
{
    // Restarts the typewriter so that Reveal begins with no cells shown, and restores immediate
    // drawing.
    revealCount = 0;
    revealTimer = 0.0f;
    drawFlag = 1;
}

struct Char {
    std::string_view text;
    bool newline;
};
Char CharAt(std::string_view text, size_t i)
{
    const pf::Utf8Char c = pf::decodeUtf8(text, i);
    // The character is a view into the caller's text, so it is valid only while that text lives.
    return {text.substr(i, size_t(c.bytes)), c.code == '\n'};
}

// The lines of word-wrapped text: breaks after spaces, between full-width characters and
// at newlines; a word wider than the box keeps a line of its own.
struct BoxLine {
    std::string_view text;
    int width;
};
std::vector<BoxLine> WrapLines(std::string_view text, int width)
{
    std::vector<BoxLine> lines;
    const pf::Font font = detail::Selection.font;
    auto measure = [&](std::string_view s) { return pf::measureText(font, s).width; };
    size_t start = 0;
    // Using <= makes the loop run once more after the last newline, so the text after it is
    // processed as a paragraph of its own.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(start, end - start);
        // A trailing carriage return is dropped, so CRLF text wraps the same way as LF text.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        // Greedy fill of the paragraph, breaking at the last opportunity that fits.
        size_t from = 0;
        do {
            size_t fit = from, lastBreak = std::string_view::npos;
            for (size_t i = from; i < para.size();) {
                const pf::Utf8Char c = pf::decodeUtf8(para, i);
                const size_t next = i + size_t(c.bytes);
                // The prefix from the line start is measured each time. A space never forces a
                // break, so trailing spaces may run past the width; they are trimmed below.
                if (measure(para.substr(from, next - from)) > width && c.code != ' ') break;
                // A break may follow a space or any code point from 0x2E80 up, so full-width text
                // can wrap between any two characters.
                if (c.code == ' ' || c.code >= 0x2E80) lastBreak = next;
                fit = next;
                i = next;
            }
            // If the rest of the paragraph fits, or there is no break point, the line is cut at
            // the last character that fits; otherwise it is cut at the last break point.
            size_t cut = fit == para.size() || lastBreak == std::string_view::npos ? fit : lastBreak;
            if (cut == from) {  // not even one character fits: the whole word goes
                cut = from;
                while (cut < para.size() && para[cut] != ' ') cut += size_t(pf::decodeUtf8(para, cut).bytes);
                if (cut == from) cut += size_t(pf::decodeUtf8(para, cut).bytes);
            }
            std::string_view line = para.substr(from, cut - from);
            while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
            // The width is measured after trimming and is what DrawBox uses to align the line.
            lines.push_back({line, measure(line)});
            from = cut;
            while (from < para.size() && para[from] == ' ') ++from;
        } while (from < para.size());
        // Skips past the newline; after the last paragraph, start goes beyond the size and the
        // loop ends.
        start = end + 1;
    }
    return lines;
}

int LineHeight() { return pf::fontMetrics(detail::Selection.font).height; }

}  // namespace

const std::array<pf::Rect, MaxCells>& Cells() { return cells; }
// cellCount counts past MaxCells when the text is long, so the count is capped to the stored
// cells.
int CellCount() { return std::min(cellCount, MaxCells); }
const pf::Rect& MeasuredBox() { return measured; }

void DrawLayout(int left, int top, int right, int bottom, std::string_view text, int flags)
{
    // Needs a selected font and an existing font surface; otherwise nothing is drawn and no state
    // changes.
    if (!FontSelected() || !Surface(FontSurface)) return;
    ClearSurface(FontSurface);
    // DrawWithEffects draws on the held target, so the font is moved onto the font surface for the
    // whole layout.
    detail::Hold(Surface(FontSurface));
    PrepareColours();

    int x = left, y = top;
    // The low byte of flags is extra line spacing: a value of 4 with a 16-pixel font gives
    // 20-pixel lines.
    int lineHeight = std::max(1, (flags & 0xFF) + FontHeight());
    pf::Rect box{left, top, left, top};
    cellCount = 1;
    for (size_t i = 0; i < text.size() && cellCount < MaxCells;) {
        const Char c = CharAt(text, i);
        int width = 0, height = 0;
        if (!c.newline) {
            const pf::TextExtent e = pf::measureText(detail::Selection.font, c.text);
            // The shadow and widening each add one column, and the shadow and thickening each add
            // one row.
            width = e.width + ((flags & FlagShadow) ? 1 : 0) + ((flags & FlagWiden) ? 1 : 0);
            height = e.height + ((flags & FlagShadow) ? 1 : 0) + ((flags & FlagThicken) ? 1 : 0);
        }
        // Recorded before the overflow test; when the character does not fit, the record is taken
        // back below.
        Record(x, y, x + width, y + height);
        x += width;
        lineHeight = std::max(lineHeight, height);
        if (x > right || c.newline) {
            --cellCount;
            bool again = false;
            // Hanging punctuation is drawn past the right edge at its own place and used up. Any
            // other character is laid out again at the start of the next line, and a newline is
            // simply used up.
            if (x > right && HangsAtLineEnd(c.text)) DrawWithEffects(x - width, y, c.text, flags, 1);
            else again = !c.newline;  // laid out again at the start of the next line
            x = left;
            y += lineHeight;
            if (!again) i += c.text.size();
            // Stops when the next line would not fit whole: with top 0, bottom 40 and 20-pixel
            // lines, the check after the first line is 20 + 20 >= 40, so only one line is drawn.
            if (y + lineHeight >= bottom) break;
            continue;
        }
        DrawWithEffects(x - width, y, c.text, flags, 1);
        box.right = std::max(box.right, x + width);
        box.bottom = std::max(box.bottom, y + height);
        i += c.text.size();
    }
    // Cell 0 gets the union of the drawn characters, which Reveal copies in one step once it is
    // done.
    cells[0] = box;
    detail::Let();
    if (drawFlag == 1) ShowFromFontSurface(box);
    // Later text calls draw on the back buffer again, so the font goes back there before the call
    // returns.
    detail::Hold(kzDraw::BackBuffer);
    Finish();
}

void DrawLayoutReset(int left, int top, int right, int bottom, std::string_view text, int flags)
{
    // Lays the text out on the font surface without showing it, leaving the display to Reveal.
    drawFlag = 0;
    DrawLayout(left, top, right, bottom, text, flags);
    drawFlag = 1;
}

void DrawBox(int left, int top, int right, int bottom, std::string_view text, int align)
{
    // align is 0 for left, 1 for centre and 2 for right; any other value draws nothing.
    if (align < 0 || align > 2 || !FontSelected()) return;
    const int height = LineHeight();
    pf::TextStyle style = detail::Style();
    style.clip = pf::Rect{left, top, right, bottom};
    int y = top;
    for (const BoxLine& line : WrapLines(text, right - left)) {
        // Centring a 120-pixel line in a box from 0 to 200 gives x = 40.
        const int x = align == 0 ? left : align == 1 ? left + (right - left - line.width) / 2 : right - line.width;
        pf::drawText(detail::Selection.target, detail::Selection.font, x, y, line.text, style);
        y += height;
        // The clip rectangle cuts off a last line that is only partly inside the box.
        if (y >= bottom) break;
    }
}

void MeasureBox(int left, int top, int right, int bottom, std::string_view text)
{
    (void)bottom;  // the fitted rectangle grows downward as far as the text needs
    if (!FontSelected()) return;
    int widest = 0;
    const std::vector<BoxLine> lines = WrapLines(text, right - left);
    for (const BoxLine& line : lines) widest = std::max(widest, line.width);
    measured = {left, top, left + widest, top + int(lines.size()) * LineHeight()};
}

namespace {
void SelectSmooth(int height, int charset)
{
    FontDescription& d = detail::EditDescription();
    // The font is made at twice the asked height, upright, at normal weight and without underline,
    // because DrawSmooth draws at double size and halves the result.
    d.height = 2 * height;
    d.escapement = 0;
    d.weight = 400;
    d.italic = 0;
    d.underline = 0;
    d.charset = charset;
    detail::SetFontHeight(2 * height);
    detail::Hold(Surface(FontBuffer));
}
}  // namespace

void SelectSmoothFont(int face, int height)
{
    FontDescription& d = detail::EditDescription();
    // Any face number other than 0 or 1 keeps the face already in the description; the character
    // set is always 128.
    if (face == 0) d.face = pf::StandardMincho;
    else if (face == 1) d.face = pf::StandardGothic;
    SelectSmooth(height, 128);
}

void SelectSmoothFace(std::string_view name, int height)
{
    detail::EditDescription().face = name;
    SelectSmooth(height, detail::CharsetOf(name));
}

void ReleaseSmoothFont() { detail::Let(); }

void DrawSmooth(int left, int top, int right, int bottom, std::string_view text, int flags)
{
    if (!FontSelected() || !Surface(FontSurface) || !Surface(FontBuffer)) return;
    ClearSurface(FontSurface);
    ClearSurface(FontBuffer);
    // Glyphs are drawn at double size from row 0 of FontBuffer; each segment is then halved into
    // the font surface at its screen place.
    detail::Hold(Surface(FontBuffer));
    PrepareColours();

    // Measured in buffer pixels, so at least 2, which is one screen row.
    const int baseHeight = std::max(2, (flags & 0xFF) + FontHeight());
    // segmentX and lineY are screen coordinates of the segment being built; bufferX is the
    // double-size pen position inside the buffer.
    int segmentX = left, lineY = top, bufferX = 0;
    int lineHeight = baseHeight;
    pf::Rect box{left, top, left, top};
    cellCount = 1;

    // Ends the segment in the buffer: reduced into the font surface, cut to the box bottom.
    auto reduce = [&]() {
        detail::Let();
        int h = lineHeight;
        // Trims the buffer rows so the halved line ends at bottom: lineY 90, lineHeight 32 and
        // bottom 100 give an overrun of 6 and h = 20, so 10 rows land and stop at 100.
        if (lineY + lineHeight / 2 > bottom) h = lineHeight - 2 * (lineY + lineHeight / 2 - bottom);
        box.right = std::max(box.right, segmentX + bufferX / 2);
        box.bottom = std::max(box.bottom, lineY + h / 2);
        ReduceSmooth(segmentX, lineY, 0, 0, bufferX, h);
    };

    for (size_t i = 0; i < text.size() && cellCount < MaxCells;) {
        const Char c = CharAt(text, i);
        int width = 0, height = 0;
        if (!c.newline) {
            DrawWithEffects(bufferX, 0, c.text, flags, 2);
            const pf::TextExtent e = pf::measureText(detail::Selection.font, c.text);
            // Rounded up to even so that halving loses no column: 13 becomes 14.
            width = (e.width + 1) & ~1;
            height = (e.height + 1) & ~1;
            if (flags & FlagShadow) width += 2, height += 2;
            if (flags & FlagWiden) width += 1;
            if (flags & FlagThicken) height += 1;
        }
        // The cell is in screen pixels, half the buffer coordinates.
        Record(segmentX + bufferX / 2, lineY, segmentX + bufferX / 2 + width / 2, lineY + height / 2);
        bufferX += width;
        lineHeight = std::max(lineHeight, height);
        bool again = false;
        // A segment ends when its screen edge reaches right, when the buffer is a screen width
        // wide, or at a newline.
        if (segmentX + bufferX / 2 >= right || bufferX >= kzDraw::ScreenWidth || c.newline) {
            --cellCount;
            const bool reachedRight = segmentX + bufferX / 2 >= right;
            // A character that overflowed and does not hang is taken back out of the segment and
            // drawn again in the next one.
            if (!(reachedRight && HangsAtLineEnd(c.text)) && !c.newline) {
                bufferX -= width;
                again = true;
            }
            reduce();
            ClearSurface(FontBuffer);
            detail::Hold(Surface(FontBuffer));
            segmentX += bufferX / 2;
            // If the carried-over character would still cross right, the next segment starts a new
            // line; the line advances by half the buffer height.
            if (segmentX + width / 2 >= right || c.newline) {
                segmentX = left;
                lineY += lineHeight / 2;
            }
            bufferX = 0;
            lineHeight = baseHeight;
            // Zeroing bufferX keeps the final reduce below from running after the box is full.
            if (lineY >= bottom) {
                bufferX = 0;
                break;
            }
        }
        if (!again) i += c.text.size();
    }
    // Reduces the unfinished last segment; reduce releases the font, so it is held on the buffer
    // again.
    if (bufferX > 0) {
        reduce();
        detail::Hold(Surface(FontBuffer));
    }
    cells[0] = box;
    if (drawFlag == 1) ShowFromFontSurface(box);
    Finish();
}

void DrawSmoothReset(int left, int top, int right, int bottom, std::string_view text, int flags)
{
    drawFlag = 0;
    DrawSmooth(left, top, right, bottom, text, flags);
    drawFlag = 1;
}

// Halves a rectangle of FontBuffer into FontSurface, averaging 3 by 3 neighbourhoods and blending
// with the back buffer underneath. It returns 0 when a surface is missing or cannot be locked, and
// 1 otherwise, including when nothing is left after clipping.
int ReduceSmooth(int dx, int dy, int sx, int sy, int sr, int sb)
{
    pf::Surface* source = Surface(FontBuffer);
    pf::Surface* dest = Surface(FontSurface);
    pf::Surface* back = kzDraw::BackBuffer;
    if (!source || !dest || !back) return 0;
    // The source stays inside the buffer whatever the caller asked.
    sr = std::min(sr, pf::surfaceWidth(source));
    sb = std::min(sb, pf::surfaceHeight(source));
    // Each destination pixel covers two source pixels in each direction.
    int w = (sr - sx) >> 1, h = (sb - sy) >> 1;
    if (dx < ClipRect.left) {
        // Every destination pixel cut skips two source pixels: a dx 3 left of the clip gives dx +
        // 3, sx + 6 and w − 3.
        const int cut = ClipRect.left - dx;
        dx += cut, sx += 2 * cut, w -= cut;
    }
    if (dy < ClipRect.top) {
        const int cut = ClipRect.top - dy;
        dy += cut, sy += 2 * cut, h -= cut;
    }
    if (sx < 0) {
        // Moves the source start to 0 or 1: sx = −3 gives cut 2 and sx = 1; sx = −2 gives cut 1
        // and sx = 0.
        const int cut = (1 - sx) / 2;
        dx += cut, sx += 2 * cut, w -= cut;
    }
    if (sy < 0) {
        const int cut = (1 - sy) / 2;
        dy += cut, sy += 2 * cut, h -= cut;
    }
    w = std::min(w, ClipRect.right - dx);
    h = std::min(h, ClipRect.bottom - dy);
    if (w <= 0 || h <= 0) return 1;

    pf::PixelView src, dst, bg;
    // Each failed lock releases the surfaces already locked, in reverse order.
    if (pf::lockSurface(source, src) != pf::Status::Ok) return 0;
    if (pf::lockSurface(dest, dst) != pf::Status::Ok) {
        pf::unlockSurface(source);
        return 0;
    }
    if (pf::lockSurface(back, bg) != pf::Status::Ok) {
        pf::unlockSurface(dest);
        pf::unlockSurface(source);
        return 0;
    }
    const kzDraw::PixelFormatRecord& f = kzDraw::PixelFormat;
    // The shift of each channel's five bits in the 16-bit pixel format.
    const int shifts[3] = {f.red5Shift, f.green5Shift, f.blue5Shift};
    constexpr int M = 31;
    for (int v = 0; v < h; ++v) {
        for (int u = 0; u < w; ++u) {
            const int cx = sx + 2 * u, cy = sy + 2 * v;
            int n = 0, sum[3] = {0, 0, 0};
            // The neighbourhood stays inside the source window and skips pure-black key pixels, so
            // n counts only inked pixels.
            for (int y = cy - 1; y <= cy + 1; ++y) {
                if (y < sy || y >= sb) continue;
                const uint16_t* row = src.row(y);
                for (int x = cx - 1; x <= cx + 1; ++x) {
                    if (x < sx || x >= sr || row[x] == 0) continue;
                    ++n;
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += (row[x] >> shifts[ch]) & 31;
                }
            }
            // With no ink nearby, the destination is left untouched and stays transparent.
            if (n == 0) continue;
            const uint16_t under = bg.row(dy + v)[dx + u];
            uint32_t out = 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int b = (under >> shifts[ch]) & 31;
                // Missing pixels up to eight take the background's value: three inked 31s over a
                // background of 10 give (93 + 31 + 5×10)/8 = 21. Results above 31 are clamped.
                const int value = n < 8 ? (sum[ch] + M + (8 - n) * b) / 8 : (sum[ch] + M) / 8;
                out |= uint32_t(std::min(value, M)) << shifts[ch];
            }
            // Written to the font surface, not the back buffer; ShowFromFontSurface copies it
            // later.
            dst.row(dy + v)[dx + u] = uint16_t(out);
        }
    }
    pf::unlockSurface(back);
    pf::unlockSurface(dest);
    pf::unlockSurface(source);
    return 1;
}

// Called once per frame after a Reset layout; it returns 1 once the whole box is showing and 0
// while cells are still being added.
int Reveal(float interval)
{
    const int n = CellCount();
    // An interval of 0 shows everything at once, and a finished reveal keeps copying the whole box
    // each call.
    if (interval == 0.0f || revealCount > n) {
        ShowFromFontSurface(cells[0]);
        revealCount = n + 1;
    } else {
        // Copies every cell reached so far again on each call.
        for (int i = 1; i < std::min(revealCount, n); ++i) ShowFromFontSurface(cells[size_t(i)]);
    }
    if (revealCount > n) return 1;
    revealTimer += FrameTime;
    // One cell is added per interval of accumulated FrameTime: at 60 frames a second and an
    // interval of 0.1, a new character appears roughly every six frames.
    if (revealTimer >= interval) {
        if (revealCount <= n) ++revealCount;
        revealTimer = 0.0f;
    }
    return 0;
}

}  // namespace kzText
