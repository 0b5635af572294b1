// Compiles a pattern from the input and searches a subject with it, once with
// the engine's fast paths and once with its plain algorithm: both must give
// the same error or the same matches and replacements.
#include <cstdlib>
#include <vector>

#include "common/error.h"
#include "duvidiv/duvidiv.h"
#include "fuzz_input.h"

namespace {

struct Outcome {
  std::u16string error;
  std::vector<std::int32_t> matches;
  std::u16string replaced;
  bool operator==(const Outcome&) const = default;
};

Outcome Run(bool fast, std::uint8_t settings, const std::u16string& pattern,
            const std::u16string& subject) {
  duvidiv::UseFastPaths(fast);
  Outcome out;
  auto re = duvidiv::NewRegex();
  try {
    static const char16_t* kNewlines[] = {u"\r\n", u"\n", u"\r", u"\r\n"};
    re->Newline(kNewlines[settings & 3]);
    re->BOLmatchesBeg(settings & 4);
    re->EOLmatchesEnd(settings & 8);
    re->Pattern(pattern);
    for (bool ok = re->FindFirst(subject); ok; ok = re->FindNext()) {
      out.matches.push_back(re->MatchOffset());
      out.matches.push_back(re->MatchLength());
    }
    // Replacements longer, shorter and as long as the match; a newline one
    // gives the anchors after it something to look back at.
    static const char16_t* kReplacements[] = {u"<>", u"", u"\r\n", u"x"};
    const std::u16string_view replacement = kReplacements[(settings >> 4) & 3];
    for (bool ok = re->FindFirst(subject); ok; ok = re->FindNext()) {
      const bool empty = re->MatchLength() == 0;
      re->Substitute(replacement);
      out.replaced += re->MatchString() + u"|";
      if (empty && !replacement.empty()) {
        const auto following = re->MatchOffset() + re->MatchLength();
        if (following > static_cast<std::int32_t>(re->Text().size())) break;
        re->MatchOffset(following);
      }
    }
    out.replaced += re->Text();
  } catch (const common::AutomationError& e) {
    out.error = common::errorLine(e);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::uint8_t settings = input.Byte();
  // Small enough that the plain algorithm's legitimate backtracking stays quick.
  const std::u16string pattern = input.Text(0, 96);
  const std::u16string subject = input.Rest(64);
  if (Run(true, settings, pattern, subject) != Run(false, settings, pattern, subject)) std::abort();
  return 0;
}
