#include "doc_block.h"

#include <string_view>

namespace duzadediv6::check {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The code line at a position from its first character that is not a blank
// or tab; empty past the end.
std::u16string_view Lead(const ComponentSource& source, std::size_t index) {
  if (index >= source.size()) return {};
  auto text = source.Line(index);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

bool IsComment(const ComponentSource& source, std::size_t index) {
  return Lead(source, index).starts_with(u'\'');
}
bool EndsBlock(const ComponentSource& source, std::size_t index) {
  return Lead(source, index).starts_with(u"'*");
}
bool StartsBlock(const ComponentSource& source, std::size_t index) {
  return Lead(source, index).starts_with(u"'**");
}

// A comment line without its marker (the apostrophe and the blanks, tabs and
// asterisks after it) and without its trailing blanks.
std::u16string_view Content(const ComponentSource& source, std::size_t index) {
  auto text = Lead(source, index);
  text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.front()) || text.front() == u'*')) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsTagLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

// What a tag's text may hold: any character of codes 1 to 127 but the at-sign.
bool IsTextCharacter(char16_t c) { return c != 0 && c < 128 && c != u'@'; }

// The block from the "'**" line at first to the last "'*" line of the run of
// comment lines after it that comes before position end.
std::optional<BlockLines> BlockFrom(const ComponentSource& source, std::size_t first,
                                    std::size_t end) {
  if (!StartsBlock(source, first)) return std::nullopt;
  std::optional<BlockLines> block;
  for (auto next = first + 1; next < end && IsComment(source, next); ++next)
    if (EndsBlock(source, next)) block = BlockLines{source.FileLine(first), source.FileLine(next)};
  return block;
}

}  // namespace

std::optional<BlockLines> BlockAt(const ComponentSource& source, std::int32_t first) {
  const auto index = source.IndexOf(first);
  if (index >= source.size() || source.FileLine(index) != first) return std::nullopt;
  return BlockFrom(source, index, source.size());
}

std::optional<BlockLines> FirstBlockIn(const ComponentSource& source, std::int32_t from,
                                       std::int32_t to) {
  const auto end = source.IndexOf(to);
  for (auto index = source.IndexOf(from); index < end; ++index)
    if (auto block = BlockFrom(source, index, end)) return block;
  return std::nullopt;
}

std::optional<BlockLines> BlockBefore(const ComponentSource& source, std::int32_t statement) {
  auto last = source.IndexOf(statement);
  while (last > 0 && Lead(source, last - 1).empty()) --last;
  if (last == 0 || !EndsBlock(source, --last)) return std::nullopt;
  auto runStart = last;
  while (runStart > 0 && IsComment(source, runStart - 1)) --runStart;
  for (auto first = runStart; first < last; ++first)
    if (StartsBlock(source, first))
      return BlockLines{source.FileLine(first), source.FileLine(last)};
  return std::nullopt;
}

std::vector<Tag> TagsOf(const ComponentSource& source, BlockLines block) {
  // The block's text as one line, with the file line of each character.
  std::u16string text;
  std::vector<std::int32_t> lineOf;
  const auto end = source.IndexOf(block.last + 1);
  for (auto index = source.IndexOf(block.first); index < end; ++index) {
    const auto content = Content(source, index);
    if (content.empty()) continue;
    if (!text.empty()) {
      text += u' ';
      lineOf.push_back(source.FileLine(index));
    }
    text += content;
    lineOf.insert(lineOf.end(), content.size(), source.FileLine(index));
  }

  std::vector<Tag> tags;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'@') continue;
    if (i + 1 < text.size() && text[i + 1] == u'@') {
      ++i;
      continue;
    }
    auto end = i + 1;
    while (end < text.size() && IsTagLetter(text[end])) ++end;
    if (end == i + 1) continue;
    Tag tag{text.substr(i + 1, end - i - 1), false, lineOf[i]};
    // As the tag patterns read it: blanks, then a character of text or "@@".
    auto at = end;
    while (at < text.size() && IsBlank(text[at])) ++at;
    tag.hasText = at > end && at < text.size() &&
                  (IsTextCharacter(text[at]) || text.substr(at, 2) == u"@@");
    tags.push_back(std::move(tag));
    i = end - 1;
  }
  return tags;
}

}  // namespace duzadediv6::check
