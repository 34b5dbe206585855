// System services: wait timers, key edges, boxes, quit, folders and files, queries.
#include "kzSystem.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSound.h"
#include "kzSystemInternal.h"
#include "kzText.h"
#include "platform/pfClock.h"
#include "platform/pfDisplay.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"

namespace kzSystem {

namespace {
// Deadlines in ms of the one clock; an empty slot is not armed and never expires.
std::array<std::optional<uint64_t>, WaitSlots> deadlines{};
// Set to 1 by every error report, even when no box could be shown; GetError and QuitIfError read
// it, and only detail::ClearErrorFlag and ResetForTest clear it.
int errorFlag = 0;
// Lets Quit run its release steps once; any later call returns 1 without repeating them.
int quitFlag = 0;
// Becomes 1 after any ClipCursorTo call, whether or not the platform confined the cursor, and 0
// after UnclipCursor.
int cursorClipped = 0;
// The last value passed to EnableIme; it is only stored here.
int imeState = 0;
// Set by ReadRedirect from the first line of its settings file; while it is empty, GetExeDir(1)
// gives the plain program folder.
std::string redirectFolder;
// The text of the last error or message box, with the "\r\n" that showMessage appends; LastBoxText
// returns it.
std::string lastBoxText;

// Carries WaitKeyList across calls: state 0 waits until no key or mouse button is held, 1 looks
// for a listed code, 2 waits for the release of the code in matched.
struct KeyListLatch {
    int state = 0;
    int matched = 0;
} latch;

// In WaitKeyList lists, codes 1 and 2 are compared against the mouse globals and any other code
// against the keyboard globals.
bool isMouseCode(int code) { return code == 1 || code == 2; }

std::string formatText(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    // The size is measured on a copy because a consumed va_list cannot be reused; for "%d" with 42
    // the length is 2, the buffer 3 (room for the terminator) and the result "42".
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A format error (negative length) or an empty result gives an empty string.
    if (length <= 0) return {};
    std::string text(size_t(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size_t(length));
    return text;
}

// Byte counts above INT_MAX clamp to INT_MAX, so 5 GB reads as 2147483647.
int saturate(uint64_t bytes) { return bytes > uint64_t(INT_MAX) ? INT_MAX : int(bytes); }

// The shared part of the two message boxes.
pf::BoxAnswer showMessage(std::string text, pf::BoxKind kind)
{
    text += "\r\n";
    // The cursor is made visible so the box can be clicked, and CursorShown records it so it is
    // not shown twice.
    if (CursorShown == 0) {
        pf::showCursor(true);
        CursorShown = 1;
    }
    lastBoxText = text;
    // MessageBoxOpen is 1 only while the blocking box call runs.
    MessageBoxOpen = 1;
    const pf::BoxAnswer answer = pf::messageBox("メッセージ", text, kind);
    MessageBoxOpen = 0;
    // The time spent in the box is dropped, so it is not counted as one long frame.
    ResetFrameTime();
    return answer;
}
}  // namespace

namespace detail {
void ClearErrorFlag() { errorFlag = 0; }
// Clears all 12 deadline slots and the latch; cursorClipped, imeState and redirectFolder keep
// their values.
void ResetForTest()
{
    errorFlag = 0;
    quitFlag = 0;
    lastBoxText.clear();
    latch = KeyListLatch{};
    deadlines.fill(std::nullopt);
}
}  // namespace detail

// --- Timers ---------------------------------------------------------------------------

int SetWait(int slot, unsigned ms)
{
    // Slots 1 to 10 belong to the program; slot 11 is BusyWait's. A slot out of range shows an
    // error box and returns Error's 0.
    if (slot < 1 || slot > 10) return Error("kzSystem::SetWait", "ウェイトNoが範囲外です");
    // Re-arming replaces the old deadline; armed at 5000 ms with 300, the slot expires once the
    // clock reads 5300.
    deadlines[slot] = pf::millis() + ms;
    return 1;
}

int InitWait(int slot)
{
    if (slot < 1 || slot > 10) return Error("kzSystem::InitWait", "ウェイトNoが範囲外です");
    deadlines[slot].reset();
    return 1;
}

int CheckWait(int slot)
{
    // Any index of the table passes here, 0 and 11 included, but an unarmed slot always reads 0.
    if (slot < 0 || slot >= WaitSlots || !deadlines[slot]) return 0;
    return pf::millis() >= *deadlines[slot] ? 1 : 0;
}

void BusyWait(unsigned ms)
{
    // The deadline sits in slot 11, so ResetInput disarms it too; with the deadline at 1000 and
    // the clock at 997, the loop sleeps 4 ms and ends once the clock reads past 1000.
    deadlines[11] = pf::millis() + ms;
    // Waits until the clock is past the deadline; sleeping lets a virtual clock move.
    for (uint64_t now = pf::millis(); now <= *deadlines[11]; now = pf::millis())
        pf::sleepMs(unsigned(std::min<uint64_t>(*deadlines[11] - now + 1, 1000)));
    // The waited time is not counted as frame time.
    ResetFrameTime();
}

// --- Keys and input -------------------------------------------------------------------

int ResetInput()
{
    // Disarms slots 1 to 11, the program's timers and BusyWait's; slot 0 is left as it is.
    for (int slot = 1; slot < WaitSlots; ++slot) deadlines[slot].reset();
    EndKeyCapture();
    SetAltMode(0);
    // In full screen the cursor is confined to the screen again.
    if (FullScreen) ClipCursorToWindow();
    return 1;
}

// Down: 0 becomes 1 and 1, 2 or 3 become 3. Up: 1 or 3 become 2, others 0. When blocked, 0 is
// returned and stored by the caller, so a key held through a transition reads 1 again once input
// resumes.
int NextKeyEdge(int state, bool down, bool blocked)
{
    if (down)
        state = state == 0 ? 1 : 3;
    else
        state = (state == 1 || state == 3) ? 2 : 0;
    return blocked ? 0 : state;
}

bool detail::InputHeldOff() { return TransitionLevel != 0 || kzDraw::ScrollViewOn() || KeyCapture != 0; }

// The caller's own variable carries the edge from frame to frame, so each key polled needs a
// variable of its own.
void GetKeyEdge(int key, int& state) { state = NextKeyEdge(state, pf::keyDown(key), detail::InputHeldOff()); }

int WaitKeyList(std::initializer_list<int> codes)
{
    // The latch arms only once no key and no mouse button is held, so a key already down when
    // waiting begins is not taken.
    if (latch.state == 0 && LastKey == 0 && MouseButtonHeld == 0) latch.state = 1;
    if (latch.state == 1) {
        for (int code : codes) {
            // A 0 ends the list early. matched follows each code tried, so with no match it holds
            // the last code looked at.
            if (code == 0) break;
            latch.matched = code;
            if (LastKeyDown == code || LastMouseButton == code) {
                latch.state = 2;
                break;
            }
        }
    }
    if (latch.state == 2) {
        const int m = latch.matched;
        const bool mouse = isMouseCode(m);
        // When the last key or button pressed is no longer the matched code, the latch drops back
        // to 0; the release test below still runs in the same call.
        if ((mouse && LastMouseButton != m) || (!mouse && LastKeyDown != m)) latch.state = 0;
        if ((!mouse && LastKey == 0) || (mouse && MouseButtonHeld == 0)) {
            latch.state = 0;
            LastKeyDown = 0;
            // The codes are cleared so a single press is reported only once.
            LastMouseButton = 0;
            return m;
        }
    }
    return 0;
}

// While KeyCapture is 1, InputHeldOff is true and GetKeyEdge returns 0.
void BeginKeyCapture() { KeyCapture = 1; }

void EndKeyCapture()
{
    KeyCapture = 0;
    // Clearing LastKey also satisfies WaitKeyList's wait for all keys to be up.
    LastKey = 0;
}

void SetCountKey(int key)
{
    CountedKey = key;
    // Choosing a key restarts its count at 0; GetKeyCount only reads KeyCount.
    KeyCount = 0;
}

int GetKeyCount() { return KeyCount; }

void SetAltMode(int mode) { AltKeyMode = mode; }

int EnableIme(int on)
{
    imeState = on;
    // Any nonzero value turns platform text input on; the result is always 1.
    pf::enableTextInput(on != 0);
    return 1;
}

// --- Reports and program control ------------------------------------------------------

namespace {

// The error box of every report: the beep, the box and the flag. false when no box could be
// shown (headless, no display).
bool ShowErrorBox(const std::string& text)
{
    kzSound::Beep();
    lastBoxText = text;
    const bool shown = pf::showBox("エラー発生", text, pf::BoxKind::Warning);
    // The flag is set even when showBox reports that no box appeared.
    errorFlag = 1;
    return shown;
}

}  // namespace

// The text reads "operation : message", so "kzSystem::SetWait" gives "kzSystem::SetWait : " and
// the message; code is unused, and the result is always 0 so callers can return it directly.
int Error(std::string_view operation, std::string_view message, int code)
{
    (void)code;
    std::string text;
    // The 3 is the length of " : ".
    text.reserve(operation.size() + 3 + message.size());
    text.append(operation).append(" : ").append(message);
    // No display to show it on: the text still reaches someone.
    if (!ShowErrorBox(text)) std::fprintf(stderr, "[エラー発生] %s\n", text.c_str());
    return 0;
}

int FileError(std::string_view operation, std::string_view message, const std::string& path,
              std::string_view why)
{
    std::string text;
    text.append(operation).append(" : ").append(message);
    const std::string file = "cannot load " + pf::quoted(path) + ":";
    const std::string reason(why);
    // This stderr line is written before the box and always, so the result of ShowErrorBox below
    // is not needed.
    std::fprintf(stderr, "[エラー発生] %s: %s %s\n", text.c_str(), file.c_str(), reason.c_str());
    // A desktop box does not wrap its lines: the reason on a line of its own.
    text.append("\n").append(file).append("\n").append(reason);
    ShowErrorBox(text);
    return 0;
}

FileFailure LookedFor(const std::filesystem::path& dir, std::string_view name)
{
    std::string relative(name);
    // Backslashes become slashes before joining, so dir "data" and name "bg\a.bmp" give
    // "data/bg/a.bmp".
    std::replace(relative.begin(), relative.end(), '\\', '/');
    FileFailure found{(dir / relative).string(), {}};
    (void)pf::readFile(found.path, 1, &found.why);
    // If no reason came back, a default one is used, so why is never empty.
    if (found.why.empty()) found.why = "No such file or directory";
    return found;
}

int GetError() { return errorFlag; }

int QuitIfError()
{
    // A result of 1 means Quit has been started.
    if (errorFlag) Quit();
    return errorFlag;
}

const std::string& LastBoxText() { return lastBoxText; }

void MessageWarn(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // The warning box's answer is not used.
    showMessage(std::move(text), pf::BoxKind::Warning);
}

int MessageYesNo(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    // Yes gives 1; any other answer gives 0.
    return showMessage(std::move(text), pf::BoxKind::YesNoQuestion) == pf::BoxAnswer::Yes ? 1 : 0;
}

int Quit()
{
    if (quitFlag) return 1;
    quitFlag = 1;
    ReleaseCursor();
    // Fonts, sound and draw resources are released in this order before the instance is given up.
    kzText::FreeFonts();
    kzSound::Release();
    kzDraw::ReleaseAll();
    if (InstanceHeld) {
        pf::releaseInstance();
        InstanceHeld = 0;
    }
    // A close is posted only if none is under way (ClosingState 0); either way ClosingState ends
    // at 2.
    if (ClosingState == 0) pf::postClose();
    ClosingState = 2;
    return 1;
}

int HasQuit() { return quitFlag; }

void ReleaseCursor() { UnclipCursor(); }

void DebugLog(const char* format, ...)
{
    // DEBUG.TXT in the working directory is opened for appending and closed on each call; if it
    // cannot be opened, the line is dropped without notice.
    std::FILE* file = std::fopen("DEBUG.TXT", "at");
    if (!file) return;
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    std::fputs(text.c_str(), file);
    std::fputs("\n", file);
    std::fclose(file);
}

// --- Folders and files ----------------------------------------------------------------

std::string GetExeDir(int redirect)
{
    std::string folder = pf::programDir().string();
    // The result always ends with a '/'.
    if (folder.empty() || folder.back() != '/') folder += '/';
    if (redirect == 0 || redirectFolder.empty()) return folder;
    // The redirect folder, then the program folder's last name.
    const size_t end = folder.size() - 1;
    // The search starts before the trailing slash. For "/opt/game/", end is 9 and start is 4,
    // giving lastName "game/"; with a redirect of "/srv/saves" the result is "/srv/saves/game/".
    const size_t start = folder.find_last_of('/', end == 0 ? 0 : end - 1);
    const std::string lastName = folder.substr(start == std::string::npos ? 0 : start + 1);
    return redirectFolder + "/" + lastName;
}

void ReadRedirect(std::string_view file)
{
    // The per-user settings folder stands where the system folder was looked up.
    std::string path;
    // XDG_CONFIG_HOME is used first, then HOME plus "/.config"; if neither is set, the file name
    // alone is opened relative to the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        path = config;
    else if (const char* home = std::getenv("HOME"); home && *home)
        path = std::string(home) + "/.config";
    if (!path.empty() && path.back() != '/') path += '/';
    path += file;
    // The redirect is cleared first, so a missing file leaves no redirect in place.
    redirectFolder.clear();
    std::FILE* in = std::fopen(path.c_str(), "rt");
    if (!in) return;
    char line[256] = {};
    // Only the first line is read, at most 255 characters.
    if (std::fgets(line, sizeof line, in)) {
        redirectFolder = line;
        // LF, then CR, then one trailing separator are removed, so "/srv/saves/\r\n" becomes
        // "/srv/saves".
        if (!redirectFolder.empty() && redirectFolder.back() == '\n') redirectFolder.pop_back();
        if (!redirectFolder.empty() && redirectFolder.back() == '\r') redirectFolder.pop_back();
        if (!redirectFolder.empty() && (redirectFolder.back() == '/' || redirectFolder.back() == '\\'))
            redirectFolder.pop_back();
    }
    std::fclose(in);
}

void WriteInt(std::string_view file, int value)
{
    // GetExeDir(1) means the value goes to the redirect folder when one is set.
    const std::string path = GetExeDir(1) + std::string(file);
    std::FILE* out = std::fopen(path.c_str(), "wt");
    if (!out) return;
    // The number is written in decimal with no newline; if the file cannot be opened, nothing is
    // written and no error is reported.
    std::fprintf(out, "%d", value);
    std::fclose(out);
}

void SaveInt(std::string_view file, int value) { WriteInt(file, value); }

int ReadInt(std::string_view file)
{
    const std::string path = GetExeDir(1) + std::string(file);
    std::FILE* in = std::fopen(path.c_str(), "rt");
    if (!in) return 0;
    int value = 0;
    // A file that holds no number gives 0, the same as a missing file.
    if (std::fscanf(in, "%d", &value) != 1) value = 0;
    std::fclose(in);
    return value;
}

int LoadInt(std::string_view file) { return ReadInt(file); }

const std::string& GetCmdLine() { return pf::commandLine(); }

// --- Display, cursor and system queries -----------------------------------------------

int GetColorDepth() { return pf::displayDepth(); }

int IsWindowed() { return FullScreen == 0 ? 1 : 0; }

int CheckWindowDepth(std::string_view settingsFile)
{
    const int depth = kzDraw::DisplayDepth;
    // The required depth maps to a step: 8 gives 1, 16 gives 2, 24 or 32 give 3. Any other depth,
    // full screen, or a display at least as deep means no prompt.
    const int step = depth == 8 ? 1 : depth == 16 ? 2 : (depth == 24 || depth == 32) ? 3 : 0;
    if (step == 0 || FullScreen || GetColorDepth() >= depth) return 1;
    // For a depth of 16 on an 8-bit display, step 2 shows counts[1] "256" as the current ceiling
    // and counts[2] "65536" as the needed count.
    static constexpr std::array<const char*, 4> counts{"16", "256", "65536", "1670万"};
    MessageWarn("　ウィンドウ状態で実行しようとしていますが、"
                "画面が%s色以下に設定されています。\n"
                "正しく動作させるには、%s色以上に設定するか、"
                "フルスクリーンで実行させて下さい。",
                counts[size_t(step - 1)], counts[size_t(step)]);
    int yes = 0;
    // With "*" the program asks to switch; with a file name it asks to save the setting again; an
    // empty name asks nothing, so yes stays 0 and the program quits.
    if (settingsFile == "*")
        yes = MessageYesNo("フルスクリーンに切り換えますか？");
    else if (!settingsFile.empty())
        yes = MessageYesNo("フルスクリーンに設定し直しますか？");
    if (!yes) {
        Quit();
        return 0;
    }
    // Unless the name is "*", the choice is saved as 1 through WriteInt, that is, in the
    // redirected folder.
    if (settingsFile != "*") WriteInt(settingsFile, 1);
    FullScreen = 1;
    return 1;
}

int ClipCursorTo(int left, int top, int right, int bottom)
{
    // Screen coordinates, as the library's callers give them; the layer takes the client's.
    const bool done = pf::confineCursorTo(
        {left - ClientOriginX, top - ClientOriginY, right - ClientOriginX, bottom - ClientOriginY});
    cursorClipped = 1;
    return done ? 1 : 0;
}

void ClipCursorToWindow()
{
    // In a window the client area plus ClientOrigin is passed in, and ClipCursorTo subtracts the
    // origin again, giving the client rectangle (0, 0, ScreenWidth, ScreenHeight).
    if (FullScreen)
        ClipCursorTo(0, 0, kzDraw::ScreenWidth, kzDraw::ScreenHeight);
    else
        ClipCursorTo(ClientOriginX, ClientOriginY, ClientOriginX + kzDraw::ScreenWidth,
                     ClientOriginY + kzDraw::ScreenHeight);
}

int UnclipCursor()
{
    pf::confineCursor(false);
    cursorClipped = 0;
    return 1;
}

int IsCursorClipped() { return cursorClipped; }

int MoveCursor(int x, int y) { return pf::warpCursor(x, y) ? 1 : 0; }

void GetDate(int* year, int* month, int* day, std::string* weekday)
{
    static constexpr std::array<const char*, 7> names{"日", "月", "火", "水", "木", "金", "土"};
    const pf::LocalTime now = pf::localTime();
    // Each null pointer is skipped, so callers ask only for the parts they want.
    if (year) *year = now.year;
    if (month) *month = now.month;
    if (day) *day = now.day;
    // The weekday is clamped to 0 to 6, so the table is never indexed past its 7 names.
    if (weekday) *weekday = names[size_t(std::clamp(now.weekday, 0, 6))];
}

void GetTime(int* hour, int* minute, int* second)
{
    const pf::LocalTime now = pf::localTime();
    if (hour) *hour = now.hour;
    if (minute) *minute = now.minute;
    if (second) *second = now.second;
}

int GetFreeDisk(int driveLetter)
{
    // No drive letters here: the program's own file system is the one asked about.
    (void)driveLetter;
    // The drive letter is ignored; the result comes in bytes, saturated at INT_MAX.
    return saturate(pf::freeDiskBytes(pf::programDir()));
}

int GetFreeMemory() { return saturate(pf::availableMemoryBytes()); }

// Always -1.
int GetOsVersion() { return -1; }

}  // namespace kzSystem
