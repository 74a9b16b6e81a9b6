// Writes the shipped section tables from their dimension lists:
//   quorv_make_section_tables OUTPUT_FOLDER LIST...
// Each list names its table; the table is written into OUTPUT_FOLDER. The
// committed tables under resources/sections/ are this program's output.
// The section calculator's trees and value table (resources/propcalc/):
//   quorv_make_section_tables --calculator OUTPUT_FOLDER CALCULATOR_LIST IPE_LIST HE_LIST
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "sections/calculator_catalogue.h"
#include "sections/section_catalogue.h"

namespace {

// Copies the whole file into out, in binary mode so that line ends arrive unchanged. If the file
// cannot be opened, the message is already printed and out is left as it was, so the caller only
// has to return an exit code.
bool ReadFile(const char* path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << path << ": cannot be read\n";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Returns 2 for a wrong argument count and 1 for a file or list error. The six arguments include
// the program name and the flag itself.
int WriteCalculatorCatalogues(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: quorv_make_section_tables --calculator OUTPUT_FOLDER CALCULATOR_LIST IPE_LIST HE_LIST\n";
    return 2;
  }
  std::string lists[3];
  // argv[3] to argv[5] fill lists[0] to lists[2]. All are read before any output is opened, so an
  // unreadable list leaves the folder untouched.
  for (int i = 0; i < 3; ++i)
    if (!ReadFile(argv[3 + i], lists[i])) return 1;
  try {
    for (const quorv::CatalogueFile& f : quorv::CalculatorCatalogueFiles(lists[0], lists[1], lists[2])) {
      const std::string out = std::string(argv[2]) + "/" + f.fileName;
      std::ofstream file(out, std::ios::binary | std::ios::trunc);
      file << f.contents;
      // A failed open also leaves the stream in a failed state, so this test covers a missing
      // folder too.
      if (!file) {
        std::cerr << out << ": cannot be written\n";
        return 1;
      }
      std::cout << out << "\n";
    }
  } catch (const quorv::DimensionListError& e) {
    std::cerr << argv[3] << ", " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Tested first, as the flag would otherwise be taken for the output folder.
  if (argc >= 2 && std::string(argv[1]) == "--calculator") return WriteCalculatorCatalogues(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: quorv_make_section_tables OUTPUT_FOLDER LIST...\n";
    return 2;
  }
  const std::string folder = argv[1];
  // Lists are handled one by one: if the third fails, the first two tables stay written.
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream list;
    list << in.rdbuf();
    try {
      // The file name comes from the list's text, so a later list yielding the same name replaces
      // the earlier table.
      const quorv::GeneratedTable table = quorv::SectionTableFromDimensions(list.str());
      const std::string out = folder + "/" + table.fileName;
      std::ofstream file(out, std::ios::binary | std::ios::trunc);
      file << table.contents;
      if (!file) {
        std::cerr << out << ": cannot be written\n";
        return 1;
      }
      std::cout << out << ": " << table.sectionCount << " sections\n";
    } catch (const quorv::DimensionListError& e) {
      std::cerr << argv[i] << ", " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}
