// Program entry shared by the three programs: start-up, the message loop with its idle
// passes, and the run automation (trace, scripted input, frame limit) around them.
#include "app/AppMain.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/GameReset.h"
#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "app/StateDigest.h"
#include "app/Trace.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "kzGlobals.h"
#include "kzSystem.h"
#include "platform/pfAutomation.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"

namespace {

constexpr int RunWhileInactive = 2;
constexpr int StartHidden = 4;

bool CreateMainWindow(const BuildSettings& build)
{
    pf::WindowConfig config;
    config.title = std::string(build.windowTitle);
    config.fullScreen = FullScreen != 0 || DesktopWindow != 0;
    config.clientWidth = config.fullScreen ? build.screenWidth : WindowWidth;
    config.clientHeight = config.fullScreen ? build.screenHeight : WindowHeight;
    config.startHidden = (WindowFlags & StartHidden) != 0;
    if (!pf::createWindow(config)) return false;
    MainWindow = 1;
    if (pf::headless()) {
        // No window manager hands a headless window the focus: it starts out active, as a
        // freshly shown window does, or the full-screen builds would wait for ever.
        pf::Event active;
        active.kind = pf::EventKind::Activated;
        pf::pushEvent(active);
    }
    return true;
}

// The display is gone and the program ends at once, with no more window calls: what a close
// keeps is kept, and the run's files end on a whole line.
void KeepOnDisplayLost()
{
    if (ClosingState == 0) ShellBuild::OnClose();
    Trace::Close();
    StateDigest::CloseFile();
}

// Removes and handles every waiting event, then runs idle passes while the program may;
// returns when the loop's Quit arrives.
void MessageLoop()
{
    long pass = 1;
    pf::beginIdlePass(pass);
    for (;;) {
        pf::Event event;
        if (pf::pollEvent(event)) {
            if (event.kind == pf::EventKind::Quit) return;
            Shell::WndProc(event);
            continue;
        }
        if (AppActive == 0 && (WindowFlags & RunWhileInactive) == 0) {
            pf::waitEvent();
            continue;
        }
        // Between frames the loop sleeps until the next pass has a frame to run, waking at
        // once for an event so that a key still reaches the next frame.
        if (pf::waitEventUntil(Shell::NextPassDue())) continue;
        Shell::IdlePass();
        StateDigest::AfterPass();
        Trace::Row(pass);
        ++pass;
        pf::beginIdlePass(pass);
    }
}

}  // namespace

int AppMain(int argc, char** argv)
{
    const BuildSettings& build = Build();
    // A run variable that cannot be taken ends the run before anything opens, rather than
    // running without the limit or seed it asked for.
    if (pf::reportRunConfigProblems()) return 2;
    const int startScene = pf::runConfig().startScene;
    if (startScene != 0 && SceneMachine::Lookup(startScene) == nullptr) {
        std::fprintf(stderr, "SHOOTER_START_SCENE: scene %d is not in this program's scene table\n", startScene);
        return 2;
    }

    // A program away from its files says so once and ends, rather than failing each load.
    const std::string program =
        argc > 0 && argv[0] != nullptr ? std::filesystem::path(argv[0]).filename().string() : "shooter";
    if (!Assets::CheckProgramFolder(program)) return 1;

    // A closed terminal, Ctrl+C or a kill ends the run as a close does: what it keeps is
    // kept and the run's files end whole.
    pf::takeEndSignals();
    pf::setDisplayLostHandler(&KeepOnDisplayLost);

    // No display to show the game on: said once, before the lock is taken or a scene runs,
    // rather than running unseen.
    if (std::string why; !pf::openWindowSystem(why)) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), why.c_str());
        return 1;
    }

    Shell::ResetAppState();
    if (!Shell::CheckSingleInstance(build.windowTitle)) return 0;
    pf::setCommandLine(argc, argv);  // kept whole; nothing interprets it

    // The windowed build asks for its 800 x 480 client area and keeps running while
    // another program is active; the full-screen builds keep the reset values.
    WindowFlags = build.windowFlags;
    FullScreen = build.fullScreen;
    DesktopWindow = 0;
    if (build.fullScreen == 0) {
        WindowWidth = build.screenWidth;
        WindowHeight = build.screenHeight;
    }
    if (!CreateMainWindow(build)) return 1;

    pf::seedRandom(pf::timeSeed());
    kzSystem::EnableIme(0);

    const pf::RunConfig& run = pf::runConfig();
    if (!run.traceFile.empty()) {
        Trace::ClearColumns();
        Trace::RegisterColumns();
        Trace::Open(run.traceFile);
    }
    if (!run.digestFile.empty()) StateDigest::OpenFile(run.digestFile);

    InitGame();
    ShellBuild::Start();
    if (startScene != 0) Game::StartAt(startScene);
    kzSystem::ResetFrameTime();
    Shell::OnActivate(0);

    MessageLoop();

    Trace::Close();
    StateDigest::CloseFile();
    return 0;
}
