// How a Word hyperlink's target is classified before it is marked or written: the one URL test
// of the module, the relative-file test, the join with the hyperlink base, and the test for a
// table-of-contents entry link.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/dispatch_client.h"

namespace vlmx {

/// Whether a target is a URL: the platform's URL syntax test, or one of the module's twelve
/// prefixes ("www.", "http:", "mailto:", "javascript:", ...) at its very start, case-sensitive.
/// A null (empty) target is none.
bool IsUrlTarget(std::u16string_view target);

/// The platform's URL syntax test: a scheme name of at least two characters (a letter, then
/// letters, digits, "+", "-" or ".") and a colon, so that a drive letter is no scheme.
bool HasUrlScheme(std::u16string_view target);

/// Whether a target is a plain relative file path: no URL, at most 256 characters, no UNC
/// start (two backslashes) and no drive.
bool IsRelativeFileTarget(std::u16string_view target);

/// Joins a relative file address to the document's hyperlink base with exactly one separator
/// between them ("/" for a URL base, "\" otherwise); leaves the address as it is unless the base
/// and the address are non-empty and the address is a relative file target.
void ResolveRelativeLinkTarget(std::u16string& address, std::u16string_view hyperlinkBase);

/// Whether a field code is a table-of-contents entry link: after leading blanks, "HYPERLINK",
/// then a "\l" switch and a "_Toc" bookmark after it, in any letter case.
bool IsTocEntryFieldCode(std::u16string_view code);

/// Whether a Word hyperlink is a table-of-contents entry: one of the fields of its range has a
/// TOC-entry code. Word errors pass to the caller as com::Error.
bool IsTocHyperlink(const com::Dispatch& hyperlink);

}  // namespace vlmx
