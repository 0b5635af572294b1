/*
 * Checks one component's documentation against its model and source text, and counts its coverage.
 * CheckComponent counts the header and then every procedure and Declare statement as a member,
 * finds each one's block with the matching doc_block search, and reads its tags through TagsOf.
 * Findings drops checks that are not enabled, and CheckParams compares @param tags with declared
 * parameters. Unused private members come from UnusedPrivates, and then all findings are ordered
 * by line.
 */
#include "check/check_component.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "common/text.h"
#include "doc_block.h"
#include "member_names.h"
#include "tag_names.h"
#include "unused_private.h"

namespace duzadediv6::check {

namespace {

std::u16string_view KindTitle(std::u16string_view kind) {
  if (kind == u"form" || kind == u"msForm") return u"Form";
  if (kind == u"mdiForm") return u"MDI form";
  if (kind == u"module") return u"Module";
  if (kind == u"class") return u"Class";
  if (kind == u"userControl") return u"User control";
  if (kind == u"propertyPage") return u"Property page";
  if (kind == u"userDocument") return u"User document";
  if (kind == u"designer") return u"Designer";
  return u"Component";
}

// Collects the findings of the checks that run.
class Findings {
 public:
  Findings(std::vector<Finding>& findings, const CheckSet& checks)
      : findings_(findings), checks_(checks) {}

  // A finding of a check that is not in the set is dropped here, so callers need not test the set
  // before adding.
  void Add(std::int32_t line, Check check, std::u16string message) {
    if (checks_.Has(check)) findings_.push_back(Finding{line, check, std::move(message)});
  }

 private:
  std::vector<Finding>& findings_;
  const CheckSet& checks_;
};

// A tag that is not known gets TagMeant's suggestion when one is close, or else a note that the
// pages drop it; only a known tag can get an empty-tag finding, so a tag never gets both.
void CheckTags(std::span<const Tag> tags, Findings& findings) {
  for (const auto& tag : tags) {
    if (!IsKnownTag(tag.name)) {
      const auto meant = TagMeant(tag.name);
      findings.Add(tag.line, Check::kUnknownTag,
                   u"@" + tag.name + u" is not a tag" +
                       (meant ? u"; did you mean @" + std::u16string(*meant) + u"?"
                              : std::u16string(u"; the pages drop it and its text")));
    } else if (!tag.hasText) {
      findings.Add(tag.line, Check::kEmptyTag, u"@" + tag.name + u" has no text");
    }
  }
}

// What a procedure or Declare statement documents against what it declares.
struct Member {
  std::u16string_view name;
  std::u16string_view keyword;  // "Sub", "Property Let", ...
  std::int32_t line = 0;        // of its definition
  const std::vector<model::Parameter>& parameters;
  const model::Documentation& doc;
};

void CheckParams(const Member& member, std::span<const Tag> tags, BlockLines block,
                 Findings& findings) {
  // The pages list the "@param" tags that have text, in order, as paramTags.
  std::vector<std::int32_t> tagLines;
  for (const auto& tag : tags) {
    if (tag.name == u"param" && tag.hasText) tagLines.push_back(tag.line);
    // Each @returns tag is tested, with text or not; Function and Property Get may carry it.
    if (tag.name == u"returns" &&
        (member.keyword == u"Sub" || member.keyword == u"Property Let" ||
         member.keyword == u"Property Set"))
      findings.Add(tag.line, Check::kReturnsOnSub,
                   u"@returns on " + std::u16string(member.keyword) + u" " +
                       std::u16string(member.name) + u", which returns no value");
  }
  const auto& paramTags = member.doc.paramTags;
  std::unordered_set<std::u16string_view, common::CaseInsensitiveHash, common::CaseInsensitiveEqual>
      documented;
  for (std::size_t k = 0; k < paramTags.size(); ++k) {
    const auto& name = paramTags[k].name;
    // A paramTag with no matching tag line is reported at the block's first line.
    const auto line = k < tagLines.size() ? tagLines[k] : block.first;
    const bool declared = std::any_of(
        member.parameters.begin(), member.parameters.end(),
        [&](const model::Parameter& p) { return common::equalsIgnoreCase(p.name, name); });
    // A name is tested for duplicates only once it names a declared parameter, so an undeclared
    // name written twice gives two unknown findings. Names compare without case, so "@param Count"
    // and "@param count" are one name.
    if (!declared)
      findings.Add(line, Check::kParamUnknown,
                   u"@param " + name + u" names no parameter of " + std::u16string(member.name));
    else if (!documented.insert(name).second)
      findings.Add(line, Check::kParamDuplicate,
                   u"@param " + name + u" is written twice for " + std::u16string(member.name));
  }
  // A member that writes no @param is not asked for each one; once one is written, every declared
  // parameter left out is reported at the definition line.
  if (paramTags.empty()) return;
  for (const auto& parameter : member.parameters)
    if (!documented.contains(parameter.name))
      findings.Add(member.line, Check::kParamMissing,
                   u"parameter " + parameter.name + u" of " + std::u16string(member.name) +
                       u" has no @param");
}

}  // namespace

// Records where each line starts in the text, whose lines are split by CRLF; the extra final entry
// lets Line find the last line's end. Once the text runs out, the start stays at size + 2, so
// extra lines read as empty. For "ab\r\ncd" with two lines, starts_ is 0, 4, 8.
ComponentSource::ComponentSource(std::u16string text, std::vector<std::int32_t> fileLines)
    : text_(std::move(text)), fileLines_(std::move(fileLines)) {
  starts_.reserve(fileLines_.size() + 1);
  std::size_t start = 0;
  for (std::size_t line = 0; line < fileLines_.size(); ++line) {
    starts_.push_back(start);
    const auto end = text_.find(u"\r\n", start);
    start = end == std::u16string::npos ? text_.size() + 2 : end + 2;
  }
  starts_.push_back(start);
}

std::u16string_view ComponentSource::Line(std::size_t index) const {
  const auto start = std::min(starts_[index], text_.size());
  // A line ends two characters before the next one starts, and both ends are clamped to the text;
  // in the example above, Line(1) spans 4 to 6, which is "cd".
  const auto end = std::min(starts_[index + 1] - 2, text_.size());
  return std::u16string_view(text_).substr(start, end > start ? end - start : 0);
}

ComponentReport CheckComponent(const model::Component& component, const ComponentSource& source,
                               const CheckSet& checks) {
  ComponentReport report{component.name, component.file, {}, {}};
  Findings findings(report.findings, checks);
  auto& coverage = report.coverage;
  // A block read for two members (a header that is also a Declare
  // statement's block) reports its tags once.
  std::unordered_set<std::int32_t> blocksRead;
  auto tagsOf = [&](BlockLines block) {
    auto tags = TagsOf(source, block);
    // Tags are always returned, but their tag findings are added only the first time a block's
    // first line is seen.
    if (blocksRead.insert(block.first).second) CheckTags(tags, findings);
    return tags;
  };
  auto checkMember = [&](const Member& member, std::optional<BlockLines> block,
                         std::u16string_view title) {
    // Every member is counted; an undocumented one is reported at its definition line, and its
    // parameters go unchecked.
    ++coverage.counted;
    if (!block) {
      findings.Add(member.line, Check::kUndocumented,
                   std::u16string(title) + u" is not documented");
      return;
    }
    ++coverage.documented;
    CheckParams(member, tagsOf(*block), *block, findings);
  };

  // The header counts as one member, documented when the model records a header line, even if no
  // block can be read there.
  ++coverage.counted;
  if (component.header.line) {
    ++coverage.documented;
    if (const auto block = BlockAt(source, *component.header.line)) tagsOf(*block);
  } else {
    findings.Add(source.size() == 0 ? 1 : source.FileLine(0), Check::kUndocumented,
                 std::u16string(KindTitle(component.kind)) + u" " + component.name +
                     u" has no header block");
  }
  // A procedure's block is the first one between its start and definition lines; a Declare's block
  // is the one right above it.
  for (const auto& p : component.procedures)
    checkMember(Member{p.name, ProcedureKeyword(p), p.bodyLine, p.parameters, p.doc},
                FirstBlockIn(source, p.startLine, p.bodyLine), ProcedureTitle(p));
  for (const auto& d : component.declares)
    checkMember(Member{d.name, d.kind == u"sub" ? u"Sub" : u"Function", d.line, d.parameters, d.doc},
                BlockBefore(source, d.line), DeclareTitle(d));

  // These findings bypass Findings, so the set is tested here.
  if (checks.Has(Check::kUnusedPrivate)) {
    auto unused = UnusedPrivates(component, source);
    report.findings.insert(report.findings.end(), unused.begin(), unused.end());
  }
  // Findings on the same line keep the order they were added in.
  std::stable_sort(report.findings.begin(), report.findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  return report;
}

}  // namespace duzadediv6::check
