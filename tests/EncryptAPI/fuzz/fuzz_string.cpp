// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: DecryptString over arbitrary cipher texts, and
// EncryptString followed by DecryptString over arbitrary plain texts.  Every
// buffer is allocated at exactly the size the function is given, so the
// address sanitizer catches a unit written or read beyond it.

#include "EncryptApi.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Runs DecryptString with exactly `capacity` units of room.
int32_t decryptInto(const std::vector<char16_t> &cipher, uint32_t capacity, std::vector<char16_t> &plain,
                    uint32_t &length)
{
    plain.assign(capacity, char16_t(0xBEEF));
    EncryptApiText in {cipher.empty() ? nullptr : cipher.data(), static_cast<uint32_t>(cipher.size())};
    EncryptApiTextBuffer out {plain.empty() ? nullptr : plain.data(), capacity, 0xFFFFFFFFu};
    const int32_t result = DecryptString(in, &out);
    length = out.length;
    return result;
}

void checkDecrypt(const std::vector<char16_t> &cipher)
{
    const uint32_t units = static_cast<uint32_t>(cipher.size());
    std::vector<char16_t> plain;
    uint32_t length = 0;
    const int32_t result = decryptInto(cipher, units + 1, plain, length);
    if (result != 0 && result != 1)
        std::abort();
    if (result != 0)
        return;
    // Never more than the cipher text holds, terminated, and the same result
    // with exactly the room announced; one unit less is refused.
    if (length > units || plain[length] != 0)
        std::abort();
    const std::vector<char16_t> first(plain.begin(), plain.begin() + length);
    uint32_t again = 0;
    if (decryptInto(cipher, length + 1, plain, again) != 0 || again != length
        || !std::equal(first.begin(), first.end(), plain.begin()))
        std::abort();
    if (decryptInto(cipher, length, plain, again) != 1 || again != length)
        std::abort();
}

void checkRoundTrip(const std::vector<char16_t> &text)
{
    const uint32_t units = static_cast<uint32_t>(text.size());
    std::vector<char16_t> cipher(units + 24);
    EncryptApiText in {text.empty() ? nullptr : text.data(), units};
    EncryptApiTextBuffer out {cipher.data(), static_cast<uint32_t>(cipher.size()), 0};
    if (EncryptString(in, &out) != 0 || out.length >= cipher.size() || cipher[out.length] != 0)
        std::abort();
    cipher.resize(out.length);
    checkDecrypt(cipher);

    // A frame of four length digits whose cipher text has no zero unit comes
    // back whole.
    const uint64_t frameBytes = (4 + uint64_t(units)) * 2;
    const uint64_t fullUnits = (frameBytes + 15) / 16 * 16 / 2;
    if (uint64_t(units) * 2 >= 10000 || out.length != fullUnits)
        return;
    std::vector<char16_t> plain;
    uint32_t length = 0;
    if (decryptInto(cipher, units + 1, plain, length) != 0 || length != units
        || !std::equal(text.begin(), text.end(), plain.begin()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkDecrypt(units);
    checkRoundTrip(units);
    return 0;
}
