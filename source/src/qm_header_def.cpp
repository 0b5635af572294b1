#include "source/qm_header_def.h"

#include "pattern_search.h"

namespace duzadediv6 {

QmHeaderDef::QmHeaderDef()
    : implemented_(std::u16string(kErrorSource)),
      withEvents_(std::u16string(kErrorSource)),
      constants_(std::u16string(kErrorSource)),
      declares_(std::u16string(kErrorSource)),
      variables_(std::u16string(kErrorSource)) {}

void QmHeaderDef::StateChanged(std::u16string_view msg) const {
  if (stateChanged_) stateChanged_(std::u16string(msg));
}

void QmHeaderDef::Definition(std::u16string_view defText) {
  definition_ = defText;
  ParseComment(definition_);
  ExtractDeclarations(definition_);
}

// The header is the first documentation block anywhere in the section.
void QmHeaderDef::ParseComment(std::u16string_view text) {
  if (text.empty()) return;
  const auto regex = Regex(Rx::CommentBlockRx);
  if (!regex->FindFirst(text)) return;
  places_.block = MatchStart(*regex);
  commentText_ = CleanComment(regex->MatchString());

  // Not trimmed: a short description followed by a tag keeps its last blank.
  if (auto desc = FirstMatch(Rx::ShortDescRx, commentText_)) descShort_ = UnescapeAt(*desc);
  if (auto tag = FirstMatch(Rx::DescribeTagRx, commentText_))
    descLong_ = UnescapeAt(StripTag(*tag));
  if (auto tag = FirstMatch(Rx::CopyrightTagRx, commentText_))
    copyright_ = UnescapeAt(StripTag(*tag));
  ExtractList(Rx::AuthorTagRx, authors_, u"extracting authors list");
  ExtractList(Rx::NoteTagRx, notes_, u"extracting notes list");
  ExtractList(Rx::RevisedTagRx, revisions_, u"extracting revision list");
}

void QmHeaderDef::ExtractList(Rx tagRx, NumberedList<std::u16string>& list,
                              std::u16string_view msg) {
  StateChanged(msg);
  ForEachMatch(tagRx, commentText_,
               [&](const std::u16string& tag) { list.Append(UnescapeAt(StripTag(tag))); });
}

void QmHeaderDef::ExtractDeclarations(std::u16string_view text) {
  if (text.empty()) return;
  ExtractConstants(text);
  ExtractInterfaces(text);
  ExtractDeclares(text);
  ExtractVariables(text);
  ExtractEventSources();
}

void QmHeaderDef::ExtractConstants(std::u16string_view text) {
  StateChanged(u"extracting constant declarations");
  ForEachMatchAt(Rx::ConstDeclRx, text, [&](const std::u16string& statement, std::size_t at) {
    places_.constants.push_back(at);
    QmConstDef constant;
    constant.Definition(statement);
    constants_.add(std::move(constant));
  });
}

void QmHeaderDef::ExtractInterfaces(std::u16string_view text) {
  const auto regex = Regex(Rx::ImplementsRx);
  if (!regex->FindFirst(text)) return;
  StateChanged(u"extracting implemented interfaces");
  do {
    // "Implements Lib.IThing" implements "IThing". A name already listed
    // (a repeated statement) is listed once.
    auto name = FirstMatch(Rx::TrailingIdentRx, regex->MatchString());
    if (name && !implemented_.contains(*name)) {
      implemented_.add(*name, *name);
      places_.interfaces.push_back(MatchStart(*regex));
    }
  } while (regex->FindNext());
}

void QmHeaderDef::ExtractDeclares(std::u16string_view text) {
  StateChanged(u"extracting external declarations");
  ForEachStatementMatch(Rx::DeclareBlockRx, text, [&](const std::u16string& blockAndStatement,
                                                       std::size_t at) {
    places_.declares.push_back(at);
    QmExternDef routine;
    routine.CommentsAndProcDef(blockAndStatement);
    declares_.add(std::move(routine));
  });
}

void QmHeaderDef::ExtractVariables(std::u16string_view text) {
  StateChanged(u"extracting variable declarations");
  ForEachStatementMatch(Rx::VarDeclRx, text, [&](const std::u16string& declaration,
                                                  std::size_t at) {
    // "Private" and "Dim" both declare private variables.
    auto keyword = RemoveFirst(Rx::VarScopeRx, declaration);
    std::u16string scope = u"Private";
    if (keyword.match) {
      const auto word = std::u16string_view(*keyword.match).substr(0, 6);
      if (word == u"Public" || word == u"Global") scope = word;
    }
    ForEachMatch(Rx::VarItemRx, keyword.rest, [&](const std::u16string& item) {
      QmVarDef variable;
      variable.VScope(scope);
      variable.Definition(item);
      variables_.add(std::move(variable));
      places_.variables.push_back(at);
    });
  });
}

void QmHeaderDef::ExtractEventSources() {
  StateChanged(u"extracting event sources");
  for (const QmVarDef& variable : variables_)
    if (variable.VEvents() && !withEvents_.contains(variable.VName()))
      withEvents_.add(variable.VName(), variable.VName());
}

}  // namespace duzadediv6
