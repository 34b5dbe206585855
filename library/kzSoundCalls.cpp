// kzSound: the running digest of the sound and music calls. FNV-1a over 32-bit words, each
// step a bijection of its word, so a change to any one argument of any call changes it.
#include "kzSoundCalls.h"

#include "kzSound.h"

namespace kzSound {
namespace calls {

uint64_t digest = 0xcbf29ce484222325u;

namespace {

void Word(uint32_t w) { digest = (digest ^ w) * 0x100000001b3u; }
void Wide(int64_t v)
{
    Word(uint32_t(uint64_t(v)));
    Word(uint32_t(uint64_t(v) >> 32));
}

}  // namespace

void Fold(Kind kind, std::initializer_list<int64_t> args)
{
    Word(uint32_t(kind));
    for (int64_t a : args) Wide(a);
}

void Fold(Kind kind, std::string_view name, int64_t arg)
{
    // The length first, so that the name's end is part of what is folded.
    Fold(kind, {int64_t(name.size())});
    for (unsigned char c : name) Word(c);
    Wide(arg);
}

}  // namespace calls

uint64_t CallDigest() { return calls::digest; }

}  // namespace kzSound
