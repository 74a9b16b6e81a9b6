// The file of user spectrum parameters (".SpectrumQv"): S, TB, TC and TD per
// ground type A..E for spectrum type 1 and type 2, twelve lines with a
// heading before each table.
#pragma once

#include <string>

#include "model/special_elements.h"
#include "model/user_interface.h"

namespace quorv {

class OutputTextFile;

// Own texts of a spectrum file that cannot be read, and what a line of a
// table expected.
inline constexpr int BadSpectrumFileText = 9831;
inline constexpr int ExpectedSpectrumRowText = 9838;

// The twelve lines (UTF-8, no line ends).
std::string SpectrumParameterLine(const TSpectrumRow& row);
void WriteSpectrumParameters(OutputTextFile& file, const TSpectrumTable& type1,
                             const TSpectrumTable& type2);

// Reads the file's lines into the two tables, all or nothing: false with
// `error` naming the line (1-based) and what it should hold, and the tables
// unchanged. Text after the four numbers of a line is ignored.
bool ParseSpectrumParameters(const std::string& bytes, TSpectrumTable& type1,
                             TSpectrumTable& type2, int& errorLine, std::string& expected);

// "Save input": `chosen` with its extension replaced by ".SpectrumQv"; 1444
// when that file is in use and 1445 when it cannot be created (both after
// the warning beep). True when written.
bool SaveSpectrumParameters(const std::string& chosen, const TAardbeving& quake,
                            UserInterface& ui);
// "Load input": 1444, 1445, or the own text naming the file and the line
// of a bad file; the model's tables change only when the whole file read.
bool LoadSpectrumParameters(const std::string& fileName, TAardbeving& quake, UserInterface& ui);

}  // namespace quorv
