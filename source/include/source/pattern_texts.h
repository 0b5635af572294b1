// The fixed patterns through which the generator recognises Visual Basic
// source: comment blocks and their tags, definitions, declarations and the
// pieces the text utilities remove. Each is compiled once into its own regex.
#pragma once

#include <array>
#include <string_view>

namespace duzadediv6 {

// The patterns in compilation order.
enum class Rx {
  // Each enumerator's value is the position of its pattern in kSourcePatterns, so both must list
  // the patterns in the same order; inserting one in only one place shifts every later lookup.
  ShortDescRx,
  DescribeTagRx,
  ParamTagRx,
  AuthorTagRx,
  CopyrightTagRx,
  NoteTagRx,
  RevisedTagRx,
  ReturnsTagRx,
  // A block starts with a "'**" line, may go on with any "'" lines and ends with a "'*" line; its
  // lines must be joined by CRLF, so with lone CR or LF line ends the pattern finds no block.
  CommentBlockRx,
  CommentMarkerRx,
  ImplementsRx,
  TrailingIdentRx,
  ScopeLeadRx,
  ScopeWordRx,
  SubDefRx,
  // A line-continuation underscore at the end of a line, with optional blanks around it.
  ContinuationRx,
  ConstDeclRx,
  ConstHeadRx,
  AsTypeRx,
  WordRx,
  LastWordRx,
  ValueLeadRx,
  // Matches a continuation together with the blanks on both sides and its CRLF, so one replacement
  // removes the whole break.
  LineJoinRx,
  VarDeclRx,
  VarItemRx,
  VarScopeRx,
  VarNameRx,
  AsClauseRx,
  WithEventsRx,
  // The same statement as DeclareRx, optionally preceded by a documentation block in the
  // CommentBlockRx form and blank space, so a block and its Declare come out as one match.
  DeclareBlockRx,
  DeclareRx,
  // The word directly before " Lib ", which follows as trailing context and is not part of the
  // match.
  DeclareNameRx,
  QuotedRx,
  TagWordRx,
  TrimRx,
  FirstWordRx,
  LineBreakRx,
  EscapedAtRx,
};

// Must equal the number of enumerators and of table rows; with fewer initializers the last entries
// would hold empty views instead of failing to compile.
inline constexpr std::size_t kPatternCount = 38;

// name spells the enumerator the row belongs to; text is the pattern source.
struct SourcePattern {
  std::u16string_view name;
  std::u16string_view text;
};

// Raw strings delimited by rx( and )rx let the patterns hold quotes, backslashes and parentheses
// without escaping.
inline constexpr std::array<SourcePattern, kPatternCount> kSourcePatterns = {{
    {u"ShortDescRx", uR"rx(^([^@]|"@@")+)rx"},
    {u"DescribeTagRx", uR"rx(@describe[ \t]+([^@]|"@@")+)rx"},
    {u"ParamTagRx", uR"rx(@param[ \t]+([^@]|"@@")+)rx"},
    {u"AuthorTagRx", uR"rx(@author[ \t]+([^@]|"@@")+)rx"},
    {u"CopyrightTagRx", uR"rx(@copyright[ \t]+([^@]|"@@")+)rx"},
    {u"NoteTagRx", uR"rx(@note[ \t]+([^@]|"@@")+)rx"},
    {u"RevisedTagRx", uR"rx(@revised[ \t]+([^@]|"@@")+)rx"},
    {u"ReturnsTagRx", uR"rx(@returns[ \t]+([^@]|"@@")+)rx"},
    {u"CommentBlockRx", uR"rx((^[ \t]*'\*\*.*\r\n)([ \t]*'.*\r\n)*([ \t]*'\*.*))rx"},
    {u"CommentMarkerRx", uR"rx((^[ \t]*'[ \t*]*)|([ \t]+$))rx"},
    {u"ImplementsRx", uR"rx((^|(:[ \t]+))Implements[ \t]+[^ \t\r\n:']+)rx"},
    {u"TrailingIdentRx", uR"rx([a-zA-Z0-9_]+$)rx"},
    {u"ScopeLeadRx", uR"rx(^[ \t]*("Public"|"Private"|"Dim"|"Friend"))rx"},
    {u"ScopeWordRx", uR"rx(("Public"|"Private"|"Dim"|"Friend")$)rx"},
    {u"SubDefRx", uR"rx(^[ \t]*("Public"|"Private"|"Dim"|"Friend")?[ \t]*"Sub")rx"},
    {u"ContinuationRx", uR"rx([ \t]*_[ \t]*$)rx"},
    {u"ConstDeclRx", uR"rx(^(("Global"|"Private"|"Public")[ \t]+)?"Const"[^=]+=((((_\r\n)|[^\r\n:"'])+)|(\"([^"]|(\"\"))*\"))+)rx"},
    {u"ConstHeadRx", uR"rx(^(("Global"|"Private"|"Public")\x20)?"Const"[ \t]+)rx"},
    {u"AsTypeRx", uR"rx("As"[ \t]+[a-zA-Z0-9]+)rx"},
    {u"WordRx", uR"rx([^ \t]+)rx"},
    {u"LastWordRx", uR"rx([^ \t]+$)rx"},
    {u"ValueLeadRx", uR"rx(^[ \t=]+)rx"},
    {u"LineJoinRx", uR"rx([ \t]*_\r\n[ \t]*)rx"},
    // Every variable of a statement: the separators between variables are part
    // of the match, and only after the last one is the separator trailing context.
    {u"VarDeclRx", uR"rx((("Public"|"Private"|"Global")|"Dim")[ \t]+((([ \t]*"WithEvents"[ \t]+)?[^ \t\r\n,:]+([ \t]*"As"[ \t]+("New"[ \t]+)?[^ \t\r\n,:]+)?)[ \t]*,[ \t]*)*(([ \t]*"WithEvents"[ \t]+)?[^ \t\r\n,:]+([ \t]*"As"[ \t]+("New"[ \t]+)?[^ \t\r\n,:]+)?)/([ \t]*(,|:|$|')))rx"},
    {u"VarItemRx", uR"rx((([ \t]*"WithEvents"[ \t]+)?[^ \t\r\n,:]+([ \t]*"As"[ \t]+("New"[ \t]+)?[^ \t\r\n,:]+)?)/([ \t]*(,|:|$|')))rx"},
    {u"VarScopeRx", uR"rx((("Public"|"Private"|"Global")|"Dim")[ \t]+)rx"},
    {u"VarNameRx", uR"rx([^ \r\n\t':]+)rx"},
    {u"AsClauseRx", uR"rx([ \t]*"As"[ \t]+("New"[ \t]+)?)rx"},
    {u"WithEventsRx", uR"rx([ \t]*"WithEvents"[ \t]+)rx"},
    {u"DeclareBlockRx", uR"rx(((^[ \t]*'\*\*.*\r\n)([ \t]*'.*\r\n)*([ \t]*'\*.*))?[ \t\r\n]*("Public"|"Private")?[ \t]*"Declare"[ \t]+("Function"|"Sub")((((_\r\n)|[^\r\n:"])+)|(\"([^"]|(\"\"))*\"))+)rx"},
    {u"DeclareRx", uR"rx(("Public"|"Private")?[ \t]*"Declare"[ \t]+("Function"|"Sub")((((_\r\n)|[^\r\n:"])+)|(\"([^"]|(\"\"))*\"))+)rx"},
    {u"DeclareNameRx", uR"rx([^ \t]+/([ \t]+"Lib"[ \t]+))rx"},
    {u"QuotedRx", uR"rx(\"[^"]+\")rx"},
    {u"TagWordRx", uR"rx(@[^ \t]+)rx"},
    {u"TrimRx", uR"rx((^[ \t]+)|([ \t]+$))rx"},
    {u"FirstWordRx", uR"rx(^[^ \t]+)rx"},
    {u"LineBreakRx", uR"rx([ \t]*[\r\n]+[ \t]*)rx"},
    {u"EscapedAtRx", uR"rx("@@")rx"},
}};

// A direct index into the table, usable at compile time.
inline constexpr std::u16string_view PatternText(Rx rx) {
  return kSourcePatterns[static_cast<std::size_t>(rx)].text;
}

}  // namespace duzadediv6
