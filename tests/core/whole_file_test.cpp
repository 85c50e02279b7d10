/*
 * Tests that WriteWholeFile gives a new file the permissions the process umask allows, keeps the
 * mode of a file it replaces, and leaves nothing else in the folder. SetUp gives each test its own
 * empty folder and sets the umask to 022, and TearDown restores the old umask and deletes the
 * folder. The threaded test checks that concurrent writes never leave a group- or other-writable
 * file, whether it was written through WriteWholeFile or opened by another thread at the same
 * time.
 */
#include "whole_file.h"

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zantrel {
namespace {

namespace fs = std::filesystem;

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs and tests from sharing a folder.
        folder_ = fs::temp_directory_path() / ("zantrel-whole-file-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything a crashed earlier run with the same name left behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // With 022, a file created with 0666 gets 0644, which is what the first test expects.
        oldMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(oldMask_);
        fs::remove_all(folder_);
    }
    static mode_t Mode(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        // Keeps the permission bits and the setuid, setgid and sticky bits, and drops the
        // file-type bits.
        return status.st_mode & 07777;
    }
    fs::path folder_;
    mode_t oldMask_ = 0;
};

TEST_F(WholeFile, ANewFileGetsWhatTheUmaskLeavesAndAReplacedOneKeepsItsMode) {
    const fs::path fresh = folder_ / "new.txt", kept = folder_ / "kept.txt";
    WriteWholeFile(fresh, "a");
    EXPECT_EQ(Mode(fresh), 0644);
    WriteWholeFile(kept, "a");
    ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
    WriteWholeFile(kept, "b");
    // The second write keeps the 0600 mode instead of taking 0644 from the umask again.
    EXPECT_EQ(Mode(kept), 0600);
    // Exactly the two target files are left, so no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// Files are written from several threads at once (a batch's workers): no
// file, whether written here or created by another thread meanwhile, may get
// a mode the umask forbids.
TEST_F(WholeFile, WritingFromManyThreadsNeverLoosensTheUmask) {
    constexpr int kWrites = 1000;
    std::atomic<bool> writing{true};
    std::atomic<int> loose{0};
    std::thread creator([&] {
        for (int i = 0; writing; ++i) {
            const fs::path path = folder_ / ("other-" + std::to_string(i % 64));
            // O_EXCL and mode 0666 make this file's mode depend only on the process-wide umask at
            // the moment of the open. A looser umask at that instant shows up as a 0022 bit.
            const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            // The name may still be taken or the open may fail, so that pass is skipped.
            if (file < 0) continue;
            struct stat status {};
            if (::fstat(file, &status) == 0 && (status.st_mode & 0022) != 0) ++loose;
            ::close(file);
            ::unlink(path.c_str());
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < 2; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < kWrites; ++i) {
                const fs::path path = folder_ / ("w" + std::to_string(t) + "-" + std::to_string(i % 16));
                // Removing the file first makes each write create a new file instead of keeping an
                // earlier file's mode.
                fs::remove(path);
                WriteWholeFile(path, "x");
                if ((Mode(path) & 0022) != 0) ++loose;
            }
        });
    for (std::thread& writer : writers) writer.join();
    // The creator keeps probing until both writers are done.
    writing = false;
    creator.join();
    EXPECT_EQ(loose.load(), 0);
}

}  // namespace
}  // namespace zantrel
