// MailMerge and its data source, field names, data fields and merge fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

struct MailMergeState;

/// A document's mail merge.
class MailMerge : public com::DispatchObject<MailMerge>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();

  /// WdMailMergeState: 2 with a data source attached, else 0.
  int32_t State();
  int32_t MainDocumentType();
  void SetMainDocumentType(int32_t type);
  int32_t Destination();
  void SetDestination(int32_t destination);
  bool SuppressBlankLines();
  void SetSuppressBlankLines(bool suppress);
  com::Ptr<com::IDispatch> DataSource();
  com::Ptr<com::IDispatch> Fields();
  /// Attaches a CSV file as the data source; a malformed file fails with its line.
  void OpenDataSource(const std::u16string& name);
  /// Merges the chosen records into a new document, which becomes the active one.
  void Execute(std::optional<com::Variant> pause);
};

/// The records of a main document's data source.
class MailMergeDataSource : public com::DispatchObject<MailMergeDataSource>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();

  std::u16string Name();
  int32_t ActiveRecord();
  /// A record number or WdMailMergeActiveRecord; a record the source lacks is refused silently.
  void SetActiveRecord(int32_t record);
  int32_t FirstRecord();
  void SetFirstRecord(int32_t record);
  int32_t LastRecord();
  void SetLastRecord(int32_t record);
  int32_t RecordCount();
  com::Ptr<com::IDispatch> FieldNames();
  com::Ptr<com::IDispatch> DataFields();
  /// The field that Word maps to a WdMappedDataFields entry; its DataFieldName is empty when none.
  com::Ptr<com::IDispatch> MappedDataFields(int32_t index);

 private:
  MailMergeState& Merge();
};

/// The field names of the data source.
class MailMergeFieldNames : public com::DispatchObject<MailMergeFieldNames>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
};

/// The fields of the active record.
class MailMergeDataFields : public com::DispatchObject<MailMergeDataFields>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  /// By position from 1 or by field name, ignoring case.
  com::Ptr<com::IDispatch> Item(const com::Variant& index);
};

/// A named value: a field name (Name only), a data field (Name and Value) or a mapped field.
class MailMergeNamedValue : public com::DispatchObject<MailMergeNamedValue> {
 public:
  MailMergeNamedValue(std::u16string name, std::u16string value)
      : name_(std::move(name)), value_(std::move(value)) {}
  static const com::MemberTable& Members();
  std::u16string Name() { return name_; }
  std::u16string Value() { return value_; }

 private:
  std::u16string name_;
  std::u16string value_;
};

/// The merge fields of the main document: MERGEFIELD and the record rules.
class MailMergeFields : public com::DispatchObject<MailMergeFields>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);
};

/// One merge field; only its type is read.
class MailMergeField : public com::DispatchObject<MailMergeField> {
 public:
  explicit MailMergeField(int32_t type) : type_(type) {}
  static const com::MemberTable& Members();
  int32_t Type() { return type_; }

 private:
  int32_t type_;
};

/// The MailMerge object of a document.
com::Ptr<com::IDispatch> NewMailMerge(const std::shared_ptr<DocumentState>& document);

}  // namespace standins::word
