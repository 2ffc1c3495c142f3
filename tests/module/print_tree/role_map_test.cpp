// The role map and the mark information of the print route's output.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/print/mark_info.h"
#include "module/tagging/print/role_map.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;
using vlmx::MakeAtom;

// Also false when the tree root or the role map is missing, or when the entry is not a name. A
// test that expects false therefore needs another mapping that it expects to be true.
bool MapsTo(pdf::Document pdf, const char* type, const char* target) {
  pdf::Element root;
  pdf::Object roleMap;
  if (!CallHost(pdf::StructRead::Root, pdf, &root) || !CallHost(pdf::StructRead::RoleMap, root, &roleMap))
    return false;
  const pdf::Object value = CallHost(pdf::PdfObj::DictGet, roleMap, MakeAtom(type));
  return CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Name &&
         std::string(vlmx::AtomText(CallHost(pdf::PdfObj::NameAtom, value))) == target;
}

pdf::Object CatalogEntry(const char* key) {
  const pdf::Object catalog = CallHost(pdf::PdfObj::Catalog, vlmx::g_pConversionContext->pdfObjDocument);
  return CallHost(pdf::PdfObj::DictGet, catalog, MakeAtom(key));
}

// At compatibility 5 the Ruby types still need a mapping. The two style names are mapped to Span
// in the same way, the one with a space in it included.
TEST_F(PrintTreeTest, RoleMapIsMadeWithTheTreeRoot) {
  request->settings.compatibility = 5;
  request->docPrep->styleNames = {u"Quote Char", u"Zitat"};
  vlmx::BuildRoleMap(*request->docPrep);
  const std::pair<const char*, const char*> expected[] = {
      {"TextBox", "Div"},     {"Footnote", "Note"},  {"InlineShape", "Figure"}, {"TOFI", "TOCI"},
      {"Outline", "Span"},    {"DropCap", "Figure"}, {"Ruby", "Span"},          {"RB", "Span"},
      {"Quote Char", "Span"}, {"Zitat", "Span"},
  };
  for (const auto& [type, target] : expected) EXPECT_TRUE(MapsTo(Pdf(), type, target)) << type;
}

TEST_F(PrintTreeTest, RubyTypesAreStandardFromCompatibilitySix) {
  request->settings.compatibility = 6;
  vlmx::BuildRoleMap(*request->docPrep);
  // Shows that a role map was written at all, without which the two checks below would hold for an
  // empty document too.
  EXPECT_TRUE(MapsTo(Pdf(), "Frame", "Div"));
  EXPECT_FALSE(MapsTo(Pdf(), "Ruby", "Span"));
  EXPECT_FALSE(MapsTo(Pdf(), "RT", "Span"));
}

// The cases write to one catalog in turn, so their order matters: the value for 2 shows that the
// flags written for 0 do not linger, and the value for 7 that they come back.
TEST_F(PrintTreeTest, MarkInfoLeavesLetterspacingOutUnderPdfA) {
  const std::pair<int32_t, std::string> cases[] = {{0, "<<Marked=true LetterspaceFlags=0>>"},
                                                   {2, "<<Marked=true>>"},
                                                   {7, "<<Marked=true LetterspaceFlags=0>>"}};
  for (const auto& [conformance, markInfo] : cases) {
    request->settings.conformance = conformance;
    vlmx::WriteMarkInfoAndPieceInfo();
    EXPECT_EQ(DumpValue(CatalogEntry("MarkInfo")), markInfo) << conformance;
  }
  const std::string modified = DumpValue(CatalogEntry("LastModified"));
  // Both dates have to be the same string, so the one from the catalog is used to build the
  // expected PieceInfo.
  EXPECT_EQ(DumpValue(CatalogEntry("PieceInfo")), "<<MarkedPDF=<<LastModified=" + modified + ">>>>");
  // The time of the run is not known here, so only the length is compared: two parentheses, "D:"
  // and 14 digits make 18 characters.
  EXPECT_EQ(modified.size(), std::string("(D:20261231235959)").size());
}

TEST_F(PrintTreeTest, NoMarkInfoWithoutTagging) {
  request->settings.tagging = 0;
  vlmx::WriteMarkInfoAndPieceInfo();
  // The dump shows "?" for an entry that is not in the catalog.
  EXPECT_EQ(DumpValue(CatalogEntry("MarkInfo")), "?");
}

TEST(MarkedPdfDate, IsLocalTimeWithoutZone) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 126 and 0 have to come out as 2026 and
  // 01. The one-digit fields show the padding with zeros.
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 3;
  t.tm_min = 4;
  t.tm_sec = 5;
  EXPECT_EQ(vlmx::MarkedPdfDate(t), "D:20260102030405");
}

}  // namespace
}  // namespace print_tree_test
