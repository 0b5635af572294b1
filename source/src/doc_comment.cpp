/*
 * Turns the first documentation block of comment lines into a DocComment: its cleaned one-line
 * text, short description, first "@describe" and "@returns" texts, and a parameter for each
 * "@param" tag.
 */
#include "source/doc_comment.h"

#include "pattern_search.h"

namespace duzadediv6 {

DocComment ReadDocComment(std::u16string_view cmmText) {
  DocComment doc;
  if (cmmText.empty()) return doc;
  const auto block = FirstMatch(Rx::CommentBlockRx, cmmText);
  // Without a block every field stays empty, even when the lines hold other comments.
  if (!block) return doc;
  doc.comments = CleanComment(*block);

  // Unlike a component header's, this short description is trimmed.
  if (auto text = FirstMatch(Rx::ShortDescRx, doc.comments))
    doc.descShort = UnescapeAt(TrimBlanks(*text));
  if (auto text = FirstMatch(Rx::DescribeTagRx, doc.comments))
    doc.descLong = UnescapeAt(StripTag(*text));
  // Appended in tag order, so the first "@param" becomes entry 1.
  ForEachMatch(Rx::ParamTagRx, doc.comments, [&](const std::u16string& tag) {
    QmParmDef param;
    param.Definition(UnescapeAt(tag));
    doc.params.Append(std::move(param));
  });
  if (auto text = FirstMatch(Rx::ReturnsTagRx, doc.comments))
    doc.returns = UnescapeAt(StripTag(*text));
  return doc;
}

}  // namespace duzadediv6
