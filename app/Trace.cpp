#include "app/Trace.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/pfSystem.h"

namespace Trace {

namespace {
struct Column {
    std::string name;
    IntColumn readInt = nullptr;
    FloatColumn readFloat = nullptr;
    TextColumn readText = nullptr;
};
std::vector<Column> columns;
std::FILE* file = nullptr;
std::string filePath;
int passSceneChanged = 0;
int passSceneRan = 0;

void WriteHeader()
{
    std::fputs("pass", file);
    for (const Column& c : columns) std::fprintf(file, "\t%s", c.name.c_str());
    std::fputc('\n', file);
}
}  // namespace

void AddColumn(std::string_view name, IntColumn read) { columns.push_back({std::string(name), read, nullptr, nullptr}); }
void AddColumn(std::string_view name, FloatColumn read) { columns.push_back({std::string(name), nullptr, read, nullptr}); }
void AddColumn(std::string_view name, TextColumn read) { columns.push_back({std::string(name), nullptr, nullptr, read}); }
void ClearColumns() { columns.clear(); }

bool Open(const std::string& path)
{
    Close();
    const pf::OpenedFile opened = pf::openFile(path, pf::OpenFor::Write);
    file = opened.file;
    if (file == nullptr) {
        std::fprintf(stderr, "trace: cannot create %s: %s\n", path.c_str(), opened.why.c_str());
        return false;
    }
    filePath = path;
    WriteHeader();
    return true;
}

namespace {
// A write that failed (a full device, say) is said once; the trace stops there.
void CheckWritten()
{
    if (file == nullptr || std::ferror(file) == 0) return;
    std::fprintf(stderr, "trace: cannot write %s\n", filePath.c_str());
    std::fclose(file);
    file = nullptr;
}
}  // namespace

bool IsOpen() { return file != nullptr; }

void Row(long pass)
{
    if (file == nullptr) return;
    std::fprintf(file, "%ld", pass);
    for (const Column& c : columns) {
        if (c.readInt != nullptr) {
            std::fprintf(file, "\t%d", c.readInt());
        } else if (c.readText != nullptr) {
            std::fprintf(file, "\t%s", c.readText().c_str());
        } else {
            float v = c.readFloat();
            // No "-0.00": the same state always writes the same bytes.
            if (v == 0.0f || std::fabs(v) < 0.005f) v = 0.0f;
            std::fprintf(file, "\t%.2f", double(v));
        }
    }
    std::fputc('\n', file);
    CheckWritten();
}

void Close()
{
    if (file == nullptr) return;
    std::fflush(file);
    CheckWritten();
    if (file == nullptr) return;
    std::fclose(file);
    file = nullptr;
}

int PassSceneChanged() { return passSceneChanged; }
void SetPassSceneChanged(int value) { passSceneChanged = value; }
int PassSceneRan() { return passSceneRan; }
void SetPassSceneRan(int value) { passSceneRan = value; }

}  // namespace Trace
