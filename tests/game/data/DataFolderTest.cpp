// The data folder's name check (names come from downloaded lists), its whole-file writes, and
// links inside it, which are never followed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/DataFolder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own. The process id in its name keeps test programs running at
// the same time apart, and the folder is removed both before and after a test.
class DataFolderNames : public ::testing::Test {
protected:
    DataFolderNames() : root(fs::path(::testing::TempDir()) / ("yb-folder-" + std::to_string(::getpid()))), folder(root) {
        // Runs after folder has been constructed, so the directory does not exist when a test
        // starts and the first write has to create it.
        fs::remove_all(root);
    }
    ~DataFolderNames() override { fs::remove_all(root); }
    // Must stay declared before folder: members are initialised in the order of declaration, and
    // folder is built from root.
    fs::path root;
    eng::DataFolder folder;
};

TEST_F(DataFolderNames, NamesThatWouldLeaveTheFolderAreRefused) {
    // The name a..b.txt is allowed because the two dots are only part of a name and do not form a
    // path step of their own.
    for (const char* name : {"GameMeta.xml", "MissionsMeta/MissionsDownloaded.txt", "a..b.txt"})
        EXPECT_TRUE(folder.isAllowed(name)) << name;
    for (const char* name : {"", "../GameMeta.xml", "MissionsMeta/../../x", "/etc/passwd", "./x", "dir/", ".."})
        EXPECT_FALSE(folder.isAllowed(name)) << name;
    // write must apply the name check itself, without relying on the caller to ask isAllowed
    // first. The next line looks where the file would have landed.
    EXPECT_FALSE(folder.write("../escape.txt", "x"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.txt"));
    EXPECT_FALSE(eng::DataFolder("").isAllowed("GameMeta.xml"));  // no data folder: nothing is written
}

TEST_F(DataFolderNames, WritesWholeFilesIntoSubFolders) {
    EXPECT_FALSE(folder.exists("MissionsMeta/copy.txt"));
    // A file that does not exist reads as no value, which a caller can tell from a text.
    EXPECT_FALSE(folder.read("MissionsMeta/copy.txt"));
    ASSERT_TRUE(folder.write("MissionsMeta/copy.txt", "first"));
    ASSERT_TRUE(folder.write("MissionsMeta/copy.txt", "second"));
    EXPECT_TRUE(folder.exists("MissionsMeta/copy.txt"));
    EXPECT_EQ(folder.read("MissionsMeta/copy.txt"), "second");
    // The temporary file beside the target must be gone once a write has finished.
    EXPECT_FALSE(fs::exists(root / "MissionsMeta" / "copy.txt.part"));
}

// A link planted inside the folder (as a sub-folder, as the file, or as the temporary file)
// must not carry a write, or a read, outside it.
TEST_F(DataFolderNames, LinksInsideTheFolderAreNotFollowed) {
    // Lies next to root and not in it, so the fixture does not remove it; the test clears it at
    // the start and the end.
    const fs::path outside = root.parent_path() / ("yb-outside-" + std::to_string(::getpid()));
    fs::remove_all(outside);
    fs::create_directories(outside);
    std::ofstream(outside / "victim.txt") << "keep";
    // A real directory, so that in the later cases only the last part of the path is a link.
    fs::create_directories(root / "Files");

    fs::create_directory_symlink(outside, root / "MissionsMeta");
    std::string why;
    EXPECT_FALSE(folder.write("MissionsMeta/victim.txt", "overwritten", &why));
    EXPECT_NE(why.find("'MissionsMeta' is a symbolic link"), std::string::npos) << why;
    // The file does exist behind the link, so a lookup that followed it would answer true.
    EXPECT_FALSE(folder.exists("MissionsMeta/victim.txt"));
    EXPECT_FALSE(folder.read("MissionsMeta/victim.txt"));

    fs::create_symlink(outside / "victim.txt", root / "Files" / "copy.txt");
    EXPECT_FALSE(folder.write("Files/copy.txt", "overwritten", &why));
    EXPECT_NE(why.find("'Files/copy.txt' is a symbolic link"), std::string::npos) << why;
    EXPECT_FALSE(folder.read("Files/copy.txt"));

    // A link at the temporary name does not make the write fail. It must not be written through,
    // though, which would create planted.txt outside.
    fs::create_symlink(outside / "planted.txt", root / "Files" / "other.txt.part");
    EXPECT_TRUE(folder.write("Files/other.txt", "inside", &why)) << why;
    EXPECT_EQ(folder.read("Files/other.txt"), "inside");
    EXPECT_FALSE(fs::exists(outside / "planted.txt"));

    std::ifstream victim(outside / "victim.txt");
    std::string kept;
    victim >> kept;
    EXPECT_EQ(kept, "keep");
    fs::remove_all(outside);
}

}  // namespace
