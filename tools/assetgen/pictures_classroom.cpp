#include "registry.h"
namespace assetgen {
void addClassroomPictures(Registry&) {}
}
