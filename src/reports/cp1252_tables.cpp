#include "reports/cp1252_tables.h"

#include <QString>
#include <string_view>

#include "model/cp1252.h"

namespace quorv {

const std::array<char16_t, 256>& Cp1252ToUtf16() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString s = QString::fromStdString(Cp1252ToUtf8(std::string_view(&byte, 1)));
      t[b] = s.size() == 1 ? s.front().unicode() : u'?';
    }
    return t;
  }();
  return table;
}

const std::vector<unsigned char>& Utf16ToCp1252() {
  static const std::vector<unsigned char> table = [] {
    std::vector<unsigned char> t(65536, 0);
    const auto& bytes = Cp1252ToUtf16();
    for (int b = 1; b < 256; ++b) t[bytes[b]] = static_cast<unsigned char>(b);
    return t;
  }();
  return table;
}

}  // namespace quorv
