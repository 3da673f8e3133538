// Reading each standard file of a batch once, under a lock that is held only to look it up or
// read it.
#include "io/standard_cache.h"

#include <algorithm>

#include "digest/file_digest.h"

namespace korvanel {

StandardCache::StandardCache(std::vector<std::filesystem::path> folders)
    : folders_(std::move(folders)) {}

StandardFile StandardCache::Kept(const Reading& reading, const std::filesystem::path& file) const {
  if (!reading.standard) throw StandardError(reading.error);
  return {reading.standard, file, reading.sha256};
}

StandardFile StandardCache::Get(const std::string& nameOrFile) {
  {
    // A batch names its standard in every record: a name seen before leads to its file without
    // looking on disk again.
    std::lock_guard lock(mutex_);
    if (const auto named = names_.find(nameOrFile); named != names_.end()) {
      if (const auto kept = files_.find(named->second.resolved); kept != files_.end()) {
        return Kept(kept->second, named->second.file);
      }
    }
  }
  const std::filesystem::path file = StandardFilePath(nameOrFile, folders_);
  std::error_code error;
  const std::filesystem::path resolved = std::filesystem::canonical(file, error);
  std::lock_guard lock(mutex_);
  auto found = error ? files_.end() : files_.find(resolved);
  if (found == files_.end()) {
    // Refused with the name given, and not kept: the next name of it is refused in its own words.
    const std::string bytes = ReadStandardBytes(file);
    Reading reading{Sha256Hex(bytes), nullptr, {}};
    if (const auto same = byDigest_.find(reading.sha256); same != byDigest_.end()) {
      reading.standard = same->second.lock();
    }
    if (!reading.standard) {
      try {
        reading.standard =
            std::make_shared<const Standard>(ParseStandard(bytes, StandardErrorName(file)));
        byDigest_[reading.sha256] = reading.standard;
      } catch (const StandardError& e) {
        reading.error = e.what();
      }
    }
    if (error) {
      // A file that resolves to no path is used once, as it was read.
      return Kept(reading, file);
    }
    if (files_.size() >= kMaxFiles) {
      const std::filesystem::path oldest = order_.front();
      files_.erase(oldest);
      order_.erase(order_.begin());
      std::erase_if(names_,
                    [&oldest](const auto& entry) { return entry.second.resolved == oldest; });
      std::erase_if(byDigest_, [](const auto& entry) { return entry.second.expired(); });
    }
    found = files_.emplace(resolved, std::move(reading)).first;
    order_.push_back(resolved);
  }
  if (names_.size() < kMaxNames) names_.emplace(nameOrFile, Named{file, resolved});
  return Kept(found->second, file);
}

}  // namespace korvanel
