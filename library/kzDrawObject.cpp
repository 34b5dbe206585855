// The image object table: loading, creating, keying, releasing and restoring pictures.
#include <algorithm>
#include <filesystem>
#include <string>

#include "kzDraw.h"
#include "kzDrawInternal.h"
#include "kzGlobals.h"
#include "kzSystem.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"

namespace kzDraw {

// A slot is free while its name is empty. The table owns each surface, which ReleaseObject,
// SwapObject, FillNewSlot and ReleaseAll destroy.
std::array<ImageObject, MaxImageSlots> kzDrawObject{};

namespace {
// LoadObject and SwapObject refuse longer names through the error box.
constexpr size_t MaxNameLength = 30;
// Only SetImageSlotCount changes the count, clamping it to FirstFreeSlot..MaxImageSlots.
int slotCount = 500;
int loadColorKey = 0;
// Set by SetLoadColorKeyTopLeft, cleared by SetLoadColorKey; RuleColorKey reads it.
bool topLeftMode = false;

// Bounded by the current slot count, not by the table's size.
bool inTable(int slot) { return slot >= 0 && slot < ImageSlotCount(); }

int firstFreeSlot()
{
    // Slots below FirstFreeSlot are never handed out here. -1 means every counted slot holds a
    // name.
    for (int slot = FirstFreeSlot; slot < ImageSlotCount(); ++slot)
        if (kzDrawObject[slot].name.empty()) return slot;
    return -1;
}

// The keying rule shared by every loader and CreateObject.
void keyByRule(ImageObject& object)
{
    const int key = detail::RuleColorKey();
    SetSurfaceColorKey(object.surface, key);
    // The rule's value is stored rather than the matched pixel, so -1 stays -1 and Restore can key
    // the reload the same way.
    object.colorKey = key;
}

std::string_view bareName(std::string_view name)
{
    // Example: "pics\\A.BMP" gives "A.BMP".
    const size_t cut = name.find_last_of("/\\");
    return cut == std::string_view::npos ? name : name.substr(cut + 1);
}

// Why a picture file did not load, for the error box: the file looked at and the reason.
using LoadFailure = kzSystem::FileFailure;

// The picture from the program's folder, else from a bitmap resource of its bare name.
pf::Surface* loadPicture(std::string_view name, ImageObject& object, LoadFailure& failure)
{
    const std::filesystem::path dir = pf::programDir();
    if (auto path = pf::resolveFile(dir, name)) {
        failure.path = path->string();
        if (pf::Surface* surface = LoadBitmapSurface(failure.path, &object.width, &object.height, 2, &failure.why))
            return surface;
    } else {
        // The failure record keeps the file attempt even when the resource fallback then fails, so
        // the error box names the file.
        failure = kzSystem::LookedFor(dir, name);
    }
    if (auto bytes = pf::findResource(bareName(name), "BITMAP")) {
        if (pf::Surface* surface = pf::decodeBmp(*bytes)) {
            object.width = uint16_t(pf::surfaceWidth(surface));
            object.height = uint16_t(pf::surfaceHeight(surface));
            return surface;
        }
    }
    return nullptr;
}

// Names the slot and loads its picture, keyed by the rule. false when nothing loaded: the
// slot keeps the name without a surface.
bool loadInto(ImageObject& object, std::string_view name, LoadFailure& failure)
{
    object.name = name;
    object.fromPack = 0;
    // fromPack 0 sends Restore's reload through SwapObject.
    object.reloadKind = 2;
    object.surface = loadPicture(name, object, failure);
    if (!object.surface) return false;
    keyByRule(object);
    return true;
}
}  // namespace

int detail::RuleColorKey() { return topLeftMode ? -1 : loadColorKey; }

int ImageSlotCount() { return slotCount; }
void SetImageSlotCount(int slots) { slotCount = std::clamp(slots, FirstFreeSlot, MaxImageSlots); }

pf::Surface* SlotSurface(int slot) { return inTable(slot) ? kzDrawObject[slot].surface : nullptr; }

uint32_t ColorMatch(pf::Surface* surface, int rgb)
{
    // 0xFFFFFFFF marks failure. A 16-bit pixel read from row 0 can never equal it.
    if (!surface) return 0xFFFFFFFFu;
    if (rgb != -1) return pf::toPixel(pf::pixelFormat(surface), pf::Rgb(rgb));
    pf::PixelView view;
    if (pf::lockSurface(surface, view) != pf::Status::Ok) return 0xFFFFFFFFu;
    const uint32_t pixel = view.row(0)[0];
    pf::unlockSurface(surface);
    return pixel;
}

pf::Status SetSurfaceColorKey(pf::Surface* surface, int rgb)
{
    if (!surface) return pf::Status::NoSurface;
    const uint32_t pixel = ColorMatch(surface, rgb);
    if (pixel == 0xFFFFFFFFu) return pf::Status::Failed;
    pf::setSourceKey(surface, uint16_t(pixel));
    return pf::Status::Ok;
}

pf::Status CopyBitmap(pf::Surface* surface, const pf::Surface* picture, int x, int y, int width,
                      int height)
{
    if (!surface || !picture) return pf::Status::Failed;
    // Restored first, so a lost target can be written again. A width or height of 0 means the
    // picture's full size; the source rectangle is stretched over the whole surface.
    pf::restoreSurface(surface);
    if (width == 0) width = pf::surfaceWidth(picture);
    if (height == 0) height = pf::surfaceHeight(picture);
    return pf::stretchRect(surface, {0, 0, pf::surfaceWidth(surface), pf::surfaceHeight(surface)}, picture,
                           {x, y, x + width, y + height}, false);
}

pf::Surface* LoadBitmapSurface(std::string_view path, uint16_t* width, uint16_t* height, int memoryKind,
                               std::string* why)
{
    (void)memoryKind;
    auto bytes = pf::readFile(std::string(path), pf::MaxBmpFileBytes, why);
    if (!bytes) return nullptr;
    pf::Surface* surface = pf::decodeBmp(*bytes);
    if (!surface) {
        if (why) *why = "not a BMP picture this game can read";
        return nullptr;
    }
    if (width) *width = uint16_t(pf::surfaceWidth(surface));
    if (height) *height = uint16_t(pf::surfaceHeight(surface));
    return surface;
}

int LoadObject(std::string_view name, int memoryKind)
{
    (void)memoryKind;
    if (!DisplayReady()) return 0;  // the set-up's own box has already spoken
    if (name.size() > MaxNameLength)
        return kzSystem::Error("kzDraw::LoadObject", "ファイル名またはリソース名が長すぎます");
    const int slot = firstFreeSlot();
    if (slot < 0) return kzSystem::Error("kzDraw::LoadObject", "オブジェクト数が多過ぎます");
    LoadFailure failure;
    // A failed load leaves the found slot named without a surface, so later searches skip it.
    if (!loadInto(kzDrawObject[slot], name, failure))
        return kzSystem::FileError("kzDraw::LoadObject", "BMPファイルを読み込めません", failure.path, failure.why);
    return slot;
}

int SwapObject(std::string_view name, int slot, int memoryKind)
{
    (void)memoryKind;
    if (!DisplayReady() || !inTable(slot)) return 0;
    if (name.size() > MaxNameLength)
        return kzSystem::Error("kzDraw::SwapObject", "ファイル名またはリソース名が長すぎます");
    ImageObject& object = kzDrawObject[slot];
    // The old picture is destroyed before the new one loads, so a failed swap leaves the slot
    // named but without a surface.
    if (object.surface) {
        pf::destroySurface(object.surface);
        object.surface = nullptr;
    }
    LoadFailure failure;
    if (!loadInto(object, name, failure))
        return kzSystem::FileError("kzDraw::SwapObject", "BMPファイルを読み込めません", failure.path, failure.why);
    return 1;
}

bool detail::FillNewSlot(int slot, int width, int height)
{
    ImageObject& object = kzDrawObject[slot];
    // The new surface first: when it cannot be made the slot stays as it was, a free slot free
    // and a held one (a swap) with the picture its owner still draws by that handle.
    pf::Surface* fresh = pf::createSurface(width, height);
    if (!fresh) return false;
    if (object.surface) pf::destroySurface(object.surface);
    object.surface = fresh;
    object.name.assign(1, '*');  // not = "*": GCC 12 at -O3 warns of an overlap that cannot be
    object.fromPack = 0;
    object.reloadKind = 2;
    object.colorKey = 0;
    object.width = uint16_t(width);
    object.height = uint16_t(height);
    return true;
}

int CreateObject(int width, int height, int memoryKind)
{
    (void)memoryKind;
    if (!DisplayReady()) return 0;
    const int slot = firstFreeSlot();
    if (slot < 0) return kzSystem::Error("kzDraw::CreateObject", "オブジェクト数が多過ぎます");
    if (!detail::FillNewSlot(slot, width, height))
        return kzSystem::Error("kzDraw::CreateObject", "スプライトを作成できません");
    // The rule's key replaces the colorKey of 0 that FillNewSlot wrote.
    keyByRule(kzDrawObject[slot]);
    return slot;
}

void ReleaseObject(int slot)
{
    // An early return here keeps the name of a slot that has no surface (a failed load), so that
    // slot never becomes free.
    if (!inTable(slot) || !kzDrawObject[slot].surface) return;
    ImageObject& object = kzDrawObject[slot];
    pf::destroySurface(object.surface);
    object.surface = nullptr;
    object.name.clear();
    object.colorKey = 0;
    object.width = object.height = 0;
}

void Restore()
{
    if (!DisplayReady()) return;
    // The back buffer and reserved slots are only restored, never refilled.
    if (BackBuffer && pf::isLost(BackBuffer)) pf::restoreSurface(BackBuffer);
    for (int slot = 0; slot < FirstFreeSlot; ++slot) {
        pf::Surface* surface = kzDrawObject[slot].surface;
        if (surface && pf::isLost(surface)) pf::restoreSurface(surface);
    }
    for (int slot = FirstFreeSlot; slot < ImageSlotCount(); ++slot) {
        ImageObject& object = kzDrawObject[slot];
        if (object.name.empty() || !object.surface || !pf::isLost(object.surface)) continue;
        pf::restoreSurface(object.surface);
        if (object.name == "*") continue;  // created objects come back with undefined contents
        // The stored key becomes the load key, so the reload is keyed as before. A stored -1 gives
        // top-left keying through RuleColorKey. The load key stays changed after Restore returns.
        SetLoadColorKey(object.colorKey);
        // Copied because loadInto assigns the slot's name from this view, which would otherwise
        // point into that same string.
        const std::string name = object.name;  // the reload rewrites the slot's name
        if (object.fromPack == 1)
            SwapPack(name, slot, object.reloadKind);
        else
            SwapObject(name, slot, object.reloadKind);
    }
}

void ReleaseAll()
{
    // A failed set-up may have left the display and some surfaces behind.
    if (DisplayReady() || pf::displayOpen() || BackBuffer) {
        for (auto& object : kzDrawObject) {
            // Slots without a surface are skipped, so their names survive.
            if (!object.surface) continue;
            pf::destroySurface(object.surface);
            object = ImageObject{};
        }
        if (BackBuffer) pf::destroySurface(BackBuffer);
        BackBuffer = nullptr;
        pf::closeDisplay();
        detail::SetReady(false);
    }
    // The window is minimized even when nothing was open.
    if (FullScreen || DesktopWindow) pf::minimizeWindow();
}

void SetLoadColorKey(int rgb)
{
    loadColorKey = rgb;
    topLeftMode = false;
}

void SetLoadColorKeyTopLeft() { topLeftMode = true; }

void SetColorKey(int slot, int rgb)
{
    if (!SlotSurface(slot)) return;
    // The requested rgb (possibly -1) is stored, not the matched pixel.
    kzDrawObject[slot].colorKey = rgb;
    SetSurfaceColorKey(kzDrawObject[slot].surface, rgb);
}

void SetColorKeyTopLeft(int slot) { SetColorKey(slot, -1); }

void CopyColorKey(int toSlot, int fromSlot)
{
    pf::Surface* to = SlotSurface(toSlot);
    pf::Surface* from = SlotSurface(fromSlot);
    // Only the surface's pixel key is copied; toSlot's colorKey field stays as it was, so Restore
    // reapplies the old key.
    if (to && from) pf::setSourceKey(to, pf::sourceKey(from));
}

}  // namespace kzDraw
