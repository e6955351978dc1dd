// Picture files read for the screen: every format Qt reads, and Windows
// metafiles (WMF), which Qt has no reader for and libwmf renders.
#pragma once

#include <QImage>
#include <QString>

namespace ui::qt {

// The picture in the file; a null image when the file holds none that decodes.
QImage ReadPicture(const QString& fileName);

// Whether the file holds a picture that decodes.
bool PictureDecodes(const QString& fileName);

}  // namespace ui::qt
