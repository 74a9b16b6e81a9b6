// The 2D design-list file (*.DesignList): the sections the design option
// chooses from, with their active marks, Eurocode 3 shapes and Eurocode 5
// inertias. Properties are stored in cm units (SI files) or in units
// (imperial files) and converted to and from the job's units on the way.
// A read that fails leaves the job's list as it was.
#pragma once

#include <string>
#include <string_view>

#include "host/file_chooser.h"
#include "model/job.h"
#include "model/user_interface.h"
#include "sections/section_table.h"

namespace quorv {

// The bytes of the job's design list as the file holds them (CR LF lines).
std::string DesignListFileBytes(const Job& job);

// The name a save writes for the name chosen in the dialog: the file name
// cut before its first "." (its first character always kept), with
// ".DesignList" appended, in the chosen folder.
std::string DesignListSaveName(const std::string& chosen,
                               std::string_view extension = ".DesignList");

// Writes the job's list to `chosen` (through DesignListSaveName), asking
// before an existing file is replaced (texts 276, 277). A file that cannot
// be written gives text 9023 with its reason; nothing half-written is left
// under the name. False when nothing was written.
bool SaveDesignListFile(const std::string& chosen, const Job& job, UserInterface& ui);

// Reads a design list into the job: the whole list or nothing. Messages
// 2906/2907 when the file's unit system is not the job's; a malformed file
// gives its error (9010, 9011, 9017, 9019) with the file and the line
// (9014). After a read every beam is adjustable. False when nothing was
// loaded.
bool LoadDesignListFile(const std::string& fileName, Job& job, UserInterface& ui);

// Parses design-list bytes into `job` as LoadDesignListFile does, without
// messages about units; throws nothing. False with `errorText` (the text
// of 9014 filled in) when the bytes are malformed.
bool ReadDesignListBytes(const std::string& bytes, const std::string& fileName, Job& job,
                         UserInterface& ui, std::string& errorText);

// Builds the list from every section of a standard-section table (in job
// units already): each entry active, typed by the table's family with its
// dimensions and strong axis; the other families' lists keep their
// contents. Then the end of every load.
void DesignListFromSectionTable(const SectionTable& table, Job& job);

// The page's "Open" and "Save" buttons: the dialogs on the sections
// folder, then the read or the write. The open dialog's second filter reads
// the file as a standard-section table, the first as a design list. True when the job's
// list was loaded or the file written.
bool OpenDesignListCommand(FileChooser& chooser, Job& job, UserInterface& ui,
                           const std::string& folder);
bool SaveDesignListCommand(FileChooser& chooser, const Job& job, UserInterface& ui,
                           const std::string& folder);

// What the end of every load does: the values pass through the grid's
// display form (six significant digits, the ratio three decimals) and every
// beam becomes adjustable.
void FinishDesignListLoad(Job& job);

// ---- The 3D design list (*.DesignList3D) ----------------------------------------
// The same principles as the 2D file (headings trimmed, the whole list or
// nothing) with the twelve 3D values per entry, the warping constant in dm6
// (SI) or in6 (imperial), no Eurocode 5 rows nor strong-axis lines, and the
// closing "List of active sections". The U dimension rows go with the
// I-or-H flag. The first line "IMPERIAL_system" makes an imperial file,
// "SI_system" an SI file; any other text an SI file without a message. A
// file without a count is the older layout of ten values per section: both
// ratios 1.0, every section active and no Eurocode 3 data. A file without
// the active list reads every entry active; a property heading of another
// kind reads nothing (false, no message, `errorText` empty).
std::string DesignList3DFileBytes(const TOntwerpOptie& list, const TUnitSystem& units);
std::string DesignList3DFileBytes(const Job& job);
bool ReadDesignList3DBytes(const std::string& bytes, const std::string& fileName, Job& job,
                           UserInterface& ui, std::string& errorText);
// With messages (2906/2907, the read error); false when nothing was loaded.
bool LoadDesignList3DFile(const std::string& fileName, Job& job, UserInterface& ui);
// The chosen name cut before its first "." with ".DesignList3D" appended;
// the question before an existing file is replaced, 9023 on failure.
bool SaveDesignList3DFile(const std::string& chosen, const TOntwerpOptie& list,
                          const TUnitSystem& units, UserInterface& ui);
bool SaveDesignList3DFile(const std::string& chosen, const Job& job, UserInterface& ui);
// Every section of a standard-section table (in job units already) as an
// entry: the ten values (Y moduli both Wy, Z under Wz, Z above the second
// weak-axis modulus, the torsion modulus Wt), the ratios as the table gives
// them, active, typed by the table's family with its dimensions; the count
// and the family flags. Nothing else of the job is touched.
void DesignList3DFromSectionTable(const SectionTable& table, TOntwerpOptie& list);

}  // namespace quorv
