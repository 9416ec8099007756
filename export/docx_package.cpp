// The DOCX package: each part is deflated here with zlib and handed to libzip
// already compressed, so libzip only lays out the archive.
//
// libzip left to itself sets up a new zlib stream for every part it deflates:
// some 400 KB that the allocator takes from the system and gives back part after
// part, so an export spent most of its time growing and shrinking the heap and
// faulting fresh pages in. Here one compressor (a zlib stream at the default
// window and memory level, about 270 KB) is reset between the parts of a package
// and kept afterwards in a small pool for the next save, so repeated exports set
// up no compressor at all.
//
// Threading: any thread. The pool of idle compressors is the only shared value;
// `pool_mutex` guards it and is held only to take or give back a compressor.
#include "export/docx_package.h"

#include "export/docx_writer.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace quillmere::docx {

namespace {

// Every part carries the same fixed time stamp (1980-01-01 00:00, the earliest a
// zip entry can hold), so a document's bytes never depend on when or in which
// time zone it was saved.
constexpr zip_uint16_t ZIP_DOS_DATE = (0 << 9) | (1 << 5) | 1;
constexpr zip_uint16_t ZIP_DOS_TIME = 0;

constexpr int COMPRESSION_LEVEL = 6;  // zlib's default balance of size and speed
constexpr int MEMORY_LEVEL = 8;       // zlib's default
// Idle compressors kept for later saves; more saves at once make their own and
// let them go afterwards.
constexpr std::size_t MAX_IDLE_COMPRESSORS = 2;

// One raw-deflate stream (no zlib header or trailer: the form a zip entry holds),
// reset for every part.
class Compressor {
public:
    Compressor() {
        if (deflateInit2(&stream_, COMPRESSION_LEVEL, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw DocxError("DOCX package: cannot set up the compressor");
        }
    }
    ~Compressor() { deflateEnd(&stream_); }
    Compressor(const Compressor&) = delete;
    Compressor& operator=(const Compressor&) = delete;

    std::string deflate(std::string_view data) {
        if (data.size() > UINT_MAX) {
            throw DocxError("DOCX package: a part is too large");
        }
        if (deflateReset(&stream_) != Z_OK) {
            throw DocxError("DOCX package: cannot reset the compressor");
        }
        // The bound holds for one call that finishes the stream.
        std::string out(deflateBound(&stream_, static_cast<uLong>(data.size())), '\0');
        stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
        stream_.avail_in = static_cast<uInt>(data.size());
        stream_.next_out = reinterpret_cast<Bytef*>(out.data());
        stream_.avail_out = static_cast<uInt>(out.size());
        if (::deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
            throw DocxError("DOCX package: cannot compress a part");
        }
        out.resize(stream_.total_out);
        return out;
    }

private:
    z_stream stream_{};
};

std::mutex pool_mutex;  // guards idle_compressors and idle_count
std::array<std::unique_ptr<Compressor>, MAX_IDLE_COMPRESSORS> idle_compressors;
std::size_t idle_count = 0;

// A compressor for one save: an idle one from the pool, or a new one; given back
// to the pool (or freed when the pool is full) when the save ends.
class CompressorLease {
public:
    CompressorLease() {
        {
            const std::lock_guard lock(pool_mutex);
            if (idle_count > 0) {
                compressor_ = std::move(idle_compressors[--idle_count]);
            }
        }
        if (!compressor_) {
            compressor_ = std::make_unique<Compressor>();
        }
    }
    ~CompressorLease() {
        const std::lock_guard lock(pool_mutex);
        if (idle_count < MAX_IDLE_COMPRESSORS) {
            idle_compressors[idle_count++] = std::move(compressor_);
        }
    }
    CompressorLease(const CompressorLease&) = delete;
    CompressorLease& operator=(const CompressorLease&) = delete;

    Compressor& operator*() { return *compressor_; }

private:
    std::unique_ptr<Compressor> compressor_;
};

// A part as its zip entry holds it, and the read position of the libzip source
// that hands it over.
struct CompressedPart {
    CompressedPart() { zip_error_init(&error); }
    ~CompressedPart() { zip_error_fini(&error); }
    CompressedPart(const CompressedPart&) = delete;
    CompressedPart& operator=(const CompressedPart&) = delete;

    std::string data;      // raw deflate
    zip_uint64_t size = 0;  // before compression
    zip_uint32_t crc = 0;
    std::size_t read = 0;
    zip_error_t error;
};

// The libzip source of a part already compressed. Its stat names the deflate
// method with both sizes and the CRC, so zip_close copies the bytes as they are.
zip_int64_t compressed_source(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) noexcept {
    CompressedPart& part = *static_cast<CompressedPart*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        part.read = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const std::size_t count = std::min<zip_uint64_t>(length, part.data.size() - part.read);
        std::memcpy(data, part.data.data() + part.read, count);
        part.read += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t)) {
            zip_error_set(&part.error, ZIP_ER_INVAL, 0);
            return -1;
        }
        zip_stat_t* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                      ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = part.size;
        stat->comp_size = part.data.size();
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = part.crc;
        stat->encryption_method = ZIP_EM_NONE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&part.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&part.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipSourcePtr = std::unique_ptr<zip_source_t, ZipSourceFree>;
using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

[[noreturn]] void fail(const std::string& what, zip_error_t* error) {
    std::string message = "DOCX package: " + what;
    if (error != nullptr) {
        message += ": ";
        message += zip_error_strerror(error);
    }
    throw DocxError(message);
}

}  // namespace

std::string zip_package(std::span<const PackagePart> parts) {
    // Compressed first, so the archive only copies; each part stays here until
    // zip_close has read it.
    std::vector<CompressedPart> compressed(parts.size());
    {
        CompressorLease compressor;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const std::string& data = parts[i].data;
            compressed[i].data = (*compressor).deflate(data);
            compressed[i].size = data.size();
            compressed[i].crc = static_cast<zip_uint32_t>(
                crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()), data.size()));
        }
    }

    zip_error_t error;
    zip_error_init(&error);
    ZipSourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        zip_error_fini(&error);
        fail("cannot create the buffer", nullptr);
    }
    // The archive takes a reference of its own; ours keeps the bytes after zip_close.
    zip_source_keep(buffer.get());
    ZipPtr archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer.get());  // the reference meant for the archive
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw DocxError("DOCX package: cannot open the archive: " + text);
    }
    zip_error_fini(&error);

    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string& name = parts[i].name;
        ZipSourcePtr source(zip_source_function(archive.get(), compressed_source, &compressed[i]));
        if (!source) {
            fail("cannot add " + name, zip_get_error(archive.get()));
        }
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            fail("cannot add " + name, zip_get_error(archive.get()));
        }
        source.release();  // now owned by the archive
        if (zip_file_set_dostime(archive.get(), index, ZIP_DOS_TIME, ZIP_DOS_DATE, 0) < 0) {
            fail("cannot set up " + name, zip_get_error(archive.get()));
        }
    }
    if (zip_close(archive.get()) < 0) {
        fail("cannot write the archive", zip_get_error(archive.get()));
    }
    archive.release();  // zip_close freed it

    zip_source_t* source = buffer.get();
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || zip_source_open(source) < 0) {
        fail("cannot read the archive", zip_source_error(source));
    }
    std::string bytes(stat.size, '\0');
    const zip_int64_t read = zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        fail("cannot read the archive", zip_source_error(source));
    }
    return bytes;
}

}  // namespace quillmere::docx
