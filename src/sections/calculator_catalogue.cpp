/*
 * Reads a line-based dimension list in one pass and returns the catalogue texts in memory. Each
 * line's leading word picks its kind: some kinds write their nodes straight into a tree, while
 * others compute property records that are held until all input has been read. The IPE and HE
 * lists then add their own records through a shared line reader. Only after that are the U, I, T
 * and L trees and the value table put together, so their order does not follow the order of the
 * input lines. Tree nodes and table entries take the same stored name, which keeps a lookup by
 * name exact.
 */
#include "sections/calculator_catalogue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "model/number_format.h"
#include "sections/section_catalogue.h"

namespace quorv {

namespace {

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> out;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Splits at semicolons and trims each part, so "100x50; 3 4" gives "100x50" and "3 4". Empty parts
// are kept and at least one part comes back, so a position keeps its meaning.
std::vector<std::string> Parts(std::string_view s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t semi = s.find(';', start);
    std::string part(s.substr(start, semi == std::string_view::npos ? s.npos : semi - start));
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && (part.back() == ' ' || part.back() == '\r')) part.pop_back();
    out.push_back(part);
    if (semi == std::string_view::npos) return out;
    start = semi + 1;
  }
}

double Real(const std::string& word, int line) {
  double v = 0.0;
  if (!ParseReal(word, v)) throw DimensionListError("line " + std::to_string(line) + ": \"" + word + "\" is no number");
  return v;
}

// The word count must match exactly: a surplus number is refused just like a lacking one, so
// callers can index the result without checks.
std::vector<double> Reals(const std::vector<std::string>& words, std::size_t from, std::size_t count,
                          int line) {
  if (words.size() != from + count)
    throw DimensionListError("line " + std::to_string(line) + ": " + std::to_string(count) + " numbers expected");
  std::vector<double> v;
  for (std::size_t i = from; i < words.size(); ++i) v.push_back(Real(words[i], line));
  return v;
}

struct Record {
  std::string name;
  std::vector<double> values;
};

// A tree under construction: lines with their depth.
struct Tree {
  std::string text;
  void Line(int depth, const std::string& node) {
    text += std::string(static_cast<std::size_t>(depth), '\t') + node + "\r\n";
  }
};

// Each modulus follows its own moment of inertia here. The surface is made whole before the
// three-figure rounding: 12.6 becomes 13, which that rounding alone would leave at 12.6.
std::vector<double> Seven(const CalculatorSectionValues& v) {
  return {v.mass, v.area, v.iy, v.wy, v.iz, v.wz, std::nearbyint(v.surface)};
}
// Both moments of inertia come before the moduli, and there is no surface. The table carries no
// labels, so this order is part of its format.
std::vector<double> Six(const CalculatorSectionValues& v) {
  return {v.mass, v.area, v.iy, v.iz, v.wy, v.wz};
}

// The rounding removes binary noise that the shortest-form output would otherwise print digit by
// digit. A 12.5 mm plate gives 98.125, where CatalogueValue would give 98.1.
std::string PlateMass(double t) {
  // 7.85 kg/m2 per mm, exact to the micrometre.
  const double v = std::nearbyint(7.85 * t * 1e6) / 1e6;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, result.ptr);
}

// Joins the words as typed, not the parsed numbers, so a name keeps the list's own spelling. The
// callers have checked the word count through Reals first.
std::string Dims(const std::vector<std::string>& words, std::size_t from, std::size_t count) {
  std::string s;
  for (std::size_t i = from; i < from + count; ++i) s += (i > from ? "x" : "") + words[i];
  return s;
}

}  // namespace

std::string CatalogueValue(double v) {
  // Zero and non-finite values have no usable decimal exponent for the steps below.
  if (v == 0.0 || !std::isfinite(v)) return "0";
  // The exponent of the leading digit sets the rounding step: 12345 has d = 4 and step 100, giving
  // 12300; 0.012345 has d = -2 and step 0.0001, giving 0.0123.
  const int d = static_cast<int>(std::floor(std::log10(std::abs(v))));
  const double scale = std::pow(10.0, d - 2);
  const double r = std::nearbyint(v / scale) * scale;
  std::string s = FormatFixed(r, 0, std::max(0, 2 - d));
  // Only zeros behind a decimal point may go; without this test "12300" would shrink to "123". A
  // value rounded up, such as 9.996 to "10.00", ends as "10".
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

std::vector<CatalogueFile> CalculatorCatalogueFiles(std::string_view list, std::string_view ipeList,
                                                    std::string_view heList) {
  std::array<Tree, 9> trees;
  for (int t : {0, 1, 2, 6, 7}) trees[static_cast<std::size_t>(t)].Line(0, "Custom-designed section");
  std::vector<Record> hru, hri, tee, hrl, plates, crl, cru, ipe, heb, hea;
  std::vector<std::string> plateLines;
  std::string lastGroup;
  std::map<std::string, std::vector<std::string>> hrlGroups, crlGroups;  // kept in order below
  // The maps sort by text, which would put "L section 100x..." before "L section 20x...". These
  // vectors keep the groups in order of first appearance.
  std::vector<std::string> hrlOrder, crlOrder;
  std::vector<std::pair<std::string, std::vector<std::string>>> cruGroups;

  int n = 0;
  std::istringstream in{std::string(list)};
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so the number in an error message is the line's place in
    // the list.
    ++n;
    // getline leaves the CR of a CR LF ending; a blank line would then not be empty and would be
    // refused as an unknown kind.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty() || raw[0] == '#') continue;
    const std::size_t sp = raw.find(' ');
    const std::string kind = raw.substr(0, sp);
    const std::string rest = sp == std::string::npos ? "" : raw.substr(sp + 1);
    const std::vector<std::string> w = Words(rest);
    const std::vector<std::string> p = Parts(rest);
    // "rh 100x50; 3 4" gives the node "100x50" with "100x50x3" and "100x50x4" below it. The
    // dimensions stay text and add nothing to the value table.
    if (kind == "rh") {
      trees[0].Line(0, p.at(0));
      for (const std::string& t : Words(p.at(1))) trees[0].Line(1, p[0] + "x" + t);
    } else if (kind == "ch") {
      const std::string group = p.at(0) + " pipe diameter:" + p.at(1);
      trees[1].Line(0, group);
      for (const std::string& t : Words(p.at(2))) trees[1].Line(1, group + "x" + t);
    } else if (kind == "rs") {
      // One number stands for both sides: 20 becomes "R.S. section :20x20".
      for (const std::string& a : w) trees[2].Line(0, "R.S. section :" + a + "x" + a);
    } else if (kind == "cs") {
      for (const std::string& d : w) trees[7].Line(0, "Circ.solid section diameter:" + d);
    } else if (kind == "flat") {
      trees[6].Line(0, "Ribbon section " + p.at(0) + "x...");
      for (const std::string& t : Words(p.at(1))) trees[6].Line(1, "R. section " + p[0] + "x" + t);
    } else if (kind == "hru") {
      const auto v = Reals(w, 0, 8, n);
      // The name holds only the first two of the eight dimensions, so lines that agree in those
      // two share a name.
      hru.push_back({"HR U" + Dims(w, 0, 2), Seven(ChannelRecord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]))});
    } else if (kind == "hri") {
      const auto v = Reals(w, 0, 7, n);
      hri.push_back({"HR I" + Dims(w, 0, 2), Seven(TaperedIRecord(v[0], v[1], v[2], v[3], v[4], v[5], v[6]))});
    } else if (kind == "tee") {
      const auto v = Reals(w, 0, 3, n);
      tee.push_back({"T" + Dims(w, 0, 3), Seven(TeeRecord(v[0], v[1], v[2]))});
    } else if (kind == "hrl") {
      const auto v = Reals(w, 0, 5, n);
      const std::string group = "L section " + w[0] + "x...";
      // This test must precede the insertion below, which creates the group and would make it look
      // already known.
      if (!hrlGroups.count(group)) hrlOrder.push_back(group);
      const std::string name = "L section " + Dims(w, 0, 3);
      hrlGroups[group].push_back(name);
      hrl.push_back({name, Six(AngleRecord(v[0], v[1], v[2], v[3], v[4]))});
    } else if (kind == "plate") {
      // A plate has its mass as its only value and appears in no tree.
      for (const std::string& t : w) plateLines.push_back(t + " mm steel plate\r\n" + PlateMass(Real(t, n)) + "\r\n");
    } else if (kind == "crl") {
      const auto v = Reals(w, 0, 3, n);
      const std::string group = "CR L section " + w[0] + "x...";
      if (!crlGroups.count(group)) crlOrder.push_back(group);
      const std::string name = "CR L section " + Dims(w, 0, 3);
      crlGroups[group].push_back(name);
      crl.push_back({name, Six(ColdFormedAngleRecord(v[0], v[1], v[2]))});
    } else if (kind == "cru") {
      const double h = Real(p.at(0), n);
      std::vector<std::string> names;
      for (const std::string& item : Words(p.at(1))) {
        const std::size_t x = item.find('x');
        if (x == std::string::npos) throw DimensionListError("line " + std::to_string(n) + ": BxT expected");
        const std::string name = "CR U" + p[0] + "x" + item;
        names.push_back(name);
        cru.push_back({name, Seven(ColdFormedChannelRecord(h, Real(item.substr(0, x), n), Real(item.substr(x + 1), n)))});
      }
      // Each line makes its own group, even when a height occurs again, unlike the angles, which
      // are merged by their first dimension. "cru 100; 50x3" gives "CR U100x50x3" under "CR
      // U100x...".
      cruGroups.push_back({"CR U" + p[0] + "x...", names});
    } else {
      throw DimensionListError("line " + std::to_string(n) + ": unknown kind \"" + kind + "\"");
    }
  }

  // IPE and HE from the section tables' own lists ("IPE 80; h b tw tf r").
  const auto readI = [](std::string_view text, auto take) {
    std::istringstream lines{std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
      const std::size_t semi = raw.find(';');
      // Lines without a semicolon are passed over silently here, whereas the calculator's own list
      // refuses what it does not know.
      if (raw.empty() || raw[0] == '#' || semi == std::string::npos) continue;
      const std::vector<std::string> w = Words(raw.substr(semi + 1));
      const std::vector<double> v = Reals(w, 0, 5, 0);
      take(raw.substr(0, semi), w, IShapeRecord(v[0], v[1], v[2], v[3], v[4]));
    }
  };
  readI(ipeList, [&](const std::string& name, const auto& w, const CalculatorSectionValues& v) {
    ipe.push_back({name + "x" + w[1], Seven(v)});
  });
  readI(heList, [&](const std::string& name, const auto& w, const CalculatorSectionValues& v) {
    const std::vector<std::string> nw = Words(name);  // "HE", "100", "A"
    // Names that are not three words, and series other than A and B, are left out of the
    // catalogue.
    if (nw.size() != 3) return;
    if (nw[2] == "B") heb.push_back({"IPB;HE-B " + w[0] + "x" + w[1], Seven(v)});
    // The A series shows its nominal size as well as its height: "HE 100 A" with h 96 and b 100
    // becomes "I PBI;(HE-A) 100 96x100".
    if (nw[2] == "A") hea.push_back({"I PBI;(HE-A) " + nw[1] + " " + w[0] + "x" + w[1], Seven(v)});
  });

  Tree& u = trees[3];
  u.Line(0, "Hot rolled U section");
  for (const Record& r : hru) u.Line(1, r.name);
  u.Line(0, "Cold rolled U section");
  for (const auto& [group, names] : cruGroups) {
    u.Line(1, group);
    for (const std::string& name : names) u.Line(2, name);
  }
  Tree& i = trees[4];
  const std::pair<const char*, const std::vector<Record>*> iGroups[] = {
      {"Hot rolled I section", &hri}, {"I section IPE;EUR 19", &ipe},
      {"I section IPB;EUR 53(HE-B)", &heb}, {"I section I PBI;EUR 53(HE-A)", &hea}};
  for (const auto& [heading, records] : iGroups) {
    i.Line(0, heading);
    for (const Record& r : *records) i.Line(1, r.name);
  }
  for (const Record& r : tee) trees[5].Line(0, r.name);
  Tree& l = trees[8];
  l.Line(0, "Hot rolled L section");
  for (const std::string& g : hrlOrder) {
    l.Line(1, g);
    for (const std::string& name : hrlGroups[g]) l.Line(2, name);
  }
  l.Line(0, "Cold rolled L section");
  for (const std::string& g : crlOrder) {
    l.Line(1, g);
    for (const std::string& name : crlGroups[g]) l.Line(2, name);
  }

  std::string table;
  // A record is its name and then one value a line, with no count or separator, so a reader must
  // know how many values each kind has.
  const auto records = [&table](const std::vector<Record>& rs) {
    for (const Record& r : rs) {
      table += r.name + "\r\n";
      for (double v : r.values) table += CatalogueValue(v) + "\r\n";
    }
  };
  records(hru);
  records(hri);
  records(tee);
  records(hrl);
  // Plate entries are already finished text and bypass the three-figure rounding.
  for (const std::string& p : plateLines) table += p;
  records(ipe);
  records(heb);
  records(hea);
  records(crl);
  records(cru);

  // The trees in resource order: 1 RH, 2 CH, 3 RS, 4 U, 5 I, 6 T, 7 flats,
  // 8 CS, 9 L.
  std::vector<CatalogueFile> files;
  for (std::size_t k = 0; k < trees.size(); ++k)
    files.push_back({"tree_" + std::to_string(k + 1) + ".txt", trees[k].text});
  files.push_back({"values.txt", table});
  return files;
}

}  // namespace quorv
