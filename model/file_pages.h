// Letting go of the pages of a memory-mapped model file that the process has read
// and no longer needs. llama.cpp maps the model file and its CPU backend copies most
// weights into a layout of its own (repacking); the file pages it read them from stay
// resident beside the copy, nearly doubling the memory the model seems to take. Pages
// of a read-only file mapping can be dropped at any time: whatever is still read from
// the file comes back from it on demand.
//
// Threading: any thread, at any time.
#pragma once

#include <cstddef>
#include <filesystem>

namespace quillmere {

// Drops this process's resident pages of every read-only mapping of `file` and
// returns how many bytes of mappings it covered. Writable mappings are left alone
// (dropping their pages would lose what was written). Does nothing, and returns 0,
// where the system does not list its mappings (/proc/self/maps) or on any failure.
std::size_t release_file_pages(const std::filesystem::path& file);

}  // namespace quillmere
