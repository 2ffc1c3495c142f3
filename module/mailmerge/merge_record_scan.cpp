/*
 * Walks the chosen records before the merge, moving the data source from one to the next and
 * collecting addresses and record numbers. ScanMergeRecords empties the lists and guards the walk,
 * WalkRecords prepares Word's merge settings and loops, and VisitRecord judges one record. The
 * result is 1 after a full walk and 0 when it stopped early or threw; the lists then still hold
 * what was gathered so far.
 */
#include "module/mailmerge/merge_record_scan.h"

#include "module/include/errors/swallow.h"
#include "platform/addin/progress.h"
#include "platform/word/all.h"
#include "platform/word/mail_merge.h"

namespace vlmx {

namespace ids = addin::strings;

namespace {

/// The bar share of the scan: a fifth of the whole.
constexpr double kScanShare = 0.2;
constexpr double kOneRecordStep = 20.0;

/// Screen updating off for the walk, on again however it ends.
class ScreenUpdatingOff {
 public:
  explicit ScreenUpdatingOff(const word::Application& application) : application_(application) {
    application_.SetScreenUpdating(false);
  }
  ~ScreenUpdatingOff() {
    // Swallowed because an exception leaving a destructor while another is under way would end the
    // process.
    Swallow(ErrorKinds::Any, "ScanMergeRecords", [&] { application_.SetScreenUpdating(true); });
  }
  ScreenUpdatingOff(const ScreenUpdatingOff&) = delete;
  ScreenUpdatingOff& operator=(const ScreenUpdatingOff&) = delete;

 private:
  // Held by reference, so the application object must outlive the guard.
  const word::Application& application_;
};

word::MailMergeDataSource DataSource(const word::Application& application) {
  return word::MailMergeOf(application.ActiveDocument()).DataSource();
}

void ShowProgress(const MergeAddin& addin, int32_t record, int32_t first, int32_t last) {
  if (first == last) {
    merge_status::Text(addin.Text(ids::ScanOneRecord));
    merge_status::MoveBar(kOneRecordStep);
    return;
  }
  // For records 1 to 10, record 6 gives 5 * 100 / 10 = 50 percent, which is 10 on the bar. The
  // last record gives 90; WalkRecords writes the 100 after the loop.
  const int32_t percent = (record - first) * 100 / (last - first + 1);
  merge_status::Text(PercentText(addin.Text(ids::ScanPercentBefore), percent, addin.Text(ids::PercentAfter)));
  const int32_t position = merge_status::BarPosition();
  merge_status::MoveBar(percent * kScanShare - position);
}

/// Whether every field of the active record is empty (also when the source has no fields).
bool IsBlankRecord(const word::MailMergeDataFields& fields) {
  const int32_t count = fields.Count();
  for (int32_t i = 1; i <= count; ++i)
    if (!fields.Item(i).Value().empty()) return false;
  return true;
}

/// Visits one record; false when the scan stops there.
bool VisitRecord(MergeRecordLists& lists, int32_t emailField, int32_t record, int32_t first, int32_t last,
                 const word::Application& application, const MergeAddin& addin) {
  const word::MailMergeDataSource source = DataSource(application);
  source.SetActiveRecord(record);
  // Word did not make this record the active one, so there is nothing to read for it. It is passed
  // over and the scan goes on.
  if (source.ActiveRecord() != record) return true;
  ShowProgress(addin, record, first, last);
  // Asked before the fields are read and again at the end, so a cancel during a slow read does not
  // wait for the next record.
  if (merge_status::Cancelled()) return false;
  const word::MailMergeDataFields fields = DataSource(application).DataFields();
  // A blank record ends the whole scan rather than being skipped, and so does an empty address
  // below.
  if (IsBlankRecord(fields)) return false;
  if (emailField > 0) {
    const std::u16string address = fields.Item(emailField).Value();
    if (address.empty()) return false;
    // When mailing, both lists grow together, so entry m of each belongs to the same record.
    // Otherwise only the record numbers are kept, and without an e-mail field neither list grows.
    if (addin.Mails()) lists.addresses.push_back(address);
    lists.records.push_back(record);
  }
  return !merge_status::Cancelled();
}

int32_t WalkRecords(MergeRecordLists& lists, int32_t emailField, int32_t first, int32_t last,
                    const word::Application& application, const MergeAddin& addin) {
  const word::MailMerge merge = word::MailMergeOf(application.ActiveDocument());
  merge.SetDestination(word::kMergeToNewDocument);
  merge.SetSuppressBlankLines(true);
  merge_status::Step(addin::progress::MergeStep);
  merge_status::Text(addin.Text(ids::ScanPercentBefore));
  merge_status::SecondLine(addin.Text(ids::ScanSecondLine));
  merge_status::MoveBar(1.0);
  // Lives until the function returns, so the early return in the loop also turns screen updating
  // back on.
  const ScreenUpdatingOff screen(application);
  for (int32_t record = first; record <= last; ++record)
    if (!VisitRecord(lists, emailField, record, first, last, application, addin)) return 0;
  merge_status::Text(PercentText(addin.Text(ids::ScanPercentBefore), 100, addin.Text(ids::PercentAfter)));
  return 1;
}

}  // namespace

int32_t ScanMergeRecords(MergeRecordLists& lists, int32_t emailField, int32_t first, int32_t last,
                         const word::Application& application, const MergeAddin& addin) {
  // Cleared first, so entries from an earlier scan cannot mix with these.
  lists = {};
  return SwallowOr(ErrorKinds::Any, "ScanMergeRecords", 0,
                   [&] { return WalkRecords(lists, emailField, first, last, application, addin); });
}

}  // namespace vlmx
