// Shared set-up of the sound tests: a headless mixer, the sound table emptied, and a
// scratch folder below the test program (the loaders read below the program folder).
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "kzSound.h"
#include "kzSystem.h"
#include "kzSoundState.h"
#include "pfAudio.h"
#include "pfSystem.h"
#include "program_folder.h"

namespace soundtest {

inline const bool headless = [] {
    setenv("SHOOTER_HEADLESS", "1", 0);
    return true;
}();

inline void Put16(std::vector<uint8_t>& b, unsigned v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

struct Fmt {
    unsigned tag = 1, channels = 1;
    uint32_t rate = 8000, bytesPerSecond = 8000;
    unsigned blockAlign = 1, bits = 8;
};

inline std::vector<uint8_t> FmtBody(const Fmt& f)
{
    std::vector<uint8_t> b;
    Put16(b, f.tag);
    Put16(b, f.channels);
    Put32(b, f.rate);
    Put32(b, f.bytesPerSecond);
    Put16(b, f.blockAlign);
    Put16(b, f.bits);
    return b;
}

// One chunk; `declared` overrides the size field; odd bodies get their pad byte.
inline std::vector<uint8_t> Chunk(const char* id, const std::vector<uint8_t>& body,
                                  int64_t declared = -1)
{
    std::vector<uint8_t> b(id, id + 4);
    Put32(b, declared >= 0 ? uint32_t(declared) : uint32_t(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
    return b;
}

inline std::vector<uint8_t> Riff(const std::vector<std::vector<uint8_t>>& chunks,
                                 int64_t declared = -1)
{
    std::vector<uint8_t> inner{'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
    return Chunk("RIFF", inner, declared);
}

inline std::vector<uint8_t> Samples(size_t n, uint8_t seed = 0)
{
    std::vector<uint8_t> s(n);
    for (size_t i = 0; i < n; ++i) s[i] = uint8_t(seed + i * 7);
    return s;
}

// A plain PCM file.
inline std::vector<uint8_t> Wave(const Fmt& f, const std::vector<uint8_t>& data)
{
    return Riff({Chunk("fmt ", FmtBody(f)), Chunk("data", data)});
}

inline std::filesystem::path ProgramDir() { return std::filesystem::path(kzSystem::GetExeDir(0)); }

inline void WriteBytes(const std::filesystem::path& p, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline kzSound::detail::Object& Obj(int n) { return kzSound::detail::objects[size_t(n)]; }

class SoundTest : public ::testing::Test {
protected:
    // Files of one test live in a folder below the program's, a folder of the test's own
    // (CTest runs the cases side by side); the name is kept short for the loaders'
    // 30-character names.
    std::string dir;
    program_folder::OwnProgramFolder own;

    void SetUp() override
    {
        pf::simulateNoAudioDevice(false);
        // A fresh device: nothing an earlier test started (an error box's beep) is heard.
        kzSound::Release();
        ASSERT_EQ(kzSound::Init(), 1) << "the headless mixer stands in for a sound device";
        kzSound::ResetObjects();
        own.Enter();
        dir = "k";
        std::filesystem::create_directories(ProgramDir() / dir);
    }
    void TearDown() override
    {
        kzSound::ResetObjects();
        own.Leave();
    }
    // Writes a file below the program and returns its name relative to the program.
    std::string Put(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        WriteBytes(ProgramDir() / dir / name, bytes);
        return dir + "/" + name;
    }
};

}  // namespace soundtest
