// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: RSA buffer decryption of arbitrary blocks with a key pair
// made once by AsymGetKey, and the encryption of arbitrary short data, which
// the other key must turn back into the same bytes.  The destinations are
// exactly the documented 128 bytes.

#include "EncryptApi.h"
#include "fuzzsupport.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::u16string g_private;
std::u16string g_public;

void setPath(char16_t (&field)[ENCRYPTAPI_PATH_UNITS], const std::u16string &path)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, path.c_str(), (path.size() + 1) * sizeof(char16_t));
}

int32_t run(bool encrypt, const unsigned char *source, size_t length, unsigned char *destination, int32_t mode)
{
    AsymBufJob job;
    std::memset(&job, 0, sizeof job);
    job.source = source;
    job.destination = destination;
    setPath(job.keyFilePath, mode == ENCRYPTAPI_RSA_MODE_PUBLIC ? g_public : g_private);
    job.length = static_cast<int32_t>(length);
    job.mode = mode;
    return encrypt ? AsymEncryptByBuf(&job) : AsymDecryptByBuf(&job);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const std::string folder = makeFuzzFolder("rsabuf");
    // The key pair is written to the current folder; the fuzzer's own paths
    // may be relative to the one it was started in.
    char started[4096];
    if (!getcwd(started, sizeof started) || chdir(folder.c_str()) != 0)
        std::abort();
    AsymBufJob job;
    std::memset(&job, 0, sizeof job);
    if (AsymGetKey(&job) != 0 || job.keySize != 128 || chdir(started) != 0)
        std::abort();
    const std::string pri = folder + "/RsaPrikey.key", pub = folder + "/RsaPubkey.key";
    g_private.assign(pri.begin(), pri.end());
    g_public.assign(pub.begin(), pub.end());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int32_t mode = data[0] & 1;
    const std::vector<unsigned char> input(data + 1, data + size);   // exact size
    static const unsigned char kNothing = 0;
    const unsigned char *source = input.empty() ? &kNothing : input.data();

    std::vector<unsigned char> plain(128);
    const int32_t got = run(false, source, input.size(), plain.data(), mode);
    if (got != -1 && (got < 0 || got > 128 - 11))
        std::abort();

    if (!input.empty() && input.size() <= 128 - 11) {
        std::vector<unsigned char> block(128), back(128);
        const int32_t produced = run(true, source, input.size(), block.data(), mode);
        if (produced != 128)
            std::abort();
        const int32_t restored = run(false, block.data(), block.size(), back.data(), 1 - mode);
        if (restored != static_cast<int32_t>(input.size())
            || (restored > 0 && std::memcmp(back.data(), input.data(), input.size()) != 0))
            std::abort();
    }
    return 0;
}
