#include "registry.h"
namespace assetgen {
void addLetterBackgrounds(Registry&) {}
}
