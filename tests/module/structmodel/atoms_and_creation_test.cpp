#include <gtest/gtest.h>

#include <thread>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/element_creation.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_type_predicates.h"
#include "platform/com/error.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/structmodel/fake_host.h"

namespace {

using namespace vlmx;

class AtomsTest : public ::testing::Test {
 protected:
  fake::FakeHost host;
  pdf::CallCounter calls;
  pdf::ScopedCallHook hook{calls};
};

TEST_F(AtomsTest, GetterAsksTheHostOnce) {
  const pdf::Atom first = GetEndnoteAtom();
  EXPECT_EQ(GetEndnoteAtom(), first);
  EXPECT_EQ(host.AtomName(first), "Endnote");
  EXPECT_LE(calls.Count(pdf::CoreHFT::AtomFromString), 1);
}

TEST_F(AtomsTest, GetterThatFailedTriesAgain) {
  calls.FailNthCallOf(pdf::CoreHFT::AtomFromString, 1);
  EXPECT_THROW(
      {
        HostFrame frame;
        GetRBAtom();
      },
      _miExceptionInfo);
  EXPECT_EQ(host.AtomName(GetRBAtom()), "RB");
}

TEST_F(AtomsTest, TwoThreadsMakeTheAtomOnce) {
  pdf::Atom a{}, b{};
  std::thread first([&] { a = GetRTAtom(); });
  std::thread second([&] { b = GetRTAtom(); });
  first.join();
  second.join();
  EXPECT_EQ(a, b);
  EXPECT_EQ(calls.Count(pdf::CoreHFT::AtomFromString), 1);
}

TEST_F(AtomsTest, HeadingAtoms) {
  for (const char* heading : {"H", "H1", "H10", "H12", "H007"})
    EXPECT_TRUE(IsHeadingAtom(host.Atom(heading))) << heading;
  for (const char* other : {"Hx", "H1a", "h1", "P", ""})
    EXPECT_FALSE(IsHeadingAtom(host.Atom(other))) << other;
  EXPECT_FALSE(IsHeadingAtom(static_cast<pdf::Atom>(9999)));
}

TEST_F(AtomsTest, ParagraphLikeAndBlockLevelTypes) {
  for (const char* type : {"P", "LBody", "TOCI", "H3"})
    EXPECT_TRUE(IsParagraphLikeType(host.Atom(type))) << type;
  EXPECT_FALSE(IsParagraphLikeType(host.Atom("Span")));

  struct Case {
    const char* type;
    bool standard, dynamic;
  };
  for (const Case& c :
       {Case{"P", true, true}, Case{"LI", true, true}, Case{"TBody", true, true}, Case{"TextBox", true, true},
        Case{"Chart", true, true}, Case{"Watermark", false, true}, Case{"Diagram", false, true},
        Case{"Header", false, true}, Case{"Footer", false, true}, Case{"H2", true, true},
        Case{"Span", false, false}, Case{"Link", false, false}}) {
    EXPECT_EQ(IsBlockLevelType(host.Atom(c.type), false), c.standard) << c.type;
    EXPECT_EQ(IsBlockLevelType(host.Atom(c.type), true), c.dynamic) << c.type;
  }
}

TEST_F(AtomsTest, CreationRoutes) {
  const pdf::Atom figure = host.Atom("Figure");
  pdf::Element element;
  CreateStructElement(pdf::Document(1), &element, figure, true);
  EXPECT_EQ(calls.Count(pdf::FTDocCreationPrivate::CreateElement), 1);
  EXPECT_EQ(calls.Count(pdf::StructWrite::CreateElement), 0);
  EXPECT_EQ(host.At(element.Value()).type, figure);

  CreateStructElement(pdf::Document(1), &element, figure, false);
  EXPECT_EQ(calls.Count(pdf::StructWrite::CreateElement), 1);
  EXPECT_EQ(calls.Count(pdf::StructWrite::SetType), 1);
  EXPECT_EQ(host.At(element.Value()).type, figure);
}

TEST_F(AtomsTest, PdfARuleWritesTypeStructElem) {
  const ElementCreation plain{pdf::Document(1), pdf::ObjDocument(2), false, false};
  const ElementCreation pdfA{pdf::Document(1), pdf::ObjDocument(2), true, false};
  const pdf::Element withoutType = NewStructElement(plain, host.Atom("P"));
  const pdf::Element withType = NewStructElement(pdfA, host.Atom("P"));
  EXPECT_TRUE(host.Get(withoutType, "Type").IsNone());
  const pdf::Object type = host.Get(withType, "Type");
  ASSERT_FALSE(type.IsNone());
  EXPECT_EQ(host.AtomName(host.At(type.Value()).type), "StructElem");
}

/// Makes a context the current one for its lifetime.
class CurrentContext {
 public:
  CurrentContext() { g_pConversionContext = &context; }
  ~CurrentContext() { g_pConversionContext = nullptr; }
  CConversionContext context;
};

TEST_F(AtomsTest, CreationFollowsTheCurrentContext) {
  EXPECT_THROW(CurrentElementCreation(), com::Error);
  EXPECT_FALSE(IsBlockLevelType(host.Atom("Watermark")));
  CurrentContext current;
  current.context.pdfObjDocument = pdf::ObjDocument(2);
  current.context.settings.pdfAConformance = 1;
  EXPECT_TRUE(IsBlockLevelType(host.Atom("Watermark")));
  const pdf::Element dynamic = NewStructElement(CurrentElementCreation(), host.Atom("P"));
  EXPECT_EQ(calls.Count(pdf::FTDocCreationPrivate::CreateElement), 1);
  EXPECT_FALSE(host.Get(dynamic, "Type").IsNone());

  current.context.dynamicViewFailed = true;
  current.context.settings.pdfAConformance = 0;
  EXPECT_FALSE(IsBlockLevelType(host.Atom("Watermark")));
  const pdf::Element standard = NewStructElement(CurrentElementCreation(), host.Atom("P"));
  EXPECT_EQ(calls.Count(pdf::StructWrite::CreateElement), 1);
  EXPECT_TRUE(host.Get(standard, "Type").IsNone());
}

TEST_F(AtomsTest, TypeKeyOnTheNullObjectChangesNothing) {
  WriteStructElemTypeKey(pdf::Element(), pdf::ObjDocument(2));
  EXPECT_EQ(calls.CountOf(pdf::Table::PdfObj, 22), 0);
}

}  // namespace
