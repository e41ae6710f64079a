#pragma once
// Coloured log text and a device report.
#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace manja::Utility::SystemRelate {

namespace detail {
// The message's text: empty for none, text as is, anything else as fmt prints it.
template <typename T>
std::string text_of(const T& msg) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return {};
  } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
    return msg ? std::string(msg) : std::string();
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(msg));
  } else {
    return fmt::format("{}", msg);
  }
}
inline std::string wrap(std::string_view color, const std::string& text) {
  return "<color=" + std::string(color) + ">" + text + "</color>";
}
}  // namespace detail

template <typename T>
std::string LogServer(const T& _Msg) {
  return detail::wrap("fuchsia", detail::text_of(_Msg));
}
template <typename T>
std::string LogSystem(const T& _Msg) {
  return detail::wrap("lime", detail::text_of(_Msg));
}
template <typename T>
std::string LogColor(const T& _Msg) {
  return detail::wrap("orange", detail::text_of(_Msg));
}

// Eight labelled lines from the device's system information, each ending in "\n".
std::string GetSystemInfo();

}  // namespace manja::Utility::SystemRelate
