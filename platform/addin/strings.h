// The add-in's string provider (IAddinStrings): user-visible texts by number.
#pragma once

#include <cstdint>

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// Gives the texts that the module shows, in the user's language.
class IAddinStrings : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{2FB4E1E9-5486-11D2-9758-0060979C3633}");

 protected:
  ~IAddinStrings() = default;
};

namespace strings {

/// Method: the text of a number, (id VT_I4) -> BSTR.
inline constexpr Method Text{1};

/// Method: the index of the add-in's user-interface language, () -> VT_I4; 0 is English.
inline constexpr Method UiLanguage{4};

/// The user-interface language index of English.
inline constexpr int32_t kEnglishUiLanguage = 0;

/// A text id.
using StringId = int32_t;

/// The status text of the structure pass.
inline constexpr StringId StructureStatus = 26;
inline constexpr StringId ProtectedWithNotes = 34;
inline constexpr StringId TemporaryFileFailed = 253;
inline constexpr StringId Cannot3DInWindow = 926;
inline constexpr StringId MediaNotInserted = 1065;
inline constexpr StringId PlayerFileMissing = 33006;
inline constexpr StringId PlayerAccessDenied = 33051;
inline constexpr StringId PlayerMissing = 33101;
inline constexpr StringId FipsModeOldWord = 947;
inline constexpr StringId FipsMode = 953;
/// The status line of the zero-width marking pass.
inline constexpr StringId MarkingProgressText = 3026;
/// The title of the paragraph-structure and structure passes of the print route, also the
/// start of their status lines.
inline constexpr StringId StructurePassTitle = 3168;
/// The "Page" of the structure pass's status line, before the page number.
inline constexpr StringId StructurePageWord = 3169;
/// The prefix of a marking pass's status line.
inline constexpr StringId MarkingStatusPrefix = 2059;
inline constexpr StringId ConvertingStatus = 3004;
/// The status line of the bookmark marking, followed by the count.
inline constexpr StringId BookmarkCountStatus = 3010;
/// The word beside the percentage of the link and note marking's status lines.
inline constexpr StringId PercentWord = 3014;
/// The title of the root bookmark over the Word document's own bookmarks.
inline constexpr StringId WordBookmarksRoot = 0x808f;
/// The hyperlink marking's status line, after the percentage.
inline constexpr StringId LinkStatusSuffix = 3174;
/// The field-code marking's status line, before the percentage.
inline constexpr StringId FieldStatus = 3018;
/// The note marking's status line, before the percentage.
inline constexpr StringId NoteStatus = 3019;
/// No PDF printer is installed; a format string with one %s (an error number).
inline constexpr StringId PdfPrinterMissing = 3093;
inline constexpr StringId PrinterCheckFailed = 3133;
inline constexpr StringId SaveQuestion = 3135;
inline constexpr StringId TaggingStatus = 164;
inline constexpr StringId Creator = 3184;
inline constexpr StringId NotSaved = 3224;
inline constexpr StringId PrinterCheckFailedRepair = 3240;
/// The caption of every message of the conversion.
inline constexpr StringId Caption = 3361;
inline constexpr StringId NameTooLong = 3479;
inline constexpr StringId SensitivityLabel = 3500;
inline constexpr StringId NotAFile = 33100;
inline constexpr StringId FirstQuestion = 33132;

/// The questions of the print road: a protected document, collapsed subdocuments, tracked
/// revisions, two pages on one sheet and the last save. The "Level" texts name the PDF/A level
/// asked for and the one given instead (two %s).
inline constexpr StringId ProtectedDocument = 310;
inline constexpr StringId ProtectedDocumentLevel = 760;
inline constexpr StringId SubdocumentsCollapsed = 3218;
inline constexpr StringId RevisionsModern = 3281;
inline constexpr StringId RevisionsModernLevel = 3282;
inline constexpr StringId RevisionsMiddle = 241;
inline constexpr StringId RevisionsMiddleLevel = 761;
inline constexpr StringId RevisionsOld = 3219;
inline constexpr StringId RevisionsOldLevel = 762;
inline constexpr StringId TwoPagesOnOneOld = 263;
inline constexpr StringId TwoPagesOnOneOldLevel = 763;
inline constexpr StringId TwoPagesOnOne = 927;
inline constexpr StringId TwoPagesOnOneLevel = 928;
inline constexpr StringId SaveChangedDocument = 3039;

}  // namespace strings
}  // namespace addin
