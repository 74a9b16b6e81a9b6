// The fixed English texts of the rich-text printer, its progress dialog and
// the print preview. These windows speak English in every language, so the
// texts live here and not in the string tables.
#pragma once

namespace quorv::print_texts {

// Failures of the printer.
inline constexpr char CannotStartPrinting[] = "Not be able to start the printing.";
// Thrown by StartNewPage when the device refuses a page; a preview never asks the device.
inline constexpr char CannotPrintNewPage[] = "Not be able to print a new page.";
// EndDocument chooses between this text and the next by whether the device prints to a file.
inline constexpr char CannotPrintToFile[] = "Not be able to print to a file.";
inline constexpr char CannotEndPrinting[] = "Not be able to end the printing.";
// This text and the five after it are thrown before anything is changed, so the old value stays.
// The test looks at a print run only; building a preview does not trigger it.
inline constexpr char CannotChangeTitle[] = "Unable to change title while printing";
inline constexpr char CannotChangeOrientation[] = "Unable to change orientation while printing";
inline constexpr char CannotChangeTopMargin[] = "Unable to change top margin while printing";
inline constexpr char CannotChangeBottomMargin[] = "Unable to change bottom margin while printing";
inline constexpr char CannotChangeLeftMargin[] = "Unable to change left margin while printing";
inline constexpr char CannotChangeRightMargin[] = "Unable to change right margin while printing";
// Stands in for the title when the printer has no device to ask.
inline constexpr char UnknownTitle[] = "<Unknown>";

// Header and footer defaults and their macros.
inline constexpr char DefaultHeader[] = "{$TITLE}";
inline constexpr char DefaultFooter[] = "Page {$PAGE}";
// One right-aligned column 100 measure units wide; '<' aligns left, '^' centres, and '|' separates
// columns. A change from millimetres to inches rewrites the width: 100 / 25.4 gives 3.937.
inline constexpr char DefaultColumnFormat[] = ">100";
// A column is searched for macros only if it contains "{$", so each macro has to begin with these
// two characters.
inline constexpr char MacroLine[] = "{$LINE}";
inline constexpr char MacroPage[] = "{$PAGE}";
// Date and time are read anew for each header or footer column that holds a macro, in the system's
// locale, so the time can differ from page to page.
inline constexpr char MacroDate[] = "{$DATE}";
inline constexpr char MacroTime[] = "{$TIME}";
// Replaced last, so a page or date macro inside the title itself is printed as it stands. A title
// that contains this very macro is not inserted at all.
inline constexpr char MacroTitle[] = "{$TITLE}";

// The progress dialog.
inline constexpr char ProgressCaption[] = "Print Progress";
inline constexpr char ProgressPageNumber[] = "Page Number:";
// StartDocument shows this text or the next, depending on whether it prints or prepares a preview.
inline constexpr char PreparingToPrint[] = "Preparing to Print";
inline constexpr char PreparingToPrintPreview[] = "Preparing to Print Preview";
// Shown again with every page frame, in a preview run too.
inline constexpr char CurrentlyPrinting[] = "Currently Printing";
inline constexpr char FinishedPrinting[] = "Finished Printing";
inline constexpr char FinishedPreparingPreview[] = "Finished Preparing Preview";

// The print preview and its second window.
inline constexpr char CannotSavePage[] = "Can not save the page information (MetaFiles)";
inline constexpr char PreviewCaptionFormatting[] = "Print Preview (Formatting)";
inline constexpr char PreviewCaption[] = "Print Preview";
inline constexpr char SecondWindowCaption[] = "next page(s)";
inline constexpr char HintPrevious[] = "Showing previous pages [PgDn]";
inline constexpr char HintNext[] = "Showing next pages [PgUp]";
inline constexpr char LabelPrevious[] = "PREVIOUS";
inline constexpr char LabelNext[] = "NEXT ";
inline constexpr char LabelPage[] = "page";
// In Qt button and menu texts the ampersand makes the next letter the shortcut; a visible one has
// to be doubled.
inline constexpr char Printing[] = "&Printing";
// The key is spelled out in the hint, so text and key handling have to change together.
inline constexpr char HintPrinting[] = "Printing of selection from document ['P' key]";
inline constexpr char Larger[] = "&Larger";
inline constexpr char HintLarger[] = "Larger zoom ['L' key]";
inline constexpr char Smaller[] = "&Smaller";
inline constexpr char HintSmaller[] = "Smaller zoom ['S' key]";
inline constexpr char ZoomStep[] = "Zoom step:";
inline constexpr char HintZoomStep[] = "Input step size zooming";
inline constexpr char ZoomFactor[] = "Zoom factor:";
inline constexpr char HintZoomFactor[] =
    "Actual size of the zoom (double click for a value of one)";
inline constexpr char PageNumber[] = "Page number:";
inline constexpr char HintPageNumber[] = "Number of current page (can be changed manually) ";
inline constexpr char HintPageCount[] = "Total number of pages";
inline constexpr char Compact[] = "Compact";
inline constexpr char HintCompact[] = "Four pages on one window";
inline constexpr char Close[] = "&Close";
inline constexpr char HintClose[] = "Closing this preview";
inline constexpr char HintSecondPageNumber[] = "Actual page number (second window)";
inline constexpr char HintOriginalSize[] = "Click right mouse button for original size";
inline constexpr char UnitMillimetres[] = "mm";
inline constexpr char UnitInches[] = "inch";

}  // namespace quorv::print_texts
