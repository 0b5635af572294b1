// Writes the fields of a JSON object into a tree in place. A tree filled
// before, with an object of the same kind, keeps its objects, lists, keys and
// the room of its strings, and the new values are written over the old: a
// large project's documents hold millions of values, and making and freeing
// each of them would cost more than writing the text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "json_text.h"

namespace duzadediv6::model {

// Keys keep the order in which they are written, so a document reads like
// the pages: names first, details after.
using Json = nlohmann::ordered_json;

class Fields {
 public:
  // Makes value an object of that many fields, keeping the fields it has if
  // it is one.
  Fields(Json& value, std::size_t fields) : object_(value) {
    if (!object_.is_object()) object_ = Json::object();
    Items().reserve(fields);
  }
  // Drops the fields that a former object had beyond those written now.
  ~Fields() {
    auto& items = Items();
    if (written_ < items.size())
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(written_), items.end());
  }
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  Fields& Text(const char* key, std::u16string_view text) {
    SetText(Next(key), text);
    return *this;
  }
  Fields& Ascii(const char* key, std::string_view text) {
    auto& value = Next(key);
    if (!value.is_string()) value = std::string();
    value.get_ref<std::string&>() = text;
    return *this;
  }
  // A text, or null for an empty one.
  Fields& TextOrNull(const char* key, std::u16string_view text) {
    if (text.empty())
      Next(key) = nullptr;
    else
      Text(key, text);
    return *this;
  }
  Fields& OptionalText(const char* key, const std::optional<std::u16string>& text) {
    if (text)
      Text(key, *text);
    else
      Next(key) = nullptr;
    return *this;
  }
  Fields& Flag(const char* key, bool flag) {
    Next(key) = flag;
    return *this;
  }
  Fields& Number(const char* key, std::int64_t number) {
    Next(key) = number;
    return *this;
  }
  template <class T>
  Fields& OptionalNumber(const char* key, const std::optional<T>& number) {
    if (number)
      Next(key) = *number;
    else
      Next(key) = nullptr;
    return *this;
  }
  // An object that fill(Json&, const Value&) writes.
  template <class Value, class Fill>
  Fields& Object(const char* key, const Value& value, Fill fill) {
    fill(Next(key), value);
    return *this;
  }
  // A list of items, each written by fill(Json&, const Item&).
  template <class Items, class Fill>
  Fields& List(const char* key, const Items& items, Fill fill) {
    auto& value = Next(key);
    if (!value.is_array()) value = Json::array();
    auto& list = value.get_ref<Json::array_t&>();
    list.resize(items.size());
    std::size_t i = 0;
    for (const auto& item : items) fill(list[i++], item);
    return *this;
  }

  static void SetText(Json& value, std::u16string_view text) {
    if (!value.is_string()) value = std::string();
    JsonText(text, value.get_ref<std::string&>());
  }

 private:
  Json::object_t& Items() { return object_.get_ref<Json::object_t&>(); }

  // The value of the next field, which is to have key: the one the object
  // had at that place with that key, or a new field in place of what it had
  // there and after. Fields are reached by place, without the look-up that
  // inserting by key costs; an object's keys differ by construction.
  Json& Next(const char* key) {
    auto& items = Items();
    // ordered_map's [] looks keys up; the field is reached by its place.
    const auto field = items.begin() + static_cast<std::ptrdiff_t>(written_);
    if (written_ < items.size() && field->first != key) items.erase(field, items.end());
    if (written_ == items.size()) items.emplace_back(key, nullptr);
    return (items.begin() + static_cast<std::ptrdiff_t>(written_++))->second;
  }

  Json& object_;
  std::size_t written_ = 0;
};

}  // namespace duzadediv6::model
