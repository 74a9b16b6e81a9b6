// Completeness of the code data that the member checks need: the elastic
// (Euler) buckling data, the Eurocode 3 steel data and the Eurocode 5 timber
// data. Each check shows the first gap it finds as an error and returns true
// (failed) when it found one. No entered value is changed; the only change is
// the length of the arrays a check reads, so that a job whose beam count grew
// after the data were entered is checked with zeros for the new beams.
#pragma once

namespace quorv {

struct Job;
class UserInterface;

bool CheckEulerBucklingData(Job& job, UserInterface& ui);
// forDesignList: check the sections of the design list (by list number)
// instead of the beams; the partial factors and buckling ratios are then
// not checked.
bool CheckEurocode3Data(Job& job, UserInterface& ui, bool forDesignList);
bool CheckEurocode5Data(Job& job, UserInterface& ui);

// The code-data window that holds the gap CheckCodeDataOfWay found.
enum class CodeDataGap { None, EulerData, Eurocode3Data, Eurocode5Data };
// The check of the code data the job's way of check needs: the steel data
// when the elastic check is off, the timber data under the timber check, the
// Euler data under the elastic check with its buckling check on, nothing
// otherwise.
CodeDataGap CheckCodeDataOfWay(Job& job, UserInterface& ui);

}  // namespace quorv
