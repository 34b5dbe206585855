// kzSound: playing, stopping and pausing buffers, the frequency, pan and volume controls
// and the decaying echo. Every operation is bounded by the object's buffer count, so an
// unknown object, a free one or one without buffers stays silent.
#include <cmath>

#include "kzGlobals.h"
#include "kzSoundCalls.h"
#include "kzSoundState.h"
#include "pfSystem.h"

namespace kzSound {

using namespace detail;

namespace {

Object* Playable(int object) { return deviceReady ? Loaded(object) : nullptr; }

// Folds the buffer's volume, pan and frequency before touching the voice, so the digest gets the
// same entry with or without a device. The voice is stopped first, so a buffer already sounding
// restarts from its beginning. A streamed buffer always plays looped, because Streaming keeps
// refilling it in place as a ring.
void PlayBuffer(int object, Object& o, int b, bool loop)
{
    calls::Fold(calls::Kind::Start, {object, b, o.volume[b], o.pan[b], o.frequency[b]});
    pf::Voice v = o.voice[b];
    pf::stopVoice(v);
    bool stream = o.stream.dataSize != 0;
    if (!loop) {
        pf::setVoicePosition(v, 0);
        if (stream) ResetStream(object);
        pf::playVoice(v, stream);
    } else {
        if (stream) ResetStream(object);
        pf::setVoicePosition(v, 0);
        pf::playVoice(v, true);
    }
}

// index >= 0 selects that buffer only when it is below count; -2 selects o.next without advancing
// it; every other negative (-1, and the -3 the echo uses) selects all buffers.
template <class Fn>
void ForSelected(Object& o, int index, Fn fn)
{
    if (index >= 0) {
        if (index < o.count) fn(index);
    } else if (index == -2) {
        if (o.count > 0) fn(o.next);
    } else {
        for (int b = 0; b < o.count; ++b) fn(b);
    }
}

// The call is folded before the device check, so the digest is the same in a run without a sound
// device.
void PlayAny(int object, int index, bool loop)
{
    calls::Fold(loop ? calls::Kind::PlayLoop : calls::Kind::Play, {object, index});
    Object* o = Playable(object);
    if (!o) return;
    if (index >= 0) {
        if (index < o->count) PlayBuffer(object, *o, index, loop);
    } else if (o->count > 0) {
        // An echo of -1 never arms. After the three resets every pan is 0, so echoPan starts at 0.
        if (index == -2 && o->echo >= 0) {
            ResetFrequency(object, -1);
            ResetPan(object, -1);
            ResetVolume(object, -1);
            o->echo = 1;
            o->echoTimer = 0;
            o->echoLooping = loop ? 1 : 0;
            o->echoPan = float(o->pan[o->next]) / 100.0f;
            o->echoDirection = pf::random15() % 2 ? 1 : -1;
        }
        // Round robin: with count 3, three -1 plays use buffers 0, 1, 2 and then wrap to 0.
        PlayBuffer(object, *o, o->next, loop);
        if (++o->next >= o->count) o->next = 0;
    }
    // Pause reads this flag when it resumes, and Streaming reads it when a stream reaches its end.
    o->loop = loop ? 1 : 0;
}

// The object's number, for the call digest.
int64_t Number(const Object& o) { return &o - objects.data(); }

// Clamped before folding, so the digest holds the value actually set. For example, AddFrequency
// with 5 steps on 22050 Hz gives 22550 Hz.
void SetFrequencyOf(Object& o, int b, int64_t hz)
{
    if (hz < 100) hz = 100;
    if (hz > 100000) hz = 100000;
    calls::Fold(calls::Kind::Frequency, {Number(o), b, hz});
    o.frequency[b] = uint32_t(hz);
    pf::setVoiceFrequency(o.voice[b], o.frequency[b]);
}

// Steps are hundredths of this range: SetPan(object, 150, b) asks for 15000, which is clamped to
// 10000.
void SetPanOf(Object& o, int b, int64_t pan)
{
    if (pan < -10000) pan = -10000;
    if (pan > 10000) pan = 10000;
    calls::Fold(calls::Kind::Pan, {Number(o), b, pan});
    o.pan[b] = int(pan);
    pf::setVoicePan(o.voice[b], o.pan[b]);
}

// Volume only attenuates. 0 is the loudest and -10000 the quietest.
void SetVolumeOf(Object& o, int b, int64_t volume)
{
    if (volume > 0) volume = 0;
    if (volume < -10000) volume = -10000;
    calls::Fold(calls::Kind::Volume, {Number(o), b, volume});
    o.volume[b] = int(volume);
    pf::setVoiceVolume(o.voice[b], o.volume[b]);
}

// Meant to be called once a frame. echoTimer gathers FrameTime * 1000 until it reaches interval.
// Each repeat sets the next buffer's volume to -(echo * decay) steps (echo 2, decay 10 gives
// -2000), then plays that buffer with -3. -3 takes the next buffer in turn without re-arming the
// echo. With repeats 3, the echoes 1, 2 and 3 sound, then echo becomes 4 and resets to 0 until a
// -2 play arms it again.
void EchoStep(int object, int interval, int repeats, int decay, const int* panRate)
{
    Object* o = Playable(object);
    if (!o || o->echo < 1 || repeats < 1) return;
    o->echoTimer += FrameTime * 1000.0f;
    if (o->echoTimer < float(interval)) return;
    o->echoTimer = 0;
    if (panRate) {
        o->echoPan += float(o->echoDirection) * FrameTime * 100.0f * float(*panRate);
        // The pan bounces between -30 and 30 steps, reversing direction at each edge.
        if (o->echoPan < -30) {
            o->echoPan = -30;
            o->echoDirection = -o->echoDirection;
        }
        if (o->echoPan > 30) {
            o->echoPan = 30;
            o->echoDirection = -o->echoDirection;
        }
        SetPan(object, int(o->echoPan), -2);
    }
    SetVolume(object, -(o->echo * decay), -2);
    if (o->echoLooping)
        PlayLoop(object, -3);
    else
        Play(object, -3);
    if (++o->echo > repeats) o->echo = 0;
}

}  // namespace

void Play(int object, int index) { PlayAny(object, index, false); }
void PlayLoop(int object, int index) { PlayAny(object, index, true); }

// Stops asked for by the game go through here to be folded. The library's own stops call Halt
// directly.
void Stop(int object, int index)
{
    calls::Fold(calls::Kind::Stop, {object, index});
    detail::Halt(object, index);
}

void detail::Halt(int object, int index)
{
    Object* o = Playable(object);
    if (!o) return;
    // Any negative index stops every buffer and cancels a running echo. An echo of -1 stays -1.
    if (index < 0 && o->echo >= 0) o->echo = 0;
    ForSelected(*o, index < 0 ? -1 : index, [&](int b) {
        pf::stopVoice(o->voice[b]);
        pf::setVoicePosition(o->voice[b], 0);
    });
}

// Toggles each selected buffer. A playing buffer saves its position and stops; any other buffer
// restarts from its saved position, using the loop flag of the last play.
void Pause(int object, int index)
{
    calls::Fold(calls::Kind::Pause, {object, index});
    Object* o = Playable(object);
    if (!o) return;
    ForSelected(*o, index < 0 ? -1 : index, [&](int b) {
        pf::Voice v = o->voice[b];
        if (pf::voicePlaying(v)) {
            o->saved[b] = pf::voicePosition(v);
            pf::stopVoice(v);
        } else {
            pf::setVoicePosition(v, o->saved[b]);
            pf::playVoice(v, o->loop == 1);
        }
    });
}

// Relative to the buffer's current frequency. SetFrequency counts from fileFrequency instead, and
// ResetFrequency returns to fileFrequency.
void AddFrequency(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) {
            SetFrequencyOf(*o, b, int64_t(o->frequency[b]) + int64_t(steps) * 100);
        });
}

void ResetFrequency(int object, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetFrequencyOf(*o, b, o->fileFrequency); });
}

void SetFrequency(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) {
            SetFrequencyOf(*o, b, int64_t(o->fileFrequency) + int64_t(steps) * 100);
        });
}

void AddPan(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index,
                    [&](int b) { SetPanOf(*o, b, int64_t(o->pan[b]) + int64_t(steps) * 100); });
}

void ResetPan(int object, int index)
{
    if (Object* o = Playable(object)) ForSelected(*o, index, [&](int b) { SetPanOf(*o, b, 0); });
}

void SetPan(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetPanOf(*o, b, int64_t(steps) * 100); });
}

void PanLeft(int object, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetPanOf(*o, b, -10000); });
}

void PanRight(int object, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetPanOf(*o, b, 10000); });
}

void AddVolume(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) {
            SetVolumeOf(*o, b, int64_t(o->volume[b]) + int64_t(steps) * 100);
        });
}

void ResetVolume(int object, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetVolumeOf(*o, b, 0); });
}

void SetVolume(int object, int steps, int index)
{
    if (Object* o = Playable(object))
        ForSelected(*o, index, [&](int b) { SetVolumeOf(*o, b, int64_t(steps) * 100); });
}

void Echo(int object, int interval, int repeats, int decay)
{
    EchoStep(object, interval, repeats, decay, nullptr);
}

// Passes its own panRate by address. Echo passes nullptr, which leaves the pan untouched.
void EchoPan(int object, int interval, int repeats, int decay, int panRate)
{
    EchoStep(object, interval, repeats, decay, &panRate);
}

}  // namespace kzSound
