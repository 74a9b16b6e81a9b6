// What the input windows work with besides the job: the program state, the
// messages, the host round them, the spreadsheet link and the wall mesher.
#pragma once

#include "host/input_window_host.h"

namespace quorv {

class SpreadsheetLink;
class WallMesher;
struct Job;
struct ProgramState;
class UserInterface;

struct InputWindowContext {
  Job& job;
  ProgramState& state;
  UserInterface& ui;
  InputWindowHost& host;
  SpreadsheetLink& link;
  WallMesher& mesher;
};

}  // namespace quorv
