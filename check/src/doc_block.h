// Documentation blocks found in a component's lines, and the tags written in
// them with the line of each, read as the pages read them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/check_component.h"

namespace duzadediv6::check {

// A block's first and last file lines.
struct BlockLines {
  std::int32_t first = 0;
  std::int32_t last = 0;
};

// The block that begins at file line first ("'**"), ending at the last "'*"
// line of the run of comment lines after it; none when no such line follows.
std::optional<BlockLines> BlockAt(const ComponentSource& source, std::int32_t first);

// The first block that lies wholly within file lines [from, to).
std::optional<BlockLines> FirstBlockIn(const ComponentSource& source, std::int32_t from,
                                       std::int32_t to);

// The block that directly precedes the statement at file line statement,
// with only blank lines between them, as a Declare statement's block does.
std::optional<BlockLines> BlockBefore(const ComponentSource& source, std::int32_t statement);

struct Tag {
  std::u16string name;  // the word after the at-sign, as written
  bool hasText = false;  // a blank and text follow, so the pages read the tag
  std::int32_t line = 0;
};

// Every single at-sign followed by a word, in order; "@@" is an at-sign in
// the text. The block's lines are joined as the pages join them, so a tag's
// text may begin on a later line.
std::vector<Tag> TagsOf(const ComponentSource& source, BlockLines block);

}  // namespace duzadediv6::check
