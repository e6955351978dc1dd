// Checksums of the folder journal's records and of the files they name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "league/record.h"

namespace league {

// CRC-32C (Castagnoli): by the processor's own instruction where it has
// one, else by table. What journal records "ZZP3" are checked with.
std::uint32_t Crc32c(const Byte* data, std::size_t n);
// The CRC-32C of bytes that follow those whose CRC-32C is crc: a record
// checked in pieces, Crc32cMore(Crc32c(a), b) = Crc32c(a then b).
std::uint32_t Crc32cMore(std::uint32_t crc, const Byte* data, std::size_t n);
// The same by table only: what a processor without the instruction gets.
std::uint32_t Crc32cByTable(const Byte* data, std::size_t n);

// The checksum of a record "ZZP1", as earlier versions wrote: FNV-style
// over eight bytes a step.
std::uint32_t RecordChecksum(const Byte* data, std::size_t n);
// The checksum of a record "ZZP2" and of the files it names: the same
// steps in four lanes of eight bytes each, joined at the end.
std::uint32_t WideChecksum(const Byte* data, std::size_t n);

}  // namespace league
