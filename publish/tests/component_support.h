// Components for the section and engine tests: small Visual Basic projects
// written to a temporary folder and loaded through the object model, their
// breakdowns, and stand-ins that change what a loaded object reports.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/codepage.h"
#include "common/error.h"
#include "common/text.h"
#include "page_test_support.h"
#include "source/qm_break_down.h"
#include "source/qm_globals.h"
#include "vbide/vbide.h"

namespace duzadediv6::testing {

// Writes each file (name, text) with CR LF line ends in code page 1252 and
// loads the first one, a project file; loading must not warn.
inline std::shared_ptr<vbide::VBProject> LoadFiles(
    const TempFolder& folder,
    std::initializer_list<std::pair<const char*, std::u16string>> files) {
  for (const auto& [name, text] : files) {
    std::u16string crlf;
    for (char16_t c : text) {
      if (c == u'\n') crlf += u'\r';
      crlf += c;
    }
    std::ofstream(folder.path() / name, std::ios::binary)
        << common::CodePage::get(1252).encode(crlf);
  }
  std::vector<std::u16string> warnings;
  auto project = vbide::LoadProject(folder.path() / files.begin()->first, 1252,
                                    [&](const vbide::Warning& w) { warnings.push_back(w.text()); });
  if (!warnings.empty()) throw std::runtime_error(common::toUtf8(warnings.front()));
  return project;
}

// A project of one standard module with the given code after its name.
inline std::shared_ptr<vbide::VBComponent> LoadModule(const TempFolder& folder,
                                                      const std::u16string& code) {
  auto project = LoadFiles(folder, {{"P.vbp", u"Type=Exe\nModule=modX; modX.bas\nName=\"P\"\n"},
                                    {"modX.bas", u"Attribute VB_Name = \"modX\"\n" + code}});
  return project->VBComponents()->Item(1);
}

inline std::shared_ptr<QmBreakDown> Breakdown(std::shared_ptr<vbide::VBComponent> component,
                                              bool developer) {
  CompilePatterns();
  auto breakdown = std::make_shared<QmBreakDown>();
  breakdown->Developer(developer);
  breakdown->Extract(std::move(component));
  ReleasePatterns();
  return breakdown;
}

// The lines that write puts on a page, from level 0.
inline std::string Written(const std::function<void(QmHTML&)>& write) {
  OpenPage page;
  write(page.html);
  return page.Finish();
}

// Page text as the tests write it: "\n" for CR LF and "|" for a tab.
inline std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) {
    for (const char* c = line; *c; ++c) text += *c == '|' ? '\t' : *c;
    text += "\r\n";
  }
  return text;
}

template <class T>
class ListCollection : public vbide::Collection<T> {
 public:
  explicit ListCollection(std::vector<std::shared_ptr<T>> items) : items_(std::move(items)) {}
  std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }
  std::shared_ptr<T> Item(std::int32_t index) const override {
    if (index < 1 || index > Count()) common::raiseVb(common::vb::kSubscriptOutOfRange, u"test");
    return items_[static_cast<std::size_t>(index - 1)];
  }
  std::shared_ptr<T> Item(std::u16string_view) const override {
    common::raiseVb(common::vb::kSubscriptOutOfRange, u"test");
  }

 private:
  std::vector<std::shared_ptr<T>> items_;
};

// A loaded component that reports another type, or fails when its code is read.
class AlteredComponent : public vbide::VBComponent {
 public:
  AlteredComponent(std::shared_ptr<vbide::VBComponent> inner, std::int32_t type,
                   bool unreadable = false)
      : inner_(std::move(inner)), type_(type), unreadable_(unreadable) {}
  std::u16string Name() const override { return inner_->Name(); }
  std::int32_t Type() const override { return type_; }
  std::int16_t FileCount() const override { return inner_->FileCount(); }
  std::u16string FileNames(std::int16_t index) const override { return inner_->FileNames(index); }
  std::shared_ptr<vbide::Collection<vbide::Property>> Properties() const override {
    return inner_->Properties();
  }
  std::shared_ptr<vbide::CodeModule> CodeModule() const override {
    if (unreadable_) common::raise(75, u"vbide", u"Path/File access error: " + Name());
    return inner_->CodeModule();
  }
  std::shared_ptr<vbide::Designer> Designer() const override { return inner_->Designer(); }

 private:
  std::shared_ptr<vbide::VBComponent> inner_;
  std::int32_t type_;
  bool unreadable_;
};

// A loaded project that lists other components.
class ProjectWith : public vbide::VBProject {
 public:
  ProjectWith(std::shared_ptr<vbide::VBProject> inner,
              std::vector<std::shared_ptr<vbide::VBComponent>> components)
      : inner_(std::move(inner)),
        components_(std::make_shared<ListCollection<vbide::VBComponent>>(std::move(components))) {}
  std::u16string Name() const override { return inner_->Name(); }
  std::u16string Description() const override { return inner_->Description(); }
  std::u16string FileName() const override { return inner_->FileName(); }
  std::u16string BuildFileName() const override { return inner_->BuildFileName(); }
  std::u16string HelpFile() const override { return inner_->HelpFile(); }
  std::u16string CompatibleOLEServer() const override { return inner_->CompatibleOLEServer(); }
  std::int32_t StartMode() const override { return inner_->StartMode(); }
  std::int32_t Type() const override { return inner_->Type(); }
  std::shared_ptr<vbide::Collection<vbide::VBComponent>> VBComponents() const override {
    return components_;
  }
  std::shared_ptr<vbide::Collection<vbide::Reference>> References() const override {
    return inner_->References();
  }

 private:
  std::shared_ptr<vbide::VBProject> inner_;
  std::shared_ptr<vbide::Collection<vbide::VBComponent>> components_;
};

}  // namespace duzadediv6::testing
