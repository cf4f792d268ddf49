#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Plain records as JSON objects. A record takes part by specialising JsonFields.
namespace korvane {

template <typename Record, typename Value>
struct JsonField {
  const char* key;
  Value Record::* member;
};

template <typename Record, typename Value>
JsonField(const char*, Value Record::*) -> JsonField<Record, Value>;

// A tuple of JsonField, in the order in which the keys are written.
template <typename Record>
inline constexpr auto JsonFields = nullptr;

namespace json_record {

using Input = nlohmann::json;
// Keeps its keys in order, and writes a float with no more digits than it has.
using Output =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

template <typename T>
concept Record = !std::is_null_pointer_v<decltype(JsonFields<T>)>;
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <typename T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <typename T>
Output Write(const T& value) {
  if constexpr (Record<T>) {
    Output::object_t object;
    object.reserve(std::tuple_size_v<decltype(JsonFields<T>)>);
    std::apply([&](auto... field) { (object.emplace_back(field.key, Write(value.*field.member)), ...); },
               JsonFields<T>);
    return Output(std::move(object));
  } else if constexpr (List<T>) {
    Output array = Output::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Output();
  } else {
    return value;
  }
}

template <std::integral T>
bool Read(const Input& json, T& value) {
  const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                              : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
  if (fits) value = json.get<T>();
  return fits;
}

inline bool Read(const Input& json, float& value) {
  // Judged after rounding, since the largest float is written with digits that lie just beyond it.
  const bool fits = json.is_number() && std::isfinite(json.get<float>());
  if (fits) value = json.get<float>();
  return fits;
}

inline bool Read(const Input& json, std::string& value) {
  if (json.is_string()) value = json.get<std::string>();
  return json.is_string();
}

template <typename T>
  requires Record<T> || List<T> || Optional<T>
bool Read(const Input& json, T& value) {
  if constexpr (Record<T>) {
    const auto read = [&](auto field) {
      const auto found = json.find(field.key);
      return found == json.end() || found->is_null() || Read(*found, value.*field.member);
    };
    return json.is_object() && std::apply([&](auto... field) { return (read(field) && ...); }, JsonFields<T>);
  } else if constexpr (List<T>) {
    return json.is_array() &&
           std::all_of(json.begin(), json.end(), [&](const Input& item) { return Read(item, value.emplace_back()); });
  } else {
    return Read(json, value.emplace());
  }
}

}  // namespace json_record

// Compact. Bytes that are not UTF-8 become replacement characters.
template <json_record::Record Record>
std::string WriteJson(const Record& record) {
  return json_record::Write(record).dump(-1, ' ', false, json_record::Output::error_handler_t::replace);
}

// A missing or null key leaves its field as it is by default, and an unknown key is ignored. A value of the wrong type
// or beyond its field's range makes the whole text unreadable.
template <json_record::Record Record>
std::optional<Record> ReadJson(std::string_view text) {
  Record record;
  if (!json_record::Read(json_record::Input::parse(text, nullptr, false), record)) return std::nullopt;
  return record;
}

}  // namespace korvane
