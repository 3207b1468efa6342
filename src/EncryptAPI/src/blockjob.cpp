// SPDX-FileCopyrightText: The RV480DL utility authors
// SPDX-License-Identifier: LGPL-2.1-or-later

// The whole-buffer block functions EncryptByBuf and DecryptByBuf.

#include "internal.h"

#include <cstring>

#include <openssl/crypto.h>

using namespace encapi;

namespace {

// Shared body of EncryptByBuf and DecryptByBuf. It returns 0 on success, and also for an
// ENCRYPTAPI_ALG_NONE job, which writes nothing. It returns 1 for a missing pointer, an
// unsupported algorithm or key size, or a cipher failure.
int32_t runBlockJob(const BlockCryptParams *params, bool encrypt)
{
    if (!params || !params->source || !params->key || !params->destination)
        return 1;
    const int32_t algorithm = params->algorithm;
    if (algorithm == ENCRYPTAPI_ALG_NONE)
        return 0;
    // Each algorithm accepts only its own key sizes: DES takes 56, and AES takes 128, 192 or 256.
    // UnitCipher::init makes the same checks again.
    if (algorithm == ENCRYPTAPI_ALG_DES) {
        if (params->keySize != 56)
            return 1;
    } else if (algorithm == ENCRYPTAPI_ALG_AES) {
        if (params->keySize != 128 && params->keySize != 192 && params->keySize != 256)
            return 1;
    } else {
        return 1;
    }

    UnitCipher cipher;
    if (!cipher.init(encrypt, algorithm, params->keySize, params->key))
        return 1;

    const size_t length = params->length;
    if (algorithm == ENCRYPTAPI_ALG_DES) {
        // Whole 8-byte blocks only; a remainder stays untouched.
        const size_t whole = length / 8 * 8;
        return cipher.run(params->source, params->destination, whole) ? 0 : 1;
    }

    // The destination must hold the length rounded up to a whole unit, because a trailing partial
    // block writes a full unit. For example, with 16-byte units, 20 bytes run as 16 bytes plus a
    // zero-filled 16-byte block, so 32 bytes are written.
    const size_t whole = length / kUnit * kUnit;
    if (whole > 0 && !cipher.run(params->source, params->destination, whole))
        return 1;
    const size_t rest = length - whole;
    if (rest > 0) {
        // The final partial block is zero-filled and written as a whole block.
        unsigned char last[kUnit] = {};
        std::memcpy(last, params->source + whole, rest);
        const bool ok = cipher.run(last, params->destination + whole, kUnit);
        OPENSSL_cleanse(last, sizeof last);
        if (!ok)
            return 1;
    }
    return 0;
}

} // namespace

extern "C" {

int32_t EncryptByBuf(const BlockCryptParams *params) noexcept
{
    const ErrorQueueScope errors;
    return runBlockJob(params, true);
}

int32_t DecryptByBuf(const BlockCryptParams *params) noexcept
{
    const ErrorQueueScope errors;
    return runBlockJob(params, false);
}

} // extern "C"
