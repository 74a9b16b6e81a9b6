// The reading half of the job files' text layer, shared by the 2D and the 3D
// file. Stored files rely on these rules byte for byte:
//
// - A line ends at LF; a CR right before the LF belongs to the line end, a
//   CR anywhere else is dropped from the text and does not end the line.
//   Ctrl-Z (byte 26) ends the file.
// - A text takes the rest of the current line (Windows-1252, given as UTF-8).
// - A number first skips every byte of code 32 or less, line ends included,
//   then takes the token up to the next such byte: at most 32 characters for
//   an integer, 64 for a real; "." is the decimal point in every locale. At
//   the end of the file a number reads as 0 without error. A token that does
//   not convert raises "Invalid numeric input" with the line it starts on.
//   A reader that knows it is inside a table or a value group says so with
//   RefuseEndInside: a number asked for at the end of the file then is an
//   error naming what was being read, since a cut-off file would otherwise
//   compute with zeros that the file never held.
// - After a number the position stays behind the token; SkipLine moves to the
//   start of the next line, ignoring what is left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorv {

// The line without the bytes 0 to 32 at either end. Only these bytes: a
// no-break space (byte 160) is part of the text.
std::string_view TrimJobLine(std::string_view line);

class JobTextReader {
 public:
  static constexpr std::size_t MaxIntegerToken = 32;
  static constexpr std::size_t MaxRealToken = 64;

  // The bytes must outlive the reader.
  explicit JobTextReader(std::string_view bytes);

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  // The rest of the current line without its end; "" at the end of the file.
  std::string ReadLine();
  // Moves to the start of the next line.
  void SkipLine();
  std::int32_t ReadInt();
  double ReadReal();

  // The rest of the current line without consuming it (its end excluded).
  std::string_view PeekLine() const;
  // The line of the next byte to be read, 1-based.
  int LineNumber() const { return line_; }
  // The line on which the last number's token started.
  int TokenLine() const { return tokenLine_; }
  // The bytes after the current position.
  std::size_t BytesLeft() const { return bytes_.size() - pos_; }
  // The last line of the file, 1-based (a final line end opens no line).
  int LastLineNumber() const;
  // The last line of the file that holds more than blanks, without the
  // blanks and line ends after it.
  std::string_view LastLine() const;

  // From now on the end of the file met where a number is wanted raises text
  // `textNo` with `what` as its "%1" and the file's last line; textNo 0
  // restores the lenient rule (a number at the end reads as 0).
  void RefuseEndInside(int textNo, std::string what);
  // Raises that error now (a reader that meets the end where a text row or a
  // flag is still to come); with no textNo set it does nothing.
  void RefuseAtEnd() const;

 private:
  // Skips bytes of code 32 or less and returns the token after them (empty
  // at the end of the file); a token longer than maxLength is invalid input.
  std::string_view Token(std::size_t maxLength);
  // The byte at `at` is a CR that no LF follows.
  bool IsLoneCr(std::size_t at) const;

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
  int endTextNo_ = 0;
  std::string endWhat_;
  // A token with a lone CR dropped from it.
  std::string token_;
};

}  // namespace quorv
