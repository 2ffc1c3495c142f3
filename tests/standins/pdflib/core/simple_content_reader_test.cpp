// The reader of simple content takes what this library's writers make and leaves the rest.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "standins/pdflib/content/simple_content_reader.h"

namespace standins::pdflib {
namespace {

/// Each operator with its operands as qpdf writes them, one line each.
class LineSink : public ContentOperatorSink {
 public:
  void Operator(const std::string& op, std::span<const ContentOperand> operands) override {
    for (const ContentOperand& operand : operands) text += operand.Unparse() + " ";
    text += op + "\n";
  }
  std::string text;
};

std::string Lines(OperatorList& list) {
  LineSink sink;
  std::vector<ContentOperand> carried;
  list.Replay(sink, carried);
  return sink.text;
}

TEST(SimpleContentReader, ReadsWhatTheEngineWrites) {
  const std::string content =
      "/P <</MCID 3 /K [1 /N]>> BDC\nq\n0.5 0 0 RG\nBT\n/F1 9.5 Tf\n1 0 -0.2 1 72 -.5 Tm\n"
      "[<0001002A>-12.5<00ff>] TJ\n(a b) Tj\nET\nQ\nEMC\n";
  OperatorList list;
  ASSERT_TRUE(ReadSimpleContent(content, list));
  EXPECT_EQ(Lines(list),
            "/P << /K [ 1 /N ] /MCID 3 >> BDC\nq\n0.5 0 0 RG\nBT\n/F1 9.5 Tf\n1 0 -0.2 1 72 -.5 Tm\n"
            "[ <0001002a> -12.5 <00ff> ] TJ\n(a b) Tj\nET\nQ\nEMC\n");
}

// What it does not read exactly as qpdf's tokenizer does is left to that tokenizer.
TEST(SimpleContentReader, LeavesTheRestToQpdf) {
  const std::string cases[] = {
      "/A#20b gs",
      "(a\\)b) Tj",
      "(a(b)c) Tj",
      "(a\rb) Tj",
      "<ABC> Tj",
      "<00 01> Tj",
      "% note\nq",
      "+5 w",
      "1.2.3 w",
      "1e5 w",
      "- w",
      "null w",
      "/ gs",
      "{ 1 }",
      "a ) b",
      "a > b",
      "[[1]] TJ",
      "[/N] TJ",
      "<</A [[1]]>> BDC",
      "<</A 1 /A 2>> BDC",
      "BI /W 1 /H 1 ID \x01 EI",
      "99999999999999999999 w",
      std::string("q\0Q", 3),
  };
  for (const std::string& content : cases) {
    OperatorList list;
    EXPECT_FALSE(ReadSimpleContent(content, list)) << content;
  }
}

}  // namespace
}  // namespace standins::pdflib
