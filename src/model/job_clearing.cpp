#include "model/job_clearing.h"

#include <utility>

namespace quorv {

void ClearJobModel(Job& job) {
  // Start from a fresh job, whose field defaults are the cleared values, and
  // carry over what clearing leaves alone. A field added later is therefore
  // cleared unless it is listed here on purpose.
  Job fresh;

  fresh.FrameMode = std::move(job.FrameMode);
  fresh.UnitSystem = job.UnitSystem;
  fresh.GravityAccel = job.GravityAccel;
  fresh.EnteredBaseCaseCount = job.EnteredBaseCaseCount;
  fresh.BeamCountBeforeWalls = job.BeamCountBeforeWalls;
  fresh.NodeCountBeforeWalls = job.NodeCountBeforeWalls;

  fresh.BreakOffCriterion = job.BreakOffCriterion;
  fresh.FailureCalculation = job.FailureCalculation;
  fresh.FailureLowerFactor = job.FailureLowerFactor;
  fresh.FailureUpperFactor = job.FailureUpperFactor;
  fresh.PlasticConnectionsOnly = job.PlasticConnectionsOnly;
  fresh.ShearDeformation = job.ShearDeformation;
  fresh.BucklingCheckEC5 = job.BucklingCheckEC5;
  fresh.GravityAxis3D = job.GravityAxis3D;
  fresh.GravityPositive3D = job.GravityPositive3D;
  fresh.TyingsEntered = job.TyingsEntered;
  fresh.EccentricConnectionsPresent = job.EccentricConnectionsPresent;
  fresh.ReversedWalkingDirection = job.ReversedWalkingDirection;

  fresh.NenConcreteConstants = job.NenConcreteConstants;
  fresh.Ec2ConcreteConstants = job.Ec2ConcreteConstants;
  fresh.ShearReinforcementAngle = job.ShearReinforcementAngle;
  fresh.CompressionDiagonalAngle = job.CompressionDiagonalAngle;

  // Scalars of the records that clearing does not name keep their values;
  // every array of the records is emptied.
  fresh.BeamProps.SectionFamilyIH = job.BeamProps.SectionFamilyIH;
  fresh.DesignOption.SmallerBeamsToo = job.DesignOption.SmallerBeamsToo;
  fresh.DesignOption.Recalculation = job.DesignOption.Recalculation;
  fresh.MaxDesignIterations = job.MaxDesignIterations;
  fresh.DesignOption.DesignListFamilyFlags[4] = job.DesignOption.DesignListFamilyFlags[4];
  fresh.Buckling2D.InertiaFromSection = job.Buckling2D.InertiaFromSection;
  fresh.Earthquake.MaxEigenfrequencies = job.Earthquake.MaxEigenfrequencies;

  // The mobile-load generator keeps the user's last load system between jobs;
  // clearing resets its settings only.
  fresh.MobileLoadSystem = std::move(job.MobileLoadSystem);
  fresh.MobileLoadSystem.MaxLoads = 10;
  fresh.MobileLoadSystem.AnyBeamChecked = false;
  fresh.MobileLoadSystem.Angle = 90.0;
  fresh.MobileLoadSystem.Direction = 3;
  fresh.MobileLoadSystem.ShowGeneratedCases3D = false;

  // The job's saved 3D view and lattice belong to the 3D window, which
  // replaces them when it reads a job.
  fresh.PlotLayout3D = job.PlotLayout3D;
  fresh.GraphicalLattice = job.GraphicalLattice;

  job = std::move(fresh);
}

void ClearStateForNewJob(ProgramState& state) {
  // The stiffness matrix, the per-beam store and the work arrays of the plots
  // belong to the job that is going away.
  ReleaseResultsForNewJob(state.results);

  state.Display = JobDisplayState{};
  state.ReadFindings.clear();
  state.Plot3D.UserViewFixed.fill(false);
  state.Plot3D.ClickedBeamIndex = 0;
  state.Plot3D.RefitView = true;
  state.Plot3D.EyeAngleToEdit = true;
  state.Work.ShowBaseCases = true;
  state.Work.TempText.clear();
}

void ClearJobData(Job& job, ProgramState& state) {
  ClearJobModel(job);
  ClearStateForNewJob(state);
}

namespace {

// `count` empty load records, the first with one zero entry in every list.
template <typename Record>
void OneEntryRecords(std::vector<Record>& records, std::size_t count) {
  records.assign(count, Record{});
  records[0].resize(1);
}

}  // namespace

void NewJobDefaults(Job& job, ProgramState& state) {
  ClearJobData(job, state);

  // The single base load case of an empty job.
  job.BeamProps.Prismatic.assign(1, true);
  OneEntryRecords(job.DistributedLoads, 1);
  OneEntryRecords(job.MomentLoads, 1);
  OneEntryRecords(job.BlockLoads, 2);
  OneEntryRecords(job.TriangularLoads, 1);
  OneEntryRecords(job.PointLoads, 1);
  job.TemperatureLoadCounts.assign(1, 0);
  job.NodalLoadCounts.assign(1, 0);
  job.ArbitraryLoadsPresent.assign(1, false);
  // The other per-case counts and the case text get their entry too, so that
  // code reading "the counts of case 1" of an empty job finds zeros.
  job.MomentLoadCounts.assign(1, 0);
  job.TriangularLoadCounts.assign(1, 0);
  job.PointLoadCounts.assign(1, 0);
  job.DistributedLoadCounts.assign(1, 0);
  job.BlockLoadCounts.assign(1, 0);
  job.BaseCaseTexts.assign(2, std::string());

  job.DesignOption.DesignListCount = 0;
  job.DesignOption.Recalculation = false;
  state.Work.ShowBaseCases = true;
  state.DeviationPoints = {};
  state.MainWindowPainted = false;
}

void FinalizeModel(Job& job, ProgramState& state) {
  job = Job{};
  job.FrameMode.clear();
  job.FrameMode.shrink_to_fit();
  state.results = Results{};
}

}  // namespace quorv
