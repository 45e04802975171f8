#pragma once

#include <clocale>

namespace Util {

/// While it lives, the C library on this thread reads and writes numbers with a decimal point, whatever locale the
/// process has been given. Stored numbers depend on that.
class ScopedCLocale {
 public:
  ScopedCLocale() : m_previous(uselocale(CLocale())) {}
  ~ScopedCLocale() { uselocale(m_previous); }
  ScopedCLocale(const ScopedCLocale&) = delete;
  ScopedCLocale& operator=(const ScopedCLocale&) = delete;

 private:
  static locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
  }

  locale_t m_previous;
};

}  // namespace Util
