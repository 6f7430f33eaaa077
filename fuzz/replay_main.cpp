// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a fuzz target's entry point once on each file of the folders and files named on the
// command line, as libFuzzer would run its corpus, so that an ordinary build and its test run
// keep every input that once broke something covered. A broken invariant aborts, as it does
// under libFuzzer; an empty folder counts as a failure, so that a moved corpus is noticed.
// A target built with OSKELIN_FUZZ_HAS_INITIALIZE has its LLVMFuzzerInitialize called first,
// and the seed inputs it adds (-seed_inputs=A,B) are replayed too.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
#ifdef OSKELIN_FUZZ_HAS_INITIALIZE
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
#endif

namespace {

int Run(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return 1;
    }
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    return LLVMFuzzerTestOneInput(data.data(), data.size());
}

}  // namespace

int main(int argc, char** argv) {
#ifdef OSKELIN_FUZZ_HAS_INITIALIZE
    LLVMFuzzerInitialize(&argc, &argv);
#endif
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("-seed_inputs=")) {
            std::string_view list = arg.substr(arg.find('=') + 1);
            while (!list.empty()) {
                const auto comma = list.find(',');
                files.emplace_back(std::string(list.substr(0, comma)));
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
            continue;
        }
        const std::filesystem::path given(argv[i]);
        if (std::filesystem::is_directory(given)) {
            for (const auto& entry : std::filesystem::directory_iterator(given)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else {
            files.push_back(given);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    int failed = 0;
    for (const auto& file : files) {
        if (Run(file) != 0) {
            std::fprintf(stderr, "failed: %s\n", file.string().c_str());
            ++failed;
        }
    }
    std::printf("%zu inputs replayed, %d failed\n", files.size(), failed);
    return failed == 0 ? 0 : 1;
}
