/*
 * Rewrites each source-derived text of a project or component into the characters its bytes spell
 * in a double-byte code page. A Decoder visitor applies the charset to a single string, and its
 * overloads let it walk optional texts, string lists, documentation and parameter lists. Each
 * folds the visitor over several members at once. The Project overload decodes its own fields and
 * references, then hands every component to the Component overload.
 */
#include "source_texts.h"

namespace duzadediv6::model {

namespace {

class Decoder {
 public:
  explicit Decoder(const common::Charset& charset) : charset_(charset) {}

  // Replaces the text in place with what unicodeOf makes of it.
  void operator()(std::u16string& text) const { text = charset_.unicodeOf(text); }
  // An absent optional stays absent; only a present text is decoded.
  void operator()(std::optional<std::u16string>& text) const {
    if (text) (*this)(*text);
  }
  void operator()(std::vector<std::u16string>& texts) const {
    for (auto& text : texts) (*this)(text);
  }

  void operator()(Documentation& doc) const {
    Each(doc.descShort, doc.descLong, doc.returns);
    for (auto& tag : doc.paramTags) Each(tag.name, tag.description);
  }
  void operator()(std::vector<Parameter>& parameters) const {
    for (auto& p : parameters) Each(p.name, p.passing, p.type, p.defaultValue, p.description);
  }

  // A fold over the comma operator, so members are decoded left to right, each picking its
  // overload; Each(p.name, p.parameters) decodes one string and then every field of every
  // parameter.
  template <class... Texts>
  void Each(Texts&... texts) const {
    ((*this)(texts), ...);
  }

 private:
  // Held by reference, so the charset must outlive the Decoder; here both live only within one
  // DecodeSourceTexts call.
  const common::Charset& charset_;
};

}  // namespace

void DecodeSourceTexts(Component& c, const common::Charset& charset) {
  if (!charset.isDoubleByte()) return;
  const Decoder decode(charset);
  decode.Each(c.name, c.header.descShort, c.header.descLong, c.header.authors, c.header.revisions,
              c.header.notes, c.header.copyright);
  for (auto& control : c.controls) decode.Each(control.name, control.type);
  for (auto& named : c.interfaces) decode(named.name);
  for (auto& named : c.eventSources) decode(named.name);
  for (auto& k : c.constants) decode.Each(k.name, k.value, k.type, k.scope);
  for (auto& v : c.variables) decode.Each(v.name, v.type, v.scope);
  for (auto& d : c.declares)
    decode.Each(d.name, d.library, d.alias, d.definition, d.scope, d.returnType, d.parameters,
                d.doc);
  for (auto& p : c.procedures)
    decode.Each(p.name, p.scope, p.anchor, p.owner, p.definition, p.returnType, p.parameters,
                p.doc);
}

void DecodeSourceTexts(Project& project, const common::Charset& charset) {
  if (!charset.isDoubleByte()) return;
  const Decoder decode(charset);
  decode.Each(project.name, project.description, project.helpFile, project.compatibleServer);
  for (auto& r : project.references) decode.Each(r.name, r.description);
  // Each component repeats the code-page check and builds its own Decoder.
  for (auto& c : project.components) DecodeSourceTexts(c, charset);
}

}  // namespace duzadediv6::model
