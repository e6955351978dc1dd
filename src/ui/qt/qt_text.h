// Model text (Windows-1252 bytes) to and from Qt strings, fonts and colours.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <vector>

namespace ui::qt {

QString ToQ(const std::string& text);
std::string FromQ(const QString& text);
// 0x00BBGGRR (system colours resolved) to a QColor, and back.
QColor ToQColor(long colour);
long FromQColor(const QColor& colour);
// The families the windows are drawn in, metric-compatible with the Windows
// fonts they were designed with (Arial, Courier New, Times New Roman).
inline constexpr const char* kSansFamily = "Liberation Sans";
inline constexpr const char* kMonoFamily = "Liberation Mono";
inline constexpr const char* kSerifFamily = "Liberation Serif";
// The Liberation family a design font name is drawn in (Arial, MS Sans
// Serif, Tahoma ... sans; Courier New ... mono; Times New Roman ... serif;
// any other name sans).
QString FontFamily(const std::string& fontName);
// Makes the design names resolve to their Liberation families everywhere and
// gives the application (menus, message boxes) the windows' default font.
void UseDesignFonts();
// The Liberation families that do not resolve to themselves (not installed).
std::vector<std::string> MissingDesignFonts();
QFont MakeFont(const std::string& fontName, double size, bool bold, bool italic = false, bool underline = false);
// Twips to pixels (15 twips a pixel), rounded.
inline int Px(double twips) { return static_cast<int>(twips >= 0 ? twips / 15.0 + 0.5 : twips / 15.0 - 0.5); }

}  // namespace ui::qt
