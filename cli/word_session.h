// Word's application for one run of the command line, with the document opened in it.
#pragma once

#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace cli {

/// Word's ProgID.
inline constexpr char16_t kWordProgId[] = u"Word.Application";

/// Creates Word's application; throws com::Error when Word is not present.
com::Ptr<com::IDispatch> StartWord();

/// Opens the document read-only in Word, so that the source is never changed, and gives it;
/// throws com::Error.
com::Ptr<com::IDispatch> OpenDocument(com::IDispatch* word, const std::string& source);

/// The number of pages of an open document; throws com::Error.
int32_t PageCount(com::IDispatch* document);

/// Quits Word without saving anything.
void QuitWord(com::IDispatch* word) noexcept;

}  // namespace cli
