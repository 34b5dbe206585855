// kzSystem: wait timers, key edges, the error box and message boxes, the orderly quit,
// the program folder and small files, system queries, and frame pacing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kzSystem {

// --- Timers, keys and input -----------------------------------------------------------

inline constexpr int WaitSlots = 12;  // 1..10 for the program, 11 for BusyWait
int SetWait(int slot, unsigned ms);   // 1, or 0 after an error box
int InitWait(int slot);               // disarms: the slot then never expires
int CheckWait(int slot);              // 1 once the deadline has passed; 0 unarmed or outside the table
void BusyWait(unsigned ms);
int ResetInput();
// Key edge states: 0 up, 1 just pressed, 3 held, 2 just released; 0 during a transition.
void GetKeyEdge(int key, int& state);
// Edge rule alone, given whether the key is down and whether input is held off.
int NextKeyEdge(int state, bool down, bool blocked);
// Virtual-key or mouse codes (1 left, 2 right); a listed code once pressed and released.
int WaitKeyList(std::initializer_list<int> codes);
void BeginKeyCapture();
void EndKeyCapture();
void SetCountKey(int key);
int GetKeyCount();
void SetAltMode(int mode);
int EnableIme(int on);

// --- Reports and program control ------------------------------------------------------

int Error(std::string_view operation, std::string_view message, int code = 0);
// The error box of a file that could not be loaded: Error's box and text, then in plain ASCII
// the file and why (`cannot load "<path>":` and `<why>` on lines of their own), so it reads
// where the Japanese cannot be drawn. The same is said on standard error, as one line,
// whether or not a box could be shown.
int FileError(std::string_view operation, std::string_view message, const std::string& path,
              std::string_view why);
// A file that did not load, for FileError: the path looked at and why.
struct FileFailure {
    std::string path, why;
};
// The failure of a file found under no case of its name: the path it was looked for at
// (`name` in the folder `dir`, a backslash read as a slash) and the system's reason.
FileFailure LookedFor(const std::filesystem::path& dir, std::string_view name);
int GetError();
int QuitIfError();
// The text of the last error or message box shown ("" before any).
const std::string& LastBoxText();
void MessageWarn(const char* format, ...) __attribute__((format(printf, 1, 2)));
int MessageYesNo(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Quit();
int HasQuit();
void ReleaseCursor();
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- Folders and files ----------------------------------------------------------------

// The program's folder with a trailing separator; with redirect 1 and a redirect folder,
// that folder plus the program folder's last name.
std::string GetExeDir(int redirect = 0);
void ReadRedirect(std::string_view file);
void WriteInt(std::string_view file, int value);
void SaveInt(std::string_view file, int value);
int ReadInt(std::string_view file);  // 0 when the file is missing or holds no number
int LoadInt(std::string_view file);
const std::string& GetCmdLine();

// --- Display, cursor and system queries -----------------------------------------------

int GetColorDepth();
int IsWindowed();
int CheckWindowDepth(std::string_view settingsFile);
int ClipCursorTo(int left, int top, int right, int bottom);
void ClipCursorToWindow();
int UnclipCursor();
int IsCursorClipped();
int MoveCursor(int x, int y);
void GetDate(int* year, int* month, int* day, std::string* weekday);  // weekday: 日..土, UTF-8
void GetTime(int* hour, int* minute, int* second);
int GetFreeDisk(int driveLetter);  // bytes, saturated at INT_MAX
int GetFreeMemory();               // bytes, saturated at INT_MAX
int GetOsVersion();                // -1: not a Windows system

// --- Frame pacing ---------------------------------------------------------------------

// A paced program defines one static instance, so the pacer runs at 60 frames a second
// (and the vertical-blank flag is off until a scene asks for it) before its entry runs. A
// program without one keeps the flag on from load.
struct FrameTimerObject {
    FrameTimerObject();
};

int InitFrameTimer(int framesPerSecond);
int FrameDue();
// The counter reading (pf::counter) at which FrameDue will next be due; 0 while every call
// is due or there is no counter. The loop sleeps until then between frames.
uint64_t NextFrameDue();
void SetFrameWait(int on);
void ResetFrameTime();
void UpdateFrameTime();
// Restarts the pacer's measure at now, so a long inactive period does not become one huge
// frame. The shell calls it on every activation, with ResetFrameTime.
void RestartFramePacing();
// The frame time of `ms` milliseconds since the previous frame. Above StallMs the process was
// stopped (Ctrl+Z, a suspended machine, a debugger, a stalled disk) rather than slow: that
// frame counts as one frame interval, so the game goes on where it stopped instead of moving
// every scroll and timer by the whole stop (a stage's spawn window would be passed unseen).
inline constexpr uint64_t StallMs = 250;
float FrameSeconds(uint64_t ms);

}  // namespace kzSystem
