/*
 * Keeps the list of changes as two fixed tables, one Dutch and one English, and flattens one of
 * them into display lines on request. The tables are built on first use and only read after that,
 * while each call of ModificationLines returns a new vector that belongs to the caller. Nothing
 * ties the tables together, so a new version has to be added at the end of both, or the languages
 * show different lists.
 */
#include "shell/modification_list.h"

#include <string_view>

namespace quorv {

namespace {

// The views own nothing and point into string literals; text put together at run time would have
// to be stored elsewhere for as long as the table lives.
struct Block {
  std::string_view version;
  std::vector<std::string_view> changes;
};

// Literals that follow each other without a comma join into one change. A comma left out between
// two changes would merge them into a single numbered line.
const std::vector<Block>& DutchBlocks() {
  static const std::vector<Block> blocks = {
      {"9.90",
       {"Invoerbestanden van 2D-raamwerken (.qvi) en 3D-raamwerken (.q3i) worden per sectie "
        "gelezen en geschreven; een beschadigd bestand wordt gemeld met het regelnummer.",
        "De lineaire 2D-berekening met scharnieren, veren, dwarskrachtvervorming, taps "
        "toelopende staven en funderingsbalken.",
        "Alle teksten in het Nederlands, Engels en Duits."}},
      {"10.10",
       {"De 3D-berekening met het rapport van verplaatsingen, staafkrachten en "
        "oplegreacties.",
        "Eigenfrequenties van 2D- en 3D-raamwerken, met geconcentreerde of consistente "
        "massa's.",
        "Het aardbevingsgeval met de modale responsiespectrumanalyse in 3D-berekeningen."}},
      {"10.30",
       {"Schijfwanden worden in driehoeken verdeeld en samen met het raamwerk berekend.",
        "Geometrisch niet-lineaire 2D-berekeningen met het zoeken van de bezwijklast.",
        "Het venster per staaf en de plots van het hele raamwerk voor 2D-resultaten."}},
      {"10.35",
       {"Het startscherm, de mogelijkheden, deze lijst van wijzigingen en de controle op een "
        "nieuwere versie.",
        "De versiecontrole en de online-controle gebruiken alleen adressen uit de "
        "instellingen; zonder adres wordt niets verzonden.",
        "Het venster met systeeminformatie, de schermafdruk en het vergrootglas."}},
  };
  return blocks;
}

const std::vector<Block>& EnglishBlocks() {
  static const std::vector<Block> blocks = {
      {"9.90",
       {"Job files of 2D frames (.qvi) and 3D frames (.q3i) are read and written section by "
        "section; a damaged file is reported with its line number.",
        "The linear 2D calculation with hinges, springs, shear deformation, tapered beams and "
        "foundation beams.",
        "Every text in Dutch, English and German."}},
      {"10.10",
       {"The 3D calculation with its report of displacements, beam forces and support "
        "reactions.",
        "Eigenfrequencies of 2D and 3D frames, with lumped or consistent masses.",
        "The earthquake case by the modal response spectrum analysis in 3D jobs."}},
      {"10.30",
       {"Shear walls are meshed into triangles and calculated together with the frame.",
        "Geometrically non-linear 2D calculations with the search for the ultimate load.",
        "The per-beam window and the plots of the whole frame for 2D results."}},
      {"10.35",
       {"The start window, the capabilities, this list of modifications and the check for a "
        "newer version.",
        "The version check and the online check use only addresses from the settings; "
        "without an address nothing is sent.",
        "The system information window, the screen capture and the magnifier."}},
  };
  return blocks;
}

}  // namespace

std::vector<std::string> ModificationLines(int languageNo) {
  const bool dutch = languageNo == 1;
  const std::vector<Block>& blocks = dutch ? DutchBlocks() : EnglishBlocks();
  std::vector<std::string> lines;
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const Block& block = blocks[b];
    // The blank line stands only between versions, not before the first or after the last. Four
    // versions of three changes give 4 * (2 + 3) + 3 = 23 lines.
    if (b > 0) lines.push_back(" ");
    lines.push_back(std::string(dutch ? "Versie " : "Version ") + std::string(block.version));
    // 19 dashes under the 10.xx headings (and under the English list's
    // first), 17 under the older ones.
    const bool wide = block.version.substr(0, 3) == "10." || (!dutch && b == 0);
    lines.push_back(std::string(wide ? 19 : 17, '-'));
    // Declared inside the loop, so the numbering starts again at 1 for each version.
    int number = 1;
    for (std::string_view change : block.changes)
      lines.push_back(std::to_string(number++) + ". " + std::string(change));
  }
  return lines;
}

}  // namespace quorv
