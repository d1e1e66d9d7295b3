// The data folder's name check (names come from downloaded lists) and its whole-file writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/DataFolder.h"

namespace {

namespace fs = std::filesystem;

class DataFolderNames : public ::testing::Test {
protected:
    DataFolderNames() : root(fs::path(::testing::TempDir()) / ("yb-folder-" + std::to_string(::getpid()))), folder(root) {
        fs::remove_all(root);
    }
    ~DataFolderNames() override { fs::remove_all(root); }
    fs::path root;
    eng::DataFolder folder;
};

TEST_F(DataFolderNames, NamesThatWouldLeaveTheFolderAreRefused) {
    for (const char* name : {"GameMeta.xml", "MissionsMeta/MissionsDownloaded.txt", "a..b.txt"})
        EXPECT_TRUE(folder.isAllowed(name)) << name;
    for (const char* name : {"", "../GameMeta.xml", "MissionsMeta/../../x", "/etc/passwd", "./x", "dir/", ".."})
        EXPECT_FALSE(folder.isAllowed(name)) << name;
    EXPECT_FALSE(folder.write("../escape.txt", "x"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
    EXPECT_FALSE(eng::DataFolder("").isAllowed("GameMeta.xml"));  // no data folder: nothing is written
}

TEST_F(DataFolderNames, WritesWholeFilesIntoSubFolders) {
    EXPECT_FALSE(folder.exists("MissionsMeta/copy.txt"));
    EXPECT_FALSE(folder.read("MissionsMeta/copy.txt"));
    ASSERT_TRUE(folder.write("MissionsMeta/copy.txt", "first"));
    ASSERT_TRUE(folder.write("MissionsMeta/copy.txt", "second"));
    EXPECT_TRUE(folder.exists("MissionsMeta/copy.txt"));
    EXPECT_EQ(folder.read("MissionsMeta/copy.txt"), "second");
    EXPECT_FALSE(fs::exists(root / "MissionsMeta" / "copy.txt.part"));
}

}  // namespace
