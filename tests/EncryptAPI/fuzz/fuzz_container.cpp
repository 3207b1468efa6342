// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the container reader (version check, header parse,
// payload checks) over arbitrary file contents, in all three formats.

#include "EncryptApi.h"
#include "fuzzsupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string &workFolder()
{
    static const std::string folder = makeFuzzFolder("container");
    return folder;
}

long long fileSize(const std::string &path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}

// Entries of the work folder besides "." and "..": the input, and the output
// when a run succeeded; never a left-over temporary file.
int entries(const std::string &folder)
{
    DIR *d = opendir(folder.c_str());
    if (!d)
        std::abort();
    int n = 0;
    while (const dirent *e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            ++n;
    }
    closedir(d);
    return n;
}

// A successful run leaves a destination no longer than the input; a failed
// one leaves none (there was none before) and nothing else.
void checkOutput(bool success, const std::string &destination, size_t size)
{
    const long long produced = fileSize(destination);
    if (success ? (produced < 0 || produced > static_cast<long long>(size)) : produced != -1)
        std::abort();
    if (entries(workFolder()) != (success ? 2 : 1))
        std::abort();
    unlink(destination.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string source = workFolder() + "/input.dl";
    const std::string destination = workFolder() + "/output.bin";
    if (!writeWholeFile(source, data, size))
        return 0;
    const std::u16string s = widen(source), d = widen(destination);

    const int version = CheckAcpFileVer(s.c_str());
    if (version < 1 || version > 4)
        std::abort();
    unlink(destination.c_str());
    const int result = DecryptByFilePath(s.c_str(), d.c_str());
    if (result < 0 || result > 2)
        std::abort();
    // Plain text is never longer than the payload it came from.
    checkOutput(result == 0, destination, size);

    // Every format forced on the same bytes, with a dirty header field.
    static const unsigned char key[16] = {};
    for (int format = 1; format <= 5; ++format) {
        FileCryptJob job;
        std::memset(&job, 0xA5, sizeof job);
        std::memcpy(job.sourcePath, s.c_str(), (s.size() + 1) * sizeof(char16_t));
        std::memcpy(job.destinationPath, d.c_str(), (d.size() + 1) * sizeof(char16_t));
        job.key = key;
        job.keySize = 128;
        job.algorithm = 1;
        job.format = format;
        const int r = DecryptByFile(&job);
        if (r < 0 || r > 2)
            std::abort();
        checkOutput(r == 0, destination, size);
    }
    const int cs = CSDecryptByFile(s.c_str(), d.c_str(), key, 56, 0);
    if (cs < 0 || cs > 255)
        std::abort();
    checkOutput(cs != 0, destination, size);
    return 0;
}
