// Plots pasted into the output text: each picture button of the output text
// window finds the section headers of one kind of result in the text, has
// the matching plot window paint that result per load case into its own
// image, and puts the picture into the text just below the header.
//
// The plot windows are reached through one small interface, so the runs
// work (and are tested) without any window; a window that is not built
// leaves its kind of picture out. Pictures go straight into the document as
// 8-bit indexed bitmaps of one fixed palette (or 256 greys): the user's
// clipboard is never touched and a report with many plots stays small.
#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace quorv {

struct Job;
struct ProgramState;
class SearchText;

// ---- The picture ----------------------------------------------------------------

// The palette of pasted plots: the 16 standard colours the plots draw with
// (black, maroon, green, olive, navy, purple, teal, silver, gray, red, lime,
// yellow, blue, fuchsia, aqua, white), the 6 x 6 x 6 colour cube and 24
// greys between black and white.
const QList<QRgb>& ReportPicturePalette();

// The image as an 8-bit indexed picture: each pixel the nearest colour of
// the palette (no dithering, so plot lines keep their colours), or, when
// `grey`, its qGray shade in a 256-step grey table.
QImage ReduceReportPicture(const QImage& image, bool grey);

// The rich text of a reduced picture: "{\rtf1 {\pict\dibitmap " + the
// 8-bit bitmap (header, colour table, rows bottom-up) in upper-case
// hexadecimal + " }}".
std::string BitmapToRtfPicture(const QImage& reduced);

// Reduces the image, turns it into rich text, reads that back and puts it in
// place of the cursor's selection; the cursor ends behind the picture.
// False when nothing was inserted.
bool InsertBitmapAsRtf(QTextCursor& cursor, const QImage& image, bool grey);

// ---- The plot windows as picture sources ---------------------------------------

enum class PictureWindow {
  Geometry2D,     // the 2D geometry window
  LoadResult2D,   // the 2D load and result window
  ResultKind2D,   // the 2D result-kind chooser (reactions and forces)
  PerBeam,        // the per-beam plot window
  Envelope,       // the envelope window
  View3D,         // the 3D window
  ForceKind3D,    // the 3D force-kind chooser
};

// Items of the 3D force-kind list (the list without reinforcement data; with
// it, bending Z moves to 6 and support reactions to 8).
enum ForceItem3D : int {
  NormalX3D = 0,
  ShearY3D = 1,
  ShearZ3D = 2,
  TorsionX3D = 3,
  BendingY3D = 4,
  BendingZ3D = 5,
  Reactions3D = 6,
};
// The 2D result-kind choices (radio buttons of the chooser).
enum ResultKind2D : int { Reactions2D = 1, Moments2D = 3, Shear2D = 4, Normal2D = 5 };

// What one picture shows: the window's state as its controls set it.
struct PictureRequest {
  PictureWindow window = PictureWindow::Geometry2D;
  QSize size;               // the paste size
  int plotKind = 0;         // 0 geometry, 1 beam loads, 2 nodal loads, 3 forces, 4 2D
                            // displacements or modes, 5 influence lines, 6 3D
                            // displacements, 7 3D modes
  int tab = -1;             // the load-case (or mode, or line) tab; -1: none
  bool baseCases = true;    // base cases (first radio button) or combinations
  int kindItem = -1;        // the item of the kind chooser, -1: none
  bool envelopes = false;   // the kind chooser's envelope box
  bool resultPlot = false;  // the window shows results
  bool displacements3D = false;
  bool forTextInsert = false;  // 3D: painted for the text (blue beams)
  int loadItem = -1;           // 3D: the item of the load kinds (3: beam loads)
  int beam = 0;                // the per-beam and envelope windows: the beam (1-based)
  int page = -1;               // their page (kind) tab; -1: none
  // The envelope window: the cases its envelopes run over (1-based), empty
  // for the window's own list.
  std::vector<int> cases;
};

// One plot window created for pictures. It sets its own controls as the
// request says, as a user's clicks would, paints into an image of its own at
// the request's size without showing itself, and closes.
class PastePictureSource {
 public:
  virtual ~PastePictureSource() = default;
  // The window's size as created, before the paste size (known once it has
  // painted).
  virtual QSize OwnSize() const = 0;
  virtual QImage Paint(const PictureRequest& request) = 0;
  // A kind chooser (the result-kind windows) paints no picture of its own: it
  // is open for a whole pass and, before each picture, sets its kind and its
  // envelope box as the request says; the plot window painted next reads them.
  virtual void Choose(const PictureRequest& request) { (void)request; }
  // The pages (kind tabs) the window offers for the request's beam and case
  // (none when it cannot show them); the per-beam and envelope windows set
  // their beam and case as the request says first.
  virtual int PageCount(const PictureRequest& request) {
    (void)request;
    return 1;
  }
  // Gives the window back `size` and closes it.
  virtual void Close(QSize size) = 0;
};

// The windows that can paint pictures; a kind whose window is not there
// has no factory and its buttons stay disabled.
class PictureSources {
 public:
  using Factory = std::function<std::unique_ptr<PastePictureSource>(const Job&)>;
  void Register(PictureWindow window, Factory factory);
  void Unregister(PictureWindow window);
  bool Has(PictureWindow window) const;
  std::unique_ptr<PastePictureSource> Create(PictureWindow window, const Job& job) const;

 private:
  std::map<PictureWindow, Factory> factories_;
};

// The program's sources: each plot window registers itself when the program starts.
PictureSources& AppPictureSources();

// ---- The runs --------------------------------------------------------------------

struct PasteSettings {
  bool vectorFormat = true;  // the clipboard-format setting, re-read per run
  bool grey = false;         // ReportPictureColours = 1
  bool earthquakeCase = false;
  int eigenmodeCount = 0;
  // The texts of the report's language by number (UTF-8).
  std::function<std::string(int)> text;
};

// The paste sizes by the vector setting.
QSize PasteSize2D(bool vectorFormat);
QSize PasteSize3D(bool vectorFormat);

// Which picture kinds a job can paste with the sources at hand.
struct PictureKinds {
  bool geometry = false;
  bool beamLoads = false;
  bool nodalLoads = false;
  bool displacements = false;
  bool results = false;  // reactions and forces (they need the kind chooser)
  bool eigenmodes = false;
  bool influenceLines = false;
  bool numerical = false;  // the per-beam and envelope plots of a numerical output
};
PictureKinds AvailablePictureKinds(const Job& job, const PictureSources& sources);

bool HasBeamLoads3D(const Job& job, int caseIndex);
bool HasNodalLoads3D(const Job& job, int caseIndex);
// A 2D case with a beam load of any kind.
bool HasBeamLoads2D(const Job& job, int caseIndex);

// One button run over a document. Creating it sets the run's flags in the
// program state (PasteRunIdle, the background fill); destroying it (also
// when a step threw) closes a window still open and gives the flags back,
// so no way out leaves them set. The numerical pictures leave PasteRunIdle
// alone (`touchIdle` false).
class PictureRun {
 public:
  PictureRun(QTextDocument& document, const Job& job, const PictureSources& sources,
             PasteSettings settings, ProgramState& state, bool touchIdle = true);
  ~PictureRun();
  PictureRun(const PictureRun&) = delete;
  PictureRun& operator=(const PictureRun&) = delete;

  void Geometry();
  void BeamLoads();
  void NodalLoads();
  void Displacements();
  void Reactions();
  void Moments();
  void ShearForces();
  void NormalForces();
  void Eigenmodes();
  void InfluenceLines();
  // The per-beam and envelope plots of a numerical output, as its choices
  // (the program state's) wrote the text: one window of each kind serves the
  // whole run and is closed at its end, also after a failure.
  void NumericalOutput();

  int PictureCount() const { return pictures_; }
  // The document positions of the pictures pasted, in order.
  const std::vector<int>& PicturePositions() const { return positions_; }

  // ---- Steps, public for tests ----
  // The header text `n` of the report's language in Windows-1252 bytes,
  // trimmed of blanks when asked.
  std::string Header(int n, bool trimmed) const;
  // Searches the text from buffer position `from`, case-sensitive.
  std::optional<std::int64_t> Find(const std::string& text, std::int64_t from) const;
  std::optional<std::int64_t> Find(int n, bool trimmed, std::int64_t from) const;
  // Paints one picture and puts it at buffer position `caret`.
  void Paste(std::int64_t caret, PictureRequest request);
  // As Find, but a match must not go on with a digit: "no.: 1" is not the
  // start of "no.: 12".
  std::optional<std::int64_t> FindNumbered(const std::string& text, int number,
                                           std::int64_t from) const;

 private:
  std::int64_t StartPosition() const;  // 0, or the adjusted-beams header
  QSize PasteSizeOf(PictureWindow window) const;
  void PasteLoadPicture(std::int64_t caret, int tab);
  void ReactionPass(bool baseCases, std::int64_t& position, PictureWindow kindWindow,
                    int kindItem);
  void ForcePass(bool baseCases, PictureWindow kindWindow, int kindItem);
  void ForceKind(int item2D, int item3D);
  void EnvelopePicture(bool baseCases, std::int64_t position, PictureWindow kindWindow,
                       int kindItem, bool forces);
  PictureRequest ResultRequest(bool baseCases, int tab, int kindItem) const;
  // The kind chooser open for the passes of one reaction or force kind;
  // Paste hands it every request before the plot window paints.
  void OpenKindWindow(PictureWindow window);
  void CloseKindWindow();
  int BendingZItem() const;
  int ReactionItem3D() const;
  // The numerical steps: the per-beam pages of the chosen cases, and the
  // envelope pages of one envelope section.
  void PerBeamSection(bool baseCases, std::int64_t& position);
  void EnvelopeSection(bool baseCases, std::int64_t& position);
  // Every page of one beam, pasted one behind the other from `caret`.
  void PastePages(std::int64_t caret, const PictureRequest& request);
  // A window that is kept for the run (created the first time it is asked for).
  PastePictureSource* Kept(PictureWindow window);
  void CloseKeptWindows();

  QTextDocument& document_;
  const Job& job_;
  const PictureSources& sources_;
  PasteSettings settings_;
  ProgramState& state_;
  bool touchIdle_;
  std::unique_ptr<SearchText> text_;
  std::map<PictureWindow, QSize> ownSizes_;
  std::unique_ptr<PastePictureSource> kindWindow_;
  std::map<PictureWindow, std::unique_ptr<PastePictureSource>> kept_;
  std::vector<int> positions_;
  int pictures_ = 0;
};

}  // namespace quorv
