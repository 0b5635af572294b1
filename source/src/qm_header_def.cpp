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
  // A long section's external declarations and variables are read on threads
  // of their own meanwhile. The messages, the error raised and what an error
  // leaves unread are those of reading one kind after the other.
  const bool aside = workAside_ && text.size() >= kLongSection;
  auto declares = aside ? CollectAside(&QmHeaderDef::CollectDeclares, text) : Collection();
  auto variables = aside ? CollectAside(&QmHeaderDef::CollectVariables, text) : Collection();
  try {
    ExtractConstants(text);
    ExtractInterfaces(text);
  } catch (...) {
    Abandon(declares, declares_, places_.declares);
    Abandon(variables, variables_, places_.variables);
    throw;
  }
  StateChanged(u"extracting external declarations");
  try {
    Collect(declares, &QmHeaderDef::CollectDeclares, text);
  } catch (...) {
    Abandon(variables, variables_, places_.variables);
    throw;
  }
  StateChanged(u"extracting variable declarations");
  Collect(variables, &QmHeaderDef::CollectVariables, text);
  ExtractEventSources();
}

// Not valid when no thread could be had; false when the thread could not
// compile its patterns.
QmHeaderDef::Collection QmHeaderDef::CollectAside(Collector collect, std::u16string_view text) {
  try {
    return std::async(std::launch::async, [this, collect, text] {
      try {
        CompilePatterns();
      } catch (...) {
        return false;
      }
      (this->*collect)(text);
      return true;
    });
  } catch (const std::system_error&) {
    return {};
  }
}

// Waits for the collection; what was not collected aside is collected here.
void QmHeaderDef::Collect(Collection& collection, Collector collect, std::u16string_view text) {
  if (!collection.valid() || !collection.get()) (this->*collect)(text);
}

// A collection that reading one kind after the other would not have reached.
template <class Record>
void QmHeaderDef::Abandon(Collection& collection, common::KeyedCollection<Record>& records,
                          std::vector<std::size_t>& places) {
  if (!collection.valid()) return;
  collection.wait();
  records.clear();
  places.clear();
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
