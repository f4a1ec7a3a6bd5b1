#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/tests/scratch_dir.h"

namespace varno {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (dir_.path() / "DATA.DTW").string();
        std::ofstream(path_) << "old contents";
    }

    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::size_t entries() const {
        return std::size_t(
            std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()));
    }
    static bool writeText(ByteDevice& device, const std::string& text) {
        return device.write(text.data(), text.size()) == text.size();
    }

    const testing::ScratchDir dir_{"atomic"};
    std::string path_;
};

TEST_F(AtomicFileTest, SuccessfulSaveReplacesTheFileAndKeepsItsPermissions) {
    ::chmod(path_.c_str(), 0640);
    EXPECT_TRUE(saveFileAtomically(path_, [](ByteDevice& d) { return writeText(d, "new"); }));
    EXPECT_EQ(contents(), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path_.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, FailedWriterLeavesTheOldFileAndNoTemporary) {
    const std::function<bool(ByteDevice&)> failures[] = {
        [](ByteDevice& d) {
            writeText(d, "half");
            return false;
        },
        [](ByteDevice& d) -> bool {
            writeText(d, "half");
            throw std::runtime_error("writer broke");
        },
    };
    for (const auto& failure : failures) {
        EXPECT_FALSE(saveFileAtomically(path_, failure));
        EXPECT_EQ(contents(), "old contents");
        EXPECT_EQ(entries(), 1u);
    }
}

TEST_F(AtomicFileTest, ReadOnlyFileIsNeverReplaced) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    ::chmod(path_.c_str(), 0444);
    EXPECT_FALSE(saveFileAtomically(path_, [](ByteDevice& d) { return writeText(d, "new"); }));
    ::chmod(path_.c_str(), 0644);
    EXPECT_EQ(contents(), "old contents");
    EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicFileTest, NewFileInTheWorkingDirectory) {
    fs::path here = fs::current_path();
    fs::current_path(dir_.path());
    EXPECT_TRUE(saveFileAtomically("FRESH.DTW", [](ByteDevice& d) { return writeText(d, "x"); }));
    fs::current_path(here);
    EXPECT_TRUE(fs::exists(dir_.path() / "FRESH.DTW"));
    EXPECT_EQ(entries(), 2u);
}

} // namespace
} // namespace varno
