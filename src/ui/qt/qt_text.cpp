#include "ui/qt/qt_text.h"

#include <cctype>

#include "ui/colour.h"
#include "ui/cp1252.h"

namespace ui::qt {

QString ToQ(const std::string& text) {
  QString out(static_cast<qsizetype>(text.size()), QChar(' '));
  for (std::size_t i = 0; i < text.size(); ++i)
    out[static_cast<qsizetype>(i)] =
        QChar(static_cast<char16_t>(Cp1252ToUnicode(static_cast<unsigned char>(text[i]))));
  return out;
}

std::string FromQ(const QString& text) { return Utf8ToCp1252(text.toUtf8().toStdString()); }

QColor ToQColor(long colour) {
  long c = ResolveColour(colour);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

long FromQColor(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

QString FontFamily(const std::string& fontName) {
  std::string key;
  for (char c : fontName) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key == "arial" || key == "ms sans serif" || key == "tahoma" || key == "verdana" || key.empty())
    return "Liberation Sans";
  if (key == "courier new" || key == "courier") return "Liberation Mono";
  if (key == "times new roman") return "Liberation Serif";
  return ToQ(fontName);
}

QFont MakeFont(const std::string& fontName, double size, bool bold, bool italic, bool underline) {
  QFont font(FontFamily(fontName));
  // 15 twips a pixel is 96 pixels an inch: a point is 4/3 of a pixel.
  font.setPixelSize(std::max(1, static_cast<int>(size * 4.0 / 3.0 + 0.5)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace ui::qt
