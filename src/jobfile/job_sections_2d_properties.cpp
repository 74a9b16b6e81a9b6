// "&BeamProperties" of the 2D job file: section and material rows, stresses,
// the check switches, the Eurocode 3 shapes per beam, buckling data, timber
// data, the design option with its list, shear deformation, reinforcement,
// plastic hinges and tension-only beams.
//
// The file order of the values is not the model's: a property row holds
// density, E, Vi, Vj, the prismatic flag and the width (columns 3, 0, 1, 2,
// Prismatic and 10), a stress row columns 4, 5, 8, 9 and 11, and the
// reinforcement rows columns 1 to 4 (column 0 is not carried).
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "jobfile/job_sections_2d.h"
#include "jobfile/job_sections_shared.h"
#include "model/number_format.h"

namespace quorv {

namespace {

using sections2d::AtLeast;
using sections2d::NextCurrentLine;
using sections2d::NextLineIs;

// These heading and question strings serve both directions: the writer puts them in the file and
// the reader compares the held line with them. Changing one, even a misspelling or a run of
// blanks, changes what is written and what is recognised in jobs already stored.
constexpr std::string_view kPropertyHeading =
    "Density                 E-modulus               Vi (Area/HeightBegin)   Vj "
    "(MomentInertia/HeightEnd) PrismaticBeam Width";
// The heading names four columns, but WriteBeamProperties2D puts a fifth value, Wp/We, at the end
// of each row. ReadStresses takes the four named ones.
constexpr std::string_view kStressHeading =
    "ModulusAbove            ModulusUnder            MaxTension              MaxCompression";
constexpr std::string_view kEC3Heading =
    "Extra properties:  Width    Height   Thickness_Web Thickness_Flange  Radius_Root "
    "Strong_Axis";
constexpr std::string_view kBucklingHeading =
    "InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor OutOfPlaneMomentOfInertia";
constexpr std::string_view kTimberHeading =
    "Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_Fibreboards, "
    "hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft Rectangular section Hardwood "
    "TorsionMoment";
// The design list rows end with the 1/0 active flag. A description block, if there is one, comes
// before this heading, which is why the heading is also handed to the reader of the names.
constexpr std::string_view kDesignListHeading =
    "Area    Moment of inertia   ModulusAbove    ModulusUnder Moment of inertia OUT plane  Wp/WE  "
    "Active";
// The writer puts this heading out for each job, but rows follow it only when the timber check is
// on.
constexpr std::string_view kTimberInertiaHeading =
    "Moment of inertia OUT of plane   Torsion moment of inertia";
constexpr std::string_view kShearHeading = "ShapeFactor             Poisson";
constexpr std::string_view kReinforcementHeading =
    "ConcreteGrade           SteelGrade              CoverAbove              CoverUnder";
constexpr std::string_view kNenConstantsHeading =
    "Const1                  Const2                  Const3                  Const4           "
    "       Const5                  Const6                  Const7";
constexpr std::string_view kEc2ConstantsHeading =
    "Const1                  Const2                  Const3                  Const4           "
    "       Const5                  Const6";
constexpr std::string_view kPlasticHeading =
    "PlastMomNodeI           PlastMomNodeJ           PlastForceNodeI         PlastForceNodeJ    "
    "     Alpha                   Beta";

// The Eurocode 3 shape questions per beam, in file order.
constexpr std::string_view kBeamRectangularQuestion = "Is this rectangular section (Y/N)";
constexpr std::string_view kBeamIOrHQuestion = "Is this I_or_H section (Y/N)";
constexpr std::string_view kBeamRhsQuestion = "Is this Rectangular_hollow section (Y/N)";
constexpr std::string_view kBeamChsQuestion = "Is this Circular_hollow section (Y/N)";
constexpr std::string_view kBeamUQuestion = "Is this U_shaped section (Y/N)";

// A dimension line of a shape: the reals, one blank and the strong-axis flag.
std::string DimensionLine(std::initializer_list<double> values, bool strongAxis) {
  // The reals come first and the flag last because the reader takes a fixed number of reals and
  // then treats what is left of the line as the flag. For a rectangle that is width, height, one
  // blank and then the flag.
  return RealsLine(values) + " " + YesNo(strongAxis);
}

// The rest of a dimension line after its reals: the strong-axis flag.
bool ReadStrongAxisRest(JobTextReader& text) {
  // Call this only after the reals of the line have been read, since it consumes the line to its
  // end. Anything other than exactly "Y" after trimming, an empty rest included, reads as false.
  return TrimJobLine(text.ReadLine()) == "Y";
}

// Property rows are filled from several places of the section; each makes
// sure the rows exist, also when the general block was missing.
std::vector<PropertyRow>& PropertyRowsOf(Job& job) {
  // Row i belongs to the beam at position i, counted from 0, and the extra row at the end is
  // spare. Stresses, Wp/We and shear data all go into these same rows, so they must not be cleared
  // between the groups.
  AtLeast(job.BeamProps.PropertyRows, RowsOf(job.BeamCount) + 1);
  return job.BeamProps.PropertyRows;
}

// Gives the Eurocode 3 arrays one entry per beam, so that the reader and the writer can index them
// without checks. resize keeps the values already there, and new entries start as false or 0,
// which is what a beam without answered questions keeps.
void SizeBeamEC3Arrays(TStEig& props, std::size_t beams) {
  TEC3SectionTypeFlags& types = props.EC3SectionTypeFlags;
  for (std::vector<bool>* flags : {&types.RectangularSolid, &types.IOrH, &types.CircularHollow,
                                   &types.RectangularHollow, &types.UShape}) {
    flags->resize(beams);
  }
  // There is no entry for the circular hollow section: its dimension line carries a thickness and
  // no strong-axis flag.
  TEC3StrongAxisFlags& strong = props.EC3StrongAxisFlags;
  for (std::vector<bool>* flags :
       {&strong.RectangularHollow, &strong.IOrH, &strong.RectangularSolid, &strong.UShape}) {
    flags->resize(beams);
  }
  TEC3SectionDimensions& d = props.EC3SectionDimensions;
  for (std::vector<double>* values :
       {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius, &d.RHSWidth,
        &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.RectWidth, &d.RectHeight, &d.CHSThickness,
        &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.U6}) {
    values->resize(beams);
  }
}

// Used before reading and before writing the timber tables. The beam arrays are indexed from 0,
// and so are the load-duration rows, which go by base case and not by beam.
void SizeTimberArrays(Job& job, std::size_t beams, std::size_t cases) {
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  props.TimberMaterialKind.resize(beams);
  props.TimberServiceClass.resize(beams);
  // One spare row, as the writer sizes it, so that a job reads back equal.
  props.LoadDurationClass.resize(cases + 1);
  props.TimberMaterialFactor.resize(beams);
  buckling.TimberRectangularSection.resize(beams);
  buckling.TimberHardwood.resize(beams);
  buckling.TimberTorsionInertia.resize(beams);
  buckling.LateralBucklingRatio.resize(beams);
}

void SizeDesignList(TOntwerpOptie& design, std::size_t sections) {
  // Design sections are counted from 1, so entry 0 stays unused: a list of 3 sections gets 4
  // entries, of which 1 to 3 hold data. The reading and writing loops run from 1 up to and
  // including the count.
  design.DesignListNames.resize(sections + 1);
  design.DesignListProps2D.resize(sections + 1);
  design.DesignListActive.resize(sections + 1);
}

// ---- Reading: the groups of the pass ----------------------------------------------

void ReadGeneral(JobSectionReader& in, Job& job) {
  // Each part is optional. The reader holds one current line; when it matches a keyword, the
  // values after it are read and NextCurrentLine fetches the next candidate. When it does not
  // match, the line stays held for the next test. The group ends on the last table row, and
  // ReadBeamProperties2D moves on from there.
  JobTextReader& text = in.text();
  const std::size_t beams = RowsOf(job.BeamCount);
  TStEig& props = job.BeamProps;
  NextCurrentLine(in);
  if (in.CurrentIs("SelfWeightCalculation")) {
    job.SelfWeight = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("AngleGravity")) {
    job.GravityAngle = in.ReadRealLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("Description")) {
    props.Descriptions.resize(beams + 1);
    for (std::size_t i = 0; i < beams; ++i) {
      // Trimming removes the indent that the writer adds. Without it the blanks would become part
      // of the description and grow with each save.
      props.Descriptions[i] = std::string(TrimJobLine(in.ReadTableTextLine({kPropertyHeading})));
    }
    NextCurrentLine(in);
  }
  if (in.CurrentIs(kPropertyHeading)) {
    props.PropertyRows.resize(beams + 1);
    props.Prismatic.resize(beams + 1);
    for (std::size_t i = 0; i < beams; ++i) {
      PropertyRow& row = props.PropertyRows[i];
      // Within a row, ReadReal and ReadInt take one value each, and the ...Line variant for the
      // last value also finishes the line. A column added to the row has to keep that split, or
      // the next row starts in the middle of this one.
      row[PropDensity] = text.ReadReal();
      row[PropEModulus] = text.ReadReal();
      row[PropVi] = text.ReadReal();
      row[PropVj] = text.ReadReal();
      // The prismatic flags are stored from 1 while the property rows are stored from 0: the first
      // beam has its numbers in PropertyRows[0] and its flag in Prismatic[1]. The writer uses the
      // same shift. A value other than 1 counts as not prismatic.
      props.Prismatic[i + 1] = text.ReadInt() == 1;
      row[PropWidth] = in.ReadRealLine();
    }
    // The table carries no length of its own. The beam count decides how many rows are taken, and
    // this call deals with rows that go past it.
    in.RefuseRowsBeyondCount(job.BeamCount);
  }
}

void ReadStresses(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  NextCurrentLine(in);
  if (in.CurrentIs("StressCalculation")) {
    job.StressCalculation = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  // The switch before this table does not decide whether the rows are read; the heading alone
  // does. The writer puts the rows out whether the calculation is on or off.
  if (!in.CurrentIs(kStressHeading)) return;
  std::vector<PropertyRow>& rows = PropertyRowsOf(job);
  // The fifth value of the row repeats Wp/We, which is read from its own lines.
  for (std::size_t i = 0, beams = RowsOf(job.BeamCount); i < beams; ++i) {
    rows[i][PropModulusAbove] = text.ReadReal();
    rows[i][PropModulusUnder] = text.ReadReal();
    rows[i][PropMaxTension] = text.ReadReal();
    // Ending the line here is what passes over the fifth value. Reading it with ReadReal instead
    // would leave that value to be taken as the first column of the next beam.
    rows[i][PropMaxCompression] = in.ReadRealLine();
  }
  in.RefuseRowsBeyondCount(job.BeamCount);
}

// The five shape questions of one beam. A question that does not match ends
// the beam's questions; the U question is the last line the beam reads.
void ReadBeamShapes(JobSectionReader& in, TStEig& props, std::size_t i) {
  JobTextReader& text = in.text();
  TEC3SectionTypeFlags& types = props.EC3SectionTypeFlags;
  TEC3StrongAxisFlags& strong = props.EC3StrongAxisFlags;
  TEC3SectionDimensions& d = props.EC3SectionDimensions;

  // The arrays must already have one entry per beam, which ReadEC3Block sees to. An early return
  // leaves the remaining shapes of this beam as they were in the job.
  if (!NextLineIs(in, kBeamRectangularQuestion)) return;
  types.RectangularSolid[i] = in.ReadYesNoLine();
  // A "Y" does not end the questions here, unlike in ReadDesignSectionShape: the other questions
  // are still asked, so a beam can have more than one shape flag set. Dimensions follow a question
  // only when its answer is "Y".
  if (types.RectangularSolid[i]) {
    d.RectWidth[i] = text.ReadReal();
    d.RectHeight[i] = text.ReadReal();
    strong.RectangularSolid[i] = ReadStrongAxisRest(text);
  }
  if (!NextLineIs(in, kBeamIOrHQuestion)) return;
  types.IOrH[i] = in.ReadYesNoLine();
  if (types.IOrH[i]) {
    d.IWidth[i] = text.ReadReal();
    d.IHeight[i] = text.ReadReal();
    d.IWebThickness[i] = text.ReadReal();
    d.IFlangeThickness[i] = text.ReadReal();
    d.IRootRadius[i] = text.ReadReal();
    strong.IOrH[i] = ReadStrongAxisRest(text);
  }
  if (!NextLineIs(in, kBeamRhsQuestion)) return;
  types.RectangularHollow[i] = in.ReadYesNoLine();
  if (types.RectangularHollow[i]) {
    d.RHSWidth[i] = text.ReadReal();
    d.RHSHeight[i] = text.ReadReal();
    d.RHSThickness[i] = text.ReadReal();
    d.RHSRadius[i] = text.ReadReal();
    strong.RectangularHollow[i] = ReadStrongAxisRest(text);
  }
  if (!NextLineIs(in, kBeamChsQuestion)) return;
  types.CircularHollow[i] = in.ReadYesNoLine();
  // One value and no strong-axis flag, so the real itself ends the line.
  if (types.CircularHollow[i]) d.CHSThickness[i] = in.ReadRealLine();
  if (!NextLineIs(in, kBeamUQuestion)) return;
  types.UShape[i] = in.ReadYesNoLine();
  if (types.UShape[i]) {
    // A beam's U section has six dimensions, whereas a U section in the design list has five. The
    // two readers cannot share this loop.
    for (std::vector<double>* value : {&d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.U6}) {
      (*value)[i] = text.ReadReal();
    }
    strong.UShape[i] = ReadStrongAxisRest(text);
  }
}

void ReadEC3Block(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TStEig& props = job.BeamProps;
  const std::size_t beams = RowsOf(job.BeamCount);
  // The caller has already fetched the line to test, so this block starts without moving on. If
  // the factors are missing, the job keeps the values it had.
  if (in.CurrentIs("Partial material factors according Eurocode 3")) {
    props.GammaM0 = text.ReadReal();
    props.GammaM1 = text.ReadReal();
    props.GammaM2 = in.ReadRealLine();
    NextCurrentLine(in);
  }
  // Done even when the shape table turns out to be missing, so that the arrays match the beam
  // count wherever the Eurocode 3 data is switched on.
  SizeBeamEC3Arrays(props, beams);
  if (in.CurrentIs(kEC3Heading)) {
    for (std::size_t i = 0; i < beams; ++i) ReadBeamShapes(in, props, i);
    NextCurrentLine(in);
  }
}

void ReadBuckling(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TKnikEnKip2D& buckling = job.Buckling2D;
  const std::size_t beams = RowsOf(job.BeamCount);
  // This runs in each pass, without a keyword of its own, on whatever line is held. If none of the
  // parts below matches, nothing is consumed and the line is still there for the groups after it.
  if (in.CurrentIs("BucklingCheck Eurocode3")) {
    job.BucklingCheckEC3 = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("BucklingCheck Eurocode5")) {
    job.BucklingCheckEC5 = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  // Older files hold one flag for all beams.
  if (in.CurrentIs("InPlaneCalculationBucklingLength")) {
    // The single answer is copied to each beam, so "Y" in a job of 4 beams gives four true
    // entries. The writer uses the per-beam form below, so such a file comes out in that form when
    // it is saved again.
    buckling.BucklingRatioByProgram.assign(beams, in.ReadYesNoLine());
    NextCurrentLine(in);
  }
  if (in.CurrentIs("InPlaneCalculationBucklingLengthPerBeam")) {
    buckling.BucklingRatioByProgram.resize(beams);
    for (std::size_t i = 0; i < beams; ++i) {
      buckling.BucklingRatioByProgram[i] = in.ReadYesNoLine();
    }
    NextCurrentLine(in);
  }
  if (in.CurrentIs("OutPlaneCalculationBuckling")) {
    buckling.BucklingOutOfPlane = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("InteractionFactorMethod")) {
    buckling.InteractionFactorMethod = in.ReadIntLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs(kBucklingHeading)) {
    // The three arrays are sized only when the table is there; WriteBeamProperties2D sizes them
    // again for jobs that never had one.
    buckling.BucklingRatioIn.resize(beams);
    buckling.BucklingRatioOut.resize(beams);
    buckling.InertiaOutOfPlane.resize(beams);
    for (std::size_t i = 0; i < beams; ++i) {
      buckling.BucklingRatioIn[i] = text.ReadReal();
      buckling.BucklingRatioOut[i] = text.ReadReal();
      buckling.InertiaOutOfPlane[i] = in.ReadRealLine();
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
    NextCurrentLine(in);
  }
}

// The 1/0 flags of a row, each true when it is 1.
template <std::size_t N>
void ReadOneZeroFlags(JobTextReader& text, std::array<bool, N>& flags) {
  // The length of the array fixes how many numbers are taken from the row. Changing an array's
  // size in the model therefore changes the file row, and a stored row would then be read with its
  // later columns shifted.
  for (bool& flag : flags) flag = text.ReadInt() == 1;
}

void ReadTimberBlock(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  const std::size_t beams = RowsOf(job.BeamCount);
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  // Sizing comes before the keyword tests, so a timber job without these tables still has entries
  // for each beam and case.
  SizeTimberArrays(job, beams, cases);
  if (in.CurrentIs("Kind of timber material")) {
    if (NextLineIs(in, kTimberHeading)) {
      for (std::size_t i = 0; i < beams; ++i) {
        // The number is read to get past it and is not used. Rows are assigned by position: the
        // third row fills the third beam whatever number it carries.
        text.ReadInt();  // the beam number
        ReadOneZeroFlags(text, props.TimberMaterialKind[i]);
        buckling.TimberRectangularSection[i] = text.ReadInt() == 1;
        buckling.TimberHardwood[i] = text.ReadInt() == 1;
        props.TimberMaterialFactor[i] = text.ReadReal();
        buckling.TimberTorsionInertia[i] = text.ReadReal();
        // The row ends with three reals after the 1/0 columns: material factor, torsion inertia
        // and lateral buckling ratio. WriteTimberBlock appends them in the same order.
        buckling.LateralBucklingRatio[i] = in.ReadRealLine();
      }
    }
    NextCurrentLine(in);
  }
  if (in.CurrentIs("Service classes")) {
    if (NextLineIs(in, kServiceClassHeading)) {
      for (std::size_t i = 0; i < beams; ++i) {
        text.ReadInt();  // the beam number
        ReadOneZeroFlags(text, props.TimberServiceClass[i]);
        // ReadInt stops after its number, so the end of the row has to be skipped before the next
        // beam number is read.
        text.SkipLine();
      }
    }
    NextCurrentLine(in);
  }
  // Stored files rely on this: a line held here that is not the load-duration
  // keyword is dropped.
  if (in.CurrentIs("Load-duration classes")) {
    if (NextLineIs(in, kLoadDurationHeading)) {
      // Only the real cases have a row in the file. The spare entry at the end of
      // LoadDurationClass is not touched here.
      for (std::size_t c = 0; c < cases; ++c) {
        text.ReadInt();  // the case number
        ReadOneZeroFlags(text, props.LoadDurationClass[c]);
        text.SkipLine();
      }
    }
  }
  NextCurrentLine(in);
}

void ReadDesignOption(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TOntwerpOptie& design = job.DesignOption;
  // The caller has matched the group keyword and this moves past it. Each switch is optional and
  // keeps the job's value when its line is missing.
  NextCurrentLine(in);
  if (in.CurrentIs("Switched ON")) {
    design.SwitchedOn = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("Recalculation quorvel")) {
    design.Recalculation = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("Smaller beams too")) {
    design.SmallerBeamsToo = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (in.CurrentIs("NumberOfDesignSections")) {
    design.DesignListCount = in.ReadCount();
    // ReadCount leaves the rest of its line unread, and the next keyword has to be looked for on a
    // new line.
    text.SkipLine();
    const std::size_t sections = RowsOf(design.DesignListCount);
    // The count comes from the file, so it is put to CheckTableMemory before any list is sized by
    // it. The cast comes before the multiplication, which is then done in 64 bits: 1000 sections
    // ask for 16000.
    CheckTableMemory(static_cast<std::int64_t>(sections) * 16);
    SizeDesignList(design, sections);
    NextCurrentLine(in);
  }
  // Taken again from the job and not from the block above, so that a file without the count line
  // uses the count the job already has.
  const std::size_t sections = RowsOf(design.DesignListCount);
  if (in.CurrentIs("Description")) {
    AtLeast(design.DesignListNames, sections + 1);
    // The names keep their blanks: they are matched against the section tables.
    for (std::size_t s = 1; s <= sections; ++s) {
      // Names start at entry 1, to line up with the properties and the active flags of the same
      // section.
      design.DesignListNames[s] = in.ReadTableTextLine({kDesignListHeading});
    }
    NextCurrentLine(in);
  }
  if (in.CurrentIs(kDesignListHeading)) {
    // Sized again because the table can follow directly on a count that was already in the job, in
    // which case the sizing above did not run.
    SizeDesignList(design, sections);
    for (std::size_t s = 1; s <= sections; ++s) {
      TDesignListProps2D& p = design.DesignListProps2D[s];
      p.Area = text.ReadReal();
      p.Inertia = text.ReadReal();
      p.ModulusAbove = text.ReadReal();
      p.ModulusUnder = text.ReadReal();
      // Wp/We is the fifth value and the out-of-plane inertia the sixth, the same order as in
      // WriteDesignOption. The two must be changed together.
      p.WpWe = text.ReadReal();
      p.InertiaOutOfPlane = text.ReadReal();
      design.DesignListActive[s] = in.ReadOneZeroLine();
    }
    in.RefuseRowsBeyondCount(design.DesignListCount);
  }
}

void ReadDesignTimberInertia(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  // The heading can stand alone. Rows follow it only with the timber check on, so with the check
  // off nothing is read and the reader just moves past the heading.
  if (job.TimberCheckEC5) {
    const std::size_t sections = RowsOf(job.DesignOption.DesignListCount);
    auto& inertia = job.Buckling2D.DesignListTimberInertia;
    // These two lists count sections from 0, unlike the rest of the design list. Section 1 of the
    // list has its inertia values at index 0 here.
    inertia[0].resize(sections);
    inertia[1].resize(sections);
    // File order: out of plane, then torsion.
    for (std::size_t s = 0; s < sections; ++s) {
      inertia[1][s] = text.ReadReal();
      inertia[0][s] = in.ReadRealLine();
    }
  }
  NextCurrentLine(in);
}

// The shape chain of design section s (by list number): the shapes are
// asked in a fixed order up to the first that holds.
void ReadDesignSectionShape(JobSectionReader& in, TDesignListEC3Data& e, std::size_t s) {
  JobTextReader& text = in.text();
  auto sizeFor = [&](std::initializer_list<std::vector<double>*> values,
                     std::vector<bool>& strongAxis) {
    for (std::vector<double>* value : values) AtLeast(*value, s + 1);
    AtLeast(strongAxis, s + 1);
  };
  if (!NextLineIs(in, kListIOrHQuestion)) return;
  e.IOrH[s] = in.ReadYesNoLine();
  if (e.IOrH[s]) {
    sizeFor({&e.IWidth, &e.IHeight, &e.IWebThickness, &e.IFlangeThickness, &e.IRootRadius},
            e.StrongIOrH);
    e.IWidth[s] = text.ReadReal();
    e.IHeight[s] = text.ReadReal();
    e.IWebThickness[s] = text.ReadReal();
    e.IFlangeThickness[s] = text.ReadReal();
    e.IRootRadius[s] = text.ReadReal();
    e.StrongIOrH[s] = ReadStrongAxisRest(text);
    // The first "Y" ends the section, because the writer leaves out the questions after it. Asking
    // on would take lines that belong to the next section.
    return;
  }
  if (!NextLineIs(in, kListRhsQuestion)) return;
  e.RectangularHollow[s] = in.ReadYesNoLine();
  if (e.RectangularHollow[s]) {
    sizeFor({&e.RHSWidth, &e.RHSHeight, &e.RHSThickness, &e.RHSRadius}, e.StrongRectangularHollow);
    e.RHSWidth[s] = text.ReadReal();
    e.RHSHeight[s] = text.ReadReal();
    e.RHSThickness[s] = text.ReadReal();
    e.RHSRadius[s] = text.ReadReal();
    e.StrongRectangularHollow[s] = ReadStrongAxisRest(text);
    return;
  }
  if (!NextLineIs(in, kListRectangularQuestion)) return;
  e.RectangularSolid[s] = in.ReadYesNoLine();
  if (e.RectangularSolid[s]) {
    sizeFor({&e.RectWidth, &e.RectHeight}, e.StrongRectangularSolid);
    e.RectWidth[s] = text.ReadReal();
    e.RectHeight[s] = text.ReadReal();
    e.StrongRectangularSolid[s] = ReadStrongAxisRest(text);
    return;
  }
  if (!NextLineIs(in, kListChsQuestion)) return;
  e.CircularHollow[s] = in.ReadYesNoLine();
  if (e.CircularHollow[s]) {
    AtLeast(e.CHSThickness, s + 1);
    e.CHSThickness[s] = in.ReadRealLine();
    return;
  }
  if (!NextLineIs(in, kListUQuestion)) return;
  e.UShape[s] = in.ReadYesNoLine();
  if (e.UShape[s]) {
    // Five dimensions, as WriteDesignSectionShape writes them. Reading a sixth would run into the
    // strong-axis flag.
    sizeFor({&e.U1, &e.U2, &e.U3, &e.U4, &e.U5}, e.StrongUShape);
    for (std::vector<double>* value : {&e.U1, &e.U2, &e.U3, &e.U4, &e.U5}) {
      (*value)[s] = text.ReadReal();
    }
    e.StrongUShape[s] = ReadStrongAxisRest(text);
  }
}

void ReadDesignShapes(JobSectionReader& in, Job& job) {
  const std::size_t sections = RowsOf(job.DesignOption.DesignListCount);
  TDesignListEC3Data& e = job.DesignOption.DesignListEC3Data;
  // The shape flags are sized up front because each question assigns its flag by index before any
  // dimension is read. The strong-axis flags are left to ReadDesignSectionShape.
  for (std::vector<bool>* flags :
       {&e.RectangularSolid, &e.IOrH, &e.RectangularHollow, &e.CircularHollow, &e.UShape}) {
    flags->resize(sections + 1);
  }
  if (NextLineIs(in, kDesignShapeHeading)) {
    for (std::size_t s = 1; s <= sections; ++s) ReadDesignSectionShape(in, e, s);
  }
  NextCurrentLine(in);
}

// The reinforcement group after its keyword. The constants of the concrete
// design are either the Dutch code's seven or the Eurocode's six; a line
// that does not match skips the rest of the group.
void ReadReinforcement(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  TStEig& props = job.BeamProps;
  const std::size_t beams = RowsOf(job.BeamCount);
  NextCurrentLine(in);
  if (in.CurrentIs("ReinforcementCalculation")) job.ReinforcementCalc = in.ReadYesNoLine();
  NextCurrentLine(in);
  if (in.CurrentIs("Shifted Momentlines")) {
    job.ShiftedMomentLines = in.ReadYesNoLine();
    // Without the calculation the group ends with this answer, and the caller then fetches the
    // next keyword. Moving on here as well would make the caller's own step skip that keyword.
    // With the calculation on, the held line must become the reinforcement heading tested below.
    if (job.ReinforcementCalc) NextCurrentLine(in);
  }
  if (!job.ReinforcementCalc || !in.CurrentIs(kReinforcementHeading)) return;

  props.ReinforcementRows.resize(beams + 1);
  props.ConcreteBeam.resize(beams + 1);
  for (std::size_t i = 0; i < beams; ++i) {
    ReinforcementRow& row = props.ReinforcementRows[i];
    // Entry 0 of the row stays at its default. The four columns of the file go to entries 1 to 4,
    // in the order of the heading.
    row[1] = text.ReadReal();
    row[2] = text.ReadReal();
    row[3] = text.ReadReal();
    row[4] = in.ReadRealLine();
    // A beam counts as concrete when its concrete grade is not zero: a row starting with 0 gives
    // false, one starting with 25 gives true. The flags are counted from 0 here, like the rows.
    props.ConcreteBeam[i] = row[1] != 0.0;
  }
  in.RefuseRowsBeyondCount(job.BeamCount);
  NextCurrentLine(in);
  // Set before the rest is looked at, so a job whose group stops after the rows, or which lacks
  // the "AccordingToEuroCode" line, ends up on the Eurocode.
  job.ConcreteByEurocode = true;
  if (!in.CurrentIs("MaterialFactors Reinforced Concrete")) return;
  NextCurrentLine(in);
  if (in.CurrentIs("AccordingToEuroCode")) {
    job.ConcreteByEurocode = in.ReadYesNoLine();
    NextCurrentLine(in);
  }
  if (!job.ConcreteByEurocode) {
    if (!in.CurrentIs("AccordingToDutchCode")) return;
    // This answer is stored, but it does not decide whether the constants are read: the seven
    // values are expected after either answer.
    job.NenConcreteDefaultsInForce = in.ReadYesNoLine();
    if (!NextLineIs(in, "MaterialFactors")) return;
    if (!NextLineIs(in, kNenConstantsHeading)) return;
    // Six values are read within the line and the seventh ends it. The Eurocode branch does the
    // same with five and one.
    for (std::size_t k = 0; k < 6; ++k) job.NenConcreteConstants[k] = text.ReadReal();
    job.NenConcreteConstants[6] = in.ReadRealLine();
  } else {
    if (!in.CurrentIs("MaterialFactors Eurocode")) return;
    if (!NextLineIs(in, kEc2ConstantsHeading)) return;
    for (std::size_t k = 0; k < 5; ++k) job.Ec2ConcreteConstants[k] = text.ReadReal();
    job.Ec2ConcreteConstants[5] = in.ReadRealLine();
  }
  // Both branches meet here, so the angles are reached only if the constants of the chosen code
  // were found.
  if (!NextLineIs(in, "Angles shear reinforcement")) return;
  text.ReadLine();  // the heading, not compared
  job.ShearReinforcementAngle = text.ReadReal();
  job.CompressionDiagonalAngle = in.ReadRealLine();
}

void ReadPlasticHinges(JobSectionReader& in, Job& job) {
  JobTextReader& text = in.text();
  // The three switches must follow one another in this order. The first line that differs ends the
  // group, and whatever was not reached keeps the job's value.
  if (!NextLineIs(in, "PlasticConnectionsOnly")) return;
  job.PlasticConnectionsOnly = in.ReadYesNoLine();
  if (!NextLineIs(in, "NormalForceDependent")) return;
  job.NormalForceDependent = in.ReadYesNoLine();
  if (!NextLineIs(in, "PlasticHingesCalculation")) return;
  job.PlasticHinges = in.ReadYesNoLine();
  if (!job.PlasticHinges || !NextLineIs(in, kPlasticHeading)) return;
  const std::size_t beams = RowsOf(job.BeamCount);
  // The loop below walks this vector, so its size is also the number of rows taken from the file.
  // It has to be exactly the beam count, without the spare entry other beam tables have.
  job.BeamProps.PlasticData.resize(beams);
  for (TPlasticData& p : job.BeamProps.PlasticData) {
    p.PlastMomNodeI = text.ReadReal();
    p.PlastMomNodeJ = text.ReadReal();
    p.PlastForceNodeI = text.ReadReal();
    p.PlastForceNodeJ = text.ReadReal();
    p.Alpha = text.ReadReal();
    p.Beta = in.ReadRealLine();
  }
  in.RefuseRowsBeyondCount(job.BeamCount);
}

// ---- Writing -------------------------------------------------------------------------

void WriteEC3Block(JobTextWriter& out, Job& job) {
  TStEig& props = job.BeamProps;
  const std::size_t beams = RowsOf(job.BeamCount);
  // The job may never have had Eurocode 3 data, or its beam count may have changed since. Sizing
  // first makes the indexing below valid, and beams without data are written with "no" answers. It
  // is also why the job is passed non-const.
  SizeBeamEC3Arrays(props, beams);
  const TEC3SectionTypeFlags& types = props.EC3SectionTypeFlags;
  const TEC3StrongAxisFlags& strong = props.EC3StrongAxisFlags;
  const TEC3SectionDimensions& d = props.EC3SectionDimensions;
  out.Line("  Partial material factors according Eurocode 3");
  out.Line(RealsLine({props.GammaM0, props.GammaM1, props.GammaM2}));
  out.Line(kEC3Heading);
  // Mirrors ReadBeamShapes line for line: five questions for each beam, with a dimension line
  // directly after each positive answer. A shape added or moved here needs the same change there.
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(Indented(2, kBeamRectangularQuestion));
    out.Line(FlagLine(4, types.RectangularSolid[i]));
    if (types.RectangularSolid[i]) {
      out.Line(DimensionLine({d.RectWidth[i], d.RectHeight[i]}, strong.RectangularSolid[i]));
    }
    out.Line(Indented(2, kBeamIOrHQuestion));
    out.Line(FlagLine(4, types.IOrH[i]));
    if (types.IOrH[i]) {
      out.Line(DimensionLine(
          {d.IWidth[i], d.IHeight[i], d.IWebThickness[i], d.IFlangeThickness[i], d.IRootRadius[i]},
          strong.IOrH[i]));
    }
    out.Line(Indented(2, kBeamRhsQuestion));
    out.Line(FlagLine(4, types.RectangularHollow[i]));
    if (types.RectangularHollow[i]) {
      out.Line(DimensionLine({d.RHSWidth[i], d.RHSHeight[i], d.RHSThickness[i], d.RHSRadius[i]},
                             strong.RectangularHollow[i]));
    }
    out.Line(Indented(2, kBeamChsQuestion));
    out.Line(FlagLine(4, types.CircularHollow[i]));
    // Written as a bare real, because the reader expects no strong-axis flag after the thickness.
    if (types.CircularHollow[i]) out.Line(FormatReal(d.CHSThickness[i]));
    out.Line(Indented(2, kBeamUQuestion));
    out.Line(FlagLine(4, types.UShape[i]));
    if (types.UShape[i]) {
      out.Line(
          DimensionLine({d.U1[i], d.U2[i], d.U3[i], d.U4[i], d.U5[i], d.U6[i]}, strong.UShape[i]));
    }
  }
}

// Ints of a timber row, each followed by one blank.
template <std::size_t N>
void AppendOneZeroFlags(std::string& row, const std::array<bool, N>& flags) {
  // The blank after each digit lets the next column be appended directly: true, false, true
  // becomes "1 0 1 ".
  for (const bool flag : flags) row += flag ? "1 " : "0 ";
}

void WriteTimberBlock(JobTextWriter& out, Job& job) {
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  const std::size_t beams = RowsOf(job.BeamCount);
  const std::size_t cases = RowsOf(job.BaseCaseCount);
  // Keeps the rows below valid for a job in which the timber check was switched on without any
  // timber data being read.
  SizeTimberArrays(job, beams, cases);
  out.Line("   Kind of timber material");
  out.Line(Indented(3, kTimberHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    // The number in the file counts from 1 while the arrays count from 0, so the entry at index 0
    // is written as beam 1.
    std::string row = "    " + FormatInt(static_cast<long long>(i + 1)) + " ";
    AppendOneZeroFlags(row, props.TimberMaterialKind[i]);
    row += buckling.TimberRectangularSection[i] ? "1 " : "0 ";
    row += buckling.TimberHardwood[i] ? "1 " : "0 ";
    row += RealsLine({props.TimberMaterialFactor[i], buckling.TimberTorsionInertia[i],
                      buckling.LateralBucklingRatio[i]});
    out.Line(row);
  }
  out.Line(" Service classes");
  out.Line(Indented(3, kServiceClassHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    std::string row = "    " + FormatInt(static_cast<long long>(i + 1)) + " ";
    AppendOneZeroFlags(row, props.TimberServiceClass[i]);
    out.Line(row);
  }
  out.Line("   Load-duration classes");
  out.Line(Indented(3, kLoadDurationHeading));
  // The rows stop at the base case count, which leaves out the spare entry of the array.
  for (std::size_t c = 0; c < cases; ++c) {
    std::string row = "    " + FormatInt(static_cast<long long>(c + 1)) + " ";
    AppendOneZeroFlags(row, props.LoadDurationClass[c]);
    out.Line(row);
  }
}

void WriteDesignSectionShape(JobTextWriter& out, const TDesignListEC3Data& e, std::size_t s) {
  out.Line(Indented(2, kListIOrHQuestion));
  out.Line(FlagLine(3, e.IOrH[s]));
  if (e.IOrH[s]) {
    out.Line(DimensionLine(
        {e.IWidth[s], e.IHeight[s], e.IWebThickness[s], e.IFlangeThickness[s], e.IRootRadius[s]},
        e.StrongIOrH[s]));
    return;
  }
  out.Line(Indented(2, kListRhsQuestion));
  out.Line(FlagLine(3, e.RectangularHollow[s]));
  if (e.RectangularHollow[s]) {
    out.Line(DimensionLine({e.RHSWidth[s], e.RHSHeight[s], e.RHSThickness[s], e.RHSRadius[s]},
                           e.StrongRectangularHollow[s]));
    return;
  }
  out.Line(Indented(2, kListRectangularQuestion));
  out.Line(FlagLine(3, e.RectangularSolid[s]));
  if (e.RectangularSolid[s]) {
    out.Line(DimensionLine({e.RectWidth[s], e.RectHeight[s]}, e.StrongRectangularSolid[s]));
    return;
  }
  out.Line(Indented(2, kListChsQuestion));
  out.Line(FlagLine(0, e.CircularHollow[s]));
  if (e.CircularHollow[s]) {
    out.Line(FormatReal(e.CHSThickness[s]));
    return;
  }
  out.Line(Indented(2, kListUQuestion));
  out.Line(FlagLine(3, e.UShape[s]));
  if (e.UShape[s]) {
    out.Line(DimensionLine({e.U1[s], e.U2[s], e.U3[s], e.U4[s], e.U5[s]}, e.StrongUShape[s]));
  }
}

void WriteDesignOption(JobTextWriter& out, Job& job) {
  TOntwerpOptie& design = job.DesignOption;
  const std::size_t sections = RowsOf(design.DesignListCount);
  // From here to the timber lists each array is brought to the length of the list. Reading leaves
  // dimension arrays only as long as the last section that used them, while the code below passes
  // them to a function that indexes by section.
  SizeDesignList(design, sections);
  TDesignListEC3Data& e = design.DesignListEC3Data;
  for (std::vector<bool>* flags :
       {&e.RectangularSolid, &e.IOrH, &e.RectangularHollow, &e.CircularHollow, &e.UShape,
        &e.StrongRectangularHollow, &e.StrongIOrH, &e.StrongRectangularSolid, &e.StrongUShape}) {
    flags->resize(sections + 1);
  }
  for (std::vector<double>* values :
       {&e.IWidth, &e.IHeight, &e.IWebThickness, &e.IFlangeThickness, &e.IRootRadius, &e.RHSWidth,
        &e.RHSHeight, &e.RHSThickness, &e.RHSRadius, &e.RectWidth, &e.RectHeight, &e.U1, &e.U2,
        &e.U3, &e.U4, &e.U5, &e.CHSThickness}) {
    values->resize(sections + 1);
  }
  auto& timberInertia = job.Buckling2D.DesignListTimberInertia;
  // No extra entry here, since these two lists are counted from 0.
  timberInertia[0].resize(sections);
  timberInertia[1].resize(sections);

  WriteDesignOptionHead(out, design);
  out.Line(kDesignListHeading);
  for (std::size_t s = 1; s <= sections; ++s) {
    const TDesignListProps2D& p = design.DesignListProps2D[s];
    out.Line("   " +
             RealsLine(
                 {p.Area, p.Inertia, p.ModulusAbove, p.ModulusUnder, p.WpWe, p.InertiaOutOfPlane}) +
             (design.DesignListActive[s] ? " 1" : " 0"));
  }
  out.Line(kTimberInertiaHeading);
  // The reader uses the same condition for these rows, and the switch comes earlier in the file
  // than this table. If only one side changed its condition, the rows would be taken for keywords
  // or the lines after them for rows.
  if (job.TimberCheckEC5) {
    for (std::size_t s = 0; s < sections; ++s) {
      // Index 1 is the out-of-plane inertia and index 0 the torsion inertia. The file wants the
      // out-of-plane value first, so the indexes run backwards.
      out.Line("   " + RealsLine({timberInertia[1][s], timberInertia[0][s]}));
    }
  }
  out.Line("  Additional geometrical data");
  out.Line(Indented(2, kDesignShapeHeading));
  for (std::size_t s = 1; s <= sections; ++s) WriteDesignSectionShape(out, e, s);
}

void WriteReinforcement(JobTextWriter& out, Job& job) {
  TStEig& props = job.BeamProps;
  const std::size_t beams = RowsOf(job.BeamCount);
  out.Line("  ReinforcementConcrete");
  out.Line("   ReinforcementCalculation");
  out.Line(FlagLine(4, job.ReinforcementCalc));
  out.Line("   Shifted Momentlines");
  out.Line(FlagLine(4, job.ShiftedMomentLines));
  // With the calculation off, the group ends after the moment line answer, which is where
  // ReadReinforcement stops too. Grades and constants still in the job are then not written.
  if (!job.ReinforcementCalc) return;
  props.ReinforcementRows.resize(beams + 1);
  out.Line(Indented(3, kReinforcementHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    const ReinforcementRow& row = props.ReinforcementRows[i];
    out.Line("   " + RealsLine({row[1], row[2], row[3], row[4]}));
  }
  out.Line("   MaterialFactors Reinforced Concrete");
  out.Line("   AccordingToEuroCode");
  out.Line(FlagLine(4, job.ConcreteByEurocode));
  // Only the constants of the code in force are written, seven for the Dutch code or six for the
  // Eurocode. The other set does not survive saving and reading back.
  if (!job.ConcreteByEurocode) {
    const auto& c = job.NenConcreteConstants;
    out.Line("   AccordingToDutchCode");
    out.Line(FlagLine(4, job.NenConcreteDefaultsInForce));
    out.Line("   MaterialFactors");
    out.Line(Indented(4, kNenConstantsHeading));
    out.Line("    " + RealsLine({c[0], c[1], c[2], c[3], c[4], c[5], c[6]}));
  } else {
    const auto& c = job.Ec2ConcreteConstants;
    out.Line("   MaterialFactors Eurocode");
    out.Line(Indented(4, kEc2ConstantsHeading));
    out.Line("    " + RealsLine({c[0], c[1], c[2], c[3], c[4], c[5]}));
  }
  out.Line("   Angles shear reinforcement");
  out.Line(Indented(4, kAnglesHeading));
  out.Line("    " + RealsLine({job.ShearReinforcementAngle, job.CompressionDiagonalAngle}));
}

void WritePlasticHinges(JobTextWriter& out, Job& job) {
  out.Line("  PlasticHinges");
  out.Line("   PlasticConnectionsOnly");
  out.Line(FlagLine(4, job.PlasticConnectionsOnly));
  out.Line("   NormalForceDependent");
  out.Line(FlagLine(4, job.NormalForceDependent));
  out.Line("   PlasticHingesCalculation");
  out.Line(FlagLine(4, job.PlasticHinges));
  // The table belongs to the calculation, and ReadPlasticHinges looks for its heading only after a
  // "Y".
  if (!job.PlasticHinges) return;
  out.Line(Indented(3, kPlasticHeading));
  // Relies on WriteBeamProperties2D having sized the vector to the beam count. Another length
  // would give more or fewer rows than the reader takes.
  for (const TPlasticData& p : job.BeamProps.PlasticData) {
    out.Line("   " + RealsLine({p.PlastMomNodeI, p.PlastMomNodeJ, p.PlastForceNodeI,
                                p.PlastForceNodeJ, p.Alpha, p.Beta}));
  }
}

}  // namespace

// ---- &BeamProperties ------------------------------------------------------------------

void ReadBeamProperties2D(JobSectionReader& in, Job& job, ProgramState&) {
  // The tests follow the order in which WriteBeamProperties2D puts out the groups, so one pass can
  // take the groups one after another. A line that a test does not recognise stays held for the
  // tests after it. The beam count is taken anew in each pass.
  in.RepeatPasses([&] {
    const std::size_t beams = RowsOf(job.BeamCount);
    TStEig& props = job.BeamProps;
    if (in.CurrentIs("General")) {
      ReadGeneral(in, job);
      NextCurrentLine(in);
    }
    if (in.CurrentIs("Stresses")) {
      ReadStresses(in, job);
      NextCurrentLine(in);
    }
    if (in.CurrentIs("Wp/We")) {
      std::vector<PropertyRow>& rows = PropertyRowsOf(job);
      // One value per line, in beam order. This is the place Wp/We is really read from, since the
      // copy in the stress rows is passed over.
      for (std::size_t i = 0; i < beams; ++i) rows[i][PropWpWe] = in.ReadRealLine();
      in.RefuseRowsBeyondCount(job.BeamCount);
      NextCurrentLine(in);
    }
    if (in.CurrentIs("ElasticStressCheck")) {
      job.ElasticStressCheck = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    if (in.CurrentIs("ElasticBucklingCheck")) {
      job.ElasticBucklingCheck = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    if (in.CurrentIs("Lateral_torsional_buckling")) {
      props.TorsionalBucklingIncluded = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    if (in.CurrentIs("Extra data Eurocode 3")) {
      props.EC3DataValid = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    // The spelling of this keyword is part of the file format and appears the same way in the
    // writer. Correcting it on one side would leave the timber switch unread.
    if (in.CurrentIs("StressCheckEurode 5 (timber)")) {
      // Read after the elastic stress switch, so it has the last word: a file with "N" for that
      // switch and "Y" here ends with both checks on.
      job.TimberCheckEC5 = in.ReadYesNoLine();
      // The timber check includes the elastic stress check.
      if (job.TimberCheckEC5) job.ElasticStressCheck = true;
      NextCurrentLine(in);
    }
    // The flag and not the held line decides whether the block is tried; its parts then check
    // their own headings. The flag has to be read before this point, which is why the writer puts
    // the switch ahead of the data.
    if (props.EC3DataValid) ReadEC3Block(in, job);
    ReadBuckling(in, job);
    if (job.TimberCheckEC5) ReadTimberBlock(in, job);
    if (in.CurrentIs("DesignOption")) {
      ReadDesignOption(in, job);
      NextCurrentLine(in);
    }
    // This function and ReadDesignShapes fetch the next line themselves, so there is no
    // NextCurrentLine after either call. Adding one would drop a line.
    if (in.CurrentIs(kTimberInertiaHeading)) ReadDesignTimberInertia(in, job);
    if (in.CurrentIs("Additional geometrical data")) ReadDesignShapes(in, job);
    if (in.CurrentIs("Changeable beams design option")) {
      props.DesignChangeable.resize(beams + 1);
      // Counted from 1, with entry 0 unused. The writer runs over the same range.
      for (std::size_t n = 1; n <= beams; ++n) props.DesignChangeable[n] = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
    if (in.CurrentIs("ShearDeformation")) {
      if (NextLineIs(in, kShearHeading)) {
        std::vector<PropertyRow>& rows = PropertyRowsOf(job);
        for (std::size_t i = 0; i < beams; ++i) {
          // Shear factor and Poisson ratio are two more columns of the property rows, so the rows
          // are obtained through PropertyRowsOf in case nothing created them before.
          rows[i][PropShearFactor] = in.text().ReadReal();
          rows[i][PropPoisson] = in.ReadRealLine();
        }
      }
      NextCurrentLine(in);
    }
    if (in.CurrentIs("ReinforcementConcrete")) {
      ReadReinforcement(in, job);
      NextCurrentLine(in);
    }
    if (in.CurrentIs("PlasticHinges")) {
      ReadPlasticHinges(in, job);
      NextCurrentLine(in);
    }
    if (in.CurrentIs("ThreadLikeBeams")) {
      props.ThreadBeams.resize(beams);
      // The vector was just sized to the beam count, so the loop reads one answer per beam.
      for (TDraad& thread : props.ThreadBeams) thread.IsThread = in.ReadYesNoLine();
      NextCurrentLine(in);
    }
  });
}

void WriteBeamProperties2D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t beams = RowsOf(job.BeamCount);
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  // A job built in memory or read from a file with missing groups can have short tables. They are
  // sized here so that the loops below can index by beam, with new entries written at their
  // defaults. The extra entry is needed where data is counted from 1, as for Prismatic and
  // DesignChangeable.
  props.Descriptions.resize(beams + 1);
  props.PropertyRows.resize(beams + 1);
  props.Prismatic.resize(beams + 1);
  props.DesignChangeable.resize(beams + 1);
  buckling.BucklingRatioByProgram.resize(beams);
  buckling.BucklingRatioIn.resize(beams);
  buckling.BucklingRatioOut.resize(beams);
  buckling.InertiaOutOfPlane.resize(beams);
  // Sized without a spare entry: the loops that write these two tables walk the whole vector, and
  // an extra entry would become an extra row.
  props.PlasticData.resize(beams);
  props.ThreadBeams.resize(beams);

  out.Line("  General");
  out.Line("   SelfWeightCalculation");
  out.Line(FlagLine(4, job.SelfWeight));
  out.Line("   AngleGravity");
  out.Line("   " + FormatReal(job.GravityAngle));
  out.Line("   Description");
  for (std::size_t i = 0; i < beams; ++i) out.Line(Indented(4, props.Descriptions[i]));
  out.Line(Indented(3, kPropertyHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    const PropertyRow& row = props.PropertyRows[i];
    // The column order is that of ReadGeneral: density, E, Vi and Vj, then the 1/0 flag and the
    // width. The blanks only line up the columns, but some blank is needed on both sides of the
    // flag to keep the numbers apart.
    out.Line("   " + RealsLine({row[PropDensity], row[PropEModulus], row[PropVi], row[PropVj]}) +
             Blanks(7) + (props.Prismatic[i + 1] ? "1" : "0") + Blanks(12) +
             FormatReal(row[PropWidth]));
  }

  out.Line("  Stresses");
  out.Line("   StressCalculation");
  out.Line(FlagLine(4, job.StressCalculation));
  out.Line(Indented(3, kStressHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    const PropertyRow& row = props.PropertyRows[i];
    // Wp/We goes out here as a fifth value and again on its own lines below. Both come from the
    // same column, so they agree in a written file.
    out.Line("   " + RealsLine({row[PropModulusAbove], row[PropModulusUnder], row[PropMaxTension],
                                row[PropMaxCompression], row[PropWpWe]}));
  }
  out.Line("  Wp/We");
  for (std::size_t i = 0; i < beams; ++i) out.Line(FormatReal(props.PropertyRows[i][PropWpWe]));

  out.Line("  ElasticStressCheck");
  out.Line(FlagLine(4, job.ElasticStressCheck));
  out.Line("  ElasticBucklingCheck");
  out.Line(FlagLine(4, job.ElasticBucklingCheck));
  out.Line("  Lateral_torsional_buckling");
  out.Line(FlagLine(4, props.TorsionalBucklingIncluded));
  out.Line("  Extra data Eurocode 3");
  // This switch and the timber one must precede the blocks they govern, because the reader decides
  // from them whether to look for the block at all.
  out.Line(FlagLine(4, props.EC3DataValid));
  out.Line("  StressCheckEurode 5 (timber)");
  out.Line(FlagLine(4, job.TimberCheckEC5));
  if (props.EC3DataValid) WriteEC3Block(out, job);

  out.Line("   BucklingCheck Eurocode3");
  out.Line(FlagLine(4, job.BucklingCheckEC3));
  out.Line("   BucklingCheck Eurocode5");
  out.Line(FlagLine(4, job.BucklingCheckEC5));
  // Only the form with one answer per beam is written. The reader's form with a single answer is
  // there for stored files.
  out.Line("   InPlaneCalculationBucklingLengthPerBeam");
  for (std::size_t i = 0; i < beams; ++i) out.Line(FlagLine(4, buckling.BucklingRatioByProgram[i]));
  out.Line("   OutPlaneCalculationBuckling");
  out.Line(FlagLine(4, buckling.BucklingOutOfPlane));
  out.Line("   InteractionFactorMethod");
  out.Line(FormatInt(buckling.InteractionFactorMethod));
  out.Line(Indented(3, kBucklingHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(RealsLine({buckling.BucklingRatioIn[i], buckling.BucklingRatioOut[i],
                        buckling.InertiaOutOfPlane[i]}));
  }
  // The timber tables stand between the buckling data and the design option because the pass looks
  // for them there.
  if (job.TimberCheckEC5) WriteTimberBlock(out, job);
  // Written whether or not the option is switched on. With no sections in the list, the headings
  // are still there and no rows follow them.
  WriteDesignOption(out, job);

  out.Line("  Changeable beams design option");
  for (std::size_t n = 1; n <= beams; ++n) out.Line(FlagLine(4, props.DesignChangeable[n]));
  out.Line("  ShearDeformation");
  out.Line(Indented(3, kShearHeading));
  // The reader takes as many rows as there are beams, so a row is written even for a beam whose
  // two values are zero.
  for (std::size_t i = 0; i < beams; ++i) {
    const PropertyRow& row = props.PropertyRows[i];
    out.Line("   " + RealsLine({row[PropShearFactor], row[PropPoisson]}));
  }
  WriteReinforcement(out, job);
  WritePlasticHinges(out, job);
  out.Line("  ThreadLikeBeams");
  // The last group: one answer per beam, taken from the vector sized at the top.
  for (const TDraad& thread : props.ThreadBeams) out.Line(FlagLine(3, thread.IsThread));
}

}  // namespace quorv
