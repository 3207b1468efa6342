// SPDX-FileCopyrightText: The RV480DL utility authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Throughput of the container writer/reader and of IdentifyCodeByFile,
// against the openssl command on the same data in the same run.
//
//   bench_encryptapi [folder] [MiB] [runs]
//
// Defaults: a fresh folder under /dev/shm, 256 MiB, best of 3 runs.  Each
// figure is the best wall-clock time of its runs; the ratios compare the
// library with "openssl enc -aes-128-ecb -nopad" (encrypt for the writer,
// decrypt for the reader) and with "openssl dgst -sha256".

#include "EncryptApi.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// Generates a pseudo-random plain file, then times the library's container writer, container
// reader and file digest against the openssl command on the same files, keeping the best
// wall-clock time of each. The openssl runs go through posix_spawnp with this process's
// environment. The writer must run before the reader, and openssl encryption before decryption,
// because each reader takes the previous step's output. Before reporting, it checks that the
// read-back equals the input and that the library's code equals openssl's SHA-256. Any failed step
// skips the report, and every data file is unlinked at the end.
extern char **environ;

namespace {

std::u16string widen(const std::string &s)
{
    // Maps each char to one UTF-16 unit unchanged, which matches UTF-16 only for ASCII paths.
    return std::u16string(s.begin(), s.end());
}

double seconds(const std::function<bool()> &work, int runs)
{
    // Keeps the minimum over the runs; a failing run returns -1 at once, which main tests with >
    // 0.
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (!work())
            return -1;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

bool run(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output is discarded; its standard error still reaches the terminal.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp searches PATH for argv[0], and a non-zero result means nothing was started.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    // Only a normal exit with status 0 counts, so "cmp -s" succeeds only for identical files.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool writeData(const std::string &path, size_t mib)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // One MiB buffer of 131072 64-bit words, refilled for each MiB from xorshift state carried
    // across chunks, so the data is the same in every run of the program.
    std::vector<uint64_t> chunk((1u << 20) / sizeof(uint64_t));
    uint64_t x = 0x9E3779B97F4A7C15ull;
    for (size_t m = 0; m < mib; ++m) {
        for (uint64_t &v : chunk) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            v = x;
        }
        if (std::fwrite(chunk.data(), 1, 1u << 20, f) != (1u << 20)) {
            std::fclose(f);
            return false;
        }
    }
    return std::fclose(f) == 0;
}

bool sameContent(const std::string &a, const std::string &b)
{
    return run({"cmp", "-s", a, b});
}

std::string readText(const std::string &path)
{
    std::string text;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        text.append(buffer, n);
    std::fclose(f);
    return text;
}

void report(const char *what, double ours, const char *reference, double theirs, double target)
{
    // For example, 1.2 s against 1.0 s gives a ratio of 1.20, which meets a target of 1.5.
    const double ratio = ours / theirs;
    std::printf("%-22s %8.3f s   %-28s %8.3f s   ratio %5.2f  (target <= %.1f: %s)\n", what, ours, reference,
                theirs, ratio, target, ratio <= target ? "met" : "NOT met");
}

} // namespace

int main(int argc, char *argv[])
{
    std::string folder = argc > 1 ? argv[1] : "/dev/shm/encryptapi-bench-" + std::to_string(getpid());
    const size_t mib = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 256;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    // An existing folder is accepted, so a folder named on the command line may be reused.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        std::perror(folder.c_str());
        return 1;
    }
    const std::string plain = folder + "/plain.bin";
    const std::string sealed = folder + "/sealed.dl";
    const std::string back = folder + "/back.bin";
    const std::string reference = folder + "/reference.bin";
    const std::string referenceBack = folder + "/reference-back.bin";
    const std::string code = folder + "/code.txt";
    const std::string referenceCode = folder + "/reference-code.txt";
    const std::string key = "000102030405060708090a0b0c0d0e0f";

    std::printf("data: %zu MiB in %s, best of %d runs\n", mib, folder.c_str(), runs);
    if (!writeData(plain, mib)) {
        std::fprintf(stderr, "cannot write %s\n", plain.c_str());
        return 1;
    }
    const std::u16string p = widen(plain), s = widen(sealed), b = widen(back), c = widen(code);

    // Success is judged by the sealed file existing, not by the function's result.
    const double write = seconds([&] { EncryptByFilePath(p.c_str(), s.c_str()); return access(sealed.c_str(), F_OK) == 0; }, runs);
    // -nopad works here because the data is whole MiB, always a multiple of the 16-byte AES block.
    const double enc = seconds([&] {
        return run({"openssl", "enc", "-aes-128-ecb", "-nopad", "-K", key, "-in", plain, "-out", reference});
    }, runs);
    const double read = seconds([&] { return DecryptByFilePath(s.c_str(), b.c_str()) == 0; }, runs);
    const double dec = seconds([&] {
        return run({"openssl", "enc", "-d", "-aes-128-ecb", "-nopad", "-K", key, "-in", reference, "-out", referenceBack});
    }, runs);
    // Value-initialised, so the units after each copied path are zero and terminate it.
    IdentifyFileJob job {};
    std::copy(p.begin(), p.end(), job.inputPath);
    std::copy(c.begin(), c.end(), job.outputPath);
    // With skip left at 0, a codeLength of 32 makes the library compute the code from the input
    // file.
    job.codeLength = ENCRYPTAPI_CODE_SIZE;
    const double digest = seconds([&] { return IdentifyCodeByFile(&job) == 0; }, runs);
    const double dgst = seconds([&] {
        return run({"openssl", "dgst", "-sha256", "-r", "-out", referenceCode, plain});
    }, runs);

    bool ok = write > 0 && enc > 0 && read > 0 && dec > 0 && digest > 0 && dgst > 0;
    if (ok && !sameContent(plain, back)) {
        std::fprintf(stderr, "read-back differs from the input\n");
        ok = false;
    }
    if (ok) {
        std::string ours = readText(code);
        // "dgst -r" writes the hex digest first, so its first 64 characters are the code; they are
        // upper-cased to match the library's upper-case output.
        std::string theirs = readText(referenceCode).substr(0, 64);
        std::transform(theirs.begin(), theirs.end(), theirs.begin(), ::toupper);
        if (ours != theirs) {
            std::fprintf(stderr, "digest differs from openssl's: %s vs %s\n", ours.c_str(), theirs.c_str());
            ok = false;
        }
    }
    if (ok) {
        report("container write", write, "openssl enc -aes-128-ecb", enc, 1.5);
        report("container read", read, "openssl enc -d -aes-128-ecb", dec, 1.5);
        report("IdentifyCodeByFile", digest, "openssl dgst -sha256", dgst, 1.1);
        // The library streams: its peak memory does not grow with the data.
        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        // On Linux ru_maxrss is in KiB.
        std::printf("peak resident memory of this process: %ld KiB (data: %zu MiB)\n", usage.ru_maxrss, mib);
    } else {
        std::fprintf(stderr, "a step failed (is the openssl command installed?)\n");
    }
    for (const std::string &f : {plain, sealed, back, reference, referenceBack, code, referenceCode})
        unlink(f.c_str());
    // Only the default folder, made by this run, is removed; a folder given as an argument stays.
    if (argc <= 1)
        rmdir(folder.c_str());
    return ok ? 0 : 1;
}
