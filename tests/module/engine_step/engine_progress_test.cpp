// The engine's progress: its share of the bar with and without tagging, and a cancel.
#include <gtest/gtest.h>

#include <vector>

#include "module/include/request_globals.h"
#include "module/workflow/engine_progress.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/progress.h"
#include "platform/addin/settings.h"
#include "platform/com/dispatch_object.h"
#include "platform/com/member_binding.h"
#include "platform/engine/environment.h"
#include "platform/win/module_table.h"
#include "platform/win/scoped_user_profile.h"

namespace {

using namespace vlmx;

// Feeds progress steps to EngineProgressCallback and records what it passes on to a fake of the
// add-in's progress function. The callback depends on globals: the settings object, the tagging
// share and the last progress seen. The fixture sets up the fake and the settings, and Report
// resets the rest before each series.
std::vector<float> g_reported;
bool g_cancel = false;

int32_t FakeUpdateProgress(int32_t, float percent, const char16_t*, com::IDispatch* status, bool) {
  g_reported.push_back(percent);
  // The reference to status is handed over with the call, so the receiver has to release it.
  if (status != nullptr) status->Release();
  return g_cancel ? 1 : 0;
}

/// The one setting the callback reads.
class ProgressSettings : public com::DispatchObject<ProgressSettings, addin::IAddinSettings> {
 public:
  static const com::MemberTable& Members() {
    using M = com::Member<ProgressSettings>;
    static const com::MemberTable table(
        u"ProgressSettings",
        {M::Get(u"ProgressFlag", addin::settings::ProgressFlag.id, &ProgressSettings::Flag)});
    return table;
  }
  bool Flag() { return true; }
};

class EngineProgressTest : public ::testing::Test {
 protected:
  EngineProgressTest() {
    g_reported.clear();
    g_cancel = false;
    // The fake is registered before the load below, so that loading the library by name finds it.
    win::RegisterBuiltinModule(addin::kAddinLibrary, {{std::string(addin::kUpdateProgressExport),
                                                       reinterpret_cast<win::FARPROC>(&FakeUpdateProgress)}});
    win::LoadLibraryW(addin::kAddinLibrary);
    g_spAddinSettings = com::Make<ProgressSettings>().TryAs<addin::IAddinSettings>();
  }
  ~EngineProgressTest() override {
    g_spAddinSettings.Reset();
    g_fLastEngineProgress = 0.0f;
  }

  std::vector<float> Report(float share, std::initializer_list<float> steps) {
    g_fTaggingProgressShare = share;
    // Reports depend on the previous step, so a series has to begin at zero; otherwise the second
    // would be measured from the 1.0 that ended the first.
    g_fLastEngineProgress = 0.0f;
    g_reported.clear();
    for (const float step : steps)
      EXPECT_EQ(EngineProgressCallback(nullptr, step, nullptr), engine::kProgressGoOn);
    return g_reported;
  }

  const win::ScopedUserProfile profile;
};

TEST_F(EngineProgressTest, SharesWithAndWithoutTagging) {
  const std::vector<float> tagged = Report(0.2f, {0.1f, 0.4f, 1.0f});
  ASSERT_EQ(tagged.size(), 3u);
  // Each report is the advance since the step before, not the total: steps 0.1, 0.4 and 1.0
  // advance by 0.1, 0.3 and 0.6, and times 65 that is 6.5, 19.5 and 39. Without tagging the factor
  // is 85, which gives 8.5, 25.5 and 51.
  EXPECT_NEAR(tagged[0], 6.5f, 1e-4);
  EXPECT_NEAR(tagged[1], 19.5f, 1e-4);
  EXPECT_NEAR(tagged[2], 39.0f, 1e-4);
  const std::vector<float> plain = Report(0.0f, {0.1f, 0.4f, 1.0f});
  ASSERT_EQ(plain.size(), 3u);
  EXPECT_NEAR(plain[0], 8.5f, 1e-4);
  EXPECT_NEAR(plain[1], 25.5f, 1e-4);
  EXPECT_NEAR(plain[2], 51.0f, 1e-4);
}

TEST_F(EngineProgressTest, ACancelAnswersZero) {
  // Makes the fake return 1, which the callback has to turn into the engine's own cancel value.
  g_cancel = true;
  EXPECT_EQ(EngineProgressCallback(nullptr, 0.5f, u"page 1"), engine::kProgressCancel);
}

TEST_F(EngineProgressTest, NoSettingsIsAnError) {
  g_spAddinSettings.Reset();
  EXPECT_THROW(EngineProgressCallback(nullptr, 0.5f, nullptr), com::Error);
}

}  // namespace
