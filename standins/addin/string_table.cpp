/*
 * Finds the add-in's text for a number by asking three sources in turn: the table here, then the
 * merge texts, then the share texts. The first source that knows the number wins, and a number
 * unknown to all three gives nothing. Texts come back as written, so filling in placeholders is
 * left to the caller.
 */
#include "standins/addin/string_table.h"

#include <map>

#include "platform/addin/strings.h"
#include "standins/addin/merge_texts.h"
#include "standins/addin/share_texts.h"

namespace standins::addin {

namespace ids = ::addin::strings;

std::optional<std::u16string_view> AddinText(int32_t id) {
  // Built once, on the first call, from string literals, so the returned views stay valid after
  // the call. Several numbers share the same wording, such as FipsModeOldWord and FipsMode or the
  // Revisions entries; each needs its own entry to be found, and a change of wording has to be
  // made in each. The Level entries carry two %s, the level given up first and the one it becomes
  // second, so rewording must keep their count and order.
  static const std::map<int32_t, std::u16string_view> texts = {
      {ids::StructureStatus, u"Tagging the document structure"},
      {ids::ProtectedWithNotes,
       u"Editing of this document is restricted. Links to footnotes and endnotes cannot be made. Convert "
       u"without them?"},
      {ids::TemporaryFileFailed, u"A temporary copy of the document could not be made."},
      {ids::Cannot3DInWindow, u"A 3D object cannot be inserted in this view."},
      {ids::MediaNotInserted, u"The media file could not be inserted."},
      {ids::PlayerFileMissing, u"The media player's files are missing from the installation."},
      {ids::PlayerAccessDenied,
       u"The media player control may not be started. Open the help page about inserting media?"},
      {ids::PlayerMissing, u"The media player control is missing or too old."},
      {ids::FipsModeOldWord, u"Password security is not available while FIPS mode is on."},
      {ids::FipsMode, u"Password security is not available while FIPS mode is on."},
      {ids::MarkingProgressText, u"Marking the document"},
      {ids::StructurePassTitle, u"Reading the document structure"},
      {ids::StructurePageWord, u"Page"},
      {ids::MarkingStatusPrefix, u"Preparing the document"},
      {ids::ConvertingStatus, u"Converting the document"},
      {ids::BookmarkCountStatus, u"Bookmarks found:"},
      {ids::PercentWord, u"percent"},
      {ids::NoteStatus, u"Marking notes:"},
      {ids::FieldStatus, u"Marking fields:"},
      {ids::LinkStatusSuffix, u"of the links marked"},
      {ids::WordBookmarksRoot, u"Bookmarks"},
      {ids::TaggingStatus, u"Building the document structure"},
      {ids::PdfPrinterMissing, u"The PDF printer is not installed (error %s). Repair the installation."},
      {ids::PrinterCheckFailed, u"The PDF converter is not ready."},
      {ids::SaveQuestion, u"The document must be saved before it is converted. Save it now?"},
      {ids::Creator, u"Vellumix for Word"},
      {ids::NotSaved, u"The document was not saved, so it cannot be converted."},
      {ids::PrinterCheckFailedRepair,
       u"The PDF converter is not ready. Repair the installation and try again."},
      {ids::Caption, u"Vellumix"},
      {ids::NameTooLong, u"The document's name is longer than 255 characters."},
      {ids::SensitivityLabel, u"This document carries a sensitivity label. Convert it anyway?"},
      {ids::NotAFile, u"The document is not a file. It will be converted without tags. Go on?"},
      {ids::FirstQuestion, u"An accessible PDF needs alternative text for every figure. Go on?"},
      {ids::ProtectedDocument, u"The document is protected, so it is converted without tags. Go on?"},
      {ids::ProtectedDocumentLevel,
       u"The document is protected, so it is converted without tags, and %s becomes %s. Go on?"},
      {ids::SubdocumentsCollapsed, u"The document's subdocuments are collapsed. Expand them and go on?"},
      {ids::RevisionsModern, u"The document has tracked changes, so it is converted without tags. Go on?"},
      {ids::RevisionsModernLevel,
       u"The document has tracked changes, so it is converted without tags, and %s becomes %s. Go on?"},
      {ids::RevisionsMiddle, u"The document has tracked changes, so it is converted without tags. Go on?"},
      {ids::RevisionsMiddleLevel,
       u"The document has tracked changes, so it is converted without tags, and %s becomes %s. Go on?"},
      {ids::RevisionsOld, u"The document has tracked changes, so it is converted without tags. Go on?"},
      {ids::RevisionsOldLevel,
       u"The document has tracked changes, so it is converted without tags, and %s becomes %s. Go on?"},
      {ids::TwoPagesOnOneOld,
       u"Two pages print on one sheet, so the document is converted without tags. Go on?"},
      {ids::TwoPagesOnOneOldLevel,
       u"Two pages print on one sheet, so the document is converted without tags, and %s becomes %s. Go on?"},
      {ids::TwoPagesOnOne,
       u"Two pages print on one sheet, so the document is converted without tags. Go on?"},
      {ids::TwoPagesOnOneLevel,
       u"Two pages print on one sheet, so the document is converted without tags, and %s becomes %s. Go on?"},
      {ids::SaveChangedDocument, u"The document has unsaved changes. Save them before it is printed?"},
  };
  const auto found = texts.find(id);
  // A number listed here hides the same number in the merge and share texts, so a new entry must
  // not reuse one of theirs.
  if (found == texts.end()) {
    // The test is whether a text was found, not whether it has any characters, so an empty merge
    // text would still be returned and end the search.
    if (const auto merge = MergeText(id)) return merge;
    // The last source, so its empty result becomes the answer for an unknown number.
    // ShareFailedCaption, for example, is not in the table above; if the merge texts do not have
    // it either, it gives "Share" from here.
    return ShareText(id);
  }
  // Reached only for numbers in this table: PercentWord gives "percent" without the other two
  // sources being asked. Fragments like this one, or "Bookmarks found:", carry no blank before or
  // after them.
  return found->second;
}

}  // namespace standins::addin
