/*
 * Keeps linked program blobs in files and hands one back only when every check passes. The file
 * name is a hash of the key, and the file holds a header, the key and the blob, so keys that hash
 * alike are still told apart. Loading checks sizes, key and checksum in turn; storing writes the
 * same layout to a temporary file and renames it.
 */
#include "backends/sdl/program_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace manja::sdl {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[8] = {'M', 'J', 'P', 'R', 'O', 'G', '0', '1'};
constexpr size_t kMaxBlob = 16u << 20;

// FNV-1a. Passing an earlier result as h continues the hash, so the key and then the blob hash as
// if they were one buffer.
uint64_t fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

std::string hex(uint64_t v) {
  char s[17];
  std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
  return s;
}

// Then the key itself and the blob; the checksum covers both.
struct Header {
  // Written and read as raw bytes in the machine's own order: 8 + 4 * 4 + 8 = 32. The unused field
  // puts the checksum on an 8-byte boundary without hidden padding.
  char magic[8];
  uint32_t key_size;
  uint32_t format;
  uint32_t size;
  uint32_t unused;
  uint64_t checksum;
};

}  // namespace

fs::path ProgramCache::default_dir() {
  // A relative XDG_CACHE_HOME is passed over, and HOME is tried instead.
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && x[0] == '/') return fs::path(x) / "manja";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".cache" / "manja";
  return {};
}

fs::path ProgramCache::file_for(const std::string& key) const {
  return dir_ / ("program-" + hex(fnv1a(key.data(), key.size())) + ".bin");
}

namespace {

// The whole of a cache file, or nothing: only a plain file is read, opened without following
// a link or blocking (a FIFO of the same name would hang the start), and never past kMaxBlob.
std::optional<std::string> read_cache_file(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> out;
  // The size is checked before memory is taken for it; the extra 1 MiB leaves room for the header
  // and key.
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
      static_cast<uint64_t>(st.st_size) <= kMaxBlob + (1u << 20)) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    // A read may return less than asked, so it repeats; an error or early end leaves got short and
    // the file is refused.
    for (ssize_t n; got < bytes.size(); got += static_cast<size_t>(n))
      if ((n = ::read(fd, bytes.data() + got, bytes.size() - got)) <= 0) break;
    if (got == bytes.size()) out = std::move(bytes);
  }
  close(fd);
  return out;
}

}  // namespace

std::optional<ProgramBlob> ProgramCache::load(const std::string& key) const {
  if (dir_.empty()) return std::nullopt;
  const auto bytes = read_cache_file(file_for(key));
  Header h{};
  if (!bytes || bytes->size() < sizeof h) return std::nullopt;
  std::memcpy(&h, bytes->data(), sizeof h);
  // The sizes must add up to the file exactly, so the offsets below stay inside it: a 100-byte key
  // and a 5000-byte blob need 5132 bytes.
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key_size != key.size() || h.size == 0 ||
      h.size > kMaxBlob || bytes->size() != sizeof h + h.key_size + h.size)
    return std::nullopt;
  if (bytes->compare(sizeof h, h.key_size, key) != 0) return std::nullopt;
  ProgramBlob blob;
  blob.format = h.format;
  const auto* body = reinterpret_cast<const uint8_t*>(bytes->data()) + sizeof h + h.key_size;
  blob.bytes.assign(body, body + h.size);
  const uint64_t sum = fnv1a(blob.bytes.data(), blob.bytes.size(), fnv1a(key.data(), key.size()));
  if (sum != h.checksum) return std::nullopt;
  return blob;
}

bool ProgramCache::store(const std::string& key, const ProgramBlob& blob) const {
  if (dir_.empty() || blob.bytes.empty() || blob.bytes.size() > kMaxBlob) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path target = file_for(key);
  // The temporary file lies beside the target, so the rename stays within one file system.
  // mkostemp replaces the X's in tmp itself, which then holds the real name.
  std::string tmp = target.string() + ".XXXXXX";
  const int fd = mkostemp(tmp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.key_size = static_cast<uint32_t>(key.size());
  h.format = blob.format;
  h.size = static_cast<uint32_t>(blob.bytes.size());
  h.checksum = fnv1a(blob.bytes.data(), blob.bytes.size(), fnv1a(key.data(), key.size()));
  // A short write counts as a failure.
  auto put = [fd](const void* p, size_t n) { return write(fd, p, n) == static_cast<ssize_t>(n); };
  bool ok =
      put(&h, sizeof h) && put(key.data(), key.size()) && put(blob.bytes.data(), blob.bytes.size());
  // close comes first in the test so that it runs even after a failed write.
  ok = close(fd) == 0 && ok;
  if (ok) ok = std::rename(tmp.c_str(), target.c_str()) == 0;
  if (!ok) unlink(tmp.c_str());
  return ok;
}

}  // namespace manja::sdl
