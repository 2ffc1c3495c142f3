#include "platform/win/atoms.h"

#include <gtest/gtest.h>

namespace {

TEST(Atoms, NamesAreCountedAndFoundWithoutCase) {
  const win::ATOM atom = win::AddAtomW(u"KDXLAlreadyLoaded");
  ASSERT_GE(atom, win::kFirstStringAtom);
  EXPECT_EQ(win::AddAtomW(u"kdxlalreadyloaded"), atom);
  EXPECT_EQ(win::FindAtomW(u"KDXLALREADYLOADED"), atom);
  EXPECT_EQ(win::GetAtomNameW(atom), u"KDXLAlreadyLoaded");
  EXPECT_EQ(win::DeleteAtom(atom), 0);
  EXPECT_EQ(win::FindAtomW(u"KDXLAlreadyLoaded"), atom) << "one reference is left";
  EXPECT_EQ(win::DeleteAtom(atom), 0);
  EXPECT_EQ(win::FindAtomW(u"KDXLAlreadyLoaded"), 0);
  EXPECT_EQ(win::DeleteAtom(atom), atom) << "a second delete fails";
}

TEST(Atoms, IntegerNamesAndLimits) {
  EXPECT_EQ(win::AddAtomW(u"#123"), 123);
  EXPECT_EQ(win::GetAtomNameW(123), u"#123");
  EXPECT_EQ(win::AddAtomW(u""), 0);
  EXPECT_EQ(win::AddAtomW(std::u16string(256, u'a')), 0);
  EXPECT_NE(win::AddAtomW(std::u16string(255, u'a')), 0);
  const win::ATOM large = win::AddAtomW(u"#49152");
  EXPECT_GE(large, win::kFirstStringAtom) << "#49152 is beyond the integer atoms and is a name";
  EXPECT_EQ(win::GetAtomNameW(large), u"#49152");
}

}  // namespace
