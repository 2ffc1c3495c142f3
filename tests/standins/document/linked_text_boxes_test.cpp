// Chains of linked text boxes as the reader joins them, whatever order the file gives their boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/document/model/shape.h"
#include "tests/standins/document/test_support.h"

namespace standins::document::testing {
namespace {

/// A box of a chain as the file writes it: the first box holds the text, the others name their place.
struct Box {
  int chain = 1;
  int sequence = 0;
};

std::string Drawing(int id, const std::string& body) {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\">"
         "<wp:posOffset>0</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\"><wp:posOffset>0"
         "</wp:posOffset></wp:positionV><wp:extent cx=\"914400\" cy=\"914400\"/><wp:wrapNone/><wp:docPr "
         "id=\"" +
         std::to_string(id) +
         "\" name=\"Box\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp>" +
         body + "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

std::string BoxXml(const Box& box, int id) {
  const std::string chain = std::to_string(box.chain);
  if (box.sequence == 0)
    return Drawing(id, "<wps:txbx id=\"" + chain + "\"><w:txbxContent><w:p><w:r><w:t>text " + chain +
                           "</w:t></w:r></w:p></w:txbxContent></wps:txbx>");
  return Drawing(id, "<wps:linkedTxbx id=\"" + chain + "\" seq=\"" + std::to_string(box.sequence) + "\"/>");
}

struct ChainCase {
  const char* name;
  std::vector<Box> boxes;  ///< In file order.
  std::vector<int> next;   ///< For each box, the index of the box its text flows into; -1 for none.
  std::vector<int> owner;  ///< For each box, the index of the box whose text it shows; -1 for none.
};

class LinkedTextBoxes : public ::testing::TestWithParam<ChainCase> {};

TEST_P(LinkedTextBoxes, JoinInSequenceBehindTheirFirstBox) {
  const ChainCase& c = GetParam();
  std::string xml;
  for (size_t i = 0; i < c.boxes.size(); ++i) xml += BoxXml(c.boxes[i], static_cast<int>(i) + 1);
  const auto document = Open(build::DocxBuilder().Paragraph("anchor", build::RawInline(xml)));
  const auto& shapes = document->ShapeList();
  ASSERT_EQ(shapes.size(), c.boxes.size());
  const auto indexOf = [&](const Shape* shape) {
    for (size_t i = 0; i < shapes.size(); ++i)
      if (shapes[i].get() == shape) return static_cast<int>(i);
    return -1;
  };
  for (size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shapes[i]->kind, ShapeKind::TextBox);
    EXPECT_EQ(indexOf(shapes[i]->nextLinked), c.next[i]);
    if (shapes[i]->nextLinked != nullptr) {
      EXPECT_EQ(shapes[i]->nextLinked->previousLinked, shapes[i].get());
    }
    const int owner = c.owner[i];
    EXPECT_EQ(shapes[i]->textBox, owner < 0 ? nullptr : shapes[static_cast<size_t>(owner)]->textBox);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LinkedTextBoxes,
    ::testing::Values(ChainCase{"InFileOrder", {{1, 0}, {1, 1}}, {1, -1}, {0, 0}},
                      ChainCase{"ContinuationFirst", {{1, 1}, {1, 0}}, {-1, 0}, {1, 1}},
                      ChainCase{"ThreeOutOfOrder", {{1, 0}, {1, 2}, {1, 1}}, {2, -1, 1}, {0, 0, 0}},
                      ChainCase{"NoFirstBox", {{5, 1}}, {-1}, {-1}},
                      ChainCase{"SequenceGivenTwice", {{1, 0}, {1, 1}, {1, 1}}, {1, -1, -1}, {0, 0, -1}},
                      ChainCase{"TwoChains", {{1, 0}, {2, 0}, {2, 1}, {1, 1}}, {3, 2, -1, -1}, {0, 1, 1, 0}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace standins::document::testing
