// The DOCX package as bytes: the parts of a document deflated and laid out as a
// zip archive, in memory. Used by the writer's save().
//
// Threading: any thread; see docx_package.cpp for the one shared value.
#pragma once

#include <span>
#include <string>

namespace quillmere::docx {

struct PackagePart {
    std::string name;  // path inside the package, ASCII
    std::string data;
};

// The zip archive of `parts` in their order, each deflated and stamped with the
// same fixed time, so the same parts always give the same bytes. Throws
// DocxError when the archive cannot be built; the message quotes no part data.
std::string zip_package(std::span<const PackagePart> parts);

}  // namespace quillmere::docx
