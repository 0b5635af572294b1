// The library's implementation of rxRegex.
#pragma once

#include <vector>

#include "atom.h"
#include "duvidiv/rx_regex.h"
#include "optimizer.h"
#include "subject_key.h"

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
  // FindFirst on a text that the object takes over.
  bool FindFirstIn(std::u16string&& s);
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
  std::u16string Text() const override;

 private:
  void ResetMatch();
  void RequirePattern() const;
  // Searches look at Subject(), the text from Base() on, and count positions
  // from its start; the frame's offset is turned back into one of the whole
  // text when a search ends.
  std::u16string_view Subject() const { return std::u16string_view(text_).substr(tail_ - margin_); }
  std::int32_t Base() const { return static_cast<std::int32_t>(done_.size() - margin_); }
  std::int32_t SubjectLength() const { return length_ - Base(); }
  // Tries the root at one position of Subject() with the window reaching to
  // the end; the caller makes the text's version current.
  bool MatchAt(std::int32_t position);
  // Tries every position of Subject() from first to just past the end; false
  // when none matches.
  bool SearchFrom(std::int32_t first);
  // The first position from q on where the pattern can start, or past the end.
  std::int32_t NextCandidate(std::int32_t q);
  // The first position from q on that the start set and the line anchor allow.
  std::int32_t StartCandidate(std::int32_t q);
  // Where the search goes on after a failure at position i.
  std::int32_t AfterFailure(std::int32_t i);
  // Whether Subject() still holds the required literal at or after index from.
  bool RequiredFrom(std::size_t from);
  // The text changed: what atoms and searches learnt about the old one is void.
  void TextChanged();
  // A new text: nothing substituted yet.
  void SetText(std::u16string_view text);
  void SetText(std::u16string&& text);
  // text_ holds a new text: nothing substituted yet.
  void NewText();
  // Searches the text just set from its start.
  bool SearchNewText();
  // Joins what substitutions have done into text_ again.
  void Materialize();

  // The version of the text; see subject_key.h.
  std::uint64_t version_ = NewSubjectVersion();
  std::u16string pattern_;
  AtomPtr root_;
  StartInfo start_;
  std::vector<AnchorScan> anchors_;
  // Every match starts with its required literal.
  bool requiredStarts_ = false;
  CodeFinder starts_;
  // Index of the next occurrence of the required literal from the last
  // search position on; npos when there is none; unknown after a change.
  std::size_t requiredAt_ = 0;
  std::size_t requiredFrom_ = 0;
  bool requiredKnown_ = false;
  // The text is done_ followed by text_ from index tail_ on. A substitution
  // after a search appends the text before the match and the replacement to
  // done_ and moves tail_ past the match, so that a loop replacing every
  // match does not move the rest of the text each time. The margin_ last
  // characters of done_ are copied in front of tail_, for the anchors that
  // look back at a newline.
  std::u16string text_;
  std::u16string done_;
  std::size_t tail_ = 0;
  std::size_t margin_ = 0;
  std::int32_t length_ = 0;  // the recorded length of the whole text
  rxFrame frame_;
  std::u16string newline_ = u"\r\n";
  bool bolMatchesBeg_ = true;
  bool eolMatchesEnd_ = true;
};

}  // namespace duvidiv
