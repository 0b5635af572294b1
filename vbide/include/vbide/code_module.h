// The code of a component as the environment's code window shows it:
// numbered lines from 1, a declarations section, then the procedures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/variant.h"

namespace vbide {

class CodeModule : public common::Object {
 public:
  virtual std::int32_t CountOfLines() const = 0;
  virtual std::int32_t CountOfDeclarationLines() const = 0;

  // Count lines from StartLine, joined by CR LF. Lines past the end are left
  // out; StartLine below 1 or a negative Count raises 5.
  virtual std::u16string Lines(std::int32_t StartLine, std::int32_t Count) const = 0;

  // Name of the procedure whose range holds Line (empty in the declarations
  // section), and its kind written to ProcKind (vbide::ProcKind codes).
  // A line outside 1..CountOfLines raises 5.
  virtual std::u16string ProcOfLine(std::int32_t Line, std::int32_t& ProcKind) const = 0;

  // Lines of the procedure with that name (compared without regard to case)
  // and kind; raise 35 (sub or function not defined) when there is none.
  // Start: the first line of its range, with the comments in front of it.
  virtual std::int32_t ProcStartLine(std::u16string_view ProcName, std::int32_t ProcKind) const = 0;
  // Body: the line of its Sub, Function or Property statement.
  virtual std::int32_t ProcBodyLine(std::u16string_view ProcName, std::int32_t ProcKind) const = 0;
  // Count: from the start line to its End line, or to the module's last line
  // for the last procedure.
  virtual std::int32_t ProcCountLines(std::u16string_view ProcName, std::int32_t ProcKind) const = 0;

  // The 1-based line of the component's file that holds code line Line. The
  // file also holds lines that the code window hides (the VERSION line, the
  // object description or class settings, Attribute lines, even between
  // procedures), so the two numberings drift apart. Code that was not read
  // from a file has no hidden lines: there the result is Line itself. A line
  // outside 1..CountOfLines raises 5.
  virtual std::int32_t FileLine(std::int32_t Line) const;
};

}  // namespace vbide
