/*
 * Holds the state behind an editing window for Eurocode 3 section types, dimensions, strong-axis
 * flags and buckling ratios, for either the beams of the job or the entries of its design list.
 * FormCreate fills text grids from the job and keeps copies. Ticks go to the job at once, while
 * typed numbers stay grid text until AcceptEurocode3Data, an undo or a redo reads them back.
 * CancelChanges puts the copies back and must run before FormClose empties them. A strong-axis
 * change also rewrites the 2D section properties, so the old values are logged first. Grid index g
 * belongs to section type g + 1 throughout.
 */
#include "design/ec3_extra_data.h"

#include <algorithm>

#include "design/code_data_checks.h"
#include "design/ec3_axis_properties.h"
#include "model/cell_numbers.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/user_interface.h"

namespace quorv {

namespace {

// No character check while typing: the cells take any printable text and
// convert on storing.
std::string AnyText() {
  std::string s;
  // Codes 32 to 126 give the 95 printable ASCII characters; 127 is a control character and stays
  // out.
  for (char c = 32; c < 127; ++c) s.push_back(c);
  return s;
}

// Arrays shorter than the entries grow; longer ones keep their tail, which
// the job file and the other windows may rely on.
template <typename T>
void SizeTo(std::vector<T>& v, std::size_t n) {
  if (v.size() < n) v.resize(n);
}

}  // namespace

int EC3DimensionWidth(int grid, int col) {
  return (grid == GridIOrH && col == 5) || (grid == GridRectHollow && col == 4) ? 7 : 6;
}

void WriteEC3TypeHeaders(InputGrid& type) {
  type.SetCell(1, 0, Text(3751)), type.SetCell(1, 1, Text(3752));
  type.SetCell(2, 0, Text(3753)), type.SetCell(2, 1, Text(3754));
  type.SetCell(3, 0, Text(3751)), type.SetCell(3, 1, Text(3755));
  type.SetCell(4, 0, Text(3756)), type.SetCell(4, 1, Text(3755));
  type.SetCell(5, 0, "U"), type.SetCell(5, 1, Text(3757));
}

// Fills the two heading rows of the plate dimensions only. Strong-axis headings and the two extra
// U columns of 3D depend on the mode and are added by SetHeaders.
void WriteEC3DimensionHeaders(const std::array<InputGrid*, EC3DimensionGrids>& grids, bool metric) {
  // Builds the second heading row: "b" becomes " [mm]  (b)" in a metric job and " [inch] (b)"
  // otherwise.
  const auto unit = [&](const char* symbol) {
    return std::string(metric ? " [mm]  (" : " [inch] (") + symbol + ")";
  };
  InputGrid& rect = *grids[GridRectSolid];
  rect.SetCell(1, 0, Text(741)), rect.SetCell(1, 1, unit("b"));
  rect.SetCell(2, 0, Text(3760)), rect.SetCell(2, 1, unit("h"));
  for (InputGrid* g : {grids[GridIOrH], grids[GridU]}) {
    g->SetCell(1, 0, Text(741)), g->SetCell(1, 1, unit("b"));
    g->SetCell(2, 0, Text(3760)), g->SetCell(2, 1, unit("h"));
    g->SetCell(3, 0, Text(3761)), g->SetCell(3, 1, unit("tw"));
    g->SetCell(4, 0, Text(3762)), g->SetCell(4, 1, unit("tf"));
    g->SetCell(5, 0, Text(3763)), g->SetCell(5, 1, unit("r"));
  }
  InputGrid& rhs = *grids[GridRectHollow];
  rhs.SetCell(1, 0, Text(741)), rhs.SetCell(1, 1, unit("b"));
  rhs.SetCell(2, 0, Text(3760)), rhs.SetCell(2, 1, unit("h"));
  rhs.SetCell(3, 0, Text(3769)), rhs.SetCell(3, 1, unit("t"));
  rhs.SetCell(4, 0, Text(3763)), rhs.SetCell(4, 1, unit("r"));
  InputGrid& chs = *grids[GridCircular];
  chs.SetCell(1, 0, Text(3769)), chs.SetCell(1, 1, unit("t"));
}

Eurocode3ExtraDataModel::Eurocode3ExtraDataModel(Job& job, UserInterface& ui, bool designList)
    : job_(job),
      ui_(ui),
      designList_(designList),
      threeD_(job.FrameMode == FrameMode3D),
      rect_(threeD_ ? 3 : 4, 2, 1, 2),
      ih_(threeD_ ? 6 : 7, 2, 1, 2),
      rhs_(threeD_ ? 5 : 6, 2, 1, 2),
      chs_(2, 2, 1, 2),
      u_(threeD_ ? 8 : 7, 2, 1, 2),
      buckling_(4, 2, 1, 2),
      type_(6, 2, 1, 2),
      grids_{&rect_, &ih_, &rhs_, &chs_, &u_, &buckling_, &type_},
      histories_{UndoHistory(false), UndoHistory(false), UndoHistory(false), UndoHistory(false),
                 UndoHistory(false), UndoHistory(false)} {
  controls_.designList = designList_;
  controls_.threeD = threeD_;
  const std::string any = AnyText();
  for (int g = 0; g < EC3DimensionGrids; ++g)
    for (int c = 1; c <= EC3ValueColumns[g]; ++c) Grid(g).SetColumnFilter(c, any);
  // The two distance columns exist in 3D alone, and the design list has no values for them, so
  // they get no filter there.
  if (threeD_ && !designList_) {
    u_.SetColumnFilter(6, any);
    u_.SetColumnFilter(7, any);
  }
  buckling_.SetColumnFilter(1, any);
  // The second ratio is in column 2 in 3D but in column 3 in 2D, where the by-program tick stands
  // between the two ratios. The same choice returns wherever this grid is read or written.
  buckling_.SetColumnFilter(threeD_ ? 2 : 3, any);
}

// A negative count in the job is taken as zero, so the loops and array sizes built on it stay
// valid.
int Eurocode3ExtraDataModel::EntryCount() const {
  return std::max(designList_ ? job_.DesignOption.DesignListCount : job_.BeamCount, 0);
}

bool Eurocode3ExtraDataModel::Metric() const { return job_.UnitSystem.ISO_units; }

// A 3D beam counts as prismatic, and so does one beyond the end of the array. The beam number
// itself is the index here, unlike the buckling arrays, where beam 1 is at index 0.
bool Eurocode3ExtraDataModel::Prismatic(int b) const {
  const auto& p = job_.BeamProps.Prismatic;
  return threeD_ || static_cast<std::size_t>(b) >= p.size() || p[static_cast<std::size_t>(b)];
}

// ---- Job access ------------------------------------------------------------

std::vector<bool>& Eurocode3ExtraDataModel::TypeFlag(int c) {
  // Returns a reference into the job, so an assignment through it takes effect at once. Any number
  // outside 1 to 4 gives the U shape flag, so callers must keep c within 1 to 5.
  if (designList_) {
    TDesignListEC3Data& d = job_.DesignOption.DesignListEC3Data;
    switch (c) {
      case 1: return d.RectangularSolid;
      case 2: return d.IOrH;
      case 3: return d.RectangularHollow;
      case 4: return d.CircularHollow;
      default: return d.UShape;
    }
  }
  TEC3SectionTypeFlags& t = job_.BeamProps.EC3SectionTypeFlags;
  switch (c) {
    case 1: return t.RectangularSolid;
    case 2: return t.IOrH;
    case 3: return t.RectangularHollow;
    case 4: return t.CircularHollow;
    default: return t.UShape;
  }
}

bool Eurocode3ExtraDataModel::HasType(int n, int c) const {
  // The cast only lets this reading method share the lookup of TypeFlag; nothing is written. An
  // entry beyond the array has no type.
  const std::vector<bool>& v = const_cast<Eurocode3ExtraDataModel*>(this)->TypeFlag(c);
  const std::size_t i = Slot(n);
  return i < v.size() && v[i];
}

// Null means that there is no axis to choose: in 3D, and for a circular section. Callers must test
// for it unless StrongColumn has already given a column for the grid.
std::vector<bool>* Eurocode3ExtraDataModel::StrongFlag(int grid) {
  if (threeD_) return nullptr;
  TDesignListEC3Data& d = job_.DesignOption.DesignListEC3Data;
  TEC3StrongAxisFlags& s = job_.BeamProps.EC3StrongAxisFlags;
  switch (grid) {
    case GridRectSolid: return designList_ ? &d.StrongRectangularSolid : &s.RectangularSolid;
    case GridIOrH: return designList_ ? &d.StrongIOrH : &s.IOrH;
    case GridRectHollow: return designList_ ? &d.StrongRectangularHollow : &s.RectangularHollow;
    case GridU: return designList_ ? &d.StrongUShape : &s.UShape;
    default: return nullptr;
  }
}

// Returns pointers to the job's own arrays in column order: element k belongs to grid column k +
// 1. Loading and storing both rely on this order, so a new dimension must take the same position
// in the headings and here.
std::vector<std::vector<double>*> Eurocode3ExtraDataModel::Dimensions(int grid) {
  if (designList_) return EC3PlateDimensions(job_.DesignOption.DesignListEC3Data, grid);
  TEC3SectionDimensions& d = job_.BeamProps.EC3SectionDimensions;
  std::vector<std::vector<double>*> v = EC3PlateDimensions(d, grid);
  if (grid == GridU && threeD_) {
    v.push_back(&d.CentreOfGravity);
    v.push_back(&d.ShearCentre);
  }
  return v;
}

// The tick column follows the last dimension, so it is 3 for b and h, and 5 for b, h, t and r.
// Zero means no such column; since column 0 holds the entry number, callers must rule out zero
// before comparing.
int Eurocode3ExtraDataModel::StrongColumn(int grid) const {
  if (threeD_) return 0;
  switch (grid) {
    case GridRectSolid: return 3;
    case GridIOrH: return 6;
    case GridRectHollow: return 5;
    case GridU: return 6;
    default: return 0;
  }
}

// Tells which cells take part in undo. Tick columns do not, nor do the two extra U distances, and
// the second buckling ratio does so in 2D only.
bool Eurocode3ExtraDataModel::Recorded(int grid, int col) const {
  if (grid == GridBuckling) return col == 1 || (!threeD_ && col == 3);
  if (grid < 0 || grid >= EC3DimensionGrids) return false;
  return col >= 1 && col <= EC3ValueColumns[grid];
}

// ---- Loading -----------------------------------------------------------------

void Eurocode3ExtraDataModel::SetHeaders() {
  const bool metric = Metric();
  for (InputGrid* g : grids_) {
    // The buckling grid keeps the beam heading, because its rows are beams whatever the other
    // grids list.
    g->SetCell(0, 0, Text(designList_ && g != &buckling_ ? 1267 : 2292));
    g->SetCell(0, 1, " [-]");
  }
  WriteEC3TypeHeaders(type_);
  WriteEC3DimensionHeaders({&rect_, &ih_, &rhs_, &chs_, &u_}, metric);
  const std::string strong = Text(3021);
  if (threeD_) {
    u_.SetCell(6, 0, "Ys"), u_.SetCell(6, 1, metric ? " [mm]" : " [inch]");
    u_.SetCell(7, 0, "Ym"), u_.SetCell(7, 1, metric ? " [mm]" : " [inch]");
    buckling_.SetCell(1, 0, Text(3776)), buckling_.SetCell(1, 1, Text(3781));
    buckling_.SetCell(2, 0, Text(3776)), buckling_.SetCell(2, 1, Text(3782));
    buckling_.SetCell(3, 0, Text(3778)), buckling_.SetCell(3, 1, Text(3779));
  } else {
    for (int g = 0; g < EC3DimensionGrids; ++g)
      if (const int c = StrongColumn(g)) Grid(g).SetCell(c, 0, strong);
    buckling_.SetCell(1, 0, Text(3776)), buckling_.SetCell(1, 1, Text(3777) + " [-]");
    buckling_.SetCell(2, 0, Text(3778)), buckling_.SetCell(2, 1, Text(3779));
    buckling_.SetCell(3, 0, Text(3776)), buckling_.SetCell(3, 1, Text(3780) + " [-]");
  }
}

// Must run before any other event: it sets the panel visibility that the later steps read, and its
// fill sizes the arrays and takes the copies. The fill clears rows from 2 on, so the headings
// written first survive.
void Eurocode3ExtraDataModel::FormCreate() {
  SetHeaders();
  for (UndoHistory& h : histories_) h.Clear();
  controls_.bucklingPanelVisible = !designList_ && job_.BucklingCheckEC3;
  controls_.torsionalBox = job_.BeamProps.TorsionalBucklingIncluded;
  controls_.outOfPlaneVisible = !threeD_ && controls_.bucklingPanelVisible;
  if (controls_.bucklingPanelVisible) {
    controls_.torsionalBoxVisible = CurrentLanguage().LanguageNo == 1;
    // Where the language gives the user no box to tick, torsional buckling is always included, and
    // the job is set so before the control takes its value.
    if (!controls_.torsionalBoxVisible) job_.BeamProps.TorsionalBucklingIncluded = true;
    controls_.torsionalBox = job_.BeamProps.TorsionalBucklingIncluded;
  }
  FillEurocode3Grids();
}

void Eurocode3ExtraDataModel::SizeArrays() {
  // Design list entries are indexed from 1, so their arrays need one element more: 4 entries take
  // 5 elements, 4 beams take 4.
  const std::size_t n = static_cast<std::size_t>(EntryCount()) + (designList_ ? 1 : 0);
  if (designList_) {
    TDesignListEC3Data& d = job_.DesignOption.DesignListEC3Data;
    for (auto* v : {&d.RectangularSolid, &d.IOrH, &d.RectangularHollow, &d.CircularHollow,
                    &d.UShape, &d.StrongRectangularHollow, &d.StrongIOrH,
                    &d.StrongRectangularSolid, &d.StrongUShape})
      SizeTo(*v, n);
  } else {
    TStEig& p = job_.BeamProps;
    TEC3SectionTypeFlags& t = p.EC3SectionTypeFlags;
    for (auto* v : {&t.RectangularSolid, &t.IOrH, &t.CircularHollow, &t.RectangularHollow, &t.UShape})
      SizeTo(*v, n);
    // The strong-axis flags are left at their size in 3D, where StrongFlag gives no access to
    // them.
    if (!threeD_) {
      TEC3StrongAxisFlags& s = p.EC3StrongAxisFlags;
      for (auto* v : {&s.RectangularHollow, &s.IOrH, &s.RectangularSolid, &s.UShape}) SizeTo(*v, n);
    }
    TKnikEnKip2D& k = job_.Buckling2D;
    SizeTo(k.BucklingRatioIn, n);
    SizeTo(k.BucklingRatioOut, n);
    SizeTo(k.BucklingRatioByProgram, n);
  }
  for (int g = 0; g < EC3DimensionGrids; ++g)
    for (std::vector<double>* v : Dimensions(g)) SizeTo(*v, n);
}

void Eurocode3ExtraDataModel::TypeRule(int n) {
  const std::size_t i = Slot(n);
  if (TypeFlag(4)[i]) {
    for (int c : {1, 2, 3, 5}) TypeFlag(c)[i] = false;
  } else {
    TypeFlag(1)[i] = !(TypeFlag(2)[i] || TypeFlag(3)[i] || TypeFlag(5)[i]);
  }
  GreyForType(n);
}

void Eurocode3ExtraDataModel::GreyForType(int n) {
  // Grey rows are indexed by grid row, with the two heading rows counted, so entry n is at n + 1.
  // The row must exist already; the fill makes count + 2 of them.
  for (int g = 0; g < EC3DimensionGrids; ++g)
    greyRows_[static_cast<std::size_t>(g)][static_cast<std::size_t>(n + 1)] = !HasType(n, g + 1);
}

// Writes the dimensions in all five grids, also those greyed for this entry, so that values stored
// for another type appear again when the type is changed.
void Eurocode3ExtraDataModel::WriteDimensions(int n) {
  const std::size_t i = Slot(n);
  for (int g = 0; g < EC3DimensionGrids; ++g) {
    const auto dims = Dimensions(g);
    for (std::size_t k = 0; k < dims.size(); ++k) {
      const int col = static_cast<int>(k) + 1;
      Grid(g).SetCell(col, n + 1, GridReal((*dims[k])[i], EC3DimensionWidth(g, col), 3));
    }
  }
}

void Eurocode3ExtraDataModel::FillEurocode3Grids() {
  // The arrays must reach the entry count before anything below indexes them without a test.
  SizeArrays();
  const int count = EntryCount();
  for (InputGrid* g : grids_) {
    g->BeginFill();
    g->SetRowCount(count + 2);
    for (int r = 2; r < count + 2; ++r)
      for (int c = 0; c < g->ColCount(); ++c) g->SetCell(c, r, {});
  }
  for (auto& rows : greyRows_) rows.assign(static_cast<std::size_t>(count) + 2, false);
  TStEig& p = job_.BeamProps;
  if (designList_) {
    for (int n = 1; n <= count; ++n) {
      for (InputGrid* g : grids_) g->SetCell(0, n + 1, GridNumber(n, 3));
      TypeRule(n);
      WriteDimensions(n);
    }
  } else {
    TKnikEnKip2D& k = job_.Buckling2D;
    // Zero is a method not chosen yet and becomes 2. The control then shows 1 for exactly 1, and 2
    // for anything else.
    if (k.InteractionFactorMethod == 0) k.InteractionFactorMethod = 2;
    controls_.interaction = k.InteractionFactorMethod == 1 ? 1 : 2;
    controls_.outOfPlaneBox = !threeD_ && k.BucklingOutOfPlane;
    controls_.outOfPlaneEqualEnabled = controls_.outOfPlaneBox;
    for (int b = 1; b <= count; ++b) {
      const std::size_t i = Slot(b);
      for (InputGrid* g : grids_) g->SetCell(0, b + 1, GridNumber(b, 3));
      // Without valid data the type and dimension rows stay blank and the flags as they are, but
      // the buckling ratios below are still shown.
      if (p.EC3DataValid) {
        TypeRule(b);
        WriteDimensions(b);
      }
      // Written as a negated comparison so that a NaN is replaced too, along with zero and
      // negative ratios.
      if (!(k.BucklingRatioIn[i] > 0.0)) k.BucklingRatioIn[i] = 0.5;
      if (!(k.BucklingRatioOut[i] > 0.0)) k.BucklingRatioOut[i] = 0.5;
      buckling_.SetCell(1, b + 1, GridReal(k.BucklingRatioIn[i], 6, 4));
      buckling_.SetCell(threeD_ ? 2 : 3, b + 1, GridReal(k.BucklingRatioOut[i], 6, 4));
      // A tapered beam is forced to a rectangular solid whose width and height cells show a text
      // instead of numbers. This has to follow WriteDimensions, which would overwrite that text,
      // and GreyForType, which would clear the grey of its own row.
      if (!Prismatic(b)) {
        for (int c = 2; c <= 5; ++c) TypeFlag(c)[i] = false;
        TypeFlag(1)[i] = true;
        GreyForType(b);
        greyRows_[GridRectSolid][static_cast<std::size_t>(b + 1)] = true;
        rect_.SetCell(1, b + 1, Text(863));
        rect_.SetCell(2, b + 1, Text(863));
      }
    }
  }
  for (InputGrid* g : grids_) g->EndFill();
  // Opens the page of the first entry's type. The loop does not stop at a match, so the highest
  // type number set decides; with no entries or no type it is the first page.
  controls_.page = 0;
  if (count >= 1)
    for (int c = 1; c <= 5; ++c)
      if (HasType(1, c)) controls_.page = c - 1;
  if (!designList_) {
    if (!p.EC3DataValid)
      ui_.Show(MessageKind::Information, 3748, Text(3748));
    // A factor of exactly zero counts as not entered and gets its default in the job, not just on
    // screen.
    if (p.GammaM0 == 0.0) p.GammaM0 = 1.0;
    if (p.GammaM1 == 0.0) p.GammaM1 = 1.0;
    if (p.GammaM2 == 0.0) p.GammaM2 = 1.25;
    controls_.gammas = {GridReal(p.GammaM0, 5, 3), GridReal(p.GammaM1, 5, 3),
                        GridReal(p.GammaM2, 5, 3)};
  }
  // Taken after the defaults and type rules were applied, so a cancel returns to the data as first
  // shown, not to the raw data before the fill.
  TakeCopies();
  Changed();
}

// Starts from an empty set of copies, which also drops the log of overwritten section properties.
// Calling this in the middle of editing would make the present state the one a cancel returns to.
void Eurocode3ExtraDataModel::TakeCopies() {
  Copies c;
  if (designList_) {
    c.list = job_.DesignOption.DesignListEC3Data;
  } else {
    const TStEig& p = job_.BeamProps;
    c.types = p.EC3SectionTypeFlags;
    c.strong = p.EC3StrongAxisFlags;
    c.dims = p.EC3SectionDimensions;
    c.g0 = p.GammaM0, c.g1 = p.GammaM1, c.g2 = p.GammaM2;
    const TKnikEnKip2D& k = job_.Buckling2D;
    c.in = k.BucklingRatioIn, c.out = k.BucklingRatioOut, c.byProgram = k.BucklingRatioByProgram;
    c.outOfPlane = k.BucklingOutOfPlane;
    c.interaction = k.InteractionFactorMethod;
  }
  copies_ = std::move(c);
}

// ---- Display ---------------------------------------------------------------------

bool Eurocode3ExtraDataModel::Greyed(int grid, int col, int row) const {
  if (grid == GridBuckling) {
    // Stands before the row test, so the whole out-of-plane column turns grey, headings included,
    // while that check is off.
    if (!threeD_ && col == 3 && !controls_.outOfPlaneBox) return true;
    if (row < 2 || row - 1 > EntryCount()) return false;
    const auto& by = job_.Buckling2D.BucklingRatioByProgram;
    const std::size_t i = static_cast<std::size_t>(row - 2);
    const bool program = i < by.size() && by[i];
    // The by-program tick covers the first ratio in 2D but both ratios in 3D.
    return program && (col == 1 || (threeD_ && col == 2));
  }
  if (grid < 0 || grid >= EC3DimensionGrids || row < 2) return false;
  const auto& rows = greyRows_[static_cast<std::size_t>(grid)];
  return static_cast<std::size_t>(row) < rows.size() && rows[static_cast<std::size_t>(row)];
}

bool Eurocode3ExtraDataModel::IsCheckCell(int grid, int col, int row) const {
  if (row < 2 || row - 1 > EntryCount()) return false;
  if (grid == GridType) return col >= 1 && col <= 5;
  if (grid == GridBuckling) return col == (threeD_ ? 3 : 2);
  // The test on column 0 is needed because StrongColumn gives 0 for a grid without ticks, which
  // would otherwise match the entry number.
  return col != 0 && col == StrongColumn(grid);
}

bool Eurocode3ExtraDataModel::Ticked(int grid, int col, int row) const {
  if (!IsCheckCell(grid, col, row)) return false;
  const int n = row - 1;
  if (grid == GridType) return HasType(n, col);
  if (grid == GridBuckling) {
    const auto& by = job_.Buckling2D.BucklingRatioByProgram;
    return Slot(n) < by.size() && by[Slot(n)];
  }
  const std::vector<bool>* s = const_cast<Eurocode3ExtraDataModel*>(this)->StrongFlag(grid);
  return s != nullptr && Slot(n) < s->size() && (*s)[Slot(n)];
}

// Dimension cells open only in the grid of the entry's own type. A ratio greyed by the by-program
// tick cannot be entered, but its tick cell remains selectable so that it can be switched off
// again.
bool Eurocode3ExtraDataModel::CanSelect(int grid, int col, int row) const {
  if (row < 2 || row - 1 > EntryCount()) return false;
  if (grid == GridType) return true;
  if (grid == GridBuckling) {
    const bool ratio = col == 1 || (threeD_ && col == 2);
    return !(ratio && Greyed(grid, col, row));
  }
  return HasType(row - 1, grid + 1);
}

std::string Eurocode3ExtraDataModel::BucklingHint(int col, int row) const {
  const bool data = row >= 2 && row - 1 <= EntryCount();
  std::string hint;
  if (data && col == 0 && controls_.outOfPlaneBox)
    hint = Text(440);
  else if (data && col == (threeD_ ? 3 : 2))
    hint = Text(4917);
  else
    hint = Text(3815);
  if (dragArmed_) hint += Text(4451);
  return hint;
}

// ---- Events ------------------------------------------------------------------------

void Eurocode3ExtraDataModel::TypeGridClick(int col, int row) {
  if (col < 1 || col > 5) return;
  const int n = row - 1;
  if (row >= 2 && n <= EntryCount()) {
    std::vector<bool>& flag = TypeFlag(col);
    const std::size_t i = Slot(n);
    flag[i] = !flag[i];
    // Ticking a type clears the other four. Unticking leaves the entry without a type and its
    // greying unchanged; TypeRule settles that on accepting.
    if (flag[i]) {
      for (int c = 1; c <= 5; ++c)
        if (c != col) TypeFlag(c)[i] = false;
      GreyForType(n);
    }
  }
  // The page follows the clicked column even when the click was on a heading or below the last
  // entry.
  controls_.page = col - 1;
  Changed();
}

void Eurocode3ExtraDataModel::CellPress(int grid, int col, int row) {
  if (row < 2 || row - 1 > EntryCount()) return;
  if (grid == GridBuckling && !designList_ && col == (threeD_ ? 3 : 2)) {
    auto& by = job_.Buckling2D.BucklingRatioByProgram;
    by[Slot(row - 1)] = !by[Slot(row - 1)];
    Changed();
    return;
  }
  // A strong-axis cell is not simply toggled: the change needs a confirmation and new section
  // properties.
  if (grid >= 0 && grid < EC3DimensionGrids && col != 0 && col == StrongColumn(grid))
    StrongAxisChange(grid, row);
}

void Eurocode3ExtraDataModel::SetOutOfPlane(bool on) {
  controls_.outOfPlaneBox = on;
  controls_.outOfPlaneEqualEnabled = on;
  job_.Buckling2D.BucklingOutOfPlane = on;
  Changed();
}

void Eurocode3ExtraDataModel::SetInteraction(int method) {
  controls_.interaction = method == 1 ? 1 : 2;
  job_.Buckling2D.InteractionFactorMethod = controls_.interaction;
}

void Eurocode3ExtraDataModel::EditorOpened(int grid, int col, int row) {
  // Heading rows and cells that Recorded rejects never enter a history. The type grid lies beyond
  // the buckling grid and has none.
  if (grid < 0 || grid > GridBuckling || !Recorded(grid, col) || row < 2) return;
  History(grid).EditorOpened(col, row, Grid(grid).Cell(col, row));
}

// Records the text for undo and nothing more; the job still holds the old number.
void Eurocode3ExtraDataModel::TextEdited(int grid, int col, int row, const std::string& text) {
  if (grid < 0 || grid > GridBuckling || !Recorded(grid, col) || row < 2) return;
  History(grid).TextEdited(col, row, text);
}

// ---- Editing aids ----------------------------------------------------------------------

void Eurocode3ExtraDataModel::TypeCopy(int c) {
  const int count = EntryCount();
  if (count < 1 || c < 1 || c > 5) return;
  std::vector<bool>& flag = TypeFlag(c);
  const bool first = flag[Slot(1)];
  for (int n = 1; n <= count; ++n) {
    const std::size_t i = Slot(n);
    flag[i] = first;
    auto& rows = greyRows_[static_cast<std::size_t>(c - 1)];
    if (first) {
      for (int o = 1; o <= 5; ++o)
        if (o != c) TypeFlag(o)[i] = false;
      GreyForType(n);
      // GreyForType has just cleared the grey of the rectangular row, but a tapered beam must keep
      // it, as in the fill.
      if (c == 1 && !designList_ && !Prismatic(n)) rows[static_cast<std::size_t>(n + 1)] = true;
    } else {
      rows[static_cast<std::size_t>(n + 1)] = true;
    }
  }
  Changed();
}

// Copies text between cells only; the numbers reach the job when the data is accepted. In the 2D
// buckling grid tapered beams are skipped and keep their own ratios.
void Eurocode3ExtraDataModel::TextCopy(int grid, int col) {
  InputGrid& g = Grid(grid);
  const std::string first = g.Cell(col, 2);
  const bool prismaticOnly = grid == GridBuckling && !threeD_ && (col == 1 || col == 3);
  for (int n = 2; n <= EntryCount(); ++n) {
    if (prismaticOnly && !Prismatic(n)) continue;
    g.SetCell(col, n + 1, first);
  }
}

void Eurocode3ExtraDataModel::StrongAxisCopy(int grid) {
  std::vector<bool>* s = StrongFlag(grid);
  if (s == nullptr || EntryCount() < 1) return;
  const bool first = (*s)[Slot(1)];
  for (int n = 2; n <= EntryCount(); ++n) (*s)[Slot(n)] = first;
  Changed();
}

void Eurocode3ExtraDataModel::ByProgramCopy() {
  auto& by = job_.Buckling2D.BucklingRatioByProgram;
  if (designList_ || EntryCount() < 1) return;
  const bool first = by[0];
  for (int n = 2; n <= EntryCount(); ++n) by[Slot(n)] = first;
  Changed();
}

// Needed after undo and redo, which change grid text alone. All rows of the grid are read again,
// since the changed cell is not known here.
void Eurocode3ExtraDataModel::WriteBack(int grid) {
  const int count = EntryCount();
  if (grid == GridBuckling) {
    if (designList_) return;
    TKnikEnKip2D& k = job_.Buckling2D;
    for (int b = 1; b <= count; ++b) {
      k.BucklingRatioIn[Slot(b)] = CellReal(buckling_.Cell(1, b + 1));
      k.BucklingRatioOut[Slot(b)] = CellReal(buckling_.Cell(threeD_ ? 2 : 3, b + 1));
    }
    return;
  }
  auto dims = Dimensions(grid);
  // Shortens the list of pointers, not the arrays in the job. For the U shape in 3D this leaves
  // five of the seven columns to be read back.
  dims.resize(static_cast<std::size_t>(EC3ValueColumns[grid]));  // "Ys" and "Ym" stay
  for (int n = 1; n <= count; ++n)
    for (std::size_t k = 0; k < dims.size(); ++k)
      (*dims[k])[Slot(n)] = CellReal(Grid(grid).Cell(static_cast<int>(k) + 1, n + 1));
}

void Eurocode3ExtraDataModel::Undo(int grid) {
  History(grid).Undo(Grid(grid));
  WriteBack(grid);
  Changed();
}

void Eurocode3ExtraDataModel::Redo(int grid) {
  History(grid).Redo(Grid(grid));
  WriteBack(grid);
  Changed();
}

// One key press takes a step back in two histories, that of the visible dimension page and that of
// the buckling grid, each independent of the other.
void Eurocode3ExtraDataModel::UndoKey() {
  Undo(controls_.page);
  if (!designList_) Undo(GridBuckling);
}

void Eurocode3ExtraDataModel::RedoKey() {
  Redo(controls_.page);
  if (!designList_) Redo(GridBuckling);
}

// Remembers both ratios of the row for a later drop. Starting on a heading or below the last beam
// cancels an earlier start.
void Eurocode3ExtraDataModel::ArmBuckling(int row) {
  dragArmed_ = row >= 2 && row - 1 <= EntryCount();
  if (!dragArmed_) return;
  dragValues_[0] = CellReal(buckling_.Cell(1, row));
  dragValues_[1] = CellReal(buckling_.Cell(threeD_ ? 2 : 3, row));
}

bool Eurocode3ExtraDataModel::DropBuckling(int row) {
  if (!dragArmed_ || row < 2 || row - 1 > EntryCount()) return false;
  buckling_.SetCell(1, row, GridReal(dragValues_[0], 6, 4));
  // The other ratio goes with the first where it is entered: out of plane
  // in 2D while that check is on, about local z in 3D.
  if (threeD_)
    buckling_.SetCell(2, row, GridReal(dragValues_[1], 6, 4));
  else if (controls_.outOfPlaneBox)
    buckling_.SetCell(3, row, GridReal(dragValues_[1], 6, 4));
  // One start serves one drop. A drop outside the data rows returns earlier and leaves the values
  // ready for another try.
  dragArmed_ = false;
  ui_.WarningBeep();
  return true;
}

// ---- Strong axis -------------------------------------------------------------------------

void Eurocode3ExtraDataModel::StrongAxisChange(int grid, int row) {
  const int n = row - 1;
  // Without valid data or for a type the entry does not have, the click is ignored without asking.
  if (!job_.BeamProps.EC3DataValid || !HasType(n, grid + 1)) return;
  const int question = designList_ ? 3813 : 3812;
  if (ui_.Ask(MessageKind::Information, question, Text(question), Buttons::YesNo) != Answer::Yes)
    return;
  // The pointer is not tested because CellPress comes here only for grids with a strong-axis
  // column, and those are the grids for which StrongFlag gives an array.
  std::vector<bool>& flag = *StrongFlag(grid);
  const bool strong = !flag[Slot(n)];
  std::array<double, 5> d{};
  // Reads the cells rather than the job, so dimensions typed but not yet accepted count. Elements
  // beyond the grid's columns stay zero.
  for (int k = 0; k < EC3ValueColumns[grid]; ++k) d[static_cast<std::size_t>(k)] = CellReal(Grid(grid).Cell(k + 1, row));
  const AxisSectionKind kind = grid == GridRectSolid  ? AxisSectionKind::RectangularSolid
                               : grid == GridIOrH     ? AxisSectionKind::IOrH
                               : grid == GridRectHollow ? AxisSectionKind::RectangularHollow
                                                        : AxisSectionKind::UShape;
  TAxisProperties a;
  // Dimensions without a finite section would write infinite properties:
  // refuse before anything changes.
  if (!AxisProperties(kind, d, strong, designList_, a)) {
    const int lead = designList_ ? 720 : 703;
    ui_.Show(MessageKind::Error, 9500, Text(lead) + std::to_string(n) + Text(9500));
    return;
  }
  // Set only after the properties could be formed, so a refused change leaves flag and properties
  // in agreement.
  flag[Slot(n)] = strong;
  double area = a.Area, inertia = a.Inertia, above = a.ModulusAbove, under = a.ModulusUnder;
  // The first call takes one modulus along with area and inertia, so the second modulus needs a
  // conversion of its own.
  ConvertSectionUnits(job_.UnitSystem, area, inertia, above);
  ConvertModulusUnit(job_.UnitSystem, under);
  Changed();
  PropertyPages* pages = propertyPages ? propertyPages() : nullptr;
  if (pages == nullptr) return;
  // Must come before the first write below: it saves the values a cancel has to bring back.
  Overwrite(Slot(n));
  if (designList_) {
    pages->SetPage(2);
    auto& list = job_.DesignOption.DesignListProps2D;
    // The entry number is the index, so entry 3 needs at least 4 elements.
    if (list.size() < static_cast<std::size_t>(n) + 1) list.resize(static_cast<std::size_t>(n) + 1);
    TDesignListProps2D& e = list[static_cast<std::size_t>(n)];
    e.Area = area, e.Inertia = inertia, e.ModulusAbove = above, e.ModulusUnder = under, e.WpWe = a.WpWe;
    pages->RefreshDesignListGrid();
    return;
  }
  TStEig& p = job_.BeamProps;
  const std::size_t i = Slot(n);
  if (p.PropertyRows.size() <= i) p.PropertyRows.resize(i + 1);
  // Area and inertia go in with page 0 current and the moduli with page 1 current, each followed
  // by the rules of that page. The user's page is put back at the end and its rules are applied
  // once more.
  const int remembered = pages->Page();
  pages->SetPage(0);
  p.PropertyRows[i][PropVi] = area;
  p.PropertyRows[i][PropVj] = inertia;
  // Only a rectangle has its description rewritten, from b and h; other shapes keep the text they
  // had.
  if (kind == AxisSectionKind::RectangularSolid) {
    if (p.Descriptions.size() <= i) p.Descriptions.resize(i + 1);
    p.Descriptions[i] = RectangleDescription(d[0], d[1]);
  }
  pages->ApplyPageRules();
  pages->SetPage(1);
  p.PropertyRows[i][PropModulusAbove] = above;
  p.PropertyRows[i][PropModulusUnder] = under;
  p.PropertyRows[i][PropWpWe] = a.WpWe;
  pages->ApplyPageRules();
  pages->SetPage(remembered);
  pages->ApplyPageRules();
}

Eurocode3ExtraDataModel::Copies::Overwritten* Eurocode3ExtraDataModel::Overwrite(
    std::size_t slot) {
  // An entry changed a second time keeps its first record, so a cancel goes back to the values
  // before the first change and not to an intermediate state.
  for (Copies::Overwritten& o : copies_.props)
    if (o.slot == slot) return &o;
  TStEig& p = job_.BeamProps;
  auto& list = job_.DesignOption.DesignListProps2D;
  const std::size_t need = slot + 1;
  // The sizes are noted once, before the first growth. With 4 rows and slot 6 the size 4 is kept
  // and the rows grow to 7; a later growth does not replace the 4, so a cancel can cut back to it.
  if (!copies_.grown &&
      (designList_ ? list.size() < need : p.PropertyRows.size() < need || p.Descriptions.size() < need)) {
    copies_.grown = true;
    copies_.rowsSize = p.PropertyRows.size();
    copies_.descriptionsSize = p.Descriptions.size();
    copies_.listSize = list.size();
  }
  Copies::Overwritten o;
  o.slot = slot;
  if (designList_) {
    if (list.size() < need) list.resize(need);
    o.entry = list[slot];
  } else {
    if (p.PropertyRows.size() < need) p.PropertyRows.resize(need);
    if (p.Descriptions.size() < need) p.Descriptions.resize(need);
    o.row = p.PropertyRows[slot];
    o.description = p.Descriptions[slot];
  }
  copies_.props.push_back(std::move(o));
  return &copies_.props.back();
}

// ---- Ending -----------------------------------------------------------------------------

void Eurocode3ExtraDataModel::StoreEntry(int n) {
  const std::size_t i = Slot(n);
  for (int c = 1; c <= 5; ++c) {
    if (!HasType(n, c)) continue;
    const int grid = c - 1;
    const auto dims = Dimensions(grid);
    for (std::size_t k = 0; k < dims.size(); ++k)
      (*dims[k])[i] = CellReal(Grid(grid).Cell(static_cast<int>(k) + 1, n + 1));
    return;
  }
}

// Everything is stored before the check, because the check reads the job and not the grids. On
// failure the entered values remain in the job and the result is false; CancelChanges can still
// take them back.
bool Eurocode3ExtraDataModel::AcceptEurocode3Data() {
  SizeArrays();
  const int count = EntryCount();
  for (int n = 1; n <= count; ++n) {
    // An entry clicked free of every type is stored and checked as the next
    // load would show it: a rectangular solid.
    TypeRule(n);
    StoreEntry(n);
  }
  if (!designList_) {
    TKnikEnKip2D& k = job_.Buckling2D;
    for (int b = 1; b <= count; ++b) {
      k.BucklingRatioIn[Slot(b)] = CellReal(buckling_.Cell(1, b + 1));
      k.BucklingRatioOut[Slot(b)] = CellReal(buckling_.Cell(threeD_ ? 2 : 3, b + 1));
    }
    TStEig& p = job_.BeamProps;
    p.GammaM0 = CellReal(controls_.gammas[0]);
    p.GammaM1 = CellReal(controls_.gammas[1]);
    p.GammaM2 = CellReal(controls_.gammas[2]);
    k.BucklingOutOfPlane = !threeD_ && controls_.outOfPlaneBox;
    // A hidden box has no say: the job then keeps the value it has.
    if (controls_.torsionalBoxVisible) p.TorsionalBucklingIncluded = controls_.torsionalBox;
  }
  // The check returns true for faulty data, hence the negations that follow. The validity flag
  // belongs to the beam properties but is set from a design list check as well.
  const bool failed = CheckEurocode3Data(job_, ui_, designList_);
  job_.BeamProps.EC3DataValid = !failed;
  ui_.WarningBeep();
  Changed();
  return !failed;
}

void Eurocode3ExtraDataModel::CancelChanges() {
  if (designList_) {
    job_.DesignOption.DesignListEC3Data = copies_.list;
  } else {
    TStEig& p = job_.BeamProps;
    p.EC3SectionTypeFlags = copies_.types;
    p.EC3StrongAxisFlags = copies_.strong;
    p.EC3SectionDimensions = copies_.dims;
    p.GammaM0 = copies_.g0, p.GammaM1 = copies_.g1, p.GammaM2 = copies_.g2;
    TKnikEnKip2D& k = job_.Buckling2D;
    k.BucklingRatioIn = copies_.in, k.BucklingRatioOut = copies_.out;
    k.BucklingRatioByProgram = copies_.byProgram;
    k.BucklingOutOfPlane = copies_.outOfPlane;
    k.InteractionFactorMethod = copies_.interaction;
  }
  if (!copies_.props.empty()) {
    // A strong-axis change wrote the 2D properties of the other axis.
    TStEig& p = job_.BeamProps;
    auto& list = job_.DesignOption.DesignListProps2D;
    for (const Copies::Overwritten& o : copies_.props) {
      if (designList_) {
        if (o.slot >= list.size()) continue;
        TDesignListProps2D& e = list[o.slot];
        // Only the five values a strong-axis change writes are put back, so other fields of the
        // entry keep edits made elsewhere in the meantime.
        e.Area = o.entry.Area, e.Inertia = o.entry.Inertia;
        e.ModulusAbove = o.entry.ModulusAbove, e.ModulusUnder = o.entry.ModulusUnder;
        e.WpWe = o.entry.WpWe;
        continue;
      }
      // The arrays may have become shorter since the record was made, so each slot is tested
      // before it is written.
      if (o.slot < p.PropertyRows.size()) {
        PropertyRow& r = p.PropertyRows[o.slot];
        for (const int c : {PropVi, PropVj, PropModulusAbove, PropModulusUnder, PropWpWe})
          r[static_cast<std::size_t>(c)] = o.row[static_cast<std::size_t>(c)];
      }
      if (o.slot < p.Descriptions.size()) p.Descriptions[o.slot] = o.description;
    }
    if (copies_.grown) {
      // Resized only when longer than noted, so the arrays are cut back but never extended here.
      if (p.PropertyRows.size() > copies_.rowsSize) p.PropertyRows.resize(copies_.rowsSize);
      if (p.Descriptions.size() > copies_.descriptionsSize)
        p.Descriptions.resize(copies_.descriptionsSize);
      if (list.size() > copies_.listSize) list.resize(copies_.listSize);
    }
    // With the log emptied, a second cancel does not write the old properties over later changes.
    copies_.props.clear();
    copies_.grown = false;
    if (PropertyPages* pages = propertyPages ? propertyPages() : nullptr) {
      if (designList_) {
        pages->RefreshDesignListGrid();
      } else {
        pages->ApplyPageRules();
      }
    }
  }
}

// After this the copies are empty, and CancelChanges would write empty arrays into the job; a new
// fill must come first.
void Eurocode3ExtraDataModel::FormClose() {
  copies_ = Copies{};
  for (UndoHistory& h : histories_) h.Clear();
}

// Marks the data valid without running the check. From then on a fill shows types and dimensions,
// and strong-axis changes are accepted.
void Eurocode3ExtraDataModel::StandardSectionsDone() { job_.BeamProps.EC3DataValid = true; }

}  // namespace quorv
