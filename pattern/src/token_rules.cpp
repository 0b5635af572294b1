/*
 * Builds the token rules of the pattern language and installs them in the scanner's default state
 * and in three added states: qstring, range and repeat. The helpers in the anonymous namespace
 * each make one atom (a character set, a literal, a sequence, an alternation, a call, a counted or
 * open repetition), and AddPatternLanguageRules combines them. The same rule objects, such as the
 * escapes, are added to several states rather than copied. The scanner must still have its default
 * state when this runs, since GetState raises for an unknown name.
 */
#include "token_rules.h"

#include "charset.h"
#include "repetition.h"
#include "sequence.h"
#include "simple_atoms.h"
#include "wrappers.h"

namespace duvidiv {

namespace {

std::shared_ptr<rxCharSet> Set(std::u16string_view members) {
  auto set = std::make_shared<rxCharSet>();
  set->AddString(members);
  return set;
}

std::shared_ptr<rxCharSet> Range(char16_t from, char16_t to) {
  auto set = std::make_shared<rxCharSet>();
  set->AddRange(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
  return set;
}

// rxLiteral::Literal raises for empty text, so every text passed here must be non-empty.
AtomPtr Literal(std::u16string_view text, std::int16_t id) {
  auto literal = std::make_shared<rxLiteral>();
  literal->Literal(text);
  literal->ID(id);
  return literal;
}

// A literal of one character reporting that character's code.
AtomPtr CharLiteral(char16_t c) { return Literal(std::u16string(1, c), static_cast<std::int16_t>(c)); }

// GetToken skips a match reporting identifier 0 as a separator, so each sequence added directly to
// a state is given a token identifier here.
AtomPtr Sequence(std::initializer_list<AtomPtr> elements, std::int16_t id = 0) {
  auto sequence = std::make_shared<rxAnd>();
  for (const auto& e : elements) sequence->Add(e);
  sequence->ID(id);
  return sequence;
}

AtomPtr Longest(std::initializer_list<AtomPtr> alternatives) {
  auto choice = std::make_shared<rxOr>();
  for (const auto& a : alternatives) choice->Add(a);
  return choice;
}

AtomPtr Call(AtomPtr child, std::int16_t id) {
  auto call = std::make_shared<rxCall>();
  call->Add(std::move(child));
  call->ID(id);
  return call;
}

AtomPtr Counted(AtomPtr child, std::int32_t min, std::int32_t max) {
  auto counted = std::make_shared<rxMultNmbr>();
  counted->MinMatches(min);
  counted->MaxMatches(max);
  counted->Add(std::move(child));
  return counted;
}

template <class Repetition>
AtomPtr Repeat(AtomPtr child) {
  auto repetition = std::make_shared<Repetition>();
  repetition->Add(std::move(child));
  return repetition;
}

}  // namespace

void AddPatternLanguageRules(rxRegexScanner& scanner) {
  const auto stateDefault = scanner.GetState(u"default");
  const auto stateQString = scanner.AddState(u"qstring", state::kQString);
  const auto stateRange = scanner.AddState(u"range", state::kRange);
  const auto stateRepeat = scanner.AddState(u"repeat", state::kRepeat);

  const auto nameChar = Range(u'A', u'Z');
  nameChar->AddRange(u'a', u'z');
  nameChar->AddChar(u'_');
  const auto decimalDigit = Range(u'0', u'9');
  const auto nonzeroDigit = Range(u'1', u'9');
  const auto hexDigit = Set(u"0123456789ABCDEFabcdef");
  const auto octalDigit = Range(u'0', u'7');
  // Every code 0 to 127 except the double quote, LF and CR.
  const auto memberChar = std::make_shared<rxCharSet>();
  memberChar->Bits()->Capacity(127);
  memberChar->AddChar(u'"');
  memberChar->AddChar(u'\n');
  memberChar->AddChar(u'\r');
  memberChar->Bits()->Negate();
  const auto ordinaryChar = Range(u'a', u'z');
  ordinaryChar->AddRange(u'A', u'Z');
  ordinaryChar->AddRange(u'0', u'9');
  ordinaryChar->AddString(u"-!@#%&_=:;'<>,");

  const auto backslash = CharLiteral(u'\\');
  // The first alternative takes a lone zero; the second needs a nonzero digit first. For 120 the
  // sequence matches 1 and the star takes 20. For 05 only the zero alternative can match.
  const AtomPtr integer = Call(
      Longest({CharLiteral(u'0'), Sequence({nonzeroDigit, Repeat<rxMultStar>(decimalDigit)})}),
      token::kInteger);
  // A backslash and one to three octal digits, as in \101; a hex escape takes one to four digits
  // after x or X, and a decimal escape one to five after i or I.
  const AtomPtr octalEscape =
      Sequence({backslash, Counted(octalDigit, 1, 3)}, token::kOctalEscape);
  const AtomPtr hexEscape =
      Sequence({backslash, Set(u"xX"), Counted(hexDigit, 1, 4)}, token::kHexEscape);
  const AtomPtr decimalEscape =
      Sequence({backslash, Set(u"iI"), Counted(decimalDigit, 1, 5)}, token::kDecimalEscape);
  // memberChar excludes the double quote, so the escaped quote needs its own alternative.
  const AtomPtr escapedChar = Call(
      Longest({Sequence({backslash, memberChar}), Sequence({Literal(u"\\\"", 0)})}),
      token::kEscapedChar);
  // Exactly one digit follows the dollar, so in $12 only $1 can be the reference.
  const AtomPtr backReference =
      Sequence({Literal(u"$", 0), decimalDigit}, token::kBackReference);

  auto classNames = std::make_shared<rxOr>();
  for (const auto* name : {u"alnum", u"alpha", u"blank", u"cntrl", u"digit", u"graph", u"lower",
                           u"print", u"punct", u"space", u"upper", u"xdigit", u"newline"})
    classNames->Add(Literal(name, token::kClassName));
  // Matches texts such as [:digit:], with the class name taken from the list above.
  const AtomPtr namedClass =
      Sequence({Literal(u"[:", 0), classNames, Literal(u":]", 0)}, token::kNamedClass);
  const AtomPtr namedPattern = Sequence(
      {Literal(u"[$", 0), Repeat<rxMultPlus>(nameChar), Literal(u"$]", 0)}, token::kNamedPattern);
  const AtomPtr operatorChar = Call(Set(u"^$*+?/|."), token::kOperator);

  for (const auto& rule :
       {octalEscape, hexEscape, decimalEscape, escapedChar, backReference, namedClass,
        namedPattern, operatorChar, AtomPtr(ordinaryChar), CharLiteral(u'('), CharLiteral(u')'),
        AtomPtr(Set(u"[{\""))})
    stateDefault->Add(rule);
  for (const auto& rule : {octalEscape, hexEscape, decimalEscape, escapedChar,
                           AtomPtr(memberChar), CharLiteral(u'"')})
    stateQString->Add(rule);
  for (const auto& rule : {octalEscape, hexEscape, decimalEscape, escapedChar,
                           AtomPtr(memberChar), AtomPtr(Set(u"]\""))})
    stateRange->Add(rule);
  // For the text 2,5} this state gives the integer 2, a comma, the integer 5 and the closing
  // brace.
  for (const auto& rule : {integer, CharLiteral(u','), CharLiteral(u'}')})
    stateRepeat->Add(rule);
}

}  // namespace duvidiv
