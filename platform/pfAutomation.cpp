// Run configuration from the environment, scripted input, the frame limit and the
// screenshots taken after chosen presents.
#include "pfAutomation.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "pfInternal.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

// Accepts an optional sign followed only by digits; an empty text, a lone sign or any other
// character gives nullopt. Once the digits read so far pass 100,000,000,000 the text is refused
// rather than taking more digits.
std::optional<long> parseLong(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    long value = 0;
    bool negative = false;
    size_t i = 0;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        if (value > 100'000'000'000L) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // "-0" and "+0" both give 0.
    return negative ? -value : value;
}

// The highest pass number accepted for SHOOTER_FRAMES and SHOOTER_SCREENSHOT_AT, the largest
// 32-bit signed value.
constexpr long MaxPass = 2147483647;

// The items of a comma-separated list, spaces around each left out.
std::vector<std::string_view> passList(std::string_view list)
{
    std::vector<std::string_view> items;
    // An empty list gives no items. Empty items inside or at the end are kept: "3, 7," gives "3",
    // "7" and "", and numberIn then refuses the "".
    if (list.empty()) return items;
    size_t start = 0;
    // Using <= rather than < lets the loop produce the empty item that follows a trailing comma.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string_view::npos) end = list.size();
        std::string_view item = list.substr(start, end - start);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
        items.push_back(item);
        start = end + 1;
    }
    return items;
}

// A whole number from `low` to `high`; nullopt for anything else.
std::optional<long> numberIn(std::string_view text, long low, long high)
{
    // For example, numberIn("0", 1, MaxPass) is nullopt, and so is "12x", because parseLong
    // refuses it.
    auto n = parseLong(text);
    if (n && *n >= low && *n <= high) return n;
    return std::nullopt;
}

// Holds the progress of automation across idle passes; setRunConfig replaces all of it with a
// fresh value.
struct AutomationState {
    bool scriptLoaded = false;
    // The script as parsed with the environment (to refuse a crowded pass before a window
    // opens), taken up by the first pass instead of parsing it again.
    std::optional<detail::ScriptParse> parsedAtStart;
    std::vector<detail::ScriptedEvent> script;  // sorted by pass, file order within a pass
    // The index of the first script entry not yet handed out. It only moves forward, so each entry
    // is looked at once.
    size_t nextScripted = 0;
    // The pass most recently given to beginIdlePass; afterPresent uses it to choose and name
    // screenshots.
    long pass = 0;
    // Makes sure the close for the frame limit is queued only once, however many passes follow.
    bool closeQueued = false;
    // shotPasses is filled from the list at the first present that could take a shot, not at
    // start-up.
    bool shotsParsed = false;
    std::set<long> shotPasses;
};
AutomationState& state()
{
    static AutomationState s;
    return s;
}

// Reads each SHOOTER_ variable and keeps the values that are valid. Each invalid one adds a
// message to problems, so that every mistake is reported together rather than only the first.
RunConfig readEnvironment()
{
    // An unset variable and an empty one are treated alike.
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    RunConfig c;
    auto problem = [&](const char* name, const std::string& value, const char* wanted) {
        c.problems.push_back(std::string(name) + ": " + pf::quoted(value) + " is not " + wanted);
    };
    const std::string headlessFlag = env("SHOOTER_HEADLESS");
    // Only "1" turns headless on; a value such as "yes" leaves it off and is reported.
    c.headless = headlessFlag == "1";
    if (!headlessFlag.empty() && headlessFlag != "0" && headlessFlag != "1")
        problem("SHOOTER_HEADLESS", headlessFlag, "0 or 1");
    if (std::string seed = env("SHOOTER_SEED"); !seed.empty()) {
        if (auto n = numberIn(seed, 0, 4294967295L))
            c.seed = uint32_t(*n);
        else
            problem("SHOOTER_SEED", seed, "a number from 0 to 4294967295");
    }
    // The files named are looked at now, so that a name which cannot serve ends the run
    // before a window opens instead of hanging it or running it without its script.
    auto fileProblem = [&](const char* name, const std::string& path, const std::string& why) {
        c.problems.push_back(std::string(name) + ": " + pf::quoted(path) + ": " + why);
    };
    c.inputFile = env("SHOOTER_INPUT");
    if (!c.inputFile.empty()) {
        std::string why;
        // The read is capped at MaxInputScriptBytes, and on failure why holds the reason that gets
        // reported.
        if (auto bytes = readFile(c.inputFile, MaxInputScriptBytes, &why)) {
            c.inputScript.assign(bytes->begin(), bytes->end());
            // A pass with more events than the queue holds would lose some of them.
            const detail::ScriptParse& parsed = state().parsedAtStart.emplace(detail::parseInputScript(c.inputScript));
            if (parsed.crowdedPass != 0)
                fileProblem("SHOOTER_INPUT", c.inputFile,
                            "pass " + std::to_string(parsed.crowdedPass) + " has " +
                                std::to_string(parsed.crowdedPassEvents) + " events, more than " +
                                std::to_string(MaxEventsPerPass) + " on one pass");
        } else {
            fileProblem("SHOOTER_INPUT", c.inputFile, why);
        }
    }
    if (std::string frames = env("SHOOTER_FRAMES"); !frames.empty()) {
        if (auto n = numberIn(frames, 1, MaxPass))
            c.frames = *n;
        else
            problem("SHOOTER_FRAMES", frames, "a number from 1 to 2147483647");
    }
    c.traceFile = env("SHOOTER_TRACE");
    if (!c.traceFile.empty())
        if (auto why = outputRefusal(c.traceFile)) fileProblem("SHOOTER_TRACE", c.traceFile, *why);
    // Only a headless run records what it mixes.
    if (const std::string audioOut = env("SHOOTER_AUDIO_OUT"); c.headless && !audioOut.empty())
        if (auto why = outputRefusal(audioOut)) fileProblem("SHOOTER_AUDIO_OUT", audioOut, *why);
    c.digestFile = env("SHOOTER_DIGESTS");
    if (!c.digestFile.empty())
        if (auto why = outputRefusal(c.digestFile)) fileProblem("SHOOTER_DIGESTS", c.digestFile, *why);
    c.screenshotDir = env("SHOOTER_SCREENSHOT_DIR");
    c.screenshotAt = env("SHOOTER_SCREENSHOT_AT");
    // The first bad item reports the whole list once and stops checking the rest.
    for (std::string_view item : passList(c.screenshotAt))
        if (!numberIn(item, 1, MaxPass)) {
            problem("SHOOTER_SCREENSHOT_AT", c.screenshotAt, "a list of pass numbers from 1 to 2147483647");
            break;
        }
    // The folder is used only with passes to take.
    if (!c.screenshotDir.empty() && !c.screenshotAt.empty())
        if (auto why = outputFolderRefusal(c.screenshotDir)) fileProblem("SHOOTER_SCREENSHOT_DIR", c.screenshotDir, *why);
    if (std::string scene = env("SHOOTER_START_SCENE"); !scene.empty()) {
        // Whether the program's scene table wires the number is the game's to say.
        if (auto n = numberIn(scene, 1, 12))
            c.startScene = int(*n);
        else
            problem("SHOOTER_START_SCENE", scene, "a scene number from 1 to 12");
    }
    return c;
}

RunConfig& config()
{
    // Built on the first call, so the environment and the input file are read only once per
    // process.
    static RunConfig c = readEnvironment();
    return c;
}

// Runs once for each AutomationState. A script installed through setInputScript has already marked
// it loaded, so that script is not replaced.
void loadScript()
{
    AutomationState& s = state();
    if (s.scriptLoaded) return;
    s.scriptLoaded = true;
    if (config().inputFile.empty()) return;
    detail::ScriptParse parsed =
        s.parsedAtStart ? std::move(*s.parsedAtStart) : detail::parseInputScript(config().inputScript);
    s.parsedAtStart.reset();
    // A file of junk says a screenful, not a line for each of its million lines.
    const size_t said = std::min(parsed.badLines.size(), size_t(MaxBadLinesSaid));
    for (size_t i = 0; i < said; ++i)
        std::fprintf(stderr, "SHOOTER_INPUT: line %d not understood, skipped\n", parsed.badLines[i]);
    if (const size_t rest = parsed.badLines.size() - said; rest != 0)
        std::fprintf(stderr, "SHOOTER_INPUT: %zu more line%s not understood, skipped\n", rest, rest == 1 ? "" : "s");
    detail::setInputScript(std::move(parsed.events));
}

// Splits on spaces, tabs and carriage returns, so files with CRLF line endings read the same as LF
// ones.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Compares ASCII letters without regard to case; other bytes must match exactly.
bool sameNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = char(x - 32);
        if (y >= 'a' && y <= 'z') y = char(y - 32);
        if (x != y) return false;
    }
    return true;
}

}  // namespace

const RunConfig& runConfig() { return config(); }

bool reportRunConfigProblems()
{
    for (const std::string& p : config().problems) std::fprintf(stderr, "%s\n", p.c_str());
    return !config().problems.empty();
}

bool headless() { return config().headless; }

// The first call of config() may read the environment before the assignment overwrites it.
// Resetting the state makes the script and the screenshot list load again from the new config.
void setRunConfig(const RunConfig& c)
{
    config() = c;
    state() = AutomationState{};
}

uint32_t timeSeed()
{
    if (config().seed) return *config().seed;
    // A headless run without SHOOTER_SEED always seeds with 0.
    if (config().headless) return 0;  // deterministic runs without a seed as well
    return uint32_t(std::time(nullptr));
}

long currentPass() { return state().pass; }

void beginIdlePass(long pass)
{
    loadScript();
    AutomationState& s = state();
    s.pass = pass;
    // The pass's own events go ahead of anything already waiting, in script order.
    std::vector<Event> due;
    // Entries for passes already passed are skipped without being queued; only those for exactly
    // this pass are collected.
    while (s.nextScripted < s.script.size() && s.script[s.nextScripted].pass <= pass) {
        if (s.script[s.nextScripted].pass == pass) due.push_back(s.script[s.nextScripted].event);
        ++s.nextScripted;
    }
    // Pushing to the front in reverse leaves the events in script order: for due events A, B, B
    // goes to the front first and then A goes in ahead of it.
    for (auto it = due.rbegin(); it != due.rend(); ++it) detail::pushEventFront(*it);
    // With frames = 3, the close is queued when pass 4 begins, after three passes have run. It
    // goes to the back of the queue, behind that pass's scripted events.
    if (config().frames >= 0 && pass > config().frames && !s.closeQueued) {
        s.closeQueued = true;
        Event close;
        close.kind = EventKind::CloseRequested;
        pushEvent(close);
    }
}

namespace detail {

// Returns 0 for any name that is not understood, and callers treat 0 as a bad line.
int keyFromName(std::string_view name)
{
    struct Named {
        std::string_view name;
        int key;
    };
    static constexpr Named names[] = {
        {"Enter", key::Enter}, {"Space", key::Space}, {"Esc", key::Esc},     {"Shift", key::Shift},
        {"Ctrl", key::Ctrl},   {"Left", key::Left},   {"Up", key::Up},       {"Right", key::Right},
        {"Down", key::Down},   {"Alt", key::Alt},
    };
    for (const Named& n : names)
        if (sameNoCase(name, n.name)) return n.key;
    // A single letter is taken in either case, as is a digit. Any other single character gives 0.
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') c = char(c - 32);
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return key::letter(c);
        return 0;
    }
    // Matches "F1" to "f12". "F13" and a bare "F" give 0, and longer names beginning with F fall
    // through to the number check below.
    if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3) {
        auto n = parseLong(name.substr(1));
        if (n && *n >= 1 && *n <= 12) return key::function(int(*n));
        return 0;
    }
    // Any other number is a virtual-key number itself.
    if (auto n = parseLong(name); n && *n > 0 && *n < 256) return int(*n);
    return 0;
}

ScriptParse parseInputScript(std::string_view text)
{
    ScriptParse out;
    // Tracks which keys are held while the lines are read in file order. The repeat and system-key
    // flags therefore follow the order of the file, before the events are sorted by pass.
    bool down[256] = {};
    int lineNo = 0;
    size_t pos = 0;
    // Using <= lets a last line with no newline be read. A trailing newline yields an empty final
    // line, which is skipped.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;

        auto pass = parseLong(w[0]);
        Event e;
        // A line needs a pass of at least 1 and a verb; a line with only a number is counted as
        // bad.
        bool ok = pass && *pass >= 1 && w.size() >= 2;
        if (ok) {
            std::string_view verb = w[1];
            if ((verb == "down" || verb == "up") && w.size() == 3) {
                int k = keyFromName(w[2]);
                ok = k != 0;
                if (ok) {
                    e.key = k;
                    // Alt combinations and F10 are system keys, as the keyboard reports them.
                    e.systemKey = k == key::Alt || k == key::F10 || down[key::Alt];
                    if (verb == "down") {
                        e.kind = EventKind::KeyDown;
                        e.repeat = down[k];  // a second down while held is an auto-repeat
                        down[k] = true;
                    } else {
                        e.kind = EventKind::KeyUp;
                        down[k] = false;
                    }
                }
            } else if (verb == "move" && w.size() == 4) {
                auto x = parseLong(w[2]), y = parseLong(w[3]);
                // Each coordinate must fit in a signed 16-bit value, from -32768 to 32767.
                ok = x && y && *x >= -32768 && *x <= 32767 && *y >= -32768 && *y <= 32767;
                e.kind = EventKind::MouseMove;
                if (ok) {
                    e.x = int(*x);
                    e.y = int(*y);
                }
            } else if ((verb == "press" || verb == "release") && w.size() == 3) {
                e.kind = verb == "press" ? EventKind::ButtonDown : EventKind::ButtonUp;
                // Only "left" and "right" are accepted, and case matters.
                e.button = w[2] == "left" ? 1 : w[2] == "right" ? 2 : 0;
                ok = e.button != 0;
            } else if (verb == "dblclick" && w.size() == 2) {
                e.kind = EventKind::DoubleClick;
                e.button = 1;
            } else if (verb == "close" && w.size() == 2) {
                e.kind = EventKind::CloseRequested;
            } else {
                ok = false;
            }
        }
        if (ok)
            out.events.push_back({*pass, e});
        else
            out.badLines.push_back(lineNo);
    }
    // A stable sort keeps the file order of events within the same pass.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.pass < b.pass; });
    // Scans the groups of events for each pass and records only the first one that holds more than
    // MaxEventsPerPass events.
    for (size_t i = 0; i < out.events.size();) {
        size_t j = i;
        while (j < out.events.size() && out.events[j].pass == out.events[i].pass) ++j;
        if (j - i > MaxEventsPerPass) {
            out.crowdedPass = out.events[i].pass;
            out.crowdedPassEvents = j - i;
            break;
        }
        i = j;
    }
    return out;
}

// Replaces the whole script and starts handing it out from the beginning again.
void setInputScript(std::vector<ScriptedEvent> events)
{
    AutomationState& s = state();
    s.scriptLoaded = true;
    s.script = std::move(events);
    s.nextScripted = 0;
}

void afterPresent(const Surface* presented)
{
    AutomationState& s = state();
    const RunConfig& c = config();
    // Does nothing unless a folder and a pass list are both set and a surface was presented.
    if (c.screenshotDir.empty() || c.screenshotAt.empty() || !presented) return;
    if (!s.shotsParsed) {
        s.shotsParsed = true;
        for (std::string_view item : passList(c.screenshotAt))
            if (auto p = parseLong(item)) s.shotPasses.insert(*p);
    }
    if (!s.shotPasses.count(s.pass)) return;
    std::error_code ec;
    // An error here is ignored, because a folder that cannot be made shows up as writeBmp24
    // failing. For pass 12 the file is <dir>/pass-12.bmp.
    std::filesystem::create_directories(c.screenshotDir, ec);
    std::string path = c.screenshotDir + "/pass-" + std::to_string(s.pass) + ".bmp";
    if (!writeBmp24(presented, path)) std::fprintf(stderr, "screenshot: cannot write %s\n", pf::quoted(path).c_str());
}

}  // namespace detail
}  // namespace pf
