#include "ui/qt/qt_text.h"

#include <QApplication>
#include <QFontInfo>
#include <algorithm>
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

namespace {

// The windows are laid out for these Windows fonts; each is drawn in the
// Liberation family with the same metrics, so captions fit as designed.
struct FontMapping {
  const char* windowsName;
  const char* family;
};
constexpr FontMapping kFontMappings[] = {
    {"Arial", kSansFamily},
    {"MS Sans Serif", kSansFamily},
    {"Microsoft Sans Serif", kSansFamily},
    {"Tahoma", kSansFamily},
    {"Verdana", kSansFamily},
    {"Segoe UI", kSansFamily},
    {"System", kSansFamily},
    {"Helvetica", kSansFamily},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Courier New", kMonoFamily},
    {"Courier", kMonoFamily},
    {"Lucida Console", kMonoFamily},
    {"Consolas", kMonoFamily},
    {"Terminal", kMonoFamily},
    {"Fixedsys", kMonoFamily},
    {"Times New Roman", kSerifFamily},
    {"Times", kSerifFamily},
    {"Georgia", kSerifFamily},
};

bool SameName(const std::string& a, const char* b) {
  std::size_t n = 0;
  for (; b[n]; ++n)
    if (n >= a.size() || std::tolower(static_cast<unsigned char>(a[n])) != std::tolower(static_cast<unsigned char>(b[n])))
      return false;
  return n == a.size();
}

}  // namespace

QString FontFamily(const std::string& fontName) {
  for (const FontMapping& m : kFontMappings)
    if (SameName(fontName, m.windowsName) || SameName(fontName, m.family)) return m.family;
  // A name the windows were not designed with: the sans family keeps the
  // designed metrics closest.
  return kSansFamily;
}

void UseDesignFonts() {
  for (const FontMapping& m : kFontMappings) QFont::insertSubstitution(m.windowsName, m.family);
  // Menus, message boxes and anything else without a font of its own: the
  // windows' default, 8.25-point MS Sans Serif.
  QApplication::setFont(MakeFont("MS Sans Serif", 8.25, false));
}

std::vector<std::string> MissingDesignFonts() {
  std::vector<std::string> missing;
  for (const FontMapping& m : kFontMappings) {
    const QString resolved = QFontInfo(QFont(m.family)).family();
    if (resolved != m.family && std::find(missing.begin(), missing.end(), m.family) == missing.end())
      missing.push_back(m.family);
  }
  return missing;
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
