// Releasing a mapped file's pages; see file_pages.h.
#include "model/file_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace quillmere {

std::size_t release_file_pages(const std::filesystem::path& file) {
    std::error_code error;
    // The kernel lists mappings by resolved absolute path, so a relative or symlinked `file` would
    // never equal a listed one without this.
    const std::filesystem::path target = std::filesystem::canonical(file, error);
    if (error) return 0;
    std::ifstream maps("/proc/self/maps");
    std::size_t released = 0;
    // Each line: start-end perms offset device inode path
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        // Takes the rest of the line, so a path with spaces stays whole; an anonymous mapping
        // leaves `path` empty and matches nothing.
        std::getline(fields >> std::ws, path);
        // In perms such as "r--p", index 1 is the write flag.
        if (path != target.string() || perms.size() < 2 || perms[1] == 'w') continue;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos) continue;
        std::uintptr_t start = 0, end = 0;
        try {
            start = std::stoull(range.substr(0, dash), nullptr, 16);
            end = std::stoull(range.substr(dash + 1), nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        // A range 1000-3000 (hex) adds 8192 bytes, resident or not; a refused range adds nothing
        // and the loop goes on.
        if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) released += end - start;
    }
    return released;
}

}  // namespace quillmere
