// Everything a component's declarations section says: its documentation
// header (descriptions, authors, revisions, notes, copyright) and its
// module-level constants, external routines, variables, implemented
// interfaces and event sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "common/keyed_collection.h"
#include "source/numbered_list.h"
#include "source/qm_const_def.h"
#include "source/qm_extern_def.h"
#include "source/qm_var_def.h"

namespace duzadediv6 {

// Where the header found what it lists: 0-based offsets into Definition, one
// for each entry of a collection, in its order. A variable has the offset of
// its declaration statement, an external routine that of its Declare
// statement (after its documentation block).
struct HeaderPlaces {
  static constexpr std::size_t kNone = std::u16string::npos;
  std::size_t block = kNone;  // the header's documentation block
  std::vector<std::size_t> constants;
  std::vector<std::size_t> interfaces;
  std::vector<std::size_t> declares;
  std::vector<std::size_t> variables;
};

class QmHeaderDef {
 public:
  // Receives each progress message, before the stage it names.
  using StateListener = std::function<void(const std::u16string& msg)>;

  QmHeaderDef();

  // The listener of StateChanged; one at a time, replaced by the next.
  void OnStateChanged(StateListener listener) { stateChanged_ = std::move(listener); }

  // Interface names, each keyed by itself.
  const common::KeyedCollection<std::u16string>& HImplemented() const noexcept {
    return implemented_;
  }
  // Names of the variables declared "WithEvents", each keyed by itself.
  const common::KeyedCollection<std::u16string>& HWithEvents() const noexcept {
    return withEvents_;
  }
  // The records in source order, without keys.
  const common::KeyedCollection<QmConstDef>& HConstants() const noexcept { return constants_; }
  const common::KeyedCollection<QmExternDef>& HDeclares() const noexcept { return declares_; }
  const common::KeyedCollection<QmVarDef>& HVariables() const noexcept { return variables_; }

  // The numbered lists: entries 1 to the count, entry 0 empty; other
  // indexes raise 9.
  std::int16_t AuthorsCount() const noexcept { return authors_.Count(); }
  const std::u16string& Author(std::int16_t index) const { return authors_.At(index); }
  std::int16_t RevisedCount() const noexcept { return revisions_.Count(); }
  const std::u16string& Revised(std::int16_t index) const { return revisions_.At(index); }
  std::int16_t NotesCount() const noexcept { return notes_.Count(); }
  const std::u16string& Notes(std::int16_t index) const { return notes_.At(index); }

  // The text before the first tag, untrimmed.
  const std::u16string& DescShort() const noexcept { return descShort_; }
  // The first "@describe" text.
  const std::u16string& DescLong() const noexcept { return descLong_; }

  // Stores the declarations section and extracts everything from it; set it
  // once, on a new header.
  void Definition(std::u16string_view defText);
  // Whether a long section's external declarations and variables may be
  // read on threads of their own while the rest is read on the caller's
  // (off by default); what is extracted, the messages and the errors are
  // the same either way.
  void WorkAside(bool aside) noexcept { workAside_ = aside; }
  const std::u16string& Definition() const noexcept { return definition_; }

  // The first "@copyright" text.
  const std::u16string& Copyright() const noexcept { return copyright_; }

  const HeaderPlaces& Places() const noexcept { return places_; }

 private:
  void StateChanged(std::u16string_view msg) const;
  void ParseComment(std::u16string_view text);
  void ExtractList(Rx tagRx, NumberedList<std::u16string>& list, std::u16string_view msg);
  void ExtractDeclarations(std::u16string_view text);
  void ExtractConstants(std::u16string_view text);
  void ExtractInterfaces(std::u16string_view text);
  using Collector = void (QmHeaderDef::*)(std::u16string_view text);
  using Collection = std::future<bool>;
  Collection CollectAside(Collector collect, std::u16string_view text);
  void Collect(Collection& collection, Collector collect, std::u16string_view text);
  template <class Record>
  void Abandon(Collection& collection, common::KeyedCollection<Record>& records,
               std::vector<std::size_t>& places);
  void CollectDeclares(std::u16string_view text);
  void CollectVariables(std::u16string_view text);
  void ExtractEventSources();

  // Sections this long (in characters, about 1 600 lines) are worth the
  // threads: starting one and compiling its patterns take far less than
  // reading its share.
  static constexpr std::size_t kLongSection = 64 * 1024;

  StateListener stateChanged_;
  bool workAside_ = false;
  common::KeyedCollection<std::u16string> implemented_;
  common::KeyedCollection<std::u16string> withEvents_;
  common::KeyedCollection<QmConstDef> constants_;
  common::KeyedCollection<QmExternDef> declares_;
  common::KeyedCollection<QmVarDef> variables_;
  NumberedList<std::u16string> authors_;
  NumberedList<std::u16string> revisions_;
  NumberedList<std::u16string> notes_;
  std::u16string descShort_;
  std::u16string descLong_;
  std::u16string copyright_;
  std::u16string definition_;
  std::u16string commentText_;
  HeaderPlaces places_;
};

}  // namespace duzadediv6
