// A double of Word for the ribbon's exports: one document with styles and comments, the
// application's cursor and the calls made on them.
#pragma once

#include <string>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"

namespace wiring_word {

/// A style as the style list reads it.
struct StyleFacts {
  std::u16string name;
  int32_t type = 1;           // paragraph
  int32_t outlineLevel = 10;  // body text
  bool inUse = false;
};

// Carries nothing but the outline level, which the style list reads to tell headings from body
// text.
class ParagraphFormat : public com::DispatchObject<ParagraphFormat> {
 public:
  explicit ParagraphFormat(int32_t level) : level_(level) {}
  // The table maps the names that callers use through IDispatch to the C++ members. As a
  // function-local static it is built on the first call and then shared by the instances. The
  // other doubles here follow the same pattern, so a member that a test needs to reach must be
  // added to its table.
  static const com::MemberTable& Members() {
    using M = com::Member<ParagraphFormat>;
    static const com::MemberTable table(u"ParagraphFormat",
                                        {M::Get(u"OutlineLevel", &ParagraphFormat::Level)});
    return table;
  }
  int32_t Level() { return level_; }

 private:
  int32_t level_;
};

// Holds its own copy of the facts, so a style already handed out keeps its values when the test
// changes the document's list.
class Style : public com::DispatchObject<Style> {
 public:
  explicit Style(StyleFacts facts) : facts_(std::move(facts)) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Style>;
    static const com::MemberTable table(
        u"Style", {M::Get(u"Type", &Style::Type), M::Get(u"NameLocal", &Style::Name),
                   M::Get(u"InUse", &Style::InUse), M::Get(u"ParagraphFormat", &Style::Format)});
    return table;
  }
  int32_t Type() { return facts_.type; }
  std::u16string Name() { return facts_.name; }
  bool InUse() { return facts_.inUse; }
  // Makes a new object on each read, so two reads give equal levels but different objects.
  com::Ptr<com::IDispatch> Format() { return com::Make<ParagraphFormat>(facts_.outlineLevel); }

 private:
  StyleFacts facts_;
};

/// A comment's range, reduced to its text.
class TextRange : public com::DispatchObject<TextRange> {
 public:
  explicit TextRange(std::u16string text) : text_(std::move(text)) {}
  static const com::MemberTable& Members() {
    using M = com::Member<TextRange>;
    // The table carries Word's name, Range, while the C++ class is called TextRange.
    static const com::MemberTable table(u"Range", {M::Get(u"Text", &TextRange::Text)});
    return table;
  }
  std::u16string Text() { return text_; }

 private:
  std::u16string text_;
};

// Offers its text in two steps as Word does: first Range, then Text on the object that it returns.
class Comment : public com::DispatchObject<Comment> {
 public:
  explicit Comment(std::u16string text) : text_(std::move(text)) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Comment>;
    static const com::MemberTable table(u"Comment", {M::Get(u"Range", &Comment::Range)});
    return table;
  }
  com::Ptr<com::IDispatch> Range() { return com::Make<TextRange>(text_); }

 private:
  std::u16string text_;
};

/// A 1-based collection of objects made on each Item call.
template <typename Item, typename Facts>
class Collection : public com::DispatchObject<Collection<Item, Facts>> {
 public:
  // Keeps a pointer to the document's own vector and copies nothing. Later changes to the vector
  // show through the collection, and the document must outlive it.
  explicit Collection(const std::vector<Facts>* items) : items_(items) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Collection>;
    // Item is bound to DISPID_VALUE, the default member, so a caller can also index the collection
    // itself without naming Item.
    static const com::MemberTable table(
        u"Collection",
        {M::Get(u"Count", &Collection::Count), M::Method(u"Item", com::DISPID_VALUE, &Collection::ItemAt)});
    return table;
  }
  int32_t Count() { return static_cast<int32_t>(items_->size()); }
  com::Ptr<com::IDispatch> ItemAt(int32_t index) {
    // Valid indexes run from 1 to Count. With two items, 1 and 2 reach vector elements 0 and 1,
    // while 0 and 3 are refused with the bad-index error.
    if (index < 1 || index > Count()) throw com::Error(com::DISP_E_BADINDEX);
    return com::Make<Item>((*items_)[static_cast<size_t>(index - 1)]);
  }

 private:
  const std::vector<Facts>* items_;
};

// Its public fields are the test's side: they set what the exports will find and record what the
// exports did. The exports themselves come in through the names in the member table.
class Document : public com::DispatchObject<Document> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Document>;
    static const com::MemberTable table(
        u"Document",
        {M::Get(u"Name", &Document::Name), M::Property(u"Saved", &Document::Saved, &Document::SetSaved),
         M::Get(u"Styles", &Document::Styles), M::Get(u"Comments", &Document::Comments),
         M::Method(u"Activate", &Document::Activate)});
    return table;
  }
  std::u16string Name() { return name; }
  bool Saved() { return saved; }
  // Counts each write, even one that does not change the value. A test can thus tell a flag that
  // was left alone from one that was written back unchanged.
  void SetSaved(bool value) {
    saved = value;
    ++savedWrites;
  }
  // Assigns saved directly and not through SetSaved, so savedWrites remains a count of the
  // caller's own writes.
  com::Ptr<com::IDispatch> Styles() {
    // Reading the styles marks the document changed, as Word does when it makes a built-in one.
    if (stylesTouchTheDocument) saved = false;
    return com::Make<Collection<Style, StyleFacts>>(&styles);
  }
  com::Ptr<com::IDispatch> Comments() { return com::Make<Collection<Comment, std::u16string>>(&comments); }
  void Activate() { ++activations; }

  std::u16string name = u"Q1 report.docx";
  bool saved = true;
  // Off by default; a test turns it on to see whether an export restores the saved state.
  bool stylesTouchTheDocument = false;
  int32_t savedWrites = 0;
  int32_t activations = 0;
  std::vector<StyleFacts> styles;
  std::vector<std::u16string> comments;
};

// Has no state of its own. The application makes a new System on each read, so cursor changes go
// into the application's vector, where they outlast this object.
class System : public com::DispatchObject<System> {
 public:
  explicit System(std::vector<int32_t>* cursors) : cursors_(cursors) {}
  static const com::MemberTable& Members() {
    using M = com::Member<System>;
    static const com::MemberTable table(u"System",
                                        {M::Property(u"Cursor", &System::Cursor, &System::SetCursor)});
    return table;
  }
  // Before any write it reports 2, the normal cursor; after that, the value written last. After
  // writes of 0 and 2 it gives 2, after 0 alone it gives 0.
  int32_t Cursor() { return cursors_->empty() ? 2 : cursors_->back(); }
  void SetCursor(int32_t cursor) { cursors_->push_back(cursor); }

 private:
  std::vector<int32_t>* cursors_;
};

// Answers only how many documents are open; it has no Item, so the document itself is reached
// through ActiveDocument.
class Documents : public com::DispatchObject<Documents> {
 public:
  explicit Documents(int32_t count) : count_(count) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Documents>;
    static const com::MemberTable table(u"Documents", {M::Get(u"Count", &Documents::Count)});
    return table;
  }
  int32_t Count() { return count_; }

 private:
  int32_t count_;
};

// The root object that tests hand to the exports. Child objects are made on demand, while the
// document and the cursor history live here, so a test can inspect them after the export has
// released everything it obtained.
class Application : public com::DispatchObject<Application> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Application>;
    static const com::MemberTable table(
        u"Application",
        {M::Get(u"Version", &Application::Version), M::Get(u"System", &Application::SystemObject),
         M::Get(u"Documents", &Application::DocumentsObject),
         M::Get(u"ActiveDocument", &Application::ActiveDocument),
         M::Get(u"International", &Application::International)});
    return table;
  }
  std::u16string Version() { return u"16.0"; }
  /// Only the product language is asked: English (United States).
  int32_t International(int32_t index) {
    (void)index;
    return 1033;
  }
  com::Ptr<com::IDispatch> SystemObject() { return com::Make<System>(&cursors); }
  // The count is fixed when the object is made: 1 with a document, 0 without. Setting document to
  // null later does not change a Documents object already handed out.
  com::Ptr<com::IDispatch> DocumentsObject() { return com::Make<Documents>(document ? 1 : 0); }
  com::Ptr<com::IDispatch> ActiveDocument() {
    // Word also raises an error when ActiveDocument is read with nothing open; it does not return
    // an empty object.
    if (!document) throw com::Error(com::E_FAIL, "no document is open");
    return document;
  }

  // Present by default. A test sets it to null to play a Word without documents.
  com::Ptr<Document> document = com::Make<Document>();
  // Every cursor written, in order, so a test can check the whole sequence and not just the final
  // cursor.
  std::vector<int32_t> cursors;
};

}  // namespace wiring_word
