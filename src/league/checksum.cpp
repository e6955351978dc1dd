#include "league/checksum.h"

#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#include <nmmintrin.h>
#endif

namespace league {

namespace {

constexpr std::uint32_t kCastagnoli = 0x82F63B78u;  // reflected

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t b = 0; b < 256; ++b) {
    std::uint32_t c = b;
    for (int k = 0; k < 8; ++k) c = c & 1 ? (c >> 1) ^ kCastagnoli : c >> 1;
    table[b] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

// The running remainder over more bytes (no inversion in or out).
std::uint32_t UpdateByTable(std::uint32_t crc, const Byte* data, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) crc = (crc >> 8) ^ kTable[(crc ^ data[i]) & 0xFF];
  return crc;
}

#if defined(__x86_64__)
// a times b modulo the polynomial, both bit-reflected.
std::uint32_t MultiplyModP(std::uint32_t a, std::uint32_t b) {
  std::uint32_t product = 0;
  for (std::uint32_t m = 1u << 31; m != 0; m >>= 1) {
    if (a & m) product ^= b;
    b = b & 1 ? (b >> 1) ^ kCastagnoli : b >> 1;
  }
  return product;
}

// x to the power 8n modulo the polynomial: what moves a remainder past n
// bytes of zeros.
std::uint32_t ShiftFor(std::size_t n) {
  std::uint32_t square = 1u << 30;  // x^1
  for (int k = 0; k < 3; ++k) square = MultiplyModP(square, square);  // x^8
  std::uint32_t power = 1u << 31;  // x^0
  for (; n != 0; n >>= 1) {
    if (n & 1) power = MultiplyModP(square, power);
    square = MultiplyModP(square, square);
  }
  return power;
}

__attribute__((target("sse4.2"))) std::uint32_t UpdateOneStream(std::uint32_t crc, const Byte* data,
                                                                 std::size_t n) {
  std::uint64_t c = crc;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, data + i, sizeof word);
    c = _mm_crc32_u64(c, word);
  }
  auto c32 = static_cast<std::uint32_t>(c);
  for (; i < n; ++i) c32 = _mm_crc32_u8(c32, data[i]);
  return c32;
}

// Long runs go in three streams at once, whose instructions overlap (each
// waits only on its own last step), joined by shifting the earlier ones'
// remainders past the later ones' bytes.
constexpr std::size_t kThreeStreamsFrom = 8192;

__attribute__((target("sse4.2"))) std::uint32_t UpdateByInstruction(std::uint32_t crc, const Byte* data,
                                                                     std::size_t n) {
  if (n < kThreeStreamsFrom) return UpdateOneStream(crc, data, n);
  const std::size_t lane = (n / 3) & ~std::size_t{7};
  const Byte* b = data + lane;
  const Byte* c = data + 2 * lane;
  std::uint64_t ca = crc, cb = 0, cc = 0;
  for (std::size_t i = 0; i < lane; i += 8) {
    std::uint64_t wa = 0, wb = 0, wc = 0;
    std::memcpy(&wa, data + i, 8);
    std::memcpy(&wb, b + i, 8);
    std::memcpy(&wc, c + i, 8);
    ca = _mm_crc32_u64(ca, wa);
    cb = _mm_crc32_u64(cb, wb);
    cc = _mm_crc32_u64(cc, wc);
  }
  const std::uint32_t shift = ShiftFor(lane);
  std::uint32_t joined = MultiplyModP(shift, static_cast<std::uint32_t>(ca)) ^ static_cast<std::uint32_t>(cb);
  joined = MultiplyModP(shift, joined) ^ static_cast<std::uint32_t>(cc);
  return UpdateOneStream(joined, data + 3 * lane, n - 3 * lane);
}

bool HasInstruction() {
  static const bool has = __builtin_cpu_supports("sse4.2");
  return has;
}

// Past this many bytes, where the processor multiplies carry-less on wide
// registers, the bytes are folded 256 at a time instead: four lanes of 64
// bytes, each carried over the 256 bytes that follow it (a multiply by
// x^2048), joined at the end and finished by the instruction.
constexpr std::size_t kFoldFrom = 1024;

bool HasFolding() {
  static const bool has = HasInstruction() && __builtin_cpu_supports("avx512f") &&
                          __builtin_cpu_supports("avx512vl") &&
                          __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("pclmul");
  return has;
}

// The pair that carries 16 bytes over the bits bits that follow them: its
// first 8 bytes by x^(bits+32), its last by x^(bits-32), each as the
// multiply takes it (bit-reflected, one place up).
struct FoldPair {
  long long first, last;
  explicit FoldPair(std::size_t bits)
      : first(static_cast<long long>(std::uint64_t{ShiftFor((bits + 32) / 8)} << 1)),
        last(static_cast<long long>(std::uint64_t{ShiftFor((bits - 32) / 8)} << 1)) {}
};

// x carried over the 64 bytes' distance pair was made for, onto next.
__attribute__((target("avx512f,vpclmulqdq"))) __m512i Fold(__m512i x, __m512i pair, __m512i next) {
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, pair, 0x00), _mm512_clmulepi64_epi128(x, pair, 0x11),
                                   next, 0x96);
}

__attribute__((target("avx512f,avx512vl,vpclmulqdq,pclmul,sse4.2"))) std::uint32_t UpdateByFolding(std::uint32_t crc,
                                                                                         const Byte* data,
                                                                                         std::size_t n) {
  static const FoldPair over2048(2048), over512(512), over128(128);
  const __m512i far = _mm512_set_epi64(over2048.last, over2048.first, over2048.last, over2048.first, over2048.last,
                                       over2048.first, over2048.last, over2048.first);
  __m512i x0 = _mm512_loadu_si512(data), x1 = _mm512_loadu_si512(data + 64);
  __m512i x2 = _mm512_loadu_si512(data + 128), x3 = _mm512_loadu_si512(data + 192);
  // The remainder so far enters with the first bytes.
  x0 = _mm512_xor_si512(x0, _mm512_inserti32x4(_mm512_setzero_si512(), _mm_cvtsi32_si128(static_cast<int>(crc)), 0));
  data += 256;
  n -= 256;
  for (; n >= 256; data += 256, n -= 256) {
    x0 = Fold(x0, far, _mm512_loadu_si512(data));
    x1 = Fold(x1, far, _mm512_loadu_si512(data + 64));
    x2 = Fold(x2, far, _mm512_loadu_si512(data + 128));
    x3 = Fold(x3, far, _mm512_loadu_si512(data + 192));
  }
  const __m512i near = _mm512_set_epi64(over512.last, over512.first, over512.last, over512.first, over512.last,
                                        over512.first, over512.last, over512.first);
  x3 = Fold(Fold(Fold(x0, near, x1), near, x2), near, x3);
  // Its four 16-byte lanes, each carried over the next.
  Byte lanes[64];
  _mm512_storeu_si512(lanes, x3);
  const __m128i pair = _mm_set_epi64x(over128.last, over128.first);
  __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes));
  for (int lane = 1; lane < 4; ++lane)
    a = _mm_ternarylogic_epi64(_mm_clmulepi64_si128(a, pair, 0x00), _mm_clmulepi64_si128(a, pair, 0x11),
                               _mm_loadu_si128(reinterpret_cast<const __m128i*>(lanes + 16 * lane)), 0x96);
  // The 16 bytes left stand for all folded so far: their remainder is its.
  std::uint64_t c = _mm_crc32_u64(0, static_cast<std::uint64_t>(_mm_cvtsi128_si64(a)));
  c = _mm_crc32_u64(c, static_cast<std::uint64_t>(_mm_extract_epi64(a, 1)));
  return UpdateOneStream(static_cast<std::uint32_t>(c), data, n);
}
#endif

}  // namespace

std::uint32_t Crc32c(const Byte* data, std::size_t n) { return Crc32cMore(0, data, n); }

std::uint32_t Crc32cMore(std::uint32_t crc, const Byte* data, std::size_t n) {
#if defined(__x86_64__)
  if (n >= kFoldFrom && HasFolding()) return ~UpdateByFolding(~crc, data, n);
  if (HasInstruction()) return ~UpdateByInstruction(~crc, data, n);
#endif
  return ~UpdateByTable(~crc, data, n);
}

std::uint32_t Crc32cByTable(const Byte* data, std::size_t n) { return ~UpdateByTable(~0u, data, n); }

std::uint32_t RecordChecksum(const Byte* data, std::size_t n) {
  std::uint64_t h = 14695981039346656037ull;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, data + i, sizeof word);
    h = (h ^ word) * 1099511628211ull;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::uint32_t WideChecksum(const Byte* data, std::size_t n) {
  constexpr std::uint64_t kPrime = 1099511628211ull;
  std::uint64_t lane[4] = {14695981039346656037ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
  std::size_t i = 0;
  for (; i + 32 <= n; i += 32)
    for (int k = 0; k < 4; ++k) {
      std::uint64_t word = 0;
      std::memcpy(&word, data + i + 8 * k, sizeof word);
      lane[k] = (lane[k] ^ word) * kPrime;
      lane[k] ^= lane[k] >> 29;
    }
  std::uint64_t h = n;
  for (std::uint64_t l : lane) {
    h = (h ^ l) * kPrime;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ data[i]) * kPrime;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace league
