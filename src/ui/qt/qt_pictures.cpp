#include "ui/qt/qt_pictures.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace ui::qt {

namespace {

// The screen's resolution a metafile's inches are drawn at.
constexpr double kScreenDpi = 96;
// A metafile's picture is kept to this many pixels a side: its header is
// outside input, and a tiny unit per inch would ask for a huge bitmap.
constexpr unsigned kMaxSide = 4096;
// Metafiles larger than this are not read.
constexpr qint64 kMaxMetafileBytes = 32 * 1024 * 1024;

// The length of the PNG libwmf leaves in memory: its chunks up to IEND.
qsizetype PngLength(const unsigned char* png, qsizetype limit) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (limit < 8 || std::memcmp(png, kSignature, 8) != 0) return 0;
  qsizetype at = 8;
  while (at + 12 <= limit) {
    const quint32 length = (quint32(png[at]) << 24) | (quint32(png[at + 1]) << 16) | (quint32(png[at + 2]) << 8) |
                           quint32(png[at + 3]);
    const bool end = std::memcmp(png + at + 4, "IEND", 4) == 0;
    if (length > quint32(limit - at - 12)) return 0;
    at += 12 + qsizetype(length);
    if (end) return at;
  }
  return 0;
}

// The metafile drawn to a bitmap; null when libwmf cannot read or draw it.
QImage ReadMetafile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMetafileBytes) return {};
  QByteArray bytes = file.readAll();
  if (bytes.size() < 18) return {};
  // Only a metafile's own start goes to libwmf: a placeable header's key, or
  // a plain header (in memory or on disk, nine words long).
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
  const bool placeable = b[0] == 0xD7 && b[1] == 0xCD && b[2] == 0xC6 && b[3] == 0x9A;
  const bool plain = (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0;
  if (!placeable && !plain) return {};

  wmfAPI* api = nullptr;
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
    if (api) wmf_api_destroy(api);
    return {};
  }
  QImage image;
  wmfD_Rect box;
  unsigned width = 0, height = 0;
  if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) == wmf_E_None) {
    if (wmf_scan(api, 0, &box) == wmf_E_None && wmf_display_size(api, &width, &height, kScreenDpi, kScreenDpi) ==
                                                      wmf_E_None &&
        width > 0 && height > 0) {
      if (width > kMaxSide || height > kMaxSide) {
        const double scale = double(kMaxSide) / std::max(width, height);
        width = std::max(1u, unsigned(std::lround(width * scale)));
        height = std::max(1u, unsigned(std::lround(height * scale)));
      }
      wmf_gd_t* device = WMF_GD_GetData(api);
      device->type = wmf_gd_png;
      device->flags |= WMF_GD_OUTPUT_MEMORY;
      device->width = width;
      device->height = height;
      device->bbox = box;
      // The PNG stays libwmf's, freed with the api; it is copied out first.
      if (wmf_play(api, 0, &box) == wmf_E_None && device->memory) {
        const auto* png = reinterpret_cast<const unsigned char*>(device->memory);
        const qsizetype limit = qsizetype(width) * height * 8 + 65536;
        const qsizetype length = PngLength(png, limit);
        if (length > 0) image.loadFromData(png, length, "PNG");
      }
    }
    wmf_mem_close(api);
  }
  wmf_api_destroy(api);
  return image;
}

}  // namespace

QImage ReadPicture(const QString& fileName) {
  if (fileName.isEmpty()) return {};
  QImageReader reader(fileName);
  if (reader.canRead()) return reader.read();
  return ReadMetafile(fileName);
}

bool PictureDecodes(const QString& fileName) {
  if (fileName.isEmpty()) return false;
  if (QImageReader(fileName).canRead()) return true;
  return !ReadMetafile(fileName).isNull();
}

}  // namespace ui::qt
