// Plastic hinges of a 2D plastic-hinge run: the hinges at the beam ends,
// the search for hinges between the ends, and the insertion of a node and a
// beam at every hinge found between the ends. Everything works on the run's
// copy of the job and on the failure base case only.
//
// A hinge releases the flexural connection of the end and puts the plastic
// moment on the beam as a beam moment load at that end and its reaction on
// the node as a nodal moment, so that the next solution carries the plastic
// moment through the released end. A node left without any rotational
// stiffness gets one of its ends reconnected; a node that carries a single
// beam has its rotational support freed instead of the beam end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "model/job.h"
#include "model/program_state.h"
#include "model/user_interface.h"

namespace quorv {

// Own texts of the plastic-hinge run.
inline constexpr int TextHingeInsertionTooLarge = 9360;

// The plastic moment of a place with normal force n, plastic normal force
// np and plastic moment mp (of the beam's data), reduced by the normal force
// when the job asks for it and |n / np| passes beta: |(1 - |n|/|np|) mp alpha|,
// the factor taken as 0 once |n| reaches |np| (a fully used section has no
// moment capacity left). Never negative, never NaN.
double ReducedPlasticMoment2D(const Job& job, double n, double np, double mp, double alpha,
                              double beta);

// The beam ends at every node, built once per pass: in beam order, end I
// before end J, a beam with both ends at one node listed twice there.
struct NodeBeamEnds2D {
  struct End {
    std::int32_t Beam = 0;
    int K = 0;  // 0 end I, 1 end J
  };
  explicit NodeBeamEnds2D(const Job& job);
  std::span<const End> At(std::int32_t node) const {
    if (node < 1 || static_cast<std::size_t>(node) + 1 >= Start.size()) return {};
    const auto first = static_cast<std::size_t>(Start[static_cast<std::size_t>(node)]);
    const auto last = static_cast<std::size_t>(Start[static_cast<std::size_t>(node) + 1]);
    return std::span<const End>(Ends).subspan(first, last - first);
  }
  std::vector<std::int32_t> Start;  // by node number, NodeCount + 2
  std::vector<End> Ends;
};

// NodalLoadCounts of case lc recounted from its nodal loads, after the
// plastic steps wrote into them.
void CountNodalLoads2D(Job& job, std::int32_t lc);

// A hinge found between the ends of a beam: the beam, the distance from its
// end I and the signed plastic moment there.
struct TInsideHinge2D {
  std::int32_t Beam = 0;
  double Distance = 0.0;
  double Moment = 0.0;
};
void AddInsideHinge(std::vector<TInsideHinge2D>& list, std::int32_t beam, double distance,
                    double moment);

// Splits every beam of `hinges` at its hinge (all of them in one growth of
// the model): new node NodeCount + k + 1 on the line between the beam's
// (offset) end points, new beam BeamCount + k + 1 from it to the old node J
// with the parent's data, the hinge modelled like an end hinge, the failure
// base case's loads of the parent shared out between the two parts. False,
// with nothing changed, when the grown model would pass the largest node or
// beam number.
bool InsertHingeNodes2D(Job& job, ProgramState& state, const std::vector<TInsideHinge2D>& hinges);

}  // namespace quorv
