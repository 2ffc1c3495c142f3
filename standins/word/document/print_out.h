// Document.PrintOut: the whole document to Word's active printer, as one job in the foreground.
#pragma once

#include <string>

#include "platform/com/member_table.h"

namespace standins::word {

class DocumentState;

/// The title of Word's main window for a document: what a print job of it is named.
/// Explorer's HideFileExt setting drops the name's last extension, as the window shows it.
std::u16string MainWindowTitle(const DocumentState& document);

/// The PrintOut member of Document. Of its nineteen arguments it takes Background, Range
/// (wdPrintAllDocument), Item (wdPrintDocumentContent), Copies (1) and PrintToFile (false);
/// any other value fails rather than be ignored. A job the printer refuses fails with its code.
com::MemberEntry PrintOutMember();

}  // namespace standins::word
