// An output file of a run (the trace, the digests): created through the platform's opener,
// and a write that fails (a full device, say) is said once and ends the file there.
#pragma once
#include <cstdio>
#include <string>

#include "platform/pfSystem.h"

struct OutputFile {
    const char* label;  // how the messages name it
    std::FILE* file = nullptr;
    std::string path;

    explicit OutputFile(const char* name) : label(name) {}

    bool Open(const std::string& name)
    {
        const pf::OpenedFile opened = pf::openFile(name, pf::OpenFor::Write);
        file = opened.file;
        if (file == nullptr) {
            std::fprintf(stderr, "%s: cannot create %s: %s\n", label, pf::quoted(name).c_str(), opened.why.c_str());
            return false;
        }
        path = name;
        return true;
    }
    void CheckWritten()
    {
        if (file == nullptr || std::ferror(file) == 0) return;
        std::fprintf(stderr, "%s: cannot write %s\n", label, pf::quoted(path).c_str());
        std::fclose(file);
        file = nullptr;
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
};
