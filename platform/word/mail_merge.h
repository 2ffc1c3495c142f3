// A main document's mail merge: its data source, its merge fields and the merge itself.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/document.h"

namespace word {

/// MailMerge.State.
enum class WdMailMergeState : int32_t {
  NormalDocument = 0,
  MainDocumentOnly = 1,
  MainAndDataSource = 2,
};

/// MailMerge.MainDocumentType.
enum class WdMailMergeMainDocType : int32_t {
  NotAMergeDocument = -1,
  FormLetters = 0,
  Catalog = 3,
};

/// Special values of MailMergeDataSource.ActiveRecord.
namespace merge_record {
inline constexpr int32_t First = -4;
inline constexpr int32_t Last = -5;
}  // namespace merge_record

/// MailMerge.Destination: a new document.
inline constexpr int32_t kMergeToNewDocument = 0;
/// MailMergeDataSource.MappedDataFields: the e-mail address.
inline constexpr int32_t kMappedEmailAddress = 20;

/// One field of a record: its value in the active record.
class MailMergeDataField : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Value() const { return Get<std::u16string>(u"Value"); }
};

/// The fields of the active record, from 1.
class MailMergeDataFields : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  MailMergeDataField Item(int32_t index) const { return Call<MailMergeDataField>(u"Item", index); }
};

/// One field name of the data source.
class MailMergeFieldName : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
};

/// The field names of the data source, from 1.
class MailMergeFieldNames : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  MailMergeFieldName Item(int32_t index) const { return Call<MailMergeFieldName>(u"Item", index); }
};

/// The records a merge reads.
class MailMergeDataSource : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t ActiveRecord() const { return Get<int32_t>(u"ActiveRecord"); }
  void SetActiveRecord(int32_t record) const { Put(u"ActiveRecord", record); }
  void SetFirstRecord(int32_t record) const { Put(u"FirstRecord", record); }
  void SetLastRecord(int32_t record) const { Put(u"LastRecord", record); }
  MailMergeFieldNames FieldNames() const { return Get<MailMergeFieldNames>(u"FieldNames"); }
  MailMergeDataFields DataFields() const { return Get<MailMergeDataFields>(u"DataFields"); }
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
};

/// One merge field of the main document (MERGEFIELD, NEXT, NEXTIF, SKIPIF, ...).
class MailMergeField : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdFieldType Type() const { return Get<WdFieldType>(u"Type"); }
};

/// The merge fields of the main document, from 1.
class MailMergeFields : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  MailMergeField Item(int32_t index) const { return Call<MailMergeField>(u"Item", index); }
};

/// A document's mail merge.
class MailMerge : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdMailMergeState State() const { return Get<WdMailMergeState>(u"State"); }
  WdMailMergeMainDocType MainDocumentType() const { return Get<WdMailMergeMainDocType>(u"MainDocumentType"); }
  void SetDestination(int32_t destination) const { Put(u"Destination", destination); }
  void SetSuppressBlankLines(bool suppress) const { Put(u"SuppressBlankLines", suppress); }
  MailMergeDataSource DataSource() const { return Get<MailMergeDataSource>(u"DataSource"); }
  MailMergeFields Fields() const { return Get<MailMergeFields>(u"Fields"); }
  /// Attaches a data source file (a Windows path).
  void OpenDataSource(std::u16string_view name) const { Call(u"OpenDataSource", name); }
  /// Merges the records from FirstRecord to LastRecord to the destination.
  void Execute() const { Call(u"Execute", com::kOmitted); }
};

/// The mail merge of a document.
inline MailMerge MailMergeOf(const Document& document) { return document.Get<MailMerge>(u"MailMerge"); }

}  // namespace word
