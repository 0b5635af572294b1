/*
 * Checks three naming helpers. FillPlaceholders substitutes numbered arguments into a template.
 * ComponentTypeName maps a component type number to a name. PageNameProblem returns an empty
 * string for an acceptable page file name and a short reason otherwise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/text.h"
#include "publish/component_type_name.h"
#include "publish/fill_placeholders.h"
#include "publish/page_name.h"

namespace duzadediv6 {
namespace {

using common::Variant;

// A bare object, used as an argument whose placeholder is left as written.
struct Object : common::Object {};

// Only %1 to %n with no leading zero and n at most the argument count are replaced. %0, a lone %,
// %01, %3 when there are two arguments, and numbers of any length beyond the count all stay. In
// "%%1" the first % stays and %1 is filled. Inserted text is not scanned again, so "a%2" keeps its
// %2. The integer 7 becomes "7", while an object argument leaves its placeholder unchanged.
TEST(FillPlaceholders, ReplacesNumberedPlaceholdersByTheirArguments) {
  const std::vector<Variant> two{u"Form1", u"frm"};
  const std::vector<Variant> odd{u"a%2", std::int32_t{7}, Variant(std::make_shared<Object>())};
  struct Case {
    const char16_t* templateText;
    const std::vector<Variant>& args;
    const char16_t* expected;
  } cases[] = {
      {u"%1_%2_doc.htm", two, u"Form1_frm_doc.htm"},
      {u"%2%1%2", two, u"frmForm1frm"},
      {u"no placeholder", two, u"no placeholder"},
      {u"", two, u""},
      {u"%0 % %%1 100%", two, u"%0 % %Form1 100%"},
      {u"%3 and %10 and %99999999999999999999", two, u"%3 and %10 and %99999999999999999999"},
      {u"%01", two, u"%01"},
      {u"%1|%2", odd, u"a%2|7"},
      {u"[%3]", odd, u"[%3]"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FillPlaceholders(c.templateText, c.args), c.expected)
        << common::toUtf8(c.templateText);
}

// Type numbers 1 to 11 have names of their own, while 0, 12 and -1 all give "else".
TEST(ComponentTypeName, NamesEveryComponentType) {
  const char16_t* names[] = {u"else",      u"Module",      u"ClassModule",     u"Container",
                             u"ResFile",   u"VBForm",      u"VBMDIForm",       u"PropPage",
                             u"UserControl", u"DocObject", u"RelatedDocument", u"ActiveXDesigned",
                             u"else"};
  for (std::int32_t type = 0; type <= 12; ++type)
    EXPECT_EQ(ComponentTypeName(type), names[type]) << type;
  EXPECT_EQ(ComponentTypeName(-1), u"else");
}

// Letters outside ASCII are accepted. 128 copies of é are too long while 255 copies of x are not,
// so length is not a plain count of characters.
TEST(PageNameProblem, AcceptsPlainNamesOnly) {
  EXPECT_EQ(PageNameProblem(u"frmMain_frm_doc.htm"), u"");
  EXPECT_EQ(PageNameProblem(u"Gr\u00F6\u00DFe_mod_doc.htm"), u"");
  EXPECT_EQ(PageNameProblem(u"a/b"), u"holds a path separator");
  EXPECT_EQ(PageNameProblem(u"a\\b"), u"holds a path separator");
  EXPECT_EQ(PageNameProblem(u"a\tb"), u"holds a control character");
  EXPECT_EQ(PageNameProblem(u"..x"), u"holds \"..\"");
  EXPECT_EQ(PageNameProblem(u"a?b"), u"holds a character that file names cannot hold");
  EXPECT_EQ(PageNameProblem(u""), u"is empty");
  EXPECT_EQ(PageNameProblem(std::u16string(128, u'\u00E9')), u"is too long");
  EXPECT_EQ(PageNameProblem(std::u16string(255, u'x')), u"");
}

}  // namespace
}  // namespace duzadediv6
