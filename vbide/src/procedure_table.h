// Where the declarations section ends and each procedure lies, counted as
// the environment counts the lines of a code module.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vbide {

struct Procedure {
  std::u16string name;  // as written
  std::int32_t kind = 0;
  std::int32_t startLine = 0;  // after the previous procedure or the declarations
  std::int32_t bodyLine = 0;   // the Sub, Function or Property statement
  std::int32_t endLine = 0;    // the End statement; the module's last line for the last one
};

struct ProcedureTable {
  std::int32_t declarationLines = 0;
  std::vector<Procedure> procedures;  // in line order; their ranges follow one another
};

// The name and kind declared by a Sub, Function or Property statement.
struct ProcedureHeader {
  std::u16string name;
  std::int32_t kind = 0;
};

// Reads a statement such as "Public Static Function Total(...) As Long";
// nullopt when it declares no procedure.
std::optional<ProcedureHeader> ParseProcedureHeader(std::u16string_view statement);

// line is 1-based within lines.
using LineWarning = std::function<void(std::int32_t line, std::u16string message)>;

ProcedureTable ScanProcedures(std::span<const std::u16string_view> lines, const LineWarning& warn);

}  // namespace vbide
