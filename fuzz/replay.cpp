// Stands in for libFuzzer: tries each file of a folder once.

#include "fuzz/target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(argv[1]), {});
    for (const std::filesystem::path& file : files) {
        std::cout << file.string() << '\n' << std::flush; // names the input that a crash stops at
        std::ifstream stream(file, std::ios::binary);
        kyt::fuzz::tryInput(std::string(std::istreambuf_iterator<char>(stream), {}));
    }
    return files.empty() || testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
