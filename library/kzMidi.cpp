// kzMidi: one song at a time through the platform's music player. The open flag follows
// the song from Play to Stop even when the file could not be opened, so that Stop and the
// end handling behave the same either way.
#include "kzMidi.h"

#include "kzSoundCalls.h"
#include "kzSystem.h"
#include "pfMusic.h"
#include "pfSystem.h"

namespace kzMidi {

namespace {
int openFlag = 0;
int loopFlag = 1;

void Halt()
{
    if (!openFlag) return;
    pf::musicStop();
    pf::musicClose();
    openFlag = 0;
}
}  // namespace

int Init()
{
    openFlag = 0;
    loopFlag = 1;
    return 1;
}

int Play(std::string_view file, int loop)
{
    kzSound::calls::Fold(kzSound::calls::Kind::MusicPlay, file, loop);
    std::string dir = kzSystem::GetExeDir(0);
    auto path = pf::resolveFile(dir, file);
    if (openFlag) Halt();
    bool opened = pf::musicOpen(path ? *path : std::filesystem::path(dir + std::string(file)));
    if (opened) {
        pf::musicSeekStart();
        pf::musicPlay();
    }
    openFlag = 1;
    loopFlag = loop;
    return opened ? 0 : 1;
}

void Stop()
{
    // Whether the song had already ended on its own is the mixer's timing, not the call.
    kzSound::calls::Fold(kzSound::calls::Kind::MusicStop, {});
    Halt();
}

void OnNotify()
{
    if (loopFlag) {
        pf::musicSeekStart();
        pf::musicPlay();
    } else {
        // The song's end, not a call of the game: it stays out of the call digest.
        Halt();
    }
}

void Close()
{
    pf::musicStop();
    pf::musicClose();
}

void NoLoop()
{
    kzSound::calls::Fold(kzSound::calls::Kind::MusicNoLoop, {});
    loopFlag = 0;
}
int IsOpen() { return openFlag; }
int IsLooping() { return loopFlag; }

}  // namespace kzMidi
