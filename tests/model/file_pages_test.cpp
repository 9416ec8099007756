// Letting go of a mapped model file's pages: a read-only mapping's resident pages go
// and its contents read back unchanged; a writable mapping keeps what was written.
#include "model/file_pages.h"
#include "support/program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace quillmere {
namespace {

// Maps one 4 MiB file twice, shared read-only and private writable, touches the pages, then checks
// what a release by path leaves resident and readable. The resident size is looked up by a
// mapping's start address, so both mappings must stay in place until the last check.
constexpr std::size_t SIZE = 4 << 20;

// The resident size of the mapping that starts at `address` (/proc/self/smaps).
std::size_t resident_bytes(const void* address) {
    std::ostringstream start;
    start << std::hex << reinterpret_cast<std::uintptr_t>(address) << "-";
    std::ifstream smaps("/proc/self/smaps");
    bool in_mapping = false;
    for (std::string line; std::getline(smaps, line);) {
        // A header line such as "7f00-7f40 r--s 0 08:01 5" has its first colon after its first
        // space, a field line such as "Rss: 4 kB" before it. Each header sets the flag anew, so
        // the next mapping's Rss is not taken.
        if (line.find('-') != std::string::npos && line.find(':') > line.find(' ')) in_mapping = line.starts_with(start.str());
        if (in_mapping && line.starts_with("Rss:")) return std::stoull(line.substr(4)) * 1024;
    }
    ADD_FAILURE() << "no mapping at " << start.str();
    return 0;
}

TEST(FilePages, AReadOnlyMappingLetsGoOfItsPagesAndReadsBackTheSame) {
    testing::TempDir dir;
    const auto path = dir.path() / "weights.bin";
    std::vector<unsigned char> content(SIZE);
    // 31 * 4096 is a multiple of 256, so without i / 4096 all pages would be alike and swapped
    // pages would go unnoticed.
    for (std::size_t i = 0; i < SIZE; ++i) content[i] = static_cast<unsigned char>(i * 31 + i / 4096);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content.data()), SIZE);

    const int fd = open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    auto* read_only = static_cast<const unsigned char*>(mmap(nullptr, SIZE, PROT_READ, MAP_SHARED, fd, 0));
    auto* writable = static_cast<unsigned char*>(mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0));
    // A mapping outlives its descriptor.
    close(fd);
    ASSERT_NE(read_only, MAP_FAILED);
    ASSERT_NE(writable, MAP_FAILED);
    unsigned sum = 0;
    // One read in each 4096 bytes faults the whole mapping in, and checking the sum keeps the
    // reads from being optimised away.
    for (std::size_t i = 0; i < SIZE; i += 4096) sum += read_only[i];
    // The write gives this mapping its own copy of the first page, which the file could not
    // restore.
    writable[0] = static_cast<unsigned char>(content[0] + 1);
    EXPECT_GT(sum, 0u);
    EXPECT_EQ(resident_bytes(read_only), SIZE);

    EXPECT_EQ(release_file_pages(path), SIZE) << "only the read-only mapping counts";
    EXPECT_EQ(resident_bytes(read_only), 0u);
    EXPECT_EQ(std::vector<unsigned char>(read_only, read_only + SIZE), content);
    EXPECT_EQ(writable[0], static_cast<unsigned char>(content[0] + 1));

    EXPECT_EQ(release_file_pages(dir.path() / "missing.bin"), 0u);
    munmap(const_cast<unsigned char*>(read_only), SIZE);
    munmap(writable, SIZE);
}

}  // namespace
}  // namespace quillmere
