// The first half of "&BeamProperties" of the 3D job file: gravity, beam
// descriptions, material and geometry rows, moduli and stress limits, the
// plastic-to-elastic ratios, the check switches, the Eurocode 3 shape data,
// the buckling data and the timber data. The second half is in
// job_sections_3d_design.cpp; both are read in the same pass.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "jobfile/job_file_errors.h"
#include "jobfile/job_sections_3d.h"
#include "jobfile/job_sections_shared.h"
#include "model/number_format.h"

namespace quorv {

using job3d::OneZero;

namespace {

// The reader recognises the density table by this text and the writer prints the same constant, so
// changing it alters both the files written and the stored files that can be read. It is also
// handed to ReadTableTextLine while the descriptions above the table are read.
constexpr std::string_view kDensityHeading =
    "SpecificDensity         E-modulus               E/2/(1+pois)";
// The heading names Iyy third, while the third value of each row is the
// warping constant and the fourth Iyy; stored files have this layout.
constexpr std::string_view kGeometryHeading =
    "Area                    Ixx                      Iyy                    Hwarping         "
    "       Izz                     Beta      Ipolar";
// Files of an earlier layout: six values, no polar moment.
constexpr std::string_view kGeometryHeadingSixValues =
    "Area                    Ixx                      Iyy                    Hwarping         "
    "       Izz                     Beta";
// The five column names match moduli[0] to moduli[4] in order: Y above, Y under, Z above, Z under,
// torsion.
constexpr std::string_view kModuliHeading =
    "ModulusY-Axis(above)    ModulusY-Axis(under)    ModulusZ-Axis(above)    "
    "ModulusZ-Axis(under)    TorsionModules";
constexpr std::string_view kStressLimitsHeading = "MaxTensionStress        MaxCompressionStress";
constexpr std::string_view kPartialFactors = "Partial material factors according Eurocode 3";
constexpr std::string_view kShapeHeading =
    "Extra properties: SectionWidth  SectionHeight WebThickness  FlangeThickness  RadiusRoot";
constexpr std::string_view kRectangularQuestion = "Is this Rectangular_massive section (Y/N)";
constexpr std::string_view kIOrHQuestion = "Is this I_or_H section (Y/N)";
constexpr std::string_view kHollowQuestion = "Is this Rectangular_hollow section (Y/N)";
constexpr std::string_view kCircularQuestion = "Is this Circular_hollow section (Y/N)";
constexpr std::string_view kUQuestion = "Is this Type U_shaped section (Y/N)";
// This line belongs to a U section answered with yes and is followed by two reals, the centre of
// gravity first and the shear centre second.
constexpr std::string_view kCentreLine = "Center of gravity and shear force center";
// Unlike the five shape questions, which come back for each beam, this one stands once and is
// followed by one answer per beam.
constexpr std::string_view kUndeterminedQuestion = "Is this non-determined Type section (Y/N)";
constexpr std::string_view kBucklingFactorsHeading =
    "InPlaneBucklingLengthFactor OutPlaneBucklingLengthFactor";
// A row holds a real, TimberMaterialFactor, between the kind flags and the RectangularSection
// flag; the heading has no name for it.
constexpr std::string_view kTimberKindHeading =
    "Beam no. Solid timber_Glued laminated timber_LVL, plywood, OSB_Particleboards_Fibreboards, "
    "hard_Fibreboards, medium_Fibreboards, MDF_Fibreboards, soft RectangularSection, Hardwood "
    "EffLength";

// The switch lines of the checks, in file order, with the indent of each
// keyword; SwitchFlag gives the flag of each line.
constexpr std::array<std::pair<std::string_view, int>, 6> kSwitchLines{{
    {"ElasticStressCheck", 2},
    {"ElasticBucklingCheck", 2},
    {"Lateral_torsional_buckling", 2},
    {"Extra data Eurocode 3", 2},
    {"StressCheckEurode 5 (timber)", 2},
    {"BucklingCheck Eurocode5", 3},
}};

// The index is the position in kSwitchLines, so a line inserted or moved there needs the same
// change here. The result is a reference because the reader assigns through it and the writer
// reads through it. Index 5 has no case of its own and arrives at the default, as would a larger
// one.
bool& SwitchFlag(Job& job, std::size_t index) {
  switch (index) {
    case 0:
      return job.ElasticStressCheck;
    case 1:
      return job.ElasticBucklingCheck;
    case 2:
      return job.BeamProps.TorsionalBucklingIncluded;
    case 3:
      return job.BeamProps.EC3DataValid;
    case 4:
      return job.TimberCheckEC5;
    default:
      return job.BucklingCheckEC5;
  }
}

// The shape flags and every dimension the shape blocks carry, for b beams.
void SizeShapeData(TStEig& props, std::size_t beams) {
  // Resizing keeps the entries of the beams that stay and gives new ones false or 0.0: going from
  // 2 to 3 beams leaves the first two as they were. Both the reader and the writer index these
  // vectors without a bounds check, so they must be sized first.
  TEC3SectionTypeFlags& f = props.EC3SectionTypeFlags;
  for (std::vector<bool>* flags :
       {&f.RectangularSolid, &f.IOrH, &f.RectangularHollow, &f.CircularHollow, &f.UShape}) {
    flags->resize(beams);
  }
  TEC3SectionDimensions& d = props.EC3SectionDimensions;
  for (std::vector<double>* values :
       {&d.RectWidth, &d.RectHeight, &d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness,
        &d.IRootRadius, &d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius, &d.CHSThickness,
        &d.U1, &d.U2, &d.U3, &d.U4, &d.U5, &d.CentreOfGravity, &d.ShearCentre}) {
    values->resize(beams);
  }
}

// The tables have two different lengths: the material, section and service class tables follow the
// beams, while LoadDurationClass follows the load cases. They are spread over BeamProps and
// Buckling2D, and reader and writer both call this before indexing them.
void SizeTimberData(Job& job, std::size_t beams, std::size_t durationRows) {
  TStEig& p = job.BeamProps;
  p.TimberMaterialKind.resize(beams);
  p.TimberMaterialFactor.resize(beams);
  job.Buckling2D.TimberRectangularSection.resize(beams);
  job.Buckling2D.TimberHardwood.resize(beams);
  job.Buckling2D.LateralBucklingRatio.resize(beams);
  p.TimberServiceClass.resize(beams);
  p.LoadDurationClass.resize(durationRows);
}

// The load-duration rows: one per base case, and one more for the
// earthquake case when the earthquake is on.
std::size_t LoadDurationRows(const Job& job) {
  // With 4 base cases this gives 4 rows, or 5 when the earthquake is on. Both values must be set
  // before the timber group is read, since the count decides how many lines are taken from the
  // file.
  return RowsOf(job.BaseCaseCount) + (job.Earthquake.SwitchedOn ? 1 : 0);
}

// Reads `count` reals into the beam's entries of `fields`, then skips the rest of the line.
void ReadDimensions(JobSectionReader& in, std::size_t beam,
                    std::initializer_list<std::vector<double>*> fields) {
  // The order of the list is the order of the numbers on the line. The vectors must already reach
  // past this beam, as the index does not make them grow.
  for (std::vector<double>* field : fields) (*field)[beam] = in.text().ReadReal();
  in.text().SkipLine();
}

// Counterpart of ReadDimensions: given the same list of fields, it puts the values in the order in
// which they are read back. A blank goes before each value but the first, so the line has none at
// its ends.
std::string DimensionsLine(std::size_t beam,
                           std::initializer_list<const std::vector<double>*> fields) {
  std::string line;
  for (const std::vector<double>* field : fields) {
    if (!line.empty()) line += ' ';
    line += FormatReal((*field)[beam]);
  }
  return line;
}

// ---- Reading, group by group --------------------------------------------------------------

// A line of two or more tokens that starts with a number.
bool IsNumberRow(std::string_view line) {
  // The line must come in trimmed, because a leading blank would make the first token empty. "0.01
  // 0.02" counts as a number row, while a lone "7" has no separator and is left to be taken as a
  // section code.
  const std::size_t end = line.find_first_of(" \t");
  if (end == std::string_view::npos) return false;
  double value = 0.0;
  return ParseReal(line.substr(0, end), value);
}

// Starts with the group keyword as current line and asks for the keywords in file order. A keyword
// that is not found leaves its field as it was. The closing NextLine gives the caller a new
// current line to test for the next group.
void ReadMaterialGroup(JobSectionReader& in, Job& job, std::size_t beams) {
  JobTextReader& text = in.text();
  if (in.FreshLineIs("PositiveDirectionGravity")) job.GravityPositive3D = in.ReadYesNoLine();
  if (in.FreshLineIs("SelfWeightCalculation")) job.SelfWeight = in.ReadYesNoLine();
  if (in.FreshLineIs("DirectionGravity")) {
    const std::string value = in.ReadTrimmedLine();
    // An empty line keeps the axis that was set before.
    if (!value.empty()) job.GravityAxis3D = job3d::FirstByte(value);
  }
  std::vector<std::string>& descriptions = job.BeamProps.Descriptions;
  if (in.FreshLineIs("BeamDescriptions")) {
    // The list is one entry longer than the number of beams, here and in the writer; the loops of
    // both use the first `beams` entries.
    descriptions.resize(beams + 1);
    // The answer is read only after its keyword has matched. Swapping the two conditions would
    // consume a line that may not be an answer.
    if (in.FreshLineIs("DescriptionsAvailable") && in.ReadYesNoLine()) {
      for (std::size_t i = 0; i < beams; ++i) {
        // The writer indents each description by four blanks. Trimming here keeps that indent out
        // of the text, where it would grow with each save and load.
        descriptions[i] = std::string(TrimJobLine(in.ReadTableTextLine({kDensityHeading})));
      }
    }
  }
  if (in.FreshLineIs(kDensityHeading)) {
    // PropertyRows is shared with the geometry and ratio groups, which fill other columns of the
    // same row. Resizing keeps those columns, where a fresh assignment would wipe them.
    job.BeamProps.PropertyRows.resize(beams);
    for (PropertyRow& row : job.BeamProps.PropertyRows) {
      row[Prop3Density] = text.ReadReal();
      row[Prop3EModulus] = text.ReadReal();
      row[Prop3ShearModulus] = in.ReadRealLine();
    }
    // The loop takes exactly as many rows as there are beams, so a table that is too long has to
    // be noticed here, before NextLine moves on and the surplus row is compared with keywords.
    in.RefuseRowsBeyondCount(job.BeamCount);
  }
  in.NextLine();
}

// Each beam takes two lines, the numbers and then the section code, so one line too many or too
// few would put all later beams out of step.
void ReadGeometryGroup(JobSectionReader& in, Job& job, std::size_t beams) {
  JobTextReader& text = in.text();
  in.NextLine();
  // The six-value heading is the opening part of the full one. The result for the full heading is
  // kept because it decides for each row whether the line ends at Beta or goes on to the polar
  // moment.
  const bool full = in.CurrentIs(kGeometryHeading);
  if (full || in.CurrentIs(kGeometryHeadingSixValues)) {
    job.BeamProps.PropertyRows.resize(beams);
    job.SectionCode3D.resize(beams);
    for (std::size_t i = 0; i < beams; ++i) {
      PropertyRow& row = job.BeamProps.PropertyRows[i];
      // The list follows the order of the numbers on the line, with warping before Iyy. Exchanging
      // two columns would raise no error and would store the values under the wrong property.
      for (const int column : {Prop3Area, Prop3Ixx, Prop3Warping, Prop3Iyy, Prop3Izz}) {
        row[column] = text.ReadReal();
      }
      if (full) {
        row[Prop3Beta] = text.ReadReal();
        row[Prop3Polar] = in.ReadRealLine();
      } else {
        row[Prop3Beta] = in.ReadRealLine();
        // Set explicitly, so that a value left in the row from before does not pass for one read
        // from this file.
        row[Prop3Polar] = 0.0;
      }
      // Taken before the code line is consumed, so that the error can point to this line and not
      // to a later position.
      const int codeLine = text.LineNumber();
      const std::string codeText = in.ReadTrimmedLine();
      // A row of numbers where the code should stand is one row more than
      // the count: read as a code it would shift every later beam by one.
      if (IsNumberRow(codeText)) {
        throw JobFileError(TextMoreRowsThanCount,
                           FillText(TextMoreRowsThanCount, {std::to_string(job.BeamCount)}),
                           codeLine);
      }
      const char code = job3d::FirstByte(codeText);
      // Only the first byte of the line counts. A null byte becomes 'B', the same default the
      // writer uses, so a stored code is not null.
      job.SectionCode3D[i] = code == '\0' ? 'B' : code;
    }
    in.RefuseRowsBeyondCount(job.BeamCount);
  }
  in.NextLine();
}

// SizeShapeData must have run, since flags and dimensions are stored by index. At the top of the
// loop the current line should be the first question of beam i; after the last beam it is the line
// behind the blocks, which the caller tests next.
void ReadShapeBlocks(JobSectionReader& in, TStEig& props, std::size_t beams) {
  JobTextReader& text = in.text();
  TEC3SectionTypeFlags& f = props.EC3SectionTypeFlags;
  TEC3SectionDimensions& d = props.EC3SectionDimensions;
  in.NextLine();
  for (std::size_t i = 0; i < beams; ++i) {
    // A question that is not the current line leaves its flag and the line.
    if (in.CurrentIs(kRectangularQuestion)) {
      f.RectangularSolid[i] = in.ReadYesNoLine();
      // A dimension line exists only after a yes. After a no the next line is already the
      // following question, and reading numbers there would lose it.
      if (f.RectangularSolid[i]) ReadDimensions(in, i, {&d.RectWidth, &d.RectHeight});
      in.NextLine();
    }
    if (in.CurrentIs(kIOrHQuestion)) {
      f.IOrH[i] = in.ReadYesNoLine();
      if (f.IOrH[i]) {
        ReadDimensions(
            in, i, {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius});
      }
      in.NextLine();
    }
    if (in.CurrentIs(kHollowQuestion)) {
      f.RectangularHollow[i] = in.ReadYesNoLine();
      if (f.RectangularHollow[i]) {
        ReadDimensions(in, i, {&d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius});
      }
      in.NextLine();
    }
    if (in.CurrentIs(kCircularQuestion)) {
      f.CircularHollow[i] = in.ReadYesNoLine();
      if (f.CircularHollow[i]) ReadDimensions(in, i, {&d.CHSThickness});
      in.NextLine();
    }
    // The U question consumes the current line whatever it holds; its centre
    // line is optional.
    if (in.CurrentIs(kUQuestion)) {
      f.UShape[i] = in.ReadYesNoLine();
      if (f.UShape[i]) {
        ReadDimensions(in, i, {&d.U1, &d.U2, &d.U3, &d.U4, &d.U5});
        in.NextLine();
        if (in.CurrentIs(kCentreLine)) {
          d.CentreOfGravity[i] = text.ReadReal();
          d.ShearCentre[i] = in.ReadRealLine();
          in.NextLine();
        }
        // The yes branch has already moved to the line after the U data, or after the centre line
        // if there was one. Without this jump the NextLine below would step over the first
        // question of the next beam.
        continue;
      }
    }
    in.NextLine();
  }
}

// Called when the Eurocode 5 stress check is on. The tables are sized before the first keyword is
// tested, so they fit the beam and load case counts even when a block is absent.
void ReadTimberGroup(JobSectionReader& in, Job& job, std::size_t beams) {
  JobTextReader& text = in.text();
  TStEig& p = job.BeamProps;
  const std::size_t durationRows = LoadDurationRows(job);
  SizeTimberData(job, beams, durationRows);
  if (in.CurrentIs("Kind of timber material")) {
    if (in.FreshLineIs(kTimberKindHeading)) {
      for (std::size_t i = 0; i < beams; ++i) {
        // The number is read to get past it and is then dropped: rows go to beams by position, so
        // a row numbered 2 that comes first still fills entry 0.
        text.ReadInt();  // the beam number
        // The flags are stored as 1 and 0, and a number other than 1 reads as false. How many are
        // read follows from the size of the row type, so changing that type changes the file
        // layout.
        for (bool& kind : p.TimberMaterialKind[i]) kind = text.ReadInt() == 1;
        p.TimberMaterialFactor[i] = text.ReadReal();
        job.Buckling2D.TimberRectangularSection[i] = text.ReadInt() == 1;
        job.Buckling2D.TimberHardwood[i] = text.ReadInt() == 1;
        job.Buckling2D.LateralBucklingRatio[i] = in.ReadRealLine();
      }
    }
    in.NextLine();
  }
  if (in.CurrentIs("Service classes")) {
    if (in.FreshLineIs(kServiceClassHeading)) {
      for (std::size_t i = 0; i < beams; ++i) {
        text.ReadInt();
        for (bool& serviceClass : p.TimberServiceClass[i]) serviceClass = text.ReadInt() == 1;
        // The last flag is read with ReadInt, which does not finish the row as ReadRealLine does
        // in the table above, so the rest of the line is skipped here.
        text.SkipLine();
      }
    }
    in.NextLine();
  }
  if (in.CurrentIs("Load-duration classes")) {
    if (in.FreshLineIs(kLoadDurationHeading)) {
      // The rows here are load cases, not beams, and the one for the earthquake comes on top of
      // the base cases.
      for (std::size_t c = 0; c < durationRows; ++c) {
        text.ReadInt();
        for (bool& duration : p.LoadDurationClass[c]) duration = text.ReadInt() == 1;
        text.SkipLine();
      }
    }
    in.NextLine();
  }
}

// The vector must already hold first + count entries, because assigning by index does not extend
// it.
void ReadYesNoLines(JobSectionReader& in, std::vector<bool>& flags, std::size_t first,
                    std::size_t count) {
  for (std::size_t i = first; i < first + count; ++i) flags[i] = in.ReadYesNoLine();
}

}  // namespace

// Within a pass the blocks are tested once, in file order, against the current line, and a block
// that was consumed ends with NextLine to offer the following one. A keyword out of this order is
// therefore passed by in that pass. Most blocks that are absent leave their fields unchanged.
void ReadBeamProperties3D(JobSectionReader& in, Job& job, ProgramState&) {
  JobTextReader& text = in.text();
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  in.RepeatPasses([&] {
    // Taken inside the pass, so each pass uses the beam count as it stands at that moment.
    const std::size_t beams = RowsOf(job.BeamCount);
    if (in.CurrentIs("MaterialProperties")) ReadMaterialGroup(in, job, beams);
    if (in.CurrentIs("GeometricalProperties")) ReadGeometryGroup(in, job, beams);
    if (in.CurrentIs("Stresses(1)")) {
      if (in.FreshLineIs("StressesCalculation")) {
        job.StressCalculation3D = in.ReadYesNoLine();
        in.NextLine();
        // Sized before the question is answered, so there is a row for each beam even when the
        // file has no moduli.
        props.Moduli3D.resize(beams);
        // The order of these conditions is the order of the lines in the file: heading, keyword,
        // answer. Since the later two move through the file, they may run only if the one before
        // them held.
        if (in.CurrentIs(kModuliHeading) && in.FreshLineIs("ModulusAvailable") &&
            in.ReadYesNoLine()) {
          for (auto& moduli : props.Moduli3D) {
            for (std::size_t k = 0; k < 4; ++k) moduli[k] = text.ReadReal();
            moduli[4] = in.ReadRealLine();
          }
        }
      }
      in.NextLine();
    }
    if (in.CurrentIs("Stresses(2)")) {
      in.NextLine();
      props.StressLimits3D.resize(beams);
      if (in.CurrentIs(kStressLimitsHeading) && in.FreshLineIs("ModulusAvailable") &&
          in.ReadYesNoLine()) {
        for (TStressLimits3D& limits : props.StressLimits3D) {
          limits.MaxTension = text.ReadReal();
          limits.MaxCompression = in.ReadRealLine();
        }
      }
      in.NextLine();
    }
    if (in.CurrentIs("Ratio_Modulus_Plastic/Elastic_Available")) {
      if (in.ReadYesNoLine()) {
        props.PropertyRows.resize(beams);
        for (PropertyRow& row : props.PropertyRows) {
          row[Prop3WpWeY] = text.ReadReal();
          row[Prop3WpWeZ] = in.ReadRealLine();
          // One ratio entered: it holds for both axes.
          if (row[Prop3WpWeY] == 0.0) row[Prop3WpWeY] = row[Prop3WpWeZ];
          // A row of 1.14 and 0 becomes 1.14 twice, and the line above does the same for 0 and
          // 1.14. Two zeros stay zero, which the writer counts as no ratio.
          if (row[Prop3WpWeZ] == 0.0) row[Prop3WpWeZ] = row[Prop3WpWeY];
        }
      }
      in.NextLine();
    }
    // The current line is compared with one keyword after the other. If it is "Extra data Eurocode
    // 3", the first three are passed over and index 3 takes the answer; the next line is then
    // tried from index 4 on. A missing switch keeps its value.
    for (std::size_t k = 0; k < kSwitchLines.size(); ++k) {
      if (!in.CurrentIs(kSwitchLines[k].first)) continue;
      SwitchFlag(job, k) = in.ReadYesNoLine();
      in.NextLine();
    }

    props.EC3SectionTypeFlags.Undetermined.resize(beams);
    // The flag may have been set by the switch loop just above, so that loop has to come first.
    // The writer puts out the partial factors and shapes under the same flag.
    if (props.EC3DataValid) {
      if (in.CurrentIs(kPartialFactors)) {
        props.GammaM0 = text.ReadReal();
        props.GammaM1 = text.ReadReal();
        props.GammaM2 = in.ReadRealLine();
        in.NextLine();
      }
      SizeShapeData(props, beams);
      if (in.CurrentIs(kShapeHeading)) ReadShapeBlocks(in, props, beams);
    }
    if (in.CurrentIs(kUndeterminedQuestion)) {
      ReadYesNoLines(in, props.EC3SectionTypeFlags.Undetermined, 0, beams);
      in.NextLine();
    } else {
      // A missing question counts as no for each beam, so earlier answers are not kept.
      props.EC3SectionTypeFlags.Undetermined.assign(beams, false);
    }
    if (in.CurrentIs("BucklingCheck")) {
      job.BucklingCheckEC3 = in.ReadYesNoLine();
      in.NextLine();
    }
    if (in.CurrentIs("InPlaneCalculationBucklingLength")) {
      // Files of an earlier layout: one answer for every beam.
      buckling.BucklingRatioByProgram.assign(beams, in.ReadYesNoLine());
      in.NextLine();
    }
    // This is the form the writer produces, so a job read with the single answer is saved with one
    // answer per beam.
    if (in.CurrentIs("InPlaneCalculationBucklingLengthPerBeam")) {
      buckling.BucklingRatioByProgram.resize(beams);
      ReadYesNoLines(in, buckling.BucklingRatioByProgram, 0, beams);
      in.NextLine();
    }
    if (in.CurrentIs("OutPlaneCalculationBuckling")) {
      buckling.BucklingOutOfPlane = in.ReadYesNoLine();
      in.NextLine();
    }
    if (in.CurrentIs("InteractionFactorMethod")) {
      buckling.InteractionFactorMethod = in.ReadIntLine();
      in.NextLine();
    }
    if (in.CurrentIs(kBucklingFactorsHeading)) {
      buckling.BucklingRatioIn.resize(beams);
      buckling.BucklingRatioOut.resize(beams);
      for (std::size_t i = 0; i < beams; ++i) {
        buckling.BucklingRatioIn[i] = text.ReadReal();
        buckling.BucklingRatioOut[i] = in.ReadRealLine();
      }
      in.NextLine();
    }
    // Depends on the switch read earlier in the file, as the shape data does.
    if (job.TimberCheckEC5) ReadTimberGroup(in, job, beams);

    ReadBeamDesignData3D(in, job);
  });
}

// ---- Writing ---------------------------------------------------------------------------------

namespace {

// The five questions are written for each beam, also when the answer is no, with dimensions only
// after a yes. That is the sequence ReadShapeBlocks steps through, and the centre line goes out
// with each U section although the reader can do without it.
void WriteShapeBlocks(JobTextWriter& out, const TStEig& props, std::size_t beams) {
  const TEC3SectionTypeFlags& f = props.EC3SectionTypeFlags;
  const TEC3SectionDimensions& d = props.EC3SectionDimensions;
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(Indented(2, kRectangularQuestion));
    out.Line(FlagLine(4, f.RectangularSolid[i]));
    if (f.RectangularSolid[i]) out.Line(DimensionsLine(i, {&d.RectWidth, &d.RectHeight}));
    out.Line(Indented(2, kIOrHQuestion));
    out.Line(FlagLine(4, f.IOrH[i]));
    if (f.IOrH[i]) {
      out.Line(DimensionsLine(
          i, {&d.IWidth, &d.IHeight, &d.IWebThickness, &d.IFlangeThickness, &d.IRootRadius}));
    }
    out.Line(Indented(2, kHollowQuestion));
    out.Line(FlagLine(4, f.RectangularHollow[i]));
    if (f.RectangularHollow[i]) {
      out.Line(DimensionsLine(i, {&d.RHSWidth, &d.RHSHeight, &d.RHSThickness, &d.RHSRadius}));
    }
    out.Line(Indented(2, kCircularQuestion));
    out.Line(FlagLine(4, f.CircularHollow[i]));
    if (f.CircularHollow[i]) out.Line(DimensionsLine(i, {&d.CHSThickness}));
    out.Line(Indented(2, kUQuestion));
    out.Line(FlagLine(4, f.UShape[i]));
    if (f.UShape[i]) {
      out.Line(DimensionsLine(i, {&d.U1, &d.U2, &d.U3, &d.U4, &d.U5}));
      out.Line(Indented(3, kCentreLine));
      out.Line(DimensionsLine(i, {&d.CentreOfGravity, &d.ShearCentre}));
    }
  }
}

// Sizing the tables is why the job is not const here; after that the group is written from const
// references.
void WriteTimberGroup(JobTextWriter& out, Job& job, std::size_t beams) {
  const std::size_t durationRows = LoadDurationRows(job);
  SizeTimberData(job, beams, durationRows);
  const TStEig& p = job.BeamProps;
  const TKnikEnKip2D& b = job.Buckling2D;
  out.Line("   Kind of timber material");
  out.Line(Indented(3, kTimberKindHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    // Rows are numbered from 1, so entry 0 is written as beam 1. The reader ignores the number.
    std::string row = "    " + FormatInt(static_cast<long long>(i + 1)) + " ";
    for (const bool kind : p.TimberMaterialKind[i]) row += OneZero(kind) + " ";
    row += FormatReal(p.TimberMaterialFactor[i]) + " ";
    row += OneZero(b.TimberRectangularSection[i]) + " ";
    row += OneZero(b.TimberHardwood[i]) + " ";
    row += FormatReal(b.LateralBucklingRatio[i]);
    out.Line(row);
  }
  out.Line(" Service classes");
  out.Line(Indented(3, kServiceClassHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    std::string row = "    " + FormatInt(static_cast<long long>(i + 1)) + " ";
    for (const bool serviceClass : p.TimberServiceClass[i]) row += OneZero(serviceClass) + " ";
    out.Line(row);
  }
  out.Line("   Load-duration classes");
  out.Line(Indented(3, kLoadDurationHeading));
  for (std::size_t c = 0; c < durationRows; ++c) {
    std::string row = "    " + FormatInt(static_cast<long long>(c + 1)) + " ";
    for (const bool duration : p.LoadDurationClass[c]) row += OneZero(duration) + " ";
    out.Line(row);
  }
}

}  // namespace

// The job is changed before anything is written: the tables are brought to the beam count and null
// section codes become 'B'. The keywords must go out in the order in which ReadBeamProperties3D
// tests them, or a block would be passed over on reading.
void WriteBeamProperties3D(JobTextWriter& out, Job& job, const ProgramState&) {
  const std::size_t beams = RowsOf(job.BeamCount);
  TStEig& props = job.BeamProps;
  TKnikEnKip2D& buckling = job.Buckling2D;
  props.Descriptions.resize(beams + 1);
  props.PropertyRows.resize(beams);
  job.SectionCode3D.resize(beams);
  for (char& code : job.SectionCode3D) {
    if (code == '\0') code = 'B';
  }
  props.Moduli3D.resize(beams);
  props.StressLimits3D.resize(beams);
  props.EC3SectionTypeFlags.Undetermined.resize(beams);
  if (props.EC3DataValid) SizeShapeData(props, beams);
  buckling.BucklingRatioByProgram.resize(beams);
  buckling.BucklingRatioIn.resize(beams);
  buckling.BucklingRatioOut.resize(beams);

  out.Line("  MaterialProperties");
  out.Line("   PositiveDirectionGravity");
  out.Line(FlagLine(4, job.GravityPositive3D));
  out.Line("   SelfWeightCalculation");
  out.Line(FlagLine(4, job.SelfWeight));
  out.Line("   DirectionGravity");
  out.Line("    " + job3d::CharText(job.GravityAxis3D));

  out.Line("  BeamDescriptions");
  out.Line("  DescriptionsAvailable");
  bool anyDescription = false;
  // The extra entry at the end of Descriptions is left out, so a text there does not switch the
  // table on.
  for (std::size_t i = 0; i < beams; ++i) anyDescription |= !props.Descriptions[i].empty();
  out.Line(FlagLine(3, anyDescription));
  // One description is enough to write a line for each beam, empty ones included, since the reader
  // assigns the lines by position.
  if (anyDescription) {
    for (std::size_t i = 0; i < beams; ++i) out.Line(Indented(4, props.Descriptions[i]));
  }
  out.Line(Indented(3, kDensityHeading));
  for (const PropertyRow& row : props.PropertyRows) {
    out.Line("   " + RealsLine({row[Prop3Density], row[Prop3EModulus], row[Prop3ShearModulus]}));
  }

  out.Line("  GeometricalProperties");
  out.Line(Indented(3, kGeometryHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    const PropertyRow& row = props.PropertyRows[i];
    // The seven-value form is used whatever the job was read from; a job from a six-value file
    // gets the polar moment 0.0 in the last column.
    out.Line("   " + RealsLine({row[Prop3Area], row[Prop3Ixx], row[Prop3Warping], row[Prop3Iyy],
                                row[Prop3Izz], row[Prop3Beta], row[Prop3Polar]}));
    out.Line("   " + job3d::CharText(job.SectionCode3D[i]));
  }

  out.Line("  Stresses(1)");
  out.Line("  StressesCalculation");
  out.Line(FlagLine(4, job.StressCalculation3D));
  out.Line(Indented(3, kModuliHeading));
  out.Line("  ModulusAvailable");
  // The answer is derived from the data: the table is written as soon as one modulus of one beam
  // differs from zero, and then for each beam. With only zeros a no is written and the rows are
  // left out.
  bool anyModulus = false;
  for (const auto& moduli : props.Moduli3D) {
    for (const double m : moduli) anyModulus |= m != 0.0;
  }
  out.Line(FlagLine(3, anyModulus));
  if (anyModulus) {
    for (const auto& m : props.Moduli3D)
      out.Line("   " + RealsLine({m[0], m[1], m[2], m[3], m[4]}));
  }

  out.Line("  Stresses(2)");
  out.Line(Indented(3, kStressLimitsHeading));
  out.Line("  ModulusAvailable");
  bool anyLimit = false;
  for (const TStressLimits3D& l : props.StressLimits3D) {
    // One limit is enough: a beam with a tension limit and a compression limit of 0 still causes
    // the whole table to be written.
    anyLimit |= l.MaxTension != 0.0 || l.MaxCompression != 0.0;
  }
  out.Line(FlagLine(3, anyLimit));
  if (anyLimit) {
    for (const TStressLimits3D& l : props.StressLimits3D) {
      out.Line("   " + RealsLine({l.MaxTension, l.MaxCompression}));
    }
  }

  out.Line("  Ratio_Modulus_Plastic/Elastic_Available");
  bool anyRatio = false;
  for (const PropertyRow& row : props.PropertyRows) {
    // A plastic section modulus is not smaller than the elastic one, so a ratio counts from 1.0
    // upwards and 0 stands for not entered. With 0 and 0 for one beam and 1.14 twice for another,
    // the answer is yes and both rows are written.
    anyRatio |= row[Prop3WpWeY] >= 1.0 || row[Prop3WpWeZ] >= 1.0;
  }
  out.Line(FlagLine(3, anyRatio));
  if (anyRatio) {
    for (const PropertyRow& row : props.PropertyRows) {
      out.Line("   " + RealsLine({row[Prop3WpWeY], row[Prop3WpWeZ]}));
    }
  }

  // One index ties the keyword, its indent and its flag together. Switches that are off are
  // written too, and the flags for the Eurocode 3 and timber data go out before the blocks that
  // depend on them.
  for (std::size_t k = 0; k < kSwitchLines.size(); ++k) {
    out.Line(Indented(kSwitchLines[k].second, kSwitchLines[k].first));
    out.Line(FlagLine(4, SwitchFlag(job, k)));
  }

  if (props.EC3DataValid) {
    out.Line(Indented(2, kPartialFactors));
    out.Line(RealsLine({props.GammaM0, props.GammaM1, props.GammaM2}));
    out.Line(Indented(2, kShapeHeading));
    WriteShapeBlocks(out, props, beams);
  }
  out.Line(Indented(2, kUndeterminedQuestion));
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(FlagLine(4, props.EC3SectionTypeFlags.Undetermined[i]));
  }
  out.Line("   BucklingCheck");
  out.Line(FlagLine(4, job.BucklingCheckEC3));
  out.Line("   InPlaneCalculationBucklingLengthPerBeam");
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(FlagLine(4, buckling.BucklingRatioByProgram[i]));
  }
  out.Line("   OutPlaneCalculationBuckling");
  out.Line(FlagLine(4, buckling.BucklingOutOfPlane));
  out.Line("   InteractionFactorMethod");
  out.Line(FormatInt(buckling.InteractionFactorMethod));
  out.Line(Indented(3, kBucklingFactorsHeading));
  for (std::size_t i = 0; i < beams; ++i) {
    out.Line(RealsLine({buckling.BucklingRatioIn[i], buckling.BucklingRatioOut[i]}));
  }
  // The switch written above tells the reader whether this group follows, so both sides must test
  // the same flag.
  if (job.TimberCheckEC5) WriteTimberGroup(out, job, beams);

  WriteBeamDesignData3D(out, job);
}

}  // namespace quorv
