// Writes the whole asset set: every picture as a 24-bit BMP, the two sound effects and the
// eight songs, into the main builds' folder (IMAGE/, SOUND/, MIDI/) and the earlier build's
// folder (bare names), plus a contact sheet of every picture.
//
//   shooter_assetgen --game DIR --classic DIR [--sheet FILE]
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "assets/GenArt.h"
#include "assets/GenAudio.h"
#include "assets/GenImage.h"
#include "assets/GenText.h"

namespace fs = std::filesystem;

namespace {

// Folder creation errors are dropped here; if the folder is missing, opening or writing the stream
// fails and is reported below. The stream is closed before the check so that a failure while
// flushing also counts.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "asset generator: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// Thumbnails on a tinted ground (so see-through areas show), each with its file name.
Gen::Image ContactSheet(const std::vector<std::pair<std::string, Gen::Image>>& pictures)
{
    using namespace Gen;
    // Eight 200x172 cells per row under a 40-pixel title band, with rows rounded up: 20 pictures
    // make 3 rows and a 1600x556 sheet.
    const int cellW = 200, cellH = 172, thumbW = 190, thumbH = 150, cols = 8;
    const int rows = int((pictures.size() + cols - 1) / cols);
    Image sheet(cols * cellW, rows * cellH + 40);
    FillRect(sheet, 0, 0, sheet.w, sheet.h, Rgb(22, 24, 34));
    Text::Style title{Rgb(255, 255, 255), Rgb(190, 210, 255)};
    Text::Paint(sheet, Text::Render("Generated pictures (see-through areas shown on blue-grey)", Text::PGothic, 20), 10, 10, title);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, img] = pictures[i];
        int cx = int(i % cols) * cellW, cy = 40 + int(i / cols) * cellH;
        // Pictures are only ever shrunk, never enlarged. A 640x480 picture gets s = min(1, 0.297,
        // 0.3125) = 0.297, a 190x142 thumbnail, and is placed 5 pixels in from the cell's left
        // edge. The max(1, …) below keeps a very thin picture at least one pixel wide.
        float s = std::min({1.f, float(thumbW) / img.w, float(thumbH) / img.h});
        int tw = std::max(1, int(img.w * s)), th = std::max(1, int(img.h * s));
        int tx = cx + (cellW - tw) / 2, ty = cy + 4 + (thumbH - th) / 2;
        FillRect(sheet, tx, ty, tx + tw, ty + th, Rgb(52, 58, 84));
        Image thumb = s < 1.f ? Resize(img, tw, th) : img;
        Blit(sheet, thumb, tx, ty);
        std::string label = name + " " + std::to_string(img.w) + "x" + std::to_string(img.h);
        Mask m = Text::Render(label, Text::Gothic, 12, true);
        Text::Paint(sheet, m, cx + (cellW - m.w) / 2, cy + thumbH + 8, {Rgb(230, 230, 230), Rgb(200, 200, 200)});
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path game, classic, sheet;
    // Arguments are read as flag and value pairs: an unknown flag skips its value, a last flag
    // with no value is ignored, and a repeated flag keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--game")) game = argv[i + 1];
        else if (!std::strcmp(argv[i], "--classic")) classic = argv[i + 1];
        else if (!std::strcmp(argv[i], "--sheet")) sheet = argv[i + 1];
    }
    if (game.empty() || classic.empty()) {
        std::fprintf(stderr, "usage: %s --game DIR --classic DIR [--sheet FILE]\n", argv[0]);
        return 2;
    }
    // Done is called even when Init fails, and the run stops with exit code 1.
    if (!Gen::Text::Init()) {
        Gen::Text::Done();
        return 1;
    }

    bool ok = true;
    std::vector<std::pair<std::string, Gen::Image>> painted;
    for (const auto& pic : AssetCatalog::Pictures) {
        Gen::Image img(pic.width, pic.height);
        const std::string_view painter = pic.painter.empty() ? pic.stem : pic.painter;
        // A missing painter is reported and the loop goes on, so one run names every missing
        // painter; the exit code is 1 at the end.
        if (!Gen::Paint(painter, img)) {
            std::fprintf(stderr, "asset generator: no painter for %.*s\n", int(painter.size()), painter.data());
            ok = false;
            continue;
        }
        auto bytes = Gen::EncodeBmp(img);
        std::string file = std::string(pic.stem) + ".BMP";
        // The bits of `where` are tested one by one, so a Both picture is written to IMAGE/ and to
        // the earlier build's folder. Stems listed twice, such as LEVEL or MYME1, are painted
        // separately for each of their targets.
        if (pic.where & AssetCatalog::MainImage) ok &= WriteFile(game / "IMAGE" / file, bytes);
        if (pic.where & AssetCatalog::MainBare) ok &= WriteFile(game / file, bytes);
        if (pic.where & AssetCatalog::ClassicBare) ok &= WriteFile(classic / file, bytes);
        // Only pictures whose `where` is exactly ClassicBare get the " (earlier)" label. The image
        // can be moved here because its bytes were already encoded above.
        if (!sheet.empty()) painted.emplace_back(pic.where == AssetCatalog::ClassicBare ? file + " (earlier)" : file, std::move(img));
    }
    for (const auto& snd : AssetCatalog::Sounds) {
        std::string file = std::string(snd.stem) + ".WAV";
        // Each sound is made twice, once per sound set, while each song below writes the same
        // bytes to both folders.
        ok &= WriteFile(game / "SOUND" / file, Gen::MakeSoundWav(snd.stem, Gen::SoundSet::Main));
        ok &= WriteFile(classic / file, Gen::MakeSoundWav(snd.stem, Gen::SoundSet::Earlier));
    }
    for (size_t i = 0; i < AssetCatalog::Songs.size(); ++i) {
        auto bytes = Gen::MakeSongMidi(int(i));
        std::string file = std::string(AssetCatalog::Songs[i]) + ".MID";
        ok &= WriteFile(game / "MIDI" / file, bytes);
        ok &= WriteFile(classic / file, bytes);
    }
    // Write failures do not stop the run; they only turn the exit code to 1, and the usage error
    // keeps 2.
    if (!sheet.empty()) ok &= WriteFile(sheet, Gen::EncodeBmp(ContactSheet(painted)));
    Gen::Text::Done();
    return ok ? 0 : 1;
}
