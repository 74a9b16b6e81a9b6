// What the user chose about the form of the reports the engines write, as
// the engines take it: the callers fill it from the settings
// (ReportChoicesOf), so that no engine reads them. Whether a report is rich
// text is decided by the rich-text helpers (model/rich_text.h) for every
// piece of it.
#pragma once

namespace quorv {

struct ReportChoices {
  // Numbers of the eigenfrequency, modal-response and envelope tables in the
  // scientific form, else in fixed decimals.
  bool Scientific = true;
};

}  // namespace quorv
