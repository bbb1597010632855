#include "registry.h"
namespace assetgen {
void addMenuPictures(Registry&) {}
}
