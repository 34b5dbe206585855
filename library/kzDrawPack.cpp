// The image pack file: many pictures in one file, each entry its size, its upper-case
// name and its pixels in a fixed 15-bit form, read into the image object table.
#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "kzDraw.h"
#include "kzDrawInternal.h"
#include "kzSystem.h"
#include "platform/pfSystem.h"

namespace kzDraw {

namespace {

constexpr size_t MaxWantedName = 31;    // what an object's name field holds
constexpr size_t MaxEntryName = 127;    // longer entry names are skipped, never matched
constexpr const char* TooLong = "ファイル名またはリソース名が長すぎます";

std::string packName;  // as given to SetPackFile; empty until then

std::string upper(std::string_view name)
{
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string_view bareName(std::string_view name)
{
    const size_t cut = name.find_last_of("/\\");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// A pack below the program's folder; an existing file is found whatever the case of its
// name, a new one is made as named.
std::string packPath(std::string_view name)
{
    if (auto found = pf::resolveFile(pf::programDir(), name)) return found->string();
    std::string path = kzSystem::GetExeDir() + std::string(name);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool readU16(std::FILE* f, uint16_t& value)
{
    std::array<uint8_t, 2> bytes;
    if (std::fread(bytes.data(), 1, 2, f) != 2) return false;
    value = uint16_t(bytes[0] | (bytes[1] << 8));
    return true;
}

struct Entry {
    uint16_t width = 0, height = 0;
};

// Opens the pack and leaves it at the pixels of the first entry named `wanted`; null after
// the loader's error box.
std::FILE* findEntry(const char* method, const std::string& wanted, Entry& entry)
{
    std::FILE* f = packName.empty() ? nullptr : pf::openRegularFile(packPath(packName));
    if (!f) {
        kzSystem::Error(method, "パックファイル名が指定されていません");
        return nullptr;
    }
    std::string name;
    while (readU16(f, entry.width) && readU16(f, entry.height)) {
        name.clear();
        bool tooLong = false, cut = false;
        for (;;) {
            const int c = std::fgetc(f);
            if (c == EOF) {
                cut = true;
                break;
            }
            if (c == 0) break;
            if (name.size() < MaxEntryName)
                name.push_back(char(c));
            else
                tooLong = true;
        }
        if (cut) break;
        if (!tooLong && name == wanted) return f;
        if (std::fseek(f, long(entry.width) * long(entry.height) * 2, SEEK_CUR) != 0) break;
    }
    std::fclose(f);
    kzSystem::Error(method, "BMPファイルを読み込めません");
    return nullptr;
}

// The entry's pixels into the slot's surface in the display's format, then the slot keyed
// and named as a pack object. A block cut short leaves the rest of the picture as it was.
// false when the surface cannot be locked.
bool fillSlot(std::FILE* f, int slot, const Entry& entry, const std::string& wanted)
{
    pf::Surface* surface = SlotSurface(slot);
    pf::PixelView view;
    if (pf::lockSurface(surface, view) != pf::Status::Ok) return false;
    const PixelFormatRecord& format = PixelFormat;
    for (int y = 0; y < entry.height; ++y) {
        uint16_t* row = view.row(y);
        const size_t got = std::fread(row, 2, entry.width, f);
        for (size_t x = 0; x < got; ++x) {
            const uint8_t* bytes = reinterpret_cast<const uint8_t*>(row + x);
            const uint32_t v = uint32_t(bytes[0] | (bytes[1] << 8));
            row[x] = uint16_t((((v >> 10) & 31) << format.red5Shift) | (((v >> 5) & 31) << format.green5Shift) |
                              ((v & 31) << format.blue5Shift));
        }
        if (got < entry.width) break;
    }
    pf::unlockSurface(surface);
    SetColorKey(slot, detail::RuleColorKey());
    ImageObject& object = kzDrawObject[slot];
    object.name = wanted;
    object.fromPack = 1;
    object.reloadKind = 2;
    object.width = entry.width;
    object.height = entry.height;
    return true;
}

void putU16(std::string& out, uint32_t value)
{
    out.push_back(char(value & 255));
    out.push_back(char((value >> 8) & 255));
}

}  // namespace

uint16_t PackPixel(int red, int green, int blue)
{
    if (red == 0 && green == 0 && blue == 0) return 0;
    const uint16_t v = uint16_t(((red & 255) >> 3) << 10 | ((green & 255) >> 3) << 5 | (blue & 255) >> 3);
    return v == 0 ? 1 : v;  // a near-black colour must not become the transparent black
}

void SetPackFile(std::string_view name) { packName = name; }

int LoadPack(std::string_view name, int memoryKind)
{
    if (!DisplayReady()) return 0;
    if (name.size() > MaxWantedName) return kzSystem::Error("kzDraw::LoadPack", TooLong);
    const std::string wanted = upper(name);
    Entry entry;
    std::FILE* f = findEntry("kzDraw::LoadPack", wanted, entry);
    if (!f) return 0;
    const int slot = CreateObject(entry.width, entry.height, memoryKind);  // boxes its own failures
    const bool filled = slot != 0 && fillSlot(f, slot, entry, wanted);
    std::fclose(f);
    if (!filled) {
        if (slot != 0) ReleaseObject(slot);
        return 0;
    }
    return slot;
}

int SwapPack(std::string_view name, int slot, int memoryKind)
{
    (void)memoryKind;  // every surface lives in system memory on this layer
    if (!DisplayReady() || slot < 0 || slot >= ImageSlotCount()) return 0;
    if (name.size() > MaxWantedName) return kzSystem::Error("kzDraw::SwapPack", TooLong);
    const std::string wanted = upper(name);
    Entry entry;
    std::FILE* f = findEntry("kzDraw::SwapPack", wanted, entry);
    if (!f) return 0;
    // The slot is refilled the way CreateObject fills a free one.
    if (!detail::FillNewSlot(slot, entry.width, entry.height)) {
        std::fclose(f);
        return kzSystem::Error("kzDraw::SwapPack", "スプライトを作成できません");
    }
    const bool filled = fillSlot(f, slot, entry, wanted);
    std::fclose(f);
    return filled ? slot : 0;
}

void AppendPackEntry(std::string_view packFile, std::string_view fileName)
{
    const int slot = LoadObject(fileName, 1);  // boxes a file that cannot be loaded
    if (slot == 0) return;
    // The colours as the file stores them, 8 bits a channel, so the pack is exact
    // whatever the display's depth.
    std::optional<pf::BmpColors> colors;
    if (auto path = pf::resolveFile(pf::programDir(), fileName)) {
        if (auto bytes = pf::readFile(*path, pf::MaxBmpFileBytes)) colors = pf::decodeBmpColors(*bytes);
    }
    if (!colors) {
        if (auto bytes = pf::findResource(bareName(fileName), "BITMAP")) colors = pf::decodeBmpColors(*bytes);
    }
    if (colors && colors->width <= 65535 && colors->height <= 65535) {
        std::string out;
        putU16(out, uint32_t(colors->width));
        putU16(out, uint32_t(colors->height));
        out.append(bareName(fileName));
        out.push_back('\0');
        out.reserve(out.size() + colors->pixels.size() * 2);
        for (pf::Rgb c : colors->pixels) putU16(out, PackPixel(pf::rgbRed(c), pf::rgbGreen(c), pf::rgbBlue(c)));
        if (std::FILE* f = std::fopen(packPath(packFile).c_str(), "ab")) {
            std::fwrite(out.data(), 1, out.size(), f);
            std::fclose(f);
        }
    }
    ReleaseObject(slot);
}

int Convert(std::string_view packFile, std::string_view folder, int deleteFirst)
{
    // The entries are written from the files' own 8-bit colours, not read back from the
    // display, so a 16-bit display makes them just as exact.
    if (deleteFirst != 0) std::remove(packPath(packFile).c_str());
    std::filesystem::path dir = pf::programDir();
    if (!folder.empty()) {
        auto found = pf::resolveFile(dir, folder);
        if (!found) return 1;
        dir = *found;
    }
    for (const std::string& found : pf::findFiles(dir, ".BMP")) {
        const std::string name = folder.empty() ? found : std::string(folder) + "\\" + found;
        AppendPackEntry(packFile, upper(name));
    }
    return 1;
}

}  // namespace kzDraw
