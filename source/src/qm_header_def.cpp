#include "source/qm_header_def.h"

#include <future>
#include <system_error>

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
  if (text.size() >= kLongSection && workAside_) {
    if (auto declares = CollectDeclaresAside(text); declares.valid()) {
      ExtractWithDeclaresAside(text, declares);
      ExtractEventSources();
      return;
    }
  }
  ExtractConstants(text);
  ExtractInterfaces(text);
  StateChanged(kDeclaresMessage);
  CollectDeclares(text);
  StateChanged(kVariablesMessage);
  CollectVariables(text);
  ExtractEventSources();
}

// The external declarations are being read on another thread; the messages,
// the error raised and what an error leaves unread are those of reading one
// kind after the other.
void QmHeaderDef::ExtractWithDeclaresAside(std::u16string_view text,
                                           std::future<bool>& declares) {
  try {
    ExtractConstants(text);
    ExtractInterfaces(text);
  } catch (...) {
    declares.wait();
    declares_.clear();
    places_.declares.clear();
    throw;
  }
  StateChanged(kDeclaresMessage);
  std::exception_ptr variablesError;
  try {
    CollectVariables(text);
  } catch (...) {
    variablesError = std::current_exception();
  }
  try {
    if (!declares.get()) CollectDeclares(text);
  } catch (...) {
    variables_.clear();
    places_.variables.clear();
    throw;
  }
  StateChanged(kVariablesMessage);
  if (variablesError) std::rethrow_exception(variablesError);
}

// False when no thread, or no pattern set on it, could be had: the caller
// then reads the external declarations itself.
std::future<bool> QmHeaderDef::CollectDeclaresAside(std::u16string_view text) {
  try {
    return std::async(std::launch::async, [this, text] {
      try {
        CompilePatterns();
      } catch (...) {
        return false;
      }
      CollectDeclares(text);
      return true;
    });
  } catch (const std::system_error&) {
    return {};
  }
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

void QmHeaderDef::CollectDeclares(std::u16string_view text) {
  ForEachStatementMatch(Rx::DeclareBlockRx, text, [&](const std::u16string& blockAndStatement,
                                                       std::size_t at) {
    places_.declares.push_back(at);
    QmExternDef routine;
    routine.CommentsAndProcDef(blockAndStatement);
    declares_.add(std::move(routine));
  });
}

void QmHeaderDef::CollectVariables(std::u16string_view text) {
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
