/*
 * Builds one journal record field by field: a four-character tag, the total length, the form's
 * extra fields, the file entry and a closing checksum. JournalIdentityOf reads the identity that a
 * form '5' record carries.
 */
#include "support/journal_records.h"

#include <cstring>

#include "league/checksum.h"
#include "league/record_file.h"
#include "support/fixture.h"

namespace testing_support {

std::vector<league::Byte> OneFileJournalRecord(char form, const std::string& name,
                                               const std::vector<league::Byte>& bytes,
                                               const std::filesystem::path& folder, const std::filesystem::path& root,
                                               const JournalIdentity& identity) {
  const bool based = form == '4' || form == '5';
  std::vector<league::Byte> record;
  // Room for it all first: GCC 12 misreads the bounds of a vector that grows
  // from a few bytes.
  record.reserve(128 + identity.size() + folder.native().size() + root.native().size() + name.size() + bytes.size());
  for (const char c : {'Z', 'Z', 'P', form}) record.push_back(static_cast<league::Byte>(c));
  // Copies the value's own bytes, so the argument's type sets the field's width and numbers are in
  // the machine's byte order.
  auto put = [&](auto v) {
    const auto* b = reinterpret_cast<const league::Byte*>(&v);
    record.insert(record.end(), b, b + sizeof v);
  };
  auto text = [&](const std::string& t) {
    // The length has 16 bits, so a text must not exceed 65535 bytes.
    put(static_cast<std::uint16_t>(t.size()));
    record.insert(record.end(), t.begin(), t.end());
  };
  // Holds the place of the length, which is known only at the end.
  put(std::uint32_t{0});
  if (form == '5') record.insert(record.end(), identity.begin(), identity.end());
  if (based) {
    text(folder.string());
    text(root.string());
  }
  put(std::uint32_t{1});
  text(name);
  put(~std::uint64_t{0});
  put(static_cast<std::uint64_t>(bytes.size()));
  put(std::uint32_t{1});
  put(std::uint64_t{0});
  put(static_cast<std::uint32_t>(bytes.size()));
  record.insert(record.end(), bytes.begin(), bytes.end());
  if (based) put(std::uint32_t{0});  // no file saved whole
  // The 4 added bytes are the checksum that follows: form '1' with a one-letter name and 3 bytes
  // of data has 50 bytes here and stores 54. The length goes in first because the checksum covers
  // it.
  const auto length = static_cast<std::uint32_t>(record.size() + 4);
  std::memcpy(record.data() + 4, &length, sizeof length);
  put(based ? league::Crc32c(record.data(), record.size()) : league::RecordChecksum(record.data(), record.size()));
  return record;
}

JournalIdentity JournalIdentityOf(const std::filesystem::path& root) {
  JournalIdentity identity{};
  // A missing file reads as empty and fails the size test, leaving the zeros.
  const std::vector<league::Byte> file = ReadFileBytes(root / league::kDataRootIdentityFileName);
  // "ZZK1" and the identity.
  if (file.size() == 4 + identity.size() && std::memcmp(file.data(), "ZZK1", 4) == 0)
    std::memcpy(identity.data(), file.data() + 4, identity.size());
  return identity;
}

}  // namespace testing_support
