// Fixed-length records: field types with the stored units, and the one
// generic packer that turns a record into its packed little-endian image.
//
// A record type lists its fields once, in stored order:
//   struct EraRecord { float GoalsPerGamePro; ...
//     template <class V> void Fields(V& v) { v(GoalsPerGamePro); ... } };
// Pack/Unpack/PackedSize/FieldOffset all walk that one list (Pack and
// Unpack once per type, to the copies that make up the image).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace league {

using Byte = std::uint8_t;
using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

// A string of exactly N bytes (Windows-1252). Assigning a shorter value pads
// with blanks, a longer one is cut; bytes never written stay as they were
// read (a record read from past the end of a file holds NULs).
template <std::size_t N>
struct FixedString {
  std::array<char, N> bytes{};

  constexpr FixedString() { bytes.fill(' '); }
  FixedString(std::string_view s) { Assign(s); }  // NOLINT: implicit like the stored type
  FixedString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  void Assign(std::string_view s) {
    std::size_t n = std::min(N, s.size());
    if (n > 0) std::memcpy(bytes.data(), s.data(), n);  // an empty view may hold no pointer
    std::fill(bytes.begin() + n, bytes.end(), ' ');
  }
  // All N bytes, as the stored field holds them.
  std::string str() const { return std::string(bytes.data(), N); }
  // The same bytes without a copy.
  std::string_view view() const { return {bytes.data(), N}; }
  operator std::string() const { return str(); }  // NOLINT
  static constexpr std::size_t size() { return N; }
  char& operator[](std::size_t i) { return bytes[i]; }
  char operator[](std::size_t i) const { return bytes[i]; }
  bool operator==(const FixedString& o) const { return bytes == o.bytes; }
  bool operator==(std::string_view s) const { return str() == s; }
  // True when every byte is NUL: a slot never written.
  bool IsNul() const {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
  }
};

// An array with declared bounds Lo..Hi, indexed by those bounds, stored with
// all Hi - Lo + 1 elements (element 0 included where Lo is 0).
template <class T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr std::size_t Count = static_cast<std::size_t>(Hi - Lo + 1);
  std::array<T, Count> items{};

  T& operator[](int i) { return items.at(static_cast<std::size_t>(i - Lo)); }
  const T& operator[](int i) const { return items.at(static_cast<std::size_t>(i - Lo)); }
  T& operator()(int i) { return (*this)[i]; }
  const T& operator()(int i) const { return (*this)[i]; }
  static constexpr bool InRange(int i) { return i >= Lo && i <= Hi; }
  void Fill(const T& v) { items.fill(v); }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

// A two-dimensional array (Lo1 To Hi1, Lo2 To Hi2); the first index varies
// fastest in storage, as the files hold it.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
struct Arr2 {
  static constexpr std::size_t Count1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t Count2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  std::array<T, Count1 * Count2> items{};

  static std::size_t Index(int a, int b) {
    if (a < Lo1 || a > Hi1 || b < Lo2 || b > Hi2) throw std::out_of_range("Arr2 index");
    return static_cast<std::size_t>(a - Lo1) + Count1 * static_cast<std::size_t>(b - Lo2);
  }
  T& operator()(int a, int b) { return items[Index(a, b)]; }
  const T& operator()(int a, int b) const { return items[Index(a, b)]; }
  static constexpr bool InRange(int a, int b) { return a >= Lo1 && a <= Hi1 && b >= Lo2 && b <= Hi2; }
  void Fill(const T& v) { items.fill(v); }
};

// A three-dimensional array, first index fastest.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
struct Arr3 {
  static constexpr std::size_t Count1 = static_cast<std::size_t>(Hi1 - Lo1 + 1);
  static constexpr std::size_t Count2 = static_cast<std::size_t>(Hi2 - Lo2 + 1);
  static constexpr std::size_t Count3 = static_cast<std::size_t>(Hi3 - Lo3 + 1);
  std::array<T, Count1 * Count2 * Count3> items{};

  static std::size_t Index(int a, int b, int c) {
    if (a < Lo1 || a > Hi1 || b < Lo2 || b > Hi2 || c < Lo3 || c > Hi3) throw std::out_of_range("Arr3 index");
    return static_cast<std::size_t>(a - Lo1) +
           Count1 * (static_cast<std::size_t>(b - Lo2) + Count2 * static_cast<std::size_t>(c - Lo3));
  }
  T& operator()(int a, int b, int c) { return items[Index(a, b, c)]; }
  const T& operator()(int a, int b, int c) const { return items[Index(a, b, c)]; }
  void Fill(const T& v) { items.fill(v); }
};

// An Integer kept as its two stored bytes, so it may lie at any offset: a
// record made of such fields lies in memory exactly as in its file.
struct PackedInteger {
  std::array<char, 2> bytes{};

  constexpr PackedInteger() = default;
  PackedInteger(Integer v) { std::memcpy(bytes.data(), &v, sizeof v); }  // NOLINT: implicit like Integer
  operator Integer() const {  // NOLINT
    Integer v;
    std::memcpy(&v, bytes.data(), sizeof v);
    return v;
  }
  static constexpr std::size_t size() { return 2; }
};

// A stored Variant slot that the program always writes Empty: its 2-byte
// type code. Any code read is kept so the bytes round-trip.
struct EmptyVariant {
  Integer TypeCode = 0;
};

// Raw bytes the program keeps but does not interpret (reserved areas,
// unnamed gaps between named fields).
template <std::size_t N>
struct Filler {
  std::array<Byte, N> bytes{};
};

namespace detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Walks the fields of a record; Leaf is called with each scalar or string.
template <class Leaf>
struct Walker {
  Leaf& leaf;

  template <class T>
  void operator()(T& f) {
    if constexpr (std::is_arithmetic_v<T>) {
      leaf(f);
    } else if constexpr (requires { f.bytes; T::size(); }) {  // FixedString
      leaf(f);
    } else if constexpr (std::is_same_v<T, EmptyVariant>) {
      leaf(f.TypeCode);
    } else if constexpr (requires { f.bytes; }) {  // Filler
      if constexpr (requires { leaf.Block(f.bytes.data(), f.bytes.size()); })
        leaf.Block(f.bytes.data(), f.bytes.size());  // reserved areas run to thousands of bytes
      else
        for (auto& b : f.bytes) leaf(b);
    } else if constexpr (requires { f.items; }) {  // Arr, Arr2, Arr3
      leaf.Enter(&f);
      for (auto& e : f.items) (*this)(e);
    } else if constexpr (IsStdArray<T>::value) {
      leaf.Enter(&f);
      for (auto& e : f) (*this)(e);
    } else {
      leaf.Enter(&f);
      f.Fields(*this);
    }
  }
};

struct SizeLeaf {
  std::size_t size = 0;
  void Enter(const void*) {}
  void Block(const Byte*, std::size_t n) { size += n; }
  template <class T>
  void operator()(T&) {
    if constexpr (std::is_arithmetic_v<T>)
      size += sizeof(T);
    else
      size += T::size();
  }
};

// Writes into an image already sized to the record (PackedSize).
struct PackLeaf {
  Byte* at;
  void Enter(const void*) {}
  void Block(const Byte* p, std::size_t n) {
    std::memcpy(at, p, n);
    at += n;
  }
  template <class T>
  void operator()(T& f) {
    if constexpr (std::is_arithmetic_v<T>) {
      // Little-endian host (x86-64, arm64 Linux); the image is the value's bytes.
      static_assert(std::endian::native == std::endian::little);
      std::memcpy(at, &f, sizeof(T));
      at += sizeof(T);
    } else {
      std::memcpy(at, f.bytes.data(), T::size());
      at += T::size();
    }
  }
};

struct UnpackLeaf {
  const Byte* data;
  std::size_t size;
  std::size_t pos = 0;
  void Enter(const void*) {}
  // Bytes past the end of the given image read as zeros.
  void Take(void* dst, std::size_t n) {
    auto* d = static_cast<Byte*>(dst);
    const std::size_t have = pos < size ? std::min(n, size - pos) : 0;
    if (have) std::memcpy(d, data + pos, have);
    if (have < n) std::memset(d + have, 0, n - have);
    pos += n;
  }
  void Block(Byte* p, std::size_t n) { Take(p, n); }
  template <class T>
  void operator()(T& f) {
    if constexpr (std::is_arithmetic_v<T>)
      Take(&f, sizeof(T));
    else
      Take(f.bytes.data(), T::size());
  }
};

struct OffsetLeaf {
  const void* target;
  std::size_t pos = 0;
  long found = -1;
  void Enter(const void* p) {
    if (found < 0 && p == target) found = static_cast<long>(pos);
  }
  template <class T>
  void operator()(T& f) {
    if (found < 0 && static_cast<const void*>(&f) == target) found = static_cast<long>(pos);
    if constexpr (std::is_arithmetic_v<T>)
      pos += sizeof(T);
    else
      pos += T::size();
  }
};

// One stretch of bytes that lies unbroken both in a record object and in its
// packed image: a record packs and unpacks as a few such copies.
struct CopyRun {
  std::uint32_t memory = 0;  // offset in the object
  std::uint32_t image = 0;   // offset in the packed image
  std::uint32_t length = 0;
};

// Lists the copies of a record's leaves, joining neighbours that touch on
// both sides.
struct RunLeaf {
  const Byte* base;
  std::size_t objectSize;
  std::vector<CopyRun> runs;
  std::size_t pos = 0;
  bool outside = false;  // a leaf not inside the object: no layout
  void Enter(const void*) {}
  void Add(const void* p, std::size_t n) {
    const Byte* at = static_cast<const Byte*>(p);
    if (at < base || at + n > base + objectSize) {
      outside = true;
      return;
    }
    const auto memory = static_cast<std::uint32_t>(at - base);
    if (!runs.empty() && runs.back().memory + runs.back().length == memory &&
        runs.back().image + runs.back().length == pos)
      runs.back().length += static_cast<std::uint32_t>(n);
    else
      runs.push_back({memory, static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(n)});
    pos += n;
  }
  void Block(Byte* p, std::size_t n) { Add(p, n); }
  template <class T>
  void operator()(T& f) {
    if constexpr (std::is_arithmetic_v<T>)
      Add(&f, sizeof(T));
    else
      Add(f.bytes.data(), T::size());
  }
};

// The copies of a record type, worked out once from a sample object: every
// object of the type has its fields at the same offsets. Empty when a field
// lies outside the object (the field walk is then used).
template <class R>
const std::vector<CopyRun>& CopyRuns() {
  static const std::vector<CopyRun> runs = [] {
    auto r = std::make_unique<R>();
    RunLeaf leaf{reinterpret_cast<const Byte*>(r.get()), sizeof(R), {}};
    Walker<RunLeaf> w{leaf};
    r->Fields(w);
    if (leaf.outside) leaf.runs.clear();
    leaf.runs.shrink_to_fit();
    return leaf.runs;
  }();
  return runs;
}

// Small copies inline: most runs are a field or a few long (a player
// record is 56 runs, nearly all of 3..32 bytes). Up to 32 bytes a run is
// copied by a head and a tail that may overlap, both loaded before either
// is stored, without a library call.
inline void CopyBytes(Byte* to, const Byte* from, std::size_t n) {
  const auto pair = [&](auto word) {
    constexpr std::size_t w = sizeof word;
    decltype(word) head, tail;
    std::memcpy(&head, from, w);
    std::memcpy(&tail, from + n - w, w);
    std::memcpy(to, &head, w);
    std::memcpy(to + n - w, &tail, w);
  };
  struct Block16 {
    std::uint64_t lo, hi;
  };
  if (n > 32) {
    std::memcpy(to, from, n);
  } else if (n > 16) {
    pair(Block16{});
  } else if (n >= 8) {
    pair(std::uint64_t{});
  } else if (n >= 4) {
    pair(std::uint32_t{});
  } else if (n >= 2) {
    pair(std::uint16_t{});
  } else if (n == 1) {
    *to = *from;
  }
}

}  // namespace detail

// Length of the packed image of a record (the sum of its fields).
template <class R>
std::size_t PackedSize() {
  // Once per type: a record's layout never changes, and the large ones are
  // costly to build and walk.
  static const std::size_t size = [] {
    auto r = std::make_unique<R>();
    detail::SizeLeaf leaf;
    detail::Walker<detail::SizeLeaf> w{leaf};
    r->Fields(w);
    return leaf.size;
  }();
  return size;
}

// Packs rec into the PackedSize<R>() bytes at out.
template <class R>
void PackTo(const R& rec, Byte* out) {
  const std::vector<detail::CopyRun>& runs = detail::CopyRuns<R>();
  if (runs.empty()) {
    detail::PackLeaf leaf{out};
    detail::Walker<detail::PackLeaf> w{leaf};
    const_cast<R&>(rec).Fields(w);
    return;
  }
  const auto* object = reinterpret_cast<const Byte*>(&rec);
  for (const detail::CopyRun& r : runs) detail::CopyBytes(out + r.image, object + r.memory, r.length);
}

template <class R>
std::vector<Byte> Pack(const R& rec) {
  std::vector<Byte> out(PackedSize<R>());
  PackTo(rec, out.data());
  return out;
}

// Fills rec from an image; missing bytes read as zeros.
template <class R>
void Unpack(R& rec, const Byte* data, std::size_t size) {
  const std::vector<detail::CopyRun>& runs = detail::CopyRuns<R>();
  if (runs.empty()) {
    detail::UnpackLeaf leaf{data, size};
    detail::Walker<detail::UnpackLeaf> w{leaf};
    rec.Fields(w);
    return;
  }
  auto* object = reinterpret_cast<Byte*>(&rec);
  if (size >= PackedSize<R>()) {
    for (const detail::CopyRun& r : runs) detail::CopyBytes(object + r.memory, data + r.image, r.length);
    return;
  }
  for (const detail::CopyRun& r : runs) {
    const std::size_t have = r.image < size ? std::min<std::size_t>(r.length, size - r.image) : 0;
    if (have) std::memcpy(object + r.memory, data + r.image, have);
    if (have < r.length) std::memset(object + r.memory + have, 0, r.length - have);
  }
}
template <class R>
void Unpack(R& rec, const std::vector<Byte>& image) {
  Unpack(rec, image.data(), image.size());
}

// Disk offset of a field (any depth) within the packed image, -1 if the
// field is not part of the record. Used by the layout tests.
template <class R, class F>
long FieldOffset(const R& rec, const F& field) {
  detail::OffsetLeaf leaf{static_cast<const void*>(&field)};
  detail::Walker<detail::OffsetLeaf> w{leaf};
  const_cast<R&>(rec).Fields(w);
  return leaf.found;
}

// A field added in a later version: when its marker does not hold the
// field's value yet, set the marker and write the field's defaults.
template <class M, class F>
void ApplyMarker(M& marker, int value, F&& defaults) {
  if (marker != value) {
    marker = static_cast<M>(value);
    defaults();
  }
}

// The lists' exchange sort: for each i, for each j from i on, entries i and j
// swap when i's sorts after j's. Equal keys are not always left in order.
template <class T, class After>
void ExchangeSort(std::vector<T>& v, After after) {
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = i; j < v.size(); ++j)
      if (after(v[i], v[j])) std::swap(v[i], v[j]);
}

// Trim of blanks only, as the stored texts are compared: NULs are kept.
std::string Trim(std::string_view s);
std::string RTrim(std::string_view s);
std::string LTrim(std::string_view s);
// Trim and RTrim as views into the same text, for callers that only compare.
inline std::string_view RTrimmedView(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return s.substr(0, e);
}
inline std::string_view TrimmedBlanksView(std::string_view s) {
  s = RTrimmedView(s);
  std::size_t b = 0;
  while (b < s.size() && s[b] == ' ') ++b;
  return s.substr(b);
}
// The same trim of a text in its own buffer.
inline void TrimInPlace(std::string& s) {
  s.erase(RTrimmedView(s).size());
  s.erase(0, s.find_first_not_of(' '));
}
// Trim of blanks and NULs: the text a never-written field holds is empty.
std::string TrimText(std::string_view s);
// TrimText as a view into the same text, for callers that only compare or
// copy it into a text they keep.
std::string_view TrimmedView(std::string_view s);
// Case-insensitive (ASCII) comparison, as file names are matched.
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// A number as the texts of the system show it: a leading blank when it is not
// negative (" 23"), a minus sign otherwise ("-4").
std::string NumberText(long long n);

// Round to the nearest whole number, halves to the even neighbour: the rule
// for every fractional value stored in a whole-number field.
long long RoundHalfEven(double v);
// The same, saturated into the range of the target field type.
template <class T>
T ToWhole(double v) {
  long long r = RoundHalfEven(v);
  if (r < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (r > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}

}  // namespace league
