// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* Faults of the C interface, probed as an outside C program would:
 *
 *   c_faults <case> <key fixture folder>
 *
 *   layout       record offsets and sizes on 64-bit platforms, as documented
 *                in EncryptApi.h
 *   full-disk    every file writer against RLIMIT_FSIZE: failure code, old
 *                destination intact, no file left behind
 *   key-links    AsymGetKey with a link planted where a key file goes, and
 *                with the disk full half way: the old pair stays
 *   passphrase   key files protected by a pass phrase, under a pseudo-terminal:
 *                refused within a second, nothing asked
 *   large-key    a 4096-bit key refused by the RSA buffer functions, nothing
 *                written behind the documented 128 bytes
 *   error-queue  the OpenSSL error queue left as the caller had it
 *
 * Every case runs in a fresh folder under TMPDIR. */
#define _GNU_SOURCE
#include "EncryptApi.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/provider.h>

// Counts the CHECKs that failed in the chosen case; main turns any nonzero count into exit status
// 1. In the forked child of the pass-phrase case, increments stay in the child's own copy.
static int g_failures;
// Absolute path of the key fixture folder, resolved by realpath in main before any case calls
// chdir, so keyPath still finds the fixtures from inside a work folder.
static const char *g_keys;

// Records a failure and goes on, so one run reports every broken expectation of a case; the
// do/while(0) lets the macro stand as one statement after an unbraced if.
#define CHECK(cond, ...)                                                        \
    do {                                                                        \
        if (!(cond)) {                                                          \
            fprintf(stderr, "FAIL %s:%d: ", __FILE__, __LINE__);                \
            fprintf(stderr, __VA_ARGS__);                                       \
            fputc('\n', stderr);                                                \
            ++g_failures;                                                       \
        }                                                                       \
    } while (0)

/* ---- helpers ------------------------------------------------------------- */

static void widen(char16_t *out, size_t units, const char *text)
{
    // Copies one byte per UTF-16 unit with no UTF-8 decoding, so only ASCII text comes through
    // unchanged.
    size_t i = 0;
    // Zeroing the whole array first keeps the result terminated and the tail zero: with units 4,
    // "abcdef" becomes "abc" followed by a zero unit.
    memset(out, 0, units * sizeof *out);
    for (; text[i] && i + 1 < units; ++i)
        out[i] = (unsigned char)text[i];
}

static int writeBytes(const char *path, const void *data, size_t length)
{
    // Truncates or creates the file; returns 0 when it cannot be opened.
    FILE *f = fopen(path, "wb");
    if (!f)
        return 0;
    const int ok = fwrite(data, 1, length, f) == length;
    // fclose is checked as well because buffered bytes may only reach the file, and fail, at
    // close; 1 means every byte was written and closed.
    return fclose(f) == 0 && ok;
}

/* Reads a whole file into a fresh buffer; *length receives its size. */
static unsigned char *readBytes(const char *path, size_t *length)
{
    // NULL here is the only way the caller learns that the file could not be opened.
    FILE *f = fopen(path, "rb");
    if (!f)
        return NULL;
    unsigned char *data = NULL;
    size_t size = 0, room = 0;
    for (;;) {
        if (size == room) {
            // Room doubles from 4096 (4096, 8192, 16384, ...), so a 100 KiB file ends with 131072
            // bytes of room.
            room = room ? room * 2 : 4096;
            unsigned char *grown = realloc(data, room);
            // On a failed realloc the old buffer is still valid; the loop stops and returns the
            // bytes read so far.
            if (!grown)
                break;
            data = grown;
        }
        const size_t n = fread(data + size, 1, room - size, f);
        // A zero count ends the loop at end of file and on a read error alike; ferror is not
        // consulted.
        if (n == 0)
            break;
        size += n;
    }
    fclose(f);
    *length = size;
    // An empty file still yields a non-NULL buffer with length 0, so callers can tell an empty
    // file from a missing one.
    return data ? data : malloc(1);
}

static int sameContent(const char *path, const void *expected, size_t length)
{
    size_t size = 0;
    unsigned char *data = readBytes(path, &size);
    // A missing file counts as different; memcmp runs only when the sizes already match.
    const int same = data && size == length && memcmp(data, expected, length) == 0;
    free(data);
    return same;
}

// Counts every entry but "." and "..", hidden ones included, so a temporary file a writer leaves
// beside its destination raises the count; -1 when the folder cannot be opened.
static int entryCount(const char *folder)
{
    DIR *d = opendir(folder);
    int n = 0;
    if (!d)
        return -1;
    for (struct dirent *e; (e = readdir(d)) != NULL;) {
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0)
            ++n;
    }
    closedir(d);
    return n;
}

// The work folder of the running case, removed by main at the end; it stays empty for cases that
// make none, and then nothing is removed.
static char g_folder[512];

// mkdtemp replaces the six X's with a unique suffix and creates the folder; the chdir makes every
// relative name in the case land there. A case cannot run without it, so any failure ends the
// program with status 1.
static void freshFolder(char *folder, size_t size)
{
    const char *base = getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one.
    snprintf(folder, size, "%s/c_faults.XXXXXX", base && *base ? base : "/tmp");
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        perror("work folder");
        exit(1);
    }
    snprintf(g_folder, sizeof g_folder, "%s", folder);
}

static void setFileSizeLimit(rlim_t bytes)
{
    struct rlimit limit;
    // Only the soft limit is changed; the hard limit is kept as read, so lowering and raising back
    // to RLIM_INFINITY works while the hard limit allows it, and otherwise setrlimit fails and the
    // program exits.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        perror("setrlimit");
        exit(1);
    }
}

static void keyPath(char *out, size_t size, const char *name)
{
    // A missing fixture is counted as a failure, but the path is still filled in and the case
    // carries on.
    snprintf(out, size, "%s/%s", g_keys, name);
    CHECK(access(out, R_OK) == 0, "key fixture %s missing", out);
}

static int removeEntry(const char *path, const struct stat *st, int flag, struct FTW *ftw)
{
    (void)st;
    (void)flag;
    (void)ftw;
    // With FTW_DEPTH a folder's contents are visited before the folder, so remove() finds it
    // empty; a nonzero return stops the walk and becomes nftw's result.
    return remove(path);
}

/* ---- layout -------------------------------------------------------------- */

struct Field {
    const char *name;
    // Measured with offsetof or sizeof on this build.
    size_t actual;
    // The byte offset or size given for a 64-bit build.
    size_t documented;
};

static int caseLayout(void)
{
    if (sizeof(void *) != 8) {
        printf("not a 64-bit platform: layout not checked\n");
        // 77 is passed on by main unchanged, as the skip code of the test run.
        return 77;
    }
    // Worked example for FileCryptJob: two 512-byte path arrays put key at 1024, an 8-byte pointer
    // puts keySize at 1032, and the header at 1044 running to 1144 ends on a multiple of 8, so the
    // record has no tail padding.
    const struct Field fields[] = {
        {"BlockCryptParams.source", offsetof(BlockCryptParams, source), 0},
        {"BlockCryptParams.destination", offsetof(BlockCryptParams, destination), 8},
        {"BlockCryptParams.length", offsetof(BlockCryptParams, length), 16},
        {"BlockCryptParams.key", offsetof(BlockCryptParams, key), 24},
        {"BlockCryptParams.keySize", offsetof(BlockCryptParams, keySize), 32},
        {"BlockCryptParams.algorithm", offsetof(BlockCryptParams, algorithm), 36},
        {"sizeof BlockCryptParams", sizeof(BlockCryptParams), 40},
        {"FileCryptJob.sourcePath", offsetof(FileCryptJob, sourcePath), 0},
        {"FileCryptJob.destinationPath", offsetof(FileCryptJob, destinationPath), 512},
        {"FileCryptJob.key", offsetof(FileCryptJob, key), 1024},
        {"FileCryptJob.keySize", offsetof(FileCryptJob, keySize), 1032},
        {"FileCryptJob.algorithm", offsetof(FileCryptJob, algorithm), 1036},
        {"FileCryptJob.format", offsetof(FileCryptJob, format), 1040},
        {"FileCryptJob.header", offsetof(FileCryptJob, header), 1044},
        {"sizeof FileCryptJob", sizeof(FileCryptJob), 1144},
        {"AsymBufJob.source", offsetof(AsymBufJob, source), 0},
        {"AsymBufJob.destination", offsetof(AsymBufJob, destination), 8},
        {"AsymBufJob.keyFilePath", offsetof(AsymBufJob, keyFilePath), 16},
        {"AsymBufJob.length", offsetof(AsymBufJob, length), 528},
        {"AsymBufJob.reserved", offsetof(AsymBufJob, reserved), 532},
        {"AsymBufJob.mode", offsetof(AsymBufJob, mode), 536},
        {"AsymBufJob.keyAreas", offsetof(AsymBufJob, keyAreas), 540},
        {"AsymBufJob.keySize", offsetof(AsymBufJob, keySize), 716},
        {"sizeof AsymBufJob", sizeof(AsymBufJob), 720},
        {"AsymFileJob.plainFilePath", offsetof(AsymFileJob, plainFilePath), 0},
        {"AsymFileJob.cipherFilePath", offsetof(AsymFileJob, cipherFilePath), 512},
        {"AsymFileJob.keyFilePath", offsetof(AsymFileJob, keyFilePath), 1024},
        {"AsymFileJob.length", offsetof(AsymFileJob, length), 1536},
        {"AsymFileJob.reserved", offsetof(AsymFileJob, reserved), 1540},
        {"AsymFileJob.mode", offsetof(AsymFileJob, mode), 1544},
        {"AsymFileJob.keyAreas", offsetof(AsymFileJob, keyAreas), 1548},
        {"AsymFileJob.keySize", offsetof(AsymFileJob, keySize), 1724},
        {"sizeof AsymFileJob", sizeof(AsymFileJob), 1728},
        {"IdentifyBufJob.data", offsetof(IdentifyBufJob, data), 0},
        {"IdentifyBufJob.length", offsetof(IdentifyBufJob, length), 8},
        {"IdentifyBufJob.codeLength", offsetof(IdentifyBufJob, codeLength), 12},
        {"IdentifyBufJob.skip", offsetof(IdentifyBufJob, skip), 16},
        {"IdentifyBufJob.code", offsetof(IdentifyBufJob, code), 20},
        {"sizeof IdentifyBufJob", sizeof(IdentifyBufJob), 56},
        {"IdentifyFileJob.inputPath", offsetof(IdentifyFileJob, inputPath), 0},
        {"IdentifyFileJob.outputPath", offsetof(IdentifyFileJob, outputPath), 512},
        {"IdentifyFileJob.codeLength", offsetof(IdentifyFileJob, codeLength), 1024},
        {"IdentifyFileJob.skip", offsetof(IdentifyFileJob, skip), 1028},
        {"IdentifyFileJob.code", offsetof(IdentifyFileJob, code), 1032},
        {"sizeof IdentifyFileJob", sizeof(IdentifyFileJob), 1064},
        {"EncryptApiText.units", offsetof(EncryptApiText, units), 0},
        {"EncryptApiText.length", offsetof(EncryptApiText, length), 8},
        {"sizeof EncryptApiText", sizeof(EncryptApiText), 16},
        {"EncryptApiTextBuffer.units", offsetof(EncryptApiTextBuffer, units), 0},
        {"EncryptApiTextBuffer.capacity", offsetof(EncryptApiTextBuffer, capacity), 8},
        {"EncryptApiTextBuffer.length", offsetof(EncryptApiTextBuffer, length), 12},
        {"sizeof EncryptApiTextBuffer", sizeof(EncryptApiTextBuffer), 16},
    };
    // Every entry is checked, so all mismatches are reported in one run.
    for (size_t i = 0; i < sizeof fields / sizeof fields[0]; ++i)
        CHECK(fields[i].actual == fields[i].documented, "%s is %zu, documented %zu", fields[i].name,
              fields[i].actual, fields[i].documented);
    return 0;
}

/* ---- full disk ----------------------------------------------------------- */

enum Writer {
    // Each value names one entry point that writes a destination file; runWriter maps it to the
    // call.
    W_ENCRYPT_PATH,
    W_CS_ENCRYPT,
    W_ENCRYPT_JOB,
    W_DECRYPT_PATH,
    W_CS_DECRYPT,
    W_ASYM_ENCRYPT_FILE,
    W_ASYM_DECRYPT_FILE,
    W_IDENTIFY_FILE,
};

struct WriterCase {
    const char *name;
    enum Writer writer;
    const char *source;       /* prepared before the limit */
    // The failure codes differ between entry points (-1, 1 or 0 in the table below), so each case
    // carries its own.
    int expected;             /* documented failure code */
};

static int runWriter(enum Writer writer, const char *source, const char *destination)
{
    // One static key for every call, so a container made with it while building the sources can be
    // decrypted by the later cases.
    static const unsigned char key[16];
    char16_t s[ENCRYPTAPI_PATH_UNITS], d[ENCRYPTAPI_PATH_UNITS];
    widen(s, ENCRYPTAPI_PATH_UNITS, source);
    widen(d, ENCRYPTAPI_PATH_UNITS, destination);
    // Success is whatever each entry point returns when it is not its failure code; callers
    // compare against codes, never against a shared success value.
    switch (writer) {
    case W_ENCRYPT_PATH:
        return EncryptByFilePath(s, d);
    case W_CS_ENCRYPT:
        return CSEncryptByFile(s, d, key, 128, ENCRYPTAPI_ALG_AES);
    case W_ENCRYPT_JOB:
    case W_DECRYPT_PATH: {
        // W_ENCRYPT_JOB and W_DECRYPT_PATH share one block; decryption returns here, so only the
        // encryption job builds the record.
        if (writer == W_DECRYPT_PATH)
            return DecryptByFilePath(s, d);
        static FileCryptJob job;
        // The record is static and reused, so it is cleared on every call and no field from an
        // earlier case remains.
        memset(&job, 0, sizeof job);
        // sizeof s is the whole array, the same size as the path field, so the zero tail is copied
        // too.
        memcpy(job.sourcePath, s, sizeof s);
        memcpy(job.destinationPath, d, sizeof d);
        job.key = key;
        job.keySize = 128;
        job.algorithm = ENCRYPTAPI_ALG_AES;
        job.format = ENCRYPTAPI_FORMAT_2;
        return EncryptByFile(&job);
    }
    case W_CS_DECRYPT:
        return CSDecryptByFile(s, d, key, 128, ENCRYPTAPI_ALG_AES);
    case W_ASYM_ENCRYPT_FILE:
    case W_ASYM_DECRYPT_FILE: {
        static AsymFileJob job;
        memset(&job, 0, sizeof job);
        const int encrypt = writer == W_ASYM_ENCRYPT_FILE;
        // The two paths swap roles: when encrypting the source is the plain file and the
        // destination the cipher file; when decrypting, the other way round.
        memcpy(encrypt ? job.plainFilePath : job.cipherFilePath, s, sizeof s);
        memcpy(encrypt ? job.cipherFilePath : job.plainFilePath, d, sizeof d);
        // Relative names, so the keys are looked up in the working folder, where caseFullDisk made
        // the pair with AsymGetKey.
        widen(job.keyFilePath, ENCRYPTAPI_PATH_UNITS, encrypt ? "RsaPubkey.key" : "RsaPrikey.key");
        job.mode = encrypt ? ENCRYPTAPI_RSA_MODE_PUBLIC : ENCRYPTAPI_RSA_MODE_PRIVATE;
        // 128, the keySize that AsymGetKey reports for its pair in caseKeyLinks.
        job.keySize = 128;
        return encrypt ? AsymEncryptByFile(&job) : AsymDecryptByFile(&job);
    }
    case W_IDENTIFY_FILE: {
        static IdentifyFileJob job;
        memset(&job, 0, sizeof job);
        memcpy(job.inputPath, s, sizeof s);
        memcpy(job.outputPath, d, sizeof d);
        job.codeLength = ENCRYPTAPI_CODE_SIZE;
        return IdentifyCodeByFile(&job);
    }
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

static int caseFullDisk(void)
{
    char folder[512];
    freshFolder(folder, sizeof folder);

    /* Sources: 100 KiB of plain bytes, their container, 2 KiB for RSA and
     * its cipher file, all made while the disk still has room. */
    static unsigned char plain[100 * 1024];
    for (size_t i = 0; i < sizeof plain; ++i)
        plain[i] = (unsigned char)(i * 7 + i / 251);
    CHECK(writeBytes("plain.bin", plain, sizeof plain), "plain source");
    CHECK(writeBytes("plain-2k.bin", plain, 2048), "small plain source");
    // 1 is EncryptByFilePath's result on success here; its failure code is -1 in the table.
    CHECK(runWriter(W_ENCRYPT_PATH, "plain.bin", "sealed.dl") == 1, "container source");
    AsymBufJob keys;
    memset(&keys, 0, sizeof keys);
    // Writes the key pair into the work folder for the two RSA writers below.
    CHECK(AsymGetKey(&keys) == 0, "key pair");
    // 128 is AsymEncryptByFile's result when this 2 KiB file is encrypted with the pair.
    CHECK(runWriter(W_ASYM_ENCRYPT_FILE, "plain-2k.bin", "rsa-cipher.bin") == 128, "RSA cipher source");

    const struct WriterCase cases[] = {
        {"EncryptByFilePath", W_ENCRYPT_PATH, "plain.bin", -1},
        {"CSEncryptByFile", W_CS_ENCRYPT, "plain.bin", -1},
        {"EncryptByFile", W_ENCRYPT_JOB, "plain.bin", 1},
        {"DecryptByFilePath", W_DECRYPT_PATH, "sealed.dl", 1},
        {"CSDecryptByFile", W_CS_DECRYPT, "sealed.dl", 0},
        {"AsymEncryptByFile", W_ASYM_ENCRYPT_FILE, "plain-2k.bin", -1},
        {"AsymDecryptByFile", W_ASYM_DECRYPT_FILE, "rsa-cipher.bin", 1},
        {"IdentifyCodeByFile", W_IDENTIFY_FILE, "plain.bin", -1},
    };
    // 38 bytes with its terminating zero, which is written too and compared later.
    static const char old[] = "precious old bytes of the destination";
    // Past RLIMIT_FSIZE the kernel sends SIGXFSZ, which by default ends the process; ignored, the
    // write fails with EFBIG and the writer gets to report the failure.
    signal(SIGXFSZ, SIG_IGN);   /* a write beyond the limit fails with EFBIG */
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        CHECK(writeBytes("precious.dl", old, sizeof old), "%s: destination", cases[i].name);
        // Counted with precious.dl already present, so only an extra file left beside it changes
        // the count.
        const int before = entryCount(folder);
        // Every writer's output is longer than 48 bytes, so each one fails part way through
        // writing.
        setFileSizeLimit(48);   /* smaller than every output, larger than nothing kept */
        const int result = runWriter(cases[i].writer, cases[i].source, "precious.dl");
        // Raised at once, so the checks and the next writeBytes run without the limit.
        setFileSizeLimit(RLIM_INFINITY);
        CHECK(result == cases[i].expected, "%s: result %d, expected %d", cases[i].name, result, cases[i].expected);
        CHECK(sameContent("precious.dl", old, sizeof old), "%s: the destination lost its old bytes", cases[i].name);
        CHECK(entryCount(folder) == before, "%s: a file was left behind", cases[i].name);

        /* The same call with room succeeds and replaces the destination. */
        const int again = runWriter(cases[i].writer, cases[i].source, "precious.dl");
        // Success is judged only as not the failure code, since success codes differ by writer;
        // the new content is overwritten with the old bytes at the start of the next pass.
        CHECK(again != cases[i].expected, "%s: fails with room too (%d)", cases[i].name, again);
        CHECK(!sameContent("precious.dl", old, sizeof old), "%s: destination not replaced", cases[i].name);
        // A replacement, not an added file, keeps the count unchanged.
        CHECK(entryCount(folder) == before, "%s: a file was left behind after success", cases[i].name);
    }
    return 0;
}

/* ---- key files ----------------------------------------------------------- */

static int caseKeyLinks(void)
{
    char folder[512];
    freshFolder(folder, sizeof folder);
    static const char secret[] = "the shared file a link points at";
    CHECK(writeBytes("target.txt", secret, sizeof secret), "link target");
    // A known content and mode 0644, so a key written through the link would show as changed bytes
    // or as the private key's 0600.
    CHECK(chmod("target.txt", 0644) == 0, "target mode");

    // names[0] is the private key file, names[1] the public one.
    const char *names[] = {"RsaPrikey.key", "RsaPubkey.key"};
    for (int i = 0; i < 2; ++i) {
        // Results ignored: on the first pass neither file exists yet.
        unlink(names[0]);
        unlink(names[1]);
        // Only one of the two names is a link on each pass; the other does not exist.
        CHECK(symlink("target.txt", names[i]) == 0, "planting %s", names[i]);
        AsymBufJob job;
        memset(&job, 0, sizeof job);
        const int result = AsymGetKey(&job);
        CHECK(result == -1, "%s as a link: result %d, expected -1", names[i], result);
        CHECK(sameContent("target.txt", secret, sizeof secret), "%s as a link: its target was written", names[i]);
        struct stat st;
        CHECK(stat("target.txt", &st) == 0 && (st.st_mode & 0777) == 0644, "%s as a link: target mode changed",
              names[i]);
        // lstat looks at the link itself; still a link means it was neither followed nor replaced
        // by a new file.
        CHECK(lstat(names[i], &st) == 0 && S_ISLNK(st.st_mode), "%s: the link was replaced", names[i]);
        // The refusal comes before either key is written: the name that was not a link stays
        // absent.
        CHECK(access(names[1 - i], F_OK) != 0, "%s as a link: the other key was written", names[i]);
        // Only target.txt and the planted link may remain.
        CHECK(entryCount(folder) == 2, "%s as a link: a file was left behind", names[i]);
    }

    /* A pair in place, then the disk full half way through a new one: the
     * old pair stays, whole and matching. */
    unlink(names[0]);
    // Both names cleared, so a real pair can be made.
    unlink(names[1]);
    AsymBufJob job;
    memset(&job, 0, sizeof job);
    CHECK(AsymGetKey(&job) == 0 && job.keySize == 128, "first pair");
    size_t priLength = 0, pubLength = 0;
    unsigned char *pri = readBytes(names[0], &priLength);
    unsigned char *pub = readBytes(names[1], &pubLength);
    CHECK(pri && pub && priLength > 0 && pubLength > 0, "first pair readable");
    struct stat st;
    // The private key file must be readable by its owner alone.
    CHECK(stat(names[0], &st) == 0 && (st.st_mode & 0777) == 0600, "private key not 0600");
    // Counts target.txt and both key files.
    const int before = entryCount(folder);
    signal(SIGXFSZ, SIG_IGN);
    /* Room for the public key (about 270 bytes), not for the private one. */
    setFileSizeLimit(pubLength + 64);
    const int result = AsymGetKey(&job);
    setFileSizeLimit(RLIM_INFINITY);
    CHECK(result == -1, "pair on a full disk: result %d, expected -1", result);
    // pri is tested first because readBytes may have returned NULL.
    CHECK(pri && sameContent(names[0], pri, priLength), "the old private key changed");
    CHECK(pub && sameContent(names[1], pub, pubLength), "the old public key changed");
    CHECK(entryCount(folder) == before, "a key file was left behind");
    free(pri);
    free(pub);
    return 0;
}

/* ---- pass phrase ----------------------------------------------------------- */

/* In the child, on the pseudo-terminal: every RSA reader of a protected key.
 * Exit 0 when all refused. */
static void protectedKeysChild(void)
{
    // Both fixtures are read with the private mode by the four RSA readers.
    const char *files[] = {"passphrase-pkcs1.pem", "passphrase-pkcs8.pem"};
    // AND-ed with each expected result, so any other code turns it to 0.
    int refused = 1;
    for (int i = 0; i < 2; ++i) {
        char path[1024];
        keyPath(path, sizeof path, files[i]);
        // Sixteen bytes: fifteen characters and the terminating zero.
        static const unsigned char data[16] = "sixteen bytes!!";
        unsigned char out[ENCRYPTAPI_RSA_BLOCK_SIZE];
        AsymBufJob job;
        memset(&job, 0, sizeof job);
        job.source = data;
        job.destination = out;
        job.length = sizeof data;
        job.mode = ENCRYPTAPI_RSA_MODE_PRIVATE;
        widen(job.keyFilePath, ENCRYPTAPI_PATH_UNITS, path);
        refused &= AsymEncryptByBuf(&job) == -1;
        // Decryption reuses the same job, reading data and writing into out.
        refused &= AsymDecryptByBuf(&job) == -1;

        AsymFileJob file;
        memset(&file, 0, sizeof file);
        memcpy(file.keyFilePath, job.keyFilePath, sizeof file.keyFilePath);
        file.mode = ENCRYPTAPI_RSA_MODE_PRIVATE;
        file.keySize = 128;
        // Results unchecked; c.bin holds whatever out contains after the refused calls.
        writeBytes("p.bin", data, sizeof data);
        writeBytes("c.bin", out, sizeof out);
        widen(file.plainFilePath, ENCRYPTAPI_PATH_UNITS, "p.bin");
        widen(file.cipherFilePath, ENCRYPTAPI_PATH_UNITS, "c-out.bin");
        refused &= AsymEncryptByFile(&file) == -1;
        widen(file.cipherFilePath, ENCRYPTAPI_PATH_UNITS, "c.bin");
        widen(file.plainFilePath, ENCRYPTAPI_PATH_UNITS, "p-out.bin");
        // AsymDecryptByFile refuses with 1, matching its failure code in the full-disk table.
        refused &= AsymDecryptByFile(&file) == 1;
    }
    // _exit skips atexit handlers and the flushing of stdio buffers copied from the parent, so
    // nothing is written twice; 3 marks a code other than the expected one.
    _exit(refused ? 0 : 3);
}

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Monotonic seconds as a double, unaffected by changes to the wall clock.
    return t.tv_sec + t.tv_nsec / 1e9;
}

static int casePassphrase(void)
{
    char folder[512];
    freshFolder(folder, sizeof folder);
    char probe[1024];
    // Both fixtures are checked in the parent, where a missing one is counted; the buffer is
    // simply reused.
    keyPath(probe, sizeof probe, "passphrase-pkcs1.pem");
    keyPath(probe, sizeof probe, "passphrase-pkcs8.pem");
    int master = -1;
    // Taken before the fork, so the one-second window includes the child's start-up.
    const double start = now();
    // The child gets the pseudo-terminal as its controlling terminal and standard streams;
    // anything it prints or prompts arrives on master.
    const pid_t child = forkpty(&master, NULL, NULL, NULL);
    if (child < 0) {
        perror("forkpty");
        return 77;
    }
    // protectedKeysChild never returns; it ends the child with _exit.
    if (child == 0)
        protectedKeysChild();

    /* Everything the child shows on its terminal, for up to one second. */
    char seen[4096];
    size_t seenLength = 0;
    int status = 0;
    pid_t done = 0;
    // Polls in 20 ms steps, collects the terminal output and reaps without blocking, until the
    // child ends or one second has passed.
    while (done == 0 && now() - start < 1.0) {
        struct pollfd p = {master, POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
            // At most sizeof seen - 1 bytes are kept, leaving room for the terminator written
            // below.
            const ssize_t n = read(master, seen + seenLength, sizeof seen - 1 - seenLength);
            if (n > 0)
                seenLength += (size_t)n;
        }
        done = waitpid(child, &status, WNOHANG);
    }
    const double took = now() - start;
    // A child still running is killed and reaped, so the case neither hangs nor leaves a zombie.
    if (done == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    seen[seenLength] = '\0';
    close(master);
    CHECK(done == child, "still running after %.2f s: waiting for a pass phrase", took);
    // The exit status is judged only when the child finished by itself.
    CHECK(done != child || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
          "a protected key was not refused with the documented codes");
    // Any output at all counts, prompt or not.
    CHECK(seenLength == 0, "the terminal was asked something: \"%s\"", seen);
    return 0;
}

/* ---- large key --------------------------------------------------------------- */

static int caseLargeKey(void)
{
    // No work folder is made here, so main has nothing to remove.
    char path[1024];
    keyPath(path, sizeof path, "rsa4096-public.pem");
    // 600 bytes, more than the 512-byte block of a 4096-bit key, all filled with 0xCC so any byte
    // the call writes shows up.
    enum { Room = 600 };
    unsigned char source[512];
    memset(source, 0x5A, sizeof source);
    for (int decrypt = 0; decrypt <= 1; ++decrypt) {
        unsigned char destination[Room];
        memset(destination, 0xCC, sizeof destination);
        AsymBufJob job;
        memset(&job, 0, sizeof job);
        job.source = source;
        job.destination = destination;
        // Encryption gets 16 bytes, decryption one full 4096-bit block: 4096 / 8 = 512 bytes.
        job.length = decrypt ? 512 : 16;
        job.mode = ENCRYPTAPI_RSA_MODE_PUBLIC;
        widen(job.keyFilePath, ENCRYPTAPI_PATH_UNITS, path);
        const int result = decrypt ? AsymDecryptByBuf(&job) : AsymEncryptByBuf(&job);
        const char *name = decrypt ? "AsymDecryptByBuf" : "AsymEncryptByBuf";
        CHECK(result == -1, "%s with a 4096-bit key: result %d, expected -1", name, result);
        // Room stays the answer only if all 600 bytes still hold the fill.
        size_t firstWritten = Room;
        for (size_t i = 0; i < Room; ++i) {
            if (destination[i] != 0xCC) {
                firstWritten = i;
                break;
            }
        }
        CHECK(firstWritten == Room, "%s wrote the caller's byte %zu", name, firstWritten);
    }
    return 0;
}

/* ---- error queue --------------------------------------------------------------- */

static int caseErrorQueue(void)
{
    char folder[512];
    freshFolder(folder, sizeof folder);

    /* First of all: without the default provider no cipher can be set up. */
    OSSL_PROVIDER *none = OSSL_PROVIDER_load(NULL, "null");
    CHECK(none != NULL, "null provider");
    static const unsigned char key[16], plain[16];
    unsigned char out[16];
    BlockCryptParams params = {plain, out, 16, key, 128, ENCRYPTAPI_ALG_AES};
    // Emptied so that peeking afterwards sees only what the library left.
    ERR_clear_error();
    // 1 is EncryptByBuf's failure result; it returns 0 for a working block.
    CHECK(EncryptByBuf(&params) == 1, "cipher without a provider did not fail");
    CHECK(ERR_peek_error() == 0, "a failed cipher set-up left errors queued");
    CHECK(writeBytes("plain.bin", plain, sizeof plain), "source");
    char16_t s[ENCRYPTAPI_PATH_UNITS], d[ENCRYPTAPI_PATH_UNITS];
    widen(s, ENCRYPTAPI_PATH_UNITS, "plain.bin");
    widen(d, ENCRYPTAPI_PATH_UNITS, "sealed.dl");
    CHECK(EncryptByFilePath(s, d) == -1, "a container without random bytes or cipher was written");
    CHECK(ERR_peek_error() == 0, "a failed container run left errors queued");
    // Loaded alongside "null", bringing back the ciphers and RSA for the rest of the case.
    OSSL_PROVIDER *standard = OSSL_PROVIDER_load(NULL, "default");
    CHECK(standard != NULL, "default provider");

    /* A key file that is no key: the library's errors go, the caller's stay. */
    CHECK(writeBytes("garbage.key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", 58), "key");
    unsigned char block[ENCRYPTAPI_RSA_BLOCK_SIZE];
    AsymBufJob job;
    memset(&job, 0, sizeof job);
    job.source = plain;
    job.destination = block;
    job.length = sizeof plain;
    job.mode = ENCRYPTAPI_RSA_MODE_PUBLIC;
    widen(job.keyFilePath, ENCRYPTAPI_PATH_UNITS, "garbage.key");
    // Pushes an entry of the caller's own; mine holds its packed code for the comparison below.
    ERR_raise(ERR_LIB_USER, 42);
    const unsigned long mine = ERR_peek_last_error();
    CHECK(AsymEncryptByBuf(&job) == -1, "garbage key accepted");
    // ERR_get_error pops the oldest entry first: it must be the caller's, and after it the queue
    // must be empty.
    CHECK(ERR_get_error() == mine, "the caller's error is gone");
    CHECK(ERR_get_error() == 0, "the library left errors queued");
    // Each loaded provider is unloaded; a failed load left NULL and is skipped.
    if (standard)
        OSSL_PROVIDER_unload(standard);
    if (none)
        OSSL_PROVIDER_unload(none);
    return 0;
}

int main(int argc, char **argv)
{
    // Exit 2 for wrong usage, distinct from a failure (1) and a skip (77).
    if (argc != 3) {
        fprintf(stderr, "usage: %s <case> <key fixture folder>\n", argv[0]);
        return 2;
    }
    static char keys[PATH_MAX];
    // Resolved before any case changes the working folder, so a relative fixture path still works.
    if (!realpath(argv[2], keys)) {
        perror(argv[2]);
        return 2;
    }
    g_keys = keys;
    const char *name = argv[1];
    int result;
    if (strcmp(name, "layout") == 0)
        result = caseLayout();
    else if (strcmp(name, "full-disk") == 0)
        result = caseFullDisk();
    else if (strcmp(name, "key-links") == 0)
        result = caseKeyLinks();
    else if (strcmp(name, "passphrase") == 0)
        result = casePassphrase();
    else if (strcmp(name, "large-key") == 0)
        result = caseLargeKey();
    else if (strcmp(name, "error-queue") == 0)
        result = caseErrorQueue();
    else {
        // No work folder exists yet at this point, so returning skips nothing.
        fprintf(stderr, "unknown case %s\n", name);
        return 2;
    }
    if (g_folder[0]) {
        // Leaving the folder first so it can be removed; FTW_PHYS removes planted links themselves
        // instead of following them, and 16 caps the descriptors nftw keeps open.
        if (chdir("/") != 0 || nftw(g_folder, removeEntry, 16, FTW_DEPTH | FTW_PHYS) != 0)
            fprintf(stderr, "could not remove %s\n", g_folder);
    }
    // A skip is returned before the failure count is looked at.
    if (result == 77)
        return 77;
    if (g_failures)
        fprintf(stderr, "%s: %d failure(s)\n", name, g_failures);
    else
        printf("%s: ok\n", name);
    // Every case returns 0 when it runs through, so the exit status is 1 on any failure and 0
    // otherwise.
    return g_failures ? 1 : result;
}
