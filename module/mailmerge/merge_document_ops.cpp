/*
 * Helpers that other merge steps call on Word's documents and on file names. ListMergeRuleFields
 * reads the active document, so callers bring the main document to the front with
 * ActivateDocumentByFullName first. The first lets Word errors through, while the second turns
 * them into a return value.
 */
#include "module/mailmerge/merge_document_ops.h"
#include "module/include/decimal_text.h"

#include "module/include/errors/swallow.h"
#include "module/mailmerge/merge_addin.h"
#include "module/workflow/addin_messages.h"
#include "platform/addin/mail_merge.h"
#include "platform/win/clock.h"
#include "platform/win/text.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;

namespace {

/// The record-rule kinds in the order they are listed.
struct RuleKinds {
  bool next = false;
  bool nextIf = false;
  bool skipIf = false;
};

RuleKinds RuleKindsOf(const word::MailMergeFields& fields, int32_t count) {
  RuleKinds kinds;
  // Word collections count from 1, so the last index is count itself.
  for (int32_t i = 1; i <= count; ++i) {
    const word::WdFieldType type = fields.Item(i).Type();
    // The flags are or-ed, so ten NEXT fields still give one entry in the list.
    kinds.next |= type == word::WdFieldType::Next;
    kinds.nextIf |= type == word::WdFieldType::NextIf;
    kinds.skipIf |= type == word::WdFieldType::SkipIf;
  }
  return kinds;
}

void AppendKind(std::u16string& text, com::IDispatch* strings, ids::StringId id) {
  text += u"\n - ";
  text += GetAddinString(strings, id);
}

}  // namespace

int32_t ListMergeRuleFields(const word::Application& application, com::IDispatch* strings,
                            std::u16string& text) {
  const word::MailMergeFields fields = word::MailMergeOf(application.ActiveDocument()).Fields();
  const int32_t count = fields.Count();
  // A return of 0 does not mean that a rule was found; callers test whether the text is still
  // empty.
  if (count == 0) return 1;
  const RuleKinds kinds = RuleKindsOf(fields, count);
  // NEXTIF shares the text of NEXT.
  if (kinds.next) AppendKind(text, strings, ids::NextKind);
  // A document with both NEXT and NEXTIF therefore lists the same line twice.
  if (kinds.nextIf) AppendKind(text, strings, ids::NextKind);
  if (kinds.skipIf) AppendKind(text, strings, ids::SkipIfKind);
  return 0;
}

int32_t ActivateDocumentByFullName(const word::Application& application, std::u16string_view fullName) {
  // The fallback 1 makes a Word call that throws look the same as a name that was not found.
  return SwallowOr(ErrorKinds::Any, "ActivateDocumentByFullName", 1, [&] {
    // Nothing is activated or repainted when the document is already in front.
    if (application.ActiveDocument().FullName() == fullName) return 0;
    const word::Documents documents = application.Documents();
    const int32_t count = documents.Count();
    for (int32_t i = 1; i <= count; ++i) {
      merge_status::Repaint();
      const word::Document document = documents.Item(i);
      if (document.FullName() != fullName) continue;
      document.Activate();
      merge_status::Repaint();
      return 0;
    }
    return 1;
  });
}

std::u16string MakeTimestampedFileName(std::u16string_view prefix, std::u16string_view extension) {
  win::SYSTEMTIME now{};
  win::GetLocalTime(&now);
  // For year 2000, month 1, day 2, 03:04:05 and 6 ms, with prefix "a" and extension "pdf", the
  // result is "aPnd2000123456.pdf".
  return std::u16string(prefix) + u"Pnd" + DecimalText(now.wYear) + DecimalText(now.wMonth) +
         DecimalText(now.wDay) + DecimalText(now.wHour) + DecimalText(now.wMinute) +
         DecimalText(now.wSecond) + DecimalText(now.wMilliseconds) + u"." + std::u16string(extension);
}

}  // namespace vlmx
