// Runs every source pattern whose matches are worked out without its object
// both ways over a text made from the input, and stops at the first
// difference: the matches in order, where the first is, and the text without
// it. Bytes below 0x80 are characters as they are; each byte from 0x80 up is
// one of the words and marks these patterns look for, so that declarations,
// Declare statements and comment blocks are a few steps away.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/text.h"
#include "pattern_search.h"
#include "source/pattern_texts.h"
#include "source/qm_globals.h"

namespace {

constexpr std::array<std::u16string_view, 40> kPieces = {
    u"Public ",     u"Private ",   u"Global ",  u"Dim ",       u"Const ",     u"Declare ",
    u"Function ",   u"Sub ",       u"Lib ",     u"Alias ",     u"WithEvents ", u" As ",
    u"New ",        u"Long",       u"\r\n",     u" _\r\n",     u"'**",        u"'*",
    u"' ",          u"\"k32\"",    u"\"\"",     u" = ",        u", ",         u": ",
    u"@param ",     u"@returns ",  u"@author ", u"@describe ", u"@note ",     u"@@",
    u"@revised ",   u"@copyright ", u"\t",      u"Rem ",       u"Friend ",    u"Implements ",
    u"(ByVal a)",   u"x",          u"\u00e9",   u"\U0001F600"};

std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i)
    if (data[i] < 0x80) text += static_cast<char16_t>(data[i]);
    else text += kPieces[(data[i] - 0x80) % kPieces.size()];
  return text;
}

struct Found {
  std::vector<std::u16string> matches;
  std::optional<std::size_t> firstStart;
  std::u16string withoutFirst;
};

Found ByObject(duzadediv6::Rx rx, std::u16string_view text) {
  Found found;
  const auto regex = duzadediv6::Regex(rx);
  for (bool ok = regex->FindFirst(text); ok; ok = regex->FindNext()) {
    if (!found.firstStart) found.firstStart = duzadediv6::MatchStart(*regex);
    found.matches.push_back(regex->MatchString());
  }
  if (regex->FindFirst(text)) regex->Substitute(u"");
  found.withoutFirst = regex->Text();
  return found;
}

Found Directly(duzadediv6::Rx rx, std::u16string_view text) {
  Found found;
  duzadediv6::ForEachMatch(rx, text, [&](std::u16string match) { found.matches.push_back(std::move(match)); });
  if (const auto span = duzadediv6::FirstSpan(rx, text)) found.firstStart = span->start;
  found.withoutFirst = duzadediv6::RemoveFirst(rx, text).rest;
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool compiled = (duzadediv6::CompilePatterns(), true);
  (void)compiled;
  const auto text = TextOf(data, size);
  for (std::size_t i = 0; i < duzadediv6::kPatternCount; ++i) {
    const auto rx = static_cast<duzadediv6::Rx>(i);
    if (!duzadediv6::MatchesDirectly(rx, text)) continue;
    const auto object = ByObject(rx, text);
    const auto direct = Directly(rx, text);
    if (direct.matches != object.matches || direct.firstStart != object.firstStart ||
        direct.withoutFirst != object.withoutFirst) {
      std::fprintf(stderr, "%s finds otherwise than its object in \"%s\"\n",
                   common::toUtf8(duzadediv6::kSourcePatterns[i].name).c_str(),
                   common::toUtf8(text).c_str());
      std::abort();
    }
  }
  return 0;
}
