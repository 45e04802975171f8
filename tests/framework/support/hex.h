/*
 * Turns raw bytes into uppercase hexadecimal text.
 */
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace Testing {

/// Bytes as "01 00 FF".
inline std::string Hex(std::string_view bytes) {
  std::string text;
  // As a signed char, FF would print as FFFFFFFF.
  for (const unsigned char byte : bytes) {
    // Room for a space, two digits and the terminating null.
    char digits[4];
    std::snprintf(digits, sizeof digits, text.empty() ? "%02X" : " %02X", byte);
    text += digits;
  }
  return text;
}

}  // namespace Testing
