#include "registry.h"
namespace assetgen {
void addSplashPictures(Registry&) {}
}
