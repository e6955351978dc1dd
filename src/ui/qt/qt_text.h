// Model text (Windows-1252 bytes) to and from Qt strings, fonts and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace ui::qt {

QString ToQ(const std::string& text);
std::string FromQ(const QString& text);
// 0x00BBGGRR (system colours resolved) to a QColor, and back.
QColor ToQColor(long colour);
long FromQColor(const QColor& colour);
// Arial, Courier New and Times New Roman map to their metric-compatible
// Liberation fonts.
QString FontFamily(const std::string& fontName);
QFont MakeFont(const std::string& fontName, double size, bool bold, bool italic = false, bool underline = false);
// Twips to pixels (15 twips a pixel), rounded.
inline int Px(double twips) { return static_cast<int>(twips >= 0 ? twips / 15.0 + 0.5 : twips / 15.0 - 0.5); }

}  // namespace ui::qt
