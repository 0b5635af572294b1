#include "procedure_table.h"

#include "common/text.h"
#include "vb_syntax.h"
#include "vbide/constants.h"

namespace vbide {

namespace {

bool IsOneOf(std::u16string_view word, std::initializer_list<std::u16string_view> options) {
  for (auto option : options)
    if (common::equalsIgnoreCase(word, option)) return true;
  return false;
}

// "End Sub", "End Function" or "End Property" and nothing else.
bool IsProcedureEnd(std::u16string_view statement) {
  if (!common::equalsIgnoreCase(TakeWord(statement), u"End")) return false;
  if (!IsOneOf(TakeWord(statement), {u"Sub", u"Function", u"Property"})) return false;
  return TrimLeft(statement).empty();
}

// One statement spread over physical lines first..last by " _" continuations.
struct LogicalLine {
  std::size_t first = 0;
  std::size_t last = 0;
  std::u16string_view text;  // the line itself, or joined when continued
};

LogicalLine ReadLogicalLine(std::span<const std::u16string_view> lines, std::size_t first,
                            std::u16string& joined) {
  LogicalLine logical{first, first, lines[first]};
  if (!IsContinued(lines[first]) || first + 1 >= lines.size()) return logical;
  joined.clear();
  while (IsContinued(lines[logical.last]) && logical.last + 1 < lines.size()) {
    auto part = TrimRight(lines[logical.last]);
    joined += part.substr(0, part.size() - 1);
    joined += u' ';
    ++logical.last;
  }
  joined += lines[logical.last];
  logical.text = joined;
  return logical;
}

std::int32_t LineNumber(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

// Whether a word can begin a procedure's header or End statement.
bool IsProcedureWord(std::u16string_view word) {
  switch (word.size()) {
    case 3: return IsOneOf(word, {u"Sub", u"End"});
    case 6: return IsOneOf(word, {u"Public", u"Friend", u"Static"});
    case 7: return common::equalsIgnoreCase(word, u"Private");
    case 8: return IsOneOf(word, {u"Function", u"Property"});
    default: return false;
  }
}

// Whether a line that is neither blank nor a comment can hold a header or an
// End statement. A line without a colon is one statement, whose first word
// is the line's: most lines of a body are told apart by that word alone,
// without splitting them into statements.
bool MayHoldProcedureLine(std::u16string_view line) {
  if (line.find(u':') != std::u16string_view::npos) return true;
  auto rest = line;
  return IsProcedureWord(TakeWord(rest));
}

}  // namespace

std::optional<ProcedureHeader> ParseProcedureHeader(std::u16string_view statement) {
  auto rest = statement;
  auto word = TakeWord(rest);
  while (IsOneOf(word, {u"Public", u"Private", u"Friend", u"Static"})) word = TakeWord(rest);
  ProcedureHeader header;
  if (IsOneOf(word, {u"Sub", u"Function"})) {
    header.kind = ProcKind::Proc;
  } else if (common::equalsIgnoreCase(word, u"Property")) {
    auto access = TakeWord(rest);
    if (common::equalsIgnoreCase(access, u"Get"))
      header.kind = ProcKind::Get;
    else if (common::equalsIgnoreCase(access, u"Let"))
      header.kind = ProcKind::Let;
    else if (common::equalsIgnoreCase(access, u"Set"))
      header.kind = ProcKind::Set;
    else
      return std::nullopt;
  } else {
    return std::nullopt;
  }
  rest = TrimLeft(rest);
  if (!rest.empty() && rest.front() == u'[') {
    auto close = rest.find(u']');
    if (close == std::u16string_view::npos) return std::nullopt;
    header.name = std::u16string(rest.substr(1, close - 1));
  } else {
    header.name = std::u16string(TakeWord(rest));
  }
  if (header.name.empty()) return std::nullopt;
  return header;
}

ProcedureTable ScanProcedures(std::span<const std::u16string_view> lines, const LineWarning& warn) {
  ProcedureTable table;
  std::u16string joined;
  std::vector<std::u16string_view> statements;
  std::int32_t lastDeclaration = 0;
  bool open = false;  // inside a procedure whose End has not come yet
  for (std::size_t i = 0; i < lines.size();) {
    const auto logical = ReadLogicalLine(lines, i, joined);
    i = logical.last + 1;
    // Directives, like comments, belong to the procedure below them: the
    // "#If VBA7 Then" above a first procedure opens its header's branch.
    if (IsCommentLine(logical.text) || IsBlankLine(logical.text) || IsDirectiveLine(logical.text))
      continue;
    if (!MayHoldProcedureLine(logical.text)) {
      if (table.procedures.empty()) lastDeclaration = LineNumber(logical.last);
      continue;
    }
    SplitStatements(logical.text, statements);
    auto header = ParseProcedureHeader(statements.front());
    if (header && open) {
      // A header inside an open procedure is one of its lines, as in the
      // environment: code for two platforms repeats a procedure's header
      // under #If and #Else over one body. Another procedure's header there
      // means an End statement is missing.
      const auto& current = table.procedures.back();
      if (header->kind != current.kind || !common::equalsIgnoreCase(header->name, current.name))
        warn(LineNumber(logical.first), u"procedure '" + header->name + u"' begins inside '" +
                                            current.name + u"', which has no End statement before it");
    } else if (header) {
      table.procedures.push_back(
          Procedure{std::move(header->name), header->kind, 0, LineNumber(logical.first), 0});
      open = true;
    }
    if (header) statements.erase(statements.begin());
    bool ended = false;
    for (auto statement : statements) ended = ended || IsProcedureEnd(statement);
    if (ended && open) {
      table.procedures.back().endLine = LineNumber(logical.last);
      open = false;
    } else if (ended) {
      warn(LineNumber(logical.first), u"End statement outside a procedure");
    }
    if (table.procedures.empty()) lastDeclaration = LineNumber(logical.last);
  }
  const auto total = static_cast<std::int32_t>(lines.size());
  if (open)
    warn(table.procedures.back().bodyLine,
         u"procedure '" + table.procedures.back().name + u"' has no End statement");
  if (table.procedures.empty()) {
    table.declarationLines = total;
    return table;
  }
  table.declarationLines = lastDeclaration;
  std::int32_t start = lastDeclaration + 1;
  for (auto& procedure : table.procedures) {
    procedure.startLine = start;
    start = procedure.endLine + 1;
  }
  table.procedures.back().endLine = total;
  return table;
}

}  // namespace vbide
