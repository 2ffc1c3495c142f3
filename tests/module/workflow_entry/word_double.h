// A small double of Word's application and one document, with what the workflow asks of them.
#pragma once

#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "tests/support/counted_collection.h"

namespace test_word {

/// A count-only collection.
using Counted = test_support::CountedCollection;

/// A range or selection, as the dynamic-view checks read it.
class Range : public com::DispatchObject<Range> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Range>;
    // The table is a function-local static, built on the first call and shared by every `Range`. A
    // late-bound caller can reach just the names listed here, so a new check in the workflow needs
    // a row as well as a method.
    static const com::MemberTable table(u"Range", {
                                                      M::Get(u"Orientation", &Range::Orientation),
                                                      M::Get(u"ReadingOrder", &Range::ReadingOrder),
                                                  });
    return table;
  }
  int32_t Orientation() { return 0; }
  int32_t ReadingOrder() { return 1; }
};

class Document;

/// Word's window: nothing but its selection.
class Window : public com::DispatchObject<Window> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Window>;
    static const com::MemberTable table(u"Window", {M::Get(u"Selection", &Window::Selection)});
    return table;
  }
  // Each read makes a new `Range`, so two reads give two different objects. Nothing a caller does
  // to one selection shows in the next.
  com::Ptr<com::IDispatch> Selection() { return com::Make<Range>(); }
};

/// One saved document on disk.
class Document : public com::DispatchObject<Document> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Document>;
    // Several rows share one getter: four flags answer through `False`, and four collections
    // through `None`. To change the answer for one name, give it a method of its own; editing the
    // shared one changes all four.
    static const com::MemberTable table(u"Document",
                                        {
                                            M::Get(u"Name", &Document::Name),
                                            M::Get(u"FullName", &Document::FullName),
                                            M::Get(u"Path", &Document::Path),
                                            M::Property(u"Saved", &Document::Saved, &Document::SetSaved),
                                            M::Get(u"ReadOnly", &Document::False),
                                            M::Get(u"WriteReserved", &Document::False),
                                            M::Get(u"HasPassword", &Document::False),
                                            M::Get(u"EmbedTrueTypeFonts", &Document::False),
                                            M::Get(u"SaveFormat", &Document::SaveFormat),
                                            M::Get(u"ProtectionType", &Document::ProtectionType),
                                            M::Get(u"Comments", &Document::Comments),
                                            M::Get(u"Footnotes", &Document::None),
                                            M::Get(u"Endnotes", &Document::None),
                                            M::Get(u"Shapes", &Document::None),
                                            M::Get(u"InlineShapes", &Document::None),
                                            M::Get(u"Paragraphs", &Document::Paragraphs),
                                            M::Method(u"Range", &Document::Range),
                                            M::Get(u"ActiveWindow", &Document::ActiveWindow),
                                            M::Method(u"Save", &Document::Save),
                                            M::Method(u"Close", &Document::Close),
                                        });
    return table;
  }
  std::u16string Name() { return u"report.docx"; }
  // Built from `folder` at each call, with the separator added here: a folder of `C:\work` gives
  // `C:\work\report.docx`. A folder that already ends in a backslash would get two.
  std::u16string FullName() { return folder + u"\\report.docx"; }
  std::u16string Path() { return folder; }
  bool Saved() { return saved; }
  // Lets the workflow write the flag back, so a test can set it to false first and look at `saved`
  // afterwards.
  void SetSaved(bool value) { saved = value; }
  bool False() { return false; }
  int32_t SaveFormat() { return 12; }
  int32_t ProtectionType() { return -1; }
  // Makes a new collection on each read from the present value of `comments`, so a test can change
  // the count between reads.
  com::Ptr<com::IDispatch> Comments() { return com::Make<Counted>(comments); }
  com::Ptr<com::IDispatch> None() { return com::Make<Counted>(0); }
  // Hands out a range and not a counted collection: a caller can ask it for `Orientation` and
  // `ReadingOrder`, but its table has no `Count`. The namespace is spelled out because `Range`
  // alone names the member function inside this class.
  com::Ptr<com::IDispatch> Paragraphs() { return com::Make<test_word::Range>(); }
  // Both bounds are accepted and ignored, so any span, even a reversed one, gives the same kind of
  // range.
  com::Ptr<com::IDispatch> Range(std::optional<int32_t> start, std::optional<int32_t> end) {
    (void)start;
    (void)end;
    return com::Make<test_word::Range>();
  }
  com::Ptr<com::IDispatch> ActiveWindow() { return com::Make<Window>(); }
  // Counts the call and leaves `saved` as it was. A test that starts with `saved` false still
  // reads false after a save unless something sets it.
  void Save() { ++saves; }
  void Close(std::optional<int32_t> saveChanges, std::optional<com::Variant> format,
             std::optional<com::Variant> route) {
    (void)format;
    (void)route;
    // An omitted argument is stored as -1, so a plain `Close()` can be told from no close at all,
    // which leaves `closedWith` empty. An explicit -1 looks the same as an omitted one. A second
    // close overwrites the first.
    closedWith = saveChanges.value_or(-1);
  }

  std::u16string folder;
  bool saved = true;
  int32_t comments = 0;
  int32_t saves = 0;
  // Empty until the first `Close`, then the value of the last one.
  std::optional<int32_t> closedWith;
};

/// Word's Documents: the one document, or none.
class Documents : public com::DispatchObject<Documents> {
 public:
  // Holds its own reference to the document, taken at construction. Pointing
  // `Application::document` elsewhere later does not change a collection already handed out. Null
  // stands for no open document.
  explicit Documents(com::Ptr<Document> document) : document_(std::move(document)) {}
  static const com::MemberTable& Members() {
    using M = com::Member<Documents>;
    static const com::MemberTable table(u"Documents", {
                                                          M::Get(u"Count", &Documents::Count),
                                                          M::Get(u"Item", &Documents::Item),
                                                      });
    return table;
  }
  int32_t Count() { return document_ ? 1 : 0; }
  com::Ptr<com::IDispatch> Item(std::u16string name) {
    // The null test must come first, since the name is asked of the document itself. The
    // comparison is exact, so `Report.docx` is refused, and so is a position such as 1: the
    // document is found by its name alone.
    if (!document_ || name != document_->Name()) throw com::Error(com::DISP_E_BADINDEX, "no such document");
    return document_;
  }

 private:
  com::Ptr<Document> document_;
};

/// Word's application with one document open (or none).
class Application : public com::DispatchObject<Application> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<Application>;
    static const com::MemberTable table(
        u"Application",
        {
            M::Get(u"Version", &Application::Version),
            M::Get(u"Documents", &Application::DocumentsObject),
            M::Get(u"ActiveDocument", &Application::ActiveDocument),
            M::Get(u"ActiveWindow", &Application::ActiveWindow),
            M::Property(u"ScreenUpdating", &Application::ScreenUpdating, &Application::SetScreenUpdating),
            M::Get(u"International", &Application::International),
        });
    // Reads of `Documents` and `ActiveWindow` build new objects, while `ActiveDocument` returns
    // the stored one. State that must last between calls therefore belongs in `Document` or in the
    // fields below.
    return table;
  }
  std::u16string Version() { return u"16.0"; }
  /// Only the product language is asked: English (United States).
  int32_t International(int32_t index) {
    (void)index;
    // The index is not looked at, so a caller asking for another setting would get this number
    // too.
    return 1033;
  }
  // Named apart from its automation name `Documents` because a method of that name would hide the
  // class that this line creates.
  com::Ptr<com::IDispatch> DocumentsObject() { return com::Make<Documents>(document); }
  // With no document open this returns null and does not throw, unlike `Documents::Item`, which
  // reports a bad index.
  com::Ptr<com::IDispatch> ActiveDocument() { return document; }
  com::Ptr<com::IDispatch> ActiveWindow() {
    // The flag affects this property only. `Document::ActiveWindow` goes on answering, so a test
    // can fail one route to the window and leave the other working.
    if (windowFails) throw com::Error(com::E_FAIL, "the window is gone");
    return com::Make<Window>();
  }
  bool ScreenUpdating() { return screenUpdating; }
  void SetScreenUpdating(bool value) { screenUpdating = value; }

  com::Ptr<Document> document;
  bool windowFails = false;
  // Starts true, so a test can tell whether the workflow turned updating back on after switching
  // it off.
  bool screenUpdating = true;
};

}  // namespace test_word
