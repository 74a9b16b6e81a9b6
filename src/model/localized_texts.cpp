/*
 * Looks up the user's texts by number. The embedded tables are parsed once, on first use, into one
 * table per language; a request adds the number to the language offset, splits the sum into a
 * table and an entry, and returns a copy cut to the maximum length. The current language and the
 * active table set are process-wide state, which the scoped objects change and put back when they
 * end.
 */
#include "model/localized_texts.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>

namespace quorv {

namespace detail {
struct EmbeddedFile {
  const char* name;
  const unsigned char* data;
  std::size_t size;
};
// The lookup below walks this array until an entry whose name is null, so the array must end with
// one.
extern const EmbeddedFile kEmbeddedFiles[];
}  // namespace detail

namespace {

// An unknown escape such as "\x" keeps its backslash, and so does a backslash at the very end.
std::string Unescape(std::string_view raw) {
  std::string text;
  text.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      const char next = raw[i + 1];
      if (next == 'n' || next == 't' || next == '\\') {
        text += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
        ++i;
        continue;
      }
    }
    text += raw[i];
  }
  return text;
}

// Cuts a UTF-8 text after `limit` code points.
std::string CutToCharacters(const std::string& text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so only other bytes are counted and the cut
    // never splits one. With limit 1, the bytes C3 A9 61 are cut at index 2, after the whole first
    // character.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (count == limit) return text.substr(0, i);
      ++count;
    }
  }
  return text;
}

struct LanguageOffset {
  const char* language;
  std::int32_t offset;
};
constexpr LanguageOffset kBuiltInLanguages[] = {
    {"nl", DutchResOffset}, {"en", EnglishResOffset}, {"de", GermanResOffset}};

// Null means that no replacement is active and the built-in tables apply.
const StringTableSet*& ActiveTables() {
  static const StringTableSet* active = nullptr;
  return active;
}

}  // namespace

StringTable StringTable::Parse(std::string_view tsv, std::vector<Problem>* problems) {
  StringTable table;
  auto report = [&](int line, std::string what) {
    if (problems) problems->push_back({line, std::move(what)});
  };
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < tsv.size()) {
    std::size_t end = tsv.find('\n', pos);
    if (end == std::string_view::npos) end = tsv.size();
    std::string_view line = tsv.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      report(lineNo, "no tab after the number");
      continue;
    }
    std::int32_t n = -1;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + tab, n);
    // The number must fill everything before the tab: "12x" parses as 12 but stops short of the
    // tab, so the line is refused.
    if (ec != std::errc() || ptr != line.data() + tab || tab == 0) {
      report(lineNo, "not a text number");
      continue;
    }
    if (n < 0 || n >= Capacity) {
      report(lineNo, "text number out of range");
      continue;
    }
    // Testing before Set is what lets the first of two equal numbers hold, since Set itself
    // overwrites.
    if (table.Find(n)) {
      report(lineNo, "text number " + std::to_string(n) + " given twice");
      continue;
    }
    table.Set(n, Unescape(line.substr(tab + 1)));
  }
  return table;
}

// The pointer refers into the table, so it holds only until that entry is set again or the table
// goes away.
const std::string* StringTable::Find(std::int32_t n) const {
  if (n < 0 || n >= Capacity || !texts_[n]) return nullptr;
  return &*texts_[n];
}

void StringTable::Set(std::int32_t n, std::string text) {
  if (n < 0 || n >= Capacity) throw std::out_of_range("text number out of range");
  texts_[n] = std::move(text);
}

std::vector<std::int32_t> StringTable::Numbers() const {
  std::vector<std::int32_t> numbers;
  for (std::int32_t n = 0; n < Capacity; ++n)
    if (texts_[n]) numbers.push_back(n);
  return numbers;
}

// An offset already present has its table replaced, which keeps offsets unique for the search in
// Table.
void StringTableSet::Add(std::int32_t offset, StringTable table) {
  for (auto& [o, t] : tables_) {
    if (o == offset) {
      t = std::move(table);
      return;
    }
  }
  tables_.emplace_back(offset, std::move(table));
}

const StringTable* StringTableSet::Table(std::int32_t offset) const {
  for (const auto& [o, t] : tables_)
    if (o == offset) return &t;
  return nullptr;
}

std::string_view BuiltInStringTableSource(std::string_view language) {
  for (const detail::EmbeddedFile* f = detail::kEmbeddedFiles; f->name; ++f)
    if (language == f->name) return {reinterpret_cast<const char*>(f->data), f->size};
  return {};
}

const StringTableSet& BuiltInStringTables() {
  static const StringTableSet tables = [] {
    StringTableSet set;
    for (const auto& lang : kBuiltInLanguages) {
      const std::string_view source = BuiltInStringTableSource(lang.language);
      // A language without an embedded source gets no table, so its texts read as empty strings.
      if (!source.empty()) set.Add(lang.offset, StringTable::Parse(source));
    }
    return set;
  }();
  return tables;
}

const StringTableSet& CurrentStringTables() {
  const StringTableSet* active = ActiveTables();
  return active ? *active : BuiltInStringTables();
}

// Remembering the previous set lets these objects nest; they must end in reverse order of
// creation, or an ended object's tables could become active again.
ScopedStringTables::ScopedStringTables(StringTableSet tables)
    : tables_(std::make_unique<StringTableSet>(std::move(tables))), previous_(ActiveTables()) {
  ActiveTables() = tables_.get();
}

ScopedStringTables::~ScopedStringTables() {
  ActiveTables() = previous_;
}

std::string GetString(std::int32_t offset, std::int32_t n) {
  std::int32_t id = 0;
  // The overflow test comes before the sign test because a wrapped sum could look like a valid
  // identifier.
  if (__builtin_add_overflow(offset, n, &id)) throw std::out_of_range("text identifier overflows");
  if (id < 0) throw std::out_of_range("negative text identifier");
  // Integer division finds the table: 20000 + 1443 gives 21443, hence table 20000 and entry 1443.
  // A number of 10000 or more runs on into the next table, as 10000 + 20005 reads entry 5 of table
  // 30000.
  const StringTable* table =
      CurrentStringTables().Table(id / StringTable::Capacity * StringTable::Capacity);
  if (!table) return {};
  const std::string* text = table->Find(id % StringTable::Capacity);
  return text ? CutToCharacters(*text, MaxTextLength) : std::string();
}

std::vector<std::pair<std::string, std::int32_t>> FillLanguageList() {
  std::vector<std::pair<std::string, std::int32_t>> list;
  const StringTableSet& tables = CurrentStringTables();
  for (std::int32_t offset = DutchResOffset;
       offset <= std::numeric_limits<std::int32_t>::max() - StringTable::Capacity;
       offset += StringTable::Capacity) {
    const StringTable* table = tables.Table(offset);
    const std::string* name = table ? table->Find(0) : nullptr;
    if (!name) break;
    list.emplace_back(CutToCharacters(*name, MaxTextLength), offset);
  }
  return list;
}

LanguageState& CurrentLanguage() {
  static LanguageState state;
  return state;
}

std::int32_t LanguageOffsetForNo(int languageNo) {
  return languageNo == 1 ? DutchResOffset : languageNo == 3 ? GermanResOffset : EnglishResOffset;
}

std::int32_t LanguageIndexForNo(int languageNo) {
  return languageNo == 1 ? 0 : languageNo == 3 ? 2 : 1;
}

void SetLanguage(LanguageState& language, int languageNo) {
  language = {static_cast<std::uint8_t>(languageNo), LanguageIndexForNo(languageNo),
              LanguageOffsetForNo(languageNo)};
}

// The state is copied before the switch, so the destructor restores the caller's language.
ScopedLanguage::ScopedLanguage(int languageNo) : saved_(CurrentLanguage()) {
  SetLanguage(CurrentLanguage(), languageNo);
}

std::string FillText(int textNo, std::initializer_list<std::string_view> args) {
  const std::string pattern = Text(textNo);
  std::string out;
  out.reserve(pattern.size() + 64);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // "%1" gives index 0. Only one digit is read, so "%12" is the first argument followed by "2".
    // At the end of the pattern next is '\0', which the digit test below refuses before the index
    // counts.
    const auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      out.append(*(args.begin() + index));
      ++i;
    } else {
      out.push_back(pattern[i]);
    }
  }
  return out;
}

}  // namespace quorv
