/*
 * Runs a merge from record choice to open document: the span of records is clamped, each record
 * becomes a list of name and value pairs, and MergePackage builds a package that is opened as a
 * new document model. Nothing is created when the span is empty, and the document joins the
 * application last, after each step that can fail.
 */
#include "standins/word/mailmerge/merge_execute.h"

#include <algorithm>
#include <string>

#include "platform/win/text.h"
#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "standins/word/application/application_state.h"
#include "standins/word/core/errors.h"
#include "standins/word/document/document_state.h"
#include "standins/word/mailmerge/mail_merge_state.h"
#include "standins/word/mailmerge/merge_package.h"

namespace standins::word {
namespace {

/// The name Word gives the document of a form-letter merge.
constexpr char16_t kMergedNamePrefix[] = u"Letters";

std::pair<int32_t, int32_t> RecordSpan(const MailMergeState& merge) {
  const int32_t count = merge.RecordCount();
  // With 5 records, a first of 0 and a last of 9 give {1, 5}. With no data source the count is 0
  // and the span {1, 0} is empty, so RecordAt never reads absent data.
  const int32_t first = std::max(merge.firstRecord, 1);
  const int32_t last = merge.lastRecord == kDefaultLastRecord ? count : std::min(merge.lastRecord, count);
  return {first, last};
}

MergeRecord RecordAt(const MailMergeState& merge, int32_t number) {
  MergeRecord record;
  const std::vector<std::u16string>& values = merge.data->records[static_cast<size_t>(number - 1)];
  // The field names set the length: a row with 2 values under 3 names gets an empty third value,
  // and surplus values are dropped.
  for (size_t i = 0; i < merge.data->fieldNames.size(); ++i)
    record.fields.emplace_back(merge.data->fieldNames[i], i < values.size() ? values[i] : std::u16string());
  return record;
}

std::unique_ptr<document::Document> OpenMerged(const std::string& package) {
  try {
    return document::Document::Open(package);
  } catch (const document::PackageError& error) {
    Fail(kCommandFailed, error.what());
  }
}

}  // namespace

void ExecuteMergeToNewDocument(const std::shared_ptr<DocumentState>& main, const MailMergeState& merge) {
  const auto [first, last] = RecordSpan(merge);
  std::vector<MergeRecord> records;
  for (int32_t number = first; number <= last; ++number) records.push_back(RecordAt(merge, number));
  if (records.empty()) return;
  const std::shared_ptr<ApplicationState> application = main->Application();
  if (!application) Fail(kObjectDeleted, "Word's application is gone");
  std::unique_ptr<document::Document> model =
      OpenMerged(MergePackage(main->Model().SaveToBytes(), records, merge.suppressBlankLines));
  model->SetSaved(false);
  // The counter moves only once the merged package has opened, so a failed merge uses up no
  // number.
  const std::u16string name =
      kMergedNamePrefix + win::Utf8ToUtf16(std::to_string(++application->mergedDocuments));
  application->AddDocument(std::make_shared<DocumentState>(application, std::move(model), name));
}

}  // namespace standins::word
