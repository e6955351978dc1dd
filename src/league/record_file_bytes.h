// The bytes the record layer has written so far: record files in place,
// their temporary and new files, texts saved whole and the folder journals'
// records. For benchmarks that weigh what a posting writes.
#pragma once

#include <cstdint>

namespace league {

std::uint64_t RecordFileBytesWritten();

}  // namespace league
