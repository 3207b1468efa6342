// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef ORVA_FUZZSUPPORT_H
#define ORVA_FUZZSUPPORT_H

// What the file-reading fuzz targets share: a private scratch folder per
// process, and the input written whole to a file there.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

// TMPDIR (or /tmp)/fuzz-<name>-<pid>, created 0700.
inline std::string makeFuzzFolder(const char *name)
{
    const char *base = std::getenv("TMPDIR");
    std::string folder = std::string(base && *base ? base : "/tmp") + "/fuzz-" + name + "-" + std::to_string(getpid());
    mkdir(folder.c_str(), 0700);
    return folder;
}

// Replaces `file` with exactly these bytes; false when it could not.
inline bool writeWholeFile(const std::string &file, const uint8_t *data, size_t size)
{
    FILE *f = std::fopen(file.c_str(), "wb");
    if (!f)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

inline std::u16string widen(const std::string &s)
{
    return std::u16string(s.begin(), s.end());
}

// The bytes written whole to `file`, as the library's UTF-16 path; empty
// when they could not be written.
inline std::u16string writeInputFile(const std::string &file, const uint8_t *data, size_t size)
{
    return writeWholeFile(file, data, size) ? widen(file) : std::u16string();
}

#endif
