// The library's implementation of rxRegex.
#pragma once

#include <vector>

#include "atom.h"
#include "duvidiv/rx_regex.h"
#include "optimizer.h"

namespace duvidiv {

class Regex final : public rxRegex {
 public:
  void Pattern(std::u16string_view expression) override;
  std::u16string Pattern() const override { return pattern_; }
  std::int32_t MatchOffset() const override { return frame_.RxOffset; }
  void MatchOffset(std::int32_t offset) override;
  std::int32_t MatchLength() const override { return frame_.RxLength; }
  std::u16string MatchString() const override;
  bool FindFirst(std::u16string_view s) override;
  bool FindNext() override;
  bool FindImmediate(std::u16string_view s) override;
  bool FindString(std::u16string_view s) override;
  void Newline(std::u16string_view newline) override;
  std::u16string Newline() const override { return newline_; }
  void BOLmatchesBeg(bool value) override { bolMatchesBeg_ = value; }
  bool BOLmatchesBeg() const override { return bolMatchesBeg_; }
  void EOLmatchesEnd(bool value) override { eolMatchesEnd_ = value; }
  bool EOLmatchesEnd() const override { return eolMatchesEnd_; }
  bool Substitute(std::u16string_view subText) override;
  void Text(std::u16string_view text) override;
  std::u16string Text() const override { return text_; }

 private:
  void ResetMatch();
  void RequirePattern() const;
  // Tries the root at one position with the window reaching to the end.
  bool MatchAt(std::int32_t position);
  // Tries every position from first to just past the end; false when none matches.
  bool SearchFrom(std::int32_t first);
  // The first position from q on where the pattern can start, or past the end.
  std::int32_t NextCandidate(std::int32_t q);
  // Whether the text still holds the required literal at or after index from.
  bool RequiredFrom(std::size_t from);
  // The text changed: what atoms and searches learnt about the old one is void.
  void TextChanged();

  std::u16string pattern_;
  AtomPtr root_;
  StartInfo start_;
  // Index of the next occurrence of the required literal from the last
  // search position on; npos when there is none; unknown after a change.
  std::size_t requiredAt_ = 0;
  bool requiredKnown_ = false;
  std::u16string text_;
  std::int32_t length_ = 0;  // the recorded length of the text
  rxFrame frame_;
  std::u16string newline_ = u"\r\n";
  bool bolMatchesBeg_ = true;
  bool eolMatchesEnd_ = true;
};

}  // namespace duvidiv
