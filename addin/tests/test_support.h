// Temporary folders, a private configuration folder, and a script run on
// the script display, for the add-in's tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <streambuf>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "addin/ui/display.h"
#include "addin/ui/script_display.h"
#include "temp_folder.h"

namespace addin::testing {

using common::testing::TempFolder;

// Sets an environment variable (or removes it, for nullopt) until the scope ends.
class EnvScope {
 public:
  EnvScope(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  ~EnvScope() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The configuration folder of the test: XDG_CONFIG_HOME points into a
// temporary folder.
class ConfigHome {
 public:
  ConfigHome() : xdg_("XDG_CONFIG_HOME", root_.str()) {}
  std::filesystem::path Folder() const { return root_.path() / "duzadediv6"; }
  std::string Read(const std::string& name) const { return root_.Read("duzadediv6/" + name); }
  void Write(const std::string& name, const std::string& bytes) const {
    root_.Write("duzadediv6/" + name, bytes);
  }

 private:
  TempFolder root_;
  EnvScope xdg_;
};

// Changes the current directory until the scope ends.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& path)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentDirectory() { std::filesystem::current_path(old_); }

 private:
  std::filesystem::path old_;
};

// One step of a script: a command line, or an action that runs when the
// display asks for the command after the previous one.
struct Step {
  Step(const char* text) : line(text) {}
  Step(std::string text) : line(std::move(text)) {}
  Step(std::function<void()> run) : action(std::move(run)) {}
  std::string line;
  std::function<void()> action;
};

class StepBuffer final : public std::streambuf {
 public:
  explicit StepBuffer(std::vector<Step> steps) : steps_(std::move(steps)) {}

 protected:
  int_type underflow() override {
    while (gptr() == egptr()) {
      if (next_ >= steps_.size()) return traits_type::eof();
      auto& step = steps_[next_++];
      if (step.action) {
        step.action();
        continue;
      }
      current_ = step.line + "\n";
      setg(current_.data(), current_.data(), current_.data() + current_.size());
    }
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::string current_;
};

// A script display reading the given steps, current until the scope ends;
// Output() gives what it wrote, one entry per line.
class Script {
 public:
  explicit Script(std::vector<Step> steps) : buffer_(std::move(steps)) {}
  std::vector<std::string> Output() const {
    std::vector<std::string> lines;
    std::istringstream all(out_.str());
    for (std::string line; std::getline(all, line);) lines.push_back(line);
    return lines;
  }
  // The output lines that start with prefix, in order.
  std::vector<std::string> Lines(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : Output())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
  std::string Text() const { return out_.str(); }

 private:
  StepBuffer buffer_;
  std::istream in_{&buffer_};
  std::stringstream out_;
  ui::ScriptDisplay display_{in_, out_};
  ui::DisplayScope scope_{display_};
};

}  // namespace addin::testing
