// Build-time helper: writes a C++ source that holds the bytes of the given
// files, so that data the program cannot run without (the string tables) is
// part of the library itself and no resource can be dropped by the linker.
//
//   embed_files OUTPUT.cpp NAME=FILE [NAME=FILE ...]
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: embed_files OUTPUT.cpp NAME=FILE...\n");
    return 2;
  }
  std::ostringstream out;
  out << "// Generated at build time from the files named below; do not edit.\n"
         "#include <cstddef>\n\n"
         "namespace quorv::detail {\n\n"
         "struct EmbeddedFile {\n  const char* name;\n  const unsigned char* data;\n"
         "  std::size_t size;\n};\n\n";
  std::vector<std::string> names;
  std::vector<std::size_t> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto eq = arg.find('=');
    if (eq == std::string::npos) {
      std::fprintf(stderr, "embed_files: expected NAME=FILE, got %s\n", arg.c_str());
      return 2;
    }
    const std::string name = arg.substr(0, eq);
    std::ifstream in(arg.substr(eq + 1), std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed_files: cannot read %s\n", arg.substr(eq + 1).c_str());
      return 1;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    out << "// " << arg.substr(eq + 1) << "\nstatic const unsigned char file" << names.size()
        << "[] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<unsigned>(static_cast<unsigned char>(bytes[k])) << ',';
    }
    out << "0};\n\n";
    names.push_back(name);
    sizes.push_back(bytes.size());
  }
  out << "extern const EmbeddedFile kEmbeddedFiles[] = {\n";
  for (std::size_t k = 0; k < names.size(); ++k)
    out << "    {\"" << names[k] << "\", file" << k << ", " << sizes[k] << "},\n";
  out << "    {nullptr, nullptr, 0}};\n\n}  // namespace quorv::detail\n";

  // Rewrite only on change, so that an unchanged table rebuilds nothing.
  const std::string text = out.str();
  {
    std::ifstream old(argv[1], std::ios::binary);
    if (old) {
      const std::string prev((std::istreambuf_iterator<char>(old)),
                             std::istreambuf_iterator<char>());
      if (prev == text) return 0;
    }
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  return file ? 0 : 1;
}
