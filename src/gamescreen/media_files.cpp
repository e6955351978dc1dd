#include "gamescreen/media_files.h"

namespace gamescreen {

const PictureRule kPlayerPhotoRule{{".BMP", ".JPG", "JPEG", ".GIF"}, 6, 20};
const PictureRule kUniformRule{{".JPG", ".JPE", ".GIF", ".BMP", ".WMF", ".JPEG"}, 6, 50};
const PictureRule kShooterPhotoRule{{".JPG", ".BMP", ".JPEG"}, 0, 11};
const PictureRule kCoachPhotoRule{{}, 0, 11};

}  // namespace gamescreen
