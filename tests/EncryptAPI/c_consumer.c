// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* A plain C program built against the public header: checks that the header
 * is valid C, that the entry points link unmangled, and one AES block. */
#include "EncryptApi.h"

#include <stdio.h>
#include <string.h>

int main(void)
{
    static const unsigned char key[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                          0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    static const unsigned char plain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                            0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    static const unsigned char expected[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                               0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    unsigned char out[16];
    BlockCryptParams params = {plain, out, 16, key, 128, ENCRYPTAPI_ALG_AES};
    FileCryptJob job;
    const char16_t missing[] = {'/', 'n', 'o', '-', 's', 'u', 'c', 'h', 0};

    if (EncryptByBuf(&params) != 0 || memcmp(out, expected, sizeof out) != 0) {
        fprintf(stderr, "AES block differs\n");
        return 1;
    }
    if (getEncryptAESResultSize(17) != 34) {
        fprintf(stderr, "size function differs\n");
        return 1;
    }
    if (sizeof job.header != ENCRYPTAPI_HEADER_SIZE || sizeof job.sourcePath != 2 * ENCRYPTAPI_PATH_UNITS) {
        fprintf(stderr, "record layout differs\n");
        return 1;
    }
    if (CheckAcpFileVer(missing) != ENCRYPTAPI_FORMAT_UNREADABLE) {
        fprintf(stderr, "version check of a missing file differs\n");
        return 1;
    }
    return 0;
}
