// The plot window the print choices print for: the per-beam window or the
// envelope window. The choices ask it for its job, its beam and its paint on
// the printer, and tell it when the printing ends.
#pragma once

#include <cstdint>
#include <functional>

class QPrinter;

namespace quorv {

class PlotTarget;
class SettingsStore;
class UserInterface;
struct Job;
struct Settings;

class PrintChoiceOwner {
 public:
  virtual ~PrintChoiceOwner() = default;
  virtual const Job& PrintedJob() const = 0;
  // The beam shown (1-based); set for each page of "All beams".
  virtual std::int32_t PrintedBeam() const = 0;
  virtual void SetPrintedBeam(std::int32_t beam) = 0;
  // The window's printing flag, on only while its pages go to the printer.
  virtual void SetPrintingPlot(bool on) = 0;
  // The page of the shown beam on a printer job the caller began.
  virtual void PaintOnPrinter(PlotTarget& printer) = 0;
  // The printing has ended (of one beam or of all): the window shows what
  // it should on screen again.
  virtual void PrintingDone(bool allBeams) = 0;
  virtual Settings& PrintSettings() = 0;
  virtual SettingsStore& PrintSettingsStore() = 0;
  virtual UserInterface& PrintMessages() = 0;
  // The printer dialog; empty: the platform's. True for OK.
  virtual std::function<bool(QPrinter&)> PrintDialog() const { return {}; }
  virtual int PrintHelpTopic() const = 0;
};

}  // namespace quorv
