/*
 * Builds three font file paths from one directory and returns them by Font value; the paths are
 * empty until setFontDir has run.
 */
#include "fonts.h"

#include "pen.h"

namespace assetgen {
namespace {
std::string printBold, arial, system;
}

void setFontDir(const std::string& dir) {
  printBold = dir + "/PrintBold.ttf";
  arial = dir + "/Arial.ttf";
  system = dir + "/DejaVuSans.ttf";
}

const std::string& fontFile(Font font) {
  switch (font) {
    case Font::PrintBold: return printBold;
    case Font::Arial: return arial;
    case Font::System: break;
  }
  return system;
}

}  // namespace assetgen
