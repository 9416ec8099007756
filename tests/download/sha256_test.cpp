// SHA-256 against the test vectors of FIPS 180-4's examples, whole and fed in
// pieces that cut the 64-byte blocks anywhere.
#include "model/sha256.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

// Feeds known texts to Sha256::update in pieces of several sizes and compares hex_digest with the
// published value, so a fault in carrying a partly filled block from one call to the next shows up
// as a wrong digest.
TEST(Sha256, GivesTheStandardDigestsHoweverTheBytesArrive) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{1000}, c.text.size()}) {
            Sha256 hash;
            // The last piece is shortened to what remains: a million bytes in pieces of 63 take
            // 15873 full updates and one of a single byte. The empty text skips the loop, so its
            // digest comes from a hash that was never updated.
            for (std::size_t at = 0; at < c.text.size(); at += std::max<std::size_t>(piece, 1)) {
                hash.update(c.text.data() + at, std::min(piece, c.text.size() - at));
            }
            EXPECT_EQ(hash.hex_digest(), c.digest) << c.text.size() << " bytes in pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace quillmere
