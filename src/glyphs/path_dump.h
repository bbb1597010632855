#pragma once
// Command-line dump of glyph and motion paths, for checking paths and
// drawing glyph sheets without opening a window:
//   --glyph-path KEY CASE X Y SCALE   KEY "0".."9" or "a".."z"; CASE upper,
//                                     lower or pair (pair: upper list, a
//                                     blank line, lower list); digits
//                                     ignore CASE
//   --motion-path butterfly1|butterfly2|rocket|moon
// Prints one "x,y" per line.

#include <ostream>
#include <string>
#include <vector>

namespace cb::glyphs {

// True when args (argv with or without the program name) hold one of the
// dump commands above.
bool isPathDumpCommand(const std::vector<std::string>& args);

// Runs the dump command found in args. Returns the process exit code: 0 on
// success, 2 with a usage line on err for anything it cannot read.
int runPathDump(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cb::glyphs
