#include "league/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

namespace league {

namespace {
std::string Why(const std::string& what, const std::filesystem::path& p) {
  std::string msg = what + " \"" + p.string() + "\"";
  if (errno) msg += ": " + std::string(std::strerror(errno));
  return msg;
}

// fflush then fsync: the stream's bytes reach the disk.
bool SyncStream(std::FILE* f) { return std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0; }

// Puts the folder's entries on the disk, so a rename in it lasts. Not every
// file system lets a folder be synced; the rename itself stands either way.
void SyncFolder(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Renames a temporary file that is on the disk over its target.
void ReplaceWith(const std::filesystem::path& temp, const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    throw FileError("Cannot replace \"" + target.string() + "\": " + ec.message());
  }
  SyncFolder(target);
}
}  // namespace

RecordFile::~RecordFile() { Close(); }

RecordFile::RecordFile(RecordFile&& o) noexcept : file_(o.file_), path_(std::move(o.path_)), length_(o.length_) {
  o.file_ = nullptr;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
  if (this != &o) {
    Close();
    file_ = o.file_;
    path_ = std::move(o.path_);
    length_ = o.length_;
    o.file_ = nullptr;
  }
  return *this;
}

void RecordFile::Open(const std::filesystem::path& path, std::size_t recordLength) {
  Close();
  if (recordLength == 0) throw std::logic_error("record length 0");
  errno = 0;
  file_ = std::fopen(path.c_str(), "r+b");
  if (!file_ && errno == ENOENT) {
    errno = 0;
    file_ = std::fopen(path.c_str(), "w+b");
  }
  if (!file_) throw FileError(Why("Cannot open", path));
  path_ = path;
  length_ = recordLength;
}

void RecordFile::Close() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

void RecordFile::Flush() {
  if (file_ && std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
}

void RecordFile::Sync() {
  errno = 0;
  if (file_ && !SyncStream(file_)) throw FileError(Why("Cannot write", path_));
}

std::uint64_t RecordFile::Length() const {
  if (!file_) throw std::logic_error("record file not open");
  std::error_code ec;
  std::fflush(file_);
  auto size = std::filesystem::file_size(path_, ec);
  if (ec) throw FileError("Cannot read the length of \"" + path_.string() + "\": " + ec.message());
  return size;
}

long RecordFile::Count(double c) const { return RecordCount(Length(), length_, c); }

std::uint64_t RecordFile::SlotOffset(long n) const {
  if (n < 1) throw std::out_of_range("record number " + std::to_string(n) + " of \"" + path_.string() + "\"");
  return static_cast<std::uint64_t>(n - 1) * length_;
}

void RecordFile::GetBytes(long n, void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  const std::uint64_t off = SlotOffset(n);
  std::memset(buffer, 0, count);
  // Straight from the file in one call (writes go the same way): no stream
  // buffer to flush or re-position for each record.
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = ::pread(::fileno(file_), bytes + done, count - done, static_cast<off_t>(off + done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw FileError(Why("Cannot read", path_));
    if (got == 0) break;  // beyond the end: zeros
    done += static_cast<std::size_t>(got);
  }
}

void RecordFile::PutBytes(long n, const void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  const std::uint64_t off = SlotOffset(n);
  errno = 0;
  // Past the stream's buffer, straight to the file: the stream may not split
  // the record into several writes. Reads seek first, so none sees stale
  // buffered bytes.
  if (std::fflush(file_) != 0) throw FileError(Why("Cannot write", path_));
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t put = ::pwrite(::fileno(file_), bytes + done, count - done, static_cast<off_t>(off + done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) throw FileError(Why("Cannot write", path_));
    done += static_cast<std::size_t>(put);  // short only when the disk is full: the next write says so
  }
}

long RecordCount(std::uint64_t length, std::size_t recordLength, double c) {
  return static_cast<long>(std::floor(static_cast<double>(length) / static_cast<double>(recordLength) + c));
}

void TruncateFile(const std::filesystem::path& path) {
  errno = 0;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw FileError(Why("Cannot write", path));
  std::fclose(f);
}

FileRewrite::FileRewrite(const std::filesystem::path& target, std::size_t recordLength)
    : target_(target), temp_(target) {
  temp_ += ".tmp~";
  TruncateFile(temp_);
  file_.Open(temp_, recordLength);
}

FileRewrite::~FileRewrite() {
  file_.Close();
  if (!committed_) {
    std::error_code ec;
    std::filesystem::remove(temp_, ec);
  }
}

void FileRewrite::Commit() {
  file_.Sync();
  file_.Close();
  ReplaceWith(temp_, target_);
  committed_ = true;
}

void WriteTextFileAtomically(const std::filesystem::path& target, const std::string& content) {
  std::filesystem::path temp = target;
  temp += ".tmp~";
  errno = 0;
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  if (!out) throw FileError(Why("Cannot write", temp));
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size() && SyncStream(out);
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) {
    const std::string why = Why("Cannot write", target);
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw FileError(why);
  }
  ReplaceWith(temp, target);
}

namespace {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  timespec modified{};
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
           modified.tv_nsec == o.modified.tv_nsec;
  }
};

bool StampOf(const std::filesystem::path& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
  return true;
}

struct NotedImage {
  FileStamp stamp;
  std::vector<Byte> image;
};

std::map<std::filesystem::path, NotedImage>& NotedImages() {
  static std::map<std::filesystem::path, NotedImage> images;
  return images;
}

void Note(const std::filesystem::path& path, const std::vector<Byte>& image) {
  FileStamp stamp;
  if (!StampOf(path, stamp) || static_cast<std::uint64_t>(stamp.size) != image.size()) {
    NotedImages().erase(path);
    return;
  }
  NotedImages()[path] = {stamp, image};
}

// The one record slot (from 1) where the images differ: 0 when they are
// equal, -1 when more than one differs.
long OnlyChangedRecord(const std::vector<Byte>& before, const std::vector<Byte>& after, std::size_t recordLength) {
  long changed = 0;
  for (std::size_t off = 0; off < after.size(); off += recordLength) {
    const std::size_t n = std::min(recordLength, after.size() - off);
    if (std::memcmp(before.data() + off, after.data() + off, n) == 0) continue;
    if (changed != 0) return -1;
    changed = static_cast<long>(off / recordLength) + 1;
  }
  return changed;
}

}  // namespace

void SaveWholeImage(const std::filesystem::path& path, std::size_t recordLength, const std::vector<Byte>& image) {
  auto it = NotedImages().find(path);
  FileStamp now;
  if (it != NotedImages().end() && it->second.image.size() == image.size() && StampOf(path, now) &&
      now == it->second.stamp) {
    const long slot = OnlyChangedRecord(it->second.image, image, recordLength);
    if (slot == 0) return;
    if (slot > 0) {
      const std::size_t off = static_cast<std::size_t>(slot - 1) * recordLength;
      const std::size_t n = std::min(recordLength, image.size() - off);
      RecordFile file(path, recordLength);
      std::vector<Byte> onDisk(n);
      file.GetBytes(slot, onDisk.data(), n);
      if (std::memcmp(onDisk.data(), it->second.image.data() + off, n) == 0) {
        file.PutBytes(slot, image.data() + off, n);
        file.Close();
        Note(path, image);
        return;
      }
    }
  }
  {
    FileRewrite rewrite(path, recordLength);
    if (!image.empty()) rewrite.File().PutBytes(1, image.data(), image.size());
    rewrite.Commit();
  }
  Note(path, image);
}

void NoteWholeImage(const std::filesystem::path& path, const std::vector<Byte>& image) { Note(path, image); }

void ForgetWholeImages() { NotedImages().clear(); }

}  // namespace league
