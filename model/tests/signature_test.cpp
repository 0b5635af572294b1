// Definitions taken apart: statement kind, parameters and result type.
#include "signature.h"

#include <gtest/gtest.h>

#include "common/text.h"

namespace duzadediv6::model {
namespace {

// A parameter in one line: "[Optional] PASSING [ParamArray] NAME[()] As TYPE [= DEFAULT]".
std::string Describe(const Parameter& p) {
  // Passing is always printed, so the expected texts show an implied ByRef; the type is printed as
  // parsed, so a suffix such as % reads as Integer.
  std::u16string text;
  if (p.optional) text += u"Optional ";
  text += p.passing + u" ";
  if (p.paramArray) text += u"ParamArray ";
  text += p.name + (p.array ? u"()" : u"") + u" As " + p.type;
  if (p.defaultValue) text += u" = " + *p.defaultValue;
  return common::toUtf8(text);
}

// One definition and what ParseSignature should give for it: keyword is empty for a line that is
// no definition, and returnType is empty where the statement has no result, as for Sub and
// Property Let or Set.
struct Case {
  std::u16string_view definition;
  std::u16string_view keyword;
  bool isStatic;
  std::vector<std::string> parameters;
  std::u16string_view returnType;
};

TEST(Signature, DefinitionsTakenApart) {
  // Traced: Count&(x, ParamArray rest() As Variant) gives Function, static, both parameters with
  // the implied ByRef and Variant, and result Long from the & suffix; in the lower-case line ByVal
  // comes out capitalised while the type name long stays as written.
  const Case cases[] = {
      {u"Public Sub Lend(ByVal Borrower As String)", u"Sub", false,
       {"ByVal Borrower As String"}, u""},
      // A continued definition, joined with its indentation.
      {u"Public Function FormatTitle(ByVal Title As String,                 "
       u"Optional ByVal Width As Integer = 40) As String",
       u"Function", false, {"ByVal Title As String", "Optional ByVal Width As Integer = 40"},
       u"String"},
      {u"Private Static Function Count&(x, ParamArray rest() As Variant)", u"Function", true,
       {"ByRef x As Variant", "ByRef ParamArray rest() As Variant"}, u"Long"},
      {u"Friend Property Get Item(ByVal Index As Long) As CBook ' the book", u"Property Get",
       false, {"ByVal Index As Long"}, u"CBook"},
      {u"Public Property Let Title(ByVal NewTitle As String)", u"Property Let", false,
       {"ByVal NewTitle As String"}, u""},
      {u"Property Set Cover(ByVal NewCover As StdPicture)", u"Property Set", false,
       {"ByVal NewCover As StdPicture"}, u""},
      {u"Function Values() As Long()", u"Function", false, {}, u"Long()"},
      {u"Function Untyped()", u"Function", false, {}, u"Variant"},
      {u"Sub Main", u"Sub", false, {}, u""},
      // Defaults may hold commas, quotes, parentheses and equals signs.
      {u"Sub S(Optional s As String = \"a, (b) = c\", Optional n% = (1 + 2) * 3)", u"Sub",
       false, {"Optional ByRef s As String = \"a, (b) = c\"", "Optional ByRef n As Integer = (1 + 2) * 3"},
       u""},
      {u"Private Declare Function GetPrivateProfileString Lib \"kernel32\" Alias "
       u"\"GetPrivateProfileStringA\" (ByVal lpApplicationName As String, ByVal lpKeyName As Any) As Long",
       u"Function", false, {"ByVal lpApplicationName As String", "ByVal lpKeyName As Any"}, u"Long"},
      {u"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long) ' pauses", u"Sub", false,
       {"ByVal ms As Long"}, u""},
      {u"Declare Sub Beep Lib \"kernel32\"", u"Sub", false, {}, u""},
      {u"public sub lower(byval a as long)", u"Sub", false, {"ByVal a As long"}, u""},
      // Not definitions: nothing is made up.
      {u"Property Value()", u"", false, {}, u""},
      {u"Dim x As Long", u"", false, {}, u""},
      {u"", u"", false, {}, u""},
      {u"Sub Broken(ByVal a As Long", u"Sub", false, {"ByVal a As Long"}, u""},
  };
  for (const auto& c : cases) {
    // The definition text becomes the trace, so a failing expectation names the line it came from.
    SCOPED_TRACE(common::toUtf8(c.definition));
    const auto signature = ParseSignature(c.definition);
    EXPECT_EQ(signature.keyword, c.keyword);
    EXPECT_EQ(signature.isStatic, c.isStatic);
    std::vector<std::string> parameters;
    // Parameters are compared as described lines, so one mismatch shows the whole list in the
    // failure message.
    for (const auto& p : signature.parameters) parameters.push_back(Describe(p));
    // The unclosed Broken line still yields the parameter read before the line ends.
    EXPECT_EQ(parameters, c.parameters);
    EXPECT_EQ(signature.returnType, c.returnType);
  }
}

}  // namespace
}  // namespace duzadediv6::model
