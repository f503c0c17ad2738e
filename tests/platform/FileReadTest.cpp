// Whole reads of the files the operator names: a regular file up to its limit is read; a FIFO, a
// device, a folder or a larger file is refused unread, with a text that names the file and why.
#include "platform/FileRead.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/EditionTexts.h"

namespace kalmen {
namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
  protected:
    FileReadTest() {
        char tmpl[] = "/tmp/kalmen_fileread_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~FileReadTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

TEST_F(FileReadTest, ARegularFileUpToItsLimitIsReadWhole) {
    const fs::path p = dir / "a.hex";
    std::ofstream(p, std::ios::binary) << std::string("0123456789");
    const std::vector<uint8_t> bytes = ReadRegularFile(p, 10, Edition::English);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
    std::ofstream(p, std::ios::binary) << std::string();
    EXPECT_TRUE(ReadRegularFile(p, 10, Edition::English).empty());
    EXPECT_THROW(ReadRegularFile((dir / "missing").string(), 10, Edition::English), EFileError);
}

// Nothing of these is read: a FIFO without a writer would hold up the open or the read for ever,
// /dev/zero would fill the memory, and a sparse file of a gigabyte takes no disk but would be
// read byte by byte.
TEST_F(FileReadTest, WhatIsNoRegularFileOrTooLargeIsRefusedUnread) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* en;
        const char* cn;
    } const cases[] = {
        {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "\" is a FIFO (named pipe), not a regular file, and was not read!",
         "”是命名管道(FIFO)，不是普通文件，未读取！"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "\" is a device, not a regular file, and was not read!",
         "”是设备文件，不是普通文件，未读取！"},
        {"folder", [](const fs::path& p) { fs::create_directory(p); },
         "\" is a folder, not a regular file, and was not read!",
         "”是文件夹，不是普通文件，未读取！"},
        {"one byte over", [](const fs::path& p) { std::ofstream(p) << std::string(11, 'x'); },
         "\" holds 11 bytes, more than the 10 bytes this file may hold, and was not read!",
         "”有11字节，超过该文件允许的10字节，未读取！"},
        {"sparse gigabyte",
         [](const fs::path& p) {
             std::ofstream(p) << "x";
             fs::resize_file(p, uint64_t{1} << 30);
         },
         "\" holds 1073741824 bytes, more than the 10 bytes this file may hold, and was not "
         "read!",
         "”有1073741824字节，超过该文件允许的10字节，未读取！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path p = dir / c.name;
        c.make(p);
        for (const Edition ed : {Edition::English, Edition::Chinese}) {
            try {
                ReadRegularFile(p, 10, ed);
                ADD_FAILURE() << "read";
            } catch (const EFileRefused& e) {
                const std::string open = ed == Edition::English ? "\"" : "“";
                EXPECT_EQ(e.what(), open + p.string() + (ed == Edition::English ? c.en : c.cn));
            }
        }
    }
}

}  // namespace
}  // namespace kalmen
