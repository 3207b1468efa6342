// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: LGPL-2.1-or-later

/*
 * EncryptApi.h - public C interface of the EncryptAPI library.
 *
 * Conventions shared by every entry point:
 *  - Integer results: 0 success, 1 general failure (null argument, file not
 *    openable or creatable, unsupported parameter), 2 container fault
 *    (DecryptByFile family only), 6 out of memory (EncryptAESByData only),
 *    -1 failure of the RSA functions, of IdentifyCodeByFile's output and of
 *    the two path wrappers that return 1 when done (EncryptByFilePath,
 *    CSEncryptByFile).  Every code is listed beside its function.
 *  - Null pointers are tested first and give the failure code without side
 *    effects.
 *  - Paths (arguments and record fields) are zero-terminated UTF-16 strings of
 *    at most ENCRYPTAPI_PATH_UNITS units including the terminator.  They are
 *    converted to UTF-8 for the file system.  A path without a terminator
 *    inside that limit, or holding an unpaired surrogate, is refused with the
 *    failure code; it is never shortened into another name.
 *  - No function keeps state between calls, none throws (C++ sees them as
 *    noexcept), none logs, none prompts or reads standard input.
 *  - OpenSSL's per-thread error queue is left as the caller had it: what the
 *    library queues during a call is removed on every path, entries queued
 *    before the call stay.  Every
 *    file opened is closed and everything allocated is freed before return,
 *    except the buffer returned by CSEncryptGetKey.
 *  - Key material (derived keys, pads copied internally, key schedules) is
 *    wiped before every return.
 *
 * Algorithm codes: 0 DES-ECB (key size 56, first 8 key bytes), 1 AES-ECB
 * (key size 128, 192 or 256), 2 no transformation.
 */
#ifndef ENCRYPTAPI_ENCRYPTAPI_H
#define ENCRYPTAPI_ENCRYPTAPI_H

#include <stdint.h>

#include "encryptapi_export.h"

#ifndef __cplusplus
#include <uchar.h>
#endif

/* The entry points never throw; C++ callers see them as noexcept. */
#ifdef __cplusplus
#define ENCRYPTAPI_NOEXCEPT noexcept
#else
#define ENCRYPTAPI_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Sizes of the fixed parts. */
#define ENCRYPTAPI_PATH_UNITS 256   /* UTF-16 units per path, terminator included */
#define ENCRYPTAPI_PAD_SIZE 271     /* random pad stored in containers */
#define ENCRYPTAPI_HEADER_SIZE 96   /* container header, format 4 */
#define ENCRYPTAPI_CODE_SIZE 32     /* SHA-256 identification code */
#define ENCRYPTAPI_KEY_AREA_SIZE 88 /* each of the two reserved RSA key areas */

/* Algorithm codes. */
#define ENCRYPTAPI_ALG_DES 0
#define ENCRYPTAPI_ALG_AES 1
#define ENCRYPTAPI_ALG_NONE 2

/* Container formats (results 2 to 4 of CheckAcpFileVer). */
#define ENCRYPTAPI_FORMAT_UNREADABLE 1 /* unreadable or shorter than 55 bytes */
#define ENCRYPTAPI_FORMAT_2 2          /* pad and payload only */
#define ENCRYPTAPI_FORMAT_3 3          /* 95-byte header, not interpreted */
#define ENCRYPTAPI_FORMAT_4 4          /* 96-byte ACP header (written) */

/* RSA modes. */
#define ENCRYPTAPI_RSA_MODE_PUBLIC 0  /* key file holds a public key */
#define ENCRYPTAPI_RSA_MODE_PRIVATE 1 /* key file holds a private key */
/* Room the RSA buffer functions may use behind a destination: one block of a
 * key of at most 1024 bits.  Larger keys are refused. */
#define ENCRYPTAPI_RSA_BLOCK_SIZE 128

/*
 * Records.  The comment beside each field gives its byte offset on 64-bit
 * platforms (LP64 and LLP64: 8-byte pointers, natural alignment, no packing),
 * followed by the size of the whole record; a C test holds the header to
 * these figures.  char16_t paths are ENCRYPTAPI_PATH_UNITS units, 512 bytes.
 */

/*
 * Block job for EncryptByBuf / DecryptByBuf.  40 bytes.
 * AES writes whole 16-byte blocks: the destination must hold
 * ceil(length / 16) * 16 bytes (a final partial block is zero-filled before
 * the cipher).  DES transforms length / 8 whole blocks and leaves a remainder
 * of 1 to 7 bytes unwritten.
 */
typedef struct BlockCryptParams {
    const unsigned char *source;  /*  0 */
    unsigned char *destination;   /*  8 */
    uint32_t length;              /* 16: source bytes; 4 padding bytes follow */
    const unsigned char *key;     /* 24 */
    int32_t keySize;              /* 32: key length in bits */
    int32_t algorithm;            /* 36: ENCRYPTAPI_ALG_* */
} BlockCryptParams;

/*
 * Container job for EncryptByFile / DecryptByFile.  1144 bytes.
 * The container key always comes from the pad stored in the file; `key` must
 * be non-null but is not read.  The file functions accept only AES with key
 * size 128 and DES with key size 56.
 *
 * `header` holds the 96-byte ACP header in file layout (little-endian):
 *   0..3 magic "ZARO"; 4, 15, 26, 37: four 11-byte range records
 *   (type, 9, offset u32, size u32, flag); 48 record 0xA1 (7 bytes, version
 *   data at 50..53); 55 record 0xA2 (20 bytes, creation time text at 57..73);
 *   75 record 0xA3 (14 bytes, attribute data at 77..87); 89 record 0xA4
 *   (7 bytes, header CRC at 91..94, flag at 95 = 0).
 */
typedef struct FileCryptJob {
    char16_t sourcePath[ENCRYPTAPI_PATH_UNITS];      /*    0 */
    char16_t destinationPath[ENCRYPTAPI_PATH_UNITS]; /*  512 */
    const unsigned char *key;                        /* 1024 */
    int32_t keySize;                                 /* 1032 */
    int32_t algorithm;                               /* 1036 */
    int32_t format;                                  /* 1040: 2, 3 or 4; 1 is read like 2 */
    unsigned char header[ENCRYPTAPI_HEADER_SIZE];    /* 1044; 4 padding bytes follow */
} FileCryptJob;

/*
 * RSA buffer job.  720 bytes.  The destination must hold one RSA block:
 * ENCRYPTAPI_RSA_BLOCK_SIZE (128) bytes, which is all the buffer functions
 * ever write.
 */
typedef struct AsymBufJob {
    const unsigned char *source;                         /*   0 */
    unsigned char *destination;                          /*   8 */
    char16_t keyFilePath[ENCRYPTAPI_PATH_UNITS];         /*  16 */
    int32_t length;                                      /* 528: source bytes */
    int32_t reserved;                                    /* 532: must be 0 */
    int32_t mode;                                        /* 536: ENCRYPTAPI_RSA_MODE_* */
    unsigned char keyAreas[2][ENCRYPTAPI_KEY_AREA_SIZE]; /* 540: reserved, untouched */
    int32_t keySize;                                     /* 716: out of AsymGetKey: modulus bytes */
} AsymBufJob;

/* RSA file job (both file functions use this one layout).  1728 bytes. */
typedef struct AsymFileJob {
    char16_t plainFilePath[ENCRYPTAPI_PATH_UNITS];       /*    0 */
    char16_t cipherFilePath[ENCRYPTAPI_PATH_UNITS];      /*  512 */
    char16_t keyFilePath[ENCRYPTAPI_PATH_UNITS];         /* 1024 */
    int32_t length;                                      /* 1536: not used */
    int32_t reserved;                                    /* 1540: must be 0 */
    int32_t mode;                                        /* 1544 */
    unsigned char keyAreas[2][ENCRYPTAPI_KEY_AREA_SIZE]; /* 1548 */
    int32_t keySize;                                     /* 1724: modulus bytes (128 for generated keys) */
} AsymFileJob;

/* 56 bytes. */
typedef struct IdentifyBufJob {
    const unsigned char *data;              /*  0 */
    int32_t length;                         /*  8 */
    int32_t codeLength;                     /* 12: 32 computes the code; other values leave it */
    int32_t skip;                           /* 16: must be 0 */
    unsigned char code[ENCRYPTAPI_CODE_SIZE]; /* 20; 4 padding bytes follow */
} IdentifyBufJob;

/* 1064 bytes. */
typedef struct IdentifyFileJob {
    char16_t inputPath[ENCRYPTAPI_PATH_UNITS];  /*    0 */
    char16_t outputPath[ENCRYPTAPI_PATH_UNITS]; /*  512 */
    int32_t codeLength;                         /* 1024: 32 computes the code when skip is 0 */
    int32_t skip;                               /* 1028: non-zero: write `code` as the caller set it */
    unsigned char code[ENCRYPTAPI_CODE_SIZE];   /* 1032 */
} IdentifyFileJob;

/* Counted UTF-16 text passed by value into the string functions.  16 bytes. */
typedef struct EncryptApiText {
    const char16_t *units;     /* 0 */
    uint32_t length;           /* 8: units, no terminator counted; 4 padding bytes follow */
} EncryptApiText;

/*
 * Caller-owned UTF-16 buffer filled by the string functions.  16 bytes.
 * On success `length` units followed by a zero unit are stored, so `capacity`
 * must count the terminator.  When the capacity is too small the result is 1
 * and `length` holds the number of units needed (terminator not counted).
 * EncryptString never needs more than plain length + 24 units; DecryptString
 * never more than cipher length + 1.
 */
typedef struct EncryptApiTextBuffer {
    char16_t *units;           /*  0 */
    uint32_t capacity;         /*  8 */
    uint32_t length;           /* 12 */
} EncryptApiTextBuffer;

/*
 * Files written.  Every function that writes a file (the container writers
 * and readers, the RSA file functions, AsymGetKey, IdentifyCodeByFile) writes
 * it under a temporary name in the destination's folder, syncs it, renames it
 * over the destination and syncs the folder.  On any failure the destination
 * keeps its old bytes (or stays absent) and no temporary file remains.  Plain
 * text and private keys are created 0600; other files get 0666 less the umask,
 * or the permissions of the file they replace.  A symbolic link at the
 * destination is replaced itself; its target is never written.  Only a
 * regular file is replaced: a folder, device, FIFO or socket at the
 * destination fails the function with its failure code and is left as it
 * is.  A link among the folders of the destination's path is followed only
 * where the kernel's rule for links in sticky world-writable folders
 * (fs.protected_symlinks) would follow it, whether that rule is on or not:
 * another user's link there, unless it is the folder owner's, fails the
 * function.
 */

/* ---- Block layer --------------------------------------------------------- */

/* 0 done; 1 null pointer, unsupported key size or algorithm (nothing written),
 * or a cipher set-up failure.  Algorithm 2 returns 0 and writes nothing. */
ENCRYPTAPI_EXPORT int32_t EncryptByBuf(const BlockCryptParams *params) ENCRYPTAPI_NOEXCEPT;
ENCRYPTAPI_EXPORT int32_t DecryptByBuf(const BlockCryptParams *params) ENCRYPTAPI_NOEXCEPT;

/* ---- File container ------------------------------------------------------ */

/* 1 unreadable or shorter than 55 bytes; 2 no "ZARO" magic; 3 format 3;
 * 4 format 4.  `path` is read like a FileCryptJob's source path. */
ENCRYPTAPI_EXPORT int32_t CheckAcpFileVer(const char16_t *path) ENCRYPTAPI_NOEXCEPT;

/* Writes `job->destinationPath` as a container of `job->format` (2 writes pad
 * and payload only; any other value the 96-byte header prepared in
 * `job->header`, completed with ranges and CRC).
 * 0 done.
 * 1 null job or key, unsupported cipher, path refused, source not readable,
 *   source and destination the same file, pad generation failure, or the
 *   destination could not be written in full (disk full, no permission): the
 *   old destination is left as it was. */
ENCRYPTAPI_EXPORT int32_t EncryptByFile(FileCryptJob *job) ENCRYPTAPI_NOEXCEPT;

/* Reads `job->sourcePath` (format from `job->format`) into
 * `job->destinationPath`, created readable by its owner only.
 * 0 done; an empty payload, a zero-size range or a short pad also give 0,
 *   with an empty destination.
 * 1 null job or key, unsupported cipher, path refused, a file not openable or
 *   creatable, read or write error (disk full), source and destination the
 *   same file.
 * 2 header short, malformed or with a wrong CRC, or a payload that is not
 *   16k+2 bytes or whose trailer is not "00".."15".
 * After a failure the destination keeps its old bytes (or stays absent). */
ENCRYPTAPI_EXPORT int32_t DecryptByFile(FileCryptJob *job) ENCRYPTAPI_NOEXCEPT;

/* Format-4 container, AES-128, fresh pad.
 * 1 done (the value this function has always returned).
 * -1 not written: any failure of EncryptByFile, or a path longer than the
 *    record field.  The old destination is left as it was. */
ENCRYPTAPI_EXPORT int32_t EncryptByFilePath(const char16_t *source, const char16_t *destination) ENCRYPTAPI_NOEXCEPT;
/* Format from CheckAcpFileVer, AES-128.  The result of DecryptByFile
 * (0 done, 1, 2); 1 also for a path longer than the record field. */
ENCRYPTAPI_EXPORT int32_t DecryptByFilePath(const char16_t *source, const char16_t *destination) ENCRYPTAPI_NOEXCEPT;

/* Like EncryptByFilePath with the caller's key pointer (not read), key size
 * and algorithm.
 * 1 done.
 * -1 not written (also for a cipher the container cannot use); the old
 *    destination is left as it was. */
ENCRYPTAPI_EXPORT int32_t CSEncryptByFile(const char16_t *source, const char16_t *destination,
                                          const unsigned char *key, int32_t keySize,
                                          int32_t algorithm) ENCRYPTAPI_NOEXCEPT;
/* 0 on failure (any non-zero result of DecryptByFile; the destination keeps
 * its old bytes); otherwise the last byte of the 0xA3 attribute data (4 for
 * files of this library, 1 for formats 2 and 3). */
ENCRYPTAPI_EXPORT int32_t CSDecryptByFile(const char16_t *source, const char16_t *destination,
                                          const unsigned char *key, int32_t keySize,
                                          int32_t algorithm) ENCRYPTAPI_NOEXCEPT;

/* ---- Buffer and string encryption ------------------------------------------ */

/* 0 for 0 (and for lengths whose result would not fit 32 bits);
 * otherwise 16 * ceil(length / 16) + 2. */
ENCRYPTAPI_EXPORT uint32_t getEncryptAESResultSize(uint32_t plainLength) ENCRYPTAPI_NOEXCEPT;
/* 0 for a null payload, N = 0, a payload that is not 16k+2 bytes (k >= 1) or
 * a trailer other than "00".."15"; otherwise N - t - 2. */
ENCRYPTAPI_EXPORT uint32_t getDecryptAESResultSize(const unsigned char *cipher,
                                                   uint32_t cipherLength) ENCRYPTAPI_NOEXCEPT;
/* Writes getEncryptAESResultSize(plainLength) bytes: AES-128 units with the
 * key derived from the 271-byte pad, then the two-digit count of zero bytes
 * added.  0 done; 1 null pointer, length 0 or a cipher set-up failure;
 * 6 out of memory. */
ENCRYPTAPI_EXPORT int32_t EncryptAESByData(const unsigned char *plain, uint32_t plainLength,
                                           unsigned char *cipher, const unsigned char *pad) ENCRYPTAPI_NOEXCEPT;
/* Writes getDecryptAESResultSize(cipher, cipherLength) bytes.  0 done; 1 null
 * pointer, N <= 17, N mod 16 != 2, a trailer other than "00".."15", or an
 * internal failure (nothing is written then). */
ENCRYPTAPI_EXPORT int32_t DecryptAESByData(const unsigned char *cipher, uint32_t cipherLength,
                                           unsigned char *plain, const unsigned char *pad) ENCRYPTAPI_NOEXCEPT;

/* AES-128 with the library's string key over the frame "%04d" (byte length)
 * + text; the result is the cipher bytes read as UTF-16 up to the first zero
 * unit.  0 done; 1 failure (null/undersized buffer, text too long). */
ENCRYPTAPI_EXPORT int32_t EncryptString(EncryptApiText plain, EncryptApiTextBuffer *cipher) ENCRYPTAPI_NOEXCEPT;
/* Inverse of EncryptString for cipher texts without a cut zero unit.
 * 0 done; 1 empty or null input, a frame whose first four units are not
 * digits, undersized buffer. */
ENCRYPTAPI_EXPORT int32_t DecryptString(EncryptApiText cipher, EncryptApiTextBuffer *plain) ENCRYPTAPI_NOEXCEPT;

/* ---- RSA ----------------------------------------------------------------- */
/* Key files are read with a pass phrase callback that refuses: a key file
 * protected by a pass phrase fails at once with the function's failure code
 * (-1, or 1 for AsymDecryptByFile); the library never prompts on a terminal
 * and never reads standard input. */

/* 1024-bit key pair, exponent 65537, written to "./RsaPrikey.key" (PKCS#1
 * PEM, mode 0600) and "./RsaPubkey.key" ("PUBLIC KEY" PEM) in the current
 * directory; job->keySize receives the modulus size in bytes.  Both keys are
 * written in full before either replaces an old key file.
 * 0 done.
 * 1 null job or reserved != 0 (no files written).
 * -1 generation or check failure; a symbolic link (or anything but a plain
 *    file) at either key file name, which is left as it is; a key file not
 *    written in full.  The old pair, if any, stays in place and matching. */
ENCRYPTAPI_EXPORT int32_t AsymGetKey(AsymBufJob *job) ENCRYPTAPI_NOEXCEPT;
/* PKCS#1 v1.5; mode 0 public-key encryption, mode 1 private-key encryption.
 * Bytes written (the modulus size, at most 128), or -1: null job, source or
 * destination, reserved != 0, bad mode, key file unreadable, not a key of the
 * mode's kind or protected by a pass phrase, a modulus above 1024 bits
 * (refused before anything is written), data too long for one block. */
ENCRYPTAPI_EXPORT int32_t AsymEncryptByBuf(AsymBufJob *job) ENCRYPTAPI_NOEXCEPT;
/* Mode 0 public-key decryption, mode 1 private-key decryption.
 * Plain bytes obtained (at most 117), or -1 for the failures listed at
 * AsymEncryptByBuf and for a block that does not decrypt. */
ENCRYPTAPI_EXPORT int32_t AsymDecryptByBuf(AsymBufJob *job) ENCRYPTAPI_NOEXCEPT;
/* Plain file in 16-byte pieces, one RSA block each.  Bytes of the last block
 * written (0 for an empty plain file), or -1: null job, a file not openable,
 * a piece that does not encrypt, the cipher file not written in full (the
 * old cipher file is left as it was). */
ENCRYPTAPI_EXPORT int32_t AsymEncryptByFile(AsymFileJob *job) ENCRYPTAPI_NOEXCEPT;
/* Cipher file in 128-byte blocks.  0 done; 1 null job, a file not openable, a
 * block that does not decrypt, the plain file not written in full (the old
 * plain file is left as it was). */
ENCRYPTAPI_EXPORT int32_t AsymDecryptByFile(AsymFileJob *job) ENCRYPTAPI_NOEXCEPT;

/* ---- Digest codes and key files ------------------------------------------ */

/* SHA-256 of `length` bytes into `code` when codeLength is 32.
 * 0 done; 1 null record, null data, negative length or skip != 0. */
ENCRYPTAPI_EXPORT int32_t IdentifyCodeByBuf(IdentifyBufJob *job) ENCRYPTAPI_NOEXCEPT;
/* Writes the code as 64 upper-case hex characters (no line end) to the
 * output file; computed from the input file when skip is 0 and codeLength is
 * 32.  0 done; 1 null record, path refused, input file not readable;
 * -1 output file not creatable or not written in full (the old output file
 * is left as it was). */
ENCRYPTAPI_EXPORT int32_t IdentifyCodeByFile(IdentifyFileJob *job) ENCRYPTAPI_NOEXCEPT;
/* Clears `length` bytes of `buffer` and reads up to `length` bytes of the
 * file into it.  0 when exactly `length` bytes were read; 1 otherwise (null
 * path or buffer, negative length, file not openable, short file). */
ENCRYPTAPI_EXPORT int32_t EncryptGetKey(const char16_t *keyFilePath, unsigned char *buffer,
                                        int32_t length) ENCRYPTAPI_NOEXCEPT;
/* Newly allocated buffer with the file's first `length` bytes (release it
 * with free()), or null (null path, length <= 0, file not openable, short
 * file, no memory). */
ENCRYPTAPI_EXPORT unsigned char *CSEncryptGetKey(const char16_t *keyFilePath, int32_t length) ENCRYPTAPI_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* ENCRYPTAPI_ENCRYPTAPI_H */
