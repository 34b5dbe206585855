// The generated asset set byte for byte: every picture, sound and song the generator wrote
// under this build's bin/ against the committed list tests/data/assets.digests (one line a
// file: its path under bin/, its size and a 64-bit FNV-1a digest of its bytes). Whichever
// compiler built the generator, the set must be the listed one. When the art is meant to
// change, scripts/record-assets.sh records the list again (this program with
// SHOOTER_RECORD_ASSETS=1 writes it instead of comparing), and the commit says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path Bin = GAME_DIR;
const fs::path ListFile = fs::path(TEST_DATA_DIR) / "assets.digests";

uint64_t Fnv1a(const std::string& bytes)
{
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string Hex(uint64_t v)
{
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
    return s;
}

std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Entry {
    uintmax_t size;
    std::string digest;
};

// Every generated file in the folders the generator writes to (bin/, its IMAGE/, SOUND/ and
// MIDI/, and classic/; upper-case .BMP, .WAV and .MID names), by its path under bin/.
std::map<std::string, Entry> Generated()
{
    std::map<std::string, Entry> files;
    for (const char* folder : {"", "IMAGE", "SOUND", "MIDI", "classic"}) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(Bin / folder, ec)) {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".BMP" && ext != ".WAV" && ext != ".MID") continue;
            const std::string bytes = ReadAll(e.path());
            files[fs::relative(e.path(), Bin).generic_string()] = {bytes.size(), Hex(Fnv1a(bytes))};
        }
    }
    return files;
}

std::map<std::string, Entry> ReadList(std::string& why)
{
    std::map<std::string, Entry> list;
    std::ifstream in(ListFile);
    if (!in) {
        why = "cannot read " + ListFile.string();
        return list;
    }
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string path;
        Entry e{};
        if (!(fields >> path >> e.size >> e.digest) || e.digest.size() != 16) {
            why = ListFile.string() + ":" + std::to_string(n) + ": not 'path size digest'";
            return {};
        }
        list[path] = e;
    }
    return list;
}

void WriteList(const std::map<std::string, Entry>& files)
{
    std::ofstream out(ListFile, std::ios::trunc);
    out << "# The generated asset set (scripts/record-assets.sh): path under the build's bin/,\n"
           "# size in bytes, 64-bit FNV-1a digest of the bytes.\n";
    for (const auto& [path, e] : files) out << path << ' ' << e.size << ' ' << e.digest << '\n';
}

TEST(AssetDigests, DigestIsFnv1a64)
{
    // The published FNV-1a 64-bit values.
    const struct {
        const char* text;
        uint64_t digest;
    } cases[] = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const auto& c : cases) EXPECT_EQ(Fnv1a(c.text), c.digest) << '"' << c.text << '"';
    EXPECT_EQ(Hex(0xaf63dc4c8601ec8cull), "af63dc4c8601ec8c");
}

TEST(AssetDigests, GeneratedSetIsTheCommittedList)
{
    const std::map<std::string, Entry> generated = Generated();
    ASSERT_FALSE(generated.empty()) << "no generated file under " << Bin;
    const char* record = std::getenv("SHOOTER_RECORD_ASSETS");
    if (record && std::string(record) == "1") {
        WriteList(generated);
        GTEST_SKIP() << "recorded " << generated.size() << " files to " << ListFile;
    }
    std::string why;
    const std::map<std::string, Entry> list = ReadList(why);
    ASSERT_TRUE(why.empty()) << why;
    std::vector<std::string> faults;
    for (const auto& [path, want] : list) {
        const auto got = generated.find(path);
        if (got == generated.end())
            faults.push_back(path + ": listed, not generated");
        else if (got->second.size != want.size || got->second.digest != want.digest)
            faults.push_back(path + ": " + std::to_string(got->second.size) + " bytes, digest " +
                             got->second.digest + "; the list has " + std::to_string(want.size) +
                             " bytes, digest " + want.digest);
    }
    for (const auto& [path, e] : generated)
        if (!list.count(path)) faults.push_back(path + ": generated, not listed");
    std::string report;
    for (const std::string& f : faults) report += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " of " << generated.size()
                                << " generated files differ from " << ListFile << ":\n"
                                << report
                                << "(an intended art change records the list again: "
                                   "bash scripts/record-assets.sh)";
}

}  // namespace
