#include "league/record_file.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>

namespace league {

namespace {
std::string Why(const std::string& what, const std::filesystem::path& p) {
  std::string msg = what + " \"" + p.string() + "\"";
  if (errno) msg += ": " + std::string(std::strerror(errno));
  return msg;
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
  std::uint64_t off = SlotOffset(n);
  std::memset(buffer, 0, count);
  std::fflush(file_);
  if (fseeko(file_, static_cast<off_t>(off), SEEK_SET) != 0) return;  // beyond the end: zeros
  std::size_t got = std::fread(buffer, 1, count, file_);
  (void)got;
  if (std::ferror(file_)) {
    std::clearerr(file_);
    throw FileError(Why("Cannot read", path_));
  }
  std::clearerr(file_);
}

void RecordFile::PutBytes(long n, const void* buffer, std::size_t count) {
  if (!file_) throw std::logic_error("record file not open");
  std::uint64_t off = SlotOffset(n);
  errno = 0;
  if (fseeko(file_, static_cast<off_t>(off), SEEK_SET) != 0 || std::fwrite(buffer, 1, count, file_) != count ||
      std::fflush(file_) != 0)
    throw FileError(Why("Cannot write", path_));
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
  file_.Flush();
  file_.Close();
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  if (ec) throw FileError("Cannot replace \"" + target_.string() + "\": " + ec.message());
  committed_ = true;
}

void WriteTextFileAtomically(const std::filesystem::path& target, const std::string& content) {
  std::filesystem::path temp = target;
  temp += ".tmp~";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw FileError("Cannot write \"" + temp.string() + "\"");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      throw FileError("Cannot write \"" + target.string() + "\"");
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) throw FileError("Cannot replace \"" + target.string() + "\": " + ec.message());
}

}  // namespace league
