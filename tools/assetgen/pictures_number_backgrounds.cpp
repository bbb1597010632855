#include "registry.h"
namespace assetgen {
void addNumberBackgrounds(Registry&) {}
}
