// Writes the shipped section tables from their dimension lists:
//   quorv_make_section_tables OUTPUT_FOLDER LIST...
// Each list names its table; the table is written into OUTPUT_FOLDER. The
// committed tables under resources/sections/ are this program's output.
#include <fstream>
#include <iostream>
#include <sstream>

#include "sections/section_catalogue.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: quorv_make_section_tables OUTPUT_FOLDER LIST...\n";
    return 2;
  }
  const std::string folder = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::cerr << argv[i] << ": cannot be read\n";
      return 1;
    }
    std::ostringstream list;
    list << in.rdbuf();
    try {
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
