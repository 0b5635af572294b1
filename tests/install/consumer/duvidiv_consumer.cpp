// Uses the installed Duvidiv: a regex and a scanner created by class identity.
#include <cstdio>
#include <string>

#include "common/text.h"
#include "duvidiv/duvidiv.h"

// Creates a regex and a scanner by class identity. It prints the offset, length and text of the
// first lowercase run in "1abc2". It shows that setting "a**" raises AutomationError, with a
// number and a source.
int main() {
  auto regex = duvidiv::CreateObject<duvidiv::rxRegex>(duvidiv::CLSID_rxRegex);
  regex->Pattern(u"[a-z]+");
  if (regex->FindFirst(u"1abc2"))
    std::printf("match %d %d \"%s\"\n", regex->MatchOffset(), regex->MatchLength(),
                common::toUtf8(regex->MatchString()).c_str());
  try {
    regex->Pattern(u"a**");
  } catch (const common::AutomationError& e) {
    std::printf("error 0x%08X %s\n", static_cast<unsigned>(e.number()),
                common::toUtf8(e.source()).c_str());
  }

  // Each pattern carries the token type GetToken reports. GetToken fills type and value by
  // reference until it returns false.
  auto scanner = duvidiv::CreateObject<duvidiv::rxScanner>(duvidiv::CLSID_rxScanner);
  scanner->AddPattern(u"[ ]+", 0);
  scanner->AddPattern(u"[a-z]+", 1);
  scanner->AddPattern(u"[0-9]+", 2);
  scanner->ScanInput(u"ab 12");
  std::int16_t type = 0;
  std::u16string value;
  while (scanner->GetToken(type, value))
    std::printf("token %d \"%s\"\n", type, common::toUtf8(value).c_str());
  return 0;
}
