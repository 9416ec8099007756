// SHA-256 (FIPS 180-4), computed piece by piece as the bytes arrive, so that a
// download can be checked against the digest its server publishes without
// reading the file again. Self-contained, for every platform the program builds
// on. One Sha256 belongs to one thread at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quillmere {

class Sha256 {
public:
    Sha256();
    void update(const void* data, std::size_t size);
    // The digest of everything given to update(), as 64 lower-case hexadecimal
    // digits. Ends the computation: call it once.
    std::string hex_digest();

private:
    void compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t block_used_ = 0;
    std::uint64_t total_bytes_ = 0;
};

}  // namespace quillmere
