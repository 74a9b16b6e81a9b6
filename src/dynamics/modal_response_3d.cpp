/*
 * Turns the eigenvalues, mode shapes and masses of an eigen run into the earthquake response of a
 * 3D frame. WriteModalResponseReport3D checks the memory, lets Compute fill the local tables and
 * the arrays in job.Earthquake, rejects values that are not finite, and then appends the tables to
 * the report if extended output is on. GeneralisedMass supplies the mass sums both to that
 * response and to EffectiveModalMasses3D. The response empties the caller's mass data when it
 * returns, so anything else that needs them must run before it.
 */
#include "dynamics/modal_response_3d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

#include "dynamics/design_spectrum.h"
#include "dynamics/eigen_report_parts.h"
#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/report_file.h"
#include "model/result_vectors.h"
#include "model/rich_text.h"

namespace quorv {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// The mass data and the tables are released however the report ends.
struct ReleaseOnExit {
  // Both are references: the masses belong to the caller and are emptied there too, not just in
  // the report.
  EarthquakeMassData3D& masses;
  ModalResponseTables3D& tables;
  ~ReleaseOnExit() { FreeModalResponseArrays(masses, tables); }
};

// What the printed forces are divided by: masses in kg times accelerations
// in m/s2 or mm/s2 give N or mN.
double ForceDivisor(const TUnitSystem& units) {
  if (!units.ISO_units) return 1.0;
  switch (units.UnitNo) {
    case 1: return 1000.0;
    // Unit 2 goes from mN to kN, so 2.5e6 becomes 2.5; unit 4 goes from mN to N and unit 1 from N
    // to kN, both by 1000. The column headings in WriteTables depend on these choices.
    case 2: return 1e6;
    case 4: return 1000.0;
    default: return 1.0;
  }
}

// The SI units named here must be those for which ForceDivisor yields kN, or the resultant is
// printed with the wrong unit.
bool KiloNewtons(const TUnitSystem& units) {
  return units.ISO_units && (units.UnitNo == 1 || units.UnitNo == 2);
}

// Clears what an earlier response left, so a mode that Compute skips keeps zeros in its row.
// WriteTables relies on this: a period of 0 is its sign that a mode is not to be listed. m must
// not be negative.
void SizeTables(ModalResponseTables3D& t, std::int32_t m) {
  const std::size_t rows = PlainIndex(m) + 1;
  t.Modes = m;
  t.Period.assign(rows, 0.0);
  t.Gamma.assign(rows, {});
  t.Meff.assign(rows, {});
  t.Sa.assign(rows, {});
  t.Force.assign(rows, {});
  t.TotalMeff = {};
  t.CombinedForce = {};
}

// Q and L_d of mode j from its shape and the masses.
void GeneralisedMass(const Job& job, const Results& r, const EarthquakeMassData3D& masses,
                     std::int32_t j, double& Q, std::array<double, 4>& L) {
  const auto& shape = r.ModeShapes[PlainIndex(j)];
  const std::int32_t nodes = job.NodeCount;
  // A node or component that the shape does not hold counts as not moving, so short shapes are
  // read without going out of range.
  auto phi = [&shape](std::int32_t k, int c) {
    return PlainIndex(k) < shape.size() && PlainIndex(c) < shape[PlainIndex(k)].size()
               ? shape[PlainIndex(k)][PlainIndex(c)]
               : 0.0;
  };
  Q = 0.0;
  L = {};
  if (masses.Lumped) {
    // Q = phi^T M phi over all six components: a node's rotary inertia is
    // part of the mode's generalised mass, though the ground moves only the
    // translations.
    const auto& mv = masses.LumpedMassVector3D;
    for (std::int32_t k = 1; k <= nodes; ++k)
      for (int c = 1; c <= 6; ++c) {
        // The DOFs count from 1, six to a node: node 3, component 2 is 6 * 2 + 2 = 14. The 64-bit
        // product keeps large node numbers from overflowing.
        const std::int64_t dof = 6 * std::int64_t{k - 1} + c;
        const double mass = PlainIndex(dof) < mv.size() ? mv[PlainIndex(dof)] : 0.0;
        const double p = phi(k, c);
        Q += p * p * mass;
        if (c <= 3) L[PlainIndex(c)] += p * mass;
      }
    return;
  }
  // With a full mass matrix the shape is laid out as one vector x by DOF, entry 0 unused, so that
  // a single product y = M x serves both Q and L.
  std::vector<double> x(PlainIndex(6 * std::int64_t{nodes}) + 1, 0.0);
  for (std::int32_t k = 1; k <= nodes; ++k)
    for (int c = 1; c <= 6; ++c) x[PlainIndex(6 * std::int64_t{k - 1} + c)] = phi(k, c);
  const std::vector<double> y = masses.FullMass.Times(x);
  // Q = x^T M x, with the coupling between different DOFs already contained in y.
  for (std::size_t i = 1; i < x.size() && i < y.size(); ++i) Q += x[i] * y[i];
  // L_d is r^T M phi, with r a unit translation of the nodes in direction d, so it is the sum of
  // the entries of y in that direction. Rotations still contribute through the coupling terms of
  // M.
  for (std::int32_t k = 1; k <= nodes; ++k)
    for (int d = 1; d <= 3; ++d) {
      const std::size_t dof = PlainIndex(6 * std::int64_t{k - 1} + d);
      if (dof < y.size()) L[PlainIndex(d)] += y[dof];
    }
}

// Works in a fixed order: the periods and modal values of the active modes first, then the
// correlation, which needs the periods, and last the combined values, which need both. The sizes
// of the arrays follow from m and the node count, and r must hold the eigenvalues and shapes of
// the same run.
void Compute(Job& job, const Results& r, const EarthquakeMassData3D& masses, std::int32_t m,
             ModalResponseTables3D& t) {
  TAardbeving& quake = job.Earthquake;
  const std::int32_t nodes = std::max(job.NodeCount, 0);
  SizeTables(t, m);
  // Assigning replaces the arrays whole, so an entry that a missing-mass term added to an earlier
  // response is gone as well and has to be appended anew.
  quake.ModalDisplacements.assign(PlainIndex(m) + 1,
                                  std::vector<std::array<double, 4>>(PlainIndex(nodes) + 1));
  // A mode without an eigenvalue keeps a zero row and column here, its diagonal included, so it
  // adds nothing to a later sum over the whole matrix.
  quake.ModalCorrelation.assign(PlainIndex(m) + 1, std::vector<double>(PlainIndex(m) + 1, 0.0));
  quake.CombinedDisplacements.assign(PlainIndex(nodes) + 1, {});

  // The modes with an eigenvalue, built once for every sum.
  const std::vector<std::int32_t> active = ModesWithEigenvalue(r.DynWork, m, r.ModeShapes.size());

  for (const std::int32_t j : active) {
    // DynWork holds 1/omega^2, so T = 2 pi / omega: a value of 0.0025 gives 2 pi * 0.05 = 0.314 s.
    // The absolute value makes a negative eigenvalue give a period instead of a NaN.
    const double Tj = TwoPi * std::sqrt(std::abs(r.DynWork[PlainIndex(j - 1)]));
    t.Period[PlainIndex(j)] = Tj;
    double Q = 0.0;
    std::array<double, 4> L{};
    GeneralisedMass(job, r, masses, j, Q, L);
    // This is 1/omega^2 again, the factor from a spectral acceleration to a displacement.
    const double scale = (Tj / TwoPi) * (Tj / TwoPi);
    const auto& shape = r.ModeShapes[PlainIndex(j)];
    for (int d = 1; d <= 3; ++d) {
      // Two nodes of 2 kg and 1 kg with phi 0.5 and 1 give Q = 1.5 and L = 2, hence gamma = 1.333
      // and meff = 4 / 1.5 = 2.667 of the 3 kg. Scaling the shape changes neither meff nor gamma *
      // phi, so the shapes need no particular normalisation. A Q of zero yields zeros instead of a
      // division by zero.
      const double gamma = Q != 0.0 ? L[PlainIndex(d)] / Q : 0.0;
      const double meff = Q != 0.0 ? L[PlainIndex(d)] * L[PlainIndex(d)] / Q : 0.0;
      // The flag is true for Z, the vertical direction, which is 3 here because directions count
      // from 1.
      const double sa = DesignSpectrumEC8(quake, d == 3, Tj);
      t.Gamma[PlainIndex(j)][PlainIndex(d)] = gamma;
      t.Meff[PlainIndex(j)][PlainIndex(d)] = meff;
      t.Sa[PlainIndex(j)][PlainIndex(d)] = sa;
      t.Force[PlainIndex(j)][PlainIndex(d)] = sa * meff;
      // This running sum is the default base of the percentages; a frame mass given by the caller
      // replaces it after Compute.
      t.TotalMeff[PlainIndex(d)] += meff;
      for (std::int32_t k = 1; k <= nodes; ++k) {
        const double p = PlainIndex(k) < shape.size() && PlainIndex(d) < shape[PlainIndex(k)].size()
                             ? shape[PlainIndex(k)][PlainIndex(d)]
                             : 0.0;
        // The sign of gamma * p is kept, because the cross terms of the CQC sum depend on whether
        // two modes move a node the same way or in opposite ways.
        quake.ModalDisplacements[PlainIndex(j)][PlainIndex(k)][PlainIndex(d)] =
            scale * sa * gamma * p;
      }
    }
  }
  auto& rho = quake.ModalCorrelation;
  for (std::size_t a = 0; a < active.size(); ++a)
    for (std::size_t b = a; b < active.size(); ++b) {
      const std::int32_t i = active[a], j = active[b];
      const double c = CqcCoefficient(t.Period[PlainIndex(i)], t.Period[PlainIndex(j)]);
      rho[PlainIndex(i)][PlainIndex(j)] = c;
      rho[PlainIndex(j)][PlainIndex(i)] = c;
    }

  for (std::int32_t k = 1; k <= nodes; ++k)
    for (int d = 1; d <= 3; ++d)
      quake.CombinedDisplacements[PlainIndex(k)][PlainIndex(d - 1)] =
          RootOfSum(CqcSum(active, rho, [&](std::int32_t i) {
            return quake.ModalDisplacements[PlainIndex(i)][PlainIndex(k)][PlainIndex(d)];
          }));
  for (int d = 1; d <= 3; ++d)
    t.CombinedForce[PlainIndex(d)] = RootOfSum(
        CqcSum(active, rho, [&](std::int32_t i) { return t.Force[PlainIndex(i)][PlainIndex(d)]; }));
}

// Checks both the tables and the arrays stored in the job, so that one bad eigenvalue or mass is
// caught before anything is written to the report. The unused row 0 and column 0 are zero and
// pass.
bool AllFiniteValues(const Job& job, const ModalResponseTables3D& t) {
  auto finite = [](const auto& rows) {
    for (const auto& row : rows)
      for (double v : row)
        if (!std::isfinite(v)) return false;
    return true;
  };
  for (double v : t.Period)
    if (!std::isfinite(v)) return false;
  if (!finite(t.Gamma) || !finite(t.Meff) || !finite(t.Sa) || !finite(t.Force)) return false;
  for (int d = 1; d <= 3; ++d)
    if (!std::isfinite(t.TotalMeff[PlainIndex(d)]) ||
        !std::isfinite(t.CombinedForce[PlainIndex(d)]))
      return false;
  const TAardbeving& quake = job.Earthquake;
  for (const auto& mode : quake.ModalDisplacements)
    if (!finite(mode)) return false;
  return finite(quake.CombinedDisplacements) && finite(quake.ModalCorrelation);
}

// ---- The tables --------------------------------------------------------------

// A table value: in the scientific `form` when the report takes that form,
// else fixed.
std::string TableNumber(bool scientific, double x, int width, int decimals,
                        std::string_view form) {
  return scientific ? FormatFloat(x, form) : FormatFixed(x, width, decimals);
}

// The dots stand for modes that were computed but not listed. The further text switches to a Times
// run, so a table that goes on after the dots in Courier must pass false, as the peak reactions
// do.
void WriteDotted(OutputTextFile& out, const char* dots, bool andFurther) {
  out.WriteLine(RtfParagraph() + dots);
  if (andFurther) out.WriteLine(NewRun(TimesFont, 10, RtfColour::Black, false, false) + Text(4797));
}

void WriteTables(const Job& job, const ModalResponseTables3D& t, OutputTextFile& out,
                 bool scientific) {
  const auto fixed = [scientific](double x, int width, int decimals, std::string_view form) {
    return TableNumber(scientific, x, width, decimals, form);
  };
  const std::int32_t m = t.Modes;
  // ModeCount limits just the rows printed: with 10 wanted and 36 computed, modes 1 to 10 are
  // candidates for a row and the dots follow, while the totals further down still take in the 36.
  const std::int32_t listed = std::min(job.Earthquake.ModeCount, m);
  const bool more = m > job.Earthquake.ModeCount;
  // A mode without a period is left out but the numbering is not closed up, so a printed number
  // remains the mode's index in the arrays.
  auto listedMode = [&t](std::int32_t j) { return t.Period[PlainIndex(j)] != 0.0; };

  // Participation factors.
  out.WriteLine(NewRun(CourierFont, 12, RtfColour::Green, false, true) + "*** " + Text(4666));
  out.WriteLine(NewRun(CourierFont, 8, RtfColour::Green, true, false) + Text(4781));
  out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(4653));
  out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, false) +
                "-----------+------------------+------------------+-------------");
  for (std::int32_t j = 1; j <= listed; ++j) {
    if (!listedMode(j)) continue;
    std::string line = RtfParagraph() + FormatInt(j, 4);
    for (int d = 1; d <= 3; ++d)
      line += std::string(7, ' ') + fixed(t.Gamma[PlainIndex(j)][PlainIndex(d)], 12, 9, FloatFmtE5);
    out.WriteLine(line);
  }
  if (more) WriteDotted(out, "  ....     ............       ............       ............", true);
  out.WriteLine(RtfParagraph());

  // Effective masses.
  const bool si = job.UnitSystem.ISO_units;
  out.WriteLine(NewRun(CourierFont, 12, RtfColour::Green, false, true) + "*** " + Text(4652));
  out.WriteLine(NewRun(CourierFont, 8, RtfColour::Green, true, false) + Text(4782));
  out.WriteLine(NewRun(CourierFont, 10, RtfColour::Black, false, true) + Text(4653));
  out.WriteLine(RtfParagraph() +
                (si ? "   [-]       [kg]       [%]      [kg]       [%]      [kg]        [%]"
                    : "   [-]       [lb]       [%]      [lb]       [%]      [lb]        [%]"));
  out.WriteLine(RtfParagraph() +
                "----------+-------------------+--------------------+-------------------");
  for (std::int32_t j = 1; j <= listed; ++j) {
    if (!listedMode(j)) continue;
    std::string line =
        NewRun(CourierFont, 10, RtfColour::Black, false, false) + FormatInt(j, 4) + "     ";
    for (int d = 1; d <= 3; ++d) {
      const double meff = t.Meff[PlainIndex(j)][PlainIndex(d)];
      // The base is the caller's frame mass if one was given, and then the percentages over the
      // computed modes may add up to less than 100. A mass of 2.667 out of 3 prints 88.900 if
      // rounded to one decimal, but 88.900 is not what is shown: the unrounded quotient gives
      // 88.900 only for 2.667 exactly, and a total of zero prints 0.
      const double total = t.TotalMeff[PlainIndex(d)];
      line += fixed(meff, 12, 1, FloatFmtE5) + " " +
              FormatFixed(total != 0.0 ? 100.0 * meff / total : 0.0, 7, 3) + " ";
    }
    out.WriteLine(line);
  }
  if (more)
    WriteDotted(out, "  ....    ........... .......  ........... .......  ........... .......",
                true);

  // Peak reactions.
  const double divisor = ForceDivisor(job.UnitSystem);
  // The tables hold forces in the units of the calculation; the division happens here, at
  // printing, so the stored values remain usable for other sums.
  auto force = [divisor, &fixed](double f) { return fixed(f / divisor, 12, 1, FloatFmtE5); };
  auto acceleration = [&fixed](double a) { return fixed(a, 10, 5, FloatFmtE3); };
  const char* dashes =
      "-------------+-----------------------+-----------------------+-----------------------";
  out.WriteLine(NewRun(CourierFont, 12, RtfColour::Green, false, true));
  out.WriteLine(RtfParagraph() + "*** " + Text(4665));
  out.WriteLine(NewRun(CourierFont, 9, RtfColour::Black, false, true) + Text(4664));
  const int unitNo = si ? job.UnitSystem.UnitNo : 3;
  out.WriteLine(
      RtfParagraph() +
      (unitNo == 1   ? "  [-]            [kN]       [m/s2]       [kN]       [m/s2]       [kN]       [m/s2]"
       : unitNo == 2 ? "  [-]            [kN]       [mm/s2]      [kN]       [mm/s2]      [kN]       [mm/s2]"
       : unitNo == 4 ? "  [-]            [N]        [mm/s2]      [N]        [mm/s2]      [N]        [mm/s2]"
                     : "  [-]            [N]        [m/s2]       [N]        [m/s2]       [N]        [m/s2]"));
  out.WriteLine(RtfParagraph() + dashes);
  for (std::int32_t j = 1; j <= listed; ++j) {
    if (!listedMode(j)) continue;
    const auto& F = t.Force[PlainIndex(j)];
    const auto& Sa = t.Sa[PlainIndex(j)];
    out.WriteLine(NewRun(CourierFont, 9, RtfColour::Black, false, false) + FormatInt(j, 4) +
                  std::string(8, ' ') + force(F[1]) + " " + acceleration(Sa[1]) + " " +
                  force(F[2]) + " " + acceleration(Sa[2]) + " " + force(F[3]) + " " +
                  acceleration(Sa[3]));
  }
  if (more)
    WriteDotted(out, "  ....       ...........             ...........             ...........",
                false);
  out.WriteLine(RtfParagraph() + dashes);
  // These are plain sums of the modal forces over the m modes, unlisted ones included, as opposed
  // to the CQC values printed below them.
  std::array<double, 4> sums{};
  for (std::int32_t j = 1; j <= m; ++j)
    for (int d = 1; d <= 3; ++d) sums[PlainIndex(d)] += t.Force[PlainIndex(j)][PlainIndex(d)];
  const std::string twelve(12, ' ');
  out.WriteLine(RtfParagraph() + Text(4780) + std::string(6, ' ') + force(sums[1]) + twelve +
                force(sums[2]) + twelve + force(sums[3]));
  out.WriteLine(RtfParagraph() + Text(4783));
  const auto& C = t.CombinedForce;
  out.WriteLine(RtfParagraph() + Text(4780) + std::string(6, ' ') + force(C[1]) + twelve +
                force(C[2]) + twelve + force(C[3]));
  // The resultant is the root of the sum of squares of the three combined forces: 3, 4 and 12 give
  // 13.
  const double cx = C[1] / divisor, cy = C[2] / divisor, cz = C[3] / divisor;
  out.WriteLine(RtfParagraph() + Text(4816) +
                fixed(std::sqrt(cx * cx + cy * cy + cz * cz), 12, 1, FloatFmtE5) +
                (KiloNewtons(job.UnitSystem) ? " [kN]" : " [N]"));
  out.WriteLine(RtfParagraph());
}

// Appends the tables; false after message 9023.
bool AppendTables(const Job& job, const ModalResponseTables3D& t, UserInterface& ui,
                  const std::string& file, bool scientific) {
  return AppendReport(ui, file, [&] {
    AppendedReport report(file);
    report.Open();
    WriteTables(job, t, report.out, scientific);
    report.Flush();
    report.Close();
  });
}

}  // namespace

std::int32_t EarthquakeModeCount3D(const Job& job) {
  EigenArrays a;
  // The numbering fills a, which the mode limit and RowOf below both read, so it has to come
  // first.
  NumberFreeDofsDyn3D(job, a);
  std::int32_t modes = MaxEigenModes3D(job, a);
  if (!job.LumpedMassMatrix || !job.MassesPresent) return modes;
  // A lumped matrix with a node's rotary inertia has a mode with mass for
  // each free rotation that carries it, beyond the translations; without
  // those modes part of the translational mass would be missing from the
  // modal masses.
  const std::int32_t nodes = std::min<std::int32_t>(
      a.NodeCount, static_cast<std::int32_t>(job.NodeMasses.size()));
  for (std::int32_t k = 1; k <= nodes; ++k)
    for (int c = 1; c <= 3; ++c)
      if (job.NodeMasses[PlainIndex(k - 1)][PlainIndex(c)] > 0.0 &&
          a.RowOf(std::int64_t{a.DofsPerNode} * (k - 1) + 3 + c) >= 0)
        ++modes;
  // A frame cannot have more modes than free DOFs, whatever the count above arrives at.
  return std::min(modes, a.DofCount);
}

// Assigning empty objects drops the contents and also resets the plain members, such as the number
// of modes and the totals.
void FreeModalResponseArrays(EarthquakeMassData3D& masses, ModalResponseTables3D& tables) {
  masses = {};
  tables = {};
}

// Needs no spectrum and leaves the job unchanged, so it can be used to judge how many modes to
// combine before the response is computed. A negative m gives an empty result.
std::vector<std::array<double, 3>> EffectiveModalMasses3D(const Job& job, const Results& r,
                                                          const EarthquakeMassData3D& masses,
                                                          std::int32_t m) {
  std::vector<std::array<double, 3>> meff(PlainIndex(std::max(m, 0)));
  for (const std::int32_t j : ModesWithEigenvalue(r.DynWork, m, r.ModeShapes.size())) {
    double Q = 0.0;
    std::array<double, 4> L{};
    GeneralisedMass(job, r, masses, j, Q, L);
    for (int d = 1; d <= 3; ++d)
      meff[PlainIndex(j - 1)][PlainIndex(d - 1)] =
          Q != 0.0 ? L[PlainIndex(d)] * L[PlainIndex(d)] / Q : 0.0;
  }
  return meff;
}

bool WriteModalResponseReport3D(Job& job, ProgramState& state, UserInterface& ui,
                                EarthquakeMassData3D& masses, std::int32_t m,
                                const std::string& file, ModalResponseTables3D* tablesOut,
                                const std::array<double, 4>* frameMass,
                                const ReportChoices& choices) {
  ModalResponseTables3D t;
  // Declared after t, so it is destroyed first and still finds t alive when it empties the tables.
  ReleaseOnExit release{masses, t};
  m = std::max(m, 0);
  const std::int64_t nodes = std::max(job.NodeCount, 0);
  // The modal displacements, the correlation and the tables, counted in doubles.
  const std::int64_t entries = 4 * (std::int64_t{m} + 1) * (nodes + 1) +
                               (std::int64_t{m} + 1) * (std::int64_t{m} + 1) + 6 * (nodes + 1) +
                               17 * (std::int64_t{m} + 1);
  HaltIfOutOfMemory(TooLittleMemoryFor(entries), ui);
  try {
    Compute(job, state.results, masses, m, t);
    // Has to follow Compute, which resets and sums TotalMeff itself, and precedes the check for
    // finite values, which therefore covers the given mass too.
    if (frameMass) t.TotalMeff = *frameMass;
  } catch (const std::bad_alloc&) {
    HaltIfOutOfMemory(true, ui);
  }
  // On this way out the arrays in job.Earthquake keep the bad values and EarthquakeModesUsed is
  // not updated, so a caller must not use them after false.
  if (!AllFiniteValues(job, t)) {
    ui.WarningBeepFor(MessageKind::Error);
    ui.Show(MessageKind::Error, 0, DivisionByErrorText);
    return false;
  }
  job.Earthquake.EarthquakeModesUsed = m;
  if (job.Earthquake.ExtendedOutput && !AppendTables(job, t, ui, file, choices.Scientific))
    return false;
  // Reached only if the report succeeded or was not asked for; the copy is made before the release
  // empties t.
  if (tablesOut) *tablesOut = t;
  return true;
}

}  // namespace quorv
