/*
 * Writes the run trace. Columns are kept in the order AddColumn registers them. Open writes a
 * header of "pass" and their names, and each Row writes the pass number and one value per column,
 * read by calling that column's function at that moment. Open closes any earlier file first, and
 * Row writes nothing while no file is open. The two pass flags are plain stored ints: the idle
 * pass sets them, and columns and StateDigest::AfterPass read them back.
 */
#include "app/Trace.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/OutputFile.h"

namespace Trace {

namespace {
// Each AddColumn sets exactly one of the three readers. Row tries the int reader, then the text
// reader, and otherwise calls the float one.
struct Column {
    std::string name;
    IntColumn readInt = nullptr;
    FloatColumn readFloat = nullptr;
    TextColumn readText = nullptr;
};
std::vector<Column> columns;
OutputFile out("trace");
int passSceneChanged = 0;
int passSceneRan = 0;

// The header is written only at Open, so every column must be registered before it; a column added
// later would have values but no header name.
void WriteHeader()
{
    std::fputs("pass", out.file);
    for (const Column& c : columns) std::fprintf(out.file, "\t%s", c.name.c_str());
    std::fputc('\n', out.file);
}
}  // namespace

void AddColumn(std::string_view name, IntColumn read) { columns.push_back({std::string(name), read, nullptr, nullptr}); }
void AddColumn(std::string_view name, FloatColumn read) { columns.push_back({std::string(name), nullptr, read, nullptr}); }
void AddColumn(std::string_view name, TextColumn read) { columns.push_back({std::string(name), nullptr, nullptr, read}); }
void ClearColumns() { columns.clear(); }

bool Open(const std::string& path)
{
    Close();
    if (!out.Open(path)) return false;
    WriteHeader();
    return true;
}

bool IsOpen() { return out.file != nullptr; }

void Row(long pass)
{
    if (out.file == nullptr) return;
    std::fprintf(out.file, "%ld", pass);
    for (const Column& c : columns) {
        if (c.readInt != nullptr) {
            std::fprintf(out.file, "\t%d", c.readInt());
        } else if (c.readText != nullptr) {
            std::fprintf(out.file, "\t%s", c.readText().c_str());
        } else {
            float v = c.readFloat();
            // No "-0.00": the same state always writes the same bytes.
            if (v == 0.0f || std::fabs(v) < 0.005f) v = 0.0f;
            std::fprintf(out.file, "\t%.2f", double(v));
        }
    }
    std::fputc('\n', out.file);
    out.CheckWritten();
}

void Close()
{
    out.Close();
}

int PassSceneChanged() { return passSceneChanged; }
void SetPassSceneChanged(int value) { passSceneChanged = value; }
int PassSceneRan() { return passSceneRan; }
void SetPassSceneRan(int value) { passSceneRan = value; }

}  // namespace Trace
