/*
 * Finds private procedures, variables, constants and Declare statements that the component's own
 * code never names. CandidatesOf picks the members that could be reported and makes a NameUses
 * entry for each name. WordCounter then reads every source line once, skipping strings, comments
 * and Attribute lines, and counts each word that is an entry's name. A name is unused when it
 * occurs no more often than the module-level statements that declare it, leaving out occurrences
 * inside procedures of that same name.
 */
#include "unused_private.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/text.h"
#include "member_names.h"

namespace duzadediv6::check {

namespace {

using LineRange = std::pair<std::int32_t, std::int32_t>;

// What the component declares under one name, and how often the name occurs.
struct NameUse {
  std::vector<LineRange> ownLines;  // of the procedures of this name
  std::int32_t declarations = 0;    // module-level statements declaring it
  std::int32_t uses = 0;            // occurrences outside ownLines
};

using NameUses = std::unordered_map<std::u16string_view, NameUse, common::CaseInsensitiveHash,
                                    common::CaseInsensitiveEqual>;

// Only a scope written exactly "Private" counts, so a member with no scope written is never a
// candidate.
bool IsPrivate(std::u16string_view scope) { return scope == u"Private"; }

// Procedures that the runtime calls for the events of the object itself.
bool IsObjectEventHandler(std::u16string_view name) {
  // A name matches when it starts with a prefix, in any case, and has more after it: "Form_Load"
  // matches and "Form_" does not.
  static constexpr std::array<std::u16string_view, 6> kPrefixes = {
      u"Class_", u"Form_", u"MDIForm_", u"UserControl_", u"UserDocument_", u"PropertyPage_"};
  return std::any_of(kPrefixes.begin(), kPrefixes.end(), [&](std::u16string_view prefix) {
    return name.size() > prefix.size() &&
           common::equalsIgnoreCase(name.substr(0, prefix.size()), prefix);
  });
}

bool IsWordStart(char16_t c) {
  // Characters from 128 up count as word characters, so words with non-ASCII letters are read
  // whole.
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 128;
}
bool IsWordPart(char16_t c) { return IsWordStart(c) || (c >= u'0' && c <= u'9'); }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view TrimLeft(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return text;
}

bool EndsWithContinuation(std::u16string_view line) {
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  // A blank and then an underscore at the end continues the line; for a comment, this makes the
  // next line a comment too.
  return line.size() >= 2 && line.back() == u'_' && IsBlank(line[line.size() - 2]);
}

// Counts the words of code that name an entry of uses. The length, first
// and last letter of the names pass most other words by without a lookup.
class WordCounter {
 public:
  explicit WordCounter(NameUses& uses) : uses_(uses) {
    // The shape of every candidate name is marked before any line is read.
    for (const auto& [name, use] : uses) shapes_.set(Shape(name));
  }

  // Reads one line; returns whether a comment on it continues on the next.
  bool Count(std::u16string_view line, std::int32_t lineNumber, bool inComment) {
    // A line that continues a comment holds no code; it only passes the continuation on.
    if (inComment) return EndsWithContinuation(line);
    const auto lead = TrimLeft(line);
    // The first-letter test lets most lines skip the compare, and a length over ten means
    // something follows "Attribute ". Names on Attribute lines are never counted.
    if (lead.size() > 10 && (lead[0] | 0x20) == u'a' &&
        common::equalsIgnoreCase(lead.substr(0, 10), u"Attribute "))
      return false;
    bool statementStart = true;
    for (std::size_t i = 0; i < line.size();) {
      const auto c = line[i];
      // An apostrophe outside a string starts a comment that ends the line's code.
      if (c == u'\'') return EndsWithContinuation(line);
      if (c == u'"') {
        // "" inside a string is a quote; the string ends at a lone one.
        for (++i; i < line.size(); ++i) {
          if (line[i] != u'"') continue;
          if (i + 1 < line.size() && line[i + 1] == u'"') ++i;
          else break;
        }
        // This steps past the closing quote; an unclosed string runs to the line's end.
        ++i;
        statementStart = false;
      } else if (IsWordStart(c) || (c >= u'0' && c <= u'9')) {
        // A word that starts with a digit is read through but never looked up, so the letters of a
        // number are not counted.
        const auto start = i;
        while (i < line.size() && IsWordPart(line[i])) ++i;
        const auto word = line.substr(start, i - start);
        // Rem starts a comment only as a statement's first word, at the line start or after a
        // colon.
        if (statementStart && word.size() == 3 && (c | 0x20) == u'r' &&
            common::equalsIgnoreCase(word, u"Rem"))
          return EndsWithContinuation(line);
        if (IsWordStart(c)) Note(word, lineNumber);
        statementStart = false;
      } else {
        // A colon begins a new statement; blanks keep the statement start, and any other character
        // ends it.
        if (c == u':') statementStart = true;
        else if (!IsBlank(c)) statementStart = false;
        ++i;
      }
    }
    return false;
  }

 private:
  // Equal for letters that compare equal, whatever their case.
  static std::size_t LetterKey(char16_t c) {
    // Masking to five bits keeps the key within 0 to 31; an ASCII letter is lower-cased first, so
    // "T" and "t" both give 20.
    return (c < 128 ? (c | 0x20) : common::foldCase(c)) & 0x1F;
  }
  // Equal for words that compare equal.
  static std::size_t Shape(std::u16string_view word) {
    // A 16-bit shape: the length capped at 63, then the first and last letter keys. "Total" gives
    // 5 << 10 | 20 << 5 | 12, which is 5772. A word whose shape bit is clear cannot equal any
    // name.
    return (std::min<std::size_t>(word.size(), 63) << 10) | (LetterKey(word.front()) << 5) |
           LetterKey(word.back());
  }

  void Note(std::u16string_view word, std::int32_t line) {
    if (!shapes_.test(Shape(word))) return;
    const auto found = uses_.find(word);
    if (found == uses_.end()) return;
    auto& use = found->second;
    // An occurrence inside a procedure of the same name, such as its definition line or a
    // recursive call, is not a use.
    const bool own = std::any_of(use.ownLines.begin(), use.ownLines.end(), [&](const LineRange& r) {
      return line >= r.first && line <= r.second;
    });
    if (!own) ++use.uses;
  }

  NameUses& uses_;
  // One bit for each possible shape: 64 lengths times 1024 letter pairs.
  std::bitset<64 << 10> shapes_;
};

// The private members that could be reported, and every declaration of their names.
struct Candidates {
  std::vector<const model::Procedure*> procedures;
  std::vector<const model::Variable*> variables;
  std::vector<const model::Constant*> constants;
  std::vector<const model::Declare*> declares;
  NameUses uses;
};

Candidates CandidatesOf(const model::Component& component) {
  Candidates found;
  // Only procedures of category "general" that are not object event handlers are candidates.
  for (const auto& p : component.procedures)
    if (IsPrivate(p.scope) && p.category == u"general" && !IsObjectEventHandler(p.name))
      found.procedures.push_back(&p);
  // A declarations section may hold thousands of event sources: looked up, not scanned.
  std::unordered_set<std::u16string_view, common::CaseInsensitiveHash, common::CaseInsensitiveEqual>
      handled;
  // A WithEvents variable is left out when some event-source procedure names it as its owner.
  for (const auto& p : component.procedures)
    if (p.category == u"eventSource") handled.insert(p.owner);
  for (const auto& v : component.variables)
    if (IsPrivate(v.scope) && !(v.withEvents && handled.contains(v.name)))
      found.variables.push_back(&v);
  for (const auto& c : component.constants)
    if (IsPrivate(c.scope)) found.constants.push_back(&c);
  for (const auto& d : component.declares)
    if (IsPrivate(d.scope)) found.declares.push_back(&d);

  // operator[] makes an empty entry for each candidate name, so the passes below touch only those
  // names.
  for (const auto* p : found.procedures) found.uses[p->name];
  for (const auto* v : found.variables) found.uses[v->name];
  for (const auto* c : found.constants) found.uses[c->name];
  for (const auto* d : found.declares) found.uses[d->name];
  auto declared = [&](std::u16string_view name) {
    if (const auto use = found.uses.find(name); use != found.uses.end()) ++use->second.declarations;
  };
  // Every module-level declaration of a candidate name counts, private or not, since each
  // statement writes the name once more.
  for (const auto& v : component.variables) declared(v.name);
  for (const auto& c : component.constants) declared(c.name);
  for (const auto& d : component.declares) declared(d.name);
  // Ranges go to every procedure with a candidate name, not only to private ones; a Property Get
  // and Let of one name give two ranges.
  for (const auto& p : component.procedures)
    if (const auto use = found.uses.find(p.name); use != found.uses.end())
      use->second.ownLines.emplace_back(p.bodyLine, p.endLine);
  return found;
}

}  // namespace

std::vector<Finding> UnusedPrivates(const model::Component& component,
                                    const ComponentSource& source) {
  auto candidates = CandidatesOf(component);
  // With no candidates there is nothing to count, and no counter is built.
  if (candidates.uses.empty()) return {};
  WordCounter counter(candidates.uses);
  bool inComment = false;
  // Lines are read in order, because whether a line is comment depends on the line before it.
  for (std::size_t i = 0; i < source.size(); ++i)
    inComment = counter.Count(source.Line(i), source.FileLine(i), inComment);

  std::vector<Finding> findings;
  auto unused = [&](std::u16string_view name) {
    const auto& use = candidates.uses.at(name);
    // Each declaration writes the name once, so only occurrences beyond those are uses. A private
    // variable declared once and named once elsewhere has uses 2 and declarations 1, so it is
    // used; a private Sub named only inside itself has 0 and 0, so it is reported.
    return use.uses <= use.declarations;
  };
  auto report = [&](std::int32_t line, std::u16string text) {
    findings.push_back(Finding{line, Check::kUnusedPrivate, text + u" is never used"});
  };
  // Findings come in candidate order; CheckComponent later sorts them by line.
  for (const auto* p : candidates.procedures)
    if (unused(p->name)) report(p->bodyLine, ProcedureTitle(*p));
  for (const auto* v : candidates.variables)
    if (unused(v->name)) report(v->line, u"Private variable " + v->name);
  for (const auto* c : candidates.constants)
    if (unused(c->name)) report(c->line, u"Private constant " + c->name);
  for (const auto* d : candidates.declares)
    if (unused(d->name)) report(d->line, DeclareTitle(*d));
  return findings;
}

}  // namespace duzadediv6::check
