/*
 * Turns a pattern string into a tree of atoms with a shift-reduce scheme over two record stacks.
 * Plain characters collect in pending_ and become literal records on main; operators, classes,
 * groups and references push their own records. Reduce runs postfix, bar, sequence and, after a
 * '/', trailing-context passes, each moving records from main to hold and back. Each closed
 * group's atom goes into groups_ in closing order, and at the end the one remaining record is
 * linked, checked and optionally optimised.
 */
#include "compiler.h"

#include <algorithm>

#include "charset.h"
#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "repetition.h"
#include "sequence.h"
#include "simple_atoms.h"
#include "token_rules.h"
#include "subject_key.h"
#include "tree_check.h"
#include "wrappers.h"

namespace duvidiv {

namespace {

// Record kinds: the token codes of what the records hold.
namespace kind {
constexpr std::int16_t kBottom = 0;
constexpr std::int16_t kLineEnd = 36;
constexpr std::int16_t kOpen = 40;
constexpr std::int16_t kClose = 41;
constexpr std::int16_t kStar = 42;
constexpr std::int16_t kPlus = 43;
constexpr std::int16_t kDot = 46;
constexpr std::int16_t kSlash = 47;
constexpr std::int16_t kOptional = 63;
constexpr std::int16_t kLineStart = 94;
constexpr std::int16_t kBar = 124;
constexpr std::int16_t kCharClass = 267;
constexpr std::int16_t kCounted = 269;
constexpr std::int16_t kLiteral = 270;
constexpr std::int16_t kSequence = 272;
constexpr std::int16_t kNamedPattern = 274;
constexpr std::int16_t kReference = 276;
// Marks a record built by a pass; it is not postfix, bar, slash or open, so later passes treat it
// as a plain operand.
constexpr std::int16_t kReduced = 1256;
}  // namespace kind

constexpr std::u16string_view kSource = u"rxCompiler";

[[noreturn]] void Fail(std::u16string_view description) {
  common::raise(common::kErrObject, kSource, description);
}

bool IsPostfix(std::int16_t k) {
  return k == kind::kStar || k == kind::kPlus || k == kind::kOptional || k == kind::kCounted;
}

std::int16_t CodeOf(std::u16string_view text) {
  return text.empty() ? 0 : static_cast<std::int16_t>(common::charCode(text.front()));
}

AtomPtr NewLiteral(std::u16string_view text, std::int16_t id) {
  auto literal = std::make_shared<rxLiteral>();
  literal->Literal(text);
  literal->ID(id);
  return literal;
}

// Reads a repetition count: a 16-bit signed number.
std::int32_t CountValue(std::u16string_view digits) {
  std::int32_t value = 0;
  for (char16_t c : digits) {
    value = value * 10 + (c - u'0');
    // Raises as soon as the value passes 32767, so a long digit string stops before the 32-bit sum
    // could overflow.
    if (value > INT16_MAX) common::raiseVb(common::vb::kOverflow, kLibrarySource);
  }
  return value;
}

}  // namespace

rxCompiler::rxCompiler() { AddPatternLanguageRules(scanner_); }

// --- stacks ------------------------------------------------------------------

void rxCompiler::Push(std::int16_t k, AtomPtr atom, int depth) {
  main_.push_back(Record{k, std::move(atom), depth});
}

// Hold then has records in reverse pattern order; MoveBack's pop-and-push restores the order.
void rxCompiler::Move() {
  hold_.push_back(std::move(main_.back()));
  main_.pop_back();
}

void rxCompiler::MoveBack() {
  while (HoldCount() > 0) {
    main_.push_back(std::move(hold_.back()));
    hold_.pop_back();
  }
}

int rxCompiler::DepthAbove(std::initializer_list<int> depths) {
  // A node sits one above its deepest operand: operands at depths 2 and 4 give 5.
  const int depth = std::max(depths) + 1;
  if (depth > kMaxDepth) Fail(u"expression nested too deeply");
  return depth;
}

// --- pending text ------------------------------------------------------------

void rxCompiler::Complete() {
  if (pending_.empty()) return;
  Push(kind::kLiteral, NewLiteral(pending_, kind::kLiteral));
  pending_.clear();
}

// A postfix operator or a bar applies to the last character of a run only.
void rxCompiler::SplitComplete() {
  if (pending_.empty()) return;
  // "abc" before '*' becomes the literals "ab" and "c", so the star takes only "c".
  if (pending_.size() >= 2)
    Push(kind::kLiteral,
         NewLiteral(std::u16string_view(pending_).substr(0, pending_.size() - 1), kind::kLiteral));
  Push(kind::kLiteral, NewLiteral(std::u16string_view(pending_).substr(pending_.size() - 1),
                                  kind::kLiteral));
  pending_.clear();
}

bool rxCompiler::SlashInGroup() const {
  // Walks down to index 1 and reports a '/' only if no '(' lies between it and the top.
  for (std::size_t i = main_.size() - 1; i >= 1; --i) {
    if (main_[i].kind == kind::kSlash) return true;
    if (main_[i].kind == kind::kOpen) return false;
  }
  return false;
}

// --- reduction ---------------------------------------------------------------

void rxCompiler::Reduce(bool trailing, bool closing) {
  // This order sets precedence: postfix binds first, then '|', then concatenation, and '/' last.
  PostfixPass();
  AlternationPass();
  SequencePass(closing);
  if (trailing) TrailingContextPass();
}

void rxCompiler::PostfixPass() {
  // Each postfix record takes the record just below it as operand; the result waits on hold as
  // kReduced.
  while (MainCount() > 0) {
    Record& r = main_.back();
    if (r.kind == kind::kBottom) Fail(u"found NULL in expression");
    if (r.kind == kind::kOpen) break;
    if (!IsPostfix(r.kind)) {
      Move();
      continue;
    }
    Record op = std::move(r);
    main_.pop_back();
    const Record& operand = main_.back();
    if (operand.kind == kind::kBottom || operand.kind == kind::kOpen)
      Fail(u"postfix operator missing operand");
    // In "a**" the upper star finds the unreduced lower star as its operand and raises.
    if (IsPostfix(operand.kind) || operand.kind == kind::kSlash)
      Fail(u"postfix operator has invalid operand");
    const int depth = DepthAbove({operand.depth});
    op.atom->Add(operand.atom);
    main_.pop_back();
    hold_.push_back(Record{kind::kReduced, std::move(op.atom), depth});
  }
  MoveBack();
}

void rxCompiler::AlternationPass() {
  // Needs left, bar and right to act; it continues while two records remain, as a further bar
  // needs a left operand. "a|b|c" becomes a | (b | c).
  if (MainCount() >= 3) {
    do {
      const Record& r = main_.back();
      if (r.kind == kind::kOpen || r.kind == kind::kSlash) break;
      if (r.kind != kind::kBar) {
        Move();
        continue;
      }
      // The operands of a bar are the single records next to it.
      const Record& after = hold_.back();
      if (after.kind == kind::kBottom || after.kind == kind::kOpen || after.kind == kind::kClose)
        Fail(u"missing right operand for '|' operator");
      main_.pop_back();
      const Record& before = main_.back();
      if (before.kind == kind::kBottom || before.kind == kind::kOpen)
        Fail(u"missing left operand for '|' operator");
      const int depth = DepthAbove({before.depth, after.depth});
      // A fresh rxOr replaces the bar's record. Only text before a bar is split, so "ab|cd" gives
      // a, then (b | "cd").
      auto choice = std::make_shared<rxOr>();
      choice->Add(before.atom);
      choice->Add(after.atom);
      main_.pop_back();
      hold_.pop_back();
      hold_.push_back(Record{kind::kReduced, std::move(choice), depth});
    } while (MainCount() >= 2);
  }
  MoveBack();
}

void rxCompiler::SequencePass(bool closing) {
  // Collects down to the innermost '(' or a '/', discarding a close record; the '(' is popped only
  // when closing a group.
  while (MainCount() > 0) {
    const std::int16_t k = main_.back().kind;
    if (k == kind::kSlash) break;
    if (k == kind::kOpen) {
      if (closing) main_.pop_back();
      break;
    }
    if (k == kind::kClose) main_.pop_back();
    else Move();
  }
  if (HoldCount() == 0) Fail(u"empty subexpression");
  // A single record keeps its own atom with no rxAnd around it, so "(a)" yields the literal
  // itself.
  if (HoldCount() == 1) {
    MoveBack();
  } else {
    int deepest = 0;
    for (std::size_t i = 1; i < hold_.size(); ++i) deepest = std::max(deepest, hold_[i].depth);
    const int depth = DepthAbove({deepest});
    auto sequence = std::make_shared<rxAnd>();
    // Walking hold from the top index down to 1 adds the children in pattern order.
    for (std::size_t i = hold_.size() - 1; i >= 1; --i) sequence->Add(hold_[i].atom);
    hold_.resize(1);
    Push(kind::kSequence, std::move(sequence), depth);
  }
  // The group is the record now on top of main; in "((a)b)" the inner group becomes 1 and the
  // outer 2.
  if (closing) {
    if (!groups_) groups_.emplace(std::u16string(kLibrarySource));
    groups_->add(main_.back().atom);
  }
}

void rxCompiler::TrailingContextPass() {
  // Mirrors the bar pass for the single '/': the reduced left and right sides become an rxIIF's
  // children, left first.
  if (MainCount() >= 3) {
    do {
      const Record& r = main_.back();
      if (r.kind == kind::kOpen) break;
      if (r.kind != kind::kSlash) {
        Move();
        continue;
      }
      const Record& after = hold_.back();
      if (after.kind == kind::kBottom || after.kind == kind::kOpen)
        Fail(u"missing right operand for '/' operator");
      main_.pop_back();
      const Record& before = main_.back();
      if (before.kind == kind::kBottom || before.kind == kind::kOpen)
        Fail(u"missing left operand for '/' operator");
      const int depth = DepthAbove({before.depth, after.depth});
      auto context = std::make_shared<rxIIF>();
      context->Add(before.atom);
      context->Add(after.atom);
      main_.pop_back();
      hold_.pop_back();
      hold_.push_back(Record{kind::kReduced, std::move(context), depth});
    } while (MainCount() >= 2);
  }
  MoveBack();
}

// --- operands ----------------------------------------------------------------

std::int16_t rxCompiler::NextToken(std::u16string& value) {
  std::int16_t type = 0;
  scanner_.GetToken(type, value);
  return type;
}

void rxCompiler::ReadQuotedText() {
  std::u16string text;
  std::u16string value;
  for (;;) {
    const std::int16_t type = NextToken(value);
    // Without a closing quote the rest of the pattern is taken.
    if (type == u'"' || type == token::kEnd) break;
    text += value;
  }
  Push(kind::kLiteral, NewLiteral(text, 0));
}

void rxCompiler::ReadBracketExpression() {
  auto set = std::make_shared<rxCharSet>();
  std::u16string last;
  std::u16string value;
  bool negated = false;

  std::int16_t type = NextToken(value);
  if (type == token::kEnd) Fail(u"syntax error: character class has no data and no closing brace");
  if (type == u'^') {
    negated = true;
    // The whole single-byte range, so that accented letters stay members.
    set->Bits()->Capacity(255);
  } else {
    // The first token other than '^' becomes a member before the loop looks for ']' or '-'.
    set->AddChar(CodeOf(value));
    last = value;
  }

  for (;;) {
    type = NextToken(value);
    if (type == u'-') {
      // After "a-c" last is cleared, so "a-c-e" raises at the second '-'.
      if (last.empty()) Fail(u"syntax error in character class at or near \"-\"");
      type = NextToken(value);
      if (type == token::kEnd) Fail(u"syntax error: character class terminated prematurely");
      if (type == u'-' || type == u']')
        Fail(u"syntax error in character class, found \"" + value +
             u" when character to complete range was expected.");
      set->AddRange(CodeOf(last), CodeOf(value));
      last.clear();
    } else if (type == token::kEnd) {
      Fail(u"missing \"]\" in expression");
    } else if (type == u']') {
      break;
    } else {
      last = value;
      set->AddString(value);
    }
  }

  // Checked before negation, so "[^]" raises here.
  if (set->Bits()->UsedBits() == 0) Fail(u"character class is empty");
  // For "[^a]" all 256 bits are flipped, leaving every code but a's; bit 0 is then cleared.
  if (negated) {
    set->Bits()->Negate();
    set->Bits()->BClr(0);
  }
  Push(kind::kCharClass, std::move(set));
}

void rxCompiler::ReadCountedRepetition() {
  auto counted = std::make_shared<rxMultNmbr>();
  std::u16string value;
  auto next = [&] {
    const std::int16_t type = NextToken(value);
    if (type == token::kEnd) Fail(u"unexpected end of file in expression");
    return type;
  };
  auto wrong = [&](std::u16string_view expected) {
    Fail(u"found -->" + value + u"<-- in expression: " + std::u16string(expected));
  };

  // {n}, {n,}, {n,m}, {,m} and {,}
  std::int16_t type = next();
  bool haveMax = false;
  // "{3}" sets 3 and 3; "{3,}" min 3, max 0; "{3,5}" 3 and 5; "{,5}" min 1, max 5; "{,}" only min
  // 1.
  if (type == token::kInteger) {
    const auto n = CountValue(value);
    counted->MinMatches(n);
    counted->MaxMatches(n);
    type = next();
    if (type == u'}') haveMax = true;
    else if (type == u',') counted->MaxMatches(0);
    else wrong(u"expected comma or '}'.");
  } else if (type == u',') {
    counted->MinMatches(1);
  } else {
    wrong(u"expected comma or integer.");
  }
  if (!haveMax) {
    type = next();
    if (type == token::kInteger) {
      counted->MaxMatches(CountValue(value));
      if (next() != u'}') wrong(u"expected '}'.");
    } else if (type != u'}') {
      wrong(u"expected integer.");
    }
  }
  Push(kind::kCounted, std::move(counted));
}

void rxCompiler::AddNamedClass(std::u16string_view tokenText) {
  // Drops two characters at each end of the token to get the bare name.
  const auto name = tokenText.substr(2, tokenText.size() - 4);
  // newline is no set: it becomes a literal of the newline text.
  if (name == u"newline") {
    pending_ = newline_;
    Complete();
    return;
  }
  static constexpr std::u16string_view kPunctuation = u"`~|@#$%^&*()-_=+[]{}\\|;:'\"/?,.<>";
  auto set = std::make_shared<rxCharSet>();
  // print is letters, digits and punctuation; xdigit adds a-f and A-F to digits; space adds
  // carriage return and line feed to space and tab.
  if (name == u"alnum" || name == u"alpha" || name == u"lower" || name == u"print")
    set->AddRange(u'a', u'z');
  if (name == u"alnum" || name == u"alpha" || name == u"upper" || name == u"print")
    set->AddRange(u'A', u'Z');
  if (name == u"alnum" || name == u"digit" || name == u"xdigit" || name == u"print")
    set->AddRange(u'0', u'9');
  if (name == u"print" || name == u"punct") set->AddString(kPunctuation);
  if (name == u"blank" || name == u"space") set->AddString(u" \t");
  if (name == u"space") set->AddString(u"\r\n");
  if (name == u"xdigit") {
    set->AddRange(u'a', u'f');
    set->AddRange(u'A', u'F');
  }
  if (name == u"cntrl") {
    set->AddRange(1, 31);
    set->AddRange(127, 159);
  }
  if (name == u"graph") set->AddRange(33, 126);
  // A name none of the tests knows leaves the set empty.
  if (set->Bits()->IsEmpty())
    Fail(u"unknown meta sequence found -->" + std::u16string(tokenText) + u"<-- in expression: ");
  Push(kind::kCharClass, std::move(set));
}

void rxCompiler::Operator(std::u16string_view value) {
  const char16_t op = value.size() == 1 ? value.front() : u'\0';
  switch (op) {
    case u'+':
      SplitComplete();
      Push(kind::kPlus, std::make_shared<rxMultPlus>());
      return;
    case u'*':
      SplitComplete();
      Push(kind::kStar, std::make_shared<rxMultStar>());
      return;
    case u'?':
      SplitComplete();
      Push(kind::kOptional, std::make_shared<rxMultOptn>());
      return;
    case u'|':
      SplitComplete();
      Push(kind::kBar, std::make_shared<rxOr>());
      return;
    case u'/':
      // Everything before the '/' is reduced now, so the slash sits directly above its left
      // operand.
      if (trailingContext_) Fail(u"multiple '/' found in expression");
      trailingContext_ = true;
      Complete();
      Reduce(false, false);
      Push(kind::kSlash, std::make_shared<rxIIF>());
      return;
    case u'.': {
      Complete();
      auto dot = std::make_shared<rxDot>();
      dot->Newline(newline_);
      Push(kind::kDot, std::move(dot));
      return;
    }
    case u'^': {
      Complete();
      auto start = std::make_shared<rxLineStart>();
      start->Newline(newline_);
      start->MatchBeg(bolMatchBeg_);
      Push(kind::kLineStart, std::move(start));
      return;
    }
    case u'$': {
      Complete();
      auto end = std::make_shared<rxLineEnd>();
      end->MatchEnd(eolMatchEnd_);
      end->Newline(newline_);
      Push(kind::kLineEnd, std::move(end));
      return;
    }
    default:
      Fail(u"unknown operator: " + std::u16string(value));
  }
}

std::shared_ptr<rxRef> rxCompiler::CompileBackReference(std::u16string_view text) {
  // Only the last character is read; in "(a)\2" one group has closed, so it raises, and a
  // still-open group does not count.
  const std::int16_t n = text.back() - u'0';
  const auto closed = groups_ ? groups_->count() : 0;
  if (n > closed)
    Fail(u"reference " + std::u16string(text) + u" refers to a nonexistent entity");
  auto ref = std::make_shared<rxRef>();
  ref->Reference(n);
  return ref;
}

// --- the compile loop --------------------------------------------------------

AtomPtr rxCompiler::Compile(std::u16string_view pattern) {
  // Index 0 of each stack is left in place: SequencePass builds from hold_[1] up and SlashInGroup
  // stops at main_[1].
  main_.assign(1, Record{});
  hold_.assign(1, Record{});
  scanner_.ScanInput(pattern);
  scanner_.Newline(newline_);
  pending_.clear();

  std::u16string value;
  for (;;) {
    const std::int16_t type = NextToken(value);
    switch (type) {
      case token::kEnd: {
        Complete();
        if (SlashInGroup()) Reduce(true, false);
        Reduce(false, false);
        // "(a" leaves the '(' and a on main and raises here.
        if (MainCount() > 1) Fail(u"invalid expression");
        AtomPtr root = main_.back().atom;
        root->Link(groups_ ? &*groups_ : nullptr);
        CheckLinkedTree(*root, kMaxDepth);
        // Without the optimiser a match may begin anywhere.
        start_ = StartInfo{};
        start_.start.anywhere = true;
        if (FastPathsEnabled()) start_ = Optimize(*root);
        return root;
      }
      case u'"':
        Complete();
        ReadQuotedText();
        break;
      case u'(':
        Complete();
        Push(kind::kOpen, nullptr);
        break;
      case u')':
        Complete();
        if (SlashInGroup()) Reduce(true, true);
        // Pushed before reducing so the bar pass rejects "(a|)"; the sequence pass then discards
        // it.
        Push(kind::kClose, nullptr);
        Reduce(false, true);
        break;
      case u'[':
        Complete();
        ReadBracketExpression();
        break;
      case u'{':
        Complete();
        ReadCountedRepetition();
        break;
      case token::kOperator:
        Operator(value);
        break;
      case token::kNamedClass:
        Complete();
        AddNamedClass(value);
        break;
      case token::kNamedPattern: {
        Complete();
        const auto name = std::u16string_view(value).substr(2, value.size() - 4);
        const AtomPtr* found = namedPatterns_ ? namedPatterns_->find(name) : nullptr;
        if (!found) Fail(u"user defined pattern not found: '" + std::u16string(name) + u"'");
        // The stored pointer itself is pushed, so each use of the name shares one atom.
        Push(kind::kNamedPattern, *found);
        break;
      }
      case token::kNewline:
        Complete();
        pending_ = value;
        Complete();
        break;
      case token::kBackReference:
        Complete();
        Push(kind::kReference, CompileBackReference(value));
        break;
      default:
        pending_ += value;
        break;
    }
  }
}

}  // namespace duvidiv
