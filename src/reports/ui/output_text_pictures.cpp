// The picture row of the output text window: which buttons a text gets, and
// the run of one button over the text.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "grids/ui/fading_notice.h"
#include "host/window_host.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "model/settings.h"
#include "model/settings_store.h"
#include "model/user_interface.h"
#include "reports/picture_paste.h"
#include "reports/text_search.h"
#include "reports/ui/output_text_window.h"

namespace quorv {

namespace {

// The heading is trimmed and turned into code page 1252 bytes, the form in which the text's buffer
// is searched. A heading that is blank after trimming counts as absent; without that test find()
// would match the empty pattern at position 0 and report the heading in whatever text is open.
bool TextOccurs(const SearchText& text, int n) {
  std::string header = ToCp1252Bytes(QString::fromStdString(Text(n)).trimmed());
  return !header.empty() && text.Buffer().find(header) != std::string::npos;
}

}  // namespace

// Works out the picture row anew from the job, the open text and usedPictureButtons_. SpeedButton3
// to SpeedButton14 are hidden first and then shown as needed, so nothing is left over from an
// earlier text. Open calls it for a new text and RunPictureButton after a run.
void TEditForm::UpdatePictureButtons() {
  const auto button = [this](const char* name) { return Buttons.at(name); };
  const auto used = [this](const std::string& name) {
    return std::find(usedPictureButtons_.begin(), usedPictureButtons_.end(), name) !=
           usedPictureButtons_.end();
  };
  const bool calculation = services_.state && services_.state->CalcReportInEditor;
  const Job* job = services_.job;
  for (int k = 3; k <= 14; ++k) button(("SpeedButton" + std::to_string(k)).c_str())->hide();
  if (!calculation || !job) {
    // A numerical output or another file: only the numerical pictures, of
    // a job with results.
    const bool numerical = job && services_.state && services_.state->results.CalculatedJob &&
                           AvailablePictureKinds(*job, AppPictureSources()).numerical &&
                           !used("SpeedButton14");
    button("SpeedButton14")->show();
    button("SpeedButton14")->setEnabled(numerical);
    button("BitBtn2")->setEnabled(numerical && services_.openPictureOptions != nullptr);
    return;
  }
  const PictureKinds kinds = AvailablePictureKinds(*job, AppPictureSources());
  const SearchText text(*RichEdit1->document());
  const bool influence = job->InfluenceLineCount >= 1;
  // In 2D without influence lines, a static or a geometrically non-linear calculation is enough
  // for load pictures. With influence lines they drop out when StaticCalculation is on and
  // GeomNonLinear is off. In 3D StaticCalculation3D alone decides.
  const bool loads =
      job->Is3D()
          ? job->StaticCalculation3D
          : !((!influence && !job->StaticCalculation && !job->GeomNonLinear) ||
              (influence && job->StaticCalculation && !job->GeomNonLinear));
  const bool panel1 = TextOccurs(text, 2450);
  const bool quakeOnly = job->Earthquake.SwitchedOn && !job->Earthquake.ExtendedOutput;
  // This also takes the place of panel1: a text holding both headings gets the eigenmode button
  // and not the displacement and result buttons.
  const bool panel2 = !quakeOnly && TextOccurs(text, 556);
  const bool panel3 = job->Is2D() && job->InfluenceLineCount >= 1 && !quakeOnly;
  // A hidden button is disabled as well, so the loop that works out "any" can look at isEnabled()
  // alone.
  const auto set = [&](const char* name, bool shown, bool enabled) {
    button(name)->setVisible(shown);
    button(name)->setEnabled(shown && enabled && !used(name));
  };
  set("SpeedButton5", true, kinds.geometry);
  set("SpeedButton4", true, kinds.beamLoads && loads);
  set("SpeedButton3", true, kinds.nodalLoads && loads);
  set("SpeedButton7", panel1 && !panel2, kinds.displacements);
  for (const char* name : {"SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11"})
    set(name, panel1 && !panel2, kinds.results);
  set("SpeedButton12", panel2, kinds.eigenmodes);
  set("SpeedButton13", panel3, kinds.influenceLines);
  // Must follow the set calls above, since it reads the states they have just left. SpeedButton6
  // works as long as one of the ten single pictures can still be pasted.
  bool any = false;
  for (const char* name : {"SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton7",
                           "SpeedButton8", "SpeedButton9", "SpeedButton10", "SpeedButton11",
                           "SpeedButton12", "SpeedButton13"})
    any = any || button(name)->isEnabled();
  set("SpeedButton6", true, any);
  // The options go with the pictures: once none is left to paste (or all
  // were pasted at once) they are disabled too.
  set("BitBtn2", true, any && !used("SpeedButton6") && services_.openPictureOptions != nullptr);
}

// Shows the notice and lets it paint. User input is held back meanwhile, so that a second click
// cannot start another run inside this one.
void TEditForm::ShowPleaseWaitNotice() {
  if (!services_.job) return;
  ShowOwnedFadingNotice(*services_.job, window(), this, 4590);
  // A moment for the notice to paint before the plot windows take over.
  QElapsedTimer waited;
  waited.start();
  do {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } while (waited.elapsed() < 1);
}

// The colour choice is switched on before the options open, and stays on until FormClose switches
// it off.
void TEditForm::OpenPictureOptions() {
  if (!services_.openPictureOptions || !services_.state) return;
  services_.state->PlotColourChoice = true;
  services_.openPictureOptions(this, services_.state->CalcReportInEditor);
}

// Runs one button, or all of them for SpeedButton6, over the text. A used or unsuitable button is
// disabled and returns here, so calling this by name cannot paste a picture twice.
void TEditForm::RunPictureButton(const std::string& name) {
  const Job* job = services_.job;
  if (!job || !services_.state) return;
  QToolButton* pressed = Buttons.at(name);
  if (!pressed->isEnabled()) return;
  // The geometry, the eigenmodes and the influence lines paste without it.
  if (name != "SpeedButton5" && name != "SpeedButton12" && name != "SpeedButton13")
    ShowPleaseWaitNotice();
  // Read again before the paste settings are filled, because vectorFormat below is taken from
  // settings_.
  ReadClipboardFormatSetting(store_, settings_);
  ProgramState& state = *services_.state;
  PasteSettings paste;
  paste.vectorFormat = settings_.VectorFormatToClipboard;
  paste.grey = state.Display.ReportPictureColours == 1;
  paste.earthquakeCase = job->Earthquake.SwitchedOn;
  paste.eigenmodeCount = job->Is3D() ? state.OutputModeCount3D : state.EigenModeCount2D;
  // Leaves early because RunNumericalPictures marks its button, moves the caret and beeps by
  // itself.
  if (name == "SpeedButton14") {
    RunNumericalPictures(paste);
    return;
  }
  // Tests the button again because the run over all pictures comes here with names that may be
  // disabled. A pasted picture is entered as used, which keeps it disabled when
  // UpdatePictureButtons works out the row again.
  const auto runOne = [&](const std::string& button, PictureRun& run) {
    if (!Buttons.at(button)->isEnabled()) return;
    if (button == "SpeedButton5") run.Geometry();
    if (button == "SpeedButton4") run.BeamLoads();
    if (button == "SpeedButton3") run.NodalLoads();
    if (button == "SpeedButton7") run.Displacements();
    if (button == "SpeedButton8") run.Reactions();
    if (button == "SpeedButton9") run.Moments();
    if (button == "SpeedButton10") run.ShearForces();
    if (button == "SpeedButton11") run.NormalForces();
    if (button == "SpeedButton12") run.Eigenmodes();
    if (button == "SpeedButton13") run.InfluenceLines();
    usedPictureButtons_.push_back(button);
    Buttons.at(button)->setEnabled(false);
  };
  {
    PictureRun run(*RichEdit1->document(), *job, AppPictureSources(), paste, state);
    if (name == "SpeedButton6") {
      // The order of this list is the order in which the pictures are run, not that of the button
      // numbers. isHidden() is asked rather than isVisible(), which would also be false while the
      // window itself is not shown.
      for (const char* b : {"SpeedButton5", "SpeedButton4", "SpeedButton3", "SpeedButton7",
                            "SpeedButton11", "SpeedButton9", "SpeedButton10", "SpeedButton8",
                            "SpeedButton12", "SpeedButton13"})
        if (!Buttons.at(b)->isHidden()) runOne(b, run);
      // This entry is what disables both SpeedButton6 and the options button BitBtn2 in
      // UpdatePictureButtons.
      usedPictureButtons_.push_back(name);
      QTextCursor start(RichEdit1->document());
      RichEdit1->setTextCursor(start);
    } else {
      runOne(name, run);
    }
  }
  UpdatePictureButtons();
  if (settings_.SoundOnWarnings) ui_.Beep();
}

void TEditForm::RunNumericalPictures(const PasteSettings& paste) {
  ProgramState& state = *services_.state;
  AppWindowCommandFlags().CombinationBeamMode = false;
  // Whatever the run does, the button is used, the caret is at the start and
  // the beep tells the user it is over.
  struct End {
    TEditForm& form;
    ~End() {
      form.usedPictureButtons_.push_back("SpeedButton14");
      form.Buttons.at("SpeedButton14")->setEnabled(false);
      form.Buttons.at("BitBtn2")->setEnabled(false);
      QTextCursor start(form.RichEdit1->document());
      form.RichEdit1->setTextCursor(start);
      form.RichEdit1->setFocus();
      if (form.settings_.SoundOnWarnings) form.ui_.Beep();
    }
  } end{*this};
  // Declared after "end" and therefore destroyed before it: the button, caret and beep follow once
  // the run is completely over, also when an exception leaves the method.
  PictureRun run(*RichEdit1->document(), *services_.job, AppPictureSources(), paste, state, false);
  run.NumericalOutput();
}

}  // namespace quorv
