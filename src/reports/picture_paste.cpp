#include "reports/picture_paste.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <unordered_map>
#include <utility>

#include "model/job.h"
#include "model/localized_texts.h"
#include "model/program_state.h"
#include "reports/rtf_reader.h"
#include "reports/rtf_writer.h"
#include "reports/text_search.h"

namespace quorv {

namespace {

QList<QRgb> BuildReportPalette() {
  QList<QRgb> palette;
  palette.reserve(256);
  for (const QRgb c : {0x000000u, 0x800000u, 0x008000u, 0x808000u, 0x000080u, 0x800080u,
                       0x008080u, 0xC0C0C0u, 0x808080u, 0xFF0000u, 0x00FF00u, 0xFFFF00u,
                       0x0000FFu, 0xFF00FFu, 0x00FFFFu, 0xFFFFFFu})
    palette.push_back(0xFF000000u | c);
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) palette.push_back(qRgb(r * 51, g * 51, b * 51));
  for (int k = 1; k <= 24; ++k) {
    const int v = k * 255 / 25;
    palette.push_back(qRgb(v, v, v));
  }
  return palette;
}

unsigned char NearestPaletteIndex(const QList<QRgb>& palette, QRgb c) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int k = 0; k < palette.size(); ++k) {
    const int dr = qRed(palette[k]) - qRed(c);
    const int dg = qGreen(palette[k]) - qGreen(c);
    const int db = qBlue(palette[k]) - qBlue(c);
    const int d = dr * dr + dg * dg + db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = k;
      if (d == 0) break;
    }
  }
  return static_cast<unsigned char>(best);
}

std::string TrimHeaderBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(' ');
  return s.substr(first, last - first + 1);
}

std::int64_t HeaderLength(const std::string& s) {
  return static_cast<std::int64_t>(s.size());
}

}  // namespace

// ---- The picture ----------------------------------------------------------------

const QList<QRgb>& ReportPicturePalette() {
  static const QList<QRgb> palette = BuildReportPalette();
  return palette;
}

QImage ReduceReportPicture(const QImage& source, bool grey) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  QImage out(image.size(), QImage::Format_Indexed8);
  if (out.isNull()) return out;
  if (grey) {
    QList<QRgb> table;
    table.reserve(256);
    for (int k = 0; k < 256; ++k) table.push_back(qRgb(k, k, k));
    out.setColorTable(table);
  } else {
    out.setColorTable(ReportPicturePalette());
  }
  const QList<QRgb>& palette = ReportPicturePalette();
  // Plots hold few colours: each is looked up once.
  std::unordered_map<QRgb, unsigned char> known;
  for (int y = 0; y < image.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    unsigned char* row = out.scanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = in[x] | 0xFF000000u;
      if (grey) {
        row[x] = static_cast<unsigned char>(qGray(c));
        continue;
      }
      auto it = known.find(c);
      if (it == known.end()) it = known.emplace(c, NearestPaletteIndex(palette, c)).first;
      row[x] = it->second;
    }
  }
  return out;
}

std::string BitmapToRtfPicture(const QImage& reduced) {
  return "{\\rtf1 {\\pict\\dibitmap " + HexDigits(EncodeDib8(reduced)) + " }}";
}

bool InsertBitmapAsRtf(QTextCursor& cursor, const QImage& image, bool grey) {
  if (image.isNull() || !cursor.document()) return false;
  const std::string rtf = BitmapToRtfPicture(ReduceReportPicture(image, grey));
  QTextDocument read;
  if (!ReadRtf(rtf, read)) return false;
  // The picture's character, with its image moved into the text's own
  // resources under a name the text does not use yet.
  QTextDocument& target = *cursor.document();
  for (QTextBlock block = read.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextImageFormat format = it.fragment().charFormat().toImageFormat();
      if (!format.isValid()) continue;
      const QVariant picture = read.resource(QTextDocument::ImageResource, QUrl(format.name()));
      static int pasted = 0;
      QString name;
      do {
        name = QStringLiteral("pastedpicture:%1").arg(++pasted);
      } while (target.resource(QTextDocument::ImageResource, QUrl(name)).isValid());
      target.addResource(QTextDocument::ImageResource, QUrl(name), picture);
      QTextCursor select(&read);
      select.setPosition(it.fragment().position());
      select.setPosition(it.fragment().position() + 1, QTextCursor::KeepAnchor);
      format.setName(name);
      select.setCharFormat(format);
      cursor.insertFragment(QTextDocumentFragment(select));
      return true;
    }
  }
  return false;
}

// ---- Sources --------------------------------------------------------------------

void PictureSources::Register(PictureWindow window, Factory factory) {
  factories_[window] = std::move(factory);
}

void PictureSources::Unregister(PictureWindow window) {
  factories_.erase(window);
}

bool PictureSources::Has(PictureWindow window) const {
  return factories_.count(window) > 0;
}

std::unique_ptr<PastePictureSource> PictureSources::Create(PictureWindow window,
                                                           const Job& job) const {
  const auto it = factories_.find(window);
  if (it == factories_.end()) return nullptr;
  return it->second(job);
}

PictureSources& AppPictureSources() {
  static PictureSources sources;
  return sources;
}

QSize PasteSize2D(bool vectorFormat) {
  return vectorFormat ? QSize(520, 370) : QSize(650, 460);
}

QSize PasteSize3D(bool vectorFormat) {
  return vectorFormat ? QSize(680, 450) : QSize(800, 550);
}

PictureKinds AvailablePictureKinds(const Job& job, const PictureSources& s) {
  PictureKinds k;
  if (job.Is3D()) {
    k.geometry = k.beamLoads = k.nodalLoads = k.eigenmodes = s.Has(PictureWindow::View3D);
    k.displacements = k.geometry;
    k.results = k.geometry && s.Has(PictureWindow::ForceKind3D);
    k.numerical = s.Has(PictureWindow::PerBeam);
  } else {
    k.geometry = s.Has(PictureWindow::Geometry2D);
    k.beamLoads = k.nodalLoads = k.eigenmodes = k.influenceLines =
        s.Has(PictureWindow::LoadResult2D);
    k.displacements = k.beamLoads;
    k.results = k.beamLoads && s.Has(PictureWindow::ResultKind2D);
    k.numerical = s.Has(PictureWindow::PerBeam);
  }
  return k;
}

// ---- Load tests -----------------------------------------------------------------

bool HasBeamLoads3D(const Job& job, int c) {
  const auto at = static_cast<std::size_t>(c);
  for (const auto* dir : {&job.DistLoads3D.LoadX, &job.DistLoads3D.LoadY, &job.DistLoads3D.LoadZ}) {
    if (at >= dir->size()) continue;
    for (const auto& pair : (*dir)[at])
      if (pair[0] != 0.0 || pair[1] != 0.0) return true;
  }
  if (at < job.PointLoadCounts3D.size())
    for (const std::int32_t n : job.PointLoadCounts3D[at])
      if (n >= 1) return true;
  if (at < job.TempLoads3D.size())
    for (const TTempBel3DValues& t : job.TempLoads3D[at])
      if (t.MeanX != 0.0 || t.GradientY != 0.0 || t.GradientZ != 0.0) return true;
  if (at < job.ArbitraryLoads3D.size())
    for (const auto& direction : job.ArbitraryLoads3D[at].Directions)
      for (const WilStaafBelTypN3D& load : direction)
        for (const double v : load.Points)
          if (v != 0.0) return true;
  return false;
}

bool HasNodalLoads3D(const Job& job, int c) {
  const auto at = static_cast<std::size_t>(c);
  if (at >= job.NodalLoads.size()) return false;
  return std::any_of(job.NodalLoads[at].begin(), job.NodalLoads[at].end(),
                     [](double v) { return v != 0.0; });
}

bool HasBeamLoads2D(const Job& job, int c) {
  const auto at = static_cast<std::size_t>(c);
  for (const TBereik* counts : {&job.PointLoadCounts, &job.DistributedLoadCounts,
                                &job.BlockLoadCounts, &job.MomentLoadCounts,
                                &job.TriangularLoadCounts, &job.TemperatureLoadCounts})
    if (at < counts->size() && (*counts)[at] >= 1) return true;
  return at < job.ArbitraryLoadsPresent.size() && job.ArbitraryLoadsPresent[at];
}

// ---- The run --------------------------------------------------------------------

PictureRun::PictureRun(QTextDocument& document, const Job& job, const PictureSources& sources,
                       PasteSettings settings, ProgramState& state, bool touchIdle)
    : document_(document),
      job_(job),
      sources_(sources),
      settings_(std::move(settings)),
      state_(state),
      touchIdle_(touchIdle),
      text_(std::make_unique<SearchText>(document)) {
  if (!settings_.text) settings_.text = [](int n) { return Text(n); };
  if (touchIdle_) state_.PasteRunIdle = false;
  if (settings_.vectorFormat) state_.Display.DiagramBackgroundFill = false;
}

PictureRun::~PictureRun() {
  try {
    CloseKindWindow();
  } catch (...) {
    // The flags come back whatever the chooser's close did.
  }
  try {
    CloseKeptWindows();
  } catch (...) {
  }
  if (touchIdle_) state_.PasteRunIdle = true;
  state_.Display.DiagramBackgroundFill = true;
  state_.Display.EnvelopesChosen = false;
}

std::string PictureRun::Header(int n, bool trimmed) const {
  const std::string bytes = ToCp1252Bytes(QString::fromStdString(settings_.text(n)));
  return trimmed ? TrimHeaderBlanks(bytes) : bytes;
}

std::optional<std::int64_t> PictureRun::Find(const std::string& text, std::int64_t from) const {
  const std::string& buffer = text_->Buffer();
  if (text.empty() || from < 0 || from > HeaderLength(buffer)) return std::nullopt;
  const std::size_t at = buffer.find(text, static_cast<std::size_t>(from));
  if (at == std::string::npos) return std::nullopt;
  return static_cast<std::int64_t>(at);
}

std::optional<std::int64_t> PictureRun::Find(int n, bool trimmed, std::int64_t from) const {
  return Find(Header(n, trimmed), from);
}

std::optional<std::int64_t> PictureRun::FindNumbered(const std::string& text, int number,
                                                     std::int64_t from) const {
  const std::string wanted = text + std::to_string(number);
  const std::string& buffer = text_->Buffer();
  for (std::optional<std::int64_t> at = Find(wanted, from); at; at = Find(wanted, *at + 1)) {
    const auto next = static_cast<std::size_t>(*at) + wanted.size();
    if (next >= buffer.size() || buffer[next] < '0' || buffer[next] > '9') return at;
  }
  return std::nullopt;
}

QSize PictureRun::PasteSizeOf(PictureWindow window) const {
  return window == PictureWindow::View3D ? PasteSize3D(settings_.vectorFormat)
                                         : PasteSize2D(settings_.vectorFormat);
}

void PictureRun::Paste(std::int64_t caret, PictureRequest request) {
  if (!sources_.Has(request.window)) return;
  request.size = PasteSizeOf(request.window);
  QImage image;
  if (PastePictureSource* kept = Kept(request.window)) {
    image = kept->Paint(request);
    ownSizes_.try_emplace(request.window, kept->OwnSize());
  } else {
    std::unique_ptr<PastePictureSource> source = sources_.Create(request.window, job_);
    if (!source) return;
    // The window is given back the size it had the first time in the run,
    // and closed, whatever the paint does.
    struct Closer {
      std::map<PictureWindow, QSize>& sizes;
      PastePictureSource& source;
      PictureWindow window;
      ~Closer() { source.Close(sizes.try_emplace(window, source.OwnSize()).first->second); }
    } closer{ownSizes_, *source, request.window};
    if (kindWindow_) kindWindow_->Choose(request);
    image = source->Paint(request);
    ownSizes_.try_emplace(request.window, source->OwnSize());
  }
  const int last = std::max(0, document_.characterCount() - 1);
  const int position = std::clamp(text_->ToDocument(std::max<std::int64_t>(caret, 0)), 0, last);
  QTextCursor cursor(&document_);
  cursor.setPosition(position);
  if (!InsertBitmapAsRtf(cursor, image, settings_.grey)) return;
  positions_.push_back(position);
  ++pictures_;
  // The picture is one more character: the buffer is read again so that
  // every later position counts it.
  text_ = std::make_unique<SearchText>(document_);
}

std::int64_t PictureRun::StartPosition() const {
  if (!job_.DesignOption.SwitchedOn) return 0;
  return Find(2479, false, 0).value_or(0);
}

void PictureRun::Geometry() {
  const std::optional<std::int64_t> found = Find(2752, true, 0);
  if (!found) return;
  const std::int64_t caret = *found + HeaderLength(Header(2752, false)) + 2;
  PictureRequest r;
  r.plotKind = 0;
  if (job_.Is3D()) {
    r.window = PictureWindow::View3D;
    r.forTextInsert = true;
  } else {
    r.window = PictureWindow::Geometry2D;
  }
  Paste(caret, r);
}

void PictureRun::PasteLoadPicture(std::int64_t caret, int tab) {
  PictureRequest r;
  r.plotKind = 1;
  r.tab = tab;
  r.baseCases = true;
  if (job_.Is3D()) {
    r.window = PictureWindow::View3D;
    r.forTextInsert = true;
    r.loadItem = 3;
    Paste(caret + 2, r);
  } else {
    r.window = PictureWindow::LoadResult2D;
    Paste(caret, r);
  }
}

void PictureRun::BeamLoads() {
  const bool is3D = job_.Is3D();
  std::optional<std::int64_t> adjusted;
  if (job_.DesignOption.SwitchedOn) adjusted = Find(2479, false, 0);
  std::int64_t position = 0;
  for (int n = 1; n <= job_.BaseCaseCount; ++n) {
    const int index = n - 1;
    const std::string caseHeader = Header(2817, false) + std::to_string(n);
    if (const auto at = Find(caseHeader, position)) position = *at;
    bool selfWeight = false;
    if (n == 1) {
      if (!adjusted) {
        if (const auto at = Find(2820, false, position)) {
          PasteLoadPicture(*at + HeaderLength(Header(2820, false)) + 2, 0);
          selfWeight = true;
        }
      } else {
        position = *adjusted;
        const auto head = Find(Header(is3D ? 3564 : 2472, false) + std::to_string(n), position);
        const int gravityText = is3D ? 3566 : 2422;
        const auto gravity = Find(gravityText, false, position);
        if (head && gravity) {
          PasteLoadPicture(*gravity + HeaderLength(Header(gravityText, false)) + (is3D ? 7 : 2), 0);
          selfWeight = true;
          position = 0;
        }
      }
    }
    if (selfWeight) continue;
    if (is3D) {
      if (!HasBeamLoads3D(job_, index)) continue;
      if (const auto at = Find(2819, true, position))
        PasteLoadPicture(*at + HeaderLength(Header(2819, false)) + 1, index);
    } else {
      if (!HasBeamLoads2D(job_, index)) continue;
      const auto head = Find(TrimHeaderBlanks(caseHeader), position);
      if (!head) continue;
      if (const auto at = Find(2819, true, position))
        PasteLoadPicture(*at + HeaderLength(Header(2819, false)) + 2, index);
    }
  }
}

void PictureRun::NodalLoads() {
  const bool is3D = job_.Is3D();
  std::int64_t position = 0;
  for (int n = 1; n <= job_.BaseCaseCount; ++n) {
    const int index = n - 1;
    if (const auto at = Find(Header(2817, false) + std::to_string(n), position)) position = *at;
    const bool taken =
        is3D ? HasNodalLoads3D(job_, index)
             : static_cast<std::size_t>(index) < job_.NodalLoadCounts.size() &&
                   job_.NodalLoadCounts[static_cast<std::size_t>(index)] >= 1;
    if (!taken) continue;
    const auto at = Find(2818, true, position);
    if (!at) continue;
    PictureRequest r;
    r.plotKind = 2;
    r.tab = index;
    r.baseCases = true;
    r.window = is3D ? PictureWindow::View3D : PictureWindow::LoadResult2D;
    r.forTextInsert = is3D;
    Paste(*at + HeaderLength(Header(2818, false)) + 2 + (is3D ? 2 : 0), r);
  }
}

void PictureRun::Displacements() {
  const bool is3D = job_.Is3D();
  const std::string heading = Header(is3D ? 3551 : 2424, true);
  std::int64_t position = StartPosition();
  const auto pass = [&](int count, bool baseCases) {
    for (int k = 0; k < count; ++k) {
      const auto at = Find(heading, position);
      if (!at) continue;
      const std::int64_t caret = *at + HeaderLength(heading) + 2;
      position = caret;
      state_.PerBeamPlotFlag = false;
      PictureRequest r;
      r.resultPlot = true;
      r.tab = k;
      r.baseCases = baseCases;
      if (is3D) {
        r.window = PictureWindow::View3D;
        r.plotKind = 6;
        r.displacements3D = true;
      } else {
        r.window = PictureWindow::LoadResult2D;
        r.plotKind = 4;
      }
      Paste(caret, r);
    }
  };
  pass(job_.BaseCaseCount, true);
  if (!job_.GeomNonLinear) pass(job_.CombinationCount, false);
}

PictureRequest PictureRun::ResultRequest(bool baseCases, int tab, int kindItem) const {
  PictureRequest r;
  r.plotKind = 3;
  r.resultPlot = true;
  r.baseCases = baseCases;
  r.kindItem = kindItem;
  r.envelopes = state_.Display.EnvelopesChosen;
  r.tab = state_.Display.EnvelopesChosen ? -1 : tab;
  r.window = job_.Is3D() ? PictureWindow::View3D : PictureWindow::LoadResult2D;
  return r;
}

int PictureRun::BendingZItem() const {
  return job_.ReinforcementData3D ? 6 : BendingZ3D;
}

int PictureRun::ReactionItem3D() const {
  return job_.ReinforcementData3D ? 8 : Reactions3D;
}

void PictureRun::EnvelopePicture(bool baseCases, std::int64_t position, PictureWindow kindWindow,
                                 int kindItem, bool /*forces*/) {
  std::optional<std::int64_t> at;
  if (baseCases && job_.BaseCaseCount > 1)
    at = Find(job_.CombinationCount > 0 ? 2473 : 1775, false, position);
  else if (!baseCases && job_.CombinationCount > 1)
    at = Find(1775, false, position);
  if (!at) return;
  state_.PerBeamPlotFlag = false;
  const std::int64_t caret = *at - (kindWindow == PictureWindow::ForceKind3D ? 4 : 2);
  state_.Display.EnvelopesChosen = true;
  struct Clear {
    ProgramState& state;
    ~Clear() { state.Display.EnvelopesChosen = false; }
  } clear{state_};
  PictureRequest request = ResultRequest(baseCases, -1, kindItem);
  Paste(caret, request);
  // The kind window's envelope box is cleared again, so that what follows
  // (and the plots after the run) shows single cases.
  if (kindWindow_) {
    request.envelopes = false;
    kindWindow_->Choose(request);
  }
}

void PictureRun::OpenKindWindow(PictureWindow window) {
  CloseKindWindow();
  kindWindow_ = sources_.Create(window, job_);
}

void PictureRun::CloseKindWindow() {
  if (!kindWindow_) return;
  // Released first: a close that fails leaves no chooser behind.
  const std::unique_ptr<PastePictureSource> kind = std::move(kindWindow_);
  kind->Close(kind->OwnSize());
}

void PictureRun::ReactionPass(bool baseCases, std::int64_t& position, PictureWindow kindWindow,
                              int kindItem) {
  const std::string heading = Header(2497, true);
  const int count = baseCases ? job_.BaseCaseCount : job_.CombinationCount;
  for (int i = 1; i <= count; ++i) {
    if (!baseCases && settings_.earthquakeCase && i == 1) {
      // The earthquake case's reactions stand first: its heading is passed.
      if (const auto skip = Find(heading, position)) position = *skip + HeaderLength(heading) + 1;
    }
    const auto at = Find(heading, position);
    if (!at) continue;
    const std::int64_t caret = *at + HeaderLength(heading) + 1;
    position = caret;
    state_.PerBeamPlotFlag = false;
    Paste(caret, ResultRequest(baseCases, i - 1, kindItem));
  }
  EnvelopePicture(baseCases, position, kindWindow, kindItem, false);
}

void PictureRun::Reactions() {
  const bool is3D = job_.Is3D();
  const PictureWindow kindWindow = is3D ? PictureWindow::ForceKind3D : PictureWindow::ResultKind2D;
  if (!sources_.Has(kindWindow)) return;
  const int item = is3D ? ReactionItem3D() : Reactions2D;
  std::int64_t position = StartPosition();
  OpenKindWindow(kindWindow);
  ReactionPass(true, position, kindWindow, item);
  ReactionPass(false, position, kindWindow, item);
  CloseKindWindow();
}

void PictureRun::ForcePass(bool baseCases, PictureWindow kindWindow, int kindItem) {
  std::int64_t position = StartPosition();
  const std::string output = Header(2450, false);
  const auto start = Find(output, position);
  if (!start) return;
  position = *start + HeaderLength(output);
  const std::string heading = Header(job_.Is3D() ? 3552 : 2417, true);
  const std::string caseText = Header(baseCases ? 2472 : 2473, false);
  const int count = baseCases ? job_.BaseCaseCount : job_.CombinationCount;
  for (int i = 1; i <= count; ++i) {
    const auto head = Find(caseText + std::to_string(i), position);
    if (!head) continue;
    position = *head;
    const auto at = Find(heading, position);
    if (!at) continue;
    position = *at;
    state_.PerBeamPlotFlag = false;
    Paste(*at + HeaderLength(heading) + 1, ResultRequest(baseCases, i - 1, kindItem));
  }
  EnvelopePicture(baseCases, position, kindWindow, kindItem, true);
}

void PictureRun::ForceKind(int item2D, int item3D) {
  const bool is3D = job_.Is3D();
  const PictureWindow kindWindow = is3D ? PictureWindow::ForceKind3D : PictureWindow::ResultKind2D;
  if (!sources_.Has(kindWindow)) return;
  const int item = is3D ? item3D : item2D;
  OpenKindWindow(kindWindow);
  ForcePass(true, kindWindow, item);
  ForcePass(false, kindWindow, item);
  CloseKindWindow();
}

void PictureRun::Moments() {
  if (!job_.Is3D()) {
    ForceKind(Moments2D, -1);
    return;
  }
  for (const int item : {static_cast<int>(TorsionX3D), BendingZItem(), static_cast<int>(BendingY3D)})
    ForceKind(-1, item);
}

void PictureRun::ShearForces() {
  if (!job_.Is3D()) {
    ForceKind(Shear2D, -1);
    return;
  }
  ForceKind(-1, ShearY3D);
  ForceKind(-1, ShearZ3D);
}

void PictureRun::NormalForces() {
  ForceKind(Normal2D, NormalX3D);
}

void PictureRun::Eigenmodes() {
  const bool is3D = job_.Is3D();
  const std::string heading = Header(557, true);
  std::int64_t position = 0;
  for (int k = 0; k < settings_.eigenmodeCount; ++k) {
    const auto at = Find(heading, position);
    if (!at) continue;
    const std::int64_t caret =
        *at + HeaderLength(heading + std::to_string(k + 1)) + (is3D ? 3 : 4);
    position = caret;
    PictureRequest r;
    r.plotKind = is3D ? 7 : 4;
    r.tab = k;
    r.resultPlot = true;
    r.window = is3D ? PictureWindow::View3D : PictureWindow::LoadResult2D;
    Paste(caret, r);
  }
}

void PictureRun::InfluenceLines() {
  if (!job_.Is2D()) return;
  const std::string heading = Header(1822, true);
  std::int64_t position = 0;
  for (int k = 0; k < job_.InfluenceLineCount; ++k) {
    const auto at = Find(heading, position);
    if (!at) continue;
    const std::int64_t caret = *at + HeaderLength(heading + std::to_string(k + 1)) + 3;
    position = caret;
    for (int j = 0; j < 3; ++j) {
      PictureRequest r;
      r.plotKind = 5;
      r.tab = 3 * k + j;
      r.resultPlot = true;
      r.window = PictureWindow::LoadResult2D;
      // The three pictures follow one another.
      Paste(caret + j, r);
    }
  }
}

// ---- The numerical output ----------------------------------------------------------

namespace {

// The entries of a numerical-output range: indices 0..last.
std::vector<int> NumericalRangeEntries(const TBereik& range, std::int32_t last) {
  std::vector<int> out;
  for (std::int32_t k = 0; k <= last && static_cast<std::size_t>(k) < range.size(); ++k)
    out.push_back(range[static_cast<std::size_t>(k)]);
  return out;
}

}  // namespace

PastePictureSource* PictureRun::Kept(PictureWindow window) {
  if (window != PictureWindow::PerBeam && window != PictureWindow::Envelope) return nullptr;
  auto it = kept_.find(window);
  if (it == kept_.end()) {
    std::unique_ptr<PastePictureSource> source = sources_.Create(window, job_);
    if (!source) return nullptr;
    it = kept_.emplace(window, std::move(source)).first;
  }
  return it->second.get();
}

void PictureRun::CloseKeptWindows() {
  // Each window is released before its close, so that a close that fails
  // leaves none behind and the other one is still closed.
  std::exception_ptr failed;
  while (!kept_.empty()) {
    const PictureWindow window = kept_.begin()->first;
    const std::unique_ptr<PastePictureSource> source = std::move(kept_.begin()->second);
    kept_.erase(kept_.begin());
    try {
      source->Close(ownSizes_.try_emplace(window, source->OwnSize()).first->second);
    } catch (...) {
      failed = std::current_exception();
    }
  }
  if (failed) std::rethrow_exception(failed);
}

void PictureRun::PastePages(std::int64_t caret, const PictureRequest& request) {
  PastePictureSource* window = Kept(request.window);
  if (!window) return;
  PictureRequest sized = request;
  sized.size = PasteSizeOf(request.window);
  const int pages = window->PageCount(sized);
  for (int page = 0; page < pages; ++page) {
    PictureRequest r = sized;
    r.page = page;
    // Each picture is one character: the next one goes behind it.
    Paste(caret + page, r);
  }
}

void PictureRun::PerBeamSection(bool baseCases, std::int64_t& position) {
  const JobDisplayState& d = state_.Display;
  if (const auto at = Find(baseCases ? 1764 : 1772, false, position)) position = *at;
  const std::string caseText = Header(baseCases ? 1771 : 1773, false);
  const std::string heading = Header(job_.Is3D() ? 3271 : 1656, false);
  const std::vector<int> beams = NumericalRangeEntries(d.OutputBeamRange, d.OutputBeamLast);
  const std::vector<int> cases =
      baseCases ? NumericalRangeEntries(d.OutputBaseCaseRange, d.OutputBaseCaseLast)
                : NumericalRangeEntries(d.OutputCombinationRange, d.OutputCombinationLast);
  for (const int c : cases) {
    // Without its case header the headings that follow are another case's.
    const auto head = FindNumbered(caseText, c, position);
    if (!head) continue;
    position = *head;
    if (!baseCases) state_.Work.ShownCombination = c;
    for (const int b : beams) {
      const auto at = Find(heading, position);
      if (!at) continue;
      const std::int64_t caret = *at + HeaderLength(heading) + 1;
      position = caret;
      PictureRequest r;
      r.window = PictureWindow::PerBeam;
      r.resultPlot = true;
      r.baseCases = baseCases;
      r.tab = c - 1;
      r.beam = b;
      PastePages(caret, r);
    }
  }
}

void PictureRun::EnvelopeSection(bool baseCases, std::int64_t& position) {
  const JobDisplayState& d = state_.Display;
  const bool is3D = job_.Is3D();
  if (baseCases) {
    if (const auto at = Find(1778, false, position)) position = *at;
  }
  // The report writes one section over the whole range of the envelope
  // cases: the window shows the envelope of exactly those.
  const int title = baseCases ? 1781 : (is3D ? 3319 : 1795);
  const auto section = Find(title, false, position);
  if (!section) return;
  position = *section;
  const std::string table = Header(is3D ? 3317 : (baseCases ? 1784 : 1797), false);
  const std::string beamText = Header(1783, false);
  const std::vector<int> beams = NumericalRangeEntries(d.OutputBeamRange, d.OutputBeamLast);
  PictureRequest r;
  r.window = PictureWindow::Envelope;
  r.resultPlot = true;
  r.baseCases = baseCases;
  r.envelopes = true;
  r.cases = baseCases
                ? NumericalRangeEntries(d.OutputEnvelopeBaseCaseRange, d.OutputEnvelopeBaseCaseLast)
                : NumericalRangeEntries(d.OutputEnvelopeCombinationRange,
                                        d.OutputEnvelopeCombinationLast);
  // A number below 1 reads 1, as the report's writer reads it.
  for (int& c : r.cases) c = std::max(c, 1);
  for (const int b : beams) {
    const auto head = FindNumbered(beamText, b, position);
    if (!head) continue;
    position = *head;
    const auto at = Find(table, position);
    if (!at) continue;
    const std::int64_t caret = *at - 1;
    position = caret;
    r.beam = b;
    PastePages(caret, r);
  }
}

void PictureRun::NumericalOutput() {
  const JobDisplayState& d = state_.Display;
  state_.PerBeamPlotFlag = true;
  (job_.Is3D() ? state_.Display.ResultPlot3D : state_.Display.ResultPlot2D) = true;
  if (job_.Is3D()) state_.OutputPlotRun3D = true;
  struct EndOfRun {
    PictureRun& run;
    ~EndOfRun() {
      try {
        run.CloseKeptWindows();
      } catch (...) {
        // The flag comes back whatever a window's close did.
      }
      run.state_.OutputPlotRun3D = false;
    }
  } end{*this};
  std::int64_t position = 0;
  if (d.OutputBaseCases) PerBeamSection(true, position);
  if (d.OutputCombinations) PerBeamSection(false, position);
  if (d.OutputEnvelopesBaseCases && d.OutputBaseCases) EnvelopeSection(true, position);
  // The combination section is written whenever combination envelopes are
  // chosen, with or without the per-beam combinations before it.
  if (d.OutputEnvelopesCombinations && job_.CombinationCount > 0) EnvelopeSection(false, position);
  CloseKeptWindows();
}

}  // namespace quorv
