// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: DecryptAESByData and getDecryptAESResultSize over
// arbitrary payloads.  The output buffer is exactly the announced size, so
// the address sanitizer catches any write beyond it.

#include "EncryptApi.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The first 271 bytes, when present, are the pad; the rest the payload.
    unsigned char pad[ENCRYPTAPI_PAD_SIZE] = {};
    const uint8_t *payload = data;
    size_t length = size;
    if (size >= ENCRYPTAPI_PAD_SIZE + 18) {
        std::memcpy(pad, data, ENCRYPTAPI_PAD_SIZE);
        payload = data + ENCRYPTAPI_PAD_SIZE;
        length = size - ENCRYPTAPI_PAD_SIZE;
    }
    // An exact-size copy so reads past the payload are caught as well.
    std::vector<uint8_t> cipher(payload, payload + length);
    const uint32_t n = static_cast<uint32_t>(cipher.size());
    const uint32_t plainSize = getDecryptAESResultSize(cipher.empty() ? nullptr : cipher.data(), n);
    if (plainSize > n)
        std::abort();

    auto *plain = static_cast<unsigned char *>(std::malloc(plainSize ? plainSize : 1));
    const int result = DecryptAESByData(cipher.empty() ? nullptr : cipher.data(), n, plain, pad);
    if ((result == 0) != (plainSize > 0))
        std::abort();

    if (result == 0) {
        // Encrypting the plain text again gives the payload back, except for
        // bytes of the last unit that decrypt to non-zero padding.
        const uint32_t again = getEncryptAESResultSize(plainSize);
        if (again != n)
            std::abort();
        std::vector<unsigned char> round(again);
        if (EncryptAESByData(plain, plainSize, round.data(), pad) != 0)
            std::abort();
        if (std::memcmp(round.data() + again - 2, cipher.data() + n - 2, 2) != 0)
            std::abort();
        if (n > 18 && std::memcmp(round.data(), cipher.data(), n - 18) != 0)
            std::abort();
    }
    std::free(plain);
    return 0;
}
