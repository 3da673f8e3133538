// Marked bytes: their places and the buffer without them, against a byte-by-byte reading, over
// marks of every density and sizes on and off the words' ends.
#include "calc/marked_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace korvanel {
namespace {

struct MarkedBuffer {
  std::vector<unsigned char> bytes;
  std::vector<std::uint64_t> marks;
};

// `size` bytes numbered 1, 2, ..., each marked with the chance `density`; room past the end.
MarkedBuffer RandomBuffer(std::size_t size, double density, std::mt19937& random) {
  MarkedBuffer buffer{std::vector<unsigned char>(size + 16),
                      std::vector<std::uint64_t>(size / 64 + 1)};
  std::bernoulli_distribution marked(density);
  for (std::size_t at = 0; at < size; ++at) {
    buffer.bytes[at] = static_cast<unsigned char>(at % 251 + 1);
    if (marked(random)) buffer.marks[at / 64] |= std::uint64_t{1} << (at % 64);
  }
  return buffer;
}

bool IsMarked(const MarkedBuffer& buffer, std::size_t at) {
  return (buffer.marks[at / 64] >> (at % 64) & 1u) != 0;
}

TEST(MarkedBytesTest, PlacesAndRemovalAsByteByByte) {
  std::mt19937 random(12);
  for (const std::size_t size : {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 127, 128, 200, 1000}) {
    for (const double density : {0.0, 0.1, 0.34, 0.5, 0.9, 1.0}) {
      const MarkedBuffer buffer = RandomBuffer(size, density, random);
      std::vector<std::uint32_t> expectedPlaces;
      std::vector<unsigned char> expectedKept;
      for (std::size_t at = 0; at < size; ++at) {
        if (IsMarked(buffer, at)) {
          expectedPlaces.push_back(static_cast<std::uint32_t>(at));
        } else {
          expectedKept.push_back(buffer.bytes[at]);
        }
      }
      SCOPED_TRACE(testing::Message() << size << " bytes, density " << density);

      std::vector<std::uint32_t> places(size + 8);
      places.resize(ListMarkedBytes(size, buffer.marks.data(), places.data()));
      EXPECT_EQ(places, expectedPlaces);

      for (auto* remove : {&RemoveMarkedBytes, &RemoveMarkedBytesByByte}) {
        std::vector<unsigned char> bytes = buffer.bytes;
        bytes.resize(remove(bytes.data(), size, buffer.marks.data()));
        EXPECT_EQ(bytes, expectedKept);
      }
    }
  }
}

}  // namespace
}  // namespace korvanel
