// Every text the user sees exists in Dutch, English and German and is asked
// for by number. The tables are resources/strings/{nl,en,de}.tsv, compiled
// into the program; a text N of the language at offset L has the identifier
// L + N (10000 Dutch, 20000 English, 30000 German), and identifier L itself
// holds the language's own name.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorv {

inline constexpr std::int32_t DutchResOffset = 10000;
inline constexpr std::int32_t EnglishResOffset = 20000;
inline constexpr std::int32_t GermanResOffset = 30000;
// The longest text a request returns, in characters.
inline constexpr std::size_t MaxTextLength = 512;

// One language's table: text N for 0 <= N < 10000.
class StringTable {
 public:
  static constexpr std::int32_t Capacity = 10000;

  // A line of the table file that the loader could not take.
  struct Problem {
    int line;  // 1-based
    std::string what;
  };

  // Parses the table format: one "N<TAB>text" line per text, UTF-8. The text
  // is everything after the first tab up to the line end, blanks kept; "\n",
  // "\t" and "\\" are its only escapes. Empty lines are ignored. A line
  // without a number and a tab, a number out of range or a number given twice
  // (the first one holds) is skipped and listed in problems.
  static StringTable Parse(std::string_view tsv, std::vector<Problem>* problems = nullptr);

  const std::string* Find(std::int32_t n) const;
  void Set(std::int32_t n, std::string text);
  // The numbers present, ascending.
  std::vector<std::int32_t> Numbers() const;

 private:
  std::vector<std::optional<std::string>> texts_ =
      std::vector<std::optional<std::string>>(Capacity);
};

// The tables of all languages, by offset (a multiple of 10000).
class StringTableSet {
 public:
  void Add(std::int32_t offset, StringTable table);
  const StringTable* Table(std::int32_t offset) const;

 private:
  std::vector<std::pair<std::int32_t, StringTable>> tables_;
};

// The tables compiled into the program.
const StringTableSet& BuiltInStringTables();
// The raw text of a compiled-in table ("nl", "en", "de"); empty when absent.
std::string_view BuiltInStringTableSource(std::string_view language);

// The tables GetString reads: the built-in ones unless a test replaced them.
const StringTableSet& CurrentStringTables();

// Replaces the tables GetString reads for the life of the object (tests).
class ScopedStringTables {
 public:
  explicit ScopedStringTables(StringTableSet tables);
  ~ScopedStringTables();
  ScopedStringTables(const ScopedStringTables&) = delete;
  ScopedStringTables& operator=(const ScopedStringTables&) = delete;

 private:
  std::unique_ptr<StringTableSet> tables_;
  const StringTableSet* previous_;
};

// Text N of the table at Offset: the text of identifier Offset + N, at most
// 512 characters, or "" when it does not exist. A negative identifier and an
// identifier that overflows are range errors (std::out_of_range).
std::string GetString(std::int32_t offset, std::int32_t n);

// The languages, as (name, offset), for 10000, 20000, … up to the first
// offset without a table.
std::vector<std::pair<std::string, std::int32_t>> FillLanguageList();

// The current language: process state, one place for every window and
// routine. LanguageNo is the stored choice (1 Dutch, 2 English, 3 German),
// LanguageIndex its position in the language list, LanguageResOffset the
// table every text request reads. The language window sets the offset at
// once and the other two on OK, so they may differ for a moment.
struct LanguageState {
  std::uint8_t LanguageNo = 2;
  std::int32_t LanguageIndex = 1;
  std::int32_t LanguageResOffset = EnglishResOffset;
};

LanguageState& CurrentLanguage();

// 1 gives 10000, 3 gives 30000, anything else 20000.
std::int32_t LanguageOffsetForNo(int languageNo);
// 1 gives 0, 3 gives 2, anything else 1.
std::int32_t LanguageIndexForNo(int languageNo);
// The whole state of language `languageNo` (1 Dutch, 3 German, else
// English): the one place the windows and the windowless road set it.
void SetLanguage(LanguageState& language, int languageNo);

// Text N of the current language.
inline std::string Text(std::int32_t n) {
  return GetString(CurrentLanguage().LanguageResOffset, n);
}

// Text `textNo` of the current language with "%1", "%2", ... replaced by the
// arguments in order, in one pass, so that an argument holding "%2" stays as
// it is. A placeholder without an argument stays as it is.
std::string FillText(int textNo, std::initializer_list<std::string_view> args);

// Keeps the current language for the life of the object and restores it
// afterwards; the second form first switches to the given LanguageNo.
class ScopedLanguage {
 public:
  ScopedLanguage() : saved_(CurrentLanguage()) {}
  explicit ScopedLanguage(int languageNo);
  ~ScopedLanguage() { CurrentLanguage() = saved_; }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;

 private:
  LanguageState saved_;
};

}  // namespace quorv
