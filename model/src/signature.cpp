#include "signature.h"

#include <utility>

#include "common/text.h"

namespace duzadediv6::model {

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsWordChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
         c == u'_' || c >= 0x80;
}

// Reads the statement left to right, a word or a sign at a time.
class Cursor {
 public:
  explicit Cursor(std::u16string_view text) : text_(text) {}

  std::u16string_view Rest() const { return text_; }

  // The next word (letters, digits, underscores) without taking it.
  std::u16string_view PeekWord() {
    SkipBlanks();
    std::size_t n = 0;
    while (n < text_.size() && IsWordChar(text_[n])) ++n;
    return text_.substr(0, n);
  }
  // Takes the next word when it is keyword, compared without regard to case.
  bool TakeKeyword(std::u16string_view keyword) {
    const auto word = PeekWord();
    if (word.empty() || !common::equalsIgnoreCase(word, keyword)) return false;
    text_.remove_prefix(word.size());
    return true;
  }
  void Skip(std::size_t count) { text_.remove_prefix(count); }
  std::u16string_view TakeWord() {
    const auto word = PeekWord();
    text_.remove_prefix(word.size());
    return word;
  }
  bool TakeSign(char16_t sign) {
    SkipBlanks();
    if (text_.empty() || text_.front() != sign) return false;
    text_.remove_prefix(1);
    return true;
  }
  // Takes everything up to the parenthesis that closes one just taken, and
  // that parenthesis; quoted texts may hold any sign.
  std::u16string_view TakeParenthesized() {
    int depth = 1;
    bool quoted = false;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char16_t c = text_[i];
      if (c == u'"') quoted = !quoted;
      if (quoted) continue;
      if (c == u'(') ++depth;
      if (c == u')' && --depth == 0) {
        const auto inside = text_.substr(0, i);
        text_.remove_prefix(i + 1);
        return inside;
      }
    }
    return std::exchange(text_, std::u16string_view());
  }
  // Takes a quoted text ("kernel32"), when one comes next.
  void SkipQuoted() {
    if (!TakeSign(u'"')) return;
    const auto end = text_.find(u'"');
    text_.remove_prefix(end == std::u16string_view::npos ? text_.size() : end + 1);
  }
  // The rest up to a comment, trimmed.
  std::u16string_view TakeToComment() {
    bool quoted = false;
    std::size_t i = 0;
    for (; i < text_.size(); ++i) {
      if (text_[i] == u'"') quoted = !quoted;
      if (!quoted && text_[i] == u'\'') break;
    }
    const auto taken = text_.substr(0, i);
    text_.remove_prefix(i);
    return Trim(taken);
  }

 private:
  void SkipBlanks() {
    while (!text_.empty() && IsBlank(text_.front())) text_.remove_prefix(1);
  }

  std::u16string_view text_;
};

// The type that a type-declaration character at the end of a name gives.
std::u16string_view TypeOfSuffix(char16_t c) {
  switch (c) {
    case u'%': return u"Integer";
    case u'&': return u"Long";
    case u'!': return u"Single";
    case u'#': return u"Double";
    case u'@': return u"Currency";
    case u'$': return u"String";
    default: return {};
  }
}

// Splits a parameter list at the commas that are not inside a quoted text or
// parentheses.
std::vector<std::u16string_view> SplitParameters(std::u16string_view list) {
  std::vector<std::u16string_view> parts;
  if (Trim(list).empty()) return parts;
  int depth = 0;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char16_t c = list[i];
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == u'(') ++depth;
    if (c == u')' && depth > 0) --depth;
    if (c == u',' && depth == 0) {
      parts.push_back(list.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(list.substr(start));
  return parts;
}

// The position of the first sign c outside quoted texts, or npos.
std::size_t FindOutsideQuotes(std::u16string_view text, char16_t sign) {
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'"') quoted = !quoted;
    if (!quoted && text[i] == sign) return i;
  }
  return std::u16string_view::npos;
}

// "[Optional] [ByVal|ByRef] [ParamArray] Name[()] [As Type] [= Default]".
Parameter ParseParameter(std::u16string_view text) {
  Parameter parameter;
  parameter.passing = u"ByRef";
  if (const auto equals = FindOutsideQuotes(text, u'='); equals != std::u16string_view::npos) {
    parameter.defaultValue = std::u16string(Trim(text.substr(equals + 1)));
    text = text.substr(0, equals);
  }
  Cursor cursor(text);
  for (bool more = true; more;) {
    if (cursor.TakeKeyword(u"Optional")) {
      parameter.optional = true;
    } else if (cursor.TakeKeyword(u"ByVal")) {
      parameter.passing = u"ByVal";
    } else if (cursor.TakeKeyword(u"ByRef")) {
      parameter.passing = u"ByRef";
    } else if (cursor.TakeKeyword(u"ParamArray")) {
      parameter.paramArray = true;
    } else {
      more = false;
    }
  }
  parameter.name = cursor.TakeWord();
  std::u16string_view suffixType;
  if (!cursor.Rest().empty()) {
    suffixType = TypeOfSuffix(cursor.Rest().front());
    if (!suffixType.empty()) cursor.TakeSign(cursor.Rest().front());
  }
  if (cursor.TakeSign(u'(')) {
    cursor.TakeParenthesized();
    parameter.array = true;
  }
  if (cursor.TakeKeyword(u"As"))
    parameter.type = cursor.TakeToComment();
  else
    parameter.type = suffixType.empty() ? u"Variant" : suffixType;
  return parameter;
}

// Reads the statement up to its name: the scope, the Static mark and the
// keyword; whether it is a Declare statement.
bool ReadHead(Cursor& cursor, Signature& signature) {
  // The words are read once each; a keyword that matches is taken.
  auto word = cursor.PeekWord();
  const auto take = [&](std::u16string_view keyword) {
    if (!common::equalsIgnoreCase(word, keyword)) return false;
    cursor.Skip(word.size());
    word = cursor.PeekWord();
    return true;
  };
  for (const auto scope : {u"Public", u"Private", u"Friend", u"Global", u"Dim"})
    if (take(scope)) break;
  signature.isStatic = take(u"Static");
  const bool declare = take(u"Declare");
  if (take(u"Sub")) {
    signature.keyword = u"Sub";
  } else if (take(u"Function")) {
    signature.keyword = u"Function";
  } else if (!declare && take(u"Property")) {
    for (const auto kind : {u"Get", u"Let", u"Set"}) {
      if (!take(kind)) continue;
      signature.keyword = u"Property " + std::u16string(kind);
      break;
    }
  }
  return declare;
}

}  // namespace

std::u16string SignatureKeyword(std::u16string_view definition) {
  Cursor cursor(definition);
  Signature signature;
  ReadHead(cursor, signature);
  return std::move(signature.keyword);
}

Signature ParseSignature(std::u16string_view definition) {
  Signature signature;
  Cursor cursor(definition);
  const bool declare = ReadHead(cursor, signature);
  if (signature.keyword.empty()) return signature;

  const auto name = cursor.TakeWord();
  std::u16string_view suffixType;
  if (!cursor.Rest().empty() && !name.empty()) {
    suffixType = TypeOfSuffix(cursor.Rest().front());
    if (!suffixType.empty()) cursor.TakeSign(cursor.Rest().front());
  }
  if (declare) {
    if (cursor.TakeKeyword(u"Lib")) cursor.SkipQuoted();
    if (cursor.TakeKeyword(u"Alias")) cursor.SkipQuoted();
  }
  if (cursor.TakeSign(u'('))
    for (const auto part : SplitParameters(cursor.TakeParenthesized()))
      signature.parameters.push_back(ParseParameter(part));

  const bool returnsValue = signature.keyword == u"Function" || signature.keyword == u"Property Get";
  if (!returnsValue) return signature;
  if (cursor.TakeKeyword(u"As"))
    signature.returnType = cursor.TakeToComment();
  else
    signature.returnType = suffixType.empty() ? u"Variant" : suffixType;
  return signature;
}

}  // namespace duzadediv6::model
