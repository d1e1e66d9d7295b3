// The whole-file reader under the content tables, resources and the data folder: the bytes of
// a plain file, larger than one read and with zero bytes in it; nothing for what is not one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/PlainFile.h"

namespace {

namespace fs = std::filesystem;

TEST(PlainFile, ReadsPlainFilesWholeAndRefusesOthers) {
    const fs::path root = fs::path(::testing::TempDir()) / ("yb-plain-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "folder");
    std::string big(300 * 1024, 'x');
    big[7] = '\0';
    big.back() = 'z';
    std::ofstream(root / "big.bin", std::ios::binary) << big;
    std::ofstream(root / "empty.txt");
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);

    EXPECT_EQ(eng::readPlainFile(root / "big.bin"), big);
    EXPECT_EQ(eng::readPlainFile(root / "empty.txt"), "");
    // None of these is read, and the pipe without a writer does not hold the reader up.
    for (const char* other : {"missing.txt", "folder", "pipe"}) EXPECT_FALSE(eng::readPlainFile(root / other)) << other;
    EXPECT_FALSE(eng::readPlainFile(-1));
    fs::remove_all(root);
}

}  // namespace
