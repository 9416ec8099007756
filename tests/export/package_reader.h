// Test helper: opens a saved DOCX package the way a reader would, with libzip
// for the archive and libxml2 for its parts. Used by the export tests and the
// export fuzz target. Header-only; each call is independent (any thread).
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zip.h>

#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmere::testing {

struct XmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

// Every entry of the archive by name. Throws std::runtime_error when the bytes
// are not a readable zip archive.
inline std::map<std::string, std::string> unzip_parts(std::string_view bytes) {
    struct ArchiveClose {
        void operator()(zip_t* archive) const { zip_discard(archive); }
    };
    struct FileClose {
        void operator()(zip_file_t* file) const { zip_fclose(file); }
    };
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        zip_error_fini(&error);
        throw std::runtime_error("cannot read the bytes");
    }
    std::unique_ptr<zip_t, ArchiveClose> archive(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    zip_error_fini(&error);
    if (!archive) {
        zip_source_free(source);
        throw std::runtime_error("not a zip archive");
    }
    std::map<std::string, std::string> parts;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), i, 0, &stat) < 0) {
            throw std::runtime_error("unreadable entry");
        }
        std::unique_ptr<zip_file_t, FileClose> file(zip_fopen_index(archive.get(), i, 0));
        if (!file) {
            throw std::runtime_error("unreadable entry");
        }
        std::string data(stat.size, '\0');
        if (zip_fread(file.get(), data.data(), data.size()) != static_cast<zip_int64_t>(data.size())) {
            throw std::runtime_error("unreadable entry");
        }
        parts.emplace(stat.name, std::move(data));
    }
    return parts;
}

// The part parsed as XML, or null when it is not well-formed.
inline XmlDocPtr parse_xml(std::string_view text) {
    return XmlDocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), "part.xml", nullptr,
                                   XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// The local name of an element when it is in the WordprocessingML namespace.
inline bool is_w(const xmlNode* node, const char* local_name) {
    static constexpr const char* W_NS = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    return node != nullptr && node->type == XML_ELEMENT_NODE && node->ns != nullptr &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), W_NS) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), local_name) == 0;
}

// The first element named `local_name` (WordprocessingML) in document order under `node`.
inline xmlNode* find_w(xmlNode* node, const char* local_name) {
    for (xmlNode* child = node; child != nullptr; child = child->next) {
        if (is_w(child, local_name)) {
            return child;
        }
        if (xmlNode* found = find_w(child->children, local_name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace quillmere::testing
