// Bytes of a buffer marked by a bit each: their places, and the buffer without them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvanel {

// Marks: a bit for each byte of a buffer, bit i % 64 of word i / 64, a word for each 64 bytes
// begun, and no mark past the end.

/// The places of the marked bytes of a buffer of `size` bytes, in order, into `places`, which has
/// room for them and 8 more; returns how many there are.
std::size_t ListMarkedBytes(std::size_t size, const std::uint64_t* marks, std::uint32_t* places);

/// Moves the unmarked bytes of `bytes[0, size)` to the front, in order, and returns how many
/// there are. Reads and writes up to 16 bytes past `size`.
std::size_t RemoveMarkedBytes(unsigned char* bytes, std::size_t size, const std::uint64_t* marks);

/// The same a byte at a time: what a processor without SSSE3 runs, and the check of the other.
std::size_t RemoveMarkedBytesByByte(unsigned char* bytes, std::size_t size,
                                    const std::uint64_t* marks);

}  // namespace korvanel
