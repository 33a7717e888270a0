// The scrambling of Singer CSD files (also written by Poem and Huskygram software): every byte
// after the 8-byte identifier is XORed with one pseudo-random mask byte and has another added,
// both chosen by the byte's place in the file. Made from a file's identifier by CsdFormat.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hoop {

class CsdCipher
{
public:
    static constexpr std::size_t kIdentifierSize = 8;

    // The cipher of a file whose first bytes are `identifier`: files whose identifier starts
    // with 7C or has C3 third use masks picked by the byte's offset from a fixed seed; any other
    // picks them through a scrambled offset from a seed made of the first identifier byte.
    explicit CsdCipher(std::span<const std::uint8_t, kIdentifierSize> identifier);

    // The plain value of `byte`, found at `offset` of the file.
    std::uint8_t decode(std::size_t offset, std::uint8_t byte) const;
    // The byte a file holds at `offset` for the plain value `plain` (the inverse of decode).
    std::uint8_t encode(std::size_t offset, std::uint8_t plain) const;

private:
    static constexpr std::size_t kSubtractSize = 479;
    static constexpr std::size_t kXorSize = 501;

    std::size_t maskIndex(std::size_t offset) const;

    bool scrambled_ = false;
    std::array<std::uint8_t, kSubtractSize> subtract_{};
    std::array<std::uint8_t, kXorSize> xor_{};
};

} // namespace hoop
