// What the mail merge asks of the add-in: its mail-merge options object (IMailMergeOptions), the
// merge members of its Word object, string provider and status dialog, and the texts it shows.
#pragma once

#include <cstdint>

#include "platform/addin/setting.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The add-in's mail-merge dialog and the choices the user made in it.
class IMailMergeOptions : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{6C0E2D41-9A3B-4F57-8E21-3B7D5A9C1E64}");

 protected:
  ~IMailMergeOptions() = default;
};

namespace mail_merge_options {

/// Delivery: 0 one PDF for the whole range, 3 per record mailed and not kept, 4 per record kept
/// and mailed, any other value per record kept.
inline constexpr Property<int32_t> DeliveryMode{1};
/// Records: 1 the active record, 3 the range of RecordRange, any other value all records.
inline constexpr Property<int32_t> RangeMode{2};
/// The data field that holds each record's e-mail address.
inline constexpr Property<std::u16string> EmailField{3};
/// The two texts handed on with every mail.
inline constexpr Property<std::u16string> MailText1{4};
inline constexpr Property<std::u16string> MailText2{5};
/// Runs the dialog: () -> VT_I4, DialogCancelled when the user cancelled.
inline constexpr Method Dialog{6};
/// Tells the dialog one data-source field name: (BSTR) -> VT_I4 (ignored).
inline constexpr Method AddFieldName{7};
/// The first and last record of range mode 3: (VT_I4 by reference, VT_I4 by reference).
inline constexpr Method RecordRange{8};
/// The field that Word maps to the e-mail address: (BSTR).
inline constexpr Method MappedEmailField{9};
/// The folder dialog: (prompt BSTR, start folder BSTR) -> the folder, empty when cancelled.
inline constexpr Method FolderDialog{10};
/// The text in front of every per-record file name: () -> BSTR, empty for the merged name.
inline constexpr Method BaseName{12};
/// Told that the active document is no main document with a data source attached.
inline constexpr Method NotMainDocument{13};

inline constexpr int32_t DialogCancelled = 2;

/// Delivery modes.
inline constexpr int32_t OnePdf = 0;
inline constexpr int32_t MailOnly = 3;
inline constexpr int32_t KeepAndMail = 4;
/// Range modes.
inline constexpr int32_t ActiveRecordOnly = 1;
inline constexpr int32_t ChosenRange = 3;

}  // namespace mail_merge_options

namespace word_object {

/// The mail-merge options object: () -> VT_DISPATCH.
inline constexpr Method MailMergeOptions{30};
/// Sends one record's mail: (attachment BSTR, address BSTR, text 1 BSTR, text 2 BSTR, VT_I4 by
/// reference) -> BSTR, empty or "success" (any case) when sent, else the error to show.
inline constexpr Method SendMergeMail{31};
/// Starts the mail step: () -> VT_BOOL, false when no mail can be sent.
inline constexpr Method StartMergeMail{32};
/// Ends the mail step: () -> VT_BOOL (ignored).
inline constexpr Method EndMergeMail{33};

}  // namespace word_object

namespace strings {

/// Method: the text of a number for a message box, (id VT_I4) -> BSTR.
inline constexpr Method BoxText{5};

inline constexpr StringId MergeFailed = 467;
inline constexpr StringId NotMergeDocument = 500;
inline constexpr StringId RecordRuleFields = 501;
inline constexpr StringId NoRecords = 502;
inline constexpr StringId LastBeforeFirst = 503;
inline constexpr StringId MailUnavailable = 504;
inline constexpr StringId NextKind = 506;
inline constexpr StringId SkipIfKind = 508;
inline constexpr StringId RecordScanFailed = 510;
inline constexpr StringId PercentAfter = 511;
inline constexpr StringId MailPercentBefore = 512;
inline constexpr StringId MailErrorHint = 513;
inline constexpr StringId ScanPercentBefore = 514;
inline constexpr StringId ScanSecondLine = 515;
inline constexpr StringId ScanOneRecord = 516;
inline constexpr StringId MailsSent = 603;
inline constexpr StringId MergeDone = 612;
inline constexpr StringId MergeCaption = 642;
inline constexpr StringId MergeDialogTitle = 786;
inline constexpr StringId FolderPrompt = 32906;
inline constexpr StringId BatchStatus = 32907;
inline constexpr StringId MailStatus = 32908;
inline constexpr StringId BatchRecords = 32909;

}  // namespace strings

namespace progress {

/// Method: moves the bar by an amount in percent (VT_R4); 0.0 only repaints.
inline constexpr Method MoveBar{3};
/// Method: the second status line (BSTR).
inline constexpr Method SecondLine{7};
/// Method: told before the merge work starts and around each batch's split.
inline constexpr Method MergeStep{8};
/// Method: the files of the next batch, (batch PDF BSTR, Word file BSTR) -> VT_I4 (ignored).
inline constexpr Method BatchFiles{14};
/// Method: a COM error interrupted the merge, () -> VT_I4 (ignored).
inline constexpr Method MergeInterrupted{17};
/// Methods setting the dialog up after it was created: caption (BSTR), title (BSTR), mode (VT_I4).
inline constexpr Method SetCaption{19};
inline constexpr Method SetTitle{20};
inline constexpr Method SetMode{21};

}  // namespace progress
}  // namespace addin
