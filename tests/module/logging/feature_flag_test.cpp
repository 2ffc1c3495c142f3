#include "module/logging/feature_flag.h"

#include <gtest/gtest.h>

#include "module/logging/feature_flags.h"
#include "platform/win/registry.h"
#include "platform/win/scoped_user_profile.h"

namespace {

using vlmx::FeatureFlag;

constexpr char kHeader[] = "Windows Registry Editor Version 5.00\n\n";
constexpr char kViewerKey[] = "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Pendrix Viewra\\QX\\FeatureState]\n";
constexpr char kProductKey[] = "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n";
constexpr FeatureFlag kOnFlag{u"Probe", vlmx::flags::kOn};
constexpr FeatureFlag kOffFlag{u"Probe", vlmx::flags::kOff};

struct FlagCase {
  std::string settings;
  bool whenDefaultOn;
  bool whenDefaultOff;
};

TEST(FeatureFlags, FirstKeyWithADwordDecides) {
  const std::string viewer = kViewerKey, product = kProductKey;
  const FlagCase cases[] = {
      {"", true, false},
      {viewer + "\"Probe\"=dword:00000000\n" + product + "\"Probe\"=dword:00000001\n", false, false},
      {product + "\"Probe\"=dword:00000001\n", true, true},
      {product + "\"Probe\"=dword:00000000\n", false, false},
      {viewer + "\"Probe\"=\"1\"\n", true, false},
      {viewer + "\"Probe\"=\"1\"\n" + product + "\"Probe\"=dword:00000000\n", false, false},
      {viewer + "\"Probe\"=dword:ffffffff\n", true, true},
      {viewer + "\"Probe\"=hex(b):01,00,00,00,00,00,00,00\n", true, false},
      {viewer + "\"Probe\"=hex(4):01,00,00,00,00\n", true, false},
      {viewer + "\"probe\"=dword:00000001\n", true, true},
  };
  for (const FlagCase& c : cases) {
    win::ScopedUserProfile profile(std::string(kHeader) + c.settings);
    EXPECT_EQ(vlmx::IsFeatureEnabled(kOnFlag), c.whenDefaultOn) << c.settings;
    EXPECT_EQ(vlmx::IsFeatureEnabled(kOffFlag), c.whenDefaultOff) << c.settings;
  }
}

TEST(FeatureFlags, WithoutFeatureStateEveryFlagHasItsDefault) {
  win::ScopedUserProfile profile;
  EXPECT_TRUE(vlmx::IsFeatureEnabled(vlmx::flags::EnableHCTableDetection));
  EXPECT_TRUE(vlmx::IsFeatureEnabled(vlmx::flags::PDF20Enabled));
  EXPECT_FALSE(vlmx::IsFeatureEnabled(vlmx::flags::DisableListStyling));
  EXPECT_FALSE(vlmx::IsFeatureEnabled(vlmx::flags::Feature4359148EnableHyperlinkScreenTip));
  EXPECT_EQ(vlmx::IsFeatureEnabled(u"4287242", 0), 1);
  EXPECT_EQ(vlmx::IsFeatureEnabled(u"EnableFlowchartTest", 1), 0);
}

TEST(FeatureFlags, CachedFlagKeepsItsFirstValueUntilTheCachesAreForgotten) {
  vlmx::ScopedFreshProcessCaches fresh;
  vlmx::CachedFeatureFlag flag(kOnFlag);
  {
    win::ScopedUserProfile profile;
    EXPECT_TRUE(flag.Enabled());
  }
  win::ScopedUserProfile profile(std::string(kHeader) + kViewerKey + "\"Probe\"=dword:00000000\n");
  EXPECT_TRUE(flag.Enabled()) << "a change in the registry waits for a new process";
  vlmx::ForgetProcessCaches();
  EXPECT_FALSE(flag.Enabled());
}

}  // namespace
