/*
 * Turns double clicks on the 3D picture into edits of the job: freeing supports, fixing beam ends,
 * moving or deleting nodes and rewriting single load values. A load value passes through three
 * steps: ValueTargetOf3D fixes what was hit, ValueWindowTextsOf3D turns that into texts and a
 * start value, and WriteValue3D looks the item up again and writes it. The lookup helpers at the
 * top check their indexes and answer null when the item does not exist. The support removal
 * records its change in the edit history, while hinge, node-move and value edits hand their old
 * and new values to the cancel journal.
 */
#include "view3d/double_click_edits_3d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/index_cast.h"
#include "model/localized_texts.h"
#include "model/node_edits.h"
#include "model/number_format.h"
#include "model/program_state.h"
#include "view3d/click_input_3d.h"

namespace quorv {

namespace {

// An index outside the list reads as a blank, which ComponentOf turns into -1, so that callers
// fall back to the index or the chosen direction.
char LetterAt(const std::vector<char>& letters, std::int32_t k) {
  return k >= 0 && PlainIndex(k) < letters.size() ? letters[PlainIndex(k)] : ' ';
}

// 0..5 for "X", "Y", "Z", "x", "y", "z"; -1 for any other letter.
int ComponentOf(char letter) {
  switch (letter) {
    case 'X': return 0;
    case 'Y': return 1;
    case 'Z': return 2;
    case 'x': return 3;
    case 'y': return 4;
    case 'z': return 5;
    default: return -1;
  }
}

// Any direction other than 0 or 1 ends up at the Z list, so the range 0..2 must be checked first,
// as DistSlot does.
std::vector<std::vector<TVerdeeldeStaafBel3D::Pair>>& DistList(Job& job, int direction) {
  return direction == 0 ? job.DistLoads3D.LoadX : direction == 1 ? job.DistLoads3D.LoadY : job.DistLoads3D.LoadZ;
}

// The distributed beam of a tip index: I ends first, then the J ends.
std::int32_t DistBeamOf(const Job& job, std::int32_t index) {
  return index < job.BeamCount ? index : index - job.BeamCount;
}

// A row holds six values per node, so node 3 with component 4 (the 'y' moment) is index 6 * 2 + 4
// = 16. The index is checked against the row's own length as well as NodeCount, since the row may
// be shorter.
double* NodalSlot(Job& job, std::int32_t caseIndex, std::int32_t index) {
  if (caseIndex < 0 || PlainIndex(caseIndex) >= job.NodalLoads.size() || index < 0 ||
      index >= 6 * job.NodeCount)
    return nullptr;
  std::vector<double>& row = job.NodalLoads[PlainIndex(caseIndex)];
  return PlainIndex(index) < row.size() ? &row[PlainIndex(index)] : nullptr;
}

// The pointer leads straight into the vector, so use it at once: a load appended to the same list
// can move the records.
TPuntBel3D* PointRecord(Job& job, std::int32_t caseIndex, std::int32_t direction, std::int32_t index) {
  if (direction < 0 || direction > 2 || caseIndex < 0 ||
      PlainIndex(caseIndex) >= job.PointLoads3D.size())
    return nullptr;
  std::vector<TPuntBel3D>& list = job.PointLoads3D[PlainIndex(caseIndex)][PlainIndex(direction)];
  return index >= 0 && PlainIndex(index) < list.size() ? &list[PlainIndex(index)] : nullptr;
}

double* DistSlot(Job& job, std::int32_t caseIndex, std::int32_t direction, std::int32_t beam, bool endI) {
  if (direction < 0 || direction > 2 || caseIndex < 0 || beam < 0 || beam >= job.BeamCount) return nullptr;
  auto& list = DistList(job, direction);
  if (PlainIndex(caseIndex) >= list.size() ||
      PlainIndex(beam) >= list[PlainIndex(caseIndex)].size())
    return nullptr;
  return &list[PlainIndex(caseIndex)][PlainIndex(beam)][endI ? 0 : 1];
}

}  // namespace

// UnitNo is clamped to its table, so a number out of range takes the nearest entry. ISO unit 2
// gives "[mm]" and kN, hence "[kN.mm]" and "[kN/mm]"; non-ISO unit 5 gives "[ft]" and cwt, hence
// "[cwt.ft]".
UnitTexts3D UnitTextsOf3D(const TUnitSystem& units) {
  static const char* const length[] = {"[m]", "[mm]", "[m]", "[mm]"};
  static const char* const lengthUS[] = {"[in]", "[ft]", "[yd]", "[in]", "[ft]", "[yd]"};
  UnitTexts3D u;
  std::string len, force;
  if (units.ISO_units) {
    const int k = std::clamp<int>(units.UnitNo, 1, 4) - 1;
    len = length[k];
    force = k < 2 ? "kN" : "N";
  } else {
    const int k = std::clamp<int>(units.UnitNo, 1, 6) - 1;
    len = lengthUS[k];
    force = k < 3 ? "lb" : "cwt";
  }
  const std::string bare = len.substr(1, len.size() - 2);
  u.Length = len;
  u.Force = "[" + force + "]";
  u.Moment = "[" + force + "." + bare + "]";
  u.Distributed = "[" + force + "/" + bare + "]";
  return u;
}

double BoxValue3D(const std::string& text) {
  double v = 0.0;
  const auto first = text.find_first_not_of(" \t");
  // A blank box has to end here, because substr throws when its start is npos.
  if (first == std::string::npos) return 0.0;
  const auto last = text.find_last_not_of(" \t");
  if (!ParseReal(std::string_view(text).substr(first, last - first + 1), v) || !std::isfinite(v)) return 0.0;
  return v;
}

std::int32_t RemoveSupportAt3D(Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y,
                               std::int32_t radius, EditHistory3D& history) {
  const std::int32_t node = NodeAtCursor3D(points, job.NodeCount, x, y, radius);
  if (node < 1 || PlainIndex(node) >= job.NodeSupports.size()) return 0;
  // NodeSupports is indexed by the node number itself, unlike NodeCoords, which uses the number
  // minus one. The six old values are copied out before fill overwrites them, as the undo record
  // needs them.
  const std::array<double, 6> before = job.NodeSupports[PlainIndex(node)];
  job.NodeSupports[PlainIndex(node)].fill(FreeMarker);
  RecordSupportUndo3D(history, job, node, before);
  return node;
}

std::int32_t RemoveHingeAt3D(Job& job, const TScreenPoints3D& points, std::int32_t x, std::int32_t y,
                             CancelJournal3D& journal) {
  const BeamHit3D hit = HitTestBeam3D(job, points, x, y);
  if (!hit.Found || PlainIndex(hit.Index) >= job.BeamHingeCodes3D.size()) return -1;
  const double s = static_cast<double>(RoundHalfEven(std::hypot(hit.XJ - hit.XI, hit.YJ - hit.YI)));
  const std::int64_t h = RoundHalfEven(s * 0.5);
  const std::int64_t e = RoundHalfEven(std::hypot(x - hit.XI, y - hit.YI));
  TBeamHingeCodes3D& codes = job.BeamHingeCodes3D[PlainIndex(hit.Index)];
  const TBeamHingeCodes3D before = codes;
  if (e < h)
    codes.CodeI = 'V';
  else
    codes.CodeJ = 'V';
  const std::int32_t b = hit.Index;
  JournalValue3D(
      journal,
      [b](Job& j) -> TBeamHingeCodes3D* {
        // The journal entry keeps the index and looks the codes up anew, since a stored pointer
        // would dangle once the vector reallocates. Null means the beam is no longer there.
        return b < j.BeamCount && PlainIndex(b) < j.BeamHingeCodes3D.size()
                   ? &j.BeamHingeCodes3D[PlainIndex(b)]
                   : nullptr;
      },
      before, codes);
  return hit.Index;
}

NodeWindowResult3D ApplyNodeWindow3D(Job& job, std::int32_t node, bool deleteNode, const std::string& x,
                                     const std::string& y, const std::string& z, CancelJournal3D& journal) {
  if (node < 1 || node > job.NodeCount || PlainIndex(node - 1) >= job.NodeCoords.size())
    return NodeWindowResult3D::NodeGone;
  if (deleteNode) {
    switch (RemoveNode(job, node)) {
      case NodeRemoval::Removed: return NodeWindowResult3D::Deleted;
      case NodeRemoval::OutOfRange: return NodeWindowResult3D::NodeGone;
      default: return NodeWindowResult3D::UsedByBeam;
    }
  }
  const std::array<double, 3> before = job.NodeCoords[PlainIndex(node - 1)];
  // An empty or unreadable box moves the node to 0 on that axis; it does not keep the old
  // coordinate.
  const std::array<double, 3> after{BoxValue3D(x), BoxValue3D(y), BoxValue3D(z)};
  job.NodeCoords[PlainIndex(node - 1)] = after;
  JournalValue3D(
      journal,
      [node](Job& j) -> std::array<double, 3>* {
        return node <= j.NodeCount && PlainIndex(node - 1) < j.NodeCoords.size()
                   ? &j.NodeCoords[PlainIndex(node - 1)]
                   : nullptr;
      },
      before, after);
  return NodeWindowResult3D::Moved;
}

ValueTarget3D ValueTargetOf3D(const TData3Dplot& plot, const CursorHits3D& hits, std::int32_t caseTab,
                              std::int32_t direction) {
  ValueTarget3D t;
  // Nodal wins over point if both flags are set, and with neither set the target counts as
  // distributed.
  t.Kind = hits.ValueWindowNodal3D       ? ValueKind3D::Nodal
           : hits.ValueWindowPointLoad3D ? ValueKind3D::Point
                                         : ValueKind3D::Distributed;
  t.Index = hits.HitIndex3D;
  t.CaseIndex = caseTab;
  t.Direction = direction;
  t.DirectionLetter = LetterAt(plot.ScreenPoints3D.Second, t.Index);
  // The distributed-load arrows keep their end letter beside their tips.
  t.EndLetter = LetterAt(plot.DistributedLoadTips3D.First, t.Index);
  if (t.EndLetter != 'I' && t.EndLetter != 'J') t.EndLetter = LetterAt(plot.ScreenPoints3D.First, t.Index);
  return t;
}

std::string ValueFromHint3D(const std::string& hint) {
  std::string out;
  // Exponents survive along with signs and the decimal point: "1.2E+03 kN" becomes "1.2E+03".
  for (char c : hint)
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e') out += c;
  return out;
}

ValueWindowTexts3D ValueWindowTextsOf3D(const Job& job, const ValueTarget3D& t, bool valueIsGlobal,
                                        const std::string& pictureHint) {
  ValueWindowTexts3D w;
  const UnitTexts3D u = UnitTextsOf3D(job.UnitSystem);
  Job& edit = const_cast<Job&>(job);  // the lookups only read
  switch (t.Kind) {
    case ValueKind3D::Nodal: {
      // Only an index outside the job's nodes is refused; a valid node whose load row does not
      // exist yet still gets its texts.
      if (NodalSlot(edit, t.CaseIndex, t.Index) == nullptr && (t.Index < 0 || t.Index >= 6 * job.NodeCount))
        return w;
      // The recorded letter decides the component, and the index is the fallback. Index 16 without
      // a letter gives 16 % 6 = 4, so label text 3354 with the moment unit, and node 16 / 6 + 1 =
      // 3.
      int c = ComponentOf(t.DirectionLetter);
      if (c < 0) c = t.Index % 6;
      w.Caption = Text(3349);
      w.LabelEffect1 = Text(1603);
      w.Label1 = Text(3350 + c) + (c < 3 ? u.Force : u.Moment);
      w.Label4 = Text(3226);
      w.Label5 = std::to_string(t.Index / 6 + 1);
      break;
    }
    case ValueKind3D::Point: {
      const int d = t.Direction >= 0 && t.Direction <= 2 ? t.Direction : 0;
      w.Caption = Text(3356);
      w.Label1 = Text(3350 + d) + u.Force;
      w.Label4 = Text(3362);
      // With all directions chosen the record is looked up in the X list, as
      // the picture numbers its arrows there.
      const TPuntBel3D* r = PointRecord(edit, t.CaseIndex, d, t.Index);
      if (r == nullptr) return w;
      w.Label2 = Text(r->Global ? 3363 : 3364);
      w.Label5 = std::to_string(r->Beam);
      break;
    }
    case ValueKind3D::Distributed: {
      // With 5 beams, index 7 is the J end of beam index 2, which the window shows as beam 3.
      const std::int32_t b = DistBeamOf(job, t.Index);
      if (t.Index < 0 || b < 0 || b >= job.BeamCount) return w;
      int d = ComponentOf(t.DirectionLetter);
      // A blank or a moment letter falls back to the direction, with 3 (all) becoming 2. This
      // keeps 3357 + d within 3357..3359, clear of the end texts 3360 and 3361.
      if (d < 0 || d > 2) d = std::clamp(t.Direction, 0, 2);
      w.Caption = Text(3356);
      w.Label1 = Text(3357 + d) + u.Distributed + Text(t.EndLetter == 'I' ? 3360 : 3361);
      w.Label4 = Text(3362);
      w.Label2 = Text(valueIsGlobal ? 3363 : 3364);
      w.Label5 = std::to_string(b + 1);
      break;
    }
  }
  w.Edit1 = ValueFromHint3D(pictureHint);
  w.Valid = true;
  return w;
}

ValueWrite3D WriteValue3D(Job& job, const ValueTarget3D& t, const std::string& text, CancelJournal3D& journal) {
  const double v = BoxValue3D(text);
  switch (t.Kind) {
    case ValueKind3D::Nodal: {
      const std::int32_t a = t.Index / 6;
      int c = ComponentOf(t.DirectionLetter);
      if (c < 0) c = t.Index % 6;
      const std::int32_t caseIndex = job.LoadCaseIndex;
      const std::int32_t k = 6 * a + c;
      double* slot = NodalSlot(job, caseIndex, k);
      // The sign of the index needs its own test: -3 / 6 is 0 in C++, so index -3 with letter 'Y'
      // would give k = 1, a real slot of the first node.
      if (slot == nullptr || t.Index < 0) return ValueWrite3D::ItemGone;
      const double before = *slot;
      *slot = v;
      JournalValue3D(journal, [caseIndex, k](Job& j) { return NodalSlot(j, caseIndex, k); }, before, v);
      return ValueWrite3D::Written;
    }
    case ValueKind3D::Point: {
      // All directions together name no single record, so nothing is written; the distributed case
      // below does the same.
      if (t.Direction == 3) return ValueWrite3D::AllDirections;
      TPuntBel3D* r = PointRecord(job, t.CaseIndex, t.Direction, t.Index);
      if (r == nullptr) return ValueWrite3D::ItemGone;
      const double before = r->FP;
      r->FP = v;
      // These are copied out of the target because the closure stays in the journal after this
      // call, when the reference t may no longer be valid.
      const std::int32_t caseIndex = t.CaseIndex, direction = t.Direction, index = t.Index;
      JournalValue3D(
          journal,
          [caseIndex, direction, index](Job& j) -> double* {
            TPuntBel3D* p = PointRecord(j, caseIndex, direction, index);
            return p != nullptr ? &p->FP : nullptr;
          },
          before, v);
      return ValueWrite3D::Written;
    }
    case ValueKind3D::Distributed: {
      if (t.Direction == 3) return ValueWrite3D::AllDirections;
      const std::int32_t b = DistBeamOf(job, t.Index);
      const bool endI = t.EndLetter == 'I';
      double* slot = t.Index < 0 ? nullptr : DistSlot(job, t.CaseIndex, t.Direction, b, endI);
      if (slot == nullptr) return ValueWrite3D::ItemGone;
      const double before = *slot;
      *slot = v;
      const std::int32_t caseIndex = t.CaseIndex, direction = t.Direction;
      JournalValue3D(
          journal, [caseIndex, direction, b, endI](Job& j) { return DistSlot(j, caseIndex, direction, b, endI); },
          before, v);
      return ValueWrite3D::Written;
    }
  }
  return ValueWrite3D::ItemGone;
}

}  // namespace quorv
