/*
 * Asks for a first and last beam and a maximum and minimum stress, and has them written into the
 * owner's stress grid. The boxes' text goes unparsed to GenerateStressLimits3D, and its result
 * decides whether the owner's callback runs. One window at a time is kept in a global pointer.
 */
#include "beamprops3d/ui/stress_generation_window_3d.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "beamprops3d/stress_generation_3d.h"
#include "grids/ui/input_window.h"
#include "model/job.h"
#include "model/localized_texts.h"
#include "model/number_format.h"

namespace quorv {

QPointer<TGenMaxMinSpanningen3D> GenMaxMinSpanningen3D;

// The job and the grid are held by reference, so both must outlive this window.
TGenMaxMinSpanningen3D::TGenMaxMinSpanningen3D(Job& job, UserInterface& ui, InputGrid& stressGrid,
                                               std::function<void()> written, QWidget* owner)
    : QWidget(owner, Qt::Window), job_(job), ui_(ui), grid_(stressGrid), written_(std::move(written)) {
  setObjectName("GenMaxMinSpanningen3D");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextQ(3157));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QGridLayout;
  const bool timber = job.TimberCheckEC5;
  const QString unit = job.UnitSystem.ISO_units ? QStringLiteral("[N/mm2]") : QStringLiteral("[lb/in2]");
  struct Row {
    int textNo;
    const char* name;
    bool stress;
  };
  // The order fixes the index in boxes_, which GenerateForRange relies on: 0 first beam, 1 last
  // beam, 2 maximum, 3 minimum. The object names do not follow it: MaskEdit1 is the last row.
  // Timber jobs get other captions for the two stresses.
  const Row rows[] = {{944, "MaskEdit2", false},
                      {945, "MaskEdit3", false},
                      {timber ? 859 : 857, "MaskEdit4", true},
                      {timber ? 860 : 858, "MaskEdit1", true}};
  for (int i = 0; i < 4; ++i) {
    form->addWidget(new QLabel(TextQ(rows[i].textNo), this), i, 0);
    auto* box = new QLineEdit(this);
    box->setObjectName(rows[i].name);
    boxes_[static_cast<std::size_t>(i)] = box;
    form->addWidget(box, i, 1);
    if (rows[i].stress) form->addWidget(new QLabel(unit, this), i, 2);
  }
  form->addWidget(new QLabel(TextQ(433), this), 4, 0);
  form->addWidget(new QLabel(QString::fromStdString(FormatInt(job.BeamCount)), this), 4, 1);
  layout->addLayout(form);
  auto* buttons = new QHBoxLayout;
  auto* generate = new QPushButton(TextQ(429), this);
  generate->setObjectName("BitBtn1");
  auto* close = new QPushButton(TextQ(364), this);
  close->setObjectName("BitBtn2");
  buttons->addStretch();
  buttons->addWidget(generate);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  connect(generate, &QPushButton::clicked, this, [this] { GenerateForRange(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

// The callback is tested before the call because calling an empty std::function throws.
void TGenMaxMinSpanningen3D::GenerateForRange() {
  StressGenerationBoxes3D b;
  b.first = boxes_[0]->text().toStdString();
  b.last = boxes_[1]->text().toStdString();
  b.maximum = boxes_[2]->text().toStdString();
  b.minimum = boxes_[3]->text().toStdString();
  if (GenerateStressLimits3D(job_, ui_, b, &grid_) && written_) written_();
}

TGenMaxMinSpanningen3D* OpenStressGeneration3D(Job& job, UserInterface& ui, InputGrid& stressGrid,
                                               std::function<void()> written, QWidget* owner) {
  // Closing only schedules the deletion that WA_DeleteOnClose asks for. The delete removes the old
  // window at once, before the new one takes its object name and the pointer; if it is already
  // gone, the pointer is null and the delete does nothing.
  if (GenMaxMinSpanningen3D) {
    GenMaxMinSpanningen3D->close();
    delete GenMaxMinSpanningen3D.data();
  }
  GenMaxMinSpanningen3D = new TGenMaxMinSpanningen3D(job, ui, stressGrid, std::move(written), owner);
  GenMaxMinSpanningen3D->show();
  return GenMaxMinSpanningen3D;
}

}  // namespace quorv
