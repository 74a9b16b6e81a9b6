#include "runcontrol/start_options.h"

#include <limits>
#include <string_view>

#include "host/menu_state.h"
#include "model/localized_texts.h"
#include "model/number_format.h"
#include "model/settings.h"

namespace quorv {

namespace {

FilledReal Fill(double value, int width, int decimals) {
  return {FormatFixed(value, width, decimals), value};
}

// The value of a real field: the exact value it was filled from while its
// text is untouched; otherwise the number typed, or `fallback` when the text
// is not a number (blanks around it are allowed; "inf" and "nan" are not
// numbers).
double ReadReal(const std::string& text, const FilledReal& filled, double fallback) {
  if (!filled.Text.empty() && text == filled.Text) return filled.Value;
  std::string_view t(text);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  double value = fallback;
  if (!ParseReal(t, value)) return fallback;
  return value;
}

void SetEngineNumbering(ProgramState& state, bool optimise) {
  state.results.Engine2D.Renumbering.OptimiseNumbering = optimise;
  state.results.Engine3D.Renumbering.OptimiseNumbering = optimise;
}

void RefuseBaseCase(UserInterface& ui, int textNo, const std::string& text) {
  if (AppSettings().SoundOnWarnings) ui.Beep();
  ui.Show(MessageKind::Error, textNo, text);
}

}  // namespace

std::int32_t LeadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  constexpr long long Limit = std::numeric_limits<std::int32_t>::max();
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > Limit) value = Limit + 1;  // saturates; clamped below
  }
  if (negative) value = -value;
  if (value > Limit) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

StartDialogFields PrepareStartDialog(Job& job, ProgramState& state) {
  StartDialogFields f;
  state.LogToProgressWindow = true;
  if (job.Is3D()) f.Close3DWindow = state.ExampleLoaded || !state.PlotLayoutStored;

  // Frame and wall nodes share one node order, which the box optimises as
  // in any job: without it a wall's band spans from its frame corners to
  // its last wall node.
  f.OptimiseNumbering = true;
  SetEngineNumbering(state, f.OptimiseNumbering);
  state.Display.SavePictureMode = false;

  f.NonLinearJob = IsNonLinearJob(job);
  if (!f.NonLinearJob) {
    f.ClientHeight = 125;
    job.NonLinearFactor = 1.0;
  } else {
    f.ClientHeight = 286;
    if (job.NonLinearFactor == 0.0) job.NonLinearFactor = 1.0;
    f.PlasticSprings = job.SpringNodeCount > 0 && job.SpringNodes.PlasticPresent;
  }
  // Filled for every job, so that OK reads back what the job holds.
  f.FactorFilled = Fill(job.NonLinearFactor, 8, 3);
  f.FactorText = f.FactorFilled.Text;
  f.BreakOffFilled = Fill(job.BreakOffCriterion, 8, 6);
  f.BreakOffText = f.BreakOffFilled.Text;

  if (job.Is2D()) {
    f.NumberingEnabled = true;
  } else if (job.Earthquake.SwitchedOn) {
    // An earthquake job is computed dynamically and geometrically linear,
    // whatever the job file said.
    state.EigenModeCount3D = job.Earthquake.ModeCount;
    job.StaticCalculation3D = false;
    job.GeomNonLinear = false;
  } else {
    f.NumberingEnabled = job.StaticCalculation3D;
  }

  if (f.NonLinearJob) {
    for (std::int32_t k = 1; k <= job.BaseCaseCount; ++k)
      f.BaseCaseItems.push_back(FormatInt(k, 3));
  }
  f.BaseCaseText = "  1";
  f.BaseCaseItem = -1;
  f.BaseCaseChoiceInvalid = false;
  f.BaseCaseLimitText = "( <= " + FormatInt(job.BaseCaseCount) + " )";
  f.UltimateLoad = false;
  f.UpperFactorEnabled = false;
  f.FactorLabel = Text(3865);

  f.Caption = Text(3730);
  if (job.PlasticHinges) f.Caption = Text(3867);
  if (job.GeomNonLinear) f.Caption = Text(3868);

  f.DesignIterationsShown = job.DesignOption.SwitchedOn && job.DesignOption.Recalculation;
  f.DesignIterationsText = FormatInt(job.MaxDesignIterations);

  f.OpenedNonLinearFactor = job.NonLinearFactor;
  f.OpenedLowerFactor = job.FailureLowerFactor;
  f.OpenedUpperFactor = job.FailureUpperFactor;
  f.OpenedBreakOff = job.BreakOffCriterion;
  // The job's own choice of the ultimate-load search, as its file holds it
  // (the box is not offered ticked with plastic springs).
  if (f.NonLinearJob && !f.PlasticSprings && job.FailureCalculation) SetUltimateLoad(job, f, true);
  return f;
}

void CheckBaseCaseChoice(Job& job, UserInterface& ui, StartDialogFields& fields) {
  if (fields.BaseCaseItem >= 0) {
    job.FailureBaseCase = fields.BaseCaseItem + 1;
  } else {
    job.FailureBaseCase = fields.BaseCaseText.empty() ? 1 : LeadingInteger(fields.BaseCaseText);
  }
  fields.BaseCaseChoiceInvalid = false;
  if (job.FailureBaseCase < 1) {
    RefuseBaseCase(ui, 3877, Text(3877));
    fields.BaseCaseChoiceInvalid = true;
  }
  if (job.FailureBaseCase > job.BaseCaseCount) {
    RefuseBaseCase(ui, 3878, Text(3878) + FormatInt(job.BaseCaseCount, 3) + ".");
    fields.BaseCaseChoiceInvalid = true;
  }
}

void SetUltimateLoad(Job& job, StartDialogFields& fields, bool ticked) {
  fields.UltimateLoad = ticked;
  job.FailureCalculation = ticked;
  fields.UpperFactorEnabled = ticked && !fields.PlasticSprings;
  if (ticked) {
    fields.FactorLabel = Text(3879);
    fields.FactorFilled = Fill(job.FailureLowerFactor, 8, 4);
    fields.UpperFactorFilled = Fill(job.FailureUpperFactor, 8, 4);
    fields.UpperFactorText = fields.UpperFactorFilled.Text;
  } else {
    fields.FactorLabel = Text(3865);
    fields.FactorFilled = Fill(job.NonLinearFactor, 8, 4);
  }
  fields.FactorText = fields.FactorFilled.Text;
}

bool ReadStartOptions(Job& job, ProgramState& state, UserInterface& ui, StartDialogFields& fields) {
  if (fields.DesignIterationsShown) {
    job.MaxDesignIterations = LeadingInteger(fields.DesignIterationsText);
    if (job.MaxDesignIterations <= 0) {
      job.MaxDesignIterations = 1000;
      fields.DesignIterationsText = "1000";
      return false;
    }
  }
  if (fields.BaseCaseChoiceInvalid) return false;

  state.results.Engine2D.DesignChanged = false;
  state.results.Engine3D.DesignChanged = false;

  job.BreakOffCriterion =
      ReadReal(fields.BreakOffText, fields.BreakOffFilled, fields.OpenedBreakOff);
  if (!(job.BreakOffCriterion > 0.0)) job.BreakOffCriterion = 1e-5;

  // A base case outside 1..count would send the engine past its load
  // arrays: the second check refuses to start as the first one does.
  CheckBaseCaseChoice(job, ui, fields);
  if (fields.BaseCaseChoiceInvalid) return false;

  if (fields.NonLinearJob) {
    if (fields.UltimateLoad) {
      job.FailureCalculation = true;
      job.FailureLowerFactor =
          ReadReal(fields.FactorText, fields.FactorFilled, fields.OpenedLowerFactor);
      job.FailureUpperFactor =
          ReadReal(fields.UpperFactorText, fields.UpperFactorFilled, fields.OpenedUpperFactor);
    } else {
      job.FailureCalculation = false;
      job.NonLinearFactor =
          ReadReal(fields.FactorText, fields.FactorFilled, fields.OpenedNonLinearFactor);
    }
  }

  SetEngineNumbering(state, fields.OptimiseNumbering);
  return true;
}

}  // namespace quorv
