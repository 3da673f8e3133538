// The atomic report writer shared by the window and the command line.
#include "calc/report/report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "calc/code_page.h"
#include "calc/errors.h"

namespace korvanel {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
  throw FileError("ファイル \"" + path.string() + "\" を作成できません。" + std::strerror(error));
}

mode_t ModeFor(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a name stands for: a symbolic link is followed, so that saving through it
// replaces the file it points to and keeps the link.
std::filesystem::path FileBehind(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) return target;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  Fail(path, ELOOP);
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FileBehind(path);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail(path, EISDIR);
  std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) Fail(path, errno);
  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail(path, error);
  };
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fchmod(fd, ModeFor(target)) != 0) abandon(errno);
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
}

void SaveReport(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  WriteFileAtomically(path, LinesToAnsi(lines));
}

}  // namespace korvanel
