// SHA-256 of texts and files against the published test vectors.
#include "digest/file_digest.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "temp_folder.h"

namespace korvanel {
namespace {

struct Vector {
  const char* name;
  std::string bytes;
  const char* sha256;
};

// The FIPS 180 examples; the million bytes cross the reader's block size many times.
std::vector<Vector> Vectors() {
  return {
      {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"896 bits",
       "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmn"
       "opqrsmnopqrstnopqrstu",
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {"a million a", std::string(1000000, 'a'),
       "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
}

TEST(Sha256Test, KnownVectors) {
  for (const Vector& v : Vectors()) {
    EXPECT_EQ(Sha256Hex(v.bytes), v.sha256) << v.name;
  }
}

TEST(FileSha256Test, KnownVectors) {
  TempFolder folder;
  for (const Vector& v : Vectors()) {
    folder.Write("file", v.bytes);
    EXPECT_EQ(FileSha256(folder / "file"), v.sha256) << v.name;
  }
}

TEST(FileSha256Test, UnreadableFiles) {
  TempFolder folder;
  const struct {
    std::filesystem::path file;
    int error;
  } cases[] = {
      {folder / "missing.txt", ENOENT},
      {folder.path(), EISDIR},
  };
  for (const auto& c : cases) {
    try {
      FileSha256(c.file);
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const DigestError& e) {
      EXPECT_EQ(std::string(e.what()),
                "ファイル \"" + c.file.string() + "\" を読めません。" + std::strerror(c.error));
    }
  }
}

}  // namespace
}  // namespace korvanel
