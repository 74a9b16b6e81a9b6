/*
 * Builds the main menu once as a flat list in display order, where depth alone gives the nesting,
 * and finds entries by name or works out their texts. The table holds text numbers rather than
 * texts, so after a language change the same entries go through MainMenuItemText again to get
 * their new captions and hints. Tool buttons and status panels are fixed lists of the same sort.
 * The lists do not change once built, so references and pointers into them stay valid while the
 * program runs.
 */
#include "shell/main_menu_texts.h"

#include "model/localized_texts.h"

namespace quorv {

namespace {

// Caption N with hint N + 1.
MainMenuEntry I(int depth, std::string_view name, std::int32_t caption) {
  // InlezenGeg, for example, has caption 16 and hint 17. An item whose next text number belongs to
  // something else has to use H, or it would show that other text as its hint.
  return {depth, name, false, caption, caption + 1, {}, {}};
}
// Caption and hint of their own numbers (hint 0: no hint).
MainMenuEntry H(int depth, std::string_view name, std::int32_t caption, std::int32_t hint) {
  return {depth, name, false, caption, hint, {}, {}};
}
// A separator with a name, such as N14, can be found with FindMainMenuEntry; one without a name
// cannot.
MainMenuEntry S(int depth, std::string_view name = {}) {
  return {depth, name, true, 0, 0, {}, {}};
}

// The order of the calls is the menu itself: an entry belongs to the nearest earlier entry that is
// one level less deep, so moving a line can carry it, or the entries below it, into another menu.
// The names are kept as views, so they must be literals or other storage that outlives the table.
std::vector<MainMenuEntry> BuildEntries() {
  std::vector<MainMenuEntry> e;
  auto add = [&e](MainMenuEntry entry) { e.push_back(entry); };

  add(I(0, "Bestanden", 14));
  add(I(1, "InlezenGeg", 16));
  // Both numbers are 0, so MainMenuItemText returns neither caption nor hint, and relabelling the
  // menu leaves alone what another routine has put in these items.
  for (std::string_view name :
       {"MRUG1", "MRUG2", "MRUG3", "MRUG4", "MRUG5", "MRUG6", "MRUG7", "MRUG8", "MRUG9", "MRUG10"})
    add(H(1, name, 0, 0));
  add(H(1, "Wissenlijst1", 4448, 4449));
  add(S(1));
  add(I(1, "SchrijvenGeg", 18));
  add(I(1, "SchrijvenGegAls", 20));
  add(S(1));
  add(I(1, "Verwijderenbestand1", 22));
  add(S(1));
  add(I(1, "ImporterenDXF1", 260));
  add(S(1));
  add(I(1, "BekijkenFile", 24));
  for (std::string_view name : {"MRU1", "MRU2", "MRU3", "MRU4", "MRU5"}) add(H(1, name, 0, 0));
  add(H(1, "Wissenlijst2", 0, 0));  // copies Wissenlijst1
  add(S(1));
  add(H(1, "Defaultdirectory1", 9200, 204));
  add(S(1));
  add(I(1, "BerekeningStarten", 26));
  add(S(1));
  add(I(1, "Einde", 28));

  add(I(0, "SchermEdit", 30));
  // The depth 2 entries that follow form the submenu of this item; Klembord1, back at depth 1,
  // ends it.
  add(I(1, "Schermindelingt1", 32));
  add(I(2, "Naastelkaar1", 36));
  add(I(2, "Achterelkaar1", 38));
  add(I(2, "AlleSchermensluiten1", 40));
  add(I(2, "Alleschermenminimaliseren1", 42));
  add(I(2, "Alleschermenmaximaliseren1", 44));
  add(I(1, "Klembord1", 34));

  add(I(0, "InvoerControle", 46));
  add(I(1, "Typeberekening1", 48));
  add(S(1));
  add(I(1, "TekstBovenUitvoer", 50));
  add(I(1, "Belastiggevallen", 52));
  add(I(2, "Basisbelastinggevallen1", 54));
  add(I(2, "BelastingCombinaties1", 56));
  add(I(1, "Coordinaten", 58));
  add(I(1, "Liggingstaven", 60));
  add(I(1, "Staafeigenschappen1", 62));
  add(I(1, "Opgelegdeverplaatsingen1", 64));
  add(I(1, "Aardstaafaansluitingen1", 66));
  add(I(1, "Excentrischeaansluitingen1", 68));
  add(I(1, "Knoopbelastingen1", 70));
  add(I(1, "Staafbelastingen1", 72));
  add(I(1, "Voorspanning1", 74));
  add(I(1, "Verendondersteundeknopen1", 76));
  add(I(1, "Verendondersteundestaven1", 78));
  add(I(1, "Geconcentreerdemassas1", 80));
  add(I(1, "Invloedslijnen1", 82));
  add(I(1, "Gekoppeldeknopen1", 84));
  add(S(1, "N14"));
  add(I(1, "Liggingschijfelementen1", 235));
  add(I(1, "Eigenschappenschijfelementen1", 237));
  add(I(1, "Randvoorwaardenschijfelementen1", 239));
  add(S(1));
  add(H(1, "Wizarddoorgaandebalk1", 4357, 0));
  add(H(1, "Wizardverendondersteundedoogaandebalken1", 4365, 0));
  add(H(1, "Wizardbalkrooster1", 4367, 0));
  add(S(1));
  add(I(1, "Status1", 86));
  add(I(1, "Controleplots1", 88));
  add(I(2, "plotGeometrie1", 92));
  add(I(2, "plotStaafbelastingen1", 94));
  add(I(2, "plotKnoopbelastingen1", 96));
  add(I(1, "Echoinvoergegevens1", 90));

  add(I(0, "Uitvoer1", 98));
  add(I(1, "Grafisch1", 102));
  add(I(2, "perStaaf1", 110));
  add(I(2, "Omhullenden1", 106));
  add(I(2, "Combinatiestaaf1", 108));
  add(S(2, "N13"));
  add(I(2, "Totalequorvel1", 104));
  add(I(2, "Vervormingen1", 112));
  add(I(1, "Eigenfrequenties1", 114));
  add(I(1, "EigenfrequentiesAnimatie1", 116));
  add(I(1, "Numeriek1", 118));
  add(S(1, "N16"));
  add(I(1, "Rapportgenerator1", 120));
  add(I(1, "Invloedslijnen2", 122));
  add(S(1));
  add(I(1, "Inlezen1", 100));

  add(I(0, "Initialisatie1", 124));
  add(I(1, "Nieuwprobleem1", 126));
  add(I(1, "Voorbeeldinitialiseren2", 128));

  add(I(0, "Opties1", 130));
  // The name comes from the shared constant, so code that looks up the language item by
  // LanguageMenuItem keeps finding this entry if the name changes.
  add(H(1, LanguageMenuItem, 1, 149));
  add(S(1));
  add(I(1, "Tipsbijstarten1", 132));
  add(I(1, "Tipvandedag1", 134));
  add(S(1));
  add(I(1, "HorizontaleToolbar1", 136));
  add(I(1, "Geluidbijwaarschuwingen1", 4571));
  add(I(1, "Achtergrondwerkblad1", 142));
  add(H(1, "Skins1", 264, 264));
  add(S(1));
  add(I(1, "Calculator1", 138));
  add(H(1, "Externebetonmechanicacalculator1", 9201, 9202));
  add(S(1));
  add(I(1, "NumeriekGrafisch1", 213));
  add(I(1, "Printerinstellingen1", 205));
  add(S(1));
  add(I(1, "Bedrijfslogo1", 144));
  // The 146 is replaced or confirmed in MainMenuItemText, which recognises this item by its name;
  // a new name here must be changed there as well.
  add(H(1, "RTFformaatnumeriekeweergave1", 146, 148));  // 147 without rich text
  add(S(1));
  // Only the caption is left to another routine; hint 217 is still renewed on each relabelling.
  add(H(1, "UnitskNandmeters1", 0, 217));  // caption by the unit system
  add(H(1, "Uitvoerwetenschappelijkformaat1", 241, 228));
  add(S(1));
  add(I(1, "StartWord1", 220));
  add(S(1));
  add(I(1, "Automatischeversiecontrole1", 262));

  add(I(0, "N8", 150));
  add(I(1, "HulpIndex1", 152));
  add(S(1));
  add(I(1, "Hoe1", 154));
  add(H(2, "Tonenanimatiesinprogramma1", 253, 0));
  add(S(2));
  add(I(2, "Keuzetypeberekening1", 156));
  add(I(2, "Invoeraantalbasisbelastingencombinaties1", 158));
  add(S(2));
  add(I(2, "NumeriekeInvoerCoordinaten2D", 160));
  add(I(2, "NumeriekInvoerStaven2D", 162));
  add(I(2, "GrafischeInvoerGeometrie", 164));
  add(H(2, "OPTIESgrafischeweergave2D1", 4325, 0));
  add(I(2, "InputBeamConnections2D", 166));
  add(I(2, "InvoerSupportsNum2D", 168));
  add(I(2, "InvoerStaafverbindingen2D", 170));
  add(I(2, "NUMERIEKEinvoerexcentriciteiten2D", 172));
  add(I(2, "InvoerKnoopbelastingen2D", 174));
  add(I(2, "InvoerStaafbelastingen2D", 176));
  add(I(2, "Uitvoermogelijkheden2D", 178));
  add(S(2));
  add(I(2, "Berekeningeigenfrequenties1", 254));
  add(I(2, "Berekeningplastischemomenten1", 256));
  add(I(2, "Berekeninginvloedslijnen2D1", 258));
  add(H(2, "BerekeningunitychecksElastisch2D1", 4134, 0));
  add(H(2, "BerekeningunitychecksEurocode3saat1", 4132, 0));
  add(H(2, "BerekeningunitychecksEurocode52D1", 4133, 0));
  add(H(2, "Gebruikontwerpoptie2D1", 4138, 0));
  add(S(2));
  add(I(2, "NUMERIEKEinvoer3D1", 207));
  add(I(2, "NUMERIEKEinvoerstaven3D1", 209));
  add(I(2, "GRAFISCHEInvoergeometrie3D1", 211));
  add(H(2, "OPTIESgrafischeweergave3D1", 4326, 0));
  add(I(2, "NUMERIEKEinvoerstaafeigenschappen3D1", 180));
  add(I(2, "NUMERIEKEinvoeropleggingen3D1", 242));
  add(I(2, "NUMERIEKEinvoeraardstaafaansluitingen3D1", 244));
  add(I(2, "InvoerKnoopbelastingen3D1", 246));
  add(I(2, "InvoerStaafbelastingen3D1", 248));
  add(I(2, "Uitvoermogelijkheden3D1", 250));
  add(S(2));
  add(H(2, "BerekeningunitychecksElastisch3D1", 4135, 0));
  add(H(2, "BerekeningunitychecksEurocode33D1", 4136, 0));
  add(H(2, "BerekeningunitychecksEurocode53D1", 4137, 0));
  add(H(2, "Gebruikontwerpoptie3D1", 4139, 0));
  add(S(2));
  add(I(2, "Draganddragmogelijkheden1", 231));
  add(I(2, "Gebruikvanhulpinhetprogramma1", 233));
  add(S(1));
  add(I(1, "Info1", 182));
  add(I(1, "Veranderingen1", 229));
  add(I(1, "Systeeminfo1", 215));
  add(H(1, "Mogelijkheden1", 393, 392));
  add(S(1));
  // The next two entries are written out in full because the helpers leave the fixed texts empty.
  // This one mixes both kinds: a fixed caption with a hint that follows the language.
  add({1, "VerbindingmetInterner1", false, 0, 203, "E-mail", {}});
  add({1, "Homepage1", false, 0, 0, "Homepage", "Homepage"});
  add(I(1, "Checkfornewerversion1", 218));
  return e;
}

}  // namespace

// The first call builds the table and later calls return the same one. FindMainMenuEntry hands out
// pointers into this vector, so it must not grow or be rebuilt afterwards.
const std::vector<MainMenuEntry>& MainMenuEntries() {
  static const std::vector<MainMenuEntry> entries = BuildEntries();
  return entries;
}

const MainMenuEntry* FindMainMenuEntry(std::string_view name) {
  // Unnamed separators have an empty name too; without this test an empty search would return the
  // first of them, the one after Wissenlijst1.
  if (name.empty()) return nullptr;
  for (const MainMenuEntry& entry : MainMenuEntries())
    if (entry.name == name) return &entry;
  return nullptr;
}

// An absent text and an empty one mean different things here: nullopt keeps what the item shows,
// an empty string clears it. Separators get nullopt for both.
LocalizedText MainMenuItemText(const MainMenuEntry& entry, const MenuTextChoices& choices) {
  LocalizedText text;
  if (entry.separator) return text;
  // A fixed text wins over a number, and caption and hint are decided separately:
  // VerbindingmetInterner1 gets the fixed caption but takes its hint from text 203.
  if (!entry.fixedCaption.empty()) {
    text.caption = std::string(entry.fixedCaption);
  } else if (entry.caption != 0) {
    std::int32_t caption = entry.caption;
    if (entry.name == "RTFformaatnumeriekeweergave1") caption = choices.RtfOutput ? 146 : 147;
    text.caption = Text(caption);
  }
  if (!entry.fixedHint.empty()) {
    text.hint = std::string(entry.fixedHint);
  } else if (entry.hint != 0) {
    text.hint = Text(entry.hint);
  } else if (text.caption) {
    // Wizardbalkrooster1 (4367, 0) comes here and gets an empty hint, so an old one cannot linger.
    // MRU1 (0, 0) has no caption either, so its hint stays nullopt and untouched.
    text.hint = std::string();  // an item of its own without a hint
  }
  return text;
}

// A separator takes a place in the numbering of the names but not in that of the hints: the fourth
// entry is a separator, so ToolButton3 with hint 186 is followed by ToolButton5 with hint 187.
const std::vector<ToolButtonEntry>& MainToolButtons() {
  static const std::vector<ToolButtonEntry> buttons{
      {"ToolButton1", 184},
      {"ToolButton2", 185},
      {"ToolButton3", 186},
      {{}, 0},
      {"ToolButton5", 187},
      {{}, 0},
      {"ToolButton7", 188},
      {"ToolButton8", 189},
      {"ToolButton9", 190},
      {{}, 0},
      {"ToolButton11", 191},
      {"ToolButton12", 192},
      {{}, 0},
      {"ToolButton14", 193},
      {"ToolButton15", 194},
      {{}, 0},
      {"ToolButton17", 195},
  };
  return buttons;
}

// The order of the list decides the place on screen, not the number in the name: Panel7 stands
// before Panel2.
const std::vector<StatusPanelEntry>& MainStatusPanels() {
  // Panel7's hint follows its text (the viewer of the output).
  static const std::vector<StatusPanelEntry> panels{
      // Left to right, so that Panel9 stands rightmost.
      {"StatusLine", 197}, {"Panel3", 198}, {"Panel7", 0},   {"Panel2", 199},
      {"Panel4", 200},     {"Panel5", 201}, {"Panel9", 228},
  };
  return panels;
}

}  // namespace quorv
